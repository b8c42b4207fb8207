#pragma once
// A fresh folder under the system's temporary folder for one benchmark's
// database, removed with everything in it when the benchmark ends.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/store/SqlitePreferenceStore.h"

namespace Bench {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cw-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // The store's database file inside the folder.
    std::filesystem::path File() const { return _path / Engine::SqlitePreferenceStore::FileName; }

private:
    std::filesystem::path _path;
};

}  // namespace Bench
