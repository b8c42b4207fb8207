/*
 * Turns a JSON pool file into a CrosswordsPool, leaving out bad records and giving an empty pool
 * when the file as a whole is unusable. LoadFile opens the file and checks its size; Parse then
 * checks size and nesting and lets the nlohmann SAX parser drive PoolReader, which builds one
 * record at a time and hands it to a lambda in Parse. That lambda converts, validates and looks
 * for duplicates, holding its findings back until the document is known to be sound. A last pass
 * cuts each difficulty at its first missing number. Faults go through Refusals to the log and, if
 * given, to the caller's list.
 */
#include "catalogue/CrosswordsPoolLoader.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "model/CrosswordDataValidator.h"
#include "platform/core/Log.h"

namespace Assets::Scripts {

namespace {

using nlohmann::json;
using CrosswordModel::CrosswordData;
using CrosswordModel::QuestionData;
using CrosswordModel::QuestionDirection;

// Reports faults in one fixed form: "CrosswordsPool. <file>: <text>." Record
// refusals past the first MaxReportedRecords are only counted, for one closing line.
class Refusals {
public:
    Refusals(std::string_view fileName, std::vector<std::string>* faults) : _fileName(fileName), _faults(faults) {}
    // The closing line is written when the object goes out of scope, so it follows the faults
    // Parse adds itself. The caller's fault list must therefore outlive this object.
    ~Refusals() {
        if (_unreported > 0)
            Add("and " + std::to_string(_unreported) + " more record" + (_unreported == 1 ? "" : "s") + " refused");
    }
    Refusals(const Refusals&) = delete;
    Refusals& operator=(const Refusals&) = delete;

    void Add(const std::string& text) {
        std::string line = "CrosswordsPool. " + _fileName + ": " + text + ".";
        // Logged before the next line, which moves the text away.
        Engine::Log::Error(line);
        if (_faults != nullptr) _faults->push_back(std::move(line));
    }
    void AddRecord(const std::string& text) {
        // The post-increment compares the count before this record, so exactly MaxReportedRecords
        // of them are written out in full.
        if (_records++ < CrosswordsPoolLoader::MaxReportedRecords)
            Add(text);
        else
            ++_unreported;
    }

private:
    std::string _fileName;
    std::vector<std::string>* _faults;
    std::size_t _records = 0;
    std::size_t _unreported = 0;
};

// A short, flat description of a value for a fault text: never the whole value,
// never a walk through its insides.
std::string Quote(const json& value) {
    constexpr std::size_t Shown = 40;
    switch (value.type()) {
        case json::value_t::object: return "an object";
        case json::value_t::array: return "a list";
        case json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            // The replace handler substitutes U+FFFD for invalid UTF-8; the default strict handler
            // would throw while a fault is being described.
            if (text.size() <= Shown) return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
            // The cut moves back while it stands on a UTF-8 continuation byte. If byte 40 is the
            // second byte of a two-byte character, the cut goes to 39 and that character is left
            // out whole.
            std::size_t cut = Shown;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
            return json(text.substr(0, cut)).dump(-1, ' ', false, json::error_handler_t::replace) + "... (" +
                   std::to_string(text.size()) + " bytes)";
        }
        default: return value.dump();  // a number, true, false or null
    }
}

// The deepest nesting of lists and objects in a JSON text, strings skipped;
// one pass, before the parser sees the text.
int NestingDepth(std::string_view text) {
    // Only brackets are counted, without recursion and without checking that they match; malformed
    // text may even take depth below 0 and is left for the parser to reject. For {"a":[[1]]} the
    // depth climbs 1, 2, 3 and the result is 3.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the byte after it, so an escaped quote does not end the string. A
            // backslash at the very end moves i past the text, and the loop stops.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// On failure the result is empty and fault is set; on success fault is not touched and may hold an
// older text, so callers must test the result and not the text.
std::optional<std::int32_t> ReadInt(const json& object, const char* name, std::string& fault) {
    auto it = object.find(name);
    if (it == object.end()) {
        fault = std::string(name) + " is missing";
        return std::nullopt;
    }
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    // The parser stores non-negative whole numbers as unsigned, and is_number_integer is true for
    // those too, so this test has to come first. 2147483647 passes; 2147483648 falls through to
    // the fault, and so does 3.0, which is stored as a float.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(max)) return static_cast<std::int32_t>(value);
    } else if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        if (value >= min && value <= max) return static_cast<std::int32_t>(value);
    }
    fault = std::string(name) + " is " + Quote(*it) + ", not a 32-bit whole number";
    return std::nullopt;
}

std::optional<std::string> ReadString(const json& object, const char* name, std::string& fault) {
    auto it = object.find(name);
    if (it == object.end()) {
        fault = std::string(name) + " is missing";
        return std::nullopt;
    }
    if (!it->is_string()) {
        fault = std::string(name) + " is " + Quote(*it) + ", not a string";
        return std::nullopt;
    }
    return it->get<std::string>();
}

// An enumeration value by its exact name; numbers are not accepted in a pool file.
template <class E>
std::optional<E> ReadEnum(const json& object, const char* name, std::string& fault) {
    auto text = ReadString(object, name, fault);
    if (!text) return std::nullopt;
    // The comparison is case-sensitive. The list of known names for the fault text is put together
    // only after a miss.
    for (const auto& [value, valueName] : Engine::EnumNames<E>::Values)
        if (valueName == *text) return value;
    std::string known;
    for (const auto& [value, valueName] : Engine::EnumNames<E>::Values)
        known += (known.empty() ? "" : ", ") + std::string(valueName);
    fault = std::string(name) + " " + Quote(json(*text)) + " is not one of " + known;
    return std::nullopt;
}

// Stops at the first fault, so one problem is reported per question. The output is written only
// after all fields have been read, and keeps its old values on failure.
bool ReadQuestion(const json& item, QuestionData& question, std::string& fault) {
    if (!item.is_object()) {
        fault = "not an object";
        return false;
    }
    auto x = ReadInt(item, "X", fault);
    if (!x) return false;
    auto y = ReadInt(item, "Y", fault);
    if (!y) return false;
    auto text = ReadString(item, "Question", fault);
    if (!text) return false;
    // The size is in bytes, not characters: a clue with umlauts reaches the bound with fewer
    // letters.
    if (text->size() > CrosswordsPoolLoader::MaxClueBytes) {
        fault = "Question " + Quote(json(*text)) + " is longer than " +
                std::to_string(CrosswordsPoolLoader::MaxClueBytes) + " bytes";
        return false;
    }
    auto answer = ReadString(item, "Answer", fault);
    if (!answer) return false;
    auto direction = ReadEnum<QuestionDirection>(item, "Direction", fault);
    if (!direction) return false;
    question.X = *x;
    question.Y = *y;
    question.Question = std::move(*text);
    question.Answer = std::move(*answer);
    question.Direction = *direction;
    return true;
}

// Checks mainly presence and type; whether the values fit together is left to
// CrosswordDataValidator. Unlike ReadQuestion it fills the output as it goes, so after a false the
// record may be half filled and must be dropped, as Parse does.
bool ReadRecord(const json& item, CrosswordData& record, std::string& fault) {
    if (!item.is_object()) {
        fault = "not an object";
        return false;
    }
    auto number = ReadInt(item, "Number", fault);
    if (!number) return false;
    auto difficulty = ReadEnum<Difficulty>(item, "Difficulty", fault);
    if (!difficulty) return false;
    record.Number = *number;
    record.Difficulty = *difficulty;
    auto width = ReadInt(item, "Width", fault);
    if (!width) return false;
    auto height = ReadInt(item, "Height", fault);
    if (!height) return false;
    record.Width = *width;
    record.Height = *height;
    auto questions = item.find("Questions");
    if (questions == item.end() || !questions->is_array()) {
        fault = questions == item.end() ? "Questions is missing" : "Questions is not a list";
        return false;
    }
    record.Questions.reserve(questions->size());
    for (std::size_t i = 0; i < questions->size(); ++i) {
        QuestionData question;
        if (!ReadQuestion((*questions)[i], question, fault)) {
            // Puts the position in front of the inner text, giving for example "Questions[3]: X is
            // missing".
            fault = "Questions[" + std::to_string(i) + "]: " + fault;
            return false;
        }
        record.Questions.push_back(std::move(question));
    }
    return true;
}

// Works on the raw JSON value because refused records need a label too. The index is always given;
// the difficulty and number are added only when both have a usable type, and a difficulty text
// above 16 bytes is left out to keep the label short.
std::string Label(std::size_t index, const json& item) {
    std::string label = "Crosswords[" + std::to_string(index) + "]";
    if (item.is_object()) {
        auto difficulty = item.find("Difficulty");
        auto number = item.find("Number");
        if (difficulty != item.end() && difficulty->is_string() && number != item.end() && number->is_number())
            if (difficulty->get_ref<const std::string&>().size() <= 16)
                label += " (" + difficulty->get<std::string>() + " " + number->dump() + ")";
    }
    return label;
}

std::string Name(const CrosswordData& record) {
    return Engine::EnumToString(record.Difficulty) + " " + std::to_string(record.Number);
}


// What the streaming read of a pool file finds: the top-level values the pool
// needs, and each record of the Crosswords list handed over as it completes.
// The document itself is never kept: a record is built as a small value of its
// own, handed to `onRecord` and dropped; other values are skipped.
class PoolReader {
public:
    using RecordHandler = std::function<void(std::size_t index, const json& item)>;

    // `onList` runs when a Crosswords list begins: a later one replaces an
    // earlier one, as the last of two equal keys counts in a JSON object.
    PoolReader(std::function<void()> onList, RecordHandler onRecord)
        : _onList(std::move(onList)), _onRecord(std::move(onRecord)) {}

    // Stays false when the root is a list or a plain value. What lies inside is then ignored, and
    // Parse refuses the file.
    bool RootIsObject = false;
    std::optional<json> IdPostfix;      // the last IdPostfix value (a string or a flat stand-in of another value)
    bool HasCrosswords = false;         // a Crosswords key was seen
    bool CrosswordsIsList = false;      // ... and its (last) value is a list
    // Goes on counting past MaxRecords, so that Parse can report the full length of the list.
    std::size_t ListedRecords = 0;      // records in that list
    std::optional<std::string> ParseError;

    // nlohmann::json SAX interface.
    bool null() { return Value(json(nullptr)); }
    // The scalar callbacks all end in Value(). Returning true tells the parser to go on; only
    // parse_error returns false.
    bool boolean(bool value) { return Value(json(value)); }
    bool number_integer(json::number_integer_t value) { return Value(json(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Value(json(value)); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Value(json(value)); }
    bool string(json::string_t& value) { return Value(json(std::move(value))); }
    bool binary(json::binary_t&) { return Value(json()); }
    bool start_object(std::size_t) { return Open(json::value_t::object); }
    bool start_array(std::size_t) { return Open(json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Inside a record the name goes to _key, directly under the root to _topKey. Names deeper in
    // skipped values are dropped, so they cannot replace the _topKey of the value they sit in.
    bool key(json::string_t& name) {
        if (!_building.empty())
            _key = std::move(name);
        else if (_depth == 1)
            _topKey = std::move(name);
        return true;
    }
    // Keeps the message instead of throwing. Records handed over before the error are discarded,
    // since Parse returns an empty pool once ParseError is set.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        ParseError = error.what();
        return false;
    }

private:
    enum class Place { Root, TopValue, ListItem, Elsewhere };

    // Where a value that begins now sits.
    Place Here() const {
        // _depth counts the containers already open: 0 before the root, 1 among its members, 2
        // inside a container that is a member. Depth 2 alone does not mean a record, as the
        // container may belong to another key; hence the _inList test.
        if (_depth == 0) return Place::Root;
        if (_depth == 1) return Place::TopValue;
        if (_depth == 2 && _inList) return Place::ListItem;
        return Place::Elsewhere;
    }

    bool Value(json value) {
        // While a record is being built, each value belongs to it whatever its depth, so Here() is
        // asked only outside of one.
        if (!_building.empty()) {
            Insert(std::move(value));
            return true;
        }
        switch (Here()) {
            case Place::Root: break;  // not an object: nothing of it is read
            case Place::TopValue: TopValue(value, false); break;
            // A plain value in the list, such as a number, is handed over as well: it takes up an
            // index and is refused by ReadRecord as "not an object".
            case Place::ListItem: Item(std::move(value)); break;
            case Place::Elsewhere: break;
        }
        return true;
    }

    bool Open(json::value_t type) {
        if (!_building.empty()) {
            // The container is placed in its parent first and then becomes the innermost one. The
            // stored pointers stay valid because a parent receives no further element, and so does
            // not reallocate, until its child has been closed and popped.
            _building.push_back(Insert(json(type)));
        } else {
            switch (Here()) {
                case Place::Root: RootIsObject = type == json::value_t::object; break;
                case Place::TopValue:
                    if (RootIsObject && _topKey == "Crosswords" && type == json::value_t::array) {
                        // Runs before a record of this list is handed over, so that what Parse
                        // gathered from an earlier list is gone by then.
                        _onList();
                        HasCrosswords = true;
                        CrosswordsIsList = true;
                        ListedRecords = 0;
                        _inList = true;
                        // _depth is raised only at the end of Open, so the list itself sits at
                        // _depth + 1, here 2. Close lowers _depth to 1 first and then finds 1 + 1
                        // equal to this.
                        _listDepth = _depth + 1;
                    } else {
                        TopValue(json(type), true);
                    }
                    break;
                case Place::ListItem:
                    // Past the bound _building stays empty, so the contents of such a record lie
                    // at depth 3 or more and are skipped as Elsewhere without being stored.
                    if (ListedRecords < CrosswordsPoolLoader::MaxRecords) {
                        _item = json(type);
                        _building.push_back(&_item);
                    } else {
                        ++ListedRecords;  // past the bound: only counted
                    }
                    break;
                case Place::Elsewhere: break;
            }
        }
        ++_depth;
        return true;
    }

    bool Close() {
        --_depth;
        if (!_building.empty()) {
            _building.pop_back();
            // An empty stack means that the outermost container of the record has closed, so the
            // record is complete. Closing a container nested in it only pops that one.
            if (_building.empty()) Item(std::move(_item));
        } else if (_inList && _depth + 1 == _listDepth) {
            _inList = false;
        }
        return true;
    }

    // A value inside the record being built.
    json* Insert(json value) {
        json& container = *_building.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        // A repeated key yields the same slot, so the later value replaces the earlier one. _key
        // is used up here, before a nested object can change it.
        json& slot = container[_key];
        slot = std::move(value);
        return &slot;
    }

    void TopValue(const json& value, bool container) {
        if (!RootIsObject) return;
        // A container is kept only as an empty value of its type, which is enough for ReadString
        // to report "an object" or "a list".
        if (_topKey == "IdPostfix") IdPostfix = container ? json(value.type()) : value;
        if (_topKey == "Crosswords") {
            HasCrosswords = true;
            // Also undoes an earlier good list: when the last Crosswords value is not a list,
            // Parse refuses the whole pool.
            CrosswordsIsList = false;
        }
    }

    void Item(json item) {
        const std::size_t index = ListedRecords++;
        if (index < CrosswordsPoolLoader::MaxRecords) _onRecord(index, item);
    }

    std::function<void()> _onList;
    RecordHandler _onRecord;
    int _depth = 0;
    std::string _topKey;
    std::string _key;
    bool _inList = false;
    int _listDepth = 0;
    json _item;
    std::vector<json*> _building;  // the open containers of the record being built
};

}  // namespace

// A fault of the file as a whole returns an empty pool at once, while a fault of a single record
// leaves out that record. Size and nesting are checked before the parser runs, to bound its work.
// With faults null, the texts go to the log only.
CrosswordsPool CrosswordsPoolLoader::Parse(std::string_view jsonText, std::string_view fileName,
                                           std::vector<std::string>* faults) {
    Refusals refusals(fileName, faults);
    CrosswordsPool pool;

    if (jsonText.size() > MaxFileBytes) {
        refusals.Add("the file has " + std::to_string(jsonText.size()) + " bytes, more than " +
                     std::to_string(MaxFileBytes) + ", no puzzles loaded");
        return pool;
    }
    if (NestingDepth(jsonText) > MaxDepth) {
        refusals.Add("nested deeper than " + std::to_string(MaxDepth) + " levels, no puzzles loaded");
        return pool;
    }
    // Each record on its own as the reader hands it over, then the numbering
    // of each difficulty. What a record is refused for is said only once the
    // whole file has been read, and only when the pool itself is sound.
    struct Candidate {
        std::size_t index;
        std::string label;
        CrosswordData record;
    };
    std::vector<Candidate> sound;
    std::vector<std::string> recordFaults;
    std::map<std::pair<Difficulty, std::int32_t>, std::size_t> taken;  // (difficulty, number) -> record index
    std::size_t duplicates = 0;
    std::string firstDuplicate;
    std::string fault;
    // Whatever the record lambda gathers must be cleared here as well, or records of a replaced
    // Crosswords list would mix with those of the later one.
    auto restart = [&] {
        sound.clear();
        recordFaults.clear();
        taken.clear();
        duplicates = 0;
        firstDuplicate.clear();
    };
    PoolReader reader(restart, [&](std::size_t i, const json& item) {
        const std::string label = Label(i, item);
        CrosswordData record;
        if (!ReadRecord(item, record, fault)) {
            recordFaults.push_back(label + " refused: " + fault);
            return;
        }
        const auto faultsOfRecord = CrosswordModel::CrosswordDataValidator::Validate(record);
        if (!faultsOfRecord.empty()) {
            recordFaults.push_back(label + " refused: " + CrosswordModel::CrosswordDataValidator::Describe(faultsOfRecord));
            return;
        }
        // Only records that passed both checks claim a number, so a broken record does not block a
        // good one with the same number further on. On a clash try_emplace leaves the map
        // unchanged, and at points to the earlier holder.
        auto [at, added] = taken.try_emplace({record.Difficulty, record.Number}, i);
        if (!added) {
            if (duplicates++ == 0)
                firstDuplicate = label + " repeats " + Name(record) + " of Crosswords[" + std::to_string(at->second) + "]";
            return;
        }
        sound.push_back({i, label, std::move(record)});
    });
    // The result can be ignored: the handlers return false only from parse_error, which sets
    // ParseError.
    json::sax_parse(jsonText.begin(), jsonText.end(), &reader);
    if (reader.ParseError) {
        refusals.Add("not readable as JSON (" + *reader.ParseError + "), no puzzles loaded");
        return pool;
    }
    if (!reader.RootIsObject) {
        refusals.Add("the pool is not a JSON object, no puzzles loaded");
        return pool;
    }
    // The postfix is wrapped in a small object so that ReadString can word the missing and
    // wrong-type faults as it does for other fields.
    json top = json::object();
    if (reader.IdPostfix) top["IdPostfix"] = *reader.IdPostfix;
    auto postfix = ReadString(top, "IdPostfix", fault);
    if (!postfix) {
        refusals.Add(fault + ", no puzzles loaded");
        return pool;
    }
    if (!reader.HasCrosswords || !reader.CrosswordsIsList) {
        refusals.Add(std::string(!reader.HasCrosswords ? "Crosswords is missing" : "Crosswords is not a list") +
                     ", no puzzles loaded");
        return pool;
    }
    // Set only after the whole-file checks, so that the early returns above give a pool without
    // postfix or records.
    pool.IdPostfix = std::move(*postfix);
    if (reader.ListedRecords > MaxRecords)
        refusals.Add("it lists " + std::to_string(reader.ListedRecords) + " records; only the first " +
                     std::to_string(MaxRecords) + " are read");
    for (const std::string& text : recordFaults) refusals.AddRecord(text);
    if (duplicates > 0)
        refusals.Add(std::to_string(duplicates) + " record" + (duplicates == 1 ? "" : "s") +
                     " refused for repeating a difficulty and number listed before (the first: " + firstDuplicate + ")");

    // The first missing number of each difficulty ends it.
    std::map<Difficulty, std::int32_t> firstGap;
    for (const auto& [value, name] : Engine::EnumNames<Difficulty>::Values) {
        // Counts up to the first free number: with 1, 2, 3 and 5 taken it stops at 4, so 5 is left
        // out below and the difficulty ends at 3. This keeps the number of puzzles in step with
        // the highest number, which CrosswordsManager::IsAllSolved depends on. Without records the
        // gap is 1.
        std::int32_t n = 1;
        while (taken.count({value, n})) ++n;
        firstGap[value] = n;
    }
    std::map<Difficulty, std::pair<std::size_t, std::string>> afterGap;  // count and first label
    for (Candidate& candidate : sound) {
        const std::int32_t gap = firstGap[candidate.record.Difficulty];
        // No sound record carries the gap number itself, so those that stay are below it. They
        // keep their order from the file.
        if (candidate.record.Number > gap) {
            auto& [refused, first] = afterGap[candidate.record.Difficulty];
            if (refused++ == 0) first = candidate.label;
            continue;
        }
        pool.Crosswords.push_back(std::move(candidate.record));
    }
    for (const auto& [difficulty, refused] : afterGap) {
        const std::string name = Engine::EnumToString(difficulty);
        const std::int32_t gap = firstGap[difficulty];
        refusals.Add(std::to_string(refused.first) + " " + name + " record" + (refused.first == 1 ? "" : "s") +
                     " refused (the first: " + refused.second + "): " + name + " " + std::to_string(gap) +
                     " is missing, so the numbers of " + name + " end at " + std::to_string(gap - 1));
    }
    return pool;
}

CrosswordsPool CrosswordsPoolLoader::LoadFile(const std::filesystem::path& path, std::vector<std::string>* faults) {
    // Binary mode keeps line ends as they are, so the text has the same length as the file on
    // platforms that would translate them.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Refusals(path.string(), faults).Add("cannot be opened, no puzzles loaded");
        return {};
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Tested before reading, so that an oversized file is not taken into memory. If the size
    // cannot be found out, reading goes ahead and Parse applies the same bound to the text.
    if (!error && size > MaxFileBytes) {
        Refusals(path.filename().string(), faults)
            .Add("the file has " + std::to_string(size) + " bytes, more than " + std::to_string(MaxFileBytes) +
                 ", no puzzles loaded");
        return {};
    }
    std::ostringstream text;
    // For an empty file this sets the fail state of text and leaves an empty string, which Parse
    // then reports as not readable JSON.
    text << file.rdbuf();
    return Parse(text.str(), path.filename().string(), faults);
}

}  // namespace Assets::Scripts
