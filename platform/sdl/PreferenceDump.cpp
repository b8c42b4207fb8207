/*
 * Prints a preference store as sorted, tab-separated lines. Write walks the sorted Keys, picks the
 * getter by each entry's type, and passes keys and string values through Escape so that an entry
 * cannot break its line or columns.
 */
#include "platform/sdl/PreferenceDump.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

std::vector<std::string> PreferenceDump::Keys(const IPreferenceStore& store) {
    std::vector<std::string> keys = store.Keys();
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
            // Escaping the backslash itself keeps a real tab (\t) distinct from a typed backslash
            // and t (\\t).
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
                // Nine significant digits are enough to restore a float exactly; 0.1f prints as
                // 0.100000001.
                std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(store.GetFloat(key)));
                out << Escape(key) << "\tfloat\t" << buffer << '\n';
                break;
            }
            case PreferenceType::String:
                out << Escape(key) << "\tstring\t" << Escape(store.GetString(key)) << '\n';
                break;
            // A key without a type gives no line.
            case PreferenceType::None: break;
        }
    }
}

}  // namespace Engine
