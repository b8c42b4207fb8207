/*
 * Keeps scene builders by index and swaps the active scene: the old one is emptied, the builder
 * fills a new one, and the old one is retired. LoadScene does this at once between frames, while
 * LoadSceneAsync queues a request for ProcessPendingLoads. Everything works on one shared state
 * that has no lock. Retired scenes may be released only after the destroyed objects that point to
 * them have been freed.
 */
#include "platform/core/SceneManager.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/AwakeBatch.h"
#include "platform/core/ComponentLifecycle.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/HierarchyVersion.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

struct Registration {
    std::string Name;
    SceneManager::Builder Build;
};

struct PendingLoad {
    int BuildIndex = 0;
    AsyncResult<bool> Result;
};

struct SceneState {
    std::map<int, Registration> Registry;
    std::unique_ptr<Scene> Active = std::make_unique<Scene>(-1, "Untitled");
    // Shares index -1 with the initial active scene, so the two are told apart by address, not by
    // index.
    std::unique_ptr<Scene> Kept = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    // Set only while a builder runs; null otherwise.
    Scene* Building = nullptr;
    std::vector<PendingLoad> Pending;
    // Unloaded scenes, kept until the destroyed objects that name them are freed.
    std::vector<std::unique_ptr<Scene>> Retired;
};

// Never destroyed: objects alive at exit must not outlive the state they use.
SceneState& State() {
    static auto* state = new SceneState();
    return *state;
}

// Destroys every root of the scene with its hooks; hooks that create new roots
// in it are handled in further rounds.
void Empty(Scene& scene) {
    // The limit of 16 rounds keeps hooks that create a new root at every destruction from looping
    // forever.
    for (int round = 0; round < 16 && scene.RootCount() > 0; ++round) {
        std::vector<GameObject*> roots;
        // Works on a copy of the list, since hooks may add roots to the scene during the loop.
        scene.GetRootGameObjects(roots);
        for (GameObject* root : roots) ComponentLifecycle::DestroyNow(*root);
    }
}

bool Load(int buildIndex) {
    auto& s = State();
    auto it = s.Registry.find(buildIndex);
    if (it == s.Registry.end()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " cannot be loaded: no scene is registered under it.");
        return false;
    }
    Registration registration = it->second;   // the builder may register scenes itself
    // Makes lists cached by hierarchy version, such as ObjectsOfTypeCache, search again.
    HierarchyVersion::Bump();
    Empty(*s.Active);
    // The old scene's objects stay in the graveyard until the end of the frame.
    auto old = std::move(s.Active);
    // Put in place before the builder runs, so code that asks for the active scene meanwhile gets
    // the new one.
    s.Active = std::make_unique<Scene>(buildIndex, registration.Name);
    {
        AwakeBatch batch;
        s.Building = s.Active.get();
        try {
            registration.Build(*s.Active);
        } catch (const std::exception& ex) {
            // The load goes on with whatever the builder had created and still returns true: the
            // old scene is already gone, so there is nothing to go back to.
            Log::Error("Building scene '" + registration.Name + "' failed: " + ex.what());
        }
        // Cleared while the batch is still open. Roots created by hooks after this point go to the
        // active scene, which is the same new scene.
        s.Building = nullptr;
    }
    // Objects that hooks of the old scene created in it during its unloading.
    Empty(*old);
    s.Retired.push_back(std::move(old));
    return true;
}

}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    State().Registry[buildIndex] = Registration{std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int buildIndex) { return State().Registry.count(buildIndex) > 0; }

void SceneManager::ClearRegistrations() { State().Registry.clear(); }

AsyncResult<bool> SceneManager::LoadSceneAsync(int buildIndex) {
    AsyncResult<bool> result;
    if (!HasScene(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " cannot be loaded: no scene is registered under it.");
        // The result is complete before it is returned, so a task that awaits it continues without
        // suspending.
        result.SetResult(false);
        return result;
    }
    State().Pending.push_back(PendingLoad{buildIndex, result});
    return result;
}

bool SceneManager::LoadScene(int buildIndex) {
    // This path frees destroyed objects before returning, which inside a frame could delete an
    // object whose code is still running.
    if (FrameDriver::InFrame()) throw std::logic_error("SceneManager::LoadScene: not inside a frame; use LoadSceneAsync");
    ComponentLifecycle::CompletePendingDestroys();
    bool ok = Load(buildIndex);
    // Objects go first, then the scenes they point to.
    ComponentLifecycle::FreeGraveyard();
    FreeRetiredScenes();
    return ok;
}

Scene& SceneManager::GetActiveScene() { return *State().Active; }
Scene& SceneManager::DontDestroyOnLoadScene() { return *State().Kept; }

Scene& SceneManager::SceneForNewObjects() {
    auto& s = State();
    return s.Building ? *s.Building : *s.Active;
}

void SceneManager::KeepAcrossLoads(GameObject& root) {
    auto& s = State();
    // Only roots are owned by a scene's list, so a child is left where it is, as is an object
    // already kept.
    if (root.Parent() || root.GetScene() == s.Kept.get()) return;
    std::unique_ptr<GameObject> owned = root.DetachFromOwner();
    if (!owned) return;
    HierarchyVersion::Bump();
    // Only the owning pointer moves; the object stays at its address, so `root` remains valid for
    // the next line.
    s.Kept->_roots.push_back(std::move(owned));
    root.SetSceneRecursive(s.Kept.get());
}

bool SceneManager::HasPendingLoad() { return !State().Pending.empty(); }

void SceneManager::ProcessPendingLoads() {
    auto& s = State();
    if (s.Pending.empty()) return;
    std::vector<PendingLoad> loads;
    // Taking the queue out first means a load requested by a builder or hook waits for the next
    // call instead of changing the vector being looped over. Requests for registered scenes 1 and
    // 2 both run in that order, leaving 2 active.
    loads.swap(s.Pending);
    for (auto& load : loads) load.Result.SetResult(Load(load.BuildIndex));
}

void SceneManager::FreeRetiredScenes() { State().Retired.clear(); }

void SceneManager::Reset() {
    auto& s = State();
    s.Pending.clear();
    HierarchyVersion::Bump();
    Empty(*s.Active);
    Empty(*s.Kept);
    // Retired instead of deleted, because destroyed objects may still name these scenes until they
    // are freed.
    s.Retired.push_back(std::move(s.Active));
    s.Retired.push_back(std::move(s.Kept));
    s.Active = std::make_unique<Scene>(-1, "Untitled");
    s.Kept = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    s.Building = nullptr;
}

}  // namespace Engine
