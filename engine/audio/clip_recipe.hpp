#pragma once
// What the synthesiser renders: a clip described as tones. Times are seconds from
// the clip's start, frequencies hertz, volumes linear gains.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::audio {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// Attack rises from 0 to full, decay falls to the sustain level, which holds until
// the tone's duration ends; the release then falls to 0.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;  // fraction of full level
    double release = 0.05;
};

struct Vibrato {
    double rate = 5.0;             // hertz
    double depthSemitones = 0.25;  // the pitch swings this far either way
};

struct Tone {
    Waveform waveform = Waveform::Sine;
    double start = 0;
    double duration = 0.1;  // held time; the release sounds after it
    double startFrequency = 440;
    double endFrequency = 440;  // reached at the end of the held time, gliding evenly in pitch
    double volume = 1;
    Envelope envelope{};
    std::optional<Vibrato> vibrato{};
    std::optional<double> lowPassHertz{};  // a gentle one-pole filter that softens bright waves
    double pan = 0;  // −1 left … 1 right; stereo clips only
};

struct ClipRecipe {
    std::string name;
    std::vector<Tone> tones;
    int channels = 1;
    // Seconds; 0 ends the clip when the last release has faded.
    double length = 0;
    // A looping clip has a fixed length; what sounds past its end wraps round to its
    // start, so the clip joins itself without a click or a gap.
    bool loop = false;
    double volume = 1;
    uint32_t seed = 1;  // for noise
};

}  // namespace engine::audio
