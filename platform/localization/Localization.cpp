/*
 * Looks terms up in per-language tables that live in one function-local static State. Translate,
 * SetCurrentLanguage and the language getters call EnsureLoaded first, so whichever comes first
 * reads the tables. A lookup tries the current language, then the first one listed, then gives the
 * key back. SetCurrentLanguage moves the index before it runs the listeners, so they already see
 * the new language.
 */
#include "platform/localization/Localization.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/localization/TermFormat.h"
#include "platform/localization/TermTable.h"

namespace Engine {
namespace {

// Between calls Languages is never empty and Current is a valid index into it; Translate and the
// getters rely on that and use front() and [Current] unchecked.
struct State {
    bool Loaded = false;
    std::vector<std::string> Languages{"English"};
    std::map<std::string, TermTable, std::less<>> Tables;
    std::size_t Current = 0;
    std::set<std::pair<std::string, std::string>> Reported;   // (language, term) already warned about
    std::vector<std::pair<Localization::ListenerId, std::shared_ptr<std::function<void()>>>> Listeners;
    // Ids start at 1, which leaves 0 free to mean "not subscribed", as LocalizedText uses it.
    Localization::ListenerId NextId = 1;
};

State& Service() {
    static State state;
    return state;
}

// The insertion succeeds only for a pair not yet in the set, so repeats stay silent until Load or
// Reset empties it.
void ReportOnce(State& s, const std::string& language, std::string_view term, const std::string& text) {
    if (s.Reported.emplace(language, std::string(term)).second) Log::Warning(text);
}

// Null both for a language whose table did not load and for a term its table lacks, so the two
// cases fall back alike. The pointer is into the table and ends with it at the next Load or Reset.
const std::string* Lookup(const State& s, const std::string& language, std::string_view term) {
    auto table = s.Tables.find(language);
    return table == s.Tables.end() ? nullptr : table->second.Find(term);
}

}  // namespace

bool Localization::Load(const std::filesystem::path& folder) {
    State& s = Service();
    // Set before anything can fail: a folder that cannot be read is then tried once, not again at
    // every lookup through EnsureLoaded.
    s.Loaded = true;
    s.Tables.clear();
    s.Reported.clear();
    const std::filesystem::path list = folder / "languages.json";
    std::vector<std::string> names;
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(list, error);
        nlohmann::json document;
        // If the size check fails, `document` stays null; if parsing fails, it is a discarded
        // value, since exceptions are turned off. Neither is an array, so both end in the
        // empty-names branch below.
        if (!error && size <= TermTable::MaxFileBytes) {
            std::ifstream in(list, std::ios::binary);
            document = nlohmann::json::parse(in, nullptr, false);
        }
        if (document.is_array())
            for (const auto& name : document)
                if (name.is_string() && !name.get<std::string>().empty() &&
                    std::find(names.begin(), names.end(), name.get<std::string>()) == names.end())
                    names.push_back(name.get<std::string>());
    }
    if (names.empty()) {
        Log::Error("Localization. " + list.string() +
                   " does not list the languages (a JSON array of names); every text shows its term key.");
        s.Languages = {"English"};
        s.Current = 0;
        return false;
    }
    s.Languages = std::move(names);
    // A table that fails to load is skipped but its language stays in the list, so positions still
    // match languages.json.
    for (const std::string& language : s.Languages) {
        auto table = TermTable::Load(folder / (language + ".json"));
        if (!table) {
            Log::Error("Localization. " + table.Error());
            continue;
        }
        s.Tables.emplace(language, std::move(table.Value()));
    }
    // The choice is kept by position, not by name: index 2 stays 2 when the new list has three
    // languages and becomes 0 when it has two.
    if (s.Current >= s.Languages.size()) s.Current = 0;
    return true;
}

void Localization::EnsureLoaded() {
    if (!Service().Loaded) Load(Resources::Root() / "localization");
}

const std::vector<std::string>& Localization::EnabledLanguages() {
    EnsureLoaded();
    return Service().Languages;
}

const std::string& Localization::CurrentLanguage() {
    EnsureLoaded();
    return Service().Languages[Service().Current];
}

std::size_t Localization::CurrentLanguageIndex() {
    EnsureLoaded();
    return Service().Current;
}

void Localization::SetCurrentLanguage(std::string_view name) {
    // The name has to be searched in the loaded list; before loading, that list holds only
    // "English".
    EnsureLoaded();
    State& s = Service();
    auto found = std::find(s.Languages.begin(), s.Languages.end(), name);
    if (found == s.Languages.end()) {
        Log::Warning("Localization. Language '" + std::string(name) + "' is not enabled; " + s.Languages.front() +
                     " is used.");
        s.Current = 0;
    } else {
        s.Current = static_cast<std::size_t>(found - s.Languages.begin());
    }
    // A listener may subscribe or unsubscribe while it runs: call a copy.
    auto listeners = s.Listeners;
    // The copied shared pointers keep each function alive while it runs, even if it unsubscribes
    // itself. A listener added during this loop is first called at the next change.
    for (const auto& [id, call] : listeners) (*call)();
}

std::string Localization::Translate(std::string_view term) {
    EnsureLoaded();
    State& s = Service();
    const std::string& language = s.Languages[s.Current];
    if (const std::string* text = Lookup(s, language, term)) return *text;
    const std::string& fallback = s.Languages.front();
    // When the current language is itself the fallback, a second search would only repeat the
    // first, so the key is given at once.
    if (language != fallback) {
        if (const std::string* text = Lookup(s, fallback, term)) {
            ReportOnce(s, language, term,
                       "Localization. Term '" + std::string(term) + "' is missing in " + language + "; the " +
                           fallback + " text is shown.");
            return *text;
        }
    }
    ReportOnce(s, language, term,
               "Localization. Term '" + std::string(term) + "' is missing in " + language + "; its key is shown.");
    return std::string(term);
}

std::string Localization::Format(std::string_view term, std::initializer_list<std::string> values) {
    return FormatText(term, Translate(term), values);
}

std::string Localization::FormatText(std::string_view term, const std::string& text,
                                     std::initializer_list<std::string> values) {
    // TermFormat::Apply takes a span, which needs the values in a container.
    std::vector<std::string> list(values);
    if (auto filled = TermFormat::Apply(text, list)) return *filled;
    State& s = Service();
    // The "format:" prefix gives these warnings their own entries in Reported, so an earlier
    // missing-term warning for the same term does not suppress this one.
    ReportOnce(s, "format:" + s.Languages[s.Current], term,
               "Localization. Term '" + std::string(term) + "' in " + s.Languages[s.Current] +
                   " has malformed places ('" + text + "'); it is shown unfilled.");
    return text;
}

Localization::ListenerId Localization::Subscribe(std::function<void()> onLocalize) {
    State& s = Service();
    const ListenerId id = s.NextId++;
    s.Listeners.emplace_back(id, std::make_shared<std::function<void()>>(std::move(onLocalize)));
    return id;
}

// An id that is not in the list removes nothing; the others keep their order.
void Localization::Unsubscribe(ListenerId id) {
    auto& listeners = Service().Listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const auto& l) { return l.first == id; }),
                    listeners.end());
}

void Localization::Reset() { Service() = State(); }

}  // namespace Engine
