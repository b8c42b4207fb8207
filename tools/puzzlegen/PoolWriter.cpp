/*
 * Serialises a pool as one JSON object whose outer brackets are written by hand and whose records
 * are dumped one by one, then writes that text to a file in one go.
 */
#include "tools/puzzlegen/PoolWriter.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/EnumNames.h"

namespace PuzzleGen {

using Assets::Scripts::CrosswordModel::CrosswordData;

std::string PoolWriter::ToJson(const std::string& idPostfix, const std::vector<CrosswordData>& records) {
    // One record a line keeps the file readable and its diffs small.
    std::string out = "{\"IdPostfix\": " + nlohmann::json(idPostfix).dump() + ", \"Crosswords\": [\n";
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        // ordered_json keeps the keys in the order they are assigned; the plain json type would
        // sort them by name.
        nlohmann::ordered_json j;
        j["Number"] = r.Number;
        j["Difficulty"] = Engine::EnumToString(r.Difficulty);
        j["Width"] = r.Width;
        j["Height"] = r.Height;
        j["Questions"] = nlohmann::ordered_json::array();
        for (const auto& q : r.Questions) {
            nlohmann::ordered_json jq;
            jq["X"] = q.X;
            jq["Y"] = q.Y;
            jq["Question"] = q.Question;
            jq["Answer"] = q.Answer;
            jq["Direction"] = Engine::EnumToString(q.Direction);
            j["Questions"].push_back(std::move(jq));
        }
        out += j.dump(-1, ' ', false);
        // JSON allows no trailing comma, so the last record gets a bare newline.
        out += i + 1 < records.size() ? ",\n" : "\n";
    }
    out += "]}\n";
    return out;
}

void PoolWriter::Write(const std::filesystem::path& path, const std::string& idPostfix,
                       const std::vector<CrosswordData>& records) {
    // Binary mode keeps "\n" as one byte on Windows too, so the same records give the same bytes
    // on each platform.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("Cannot write " + path.string());
    f << ToJson(idPostfix, records);
    if (!f) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace PuzzleGen
