/*
 * Pins the figures that measure gives for buffers at the lower limit: empty, half a frame and one
 * frame.
 */
#include "art/baker/sounds/sound_checks.h"
#include "art/baker/sounds/voice.h"

#include <gtest/gtest.h>

namespace baker {
namespace {

TEST(SoundChecks, ABufferOfLessThanAFrameIsMeasuredAsNoSoundAndOneFrameAsOne) {
    const SoundFigures none = measure({});
    const SoundFigures part = measure({0.5f});
    for (const auto figure : {&SoundFigures::seconds, &SoundFigures::peak, &SoundFigures::edgeStep,
                              &SoundFigures::edgeBurst, &SoundFigures::joinStep, &SoundFigures::innerStep})
        EXPECT_EQ(part.*figure, none.*figure);

    // Two samples, one for each channel, make a frame. Half of full scale is 20*log10(0.5) = -6.02
    // dB.
    const SoundFigures frame = measure({0.5f, 0.5f});
    EXPECT_DOUBLE_EQ(frame.seconds, 1.0 / kSampleRate);
    EXPECT_NEAR(frame.peak, -6.02, 0.01);
    EXPECT_NEAR(frame.edgeStep, -6.02, 0.01);
    EXPECT_EQ(frame.joinStep, frame.innerStep);
}

} // namespace
} // namespace baker
