// The mixer plays the game's clips as overlapping one-shots at their volume,
// pauses the device while nothing plays, and leaves the game silent when no
// sound device opens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/sdl/SdlMixerAudioDevice.h"
#include "platform/ui/AudioClip.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Engine::Testing {
namespace {

// SDL takes its audio driver from the environment, which outlives a test, so the fixture keeps the
// value it found and puts it back.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // An unset variable gives null, which a std::string must not be built from. It is kept as
        // empty, and TearDown then unsets the variable.
        _savedDriver = driver ? driver : "";
    }
    void TearDown() override {
        if (_savedDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", _savedDriver.c_str(), 1);
        // The mixers are locals of the test bodies and are gone by now. Shutting SDL down makes
        // the next test start its audio afresh with its own driver.
        SDL_Quit();
    }
    // The variable must be set before the device opens. A null result means that no device opened.
    static std::unique_ptr<SdlMixerAudioDevice> Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return SdlMixerAudioDevice::Open(Resources::Root().string());
    }

private:
    std::string _savedDriver;
};

TEST_F(SdlAudioTest, EveryNamedClipLoadsAndOneShotsOverlap) {
    LogCapture log;  // a clip that does not load is an error
    auto mixer = Open("dummy");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->DriverName(), "dummy");
    std::vector<std::string> names = {"sounds/key", "sounds/word_filled", "sounds/crossword_solved",
                                      "sounds/button_click", "sounds/font_style_1", "sounds/font_style_2",
                                      "sounds/font_style_3"};
    for (char c = 'a'; c <= 'z'; ++c) names.push_back(std::string("sounds/pencil_") + c);
    for (const auto& name : names) EXPECT_TRUE(mixer->Preload(*AudioClip::Get(name))) << name;
    // The longest clip (1.6 s) three times at once: all three play, none cuts another off.
    const AudioClip& solved = *AudioClip::Get("sounds/crossword_solved");
    for (int i = 0; i < 3; ++i) mixer->PlayOneShot(solved, 1.0f);
    EXPECT_EQ(mixer->PlayingCount(), 3);
    mixer->PlayOneShot(solved, 0.0f);  // volume 0 plays nothing
    EXPECT_EQ(mixer->PlayingCount(), 3);
}

TEST_F(SdlAudioTest, VolumeScalesWhatIsHeard) {
    TemporaryFolder folder;
    // Plays one clip into a raw file through the disk driver and returns the largest sample
    // magnitude, or -1 when the driver does not open. The inner block destroys the mixer before
    // the file is read, so the output is complete.
    auto peakAt = [&](float volume) {
        std::string file = folder.File("out" + std::to_string(volume) + ".raw");
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        {
            auto mixer = Open("disk");
            if (!mixer) return -1;
            mixer->PlayOneShot(*AudioClip::Get("sounds/key"), volume);
            // Waits at most 100 x 10 ms, so a clip that never ends cannot hang the test.
            for (int i = 0; i < 100 && mixer->PlayingCount() > 0; ++i) SDL_Delay(10);
        }
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int peak = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            // Joins two bytes, low one first: 0x34 0x12 becomes 0x1234, or 4660. Without the
            // unsigned casts a low byte of 0x80 or more would extend its sign over the high byte.
            auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                    (static_cast<unsigned char>(bytes[i + 1]) << 8));
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    };
    int loud = peakAt(1.0f);
    int quiet = peakAt(0.25f);
    unsetenv("SDL_DISKAUDIOFILE");
    if (loud < 0) GTEST_SKIP() << "SDL's disk audio driver is not available";
    // A strong loud peak keeps the ratio below meaningful and its divisor above zero.
    ASSERT_GT(loud, 5000);
    // With a loud peak of 8000 the quiet one must lie between 1760 and 2240.
    EXPECT_NEAR(static_cast<double>(quiet) / loud, 0.25, 0.03);
}

TEST_F(SdlAudioTest, TheDeviceIsPausedWhileNothingPlays) {
    auto mixer = Open("dummy");
    ASSERT_TRUE(mixer);
    EXPECT_TRUE(mixer->IsPaused());
    EXPECT_EQ(mixer->MillisecondsUntilQuiet(), 0);
    mixer->PlayOneShot(*AudioClip::Get("sounds/key"), 1.0f);
    EXPECT_FALSE(mixer->IsPaused());
    const int until = mixer->MillisecondsUntilQuiet();
    EXPECT_GT(until, 0);
    EXPECT_LT(until, 2000);
    EXPECT_FALSE(mixer->PauseIfQuiet());  // still playing
    // Waits up to 3 s, beyond the 2 s limit checked above.
    for (int i = 0; i < 300 && mixer->MillisecondsUntilQuiet() > 0; ++i) SDL_Delay(10);
    EXPECT_TRUE(mixer->PauseIfQuiet());
    mixer->PlayOneShot(*AudioClip::Get("sounds/key"), 1.0f);  // a later play resumes it
    EXPECT_FALSE(mixer->IsPaused());
}

TEST_F(SdlAudioTest, NoSoundDeviceLeavesTheGameSilentWithoutASecondTry) {
    LogCapture log;
    auto mixer = Open("no-such-driver");
    EXPECT_FALSE(mixer);
    EXPECT_TRUE(log.Contains("Audio. No sound device"));
    EXPECT_TRUE(log.Contains("the game runs silent"));
    // The name of the fallback driver in the log would betray a second attempt.
    EXPECT_FALSE(log.Contains("dummy"));
}

}  // namespace
}  // namespace Engine::Testing
