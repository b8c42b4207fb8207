// Fonts by family name through fontconfig, what the font library does when a
// family is not installed, and how it keeps its font objects.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/sdl/FontconfigLookup.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {
namespace {

using Weight = FontRequest::Weight;

// A find is checked by part of the file name, a failure by part of its error text. The lower-case
// "inter" case requires that a family is matched whatever its letter case, and the dot after
// "Inter-Light" and the like pins the weight while leaving the file extension open.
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
        // A mismatch ends the test here, so the lines below read Value() only from a result that
        // is ok and Error() only from one that is not.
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
    // Announced before the library is built, since the failed lookup may be logged as early as its
    // constructor.
    log.ExpectError("Font family 'Quorbly Sans' is not installed");
    auto requests = SdlFontLibrary::DefaultRequests();
    // A FontFace value is the index of its request, so this replaces the Light face alone.
    requests[static_cast<std::size_t>(FontFace::Light)] = {"Quorbly Sans", Weight::Light};
    SdlFontLibrary library(requests);
    ASSERT_TRUE(library.HasFonts());
    // Light now shares the file of Regular, while SemiBold keeps one of its own: a missing family
    // must not drag the other faces down with it.
    EXPECT_EQ(library.PathOf(FontFace::Light), library.PathOf(FontFace::Regular));
    EXPECT_NE(library.PathOf(FontFace::SemiBold), library.PathOf(FontFace::Regular));
    EXPECT_NE(library.Font(FontFace::Light, 20), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Light face"));
}

TEST(SdlFontLibrary, WithoutTheFallbackFamilyNothingIsDrawn) {
    LogCapture log;
    log.ExpectError("Font family 'Quorbly Sans' is not installed");
    auto requests = SdlFontLibrary::DefaultRequests();
    // Regular is the face the others fall back to, so it has to ask for the missing family too;
    // otherwise the library would still have something to draw with.
    for (FontRequest& request : requests) request = {"Quorbly Sans", Weight::Regular};
    SdlFontLibrary library(requests);
    EXPECT_FALSE(library.HasFonts());
    // Without fonts the library must still answer: a null font and a width of 0.
    EXPECT_EQ(library.Font(FontFace::SemiBold, 20), nullptr);
    EXPECT_EQ(library.Width(FontFace::Regular, 20, "text"), 0);
}

TEST(SdlFontLibrary, EachSizeIsAFontOfItsOwnFromOneReadOfTheFile) {
    LogCapture log;
    SdlFontLibrary library;
    ASSERT_TRUE(library.HasFonts());
    TTF_Font* small = library.Font(FontFace::Regular, 20);
    TTF_Font* large = library.Font(FontFace::Regular, 31);
    ASSERT_NE(small, nullptr);
    EXPECT_NE(small, large);
    EXPECT_EQ(library.Font(FontFace::Regular, 20), small);  // kept, glyph cache and all
    // A set, because two faces may resolve to the same file, which then has to be read and counted
    // once.
    std::set<std::string> files;
    for (std::size_t face = 0; face < SdlFontLibrary::FaceCount; ++face) {
        // Size 12 comes back after 40, so a repeated size is asked for in every face without a
        // further read of its file.
        for (int size : {12, 40, 12}) ASSERT_NE(library.Font(static_cast<FontFace>(face), size), nullptr);
        files.insert(library.PathOf(static_cast<FontFace>(face)));
    }
    EXPECT_EQ(library.FilesRead(), files.size());

    // Measures as a font opened from the file at that size does.
    for (int size : {9, 20, 31, 77}) {
        TTF_Font* reference = TTF_OpenFont(library.PathOf(FontFace::Regular).c_str(), size);
        ASSERT_NE(reference, nullptr);
        // Hinting can change glyph widths, so the reference has to use the same light hinting as
        // the library or the measures would not be comparable.
        TTF_SetFontHinting(reference, TTF_HINTING_LIGHT);
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(reference, "Kreuzworträtsel", &w, &h), 0);
        EXPECT_EQ(library.Width(FontFace::Regular, size, "Kreuzworträtsel"), w) << size;
        EXPECT_EQ(library.LineSkip(FontFace::Regular, size), TTF_FontLineSkip(reference)) << size;
        TTF_CloseFont(reference);
    }

    // A zoom through many sizes keeps a bounded number open, the latest ones.
    for (int size = 100; size < 100 + static_cast<int>(SdlFontLibrary::MaxOpenFonts) + 20; ++size)
        library.Font(FontFace::SemiBold, size);
    // The loop asked for 20 sizes more than may be open. The count includes the Regular and other
    // fonts opened above, so reaching exactly the maximum shows that the cap holds across all
    // faces.
    EXPECT_EQ(library.OpenFonts(), SdlFontLibrary::MaxOpenFonts);
    // Fonts opened anew for the zoom must come from the file contents already held, so the number
    // of reads stays as it was.
    EXPECT_EQ(library.FilesRead(), files.size());
}

// Text-size fitting measures many sizes and draws one: the sizes only measured
// open no font of their own, and measure as a font opened at that size does,
// however the sizes alternate, on either side of a size open for drawing.
TEST(SdlFontLibrary, SizesOnlyMeasuredOpenNoFontAndMeasureExactly) {
    LogCapture log;
    SdlFontLibrary library;
    ASSERT_TRUE(library.HasFonts());
    const char* sample = "Kreuzworträtsel WAVY";
    // Compares one face and size with a font freshly opened from the same file. An ASSERT inside
    // the lambda leaves only the lambda, so the test goes on with the next size.
    auto check = [&](FontFace face, int size) {
        TTF_Font* reference = TTF_OpenFont(library.PathOf(face).c_str(), size);
        ASSERT_NE(reference, nullptr);
        TTF_SetFontHinting(reference, TTF_HINTING_LIGHT);
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(reference, sample, &w, &h), 0);
        EXPECT_EQ(library.Width(face, size, sample), w) << FontFaceName(face) << " " << size;
        EXPECT_EQ(library.LineSkip(face, size), TTF_FontLineSkip(reference)) << FontFaceName(face) << " " << size;
        TTF_CloseFont(reference);
    };
    // The sizes go down, up, back to 31 and back to 60, so a result that depended on the size
    // measured before would show.
    for (FontFace face : {FontFace::Regular, FontFace::SemiBold})
        for (int size : {60, 31, 45, 31, 9, 60}) check(face, size);
    EXPECT_EQ(library.OpenFonts(), 0u);

    ASSERT_NE(library.Font(FontFace::SemiBold, 45), nullptr);
    // 45 is now open for drawing and is measured itself, with 44 and 46 on either side. The open
    // count has to stay at that one font.
    for (int size : {45, 44, 45, 46}) check(FontFace::SemiBold, size);
    EXPECT_EQ(library.OpenFonts(), 1u);
}

}  // namespace
}  // namespace Engine::Testing
