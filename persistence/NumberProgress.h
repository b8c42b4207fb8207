#pragma once
// The number of the current (not yet finished) crossword of each difficulty
// in one puzzle language, stored under the language's name.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Difficulty.h"

namespace Assets::Scripts {

class NumberProgress {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.NumberProgress";

    template <class Members>
    static void DescribePrefs(Members& m) {
        m.EntityId("Id", &NumberProgress::Id);
        m.Property("EasyNumber", &NumberProgress::EasyNumber);
        m.Property("NormalNumber", &NumberProgress::NormalNumber);
        m.Property("DifficultNumber", &NumberProgress::DifficultNumber);
    }

    std::string Id;  // "English" or "German"
    std::int32_t EasyNumber = 1;
    std::int32_t NormalNumber = 1;
    std::int32_t DifficultNumber = 1;

    // Throw std::invalid_argument "Not supported difficulty: <name>" for a value
    // outside the three difficulties.
    std::int32_t GetNumber(Difficulty difficulty) const;
    void IncreaseNumber(Difficulty difficulty);
    void SetNumber(Difficulty difficulty, std::int32_t number);  // does not save

    void Save() const;

    std::string ToString() const;

private:
    std::int32_t& NumberOf(Difficulty difficulty);
};

}  // namespace Assets::Scripts
