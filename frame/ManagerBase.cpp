/*
 * Asks a static getter on every call, so a manager keeps no copy of the target, mode or game state
 * that could go stale.
 */
#include "frame/ManagerBase.h"

#include "frame/BuildTargetsPool.h"
#include "persistence/GameState.h"

namespace Assets::Scripts::Managers {

const Build::BuildTarget& ManagerBase::Target() const { return Build::BuildTargetsPool::Get().GetSelectedTarget(); }

Build::BuildMode ManagerBase::Mode() const { return Build::BuildTargetsPool::Get().Mode; }

::Assets::Scripts::GameState& ManagerBase::GameState() const { return ::Assets::Scripts::GameState::Instance(); }

}  // namespace Assets::Scripts::Managers
