// libFuzzer target: any stored values under the keys the game reads. The
// preference mapper's parsers (booleans, date-times, enumeration names, numbers
// of the wrong entry type), the repair of the game state's numbers and of a
// crossword's stored letters must take every value without crashing.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/Crossword.h"
#include "model/CrosswordData.h"
#include "model/LanguageEnum.h"
#include "persistence/GameState.h"
#include "persistence/mapper/DateTime.h"
#include "persistence/mapper/PlayerPrefsMapper.h"
#include "platform/core/Log.h"
#include "platform/store/InMemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"

namespace {

// One member of every stored type the mapper knows.
class Stored {
public:
    // The part after the dot also stands in the keys that LLVMFuzzerTestOneInput writes, so change
    // the two together.
    static constexpr std::string_view TypeFullName = "Fuzz.Stored";
    // The names given here must match StoredKeys; a member missing from that list would never meet
    // a fuzzed value.
    template <class Members>
    static void DescribePrefs(Members& m) {
        m.Property("Flag", &Stored::Flag);
        m.Property("When", &Stored::When);
        m.Property("Language", &Stored::Language);
        m.Property("Count", &Stored::Count);
        m.Property("Ratio", &Stored::Ratio);
        m.Property("Name", &Stored::Name);
    }
    bool Flag = false;
    Engine::DateTime When;
    Crosswords::LanguageEnum Language = Crosswords::LanguageEnum::English;
    std::int32_t Count = 0;
    float Ratio = 0.0f;
    std::string Name;
};

// A 3 x 3 puzzle of four words.
Assets::Scripts::CrosswordModel::CrosswordData Puzzle() {
    using Assets::Scripts::CrosswordModel::QuestionData;
    using Assets::Scripts::CrosswordModel::QuestionDirection;
    Assets::Scripts::CrosswordModel::CrosswordData record;
    record.Number = 1;
    record.Difficulty = Assets::Scripts::Difficulty::Easy;
    record.Width = 3;
    record.Height = 3;
    // The words have to agree where they cross: the rows AB, CD and EF begin with A, C and E,
    // which spell the column word ACE. The first two clues share position 1, 1 and differ in
    // direction.
    record.Questions = {QuestionData{1, 1, "First", "AB", QuestionDirection::Right},
                        QuestionData{1, 1, "Column", "ACE", QuestionDirection::RightDown},
                        QuestionData{1, 2, "Second", "CD", QuestionDirection::Right},
                        QuestionData{1, 3, "Third", "EF", QuestionDirection::Right}};
    return record;
}

const char* const GameStateKeys[] = {
    "__entity.GameState.__single.IsSkipCompletedFields", "__entity.GameState.__single.SoundsVolume",
    "__entity.GameState.__single.ClueStyleOptionNumber", "__entity.GameState.__single.FontStyleOptionNumber",
    "__entity.GameState.__single.SelectedLanguage",      "__entity.NumberProgress.English.EasyNumber",
    "__entity.NumberProgress.German.DifficultNumber",
};
const char* const StoredKeys[] = {"Flag", "When", "Language", "Count", "Ratio", "Name"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Keeps log messages out of stderr, where libFuzzer prints its own reports.
    Engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    auto owned = std::make_unique<Engine::InMemoryPreferenceStore>();
    // Taken before ownership moves to PlayerPrefs; the store itself stays where it is on the heap,
    // so the reference holds while it is installed.
    Engine::InMemoryPreferenceStore& store = *owned;
    auto previous = Engine::PlayerPrefs::Install(std::move(owned));
    // Each round draws an entry type, a key and a value. Drawing the type uses up at least one
    // byte, so the loop ends, and a round that runs out of bytes midway finishes with the
    // provider's fallback values.
    while (input.remaining_bytes() > 0) {
        // Drawn apart from the key, so a number can land under a key that is read as text and the
        // other way round. Kinds 2 and 3 both store a string.
        const int kind = input.ConsumeIntegralInRange(0, 3);
        std::string key;
        switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0: key = GameStateKeys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(GameStateKeys) - 1)]; break;
            case 1:
                key = std::string("__entity.Stored.__single.") +
                      StoredKeys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(StoredKeys) - 1)];
                break;
            default:
                // Easy1_f follows from the difficulty and number in Puzzle() and the postfix
                // passed to Crossword below; if one changes, the stored letters no longer reach
                // that crossword.
                key = input.ConsumeBool() ? "__entity.CrosswordState.Easy1_f.Letters" : "__entity.CrosswordState.Easy1_f.LettersState";
        }
        switch (kind) {
            case 0: store.SetInt(key, input.ConsumeIntegral<std::int32_t>()); break;
            case 1: store.SetFloat(key, input.ConsumeFloatingPoint<float>()); break;
            default: store.SetString(key, input.ConsumeRandomLengthString(64)); break;
        }
    }
    Stored stored;
    Assets::Plugins::EntityToPlayerPrefs::PlayerPrefsMapper::Load(stored);
    // Drops an instance left from before, so that Instance() starts afresh on this input's store;
    // the second reset keeps this input's state from the next one.
    Assets::Scripts::GameState::ResetInstanceForTests();
    (void)Assets::Scripts::GameState::Instance();
    Assets::Scripts::GameState::ResetInstanceForTests();
    Assets::Scripts::CrosswordModel::Crossword crossword(Puzzle(), "_f");
    crossword.SaveState();
    // Must follow the last use of the fuzzed store, and an early return above would leave that
    // store installed for later inputs.
    Engine::PlayerPrefs::Install(std::move(previous));
    return 0;
}
