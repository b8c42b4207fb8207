/*
 * Finds the puzzle a player is on by matching a difficulty and the number stored in the game state
 * against the records of one of two pools, and builds a crossword from the match. The lookups go
 * through CrosswordsPool(), which picks the pool by the language record and, once LoadBuiltInPools
 * has run, reads its file on first use. GetCrossword keeps its result as the current crossword,
 * while the percentage query builds a temporary one. Awake subscribes to the event on which the
 * current crossword's state is saved.
 */
#include "catalogue/CrosswordsManager.h"

#include <algorithm>
#include <string>

#include "catalogue/CrosswordProgressManager.h"
#include "catalogue/CrosswordsPoolLoader.h"
#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "persistence/GameState.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Assets::Scripts::Managers {

using CrosswordModel::Crossword;
using CrosswordModel::CrosswordData;

namespace {

const ::Assets::Scripts::CrosswordsPool& EmptyPool() {
    static const ::Assets::Scripts::CrosswordsPool empty;
    return empty;
}

}  // namespace

// A copy shares the pools and the language record but starts without a current crossword, with the
// missing-pool warning unspent and with an empty _alive, so it needs its own Awake to subscribe.
CrosswordsManager::CrosswordsManager(const CrosswordsManager& other)
    : Engine::Cloneable<CrosswordsManager, ManagerBase>(other),
      CrosswordProgressManager(other.CrosswordProgressManager),
      DefaultCrosswordsPool(other.DefaultCrosswordsPool),
      GermanCrosswordsPool(other.GermanCrosswordsPool),
      _languageData(other._languageData),
      _builtInPools(other._builtInPools) {}

std::shared_ptr<const ::Assets::Scripts::CrosswordsPool> CrosswordsManager::LoadPool(std::string_view resourceName) {
    auto path = Engine::Resources::PathOf(resourceName);
    if (!path) {
        Engine::Log::Error("CrosswordsManager. No pool file " + std::string(resourceName) + " under " +
                           Engine::Resources::Root().string() + ", no puzzles loaded.");
        // Empty rather than null: CrosswordsPool() stores this result, so a missing file is looked
        // for and reported once, not on each later call.
        return std::make_shared<const ::Assets::Scripts::CrosswordsPool>();
    }
    return std::make_shared<const ::Assets::Scripts::CrosswordsPool>(CrosswordsPoolLoader::LoadFile(*path));
}

void CrosswordsManager::LoadBuiltInPools() {
    // With both pointers empty, the next CrosswordsPool() call reads the file again. References
    // obtained from that method before must not be used across this call.
    DefaultCrosswordsPool.reset();
    GermanCrosswordsPool.reset();
    _builtInPools = true;
}

const ::Assets::Scripts::CrosswordsPool& CrosswordsManager::CrosswordsPool() const {
    const bool german = _languageData != nullptr && _languageData->Language == ::Crosswords::LanguageEnum::German;
    // A reference to the mutable member, so that the load below fills the field itself although
    // the method is const.
    auto& pool = german ? GermanCrosswordsPool : DefaultCrosswordsPool;
    if (!pool && _builtInPools) pool = LoadPool(german ? GermanPoolResource : DefaultPoolResource);
    if (pool) return *pool;
    if (!_reportedMissingPool)
        Engine::Log::Warning(std::string("CrosswordsManager. ") +
                             (german ? "GermanCrosswordsPool" : "DefaultCrosswordsPool") + " is not set.");
    _reportedMissingPool = true;
    return EmptyPool();
}

std::shared_ptr<Crossword> CrosswordsManager::GetCrossword() {
    // Overwritten even when nothing is found, so that OnCrosswordStateChanged stops saving the
    // previous puzzle.
    _currentCrossword = GetCurrentCrossword(GameState().Difficulty);
    if (_currentCrossword) _lastHandedOut = _currentCrossword;
    return _currentCrossword;
}

std::unique_ptr<Crossword> CrosswordsManager::GetCurrentCrossword(Difficulty difficulty) const {
    const std::int32_t number = GameState().GetCrosswordNumber(difficulty);
    const auto& pool = CrosswordsPool();
    // The number is matched by value and not used as an index, so the order of records in the pool
    // does not matter.
    auto found = std::find_if(pool.Crosswords.begin(), pool.Crosswords.end(), [&](const CrosswordData& record) {
        return record.Difficulty == difficulty && record.Number == number;
    });
    if (found == pool.Crosswords.end()) {
        Engine::Log::Warning("CrosswordsManager. No crossword " + Engine::EnumToString(difficulty) + " " +
                             std::to_string(number) + " in a pool of " +
                             std::to_string(GetTotalCrosswords(difficulty)) + (IsAllSolved(difficulty) ? ", all solved" : "") +
                             ".");
        return nullptr;
    }
    return std::make_unique<Crossword>(*found, pool.IdPostfix);
}

std::int32_t CrosswordsManager::GetTotalCrosswords(Difficulty difficulty) const {
    const auto& records = CrosswordsPool().Crosswords;
    return static_cast<std::int32_t>(std::count_if(
        records.begin(), records.end(), [&](const CrosswordData& record) { return record.Difficulty == difficulty; }));
}

bool CrosswordsManager::IsAllSolved(Difficulty difficulty) const {
    // Compares a count with a number, which relies on numbers running from 1 without gaps: with 30
    // puzzles, a stored 30 gives false and 31 gives true.
    return GetTotalCrosswords(difficulty) < GameState().GetCrosswordNumber(difficulty);
}

bool CrosswordsManager::IsLastCrosswordOfDifficulty() const {
    const Difficulty difficulty = GameState().Difficulty;
    const auto& records = CrosswordsPool().Crosswords;
    std::int32_t highest = 0;
    bool any = false;
    for (const CrosswordData& record : records)
        if (record.Difficulty == difficulty) {
            highest = any ? std::max(highest, record.Number) : record.Number;
            // Tells "no records" from a highest number of 0: an empty difficulty answers false
            // even when the stored number is 0.
            any = true;
        }
    return any && highest == GameState().GetCrosswordNumber(difficulty);
}

std::int32_t CrosswordsManager::GetCurrentCrosswordPercentageProgress(Difficulty difficulty) const {
    if (CrosswordProgressManager == nullptr) {
        Engine::Log::Warning("CrosswordsManager. CrosswordProgressManager is not set.");
        return 0;
    }
    auto crossword = GetCurrentCrossword(difficulty);
    if (!crossword) return 0;
    return CrosswordProgressManager->GetProgressPercentage(*crossword);
}

void CrosswordsManager::RemapReferences(const Engine::ObjectRemap& remap) { remap(CrosswordProgressManager); }

void CrosswordsManager::Awake() {
    // Set before the subscription because the callback captures a weak_ptr to it; one taken from
    // an empty _alive would count as expired, and the events would be ignored.
    _alive = std::make_shared<const bool>(true);
    ::Crosswords::ComponentSubscribeExtensions::Subscribe(
        *this, ::Crosswords::MetagameEvents::CrosswordStateChanged,
        [this, alive = std::weak_ptr<const bool>(_alive)] {
            if (!alive.expired()) OnCrosswordStateChanged();
        });
}

void CrosswordsManager::OnCrosswordStateChanged() {
    // Null before the first GetCrossword and after one that found no puzzle; there is nothing to
    // save then.
    if (_currentCrossword) _currentCrossword->SaveState();
}

}  // namespace Assets::Scripts::Managers
