/*
 * Returns the engine's shared state to its starting point, tearing down objects and scenes before
 * the scheduler, queue and clock.
 */
#include "platform/core/World.h"

#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/ComponentLifecycle.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThread.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TaskScheduler.h"

namespace Engine {

void World::Reset(bool clearSceneRegistrations) {
    // Checked first, so a refused call changes nothing.
    if (FrameDriver::InFrame()) throw std::logic_error("World::Reset: not inside a frame");
    ComponentLifecycle::Reset();
    ComponentLifecycle::CompletePendingDestroys();
    SceneManager::Reset();
    ComponentLifecycle::FreeGraveyard();
    SceneManager::FreeRetiredScenes();
    // Owners may already be freed at this point, which works because TaskScheduler::Reset leaves
    // their counters alone.
    TaskScheduler::Reset();
    MainThread::Clear();
    Clock::Reset();
    Application::Reset();
    RectTransform::SetRootParentSize({1080.0f, 1920.0f});
    if (clearSceneRegistrations) SceneManager::ClearRegistrations();
}

std::size_t World::ObjectCount() { return GameObject::LiveCount(); }

}  // namespace Engine
