#pragma once
// The scene of the catalogue tests: a fresh world, an in-memory preference
// store, a fresh game state wired to a language record, the build target of
// the game under test, and the catalogue with its progress manager on one
// scene object. Pools are built from one-line puzzles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/CrosswordProgressManager.h"
#include "catalogue/CrosswordsManager.h"
#include "catalogue/CrosswordsPool.h"
#include "frame/BuildTargetsPool.h"
#include "frame/Injector.h"
#include "frame/TargetGame.h"
#include "model/CrosswordData.h"
#include "model/LanguageData.h"
#include "persistence/GameState.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tests/model/MemoryStoreScope.h"
#include "tests/support/WorldFixture.h"

namespace CatalogueTests {

using Assets::Scripts::CrosswordsPool;
using Assets::Scripts::Difficulty;
using Assets::Scripts::GameState;
using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetGame;
using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::QuestionData;
using Assets::Scripts::CrosswordModel::QuestionDirection;
using Assets::Scripts::Managers::CrosswordProgressManager;
using Assets::Scripts::Managers::CrosswordsManager;
using Crosswords::LanguageEnum;

// One row: a clue cell at (1,1) and the answer to its right.
inline CrosswordData Line(Difficulty difficulty, int number, const std::string& answer) {
    CrosswordData record;
    record.Number = number;
    record.Difficulty = difficulty;
    record.Width = static_cast<int>(answer.size()) + 1;
    record.Height = 1;
    QuestionData clue;
    clue.X = 1;
    clue.Y = 1;
    clue.Question = "Clue";
    clue.Answer = answer;
    clue.Direction = QuestionDirection::Right;
    record.Questions.push_back(clue);
    return record;
}

// `count` puzzles of each difficulty listed, numbered from 1, answer "ABC".
inline std::shared_ptr<const CrosswordsPool> Pool(std::string postfix, std::vector<std::pair<Difficulty, int>> counts,
                                                  const std::string& answer = "ABC") {
    auto pool = std::make_shared<CrosswordsPool>();
    pool->IdPostfix = std::move(postfix);
    for (auto [difficulty, count] : counts)
        for (int n = 1; n <= count; ++n) pool->Crosswords.push_back(Line(difficulty, n, answer));
    return pool;
}

class CatalogueTestWorld : public Engine::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameState::ResetInstanceForTests();
        UseGame(TargetGame::LumethCrosswords);
    }
    void TearDown() override {
        WorldFixture::TearDown();  // scene objects go before the state they look at
        _injector.reset();
        GameState::ResetInstanceForTests();
        BuildTargetsPool::UnloadForTests();
    }

    void UseGame(TargetGame game) {
        BuildTargetsPool::UnloadForTests();
        BuildTargetsPool::SetResourceFolder("targets/" + Engine::EnumToString(game));
    }

    // The game state as the composition root leaves it: loaded, with the
    // language record injected.
    GameState& State() {
        auto& state = GameState::Instance();
        if (!_stateWired) {
            Injection::Injector injector;
            injector.Bind<Crosswords::LanguageData>(&Language);
            injector.InjectTo(&state);
            _stateWired = true;
        }
        return state;
    }

    // The catalogue and the progress manager on one object, wired like the
    // composition root wires them; `bindMore` adds bindings before the commit.
    template <class BindMore>
    void CreateCatalogue(BindMore bindMore) {
        State();
        auto* object = Engine::GameObject::Create("Catalogue");
        Catalogue = object->AddComponent<CrosswordsManager>();
        Progress = object->AddComponent<CrosswordProgressManager>();
        Catalogue->CrosswordProgressManager = Progress;
        Progress->CrosswordsManager = Catalogue;
        _injector = std::make_unique<Injection::Injector>();
        _injector->Bind<GameState>(&State());
        _injector->Bind<CrosswordsManager>(Catalogue);
        _injector->Bind<CrosswordProgressManager>(Progress);
        _injector->Bind<Crosswords::LanguageData>(&Language);
        bindMore(*_injector);
        _injector->CommitBindings();
    }
    void CreateCatalogue() {
        CreateCatalogue([](Injection::Injector&) {});
    }

    Tests::MemoryStoreScope Store;
    Crosswords::LanguageData Language;
    CrosswordsManager* Catalogue = nullptr;
    CrosswordProgressManager* Progress = nullptr;

private:
    std::unique_ptr<Injection::Injector> _injector;
    bool _stateWired = false;
};

}  // namespace CatalogueTests
