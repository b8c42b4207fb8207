#pragma once
// A component that writes every hook call into a shared journal, for order tests.

#include <string>
#include <vector>

#include "platform/core/Cloneable.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {

using Journal = std::vector<std::string>;

class Recorder : public Cloneable<Recorder> {
public:
    explicit Recorder(Journal* journal = nullptr, std::string tag = "R") : Log(journal), Tag(std::move(tag)) {}

    Journal* Log;
    std::string Tag;
    bool RecordUpdates = true;

    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (RecordUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (Log) Log->push_back(Tag + "." + hook);
    }
};

// A world fixture with a journal that outlives the teardown's destructions.
class JournalFixture : public WorldFixture {
protected:
    Journal Events;
};

}  // namespace Engine::Testing
