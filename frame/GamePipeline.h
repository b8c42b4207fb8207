#pragma once
// The composition root of the main scene. When it is created it subscribes to
// the frame-level events it handles, binds every system, data holder and screen
// into one injector (with extras per game), commits the bindings, prepares the
// views and initializes the systems in a fixed order. Afterwards it only
// forwards a few frame-level events to the systems that react to them, fetching
// each from the injector at the moment of the call.
//
// The binding and initialization tables grow with the game: each bound type
// adds its line at its place in the table order (the places still empty are
// marked with the line that will fill them).

#include <memory>
#include <string_view>

#include "frame/Injector.h"
#include "platform/core/GameObject.h"  // first: it completes Component before Cloneable
#include "platform/core/Cloneable.h"
#include "platform/core/Objects.h"

namespace Crosswords {

class GamePipeline final : public Engine::Cloneable<GamePipeline> {
public:
    static constexpr std::string_view TypeFullName = "Crosswords.GamePipeline";

    GamePipeline() = default;
    // A copy is a new, not yet started pipeline.
    GamePipeline(const GamePipeline& other) : Engine::Cloneable<GamePipeline>(other) {}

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
    void BindZorvikExtras();
    void BindLumethExtras();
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

    std::unique_ptr<Injection::Injector> _injector;
};

}  // namespace Crosswords
