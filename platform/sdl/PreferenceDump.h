#pragma once
// Prints every stored preference entry as "key<TAB>type<TAB>value", one a line,
// keys in byte order; type is int, float or string. Tabs, line breaks and
// backslashes in strings are written as \t, \n, \r and \\.

#include <ostream>
#include <string>
#include <vector>

#include "platform/store/IPreferenceStore.h"

namespace Engine {

class PreferenceDump {
public:
    static void Write(std::ostream& out, const IPreferenceStore& store);
    // The store's keys, sorted.
    static std::vector<std::string> Keys(const IPreferenceStore& store);
    static std::string Escape(const std::string& text);
};

}  // namespace Engine
