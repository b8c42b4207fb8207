#pragma once
// The translations of one language: term key to text, read from a JSON file
// that holds one object of strings ({"menu_play": "Play", ...}), the layout
// that translation tools read and write. Checked once when read: a file that
// is not such an object, or is larger than any term table we ship, is
// refused; an entry whose value is not a string is left out with a warning.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/LoadResult.h"

namespace Engine {

class TermTable {
public:
    // Far above the few kilobytes a table holds; keeps a damaged file from costing the start.
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    static LoadResult<TermTable> Parse(std::string_view json, std::string_view source);
    static LoadResult<TermTable> Load(const std::filesystem::path& file);

    const std::string* Find(std::string_view term) const;
    const std::map<std::string, std::string, std::less<>>& Entries() const { return _entries; }

private:
    std::map<std::string, std::string, std::less<>> _entries;
};

}  // namespace Engine
