/*
 * Subscribes in Awake and rewrites the object's Text at each language change until Stop.
 */
#include "platform/localization/LocalizedText.h"

#include "platform/ui/Text.h"

namespace Engine {

LocalizedText::~LocalizedText() { Stop(); }

void LocalizedText::Awake() {
    if (_listener == 0) _listener = Localization::Subscribe([this] { Apply(); });
    Apply();
}

void LocalizedText::OnDestroy() { Stop(); }

// OnDestroy and the destructor both come here; the cleared id makes a second call do nothing.
void LocalizedText::Stop() {
    if (_listener != 0) Localization::Unsubscribe(_listener);
    _listener = 0;
}

void LocalizedText::Apply() {
    if (auto* text = GetComponent<Text>()) text->SetText(Localization::Translate(Term));
}

}  // namespace Engine
