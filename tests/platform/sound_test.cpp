/*
 * Checks that beep and WAV requests are counted, and the last WAV path kept, even when the file
 * does not exist, and that resetting clears the counts and the path.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

TEST(Sound, RequestsAreCountedEvenForAMissingFile) {
    platform::reset_sound_counters();
    platform::beep();
    platform::play_wav(QStringLiteral("/no/such/alert1.wav"));
    EXPECT_EQ(platform::beep_count(), 1);
    EXPECT_EQ(platform::wav_play_count(), 1);
    EXPECT_EQ(platform::last_wav_path(), QStringLiteral("/no/such/alert1.wav"));
    platform::reset_sound_counters();
    EXPECT_EQ(platform::wav_play_count(), 0);
    EXPECT_TRUE(platform::last_wav_path().isEmpty());
}
