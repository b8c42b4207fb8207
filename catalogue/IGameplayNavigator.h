#pragma once
// The gameplay screen's next-crossword operation, as the completion logic sees
// it: closes the open crossword, advances the difficulty's number and opens the
// next crossword, or returns to the difficulty selection when none is left.
// The gameplay view implements it.

#include <string_view>

namespace Assets::Scripts::Managers {

class IGameplayNavigator {
public:
    static constexpr std::string_view TypeFullName = "Assets.Scripts.Managers.IGameplayNavigator";

    virtual ~IGameplayNavigator() = default;
    virtual void GoToNextCrossword() = 0;

protected:
    IGameplayNavigator() = default;
    IGameplayNavigator(const IGameplayNavigator&) = default;
    IGameplayNavigator& operator=(const IGameplayNavigator&) = default;
};

}  // namespace Assets::Scripts::Managers
