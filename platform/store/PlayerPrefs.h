#pragma once
// The engine's process-wide preference store. The application installs the
// store it runs on (the SQLite file store when playing, an in-memory store in
// tests); until then an in-memory store serves.

#include <memory>

#include "platform/store/IPreferenceStore.h"

namespace Engine {

class PlayerPrefs {
public:
    static IPreferenceStore& Store();
    // Replaces the store in use; returns the previous one. An empty pointer
    // installs a fresh in-memory store.
    static std::unique_ptr<IPreferenceStore> Install(std::unique_ptr<IPreferenceStore> store);
};

}  // namespace Engine
