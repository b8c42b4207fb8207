/*
 * Gives the tests a folder of their own, a running application without a window, and pictures they
 * can compare. A frame read from the application and a PNG loaded from disk both end up as tightly
 * packed RGBA bytes, so Compare can walk the two side by side. Failures to start, load or save
 * come back as null or false and are left to the calling test to assert.
 */
#include "tests/platform/sdl/SdlTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <random>
#include <cstring>

#include "platform/sdl/SdlDisplay.h"

namespace Engine::Testing {

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    _path = std::filesystem::temp_directory_path() / ("cw-sdl-test-" + std::to_string(random()));
    std::filesystem::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw for a file that cannot be removed, which
    // matters in a destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

std::unique_ptr<SdlApplication> StartHeadless(const TemporaryFolder& data, std::function<void(Scene&)> scene,
                                              int width, int height) {
    AppOptions options;
    options.Headless = true;
    options.Width = width;
    options.Height = height;
    options.DataDir = data.Path().string();
    // Far more than the tests run, so that each test decides for itself how many frames there are.
    options.Frames = 1000000;
    auto app = std::make_unique<SdlApplication>(AppInfo{"CrosswordsToolkitTest", "9.9.9", ""}, options);
    app->RegisterScene(0, "Test", std::move(scene));
    if (!app->Start(0)) return nullptr;
    return app;
}

bool LoadPng(const std::string& path, Image8& image) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    // On a little-endian machine this packed format lies in memory as the bytes R, G, B, A, the
    // order Image8 uses.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    image.Width = rgba->w;
    image.Height = rgba->h;
    image.Rgba.resize(static_cast<std::size_t>(rgba->w * rgba->h * 4));
    // Copied row by row, because a surface may pad its rows: pitch can be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.Rgba[static_cast<std::size_t>(y * rgba->w * 4)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(rgba->w * 4));
    SDL_FreeSurface(rgba);
    return true;
}

// The surface only borrows the bytes of the image, so freeing it leaves them alone. The const_cast
// is needed for SDL's signature; saving just reads them.
bool SavePng(const std::string& path, const Image8& image) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Rgba.data()), image.Width,
                                                              image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

ImageDifference Compare(const Image8& a, const Image8& b, int tolerance) {
    ImageDifference difference;
    if (a.Width != b.Width || a.Height != b.Height) {
        // Pictures of different size cannot be matched up, so every pixel of the larger one counts
        // as different.
        difference.Pixels = static_cast<std::size_t>(std::max(a.Width * a.Height, b.Width * b.Height));
        difference.Largest = 255;
        return difference;
    }
    for (std::size_t i = 0; i < a.Rgba.size(); i += 4) {
        int worst = 0;
        // Red, green and blue only; alpha is left out. With a tolerance of 2, (10, 20, 30) against
        // (10, 23, 30) has a worst difference of 3 and counts as one pixel. Largest also records
        // differences within the tolerance.
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.Rgba[i + c]) - int(b.Rgba[i + c])));
        if (worst > tolerance) ++difference.Pixels;
        difference.Largest = std::max(difference.Largest, worst);
    }
    return difference;
}

Image8 ReadFrame(const SdlApplication& app) {
    Image8 image;
    app.Display().ReadPixels(image.Rgba, image.Width, image.Height);
    // Sets every fourth byte, the alpha, to opaque, so a saved frame does not look transparent in
    // a viewer.
    for (std::size_t i = 3; i < image.Rgba.size(); i += 4) image.Rgba[i] = 255;
    return image;
}

}  // namespace Engine::Testing
