/*
 * Each solve still awaited after the delay adds one to a stored win count, which Awake reads back
 * at start and each increment saves at once.
 */
#include "services/ReviewManager.h"

#include <string>

#include "frame/ComponentSubscribeExtensions.h"
#include "frame/MetagameEvents.h"
#include "persistence/mapper/PlayerPrefsMapper.h"
#include "platform/core/Log.h"

namespace Crosswords {

using Mapper = Assets::Plugins::EntityToPlayerPrefs::PlayerPrefsMapper;

void ReviewManager::Awake() {
    ComponentSubscribeExtensions::SubscribeWithDelay(*this, MetagameEvents::CrosswordSolved,
                                                     [this] { OnCrosswordSolved(); }, AppearDelayAfterWin);
    Mapper::Load(*this);
}

// Takes back the subscription made in Awake, whose callback holds this component's address.
void ReviewManager::OnDestroy() { ComponentSubscribeExtensions::UnSubscribe(*this, MetagameEvents::CrosswordSolved); }

void ReviewManager::OnCrosswordSolved() {
    ++WinsAmount;
    Mapper::Save(*this);
    Engine::Log::Info("ReviewManager. OnCrosswordSolved. Wins amount: " + std::to_string(WinsAmount));
}

}  // namespace Crosswords
