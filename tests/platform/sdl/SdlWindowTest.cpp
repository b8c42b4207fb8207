// End to end on a real display (an X server, e.g. Xvfb): the back end opens a
// window and a screenshot of it shows the demo scene. Skipped without a display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/ToolkitDemoScene.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {
namespace {

TEST(SdlWindow, ScreenshotOfTheWindowShowsTheDemoScene) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run to include this test)";
    TemporaryFolder data;
    setenv("HOME", data.Path().c_str(), 1);  // Mesa keeps a shader cache in $HOME/.cache
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    LogCapture log;
    AppOptions options;
    options.Width = 540;
    options.Height = 960;
    options.DataDir = data.File("data");
    options.Frames = 3;
    options.ScreenshotFile = data.File("window.png");
    {
        SdlApplication app({"WindowTestGame", "1.0", ""}, options);
        app.RegisterScene(0, "Demo", ToolkitDemoScene::Build);
        ASSERT_EQ(app.Run(), 0);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    Image8 shot, reference;
    ASSERT_TRUE(LoadPng(data.File("window.png"), shot));
    ASSERT_TRUE(LoadPng(std::string(CW_SOURCE_DIR) + "/tests/platform/sdl/reference/toolkit_540x960.png", reference));
    ImageDifference difference = Compare(shot, reference, 2);
    // A GPU renderer blends and filters a little differently from the software
    // one (edges of discs and triangles, scaled pictures): allow a sliver.
    double share = static_cast<double>(difference.Pixels) / (540.0 * 960.0);
    if (share >= 0.02) SavePng((std::filesystem::temp_directory_path() / "toolkit_window.actual.png").string(), shot);
    RecordProperty("DifferingPixels", static_cast<int>(difference.Pixels));
    EXPECT_LT(share, 0.02) << difference.Pixels << " pixels differ (largest " << difference.Largest << ")";
}

}  // namespace
}  // namespace Engine::Testing
