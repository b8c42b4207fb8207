#pragma once
// The process-wide analytics service. The application installs its own; until
// then every record is only logged (LogOnlyAnalyticsService).

#include <memory>

#include "services/IAnalyticsService.h"

namespace Crosswords {

class AnalyticsServices {
public:
    static IAnalyticsService& Current();
    // Replaces the service in use (null: back to logging only); returns the previous one.
    static std::unique_ptr<IAnalyticsService> Install(std::unique_ptr<IAnalyticsService> service);
};

}  // namespace Crosswords
