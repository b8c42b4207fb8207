// The localization service: formatting translated texts, the fallback for a
// missing term, bad term tables, and the shipped tables agreeing on their terms.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"
#include "platform/localization/Localization.h"
#include "platform/localization/TermFormat.h"
#include "platform/localization/TermTable.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Localization;
using Engine::TermFormat;

TEST(TermFormat, FillsNumberedPlacesAndRefusesMalformedOnes) {
    const std::vector<std::string> values{"3", "160"};
    struct Case {
        std::string Text;
        std::optional<std::string> Expected;
    };
    // Places may come in any order or be absent, and doubled braces stand for one literal brace.
    // {2} is refused because the two values have the indices 0 and 1. A malformed text gives no
    // value at all, not a partly filled one.
    for (const Case& c : std::vector<Case>{
             {"Puzzle {0} of {1}", "Puzzle 3 of 160"},
             {"{1}/{0}", "160/3"},
             {"no places", "no places"},
             {"{{literal}} {0}", "{literal} 3"},
             {"stray { brace", std::nullopt},
             {"stray } brace", std::nullopt},
             {"{x}", std::nullopt},
             {"{2}", std::nullopt},
             {"{", std::nullopt},
             {"{0", std::nullopt},
         }) {
        EXPECT_EQ(TermFormat::Apply(c.Text, values), c.Expected) << c.Text;
    }
}

class LocalizationTest : public ::testing::Test {
protected:
    // The service keeps its tables and language in static state, so it is reset before and after
    // each test to keep one test's terms out of the next.
    void SetUp() override {
        Localization::Reset();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        _folder = std::filesystem::temp_directory_path() / ("cw-terms-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        Localization::Reset();
        std::filesystem::remove_all(_folder);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it. Writing the same name again replaces the old content.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(_folder / name) << text;
    }

    std::filesystem::path _folder;
    // Compares messages with expectations only when the fixture is destroyed, so a test may name
    // an expected message after it was logged.
    Engine::Testing::LogCapture _log;
};

TEST_F(LocalizationTest, AMissingTermFallsBackToEnglishThenToItsKeyWithOneWarning) {
    // The order matters: German gets index 1, and English, being first, is what an unknown
    // language falls back to.
    Write("languages.json", R"(["English", "German"])");
    Write("English.json", R"({"play": "Play", "only_english": "Only", "bad": "{0 oops"})");
    Write("German.json", R"({"play": "Spielen", "number": 5})");
    ASSERT_TRUE(Localization::Load(_folder));
    _log.ExpectWarning("Term 'number'");  // not a text: left out at the door
    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(Localization::CurrentLanguageIndex(), 1u);
    EXPECT_EQ(Localization::Translate("play"), "Spielen");
    EXPECT_EQ(Localization::Translate("only_english"), "Only");
    // Asked a second time to show that the text comes back again but the warning does not; the
    // count below has to stay at 1.
    EXPECT_EQ(Localization::Translate("only_english"), "Only");
    // Neither table holds this term, so the key itself is returned.
    EXPECT_EQ(Localization::Translate("nowhere"), "nowhere");
    auto count = [this](const std::string& text) {
        int n = 0;
        // The comparison adds 1 for each warning line that contains the text.
        for (const std::string& line : _log.Texts(Engine::LogType::Warning)) n += line.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("'only_english' is missing in German"), 1);
    EXPECT_EQ(count("'nowhere' is missing in German"), 1);
    // The part of the text that both warnings counted above share, so one expectation covers them.
    _log.ExpectWarning("is missing in German");
    // A malformed translation is shown as it is, never thrown.
    EXPECT_EQ(Localization::Format("bad", {"1"}), "{0 oops");
    _log.ExpectWarning("malformed places");
    // An unknown language falls back to the first.
    Localization::SetCurrentLanguage("Klingon");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    _log.ExpectWarning("not enabled");
}

TEST_F(LocalizationTest, TablesThatAreNotTermTablesAreRefused) {
    Write("languages.json", R"(["English"])");
    Write("English.json", R"(["not", "an", "object"])");
    // Load succeeds because the list of languages is readable. The bad English table is only
    // logged as an error and contributes no terms, so "play" comes back as its own key.
    EXPECT_TRUE(Localization::Load(_folder));
    EXPECT_EQ(Localization::Translate("play"), "play");
    _log.ExpectError("is not a JSON object");
    _log.ExpectWarning("is missing in English");

    // Overwrites the list itself. Without a list of languages there is nothing to load, and this
    // time Load reports failure.
    Write("languages.json", "garbage");
    EXPECT_FALSE(Localization::Load(_folder));
    _log.ExpectError("does not list the languages");
}

TEST_F(LocalizationTest, EveryShippedTableHasEveryTerm) {
    // Reads the tables the program ships, not the temporary folder.
    const std::filesystem::path folder = Engine::Resources::Root() / "localization";
    std::vector<std::string> languages = nlohmann::json::parse(std::ifstream(folder / "languages.json"));
    // With a single language the comparison below would hold a table only against itself.
    ASSERT_GE(languages.size(), 2u);
    std::map<std::string, std::set<std::string>> terms;
    for (const std::string& language : languages) {
        auto table = Engine::TermTable::Load(folder / (language + ".json"));
        ASSERT_TRUE(table) << table.Error();
        for (const auto& [term, text] : table.Value().Entries()) {
            terms[language].insert(term);
            // An empty text would count as present in the comparison of terms, so it is caught
            // here.
            EXPECT_FALSE(text.empty()) << language << ": " << term;
        }
    }
    // Each table is compared with the first in both directions, which finds missing as well as
    // surplus terms. If all of them equal the first, they equal one another. EXPECT lets one run
    // report every gap.
    for (const std::string& language : languages) {
        for (const std::string& term : terms[languages.front()])
            EXPECT_TRUE(terms[language].count(term)) << "'" << term << "' is missing in " << language;
        for (const std::string& term : terms[language])
            EXPECT_TRUE(terms[languages.front()].count(term)) << "'" << term << "' is missing in " << languages.front();
    }
}

}  // namespace
