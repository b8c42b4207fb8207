#pragma once
// The splash scene's manager: sets up crash reporting of the log, keeps itself
// for the whole run and then loads the main scene.

#include <string_view>

#include "frame/ICrashReporter.h"
#include "frame/ManagerBase.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Assets::Scripts::Managers {

class StartupManager final : public Engine::Cloneable<StartupManager, ManagerBase> {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Managers.StartupManager";
    // The build index of the main scene, loaded once the splash scene is up.
    static constexpr int MainSceneBuildIndex = 1;

    // The crash reporter must outlive the manager; it is fed from any thread.
    explicit StartupManager(ICrashReporter* crashReporter = nullptr) : _crashReporter(crashReporter) {}
    StartupManager(const StartupManager& other);
    ~StartupManager() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RemoveLogHandler();

    ICrashReporter* _crashReporter;
    Engine::Log::HandlerId _logHandler = 0;
};

}  // namespace Assets::Scripts::Managers
