/*
 * Owns the store through a function-local static built at first use, so it is ready even for early
 * callers; a reference from Store() is good only while that store lives, which Install's caller
 * decides.
 */
#include "platform/store/PlayerPrefs.h"

#include <utility>

#include "platform/store/InMemoryPreferenceStore.h"

namespace Engine {
namespace {

std::unique_ptr<IPreferenceStore>& Installed() {
    static std::unique_ptr<IPreferenceStore> store = std::make_unique<InMemoryPreferenceStore>();
    return store;
}

}  // namespace

IPreferenceStore& PlayerPrefs::Store() { return *Installed(); }

std::unique_ptr<IPreferenceStore> PlayerPrefs::Install(std::unique_ptr<IPreferenceStore> store) {
    if (!store) store = std::make_unique<InMemoryPreferenceStore>();
    return std::exchange(Installed(), std::move(store));
}

}  // namespace Engine
