// The command line, replays, scene dumps and the preference dump.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/sdl/AppOptions.h"
#include "platform/sdl/ReplayScript.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {
namespace {

// Values are given both as a separate argument and after an equals sign, and both forms must
// parse. In the safe area list the second number is the top and the fourth the bottom.
TEST(AppOptions, ParsesTheDocumentedOptions) {
    std::string error;
    auto options = AppOptions::Parse({"--data-dir", "/tmp/d", "--window=800x600", "--headless", "--safe-area",
                                      "10,20,30,40", "--dark", "--replay", "r.txt", "--dump-scene", "s.json",
                                      "--screenshot", "s.png", "--frames", "12", "--assets=/opt/a", "--version"},
                                     error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(*options->DataDir, "/tmp/d");
    EXPECT_EQ(options->Width, 800);
    EXPECT_EQ(options->Height, 600);
    EXPECT_TRUE(options->Headless);
    EXPECT_EQ(options->SafeArea.Top, 20);
    EXPECT_EQ(options->SafeArea.Bottom, 40);
    EXPECT_TRUE(options->Dark);
    EXPECT_EQ(*options->ReplayFile, "r.txt");
    EXPECT_EQ(*options->Frames, 12);
    EXPECT_EQ(*options->AssetsDir, "/opt/a");
    EXPECT_TRUE(options->Version);
    EXPECT_FALSE(options->Help);

    // Covers missing, empty, malformed, zero and negative values, an unknown option and a stray
    // word. The first element spells out its type because the braced lists after it cannot supply
    // one.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--window", "800"}, {"--window", "0x5"}, {"--safe-area", "1,2,3"},
          {"--safe-area", "1,2,3,-4"}, {"--frames", "x"}, {"--frames"}, {"--frames", "-1"}, {"--bogus"}, {"--replay="},
          {"--assets", ""}, {"stray"}}) {
        EXPECT_FALSE(AppOptions::Parse(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
    EXPECT_NE(AppOptions::Usage("game").find("--dump-prefs"), std::string::npos);
}

TEST(ReplayScript, ParsesStepsAndNamesTheBadLine) {
    std::string error;
    auto script = ReplayScript::Parse(
        "# a comment\n\nframes 3\nwait 0.5\ntap 10 20\ndrag 1 2 3 4 0.25\npinch 100 200 1.5 1\n"
        "key BackSpace\nkey a\ntext  two words\nresize 320 480\nbackground\nforeground\nshot a.png\n"
        "dump b.json\nquit\n",
        error);
    ASSERT_TRUE(script) << error;
    // The comment and the blank line yield no step, which leaves 14, counted from index 0: pinch
    // is 4, text is 7 and shot is 11.
    ASSERT_EQ(script->Steps().size(), 14u);
    EXPECT_EQ(script->Steps()[4].Numbers, (std::vector<float>{100, 200, 1.5f, 1}));
    // Only the one space after the step name is a separator. The second belongs to the argument,
    // so typed text can begin with a space.
    EXPECT_EQ(script->Steps()[7].Argument, " two words");
    EXPECT_EQ(script->Steps()[11].Argument, "a.png");

    const std::pair<const char*, const char*> bad[] = {
        {"frames 1\njump 3", "line 2: unknown step"}, {"tap 1", "wrong number"},  {"tap 1 x", "not a number"},
        {"key Hyper", "unknown key"},                 {"shot", "missing argument"}, {"resize 0 10", "empty size"},
        {"pinch 1 1 0 1", "positive"},                {"wait -1", "negative"},
    };
    // Each message needs to be only a part of the error. The first row also pins that lines are
    // counted from 1.
    for (auto [text, message] : bad) {
        EXPECT_FALSE(ReplayScript::Parse(text, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

// Run writes a script to the temporary folder and starts the whole application on it, with Build
// as its only scene. The components report into the fixture's counters, which can still be read
// after Main has returned.
class ReplayRunTest : public ::testing::Test {
protected:
    // A button that counts taps into its label, and a recorder of keys, text and pauses.
    class Recorder : public Cloneable<Recorder> {
    public:
        // Update uses this pointer without a check, so Build sets it as soon as the component is
        // added, before a frame runs.
        ReplayRunTest* Test = nullptr;

    protected:
        void Update() override {
            if (Input::GetKeyDown(KeyCode::Escape)) Test->escapes++;
            Test->typed += Input::InputString();
        }
        void OnApplicationPause(bool paused) override { Test->pauses.push_back(paused); }
    };

    void Build() {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<Recorder>()->Test = this;
        RectTransform* root = canvas->GetRectTransform();
        root->SetAnchorMin({0, 0});
        root->SetAnchorMax({1, 1});
        root->SetSizeDelta({0, 0});
        GameObject* button = GameObject::CreateUI("Button", canvas);
        // The scripts tap at 270,480, the middle of a 540 x 960 screen, and so hit this button.
        button->GetRectTransform()->SetSizeDelta({400, 200});  // the centre of the screen
        button->AddComponent<Image>();
        GameObject* label = GameObject::CreateUI("Label", button);
        auto* text = label->AddComponent<Text>();
        text->SetText("Tapped 0");
        // The counter is raised before it is printed, so the label and taps agree: the first tap
        // shows "Tapped 1".
        button->AddComponent<Button>()->OnClick.AddListener([this, text] { text->SetText("Tapped " + std::to_string(++taps)); });
    }

    int Run(const std::string& script, std::vector<std::string> extra = {}) {
        // The stream is a temporary, closed at the end of this statement, so the script is fully
        // on disk before Main reads it.
        std::ofstream(folder.File("replay.txt")) << script;
        std::vector<std::string> arguments = {"game", "--headless", "--data-dir", folder.File("data"), "--replay",
                                              folder.File("replay.txt")};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::vector<const char*> argv;
        // argv borrows the characters of these strings. It is filled only after the extra
        // arguments are in, since a later insertion could move the strings and leave the pointers
        // dangling.
        for (const auto& a : arguments) argv.push_back(a.c_str());
        return SdlApplication::Main({"ReplayTestGame", "2.0", ""}, static_cast<int>(argv.size()), argv.data(),
                                    [this](SdlApplication& app) { app.RegisterScene(0, "Main", [this](Scene&) { Build(); }); });
    }

    TemporaryFolder folder;
    int taps = 0, escapes = 0;
    std::string typed;
    std::vector<bool> pauses;
};

TEST_F(ReplayRunTest, StepsDriveTheGameAndWriteDumpsAndShots) {
    LogCapture log;
    std::string dump = folder.File("scene.json"), shot = folder.File("shot.png"), end = folder.File("end.json");
    int code = Run("frames 2\ntap 270 480\ntap 270 480\ndump " + dump + "\nkey Escape\ntext hallo\nkey a\n"
                       "background\nforeground\nresize 600 800\nshot " + shot + "\nquit\ntap 270 480\n",
                   {"--dump-scene", end});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(taps, 2);  // the tap after quit never ran
    EXPECT_EQ(escapes, 1);
    // A text step and a letter key both arrive through InputString: "hallo" and then "a".
    EXPECT_EQ(typed, "halloa");
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    // This dump was written after two taps but before the resize step, so it shows 540 as the
    // width, while the later screenshot is 600 x 800.
    std::ifstream in(dump);
    nlohmann::json scene = nlohmann::json::parse(in);
    EXPECT_EQ(scene["screen"]["width"], 540);
    const nlohmann::json* label = nullptr;
    const nlohmann::json* button = nullptr;
    // The loop variable has to be a reference, because the pointers kept here must point into
    // scene and not at a copy that ends with the iteration.
    for (const auto& o : scene["objects"]) {
        if (o["path"] == "Canvas/Button/Label") label = &o;
        if (o["path"] == "Canvas/Button") button = &o;
    }
    ASSERT_TRUE(label && button);
    EXPECT_EQ((*label)["texts"][0], "Tapped 2");
    EXPECT_EQ((*button)["activeSelf"], true);
    EXPECT_EQ((*button)["activeInHierarchy"], true);
    // The 400 x 200 button covers half as many pixels each way, so x is (540 - 200) / 2 = 170 and
    // y is (960 - 100) / 2 = 430.
    EXPECT_FLOAT_EQ((*button)["rect"]["x"].get<float>(), 170.0f);  // 200 x 100 pixels in the middle of 540 x 960
    EXPECT_FLOAT_EQ((*button)["rect"]["y"].get<float>(), 430.0f);
    // Two plain strings in braces make a JSON array, so the order counts too: it is the order in
    // which Build added the components.
    EXPECT_EQ((*button)["components"], (nlohmann::json{"Engine::Image", "Engine::Button"}));

    Image8 image;
    ASSERT_TRUE(LoadPng(shot, image));
    EXPECT_EQ(image.Width, 600);
    EXPECT_EQ(image.Height, 800);
    EXPECT_TRUE(std::filesystem::exists(end));  // --dump-scene at the end of the run
}

TEST_F(ReplayRunTest, FailingStepsEndWithExitCodeOne) {
    LogCapture log;
    // Both errors are announced before the runs that log them.
    log.ExpectError("Replay.");
    log.ExpectError("Cannot write");
    EXPECT_EQ(Run("frames 1\nteleport 3 4\n"), 1);
    // The step fails while the script runs, not while it is parsed. The tap after it must not
    // happen, which the zero count below confirms.
    EXPECT_EQ(Run("frames 1\nshot /no/such/folder/x.png\ntap 270 480\n"), 1);
    EXPECT_EQ(taps, 0);
    // A good script in the same process still returns 0, so an earlier failure does not carry
    // over.
    EXPECT_EQ(Run("frames 1\n"), 0);
}

// The inner block flushes and closes the store before Main opens the same folder to print it.
TEST(PreferenceDump, PrintsEveryEntryWithItsType) {
    TemporaryFolder folder;
    {
        auto store = SqlitePreferenceStore::OpenForGame("DumpTestGame", folder.Path());
        store->SetInt("__entity.GameState.__single.ZoomLevelNumber", 7);
        store->SetFloat("volume", 0.5f);
        store->SetString("a key", "tab\there\nnew line");
        store->Flush();
    }
    std::string dataDir = folder.Path().string();
    const char* argv[] = {"game", "--dump-prefs", "--data-dir", dataDir.c_str()};
    testing::internal::CaptureStdout();
    // The dump needs no scene, so no registration callback is passed. The 4 must match the number
    // of entries in argv.
    int code = SdlApplication::Main({"DumpTestGame", "1.0", ""}, 4, argv, nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // Entries come out sorted by key and not in the order they were set: "_" sorts before "a", and
    // "a" before "v". The tab and newline inside the value are printed as escapes, which keeps one
    // entry to a line and the tabs free to separate its fields.
    EXPECT_EQ(out,
              "__entity.GameState.__single.ZoomLevelNumber\tint\t7\n"
              "a key\tstring\ttab\\there\\nnew line\n"
              "volume\tfloat\t0.5\n");
}

}  // namespace
}  // namespace Engine::Testing
