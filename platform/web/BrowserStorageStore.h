#pragma once
// The preference store of a browser page: the SQLite store in the data folder,
// which the page keeps on IndexedDB. Every flush that commits also saves the
// folder to IndexedDB (in the background; the browser's storage is not written
// to synchronously), so that a letter typed just before a reload is still there.
//
// When the browser refused its storage (private mode, blocked site data), the
// store is the in-memory one and Status() reports that nothing can be saved,
// which shows the game's "cannot save" notice; a later failed save to
// IndexedDB (the quota) is reported the same way until a save succeeds.

#include <memory>
#include <string>

#include "platform/store/IPreferenceStore.h"

namespace Engine {

class BrowserStorageStore final : public IPreferenceStore {
public:
    // `inner`: the SQLite store of the data folder, or the in-memory one when the
    // browser refused its storage (`storageRefused` with the browser's reason).
    BrowserStorageStore(std::unique_ptr<IPreferenceStore> inner, bool storageRefused, std::string reason);
    ~BrowserStorageStore() override;

    void SetInt(std::string_view key, std::int32_t value) override { _inner->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _inner->SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _inner->SetString(key, value); }
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override {
        return _inner->GetInt(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback = 0.0f) const override { return _inner->GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return _inner->GetString(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return _inner->HasKey(key); }
    PreferenceType TypeOf(std::string_view key) const override { return _inner->TypeOf(key); }
    void DeleteKey(std::string_view key) override { _inner->DeleteKey(key); }
    std::vector<std::string> Keys() const override { return _inner->Keys(); }

    void Flush() override;
    const PreferenceStoreStatus& Status() const override;

private:
    std::unique_ptr<IPreferenceStore> _inner;
    bool _refused;
    std::string _reason;
    // The inner store's status, or the browser's refusal; Changes counts changes of Problem.
    mutable PreferenceStoreStatus _status;
};

}  // namespace Engine
