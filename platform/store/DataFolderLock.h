#pragma once
// One running game per player data folder: an advisory lock (flock) on the
// file ".lock" in the folder, held for as long as the object lives. The
// operating system drops it when the process ends, however it ends.

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class DataFolderLock {
public:
    static constexpr const char* FileName = ".lock";

    // The lock of `folder`, or null when another process holds it or the lock
    // file cannot be made; `error` then says which.
    static std::unique_ptr<DataFolderLock> TryTake(const std::filesystem::path& folder, std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& File() const { return _file; }

private:
    DataFolderLock(std::filesystem::path file, int descriptor) : _file(std::move(file)), _descriptor(descriptor) {}

    std::filesystem::path _file;
    int _descriptor;
};

}  // namespace Engine
