/*
 * Holds one number per difficulty and routes reads, increments and assignments through a single
 * lookup that returns a reference to the matching field. Changes stay in memory until the record
 * is saved through the preference mapper.
 */
#include "persistence/NumberProgress.h"

#include <stdexcept>

#include "persistence/mapper/PlayerPrefsMapper.h"
#include "platform/core/EnumNames.h"

namespace Assets::Scripts {

std::int32_t& NumberProgress::NumberOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return EasyNumber;
        case Difficulty::Normal: return NormalNumber;
        case Difficulty::Difficult: return DifficultNumber;
    }
    // Reached only when no case matched, so a bad difficulty fails before any number is read or
    // changed.
    throw std::invalid_argument("Not supported difficulty: " + Engine::EnumToString(difficulty));
}

std::int32_t NumberProgress::GetNumber(Difficulty difficulty) const {
    // The cast lets the const getter share the lookup; the reference is only read, so the object
    // stays unchanged.
    return const_cast<NumberProgress*>(this)->NumberOf(difficulty);
}

void NumberProgress::IncreaseNumber(Difficulty difficulty) { ++NumberOf(difficulty); }

void NumberProgress::SetNumber(Difficulty difficulty, std::int32_t number) { NumberOf(difficulty) = number; }

void NumberProgress::Save() const { Plugins::EntityToPlayerPrefs::PlayerPrefsMapper::Save(*this); }

std::string NumberProgress::ToString() const {
    return "Id: " + Id + ", Easy: " + std::to_string(EasyNumber) + ", Normal: " + std::to_string(NormalNumber) +
           ", Difficult: " + std::to_string(DifficultNumber);
}

}  // namespace Assets::Scripts
