#pragma once
// Engine-internal: calls the component hooks (logging what they throw), defers
// Awake/OnEnable inside an AwakeBatch, and carries out destruction. Game code
// uses GameObject, Component and Objects.h instead.

#include <vector>

namespace Engine {

class Component;
class GameObject;

class ComponentLifecycle {
public:
    // Awake (first time) and OnEnable for a component whose object is active in
    // the hierarchy; queued while a batch is open.
    static void Wake(Component& component);
    // The component stops being enabled and active: OnDisable if OnEnable ran.
    static void Sleep(Component& component);

    static void BeginBatch();
    static void EndBatch();
    static bool InBatch();

    static void CallStart(Component& component);
    static void CallUpdate(Component& component);
    static void CallLateUpdate(Component& component);
    static void CallApplicationPause(Component& component, bool paused);
    static void CallRemap(Component& component, const class ObjectRemap& remap);

    static bool HasStarted(const Component& component);
    static void MarkStarted(Component& component);
    // Whether the frame driver may call Start/Update/LateUpdate on it.
    static bool IsLive(const Component& component);

    static void RequestDestroy(GameObject& object);
    static void RequestDestroy(Component& component);
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    // Completes the requested destructions, including those requested meanwhile.
    static void CompletePendingDestroys();
    // Releases the memory of what was destroyed.
    static void FreeGraveyard();
    static void Reset();

    // Appends the components of the active scene and the kept objects, in
    // hierarchy order, that are on objects active in the hierarchy.
    static void CollectActive(std::vector<Component*>& out);
};

}  // namespace Engine
