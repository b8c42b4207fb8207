/*
 * Loads the main scene for the screen tests, drives it frame by frame and records the events it
 * publishes. A test opens the scene with a game, then acts through Tap, Key and Wait, which run
 * the frames that handle the input before they return. What happened is read back through Find,
 * through the injector of the scene's pipeline, or from a Journal, which notes events from its
 * construction on. The preference store, the game state and the targets pool are shared beyond a
 * single test, so the fixture replaces or resets them around each one.
 */
#pragma once
// The main scene of either game in a headless world, as the game builds it: an
// in-memory preference store, a fresh game state, the game's build targets,
// and a 1080 x 1920 screen (one canvas unit per pixel). Taps and keys go
// through the same input path as the back end's.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "field/CrosswordSelection.h"
#include "frame/BuildTargetsPool.h"
#include "frame/EventsListener.h"
#include "frame/MetagameEvents.h"
#include "frame/TargetGame.h"
#include "model/Crossword.h"
#include "model/CurrentCrosswordData.h"
#include "model/Difficulty.h"
#include "model/LetterCell.h"
#include "model/Question.h"
#include "model/Word.h"
#include "persistence/GameState.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/localization/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/ApplicationControl.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiFrame.h"
#include "scenes/GamePipeline.h"
#include "scenes/MainScene.h"
#include "tests/support/WorldFixture.h"

namespace ScreensTests {

using Assets::Scripts::Difficulty;
using Assets::Scripts::GameState;
using Assets::Scripts::Build::BuildTargetsPool;
using Assets::Scripts::Build::TargetGame;
using Assets::Scripts::CrosswordModel::Crossword;
using Assets::Scripts::CrosswordModel::LetterCell;
using Assets::Scripts::CrosswordModel::Word;
using Crosswords::MetagameEvents;

class MainSceneWorld : public Engine::Testing::WorldFixture {
protected:
    static constexpr int ScreenWidth = 1080;
    static constexpr int ScreenHeight = 1920;

    void SetUp() override {
        WorldFixture::SetUp();
        // Install returns the store it replaces, which is kept for TearDown. It comes before the
        // reset of the game state, so a state made afterwards reads the empty store.
        _previousStore = Engine::PlayerPrefs::Install(std::make_unique<Engine::InMemoryPreferenceStore>());
        GameState::ResetInstanceForTests();
        Engine::UiFrame::Reset();
        Engine::ApplicationControl::Reset();
        Engine::Localization::Reset();
    }

    void TearDown() override {
        WorldFixture::TearDown();  // the scene goes before the state it looks at
        GameState::ResetInstanceForTests();
        BuildTargetsPool::UnloadForTests();
        // The old store comes back only after the scene and the game state are gone, so anything
        // they still write lands in the in-memory one.
        Engine::PlayerPrefs::Install(std::move(_previousStore));
        Engine::UiFrame::Reset();
        Engine::Localization::Reset();
        Engine::ApplicationControl::Reset();
    }

    // Builds the main scene of `game` opened straight on `difficulty` and runs
    // its first frame (the gameplay screen shows).
    void Open(TargetGame game, Difficulty difficulty = Difficulty::Easy) { Build(game, difficulty); }
    // The same as the game starts: on the menu.
    void OpenAtMenu(TargetGame game) { Build(game, std::nullopt); }

    // An empty difficulty opens the menu. The game's folder has to be set before the scene loads,
    // since the targets pool fixes its folder on the first read.
    void Build(TargetGame game, std::optional<Difficulty> difficulty) {
        Game = game;
        BuildTargetsPool::UnloadForTests();
        BuildTargetsPool::SetResourceFolder("targets/" + Engine::EnumToString(game));
        // The scene manager keeps the builder, so it holds copies of the game and the difficulty,
        // not references to them.
        Engine::SceneManager::RegisterScene(Crosswords::Scenes::MainScene::BuildIndex, "Main",
                                            [game, difficulty](Engine::Scene& scene) {
                                                Crosswords::Scenes::MainScene::Build(scene, game, difficulty);
                                            });
        Engine::Input::State().BeginFrame();
        Engine::SceneManager::LoadScene(Crosswords::Scenes::MainScene::BuildIndex);
        Frame();
    }

    // One frame of the game's loop.
    void Frame(double seconds = 1.0 / 60.0) {
        // The size is set before the step, so what runs in the step sees it; a frame of another
        // size has to be begun by the test itself.
        Engine::UiFrame::Begin(ScreenWidth, ScreenHeight);
        Step(seconds);
    }
    // Frames of 1/60 s until `seconds` have passed.
    void Wait(double seconds) {
        // The small margin absorbs rounding in the summed sixtieths, which could otherwise cost
        // one frame more. Wait(0.2) runs 12 frames.
        for (double passed = 0.0; passed < seconds - 1e-9; passed += 1.0 / 60.0) Frame();
    }

    // The object at a path of names from a root ("GameplayCanvas/GameplayView/Content").
    static Engine::GameObject* Find(std::string_view path) {
        const Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
        const std::size_t slash = path.find('/');
        // Without a slash the whole path is the root's name and the rest stays empty. For
        // "GameplayCanvas/GameplayView/Content" the root is GameplayCanvas and the loop below
        // walks to GameplayView, then to Content.
        const std::string_view rootName = path.substr(0, slash);
        Engine::GameObject* object = nullptr;
        for (std::size_t i = 0; i < scene.RootCount() && object == nullptr; ++i)
            if (scene.GetRoot(i)->Name() == rootName) object = scene.GetRoot(i);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        while (object != nullptr && !rest.empty()) {
            const std::size_t next = rest.find('/');
            object = object->FindChild(std::string(rest.substr(0, next)));
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
        }
        EXPECT_NE(object, nullptr) << "no object at " << path;
        return object;
    }

    // A finger down and up again on the centre of the object.
    void Tap(Engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        // The centre is taken once, so the release lands where the press did even if the object
        // moves or hides in the frame between.
        const Engine::Vector2 centre = object->GetRectTransform()->WorldRect().Center();
        Engine::Input::State().TouchDown(1, centre);
        Frame();
        Engine::Input::State().TouchUp(1, centre);
        Frame();
    }
    void Tap(std::string_view path) { Tap(Find(path)); }

    // A key pressed and released between two frames; letters also arrive as typed text.
    void Key(Engine::KeyCode key, std::string_view typed = {}) {
        Engine::Input::State().KeyDown(key);
        if (!typed.empty()) Engine::Input::State().TextTyped(typed);
        Frame();
        Engine::Input::State().KeyUp(key);
        Frame();
    }

    // Looked up on every call, so it follows the scene that is loaded now; a scene must be open.
    Injection::Injector& Injector() const {
        auto* pipeline = Engine::FindObjectOfType<Crosswords::GamePipeline>();
        EXPECT_NE(pipeline, nullptr);
        return *pipeline->GetInjector();
    }
    // Without arguments Open returns the crossword being played, null once it is closed.
    Crossword* Open() const { return Injector().Get<Crosswords::CrosswordData>()->Crossword(); }
    Assets::Scripts::CrosswordSelection& Selection() const {
        return *Injector().Get<Assets::Scripts::CrosswordSelection>();
    }

    // A word through the cell.
    static Word* WordThrough(const Crossword& crossword, const LetterCell* cell) {
        // Cells are compared by address. Where two words cross, the one whose question comes first
        // is returned; a cell in no word gives null.
        for (const auto& question : crossword.Questions)
            for (const LetterCell* candidate : question->Word->Cells)
                if (candidate == cell) return question->Word;
        return nullptr;
    }

    TargetGame Game = TargetGame::ZorvikCrosswords;

private:
    std::unique_ptr<Engine::IPreferenceStore> _previousStore;
};

// Records what the game announces, in order.
class Journal {
public:
    // The handlers hold this journal's address, so it must not be copied or moved.
    Journal() {
        _listener = Engine::GameObject::Create("Journal")->AddComponent<Crosswords::EventsListener>();
        // The inner function copies the text, because the parameter is gone by the time an event
        // calls it.
        auto note = [this](std::string text) { return [this, text] { Events.push_back(text); }; };
        _listener->Subscribe(MetagameEvents::CrosswordSolved, note("CrosswordSolved"));
        _listener->Subscribe(MetagameEvents::CrosswordClosed, note("CrosswordClosed"));
        _listener->Subscribe(MetagameEvents::NextCrosswordAsked, note("NextCrosswordAsked"));
        _listener->Subscribe(MetagameEvents::SolveSelectedLetterAsked, note("SolveSelectedLetterAsked"));
        _listener->Subscribe(MetagameEvents::SolveSelectedWordAsked, note("SolveSelectedWordAsked"));
        _listener->Subscribe(MetagameEvents::MarkErrorAsked, note("MarkErrorAsked"));
        // Events with a value carry it in the line, such as "CrosswordStarted Easy2" or
        // "CrosswordSkipped Easy 1".
        _listener->Subscribe(MetagameEvents::CrosswordStarted,
                             [this](Crossword* const& crossword) { Events.push_back("CrosswordStarted " + crossword->Id); });
        _listener->Subscribe(MetagameEvents::CrosswordSkipped, [this](const Difficulty& d, const std::int32_t& n) {
            Events.push_back("CrosswordSkipped " + Engine::EnumToString(d) + " " + std::to_string(n));
        });
        _listener->Subscribe(MetagameEvents::LetterKeyClicked,
                             [this](const std::string& letter) { Events.push_back("LetterKeyClicked " + letter); });
        _listener->Subscribe(MetagameEvents::BackKeyClicked, note("BackKeyClicked"));
        _listener->Subscribe(MetagameEvents::RotateKeyClicked, note("RotateKeyClicked"));
        _listener->Subscribe(MetagameEvents::NextJumpRequested, note("NextJumpRequested"));
        _listener->Subscribe(MetagameEvents::PreviousJumpRequested, note("PreviousJumpRequested"));
    }
    // Hands the events over and leaves the list empty, so the next call returns only what came
    // after.
    std::vector<std::string> Take() { return std::exchange(Events, {}); }
    // Matches whole lines, so "CrosswordStarted" alone does not find an event that carries an id.
    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& event : Events) n += event == text;
        return n;
    }

    std::vector<std::string> Events;

private:
    Crosswords::EventsListener* _listener = nullptr;
};

}  // namespace ScreensTests
