// The headless back end draws the toolkit's demo scene like the committed
// reference; an unchanged scene is not drawn again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/ToolkitDemoScene.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {
namespace {

const std::string ReferenceFile = std::string(CW_SOURCE_DIR) + "/tests/platform/sdl/reference/toolkit_540x960.png";

TEST(SdlRendering, DemoSceneMatchesTheReference) {
    LogCapture log;
    TemporaryFolder data;
    auto app = StartHeadless(data, ToolkitDemoScene::Build);
    ASSERT_TRUE(app);
    // Several frames are run before the picture is taken, and each must succeed, as ReadFrame
    // reads whatever the display then holds.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app->RunFrame());
    Image8 frame = ReadFrame(*app);

    // With this variable set the frame becomes the new reference and nothing is compared. The test
    // reports itself as skipped, so such a run does not pass for a successful comparison.
    if (std::getenv("CW_UPDATE_REFERENCE")) {
        ASSERT_TRUE(SavePng(ReferenceFile, frame));
        GTEST_SKIP() << "reference written to " << ReferenceFile;
    }
    Image8 reference;
    ASSERT_TRUE(LoadPng(ReferenceFile, reference)) << ReferenceFile;
    ImageDifference difference = Compare(frame, reference, 2);
    // The frame is kept in the temporary folder on a mismatch, so that it can be looked at beside
    // the reference.
    if (difference.Pixels > 0) {
        std::string actual = (std::filesystem::temp_directory_path() / "toolkit_540x960.actual.png").string();
        SavePng(actual, frame);
        ADD_FAILURE() << difference.Pixels << " pixels differ by more than 2 (largest " << difference.Largest
                      << "); this frame: " << actual;
    }
}

TEST(SdlRendering, UnchangedSceneIsDrawnOnce) {
    LogCapture log;
    TemporaryFolder data;
    auto app = StartHeadless(data, ToolkitDemoScene::Build);
    ASSERT_TRUE(app);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(app->RunFrame());
    // All 30 frames have to run although only one is drawn: skipping the drawing must not skip the
    // frame.
    EXPECT_EQ(app->FramesRun(), 30u);
    EXPECT_EQ(app->FramesDrawn(), 1u);
    app->Resize(600, 900);  // a new size draws again, once
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(app->RunFrame());
    // One drawing from before and one for the new size; the other four frames after the resize add
    // none.
    EXPECT_EQ(app->FramesDrawn(), 2u);
    EXPECT_EQ(app->Display().Width(), 600);
}

}  // namespace
}  // namespace Engine::Testing
