#include "screens/StoreNoticeTexts.h"

namespace Assets::Scripts::Views {
namespace {

using Engine::StoreProblem;

struct Term {
    std::string_view Key;
    std::string_view English;
    std::string_view German;
};

// Term keys as the localization tables would name them.
constexpr Term Terms[] = {
    {"StoreNotice/Headline", "Progress cannot be saved right now", "Der Fortschritt kann gerade nicht gespeichert werden"},
    {"StoreNotice/DiskFull", "The disk is full.", "Der Speicher ist voll."},
    {"StoreNotice/NoPermission", "The game may not write to its data folder.",
     "Das Spiel darf nicht in seinen Datenordner schreiben."},
    {"StoreNotice/Busy", "Another program is using the saved game.", "Ein anderes Programm nutzt den Spielstand."},
    {"StoreNotice/Other", "The disk reports an error.", "Der Speicher meldet einen Fehler."},
    {"StoreNotice/RestartNeeded", "Restart the game to continue your saved progress.",
     "Starte das Spiel neu, um mit deinem gespeicherten Fortschritt weiterzuspielen."},
};

std::string_view In(const Term& term, ::Crosswords::LanguageEnum language) {
    return language == ::Crosswords::LanguageEnum::German ? term.German : term.English;
}

}  // namespace

std::string_view StoreNoticeTexts::Headline(::Crosswords::LanguageEnum language) { return In(Terms[0], language); }

std::string_view StoreNoticeTexts::Reason(StoreProblem problem, ::Crosswords::LanguageEnum language) {
    switch (problem) {
        case StoreProblem::None: return {};
        case StoreProblem::DiskFull: return In(Terms[1], language);
        case StoreProblem::NoPermission: return In(Terms[2], language);
        case StoreProblem::Busy: return In(Terms[3], language);
        case StoreProblem::Other: return In(Terms[4], language);
        case StoreProblem::RestartNeeded: return In(Terms[5], language);
    }
    return In(Terms[4], language);
}

}  // namespace Assets::Scripts::Views
