#pragma once
// The splash scene's manager: sets the splash screen's language, sets up crash
// reporting of the log, keeps itself for the whole run and then loads the main
// scene. The language step comes from the scene's builder (the language system
// lives above this layer).

#include <functional>
#include <string_view>
#include <utility>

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
    explicit StartupManager(ICrashReporter* crashReporter = nullptr,
                            std::function<void()> initializeSplashLanguage = {})
        : _crashReporter(crashReporter), _initializeSplashLanguage(std::move(initializeSplashLanguage)) {}
    StartupManager(const StartupManager& other);
    ~StartupManager() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RemoveLogHandler();

    ICrashReporter* _crashReporter;
    std::function<void()> _initializeSplashLanguage;
    Engine::Log::HandlerId _logHandler = 0;
};

}  // namespace Assets::Scripts::Managers
