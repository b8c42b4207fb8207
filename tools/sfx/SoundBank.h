#pragma once
// The game's sound clips: a name (the WAV file's stem) and how to render it.

#include <functional>
#include <string>
#include <vector>

namespace Tools::Sfx {

struct ClipRecipe {
    std::string Name;
    std::function<std::vector<float>(int sampleRate)> Render;
};

class SoundBank {
public:
    static constexpr int SampleRate = 44100;
    // Every clip of the game: pencil_a .. pencil_z, key, word_filled, crossword_solved,
    // button_click, font_style_1 .. font_style_3.
    static std::vector<ClipRecipe> All();
};

}  // namespace Tools::Sfx
