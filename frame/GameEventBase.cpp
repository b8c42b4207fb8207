#include "frame/GameEventBase.h"

namespace Crosswords {

void GameEventBase::UnSubscribe(std::int32_t subscriberId) {
    // Re-examine the same position after a removal.
    std::size_t i = 0;
    while (i < _subscriberIds.size()) {
        if (_subscriberIds[i] == subscriberId) {
            _subscriberIds.erase(_subscriberIds.begin() + static_cast<std::ptrdiff_t>(i));
            EraseCallbackAt(i);
            for (Publication* publication = _innermost; publication != nullptr; publication = publication->_outer)
                if (i < publication->Next) --publication->Next;
        } else {
            ++i;
        }
    }
}

GameEventBase::Publication::Publication(GameEventBase& channel) : _channel(channel), _outer(channel._innermost) {
    _channel._innermost = this;
}

GameEventBase::Publication::~Publication() {
    // Publications end innermost first, also when a callback throws.
    _channel._innermost = _outer;
}

}  // namespace Crosswords
