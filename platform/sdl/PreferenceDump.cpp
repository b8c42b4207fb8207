#include "platform/sdl/PreferenceDump.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace Engine {
namespace {

// The SQLite store has no key listing of its own: read its committed rows.
std::vector<std::string> SqliteKeys(const SqlitePreferenceStore& store) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        Log::Error("PreferenceDump. Cannot open " + store.File().string() + ".");
        sqlite3_close(db);
        return keys;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            if (auto* text = sqlite3_column_text(statement, 0)) keys.emplace_back(reinterpret_cast<const char*>(text));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return keys;
}

}  // namespace

std::vector<std::string> PreferenceDump::Keys(const IPreferenceStore& store) {
    std::vector<std::string> keys;
    if (auto* memory = dynamic_cast<const InMemoryPreferenceStore*>(&store))
        keys = memory->Keys();
    else if (auto* sqlite = dynamic_cast<const SqlitePreferenceStore*>(&store))
        keys = SqliteKeys(*sqlite);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string PreferenceDump::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

void PreferenceDump::Write(std::ostream& out, const IPreferenceStore& store) {
    for (const std::string& key : Keys(store)) {
        switch (store.TypeOf(key)) {
            case PreferenceType::Int: out << Escape(key) << "\tint\t" << store.GetInt(key) << '\n'; break;
            case PreferenceType::Float: {
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(store.GetFloat(key)));
                out << Escape(key) << "\tfloat\t" << buffer << '\n';
                break;
            }
            case PreferenceType::String:
                out << Escape(key) << "\tstring\t" << Escape(store.GetString(key)) << '\n';
                break;
            case PreferenceType::None: break;
        }
    }
}

}  // namespace Engine
