#pragma once
// The composition root of the main scene. When it is created it subscribes to
// the frame-level events it handles, binds every system, data holder and screen
// into one injector (with the extras of the running game's profile), commits
// the bindings, prepares the views and initializes the systems in a fixed
// order. Afterwards it only forwards a few frame-level events to the systems
// that react to them, fetching each from the injector at the moment of the
// call.

#include <memory>
#include <string_view>

#include "frame/GameProfile.h"
#include "frame/Injector.h"
#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace Crosswords::Scenes {
class GridStyleAssets;
}  // namespace Crosswords::Scenes

namespace Crosswords {

class GamePipeline final : public Engine::Cloneable<GamePipeline> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.GamePipeline";

    GamePipeline();
    // A copy is a new, not yet started pipeline.
    GamePipeline(const GamePipeline& other);
    ~GamePipeline() override;

    // The injector built at start-up (null before).
    Injection::Injector* GetInjector() const { return _injector.get(); }

    // Pause changes nothing; resume logs "Application: Back From Background"
    // and publishes BackFromBackground.
    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InjectAll();
    void BindShared();
    void BindExtras(const Assets::Scripts::Build::GameProfile& profile);
    void InitializeViews();
    void Initialize();

    void OnRectTransformDimensionChanged();
    void OnScreenOrientationChanged();
    void OnCrosswordStarted();

    // A scene object: the single active one of that type in the loaded scene
    // (an empty binding when there is none).
    template <class T>
    void BindScene() {
        _injector->Bind<T>(Engine::FindObjectOfType<T>());
    }
    // A new object, owned by the injector.
    template <class T>
    void BindNew() {
        _injector->Bind<T>(std::make_unique<T>());
    }
    template <class T>
    T* System() const {
        return _injector->Get<T>();
    }

    // Declared after the assets: the systems bound in it read them while it lives.
    std::unique_ptr<Scenes::GridStyleAssets> _gridStyleAssets;
    std::unique_ptr<Injection::Injector> _injector;
};

}  // namespace Crosswords
