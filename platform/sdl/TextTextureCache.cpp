/*
 * Keeps lines in a list ordered by last use, with a map from key to list node for lookup. Both
 * change together, and the byte total follows them.
 */
#include "platform/sdl/TextTextureCache.h"

namespace Engine {

const TextTextureCache::Line* TextTextureCache::Find(const std::string& key) {
    auto found = _byKey.find(std::string_view(key));
    if (found == _byKey.end()) return nullptr;
    // Splicing moves the node without copying it, so the iterator in the map stays valid.
    _lines.splice(_lines.begin(), _lines, found->second);
    return &found->second->Value;
}

const TextTextureCache::Line* TextTextureCache::Add(std::string key, Line line) {
    if (auto found = _byKey.find(std::string_view(key)); found != _byKey.end()) {
        if (found->second->Value.Texture) SDL_DestroyTexture(found->second->Value.Texture);
        _bytes -= BytesOf(found->second->Value);
        _lines.erase(found->second);
        _byKey.erase(found);
    }
    // Room is made before the insertion, so the new line cannot evict itself.
    const std::size_t bytes = BytesOf(line);
    while (!_lines.empty() && _bytes + bytes > _capBytes) DropOldest();
    _lines.push_front(Entry{std::move(key), line});
    // The view must point into the stored key, not the moved-from argument.
    _byKey.emplace(std::string_view(_lines.front().Key), _lines.begin());
    _bytes += bytes;
    return &_lines.front().Value;
}

void TextTextureCache::DropOldest() {
    Entry& oldest = _lines.back();
    if (oldest.Value.Texture) SDL_DestroyTexture(oldest.Value.Texture);
    _bytes -= BytesOf(oldest.Value);
    // Goes before pop_back, which frees the characters the map's key views.
    _byKey.erase(std::string_view(oldest.Key));
    _lines.pop_back();
}

void TextTextureCache::Clear() {
    for (Entry& entry : _lines)
        if (entry.Value.Texture) SDL_DestroyTexture(entry.Value.Texture);
    Forget();
}

void TextTextureCache::Forget() {
    _byKey.clear();
    _lines.clear();
    _bytes = 0;
}

}  // namespace Engine
