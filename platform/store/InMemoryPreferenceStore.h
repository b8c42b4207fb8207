#pragma once
// A preference store that lives in memory only: the default store of the
// process and the store of the unit tests. Flush() only counts.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/store/IPreferenceStore.h"

namespace Engine {

class InMemoryPreferenceStore final : public IPreferenceStore {
public:
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    bool HasKey(std::string_view key) const override;
    PreferenceType TypeOf(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    void Flush() override;
    const PreferenceStoreStatus& Status() const override { return _status; }
    // For tests of what the game shows while a store cannot save.
    void SetProblem(StoreProblem problem, std::string detail = {});

    // For tests: what the store holds and how it was used.
    std::vector<std::string> Keys() const override;
    std::size_t Size() const { return _entries.size(); }
    int FlushCount() const { return _flushCount; }
    int WriteCount() const { return _writeCount; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> _entries;
    PreferenceStoreStatus _status;
    int _flushCount = 0;
    int _writeCount = 0;
};

}  // namespace Engine
