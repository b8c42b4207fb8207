#pragma once
// Installs a fresh in-memory preference store for one test and puts the
// previous store back afterwards.

#include <memory>

#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"

namespace Tests {

class MemoryStoreScope {
public:
    MemoryStoreScope() {
        auto store = std::make_unique<Engine::InMemoryPreferenceStore>();
        Store = store.get();
        _previous = Engine::PlayerPrefs::Install(std::move(store));
    }
    ~MemoryStoreScope() { Engine::PlayerPrefs::Install(std::move(_previous)); }
    MemoryStoreScope(const MemoryStoreScope&) = delete;
    MemoryStoreScope& operator=(const MemoryStoreScope&) = delete;

    Engine::InMemoryPreferenceStore* Store = nullptr;

private:
    std::unique_ptr<Engine::IPreferenceStore> _previous;
};

}  // namespace Tests
