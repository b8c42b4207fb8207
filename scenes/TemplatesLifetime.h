#pragma once
// Sits on the root that keeps the cell view templates and tells their owner,
// through a weak token, when that root is gone (a world reset destroys it
// without asking).

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Cloneable.h"

namespace Crosswords::Scenes {

class TemplatesLifetime : public Engine::Cloneable<TemplatesLifetime> {
public:
    // Expires when this component is freed.
    std::weak_ptr<const void> Token() const { return _token; }

    // Never copied: a copy would not keep the templates.
    std::unique_ptr<Engine::Component> Clone() const override { return nullptr; }

private:
    std::shared_ptr<const void> _token = std::make_shared<int>(0);
};

}  // namespace Crosswords::Scenes
