#include "frame/GameEventBase.h"

namespace Crosswords {

void GameEventBase::UnSubscribe(std::int32_t subscriberId) {
    // Re-examine the same position after a removal.
    std::size_t i = 0;
    while (i < _subscriberIds.size()) {
        if (_subscriberIds[i] == subscriberId) {
            _subscriberIds.erase(_subscriberIds.begin() + static_cast<std::ptrdiff_t>(i));
            EraseCallbackAt(i);
        } else {
            ++i;
        }
    }
}

}  // namespace Crosswords
