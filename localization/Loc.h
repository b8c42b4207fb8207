#pragma once
// Translated texts that code reads by term key, in the current language.

#include <string>
#include <string_view>

namespace Assets::Scripts::Localization {

class Loc {
public:
    Loc() = delete;

    static std::string EmailSubject() { return Get("options_customer_service_email_subject"); }
    static std::string EmailBody() { return Get("options_customer_service_email_text"); }
    static std::string ChooseLevelOf() { return Get("choose_level_of"); }
    static std::string NoPuzzleForDifficulty() { return Get("choose_level_no_puzzles"); }
    static std::string ChooseLevelProgress() { return Get("choose_level_progress"); }

    // Any term, unformatted.
    static std::string Get(std::string_view term);
};

}  // namespace Assets::Scripts::Localization
