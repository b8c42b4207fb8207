/*
 * Carries components through waking, sleeping and destruction. Wake runs Awake and OnEnable at
 * once or, while a batch is open, queues the component until the outermost EndBatch. A requested
 * destruction takes two steps: RequestDestroy marks and queues the target, and DestroyNow later
 * runs OnDisable and OnDestroy and moves ownership into the dead lists. FreeGraveyard then deletes
 * what those lists hold, so raw pointers gathered by CollectActive outlast the hooks of a frame.
 * The queues, the batch depth and the dead lists share one process-wide state that has no lock.
 */
#include "platform/core/ComponentLifecycle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/HierarchyVersion.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TaskScheduler.h"

namespace Engine {
namespace {

// One of the two pointers is set: Object for a whole subtree, Single for one component.
struct DestroyRequest {
    GameObject* Object = nullptr;
    Component* Single = nullptr;
};

// WakeQueue and Destroys borrow raw pointers, while the two dead lists own what they hold until
// FreeGraveyard.
struct LifecycleState {
    int BatchDepth = 0;
    std::vector<Component*> WakeQueue;
    std::vector<DestroyRequest> Destroys;
    std::vector<std::unique_ptr<GameObject>> DeadObjects;
    std::vector<std::unique_ptr<Component>> DeadComponents;
};

// Never destroyed: objects alive at exit must not outlive the state they use.
LifecycleState& State() {
    static auto* state = new LifecycleState();
    return *state;
}

std::string TypeNameOf(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below; if it fails, the
    // mangled name is used instead.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

template <class F>
void Call(Component& c, const char* hook, F&& f) {
    // Nothing thrown by a hook passes this point, so the loops over components go on with the next
    // one.
    try {
        f();
    } catch (const std::exception& ex) {
        auto* o = c.GetGameObject();
        Log::Error(std::string("Exception in ") + hook + " of " + TypeNameOf(c) + " on '" + (o ? o->Name() : "") +
                   "': " + ex.what());
    } catch (...) {
        auto* o = c.GetGameObject();
        Log::Error(std::string("Exception in ") + hook + " of " + TypeNameOf(c) + " on '" + (o ? o->Name() : "") + "'");
    }
}

}  // namespace

// The workers that need the private state of objects and components.
struct LifecycleAccess {
    static void WakeNow(Component& c) {
        GameObject* o = c._gameObject;
        if (!o || !o->_activeInHierarchy || c._destroyed) return;
        if (!c._awoken) {
            // Set before the hook runs, so a wake triggered from inside Awake cannot run it a
            // second time, and an Awake that throws is not repeated.
            c._awoken = true;
            Call(c, "Awake", [&] { c.Awake(); });
        }
        // Tested afresh because Awake may have disabled or destroyed the component or deactivated
        // its object.
        if (c._enabled && !c._enabledNotified && !c._destroyed && o->_activeInHierarchy) {
            c._enabledNotified = true;
            Call(c, "OnEnable", [&] { c.OnEnable(); });
        }
    }

    // Safe to repeat on the same tree: RunDestroyHooks calls it in each round to reach children
    // that hooks have added since.
    static void MarkTree(GameObject& o) {
        o._destroyRequested = true;
        for (auto& c : o._components) TaskScheduler::DropOwner(*c);
        for (std::size_t i = 0; i < o._children.size(); ++i) MarkTree(*o._children[i]);
    }

    static void CollectUnfinished(GameObject& o, std::vector<GameObject*>& out) {
        // A finished object is left out, but its children are still visited, since a hook may have
        // attached a new child to it.
        if (!o._destroyCompleted) out.push_back(&o);
        for (std::size_t i = 0; i < o._children.size(); ++i) CollectUnfinished(*o._children[i], out);
    }

    static void RunDestroyHooks(GameObject& root) {
        std::vector<GameObject*> objects;
        // Hooks may add children to the dying subtree: repeat until none is left.
        for (int round = 0; round < 16; ++round) {
            objects.clear();
            MarkTree(root);
            CollectUnfinished(root, objects);
            if (objects.empty()) break;
            // OnDisable runs across the whole collected set before the first OnDestroy. Indexes
            // are used because a hook may add components and so reallocate the list.
            for (GameObject* o : objects)
                for (std::size_t i = 0; i < o->_components.size(); ++i)
                    ComponentLifecycle::Sleep(*o->_components[i]);
            for (GameObject* o : objects) {
                for (std::size_t i = 0; i < o->_components.size(); ++i) {
                    Component& c = *o->_components[i];
                    if (c._destroyed) continue;
                    // Marked ahead of the hook, so a DestroyNow on this component from within
                    // OnDestroy returns at once.
                    c._destroyed = true;
                    if (c._awoken) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
                }
                o->_destroyCompleted = true;
            }
        }
    }
};

void ComponentLifecycle::Wake(Component& component) {
    if (component._destroyed) return;
    if (State().BatchDepth > 0) {
        // Only the pointer is queued; WakeNow checks the state when the batch ends, so a component
        // disabled meanwhile gets no OnEnable.
        State().WakeQueue.push_back(&component);
        return;
    }
    LifecycleAccess::WakeNow(component);
}

void ComponentLifecycle::Sleep(Component& component) {
    if (!component._enabledNotified) return;
    // Clearing the flag first pairs each OnEnable with at most one OnDisable, even if the hook
    // leads back here.
    component._enabledNotified = false;
    Call(component, "OnDisable", [&] { component.OnDisable(); });
}

void ComponentLifecycle::BeginBatch() { ++State().BatchDepth; }

void ComponentLifecycle::EndBatch() {
    auto& s = State();
    // Batches nest: from depth 2 the first call drops to 1 and returns, the second reaches 0 and
    // wakes the queue. A call at depth 0 changes nothing.
    if (s.BatchDepth == 0 || --s.BatchDepth > 0) return;
    // A hook may open a batch of its own: work on a private copy of the queue.
    std::vector<Component*> queue;
    queue.swap(s.WakeQueue);
    for (Component* c : queue) LifecycleAccess::WakeNow(*c);
}

bool ComponentLifecycle::InBatch() { return State().BatchDepth > 0; }

void ComponentLifecycle::CallStart(Component& c) { Call(c, "Start", [&] { c.Start(); }); }
void ComponentLifecycle::CallUpdate(Component& c) { Call(c, "Update", [&] { c.Update(); }); }
void ComponentLifecycle::CallLateUpdate(Component& c) { Call(c, "LateUpdate", [&] { c.LateUpdate(); }); }
void ComponentLifecycle::CallApplicationPause(Component& c, bool paused) {
    Call(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
}
void ComponentLifecycle::CallRemap(Component& c, const ObjectRemap& remap) {
    Call(c, "RemapReferences", [&] { c.RemapReferences(remap); });
}

bool ComponentLifecycle::HasStarted(const Component& c) { return c._started; }
void ComponentLifecycle::MarkStarted(Component& c) { c._started = true; }

// The answer holds only until the next hook, which may disable or destroy the component, so
// callers ask again before each call.
bool ComponentLifecycle::IsLive(const Component& c) {
    const GameObject* o = c._gameObject;
    return c._awoken && c._enabled && !c._destroyRequested && !c._destroyed && o && o->_activeInHierarchy &&
           !o->_destroyRequested;
}

void ComponentLifecycle::RequestDestroy(GameObject& object) {
    // MarkTree also marks descendants, so a later request for a child of a doomed object ends here
    // and is not queued.
    if (object._destroyRequested) return;
    HierarchyVersion::Bump();
    LifecycleAccess::MarkTree(object);
    State().Destroys.push_back({&object, nullptr});
}

void ComponentLifecycle::RequestDestroy(Component& component) {
    if (component._destroyRequested || component._destroyed) return;
    // Refused before anything is marked, so the transform stays fully usable.
    if (component._gameObject && component._gameObject->TransformComponent() == &component) {
        Log::Error("Destroy: the transform of '" + component._gameObject->Name() +
                   "' cannot be destroyed alone; destroy the object.");
        return;
    }
    component._destroyRequested = true;
    if (component._countsInHierarchyVersion) HierarchyVersion::Bump();
    TaskScheduler::DropOwner(component);
    State().Destroys.push_back({nullptr, &component});
}

void ComponentLifecycle::DestroyNow(GameObject& object) {
    // Tests completion, not the request mark, because queued objects arrive here already marked.
    if (object._destroyCompleted) return;
    HierarchyVersion::Bump();
    LifecycleAccess::RunDestroyHooks(object);
    if (auto owned = object.DetachFromOwner()) State().DeadObjects.push_back(std::move(owned));
}

void ComponentLifecycle::DestroyNow(Component& component) {
    if (component._destroyed) return;
    GameObject* o = component._gameObject;
    if (o && o->TransformComponent() == &component) {
        Log::Error("DestroyImmediate: the transform of '" + o->Name() +
                   "' cannot be destroyed alone; destroy the object.");
        return;
    }
    component._destroyRequested = true;
    if (component._countsInHierarchyVersion) HierarchyVersion::Bump();
    TaskScheduler::DropOwner(component);
    Sleep(component);
    // OnDisable may itself have destroyed this component; without this second test OnDestroy would
    // run twice.
    if (component._destroyed) return;
    component._destroyed = true;
    if (component._awoken) Call(component, "OnDestroy", [&] { component.OnDestroy(); });
    if (!o) return;
    auto& list = o->_components;
    // The position is looked up only after the hooks, which may have changed the list. Ownership
    // moves out before the erase, so the component itself stays allocated.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &component) {
            State().DeadComponents.push_back(std::move(list[i]));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

void ComponentLifecycle::CompletePendingDestroys() {
    auto& s = State();
    // Hooks may append requests while this runs, so the size is read each time and the entry is
    // copied, as a reallocation would leave a reference dangling.
    for (std::size_t i = 0; i < s.Destroys.size(); ++i) {
        DestroyRequest r = s.Destroys[i];
        if (r.Object) {
            DestroyNow(*r.Object);
        } else if (r.Single && !r.Single->_destroyed &&
                   !(r.Single->_gameObject && r.Single->_gameObject->_destroyCompleted)) {
            DestroyNow(*r.Single);
        }
    }
    s.Destroys.clear();
}

void ComponentLifecycle::FreeGraveyard() {
    auto& s = State();
    // Comes first because the request queue holds raw pointers to objects that are about to be
    // freed.
    CompletePendingDestroys();
    // No hooks run here; the lists are moved out first so that a destructor
    // that destroys something else cannot disturb them.
    auto objects = std::move(s.DeadObjects);
    auto components = std::move(s.DeadComponents);
    s.DeadObjects.clear();
    s.DeadComponents.clear();
    components.clear();
    objects.clear();
}

// Forgets open batches and queued wakes without running them; pending destructions and the dead
// lists are kept.
void ComponentLifecycle::Reset() {
    auto& s = State();
    s.BatchDepth = 0;
    s.WakeQueue.clear();
}

static void CollectTree(GameObject& o, std::vector<Component*>& out);

void ComponentLifecycle::CollectActive(std::vector<Component*>& out) {
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i) CollectTree(*scene->GetRoot(i), out);
}

static void CollectTree(GameObject& o, std::vector<Component*>& out) {
    // An inactive or doomed object hides its whole subtree. Disabled components are still
    // collected, and IsLive filters them later.
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) out.push_back(o.GetComponentAt(i));
    for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectTree(*o.GetChild(i), out);
}

}  // namespace Engine
