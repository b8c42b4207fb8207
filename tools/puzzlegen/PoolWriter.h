#pragma once
// Writes and reads puzzle pools in the game's pool file format.

#include <filesystem>
#include <string>
#include <vector>

#include "model/CrosswordData.h"

namespace PuzzleGen {

class PoolWriter {
public:
    static std::string ToJson(const std::string& idPostfix,
                              const std::vector<Assets::Scripts::CrosswordModel::CrosswordData>& records);
    // Throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& path, const std::string& idPostfix,
                      const std::vector<Assets::Scripts::CrosswordModel::CrosswordData>& records);
};

}  // namespace PuzzleGen
