/*
 * Turns each record into JSON stamped with the UTC time of the call and logs it at once.
 */
#include "services/LogOnlyAnalyticsService.h"

#include "platform/core/Log.h"
#include "services/AnalyticsJson.h"

namespace Crosswords {

void LogOnlyAnalyticsService::Report(const AnalyticsRecord& record) {
    Engine::Log::Info("Analytics. " + AnalyticsJson::Line(record, Engine::DateTime::UtcNow()));
}

}  // namespace Crosswords
