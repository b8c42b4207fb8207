/*
 * Turns being shown into a quit request: the exit is logged first, then the platform is asked to
 * quit.
 */
#include "screens/ApplicationQuitView.h"

#include "platform/core/Log.h"
#include "platform/ui/ApplicationControl.h"

namespace Assets::Scripts::Views {

void ApplicationQuitView::OnShow() {
    Engine::Log::Info("ApplicationQuitView. Leaving the game.");
    Engine::ApplicationControl::Quit();
}

}  // namespace Assets::Scripts::Views
