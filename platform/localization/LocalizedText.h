#pragma once
// Shows the translation of one term on the Text of its object, and follows
// every change of the current language.

#include <string>
#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"

namespace Engine {

class Text;

class LocalizedText final : public Cloneable<LocalizedText> {
public:
    static constexpr std::string_view TypeFullName = "Engine.LocalizedText";

    LocalizedText() = default;
    explicit LocalizedText(std::string term) : Term(std::move(term)) {}
    // A copy follows the language on its own.
    LocalizedText(const LocalizedText& other) : Cloneable<LocalizedText>(other), Term(other.Term) {}
    ~LocalizedText() override;

    std::string Term;

    // Writes the current translation to the object's Text now.
    void Apply();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Stop();
    Localization::ListenerId _listener = 0;
};

}  // namespace Engine
