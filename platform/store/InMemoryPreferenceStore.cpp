/*
 * Keeps the entries in an ordered map from key to a variant whose held alternative is also the
 * entry's type, so setting a key with another type replaces both. The setters go through Put, and
 * a write is readable at once, without a flush. The status changes through SetProblem alone; a
 * reported problem does not stop writes.
 */
#include "platform/store/InMemoryPreferenceStore.h"

#include <utility>

namespace Engine {

// Counts the write even when the new value equals the old one. The key is copied into a string
// only when it is new, since std::less<> lets find compare the view directly.
void InMemoryPreferenceStore::Put(std::string_view key, Value value) {
    ++_writeCount;
    auto it = _entries.find(key);
    if (it == _entries.end())
        _entries.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void InMemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void InMemoryPreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void InMemoryPreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

std::int32_t InMemoryPreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return fallback;
    // Nothing is converted: a key set with SetFloat to 2.0 gives the fallback here, not 2.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : fallback;
}

float InMemoryPreferenceStore::GetFloat(std::string_view key, float fallback) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return fallback;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

std::string InMemoryPreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::string(fallback);
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

bool InMemoryPreferenceStore::HasKey(std::string_view key) const { return _entries.find(key) != _entries.end(); }

PreferenceType InMemoryPreferenceStore::TypeOf(std::string_view key) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return PreferenceType::None;
    // The indexes follow the order of the types in Value, so reordering that variant would change
    // the answers.
    switch (it->second.index()) {
        case 0: return PreferenceType::Int;
        case 1: return PreferenceType::Float;
        default: return PreferenceType::String;
    }
}

void InMemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = _entries.find(key);
    // Deleting a missing key does not count as a write.
    if (it != _entries.end()) {
        _entries.erase(it);
        ++_writeCount;
    }
}

void InMemoryPreferenceStore::Flush() { ++_flushCount; }

void InMemoryPreferenceStore::SetProblem(StoreProblem problem, std::string detail) {
    // A new detail for the same problem replaces the text but leaves the count alone.
    if (problem != _status.Problem) ++_status.Changes;
    _status.Problem = problem;
    _status.Detail = std::move(detail);
}

std::vector<std::string> InMemoryPreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
}

}  // namespace Engine
