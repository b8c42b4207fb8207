#pragma once
// The analytics service in use until the application installs one (tests,
// tools): every record becomes one log line "Analytics. <record as JSON>".

#include "services/IAnalyticsService.h"

namespace Crosswords {

class LogOnlyAnalyticsService final : public IAnalyticsService {
public:
    std::string_view Name() const override { return "LogOnlyAnalytics"; }
    std::string_view LoginEventName() const override { return "login"; }
    void Report(const AnalyticsRecord& record) override;
};

}  // namespace Crosswords
