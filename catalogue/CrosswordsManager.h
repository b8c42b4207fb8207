#pragma once
// The catalogue of all puzzles: an English (default) and a German pool. It picks
// the current puzzle of a difficulty from the player's progress in the current
// puzzle language, builds its crossword, answers how many puzzles a difficulty
// has and how far its current one is, and saves the state of the crossword
// being played on every CrosswordStateChanged.
//
// A difficulty whose puzzles are all solved, or a stored number that names no
// puzzle of the pool, has no current crossword: the calls that need one then
// log a warning and answer with no crossword (or 0 percent) instead of failing.

#include <cstdint>
#include <memory>
#include <string_view>

#include "catalogue/CrosswordsPool.h"
#include "frame/ManagerBase.h"
#include "model/Crossword.h"
#include "model/Difficulty.h"
#include "model/LanguageData.h"
#include "platform/core/Cloneable.h"

namespace Assets::Scripts::Managers {

class CrosswordProgressManager;

class CrosswordsManager final : public Engine::Cloneable<CrosswordsManager, ManagerBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Managers.CrosswordsManager";

    // The built-in pool files, as resource names under the assets folder.
    static constexpr std::string_view DefaultPoolResource = "puzzles/english";
    static constexpr std::string_view GermanPoolResource = "puzzles/german";

    template <class Members>
    static void DescribeInjections(Members& m) {
        m.Field(&CrosswordsManager::_languageData);
    }

    CrosswordsManager() = default;
    CrosswordsManager(const CrosswordsManager& other);

    // Editor values. The pools are shared assets: a copy made by Instantiate
    // uses the same ones. A built-in pool is empty until its language is
    // first asked for (CrosswordsPool), when its file is read.
    Managers::CrosswordProgressManager* CrosswordProgressManager = nullptr;
    mutable std::shared_ptr<const ::Assets::Scripts::CrosswordsPool> DefaultCrosswordsPool;
    mutable std::shared_ptr<const ::Assets::Scripts::CrosswordsPool> GermanCrosswordsPool;

    // Reads a pool file through the pool loader (refused records are logged and
    // left out; an unreadable file gives an empty pool).
    static std::shared_ptr<const ::Assets::Scripts::CrosswordsPool> LoadPool(std::string_view resourceName);
    // Both pools come from the built-in pool files, each read when its
    // language is first asked for: a game in one language never parses the other.
    void LoadBuiltInPools();

    // The German pool while the language record says German, else the default
    // one; chosen anew on every call (and read then, the first time, when it
    // is a built-in one). Without that pool: an empty one, with a warning.
    const ::Assets::Scripts::CrosswordsPool& CrosswordsPool() const;

    // The crossword last handed out for play by GetCrossword (empty before).
    CrosswordModel::Crossword* CurrentCrossword() const { return _currentCrossword.get(); }

    // Builds the current crossword of the chosen difficulty, loads its stored
    // letters, makes it CurrentCrossword and returns it; empty (with a warning)
    // when the difficulty has no current crossword.
    std::shared_ptr<CrosswordModel::Crossword> GetCrossword();

    std::int32_t GetTotalCrosswords(Difficulty difficulty) const;
    // The current number has moved past the last puzzle of the difficulty.
    bool IsAllSolved(Difficulty difficulty) const;
    // The current number of the chosen difficulty is its highest number.
    bool IsLastCrosswordOfDifficulty() const;
    // The progress of the difficulty's current crossword as the game measures it,
    // from its stored letters; CurrentCrossword stays as it is. 0 (with a
    // warning) when the difficulty has no current crossword.
    std::int32_t GetCurrentCrosswordPercentageProgress(Difficulty difficulty) const;

    void RemapReferences(const Engine::ObjectRemap& remap) override;

protected:
    void Awake() override;

private:
    std::unique_ptr<CrosswordModel::Crossword> GetCurrentCrossword(Difficulty difficulty) const;
    void OnCrosswordStateChanged();

    ::Crosswords::LanguageData* _languageData = nullptr;
    std::shared_ptr<CrosswordModel::Crossword> _currentCrossword;
    // The crossword handed out last stays alive until another one is handed
    // out, also when a later call found none: those that were told about it
    // (CrosswordStarted) may still look at it.
    std::shared_ptr<CrosswordModel::Crossword> _lastHandedOut;
    mutable bool _reportedMissingPool = false;
    bool _builtInPools = false;  // empty pools are read from the built-in files when first asked for
    // Expires with this component, so that event callbacks never reach it afterwards.
    std::shared_ptr<const bool> _alive;
};

}  // namespace Assets::Scripts::Managers
