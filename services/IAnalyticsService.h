#pragma once
// Where the game's analytics go. Reporting never fails in the game's eyes:
// delivery, batching and being offline are the service's own business.

#include <string_view>

#include "services/AnalyticsRecord.h"

namespace Crosswords {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // The service's name, for the game's log lines.
    virtual std::string_view Name() const = 0;
    // The service's own event for the start of a session.
    virtual std::string_view LoginEventName() const = 0;
    virtual void Report(const AnalyticsRecord& record) = 0;
};

}  // namespace Crosswords
