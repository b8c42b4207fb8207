/*
 * Takes an exclusive flock on a file in the folder without waiting and hands the open descriptor
 * to an object whose destructor closes it, which gives the lock up. The file itself stays behind,
 * so finding one does not mean that the folder is in use.
 */
#include "platform/store/DataFolderLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace Engine {

std::unique_ptr<DataFolderLock> DataFolderLock::TryTake(const std::filesystem::path& folder, std::string& error) {
    const auto file = folder / FileName;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may overwrite errno.
        const int code = errno;
        ::close(descriptor);
        error = code == EWOULDBLOCK ? "another instance of the game is using " + folder.string()
                                    : "cannot lock " + file.string() + ": " + std::strerror(code);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(file, descriptor));
}

DataFolderLock::~DataFolderLock() { ::close(_descriptor); }

}  // namespace Engine
