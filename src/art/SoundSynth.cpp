#include "art/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/assets/AssetRegistry.h"

namespace art {
namespace {

using engine::SoundData;

// Hiss is noise with its highs softened, for wind and rumble.
enum class Wave { Sine, Square, Pulse, Triangle, Noise, Hiss };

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
                return Noise();
            case Wave::Hiss:
                _lowpass += 0.12f * (Noise() - _lowpass);
                return 2.5f * _lowpass;
        }
        return 0.0f;
    }

    float Noise() {
        _noise = _noise * 1664525u + 1013904223u;
        return static_cast<float>(_noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    std::vector<float> _buffer;
    std::uint32_t _noise = 12345u;
    float _lowpass = 0.0f;
};

SoundData Clip(std::vector<float> samples, bool music = false) {
    return SoundData{std::move(samples), SoundSynth::kSampleRate, music};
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

SoundData MenuClick() {
    Mixer m(0.05f);
    m.Tone(0.0f, 0.03f, 1700.0f, 1500.0f, Wave::Triangle, 0.5f, 3.0f);
    return Clip(m.Finish(0.4f));
}

// A ground button pressed down: a low clunk.
SoundData ButtonTap() {
    Mixer m(0.15f);
    m.Tone(0.0f, 0.12f, 320.0f, 180.0f, Wave::Square, 0.4f, 2.0f);
    m.Tone(0.0f, 0.03f, 0.0f, 0.0f, Wave::Noise, 0.3f, 2.0f);
    return Clip(m.Finish(0.5f));
}

// Speech: three short gliding syllables.
SoundData Dialog() {
    Mixer m(0.36f);
    const float pitches[][2] = {{520, 640}, {600, 480}, {560, 700}};
    for (int i = 0; i < 3; ++i) {
        m.Tone(0.12f * static_cast<float>(i), 0.09f, pitches[i][0], pitches[i][1], Wave::Triangle,
               0.5f, 0.8f);
    }
    return Clip(m.Finish(0.5f));
}

// A task done: a quick rising major arpeggio.
SoundData Success() {
    Mixer m(0.45f);
    m.Melody(0.0f, 0.07f, {{72, 1}, {76, 1}, {79, 1}, {84, 3}}, Wave::Square, 0.4f);
    return Clip(m.Finish(0.6f));
}

// A task that did not work: two falling buzzes, "wah-wah".
SoundData Fail() {
    Mixer m(0.55f);
    m.Tone(0.0f, 0.2f, 330.0f, 260.0f, Wave::Square, 0.4f, 0.5f);
    m.Tone(0.24f, 0.3f, 250.0f, 150.0f, Wave::Square, 0.4f, 1.0f);
    return Clip(m.Finish(0.55f));
}

// A quest finished: a bright climbing chord that rings on, gentler than the level's fanfare.
SoundData QuestDone() {
    Mixer m(1.0f);
    const int notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) {
        const float f = Frequency(static_cast<float>(notes[i]));
        m.Tone(0.09f * static_cast<float>(i), 0.9f - 0.09f * static_cast<float>(i), f, f,
               Wave::Triangle, 0.4f, 1.5f);
    }
    m.Tone(0.27f, 0.6f, Frequency(98), Frequency(98), Wave::Sine, 0.25f, 2.0f);
    return Clip(m.Finish(0.6f));
}

// Time bought back: a clock's two bell strokes.
SoundData TimeBonus() {
    Mixer m(0.7f);
    for (int i = 0; i < 2; ++i) {
        const float t = 0.25f * static_cast<float>(i);
        const float f = Frequency(i == 0 ? 81.0f : 88.0f);
        m.Tone(t, 0.45f, f, f, Wave::Sine, 0.5f, 2.5f);
        m.Tone(t, 0.3f, f * 2.76f, f * 2.76f, Wave::Sine, 0.15f, 3.0f);
    }
    return Clip(m.Finish(0.6f));
}

// A boulder set rolling: a deep rumble that slows.
SoundData Rumble() {
    Mixer m(0.9f);
    m.Tone(0.0f, 0.85f, 0.0f, 0.0f, Wave::Hiss, 0.6f, 0.7f);
    m.Tone(0.0f, 0.85f, 95.0f, 45.0f, Wave::Triangle, 0.6f, 0.8f);
    return Clip(m.Finish(0.7f));
}

// An enemy beaten: a springy fall and a pop.
SoundData Defeat() {
    Mixer m(0.5f);
    m.Tone(0.0f, 0.38f, 700.0f, 140.0f, Wave::Triangle, 0.5f, 0.6f);
    m.Tone(0.38f, 0.08f, 900.0f, 1400.0f, Wave::Sine, 0.4f, 1.0f);
    return Clip(m.Finish(0.6f));
}

// Money paid: the till's "ka-ching", a rattle and a long high ring.
SoundData Money() {
    Mixer m(0.8f);
    m.Tone(0.0f, 0.06f, 0.0f, 0.0f, Wave::Noise, 0.4f, 1.5f);
    for (int midi : {88, 95}) {
        const float f = Frequency(static_cast<float>(midi));
        m.Tone(0.07f, 0.7f, f, f, Wave::Pulse, 0.3f, 2.0f);
    }
    return Clip(m.Finish(0.55f));
}

// Time running out: an alarm of four alternating beeps.
SoundData HurryUp() {
    Mixer m(0.8f);
    for (int i = 0; i < 4; ++i) {
        const float f = i % 2 == 0 ? 880.0f : 660.0f;
        m.Tone(0.2f * static_cast<float>(i), 0.16f, f, f, Wave::Square, 0.4f, 0.2f);
    }
    return Clip(m.Finish(0.55f));
}

// The clock's second: a dry woodblock tick.
SoundData Tick() {
    Mixer m(0.05f);
    m.Tone(0.0f, 0.035f, 2400.0f, 2000.0f, Wave::Sine, 0.6f, 4.0f);
    m.Tone(0.0f, 0.008f, 0.0f, 0.0f, Wave::Noise, 0.3f, 1.0f);
    return Clip(m.Finish(0.45f));
}

// The hero sets off: a short whoosh of air.
SoundData Whoosh() {
    Mixer m(0.25f);
    m.Tone(0.0f, 0.24f, 0.0f, 0.0f, Wave::Hiss, 0.5f, 0.0f);
    m.Tone(0.0f, 0.24f, 180.0f, 420.0f, Wave::Sine, 0.15f, 1.0f);
    std::vector<float> samples = m.Finish(0.4f);
    // Swell then fade, as air rushing past.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= std::sin(glm::pi<float>() * static_cast<float>(i) / samples.size());
    }
    return Clip(std::move(samples));
}

// A hit taken: a low thud.
SoundData Thud() {
    Mixer m(0.3f);
    m.Tone(0.0f, 0.28f, 130.0f, 40.0f, Wave::Sine, 0.8f, 1.5f);
    m.Tone(0.0f, 0.06f, 0.0f, 0.0f, Wave::Hiss, 0.5f, 2.0f);
    return Clip(m.Finish(0.7f));
}

// A chord of a tune: its root (MIDI) and whether it is minor.
struct Chord {
    int root;
    bool minor = false;
};

// Eight bars of a tune: the chords, the two rhythms its bars alternate (beats adding up to
// four) and the seed of its melody, so that no two sections sound alike.
struct Section {
    std::vector<Chord> chords;
    std::vector<std::vector<float>> rhythms;
    std::uint32_t seed;
};

// The melody of a section, a seeded walk on the major scale of `key` whose bars start on a
// note of their chord. The last section ends on the key note.
std::vector<Note> Tune(const std::vector<Section>& sections, int key) {
    static const int kScale[] = {0, 2, 4, 5, 7, 9, 11};
    auto midiOf = [key](int degree) {
        const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
        return key + 12 * octave + kScale[degree - 7 * octave];
    };
    std::vector<Note> notes;
    int degree = 2;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        std::uint32_t random = sections[s].seed;
        const auto& chords = sections[s].chords;
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            const auto& rhythm = sections[s].rhythms[bar % sections[s].rhythms.size()];
            const bool last = s + 1 == sections.size() && bar + 1 == chords.size();
            if (last) {
                notes.push_back({key, 4});
                break;
            }
            // The chord's root as a scale degree near the walk, then a third or fifth above.
            const int rootDegree = ((chords[bar].root - key) % 12 + 12) % 12 * 7 / 12;
            for (std::size_t i = 0; i < rhythm.size(); ++i) {
                random = random * 1103515245u + 12345u;
                const int pick = static_cast<int>((random >> 16) % 5u);
                if (i == 0) {
                    const int tone = rootDegree + 2 * (pick % 3);
                    degree = tone + 7 * ((degree - tone + 3) / 7);
                } else {
                    degree += pick - 2;
                }
                degree = std::clamp(degree, -2, 9);
                notes.push_back({midiOf(degree), rhythm[i]});
            }
        }
    }
    return notes;
}

// Root, third and fifth of each bar's chord under the tune, in the given pattern of beats.
void Bass(Mixer& m, float beat, const std::vector<Section>& sections, Wave wave, float volume,
          const std::vector<int>& steps, float noteBeats) {
    float t = 0.0f;
    for (const Section& section : sections) {
        for (const Chord& chord : section.chords) {
            const int third = chord.minor ? 3 : 4;
            const int tones[] = {0, third, 7, 12};
            std::vector<Note> bar;
            for (int step : steps) {
                bar.push_back({chord.root + tones[step], noteBeats});
            }
            m.Melody(t, beat, bar, wave, volume, 0.8f);
            t += 4 * beat;
        }
    }
}

float Beats(const std::vector<Section>& sections) {
    float beats = 0.0f;
    for (const Section& s : sections) {
        beats += 4.0f * static_cast<float>(s.chords.size());
    }
    return beats;
}

// A calm tune in C major at 110 bpm: four sections of eight bars, over a minute before it
// comes round again; a triangle lead over a soft sine bass.
SoundData MusicMenu() {
    const Chord C{48}, Am{45, true}, F{41}, G{43}, Em{40, true}, Dm{50, true};
    const std::vector<Section> tune = {
        {{C, Am, F, G, C, Am, F, G}, {{1, 1, 1, 1}, {2, 1, 1}}, 7u},
        {{F, G, Em, Am, F, G, C, C}, {{1.5f, .5f, 1, 1}, {1, 1, 2}}, 31u},
        {{Am, Em, F, C, Dm, G, C, G}, {{.5f, .5f, 1, 2}, {1, 1, 1, 1}}, 53u},
        {{C, F, Am, G, F, G, C, C}, {{2, 1, 1}, {1, 1, .5f, .5f, 1}}, 97u},
    };
    const float beat = 60.0f / 110.0f;
    Mixer m(Beats(tune) * beat);
    m.Melody(0.0f, beat, Tune(tune, 72), Wave::Triangle, 0.45f);
    Bass(m, beat, tune, Wave::Sine, 0.5f, {0, 2}, 2.0f);
    return Clip(m.Finish(0.5f), true);
}

// A lively tune in G major at 140 bpm: five sections of eight bars, over a minute before it
// comes round again; a pulse lead, a pumping bass and off-beat hats.
SoundData MusicLevel() {
    const Chord G{43}, Em{40, true}, C{48}, D{50}, Am{45, true}, Bm{47, true};
    const std::vector<Section> tune = {
        {{G, Em, C, D, G, Em, C, D}, {{.5f, .5f, .5f, .5f, 1, 1}, {1, .5f, .5f, 2}}, 11u},
        {{C, D, Bm, Em, C, D, G, G}, {{1, 1, .5f, .5f, 1}, {.5f, .5f, 1, 2}}, 23u},
        {{Em, C, G, D, Em, C, Am, D}, {{.5f, .5f, .5f, .5f, .5f, .5f, 1}, {2, 1, 1}}, 41u},
        {{Am, D, G, Em, Am, D, G, G}, {{1.5f, .5f, 1, 1}, {.5f, .5f, .5f, .5f, 2}}, 67u},
        {{G, C, D, G, Em, C, D, G}, {{1, 1, 1, 1}, {.5f, .5f, 1, .5f, .5f, 1}}, 89u},
    };
    const float beat = 60.0f / 140.0f;
    Mixer m(Beats(tune) * beat);
    m.Melody(0.0f, beat, Tune(tune, 79), Wave::Pulse, 0.3f, 0.8f);
    Bass(m, beat, tune, Wave::Triangle, 0.45f, {0, 3, 0, 3, 0, 3, 2, 3}, 0.5f);
    for (float b = 0.5f; b < Beats(tune); b += 1.0f) {
        m.Tone(b * beat, 0.04f, 0, 0, Wave::Noise, 0.08f, 2);
    }
    return Clip(m.Finish(0.5f), true);
}

// The clips the level, the menu and the map ask for, each with a sound of its own.
const std::pair<const char*, SoundData (*)()> kClips[] = {
    {"AudioClick", Click},
    {"sfx:click", MenuClick},
    {"AudioButtonTap", ButtonTap},
    {"AudioDialogDo", Dialog},
    {"AudioActionSucc", Success},
    {"AudioActionFail", Fail},
    {"AudioQuestCompleted", QuestDone},
    {"AudioGameWin", Win},
    {"AudioGameLose", Lose},
    {"AudioKeyCollected", Key},
    {"AudioTimeCollected", TimeBonus},
    {"AudioRollStartCollected", Rumble},
    {"AudioBugBowed", Defeat},
    {"AudioJumpYo", Jump},
    {"AudioMoneySpend", Money},
    {"AudioHurryUp", HurryUp},
    {"AudioTimeTick", Tick},
    {"AudioHeroMove", Whoosh},
    {"AudioBlow1", Thud},
    {"AudioMagicDo", Spell},
    {"MusicSting", MusicLevel},
    {"music:menu", MusicMenu},
};

}  // namespace

std::vector<std::string> SoundSynth::GameClips() {
    std::vector<std::string> names;
    for (const auto& [name, make] : kClips) {
        names.emplace_back(name);
    }
    return names;
}

SoundData SoundSynth::Make(const std::string& clipName) {
    for (const auto& [name, make] : kClips) {
        if (name == clipName) {
            return make();
        }
    }
    return {};
}

void SoundSynth::AddTo(engine::AssetRegistry& assets) {
    for (const auto& [name, make] : kClips) {
        assets.AddSound(
            name, [make = make](const std::string&) { return std::optional<SoundData>(make()); });
    }
}

}  // namespace art
