#pragma once
// The base of the scene managers and of every screen: read-only access to the
// build target, the build mode and the game state. It has no state of its own;
// concrete classes derive through Engine::Cloneable<Derived, ManagerBase>.

#include "frame/BuildMode.h"
#include "frame/BuildTarget.h"
#include "frame/TargetPlatform.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Assets::Scripts {
class GameState;
}  // namespace Assets::Scripts

namespace Assets::Scripts::Managers {

class ManagerBase : public Engine::Component {
public:
    // The selected build target, looked up on every call.
    const Build::BuildTarget& Target() const;
    Build::TargetPlatform Platform() const { return Target().Platform; }
    Build::BuildMode Mode() const;
    ::Assets::Scripts::GameState& GameState() const;

protected:
    ManagerBase() = default;
    ManagerBase(const ManagerBase&) = default;
};

}  // namespace Assets::Scripts::Managers
