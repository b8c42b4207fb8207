#pragma once
// The key-value preference store: typed entries (32-bit integer, 32-bit float,
// string), has-key, delete-key and flush. Writes between two flushes may be
// held back; Flush() makes every earlier write durable.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/PreferenceStoreStatus.h"

namespace Engine {

enum class PreferenceType { None = 0, Int = 1, Float = 2, String = 3 };

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // A missing key, or a key holding another type, gives the fallback.
    virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual PreferenceType TypeOf(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Every key held, writes not yet flushed included, in no particular order.
    virtual std::vector<std::string> Keys() const = 0;

    // Commits every write made since the last flush to permanent storage. When
    // that fails, the writes stay pending (and readable) and the next flush
    // tries again; Status() says why.
    virtual void Flush() = 0;
    virtual const PreferenceStoreStatus& Status() const = 0;
};

}  // namespace Engine
