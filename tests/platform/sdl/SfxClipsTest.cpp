// The committed clips are what the synthesizer renders today (within two
// sample steps, for floating-point differences between builds).
#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/sfx/SoundBank.h"
#include "tools/sfx/WavFile.h"

namespace Tools::Sfx {
namespace {

TEST(SfxClips, CommittedClipsMatchTheSynthesizer) {
    const std::string folder = std::string(CW_SOURCE_DIR) + "/assets/sounds/";
    auto clips = SoundBank::All();
    // The number is pinned, so a clip that is added or lost fails here until the test is changed
    // along with it.
    ASSERT_EQ(clips.size(), 26u + 7u);
    for (const auto& clip : clips) {
        auto committed = WavFile::Read(folder + clip.Name + ".wav");
        ASSERT_TRUE(committed) << clip.Name << ": missing or not a mono 16-bit WAV (run cw_sfx assets/sounds)";
        // The rendering goes through the same conversion to whole samples as a file's contents, so
        // the difference below is in sample steps.
        auto rendered = WavFile::FromFloats(clip.Render(SoundBank::SampleRate), SoundBank::SampleRate);
        EXPECT_EQ(committed->SampleRate, 44100) << clip.Name;
        // The loop indexes both vectors by the rendered length, so unequal lengths must end the
        // test before it.
        ASSERT_EQ(committed->Samples.size(), rendered.Samples.size()) << clip.Name;
        int worst = 0;
        for (std::size_t i = 0; i < rendered.Samples.size(); ++i)
            worst = std::max(worst, std::abs(committed->Samples[i] - rendered.Samples[i]));
        EXPECT_LE(worst, 2) << clip.Name << " differs from the synthesizer: run cw_sfx assets/sounds";
    }
}

}  // namespace
}  // namespace Tools::Sfx
