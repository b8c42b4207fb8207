#pragma once
// Whether a preference store can save right now, and if not, why. A store that
// cannot save keeps every write in memory and tries again at its next flush.

#include <string>

namespace Engine {

enum class StoreProblem {
    None = 0,        // saving works
    DiskFull = 1,    // no space left on the disk
    NoPermission = 2,  // the data folder or file may not be written (or is read-only)
    Busy = 3,        // another program holds the database
    Other = 4,       // any other error of the file or the disk
    // The file came back during a session that started without it: it holds
    // progress this session never loaded, so it is left alone until the next start.
    RestartNeeded = 5,
};

struct PreferenceStoreStatus {
    StoreProblem Problem = StoreProblem::None;
    // The error as the file layer gave it, for the log and the notice.
    std::string Detail;
    // Counts every change of Problem, so that a reader can tell a new outage from an old one.
    int Changes = 0;

    bool CanSave() const { return Problem == StoreProblem::None; }
};

}  // namespace Engine
