// The player's comfort settings beyond the original switches: the sound and music volumes,
// the swipe sensitivity, reduced motion, the pointer to the next task point, captions for the
// sounds that carry meaning and the phone's short vibrations. Each lives
// under its own preference key, so the original keys keep their meaning; nothing is cached,
// so a value stored in one run is the value the next run starts with.
#pragma once

#include <string>

class ComfortSettings {
public:
    // Volumes in percent, 0 to 100; both start at full.
    static constexpr int kMaxVolume = 100;
    // Swipe sensitivity in percent of the standard swipe length, 50 (longer swipes) to 200
    // (shorter swipes); it starts at 100.
    static constexpr int kMinSensitivity = 50;
    static constexpr int kMaxSensitivity = 200;

    static inline const std::string kSoundVolumeKey = "SndVol";
    static inline const std::string kMusicVolumeKey = "MscVol";
    static inline const std::string kSensitivityKey = "SwpSens";
    static inline const std::string kReduceMotionKey = "RdcMot";
    static inline const std::string kTaskPointerKey = "TaskPtr";
    static inline const std::string kSoundCaptionsKey = "SndCapt";
    static inline const std::string kVibrationKey = "Vibrate";

    // Out-of-range values are clamped on the way in and on the way out (a hand-edited store).
    static int SoundVolume();
    static void SetSoundVolume(int percent);
    static int MusicVolume();
    static void SetMusicVolume(int percent);
    static int SwipeSensitivity();
    static void SetSwipeSensitivity(int percent);
    static bool ReduceMotion();
    static void SetReduceMotion(bool on);
    // On until the player turns it off.
    static bool TaskPointer();
    static void SetTaskPointer(bool on);
    // Off until the player turns them on.
    static bool SoundCaptions();
    static void SetSoundCaptions(bool on);
    // The player's switch, on until turned off.
    static bool Vibration();
    static void SetVibration(bool on);
    // Whether the phone is to vibrate: the switch is on and Reduce motion is off.
    static bool VibrationActive();

    // The swipe length in pixels for a standard length at the current sensitivity.
    static float SwipeLength(float standardPixels);
};
