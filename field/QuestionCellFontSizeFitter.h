#pragma once
// Gives the two clue texts of a two-clue cell one font size: both auto-size
// on their own until their sizes differ, then both are fixed at the smaller.

#include "platform/ui/Text.h"

namespace Assets::Scripts::Views {

class QuestionCellFontSizeFitter {
public:
    // Both texts start at the larger of their two minimum sizes; auto-sizing stays on.
    QuestionCellFontSizeFitter(Engine::Text* text1, Engine::Text* text2);

    // When the two current sizes are not approximately equal, aligns them.
    void Check();
    // Switches auto-sizing off on both texts and gives both the smaller current size.
    void AlignFontSize();
    // Auto-sizing of the first text has been switched off.
    bool IsDone() const;

private:
    Engine::Text* _text1;
    Engine::Text* _text2;
};

}  // namespace Assets::Scripts::Views
