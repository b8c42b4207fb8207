// The text-line textures stay under their byte cap, the least recently used
// going first.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/sdl/TextTextureCache.h"

namespace Engine::Testing {
namespace {

class TextTextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(_surface, nullptr);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        ASSERT_NE(_renderer, nullptr);
    }
    void TearDown() override {
        _cache.reset();  // its textures go before their renderer
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    // A line of w x h pixels: w * h * 4 bytes.
    TextTextureCache::Line Line(int w, int h) const {
        return {SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h), w, h};
    }
    TextTextureCache& Cache(std::size_t cap) {
        _cache = std::make_unique<TextTextureCache>(cap);
        return *_cache;
    }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<TextTextureCache> _cache;
};

TEST_F(TextTextureCacheTest, StaysUnderItsCapDroppingTheLeastRecentlyUsed) {
    TextTextureCache& cache = Cache(3500);  // room for three lines of 1000 bytes, not four
    cache.Add("a", Line(25, 10));
    cache.Add("b", Line(25, 10));
    cache.Add("c", Line(25, 10));
    EXPECT_EQ(cache.Bytes(), 3000u);
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" used again: "b" is now the oldest
    cache.Add("d", Line(25, 10));
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Bytes(), 3000u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("c"), nullptr);

    // The same key again replaces the line; a line above the cap stays, alone.
    cache.Add("c", Line(10, 10));
    EXPECT_EQ(cache.Bytes(), 2400u);
    EXPECT_EQ(cache.Find("c")->Width, 10);
    cache.Add("huge", Line(50, 50));
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_NE(cache.Find("huge"), nullptr);
    cache.Add("failed", {});  // nothing drawable: remembered, so that it is not rendered again
    ASSERT_NE(cache.Find("failed"), nullptr);
    EXPECT_EQ(cache.Find("failed")->Texture, nullptr);
    EXPECT_LE(cache.Count(), 2u);
}

}  // namespace
}  // namespace Engine::Testing
