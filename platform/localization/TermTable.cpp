/*
 * Load checks a file's size, reads it and hands the text to Parse, which checks the JSON and
 * builds the table. Both report a refusal as a LoadResult failure that names the source.
 */
#include "platform/localization/TermTable.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace Engine {

LoadResult<TermTable> TermTable::Parse(std::string_view json, std::string_view source) {
    // Load has checked the size already, but Parse can also be called directly.
    if (json.size() > MaxFileBytes)
        return LoadResult<TermTable>::Failure("Term table " + std::string(source) + " is larger than " +
                                              std::to_string(MaxFileBytes) + " bytes.");
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return LoadResult<TermTable>::Failure("Term table " + std::string(source) +
                                              " is not a JSON object of term keys and texts.");
    TermTable table;
    for (auto it = document.begin(); it != document.end(); ++it) {
        // A bad entry costs only itself: {"a": 1, "b": "x"} still succeeds, with "b" alone in the
        // table.
        if (!it.value().is_string()) {
            Log::Warning("Localization. Term '" + it.key() + "' in " + std::string(source) +
                         " is not a text; it is left out.");
            continue;
        }
        table._entries.emplace(it.key(), it.value().get<std::string>());
    }
    return LoadResult<TermTable>::Success(std::move(table));
}

LoadResult<TermTable> TermTable::Load(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return LoadResult<TermTable>::Failure("Term table " + file.string() + " cannot be read.");
    // Checked before reading, so an oversized file is not brought into memory.
    if (size > MaxFileBytes)
        return LoadResult<TermTable>::Failure("Term table " + file.string() + " is larger than " +
                                              std::to_string(MaxFileBytes) + " bytes.");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened has its fail bit set without end-of-file, and is refused
    // here.
    if (!in && !in.eof()) return LoadResult<TermTable>::Failure("Term table " + file.string() + " cannot be read.");
    return Parse(text.str(), file.string());
}

// The map's transparent std::less<> lets a string_view be searched without building a string. The
// returned pointer is valid only while the table keeps that entry.
const std::string* TermTable::Find(std::string_view term) const {
    auto it = _entries.find(term);
    return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace Engine
