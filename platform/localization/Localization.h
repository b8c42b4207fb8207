#pragma once
// The localization service: the enabled languages with their term tables, the
// current language, term lookup and the localize event. The tables live in
// the assets folder "localization": languages.json lists the enabled
// languages in order (the first one is the fallback), and each language has
// <Name>.json (TermTable.h). They are read on first use.
//
// Lookup never gives an empty label: a term missing from the current language
// gives the fallback language's text with a warning naming the term and the
// language; a term missing everywhere gives the term key itself, also with a
// warning. Each missing term is reported once per language. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Localization {
public:
    Localization() = delete;

    using ListenerId = std::uint64_t;

    // Reads the tables of `folder` in place of the ones in use; false (with an
    // error logged) when the language list cannot be read. A language whose
    // table cannot be read stays enabled and falls back term by term.
    static bool Load(const std::filesystem::path& folder);
    // The assets folder's tables, unless tables were loaded already.
    static void EnsureLoaded();

    static const std::vector<std::string>& EnabledLanguages();
    // The current language's name ("English", "German"), the fallback until set.
    static const std::string& CurrentLanguage();
    // Its position in EnabledLanguages (0 for the fallback).
    static std::size_t CurrentLanguageIndex();
    // Sets the current language by name and raises the localize event, also
    // when the language stays the same. An unknown name is logged and the
    // fallback language is used.
    static void SetCurrentLanguage(std::string_view name);

    // The text of `term` in the current language.
    static std::string Translate(std::string_view term);
    // The same with its numbered places ("{0}", "{1}") filled. A text whose
    // braces are malformed is logged once and shown as it is, unfilled.
    static std::string Format(std::string_view term, std::initializer_list<std::string> values);
    // Fills `text` (already translated) the same way; `term` names it in the log.
    static std::string FormatText(std::string_view term, const std::string& text,
                                  std::initializer_list<std::string> values);

    // Called after every SetCurrentLanguage, in subscription order.
    static ListenerId Subscribe(std::function<void()> onLocalize);
    static void Unsubscribe(ListenerId id);

    // Back to nothing loaded, the fallback language and no listeners (tests).
    static void Reset();
};

}  // namespace Engine
