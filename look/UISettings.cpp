/*
 * Keeps one registered component in a file-level pointer and answers colour requests from it, or
 * from the built-in constants while none is registered. Awake and OnDestroy maintain the pointer,
 * and the three colour accessors go through Settings.
 */
#include "look/UISettings.h"

#include "platform/core/Log.h"

namespace Crosswords {
namespace {

UISettings* registered = nullptr;
bool reportedMissing = false;

}  // namespace

UISettings* UISettings::Instance() { return registered; }

void UISettings::Awake() {
    registered = this;
    // Lets a later absence be logged again.
    reportedMissing = false;
}

void UISettings::OnDestroy() {
    // If a newer instance has registered meanwhile, destroying the older one must not remove it.
    if (registered == this) registered = nullptr;
}

const UISettings* UISettings::Settings() {
    if (registered == nullptr && !reportedMissing) {
        reportedMissing = true;
        Engine::Log::Warning("UISettings. No instance in the scene; the built-in colours are used.");
    }
    return registered;
}

Engine::Color UISettings::SolvedCellTextColor() {
    const UISettings* settings = Settings();
    return settings ? settings->solvedCellTextColor : BuiltInSolvedCellTextColor;
}

Engine::Color UISettings::ErrorCellTextColor() {
    const UISettings* settings = Settings();
    return settings ? settings->errorCellTextColor : BuiltInErrorCellTextColor;
}

Engine::Color UISettings::ErrorColor() {
    const UISettings* settings = Settings();
    return settings ? settings->errorColor : BuiltInErrorColor;
}

}  // namespace Crosswords
