// The run's music.
#pragma once

#include "ui/sound_play.h"

namespace jolvak {

inline constexpr std::string_view kClimbMusic = "sound/main_ui_bgm.mp3";
inline constexpr std::string_view kHurryMusic = "sound/main_play_fast_bgm.mp3";
inline constexpr std::string_view kRedMusic = "sound/iron_fever_bgm.mp3";
inline constexpr std::string_view kBlueMusic = "sound/guard_fever_bgm.mp3";
inline constexpr std::string_view kGreenMusic = "sound/hulk_fever_bgm.mp3";

inline void stopMusic() {
    SoundPlayClass::getInstance()->SoundStopBGM();
}

// The stop comes before every start, with no look at what is playing, so asking for the same file
// twice in a row stops it and starts it again.
inline void loopMusic(std::string_view file) {
    stopMusic();
    SoundPlayClass::getInstance()->SoundStartBGM(file, true);
}

} // namespace jolvak
