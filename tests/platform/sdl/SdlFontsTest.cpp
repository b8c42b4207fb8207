// Fonts by family name through fontconfig, and what the font library does when
// a family is not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/sdl/FontconfigLookup.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {
namespace {

using Weight = FontRequest::Weight;

TEST(FontconfigLookup, FindsTheGamesFamiliesAndNamesAMissingOne) {
    struct Case {
        FontRequest Request;
        std::string FileOrError;  // part of the file name found, or of the error
        bool Found;
    };
    const FontconfigLookup fonts;
    for (const Case& c : {Case{{"DejaVu Sans", Weight::Regular}, "DejaVuSans.ttf", true},
                          Case{{"Inter", Weight::Light}, "Inter-Light.", true},
                          Case{{"inter", Weight::SemiBold}, "Inter-SemiBold.", true},
                          Case{{"Comic Neue", Weight::Regular}, "ComicNeue-Regular.", true},
                          Case{{"Comic Neue", Weight::Bold}, "ComicNeue-Bold.", true},
                          Case{{"Quorbly Sans", Weight::Regular}, "Font family 'Quorbly Sans' is not installed", false},
                          Case{{"", Weight::Regular}, "No font family named", false}}) {
        SCOPED_TRACE(c.Request.Family);
        auto file = fonts.Find(c.Request);
        ASSERT_EQ(file.Ok(), c.Found) << file.Error();
        if (c.Found) {
            EXPECT_NE(std::filesystem::path(file.Value()).filename().string().find(c.FileOrError), std::string::npos)
                << file.Value();
            EXPECT_TRUE(std::filesystem::exists(file.Value()));
        } else {
            EXPECT_NE(file.Error().find(c.FileOrError), std::string::npos) << file.Error();
        }
    }
}

TEST(SdlFontLibrary, AMissingFamilyIsAnErrorNamingItAndDrawsWithTheFallback) {
    LogCapture log;
    log.ExpectError("Font family 'Quorbly Sans' is not installed");
    auto requests = SdlFontLibrary::DefaultRequests();
    requests[static_cast<std::size_t>(FontFace::Light)] = {"Quorbly Sans", Weight::Light};
    SdlFontLibrary library(requests);
    ASSERT_TRUE(library.HasFonts());
    EXPECT_EQ(library.PathOf(FontFace::Light), library.PathOf(FontFace::Regular));
    EXPECT_NE(library.PathOf(FontFace::SemiBold), library.PathOf(FontFace::Regular));
    EXPECT_NE(library.Font(FontFace::Light, 20), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Light face"));
}

TEST(SdlFontLibrary, WithoutTheFallbackFamilyNothingIsDrawn) {
    LogCapture log;
    log.ExpectError("Font family 'Quorbly Sans' is not installed");
    auto requests = SdlFontLibrary::DefaultRequests();
    for (FontRequest& request : requests) request = {"Quorbly Sans", Weight::Regular};
    SdlFontLibrary library(requests);
    EXPECT_FALSE(library.HasFonts());
    EXPECT_EQ(library.Font(FontFace::SemiBold, 20), nullptr);
    EXPECT_EQ(library.Width(FontFace::Regular, 20, "text"), 0);
}

}  // namespace
}  // namespace Engine::Testing
