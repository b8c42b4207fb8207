#pragma once
// The handler of one value type: reads the value stored under a key, and
// writes a value under a key. Reading gives nothing when the stored entry
// cannot be read back as that type (the caller then keeps the member's value).

#include <optional>
#include <string_view>

#include "persistence/mapper/IPlayerPrefsFieldHandler.h"
#include "platform/store/IPreferenceStore.h"

namespace Assets::Plugins::EntityToPlayerPrefs {

template <class V>
class PlayerPrefsFieldHandler : public IPlayerPrefsFieldHandler {
public:
    virtual std::optional<V> Read(const Engine::IPreferenceStore& store, std::string_view key) const = 0;
    virtual void Write(Engine::IPreferenceStore& store, std::string_view key, const V& value) const = 0;
};

}  // namespace Assets::Plugins::EntityToPlayerPrefs
