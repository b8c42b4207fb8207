/*
 * Runs the splash phase in two steps: Awake does the language step, feeds the log to the crash
 * reporter and marks the object to survive scene loads, and Start then requests the main scene.
 */
#include "frame/StartupManager.h"

#include "platform/core/Device.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneManager.h"

namespace Assets::Scripts::Managers {

// The handler id is left at 0 in the copy, so a clone never removes the handler its source
// registered.
StartupManager::StartupManager(const StartupManager& other)
    : Engine::Cloneable<StartupManager, ManagerBase>(other),
      _crashReporter(other._crashReporter),
      _initializeSplashLanguage(other._initializeSplashLanguage) {}

StartupManager::~StartupManager() { RemoveLogHandler(); }

void StartupManager::Awake() {
    if (_initializeSplashLanguage) _initializeSplashLanguage();
    if (_crashReporter != nullptr) {
        // Runs on whichever thread logs: touches nothing but the reporter.
        ICrashReporter* reporter = _crashReporter;
        _logHandler = Engine::Log::AddHandler([reporter](const Engine::LogMessage& message) { reporter->Log(message.Text); });
        _crashReporter->SetUserId(Engine::Device::Current().UniqueIdentifier());
    }
    Engine::DontDestroyOnLoad(GetGameObject());
}

void StartupManager::Start() { Engine::SceneManager::LoadSceneAsync(MainSceneBuildIndex); }

void StartupManager::OnDestroy() { RemoveLogHandler(); }

void StartupManager::RemoveLogHandler() {
    if (_logHandler != 0) Engine::Log::RemoveHandler(_logHandler);
    // Both OnDestroy and the destructor come here; the zero turns the second call into a no-op.
    _logHandler = 0;
}

}  // namespace Assets::Scripts::Managers
