#pragma once
// One analytics record as one line of JSON:
//     {"time":"2026-12-24T17:00:00Z","kind":"event","name":"SolvedEasy","parameter":"number","value":3}
// kinds "event", "user_property" (with "value") and "screen" (with "class").

#include <string>

#include "persistence/mapper/DateTime.h"
#include "services/AnalyticsRecord.h"

namespace Crosswords {

class AnalyticsJson {
public:
    AnalyticsJson() = delete;
    static std::string Line(const AnalyticsRecord& record, const Engine::DateTime& utc);
};

}  // namespace Crosswords
