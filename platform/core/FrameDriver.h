#pragma once
// The frame driver. The main loop (or a test) calls Tick(now) once per frame
// with the clock time in seconds; one Tick runs these phases in this order:
//
//   1. Clock: FrameCount + 1, Time = now (a time earlier than the previous
//      frame's is taken as the previous one), DeltaTime = Time - previous Time
//      (0 in the first frame).
//   2. Main-thread queue: callbacks posted with MainThread::Post, in order.
//   3. Scene loads requested before this frame (LoadSceneAsync): the old scene's
//      objects are destroyed, the new scene is built, its Awake/OnEnable run and
//      the load's result is delivered.
//   4. Start: every component that is enabled, on an object active in the
//      hierarchy, and not started yet, in hierarchy order (scene roots in order,
//      each subtree depth-first; the active scene, then the objects kept across
//      loads). Awake and OnEnable ran earlier, when the component was created or
//      its object activated.
//   5. Update: the same order, for every started component still enabled and
//      active. Components created during this phase get Start in the next frame.
//   6. Tasks: each task whose wait is over resumes, in the order the tasks were
//      started. A task never resumes in the frame in which it suspended.
//   7. Timers: every due timer fires, earliest due time first (ties in the order
//      the timers were created); repeating timers make up missed periods.
//   8. LateUpdate: as Update, for the components that got Update in phase 5.
//   9. End of frame: destructions requested during the frame (Destroy) complete
//      in request order: for each object's subtree OnDisable (enabled components
//      of active objects) and OnDestroy (awoken components) in hierarchy order,
//      then the objects are detached and freed. Destructions requested by those
//      hooks complete in the same phase.
//
// The design in brief: scenes own their root objects, objects own their children,
// transform and components (GameObject.h). Hooks run synchronously where the
// change happens (Awake/OnEnable on creation or activation, OnDisable on
// deactivation), except inside an AwakeBatch (scene builds, Instantiate), which
// holds them until the hierarchy is complete. Destroy only marks; phase 9 runs
// the hooks and detaches, and the memory of everything destroyed in a frame
// (DestroyImmediate included) is released after phase 9, so pointers collected
// for the frame's loops stay valid. Tasks and timers live in one scheduler keyed
// by their component (TaskScheduler.h); each component counts its own, so
// deactivating a large subtree costs nothing for components without any.
//
// Deactivating or destroying an object drops its components' tasks and timers at
// once. No hook runs for an object inactive in the hierarchy except OnDisable
// when it becomes inactive. The hot path allocates nothing once its buffers
// have grown to the scene's size.
//
// Between frames a main loop with nothing to draw may sleep: no longer than
// until TaskScheduler::NextDueTime (the next timer or task wait that ends), and
// a MainThread wake handler ends the sleep when another thread posts.

namespace Engine {

class FrameDriver {
public:
    // Runs one frame. Calling it from inside a frame is refused (std::logic_error).
    static void Tick(double now);
    static bool InFrame();
    // Completes pending destructions outside a frame (resets and tests).
    static void FlushDestroyed();
};

}  // namespace Engine
