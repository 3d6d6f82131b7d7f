#include "art/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <utility>

#include <glm/gtc/constants.hpp>

namespace art {
namespace {

using engine::SoundData;

enum class Wave { Sine, Square, Pulse, Triangle, Noise };

// A note of a track: MIDI number (0 for a rest) and length in beats.
struct Note {
    int midi;
    float beats;
};

float Frequency(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

class Mixer {
public:
    explicit Mixer(float seconds)
        : _buffer(static_cast<std::size_t>(seconds * SoundSynth::kSampleRate), 0.0f) {}

    // Adds a tone sliding from `from` to `to` Hz, with a short attack and a decay to silence.
    void Tone(float start, float length, float from, float to, Wave wave, float volume,
              float decay = 1.0f) {
        const int rate = SoundSynth::kSampleRate;
        const auto first = static_cast<std::size_t>(start * rate);
        const auto count = static_cast<std::size_t>(length * rate);
        double phase = 0.0;
        for (std::size_t i = 0; i < count && first + i < _buffer.size(); ++i) {
            const float t = static_cast<float>(i) / rate;
            const float u = t / length;
            const float freq = from + (to - from) * u;
            phase += freq / rate;
            const float attack = std::min(1.0f, t / 0.005f);
            const float release = std::min(1.0f, (length - t) / 0.01f);
            const float envelope = attack * release * std::pow(1.0f - u, decay);
            _buffer[first + i] += volume * envelope * Sample(wave, phase);
        }
    }

    // Plays a melody from `start`; returns where it ended.
    float Melody(float start, float beat, const std::vector<Note>& notes, Wave wave, float volume,
                 float gate = 0.9f) {
        float t = start;
        for (const Note& n : notes) {
            if (n.midi > 0) {
                const float f = Frequency(static_cast<float>(n.midi));
                Tone(t, n.beats * beat * gate, f, f, wave, volume, 0.6f);
            }
            t += n.beats * beat;
        }
        return t;
    }

    std::vector<float> Finish(float peak = 0.8f) {
        float loudest = 0.0f;
        for (float s : _buffer) {
            loudest = std::max(loudest, std::abs(s));
        }
        if (loudest > 0.0f) {
            for (float& s : _buffer) {
                s *= peak / loudest;
            }
        }
        return std::move(_buffer);
    }

private:
    float Sample(Wave wave, double phase) {
        const double p = phase - std::floor(phase);
        switch (wave) {
            case Wave::Sine:
                return static_cast<float>(std::sin(p * glm::two_pi<double>()));
            case Wave::Square:
                return p < 0.5 ? 0.6f : -0.6f;
            case Wave::Pulse:
                return p < 0.25 ? 0.6f : -0.6f;
            case Wave::Triangle:
                return static_cast<float>(4.0 * std::abs(p - 0.5) - 1.0);
            case Wave::Noise:
                _noise = _noise * 1664525u + 1013904223u;
                return static_cast<float>(_noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
        }
        return 0.0f;
    }

    std::vector<float> _buffer;
    std::uint32_t _noise = 12345u;
};

SoundData Clip(std::vector<float> samples, bool music = false) {
    return SoundData{std::move(samples), SoundSynth::kSampleRate, music};
}

SoundData Chime() {
    Mixer m(0.4f);
    m.Tone(0.0f, 0.08f, Frequency(83), Frequency(83), Wave::Square, 0.5f, 0.3f);
    m.Tone(0.07f, 0.3f, Frequency(88), Frequency(88), Wave::Square, 0.5f, 1.5f);
    return Clip(m.Finish(0.6f));
}

SoundData Key() {
    Mixer m(0.5f);
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        const float f = Frequency(static_cast<float>(notes[i]));
        m.Tone(0.07f * static_cast<float>(i), 0.25f, f, f, Wave::Sine, 0.5f, 2.0f);
    }
    return Clip(m.Finish(0.6f));
}

SoundData Door() {
    Mixer m(0.5f);
    m.Tone(0.0f, 0.35f, 220.0f, 90.0f, Wave::Triangle, 0.6f, 1.0f);
    m.Tone(0.3f, 0.2f, 70.0f, 50.0f, Wave::Sine, 0.8f, 2.0f);
    m.Tone(0.3f, 0.08f, 0.0f, 0.0f, Wave::Noise, 0.3f, 2.0f);
    return Clip(m.Finish(0.7f));
}

SoundData Click() {
    Mixer m(0.06f);
    m.Tone(0.0f, 0.04f, 1200.0f, 900.0f, Wave::Square, 0.5f, 3.0f);
    return Clip(m.Finish(0.5f));
}

SoundData Jump() {
    Mixer m(0.3f);
    m.Tone(0.0f, 0.28f, 280.0f, 820.0f, Wave::Pulse, 0.5f, 1.0f);
    return Clip(m.Finish(0.55f));
}

SoundData Win() {
    Mixer m(1.6f);
    const float beat = 0.12f;
    float t = m.Melody(0.0f, beat, {{72, 1}, {76, 1}, {79, 1}, {84, 2}, {79, 1}, {84, 4}},
                       Wave::Square, 0.4f);
    m.Melody(0.0f, beat, {{60, 3}, {64, 3}, {67, 5}}, Wave::Triangle, 0.5f);
    m.Tone(t - 4 * beat, 0.6f, Frequency(76), Frequency(76), Wave::Triangle, 0.3f, 1.0f);
    return Clip(m.Finish());
}

SoundData Lose() {
    Mixer m(1.5f);
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        const float f = Frequency(static_cast<float>(notes[i]));
        m.Tone(0.25f * static_cast<float>(i), 0.24f, f, f, Wave::Square, 0.4f, 0.5f);
    }
    m.Tone(0.75f, 0.7f, Frequency(64), Frequency(62), Wave::Square, 0.4f, 1.0f);
    return Clip(m.Finish(0.6f));
}

SoundData Step() {
    Mixer m(0.07f);
    m.Tone(0.0f, 0.06f, 0.0f, 0.0f, Wave::Noise, 0.3f, 3.0f);
    m.Tone(0.0f, 0.05f, 140.0f, 80.0f, Wave::Sine, 0.5f, 2.0f);
    return Clip(m.Finish(0.35f));
}

SoundData Spell() {
    Mixer m(1.0f);
    for (int i = 0; i < 14; ++i) {
        const float t = 0.05f * static_cast<float>(i);
        const float f = Frequency(84.0f + static_cast<float>((i * 7) % 12) + i * 0.5f);
        m.Tone(t, 0.2f, f, f * 1.02f, Wave::Sine, 0.35f, 2.0f);
    }
    m.Tone(0.0f, 0.9f, 400.0f, 1600.0f, Wave::Triangle, 0.1f, 1.0f);
    return Clip(m.Finish(0.6f));
}

SoundData Blip() {
    Mixer m(0.1f);
    m.Tone(0.0f, 0.09f, 660.0f, 700.0f, Wave::Sine, 0.5f, 1.5f);
    return Clip(m.Finish(0.4f));
}

// A calm tune in C major: lead, bass on the first and third beats, 32 beats at 110 bpm.
SoundData MusicMenu() {
    const float beat = 60.0f / 110.0f;
    Mixer m(32 * beat);
    m.Melody(0.0f, beat,
             {{76, 1}, {79, 1}, {84, 1}, {79, 1}, {81, 1}, {79, 1}, {76, 2}, {77, 1}, {81, 1},
              {79, 1}, {76, 1}, {74, 2}, {67, 2}, {76, 1}, {79, 1}, {84, 1}, {86, 1}, {88, 1},
              {86, 1}, {84, 2}, {81, 1}, {77, 1}, {74, 1}, {71, 1}, {72, 4}},
             Wave::Triangle, 0.45f);
    const int roots[] = {48, 45, 41, 43, 48, 45, 43, 48};
    for (int bar = 0; bar < 8; ++bar) {
        const float t = static_cast<float>(bar) * 4 * beat;
        m.Melody(t, beat, {{roots[bar], 2}, {roots[bar] + 7, 2}}, Wave::Sine, 0.5f, 0.8f);
    }
    return Clip(m.Finish(0.5f), true);
}

// A lively tune in G major: square lead, pumping bass, off-beat hats, 32 beats at 140 bpm.
SoundData MusicLevel() {
    const float beat = 60.0f / 140.0f;
    Mixer m(32 * beat);
    m.Melody(0.0f, beat,
             {{79, .5f}, {81, .5f}, {83, .5f}, {86, .5f}, {83, 1},   {79, 1},   {81, .5f},
              {83, .5f}, {81, .5f}, {79, .5f}, {76, 2},   {72, .5f}, {76, .5f}, {79, .5f},
              {84, .5f}, {83, 1},   {81, 1},   {79, .5f}, {81, .5f}, {78, .5f}, {74, .5f},
              {79, 2},   {79, .5f}, {83, .5f}, {86, .5f}, {91, .5f}, {88, 1},   {86, 1},
              {84, .5f}, {83, .5f}, {81, .5f}, {79, .5f}, {81, 2},   {83, .5f}, {81, .5f},
              {79, .5f}, {76, .5f}, {78, 1},   {81, 1},   {79, 3},   {0, 1}},
             Wave::Pulse, 0.3f, 0.8f);
    const int roots[] = {43, 40, 48, 50, 43, 48, 50, 43};
    for (int bar = 0; bar < 8; ++bar) {
        const float t = static_cast<float>(bar) * 4 * beat;
        const int r = roots[bar];
        m.Melody(t, beat,
                 {{r, .5f},
                  {r + 12, .5f},
                  {r, .5f},
                  {r + 12, .5f},
                  {r, .5f},
                  {r + 12, .5f},
                  {r + 7, .5f},
                  {r + 12, .5f}},
                 Wave::Triangle, 0.45f, 0.7f);
        for (int b = 0; b < 4; ++b) {
            m.Tone(t + (static_cast<float>(b) + 0.5f) * beat, 0.04f, 0, 0, Wave::Noise, 0.08f, 2);
        }
    }
    return Clip(m.Finish(0.5f), true);
}

bool Has(const std::string& name, const std::vector<const char*>& words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return name.find(w) != std::string::npos; });
}

}  // namespace

SoundSynth::Kind SoundSynth::KindOf(const std::string& clipName) {
    std::string name = clipName;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Has(name, {"music"})) {
        return Has(name, {"menu", "map", "story"}) ? Kind::MusicMenu : Kind::MusicLevel;
    }
    static const std::vector<std::pair<Kind, std::vector<const char*>>> table = {
        {Kind::Spell, {"spell", "magic", "sparkle", "wizard"}},
        {Kind::Win, {"win", "victory", "fanfare", "complete"}},
        {Kind::Lose, {"lose", "fail", "death", "gameover", "hurt"}},
        {Kind::Key, {"key"}},
        {Kind::Door, {"door", "gate"}},
        {Kind::Jump, {"jump"}},
        {Kind::Step, {"step", "foot"}},
        {Kind::Chime, {"coin", "pickup", "bonus", "item", "chime", "collect"}},
        {Kind::Click, {"click", "button", "tap", "press"}},
    };
    for (const auto& [kind, words] : table) {
        if (Has(name, words)) {
            return kind;
        }
    }
    return Kind::Blip;
}

SoundData SoundSynth::Make(Kind kind) {
    switch (kind) {
        case Kind::Chime:
            return Chime();
        case Kind::Key:
            return Key();
        case Kind::Door:
            return Door();
        case Kind::Click:
            return Click();
        case Kind::Jump:
            return Jump();
        case Kind::Win:
            return Win();
        case Kind::Lose:
            return Lose();
        case Kind::Step:
            return Step();
        case Kind::Spell:
            return Spell();
        case Kind::MusicMenu:
            return MusicMenu();
        case Kind::MusicLevel:
            return MusicLevel();
        case Kind::Blip:
            return Blip();
    }
    return Blip();
}

}  // namespace art
