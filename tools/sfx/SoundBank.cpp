/*
 * Holds the recipes for the game's clips: each function layers strokes, tones or noise in a Synth,
 * normalizes the result and returns a copy of the samples. SoundBank::All pairs the functions with
 * names but renders nothing; that happens when a recipe's Render is called with a sample rate. The
 * seeds are fixed, so the noise repeats from run to run. Normalize follows the last layer, since
 * it scales what is in the buffer at that moment.
 */
#include "tools/sfx/SoundBank.h"

#include <array>

#include "tools/sfx/Synth.h"

namespace Tools::Sfx {
namespace {

// Pen strokes needed to write each capital letter, and how curved it is (longer strokes).
struct LetterShape {
    int Strokes;
    float Curve;
};
// Indexed by distance from 'A', so the rows must stay in alphabetical order: row 4 is E, with four
// straight strokes.
constexpr std::array<LetterShape, 26> Shapes = {{
    {3, 0.0f}, {2, 0.8f}, {1, 1.0f}, {2, 0.7f}, {4, 0.0f}, {3, 0.0f}, {2, 0.9f}, {3, 0.0f}, {1, 0.0f},
    {1, 0.5f}, {3, 0.0f}, {1, 0.2f}, {1, 0.1f}, {1, 0.1f}, {1, 1.0f}, {2, 0.6f}, {2, 0.9f}, {2, 0.5f},
    {1, 1.0f}, {2, 0.0f}, {1, 0.6f}, {1, 0.0f}, {1, 0.1f}, {2, 0.0f}, {2, 0.0f}, {1, 0.0f},
}};

std::vector<float> Pencil(int sampleRate, int letter) {
    Synth synth(sampleRate, 0.36f, 0xA5A5u + static_cast<std::uint32_t>(letter) * 7919u);
    const LetterShape shape = Shapes[static_cast<std::size_t>(letter)];
    const float strokeLength = 0.05f + 0.05f * shape.Curve + 0.004f * static_cast<float>(letter % 5);
    // Multiplying by 11 modulo 13 spreads neighbouring letters apart: A gets 2100 Hz, B 3090 and C
    // 2910.
    const float centre = 2100.0f + 90.0f * static_cast<float>((letter * 11) % 13);
    float t = 0.004f;
    for (int s = 0; s < shape.Strokes; ++s) {
        float length = strokeLength * (s == 0 ? 1.0f : 0.75f + 0.05f * static_cast<float>((letter + s) % 4));
        synth.Scratch(t, length, centre * (1.0f + 0.06f * static_cast<float>(s)), 1.0f);
        t += length + 0.018f + 0.004f * static_cast<float>((letter + 3 * s) % 3);
    }
    synth.Normalize(0.55f);
    auto samples = synth.Samples();
    // The 0.36 s buffer fits the longest letter, E, at about 0.336 s. The cut falls in the silence
    // after the last stroke, so it makes no click.
    samples.resize(static_cast<std::size_t>((t + 0.01f) * static_cast<float>(sampleRate)));
    return samples;
}

std::vector<float> Key(int sampleRate) {
    Synth synth(sampleRate, 0.07f, 17u);
    synth.Noise(0.0f, 0.012f, 3500.0f, 2500.0f, 0.9f, 0.0005f);
    synth.Tone(0.0f, 0.06f, 1480.0f, 0.5f, 0.001f, 0.012f, {1.0f, 0.3f});
    synth.Normalize(0.6f);
    return synth.Samples();
}

std::vector<float> ButtonClick(int sampleRate) {
    Synth synth(sampleRate, 0.05f, 23u);
    // The -0.25 glide lowers the pitch from 1150 Hz towards 862.5 Hz.
    synth.Tone(0.0f, 0.045f, 1150.0f, 1.0f, 0.0008f, 0.008f, {1.0f, 0.2f, 0.1f}, -0.25f);
    synth.Noise(0.0f, 0.006f, 5000.0f, 3000.0f, 0.4f, 0.0004f);
    synth.Normalize(0.6f);
    return synth.Samples();
}

const std::vector<float> Bell = {1.0f, 0.45f, 0.25f, 0.12f, 0.06f};

std::vector<float> WordFilled(int sampleRate) {
    Synth synth(sampleRate, 0.5f, 31u);
    synth.Tone(0.00f, 0.30f, 659.26f, 0.6f, 0.004f, 0.10f, Bell);  // E5
    synth.Tone(0.09f, 0.41f, 987.77f, 0.6f, 0.004f, 0.14f, Bell);  // B5
    synth.Normalize(0.7f);
    return synth.Samples();
}

std::vector<float> CrosswordSolved(int sampleRate) {
    Synth synth(sampleRate, 1.6f, 37u);
    const std::array<float, 4> notes = {523.25f, 659.26f, 783.99f, 1046.5f};  // C5 E5 G5 C6
    for (std::size_t i = 0; i < notes.size(); ++i) {
        float start = 0.12f * static_cast<float>(i);
        // Each note rings to the end of the 1.6 s buffer, and the last one gets the longer decay.
        synth.Tone(start, 1.6f - start, notes[i], 0.5f, 0.005f, i + 1 == notes.size() ? 0.45f : 0.25f, Bell);
    }
    // A soft chord under the last note.
    synth.Tone(0.36f, 1.24f, 261.63f, 0.25f, 0.02f, 0.5f, {1.0f, 0.3f});
    synth.Tone(0.36f, 1.24f, 392.00f, 0.18f, 0.02f, 0.5f, {1.0f, 0.3f});
    synth.Normalize(0.75f);
    return synth.Samples();
}

std::vector<float> FontStyle(int sampleRate, int style) {
    if (style == 1) {  // handwriting: a quick scribble
        Synth synth(sampleRate, 0.3f, 41u);
        synth.Scratch(0.005f, 0.09f, 2300.0f, 1.0f);
        synth.Scratch(0.11f, 0.07f, 2500.0f, 0.8f);
        synth.Scratch(0.2f, 0.08f, 2200.0f, 0.9f);
        synth.Normalize(0.6f);
        return synth.Samples();
    }
    // Clean styles: a light (2) or a firm (3) pop.
    Synth synth(sampleRate, 0.18f, 43u + static_cast<std::uint32_t>(style));
    // Any style other than 1 or 2 takes the firm pitch and decay. The 0.35 glide raises 880 Hz
    // towards 1188 Hz.
    float pitch = style == 2 ? 880.0f : 587.33f;
    synth.Tone(0.0f, 0.18f, pitch, 1.0f, 0.002f, style == 2 ? 0.035f : 0.05f, {1.0f, 0.25f}, 0.35f);
    synth.Noise(0.0f, 0.01f, 2500.0f, 2000.0f, 0.25f, 0.0005f);
    synth.Normalize(0.65f);
    return synth.Samples();
}

}  // namespace

std::vector<ClipRecipe> SoundBank::All() {
    std::vector<ClipRecipe> clips;
    for (int letter = 0; letter < 26; ++letter) {
        std::string name = "pencil_";
        name += static_cast<char>('a' + letter);
        // letter is captured by value because the recipe runs after the loop has ended.
        clips.push_back({name, [letter](int rate) { return Pencil(rate, letter); }});
    }
    clips.push_back({"key", Key});
    clips.push_back({"word_filled", WordFilled});
    clips.push_back({"crossword_solved", CrosswordSolved});
    clips.push_back({"button_click", ButtonClick});
    for (int style = 1; style <= 3; ++style)
        clips.push_back({"font_style_" + std::to_string(style), [style](int rate) { return FontStyle(rate, style); }});
    return clips;
}

}  // namespace Tools::Sfx
