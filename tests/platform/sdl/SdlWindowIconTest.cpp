// The window icon: the game's committed PNG decodes and is set; bytes that are
// no picture leave the default icon with a warning.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/SdlWindowIcon.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {
namespace {

// Reads the file byte by byte as it is. A file that cannot be opened gives an empty vector, which
// the test checks for before using the bytes.
std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SdlWindowIcon, SetsTheGamesIconAndRefusesBytesThatAreNoPicture) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Hidden, since the icon needs a window to be set on but nothing has to appear on the screen.
    SDL_Window* window = SDL_CreateWindow("icon", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    LogCapture log;
    log.ExpectWarning("The window icon is no picture");

    for (const char* id : {"com.zorvik.crosswords", "com.lumeth.crosswords"}) {
        const auto png =
            ReadBytes(std::string(CW_SOURCE_DIR) + "/packaging/icons/hicolor/64x64/apps/" + id + ".png");
        ASSERT_FALSE(png.empty()) << id;
        EXPECT_TRUE(SdlWindowIcon::Apply(window, png)) << id;
    }
    const std::vector<unsigned char> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(SdlWindowIcon::Apply(window, text));
    // Exactly one warning, the one for the text bytes: both real icons must have been set without
    // any.
    EXPECT_EQ(log.Count(LogType::Warning), 1u);

    // The window has to go before the video subsystem it belongs to.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace Engine::Testing
