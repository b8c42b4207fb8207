/*
 * Turns the JSON of one grid style into a GridStyleRecord and stops at the first member that
 * breaks a rule. FromJson wraps the root object in a Reader, and each nested object gets a Reader
 * of its own that carries the asset name and a longer path, so an error deep inside a cell still
 * tells its full place. The typed getters fetch through Member, check the value and end in Fail,
 * which throws. Members that no getter asks for are ignored.
 */
#include "look/GridStyleRecord.h"

#include <stdexcept>

#include "look/ColorHex.h"
#include "platform/core/EnumNames.h"

namespace Crosswords {
namespace {

using Json = nlohmann::json;

// Reads the members of one JSON object, naming the asset and the path in every error.
class Reader {
public:
    // The JSON is held by reference and must outlive the Reader. Refusing anything but an object
    // here lets Member look up keys without checking again.
    Reader(const Json& json, std::string asset, std::string path)
        : _json(json), _asset(std::move(asset)), _path(std::move(path)) {
        if (!_json.is_object()) Fail(_path.empty() ? "the record is not an object" : _path + " is not an object");
    }

    const Json& Member(const std::string& key) const {
        auto it = _json.find(key);
        if (it == _json.end()) Fail("missing " + Where(key));
        return *it;
    }
    bool Has(const std::string& key) const { return _json.contains(key); }

    bool Bool(const std::string& key) const {
        const Json& value = Member(key);
        if (!value.is_boolean()) Fail(Where(key) + " must be true or false");
        return value.get<bool>();
    }
    // Both bounds are allowed. The number is compared as a long long before the cast, so one too
    // large for int is reported instead of being cut down. 2.0 counts as a floating-point number
    // and is refused.
    int Int(const std::string& key, int min, int max) const {
        const Json& value = Member(key);
        if (!value.is_number_integer()) Fail(Where(key) + " must be a whole number");
        const auto number = value.get<long long>();
        if (number < min || number > max)
            Fail(Where(key) + " must lie between " + std::to_string(min) + " and " + std::to_string(max));
        return static_cast<int>(number);
    }
    Engine::Color Color(const std::string& key) const {
        const Json& value = Member(key);
        std::optional<Engine::Color> color;
        // A value that is not a string and a string that does not parse both leave `color` empty,
        // so they share one error.
        if (value.is_string()) color = ColorHex::Parse(value.get<std::string>());
        if (!color) Fail(Where(key) + " must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return *color;
    }
    template <class E>
    E Enum(const std::string& key) const {
        const Json& value = Member(key);
        // The match is exact, case included: "black" does not give LinesColor::Black. A value that
        // is not a string goes straight to the error.
        if (value.is_string())
            for (const auto& [v, name] : Engine::EnumNames<E>::Values)
                if (name == value.get<std::string>()) return v;
        // Built from the same table as the match, so the message follows the enumeration; for
        // LinesColor it ends in "Black, White".
        std::string names;
        for (const auto& [v, name] : Engine::EnumNames<E>::Values) names += (names.empty() ? "" : ", ") + std::string(name);
        Fail(Where(key) + " must be one of " + names);
    }
    Engine::FontFace Font(const std::string& key) const {
        const Json& value = Member(key);
        // The faces are listed here and again in the error text below; a new face has to be added
        // to both.
        if (value.is_string())
            for (auto face : {Engine::FontFace::Regular, Engine::FontFace::Light, Engine::FontFace::SemiBold,
                              Engine::FontFace::Handwriting, Engine::FontFace::HandwritingBold})
                if (Engine::FontFaceName(face) == value.get<std::string>()) return face;
        Fail(Where(key) + " must be a font face name (Regular, Light, SemiBold, Handwriting, HandwritingBold)");
    }
    const Json& List(const std::string& key, std::size_t count) const {
        const Json& value = Member(key);
        if (!value.is_array() || value.size() != count)
            Fail(Where(key) + " must be a list of " + std::to_string(count) + " entries");
        return value;
    }
    Reader Object(const std::string& key) const { return Reader(Member(key), _asset, Where(key)); }
    // The index is not checked here: callers keep it below the size of a list that came from List.
    // For index 1 of "LetterCells" the path is "LetterCells[1]", and a missing font is then
    // reported as "missing LetterCells[1].Font".
    Reader Entry(const Json& list, const std::string& key, std::size_t index) const {
        return Reader(list[index], _asset, Where(key) + "[" + std::to_string(index) + "]");
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error("Grid style '" + _asset + "': " + problem + ".");
    }

private:
    std::string Where(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }

    const Json& _json;
    std::string _asset;
    std::string _path;
};

LetterCellLook ReadLetterCell(const Reader& r) {
    LetterCellLook look;
    look.Font = r.Font("Font");
    look.FontSize = r.Int("FontSize", 1, 150);
    look.LetterColor = r.Color("LetterColor");
    return look;
}

QuestionCellLook ReadQuestionCell(const Reader& r) {
    QuestionCellLook look;
    look.BackgroundColor = r.Color("BackgroundColor");
    look.TextColor = r.Color("TextColor");
    look.Font = r.Font("Font");
    look.MinFontSize = r.Int("MinFontSize", 1, 150);
    // The smallest size read just above is the lower bound, so the order of these two lines
    // matters. With MinFontSize 12, a MaxFontSize of 10 fails with "must lie between 12 and 150",
    // while 12 is accepted.
    look.MaxFontSize = r.Int("MaxFontSize", look.MinFontSize, 150);
    // Leaving the member out gives an empty optional. Once it is present it must be a complete
    // object; even null is refused by the Reader.
    if (r.Has("Selection")) {
        Reader s = r.Object("Selection");
        ClueSelectionLook selection;
        selection.HighlightColor = s.Color("HighlightColor");
        selection.DefaultTextColor = s.Color("DefaultTextColor");
        selection.InvertedTextColor = s.Color("InvertedTextColor");
        look.Selection = selection;
    }
    return look;
}

}  // namespace

GridStyleRecord GridStyleRecord::FromJson(const nlohmann::json& json, const std::string& name) {
    Reader r(json, name, "");
    GridStyleRecord record;
    record.Name = name;
    record.Game = r.Enum<Assets::Scripts::Build::TargetGame>("Game");
    record.IsDarkMode = r.Bool("IsDarkMode");
    record.GridLinesColor = r.Enum<LinesColor>("GridLinesColor");
    record.ArrowLinesColor = r.Enum<LinesColor>("ArrowLinesColor");
    record.DefaultColor = r.Color("DefaultColor");
    record.SelectedColor = r.Color("SelectedColor");
    record.HighlightedColor = r.Color("HighlightedColor");
    // List has already made sure of exactly StyleCount entries, and they are stored in the order
    // of the JSON.
    const Json& letters = r.List("LetterCells", StyleCount);
    for (std::size_t i = 0; i < letters.size(); ++i)
        record.LetterCells.push_back(ReadLetterCell(r.Entry(letters, "LetterCells", i)));
    const Json& clues = r.List("QuestionCells", StyleCount);
    for (std::size_t i = 0; i < clues.size(); ++i)
        record.QuestionCells.push_back(ReadQuestionCell(r.Entry(clues, "QuestionCells", i)));
    return record;
}

}  // namespace Crosswords
