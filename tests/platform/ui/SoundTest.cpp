/*
 * Writes a small tone, a damaged sound and a damaged picture into a temporary folder, points the
 * resource search path at it, and checks what can be played or loaded. The player is shared by the
 * whole process, so the fixture closes it and clears the path after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "../TempFolder.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprites.h"

namespace platform {
namespace {

// A mono 16-bit WAV of a short tone.
std::string toneWav(int samples) {
  // Appends the low bytes of a value, lowest first, as WAV requires: 22050 is 0x5622 and is
  // written as 22 56.
  auto put = [](std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  std::string wav = "RIFF";
  // The size leaves out the first 8 bytes: 2205 samples give 4446 in a file of 4454.
  put(wav, 36 + static_cast<uint32_t>(samples) * 2, 4);
  wav += "WAVEfmt ";
  put(wav, 16, 4);
  put(wav, 1, 2);      // PCM
  put(wav, 1, 2);      // mono
  put(wav, 22050, 4);  // rate
  put(wav, 44100, 4);  // bytes a second
  put(wav, 2, 2);
  put(wav, 16, 2);
  wav += "data";
  put(wav, static_cast<uint32_t>(samples) * 2, 4);
  // A square wave with a period of 50 samples; the mask keeps the low 16 bits, so -3000 becomes
  // 0xF448.
  for (int i = 0; i < samples; ++i) put(wav, static_cast<uint32_t>((i % 50 < 25) ? 3000 : -3000) & 0xFFFF, 2);
  return wav;
}

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    // SDL reads this variable when audio starts, so it must be set before open().
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    folder_.write("sounds/click.wav", toneWav(2205));
    folder_.write("sounds/broken.wav", "RIFF not a wave");
    folder_.write("pictures/dot.png", "not a picture");
    Resources::setSearchPath({folder_.path()});
  }
  ~SoundTest() override {
    audio::SoundPlayer::shared().close();
    Resources::setSearchPath({});
  }
  testing::TempFolder folder_;
};

TEST_F(SoundTest, PlaysWavResourcesSilentlyOnTheDummyDevice) {
  audio::SoundPlayer& player = audio::SoundPlayer::shared();
  EXPECT_FALSE(player.play("sounds/click")) << "nothing plays before the device is open";
  ASSERT_TRUE(player.open());
  EXPECT_TRUE(player.play("sounds/click"));
  EXPECT_TRUE(audio::AudioSource("sounds/click").play());
  EXPECT_FALSE(player.play("sounds/broken")) << "a damaged file is refused, not played";
  EXPECT_FALSE(player.play("sounds/missing"));
}

TEST_F(SoundTest, UnreadablePictureResourceGivesNoSprite) {
  EXPECT_EQ(render::SpriteStore::shared().get("pictures/dot"), nullptr);
}

}  // namespace
}  // namespace platform
