#pragma once
// Reads a puzzle pool file and lets in only records that are sound:
//
//   {"IdPostfix": "_de", "Crosswords": [{"Number": 1, "Difficulty": "Easy",
//     "Width": 8, "Height": 10, "Questions": [{"X": 1, "Y": 1,
//     "Question": "Big +cat", "Answer": "LION", "Direction": "Right"}, ...]}, ...]}
//
// Difficulty and Direction are written as enumeration names. Each record is
// checked by CrosswordDataValidator; a bad record is refused with a message
// naming the file, the record and the fault, and the rest stays usable.
//
// Numbering: the count of a difficulty is its highest number, so the records
// of each difficulty must run 1..N. Of two records with the same difficulty
// and number, the first in the file is kept. Where a number is missing (never
// written, or its record refused), only the records 1..k before that gap are
// kept and every later one of that difficulty is refused: the pool then has k
// puzzles of that difficulty, and no record is renumbered, since the number
// is part of the id under which the player's letters are stored.
//
// A file that cannot be read or parsed, or has no string IdPostfix or no
// Crosswords list, gives an empty pool (without a known postfix, ids could
// collide with the other pool's).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CrosswordsPool.h"

namespace Assets::Scripts {

class CrosswordsPoolLoader {
public:
    // Every refusal is written to the log as an error and, when `faults` is
    // given, appended to it too.
    static CrosswordsPool Parse(std::string_view jsonText, std::string_view fileName,
                                std::vector<std::string>* faults = nullptr);
    static CrosswordsPool LoadFile(const std::filesystem::path& path, std::vector<std::string>* faults = nullptr);
};

}  // namespace Assets::Scripts
