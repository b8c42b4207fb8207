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
//
// Bounds, so that a bad file costs little: a file larger than MaxFileBytes or
// nested deeper than MaxDepth is refused whole before any record is read;
// records past MaxRecords, and records with a clue longer than MaxClueBytes,
// are refused. A fault quotes at most a short flat prefix of a bad value.
// Repeated faults of one kind (duplicates, records after a gap) are reported
// once with a count, and at most MaxReportedRecords records are named one by
// one; the rest are counted in one closing line.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CrosswordsPool.h"

namespace Assets::Scripts {

class CrosswordsPoolLoader {
public:
    // Eight times the largest pool shipped.
    static constexpr std::size_t MaxFileBytes = 8u << 20;
    // Deeper than the file's own form (pool, list, record, clues, clue, value) with room to spare.
    static constexpr int MaxDepth = 8;
    static constexpr std::size_t MaxRecords = 3000;
    // A clue cell shows at most four lines of eleven characters: with the three
    // line breaks, 47 characters of at most four bytes each.
    static constexpr std::size_t MaxClueBytes = 47 * 4;
    static constexpr std::size_t MaxReportedRecords = 20;

    // Every refusal is written to the log as an error and, when `faults` is
    // given, appended to it too.
    static CrosswordsPool Parse(std::string_view jsonText, std::string_view fileName,
                                std::vector<std::string>* faults = nullptr);
    static CrosswordsPool LoadFile(const std::filesystem::path& path, std::vector<std::string>* faults = nullptr);
};

}  // namespace Assets::Scripts
