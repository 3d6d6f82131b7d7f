// The player's comfort settings beyond the original switches: the sound and music volumes,
// the swipe sensitivity, reduced motion, the pointer to the next task point, captions for the
// sounds that carry meaning, the phone's short vibrations, the text size and the left-handed
// HUD. Each lives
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
    static inline const std::string kTextSizeKey = "TxtSize";
    static inline const std::string kLeftHandedKey = "LeftHand";

    // How large the interface's text is drawn, each a step larger than the one before.
    enum class TextSize { Normal, Large, Largest };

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

    static TextSize TextSizeSet();
    static void SetTextSize(TextSize size);
    // The next size, after the largest the normal one: the settings button steps through them.
    static TextSize NextTextSize(TextSize size);
    // How many times the designed size the chosen one is.
    static float TextScale(TextSize size);
    // Puts the stored size in use for the interface's labels (each screen does as it builds,
    // and a change does at once).
    static void ApplyTextSize();
    // The HUD's corners mirrored for a left thumb; off until the player turns it on.
    static bool LeftHanded();
    static void SetLeftHanded(bool on);

    // The swipe length in pixels for a standard length at the current sensitivity.
    static float SwipeLength(float standardPixels);
};
