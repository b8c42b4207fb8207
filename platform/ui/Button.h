#pragma once
// A button: a click (press and release on it, not dragged away) runs the
// OnClick listeners while the button is active, enabled and interactable.
// Derived buttons override OnPointerClick and call Press() when they are ready.
// Instantiate copies the listeners with the button: a listener that points into
// a template should be added to the copy instead (in its Awake or Start).

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    UiEvent<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Runs the listeners if the button can be clicked now.
    void Press();
};

}  // namespace Engine
