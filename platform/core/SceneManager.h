#pragma once
// Scenes built by code, registered per build index, and loaded by build index.
//
//     SceneManager::RegisterScene(1, "Main", [](Engine::Scene& scene) {
//         auto* root = Engine::GameObject::Create("Pipeline");   // goes into `scene`
//         root->AddComponent<GamePipeline>();
//     });
//     SceneManager::LoadSceneAsync(1);
//
// A load replaces the active scene: every object of the old scene (except the
// ones kept with DontDestroyOnLoad) is destroyed with OnDisable/OnDestroy, then
// the builder runs; Awake/OnEnable of the new objects run after the builder has
// returned, in creation order, so a builder can set a component's editor values
// before its Awake. Before any load there is an empty active scene (index -1).

#include <functional>
#include <string>

#include "platform/core/AsyncResult.h"
#include "platform/core/Scene.h"

namespace Engine {

class GameObject;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registering an index again replaces its builder.
    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    static bool HasScene(int buildIndex);
    static void ClearRegistrations();

    // Loads at the start of the next frame (FrameDriver.h). The result turns true
    // once the new scene exists and its Awake/OnEnable have run; an index without
    // a builder logs an error and gives false at once.
    static AsyncResult<bool> LoadSceneAsync(int buildIndex);
    // Loads at once; only between frames (std::logic_error inside a frame).
    static bool LoadScene(int buildIndex);

    static Scene& GetActiveScene();
    // Where the objects kept across loads live.
    static Scene& DontDestroyOnLoadScene();
    // Moves a root object into the kept-across-loads scene (DontDestroyOnLoad).
    static void KeepAcrossLoads(GameObject& root);
    // The scene new root objects go to: the one being built, else the active one.
    static Scene& SceneForNewObjects();

    // Whether a load was requested and has not run yet.
    static bool HasPendingLoad();
    // Frame driver: runs the loads requested before this frame.
    static void ProcessPendingLoads();
    // Frame driver, after freeing destroyed objects: releases unloaded scenes.
    static void FreeRetiredScenes();
    // Destroys every object of every scene (with their hooks) and starts an empty
    // active scene; registrations stay unless ClearRegistrations is called.
    static void Reset();
};

}  // namespace Engine
