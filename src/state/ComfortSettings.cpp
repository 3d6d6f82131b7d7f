/*
 * Reads and writes the comfort settings straight through PlayerPrefs, one key each. Numbers pass
 * through Stored and Store, which clamp them to the limits the caller gives; switches are kept as
 * 1 or 0, with a default used while the key is absent. SwipeLength, VibrationActive and TextScale
 * turn the raw settings into values ready for use.
 */
#include "state/ComfortSettings.h"

#include <algorithm>

#include "engine/core/Preferences.h"
#include "engine/core/TextScale.h"

namespace {

// With limits 0 and 100 a stored volume of 130 reads as 100. The getter and setter of a setting
// have to pass the same limits, or a value accepted on writing could change on reading.
int Stored(const std::string& key, int fallback, int low, int high) {
    return std::clamp(engine::PlayerPrefs::GetInt(key, fallback), low, high);
}

void Store(const std::string& key, int value, int low, int high) {
    engine::PlayerPrefs::SetInt(key, std::clamp(value, low, high));
}

}  // namespace

int ComfortSettings::SoundVolume() {
    return Stored(kSoundVolumeKey, kMaxVolume, 0, kMaxVolume);
}

void ComfortSettings::SetSoundVolume(int percent) {
    Store(kSoundVolumeKey, percent, 0, kMaxVolume);
}

int ComfortSettings::MusicVolume() {
    return Stored(kMusicVolumeKey, kMaxVolume, 0, kMaxVolume);
}

void ComfortSettings::SetMusicVolume(int percent) {
    Store(kMusicVolumeKey, percent, 0, kMaxVolume);
}

int ComfortSettings::SwipeSensitivity() {
    return Stored(kSensitivityKey, 100, kMinSensitivity, kMaxSensitivity);
}

void ComfortSettings::SetSwipeSensitivity(int percent) {
    Store(kSensitivityKey, percent, kMinSensitivity, kMaxSensitivity);
}

bool ComfortSettings::ReduceMotion() {
    return engine::PlayerPrefs::GetInt(kReduceMotionKey, 0) == 1;
}

void ComfortSettings::SetReduceMotion(bool on) {
    engine::PlayerPrefs::SetInt(kReduceMotionKey, on ? 1 : 0);
}

bool ComfortSettings::TaskPointer() {
    // Only an exact 1 counts as on, so any other stored number turns the pointer off although its
    // default is on.
    return engine::PlayerPrefs::GetInt(kTaskPointerKey, 1) == 1;
}

void ComfortSettings::SetTaskPointer(bool on) {
    engine::PlayerPrefs::SetInt(kTaskPointerKey, on ? 1 : 0);
}

bool ComfortSettings::SoundCaptions() {
    return engine::PlayerPrefs::GetInt(kSoundCaptionsKey, 0) == 1;
}

void ComfortSettings::SetSoundCaptions(bool on) {
    engine::PlayerPrefs::SetInt(kSoundCaptionsKey, on ? 1 : 0);
}

bool ComfortSettings::Vibration() {
    return engine::PlayerPrefs::GetInt(kVibrationKey, 1) == 1;
}

void ComfortSettings::SetVibration(bool on) {
    engine::PlayerPrefs::SetInt(kVibrationKey, on ? 1 : 0);
}

bool ComfortSettings::VibrationActive() {
    return Vibration() && !ReduceMotion();
}

float ComfortSettings::SwipeLength(float standardPixels) {
    // A standard 60 pixels becomes 30 at sensitivity 200 and 120 at 50. The clamp in
    // SwipeSensitivity keeps the divisor at 50 or more, so it is never zero.
    return standardPixels * 100.0f / static_cast<float>(SwipeSensitivity());
}

ComfortSettings::TextSize ComfortSettings::TextSizeSet() {
    // Clamping before the cast means the result is a named size whatever number is stored.
    return static_cast<TextSize>(Stored(kTextSizeKey, 0, 0, static_cast<int>(TextSize::Largest)));
}

void ComfortSettings::SetTextSize(TextSize size) {
    Store(kTextSizeKey, static_cast<int>(size), 0, static_cast<int>(TextSize::Largest));
    // Comes after Store, because ApplyTextSize reads the size back from the preferences.
    ApplyTextSize();
}

ComfortSettings::TextSize ComfortSettings::NextTextSize(TextSize size) {
    return size == TextSize::Largest ? TextSize::Normal
                                     : static_cast<TextSize>(static_cast<int>(size) + 1);
}

float ComfortSettings::TextScale(TextSize size) {
    // A quarter larger each step: the largest asks 21 CSS pixels of the smallest hint (14 at
    // the normal size) on a 390 px wide phone.
    return 1.0f + 0.25f * static_cast<float>(size);
}

void ComfortSettings::ApplyTextSize() {
    engine::TextScale::Set(TextScale(TextSizeSet()));
}

bool ComfortSettings::LeftHanded() {
    return engine::PlayerPrefs::GetInt(kLeftHandedKey, 0) == 1;
}

void ComfortSettings::SetLeftHanded(bool on) {
    engine::PlayerPrefs::SetInt(kLeftHandedKey, on ? 1 : 0);
}
