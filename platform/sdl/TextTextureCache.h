#pragma once
// The textures of drawn text lines, keyed by face, size and text, under a cap
// on their pixel bytes: when a new line would pass the cap, the lines used
// least recently are destroyed first. A line larger than the cap on its own is
// still kept (alone) so that it can be drawn.

#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class TextTextureCache {
public:
    static constexpr std::size_t DefaultCapBytes = 8u << 20;

    struct Line {
        SDL_Texture* Texture = nullptr;  // owned by the cache; nullptr: nothing to draw (remembered)
        int Width = 0;
        int Height = 0;
    };

    explicit TextTextureCache(std::size_t capBytes = DefaultCapBytes) : _capBytes(capBytes) {}
    ~TextTextureCache() { Clear(); }
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The line under `key`, now the most recently used; nullptr when absent.
    const Line* Find(const std::string& key);
    // Takes the texture (which may be nullptr) and returns the stored line.
    const Line* Add(std::string key, Line line);
    // Destroys every texture.
    void Clear();
    // Forgets every texture without destroying it (its renderer is gone already).
    void Forget();

    std::size_t Bytes() const { return _bytes; }
    std::size_t Count() const { return _lines.size(); }
    std::size_t CapBytes() const { return _capBytes; }

private:
    struct Entry {
        std::string Key;
        Line Value;
    };
    // Pixel bytes; a remembered failure counts as a small entry, so that
    // failures too stay bounded.
    static std::size_t BytesOf(const Line& line) {
        if (!line.Texture) return 64u;
        return static_cast<std::size_t>(line.Width) * static_cast<std::size_t>(line.Height) * 4u;
    }
    void DropOldest();

    std::size_t _capBytes;
    std::size_t _bytes = 0;
    std::list<Entry> _lines;  // most recently used first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> _byKey;  // views into Entry::Key
};

}  // namespace Engine
