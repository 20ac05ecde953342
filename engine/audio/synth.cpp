/*
 * Builds a clip by adding tones into one buffer of doubles and clipping the sum at the end. Render
 * first passes every tone through Sanitise, which bounds its numbers and turns its times into
 * frames; the helpers after it rely on those bounds and do not check again. ClipFrames then fixes
 * the length, and each tone runs frame by frame through oscillator, low-pass, envelope and pan,
 * carrying its phase and filter state from one frame to the next.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {
namespace {

constexpr double KRate = AudioClip::KSampleRate;
constexpr double KNyquist = KRate / 2.0;

// Finite and within [low, high]; anything else becomes `fallback`.
double Sane(double value, double low, double high, double fallback) {
    // Infinity also becomes the fallback instead of the nearest bound, so an infinite duration
    // gives 0 seconds, not the maximum.
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

long long Frames(double seconds) { return std::llround(seconds * KRate); }

// A small generator whose sequence is the same on every platform, unlike the
// standard distributions.
class NoiseSource final {
public:
    // A state of 0 would stay 0 through every shift and xor, so seed 0 is replaced by a fixed
    // non-zero value.
    explicit NoiseSource(uint32_t seed) : _state(seed != 0 ? seed : 0x9E3779B9u) {}

    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Maps the state, which runs from 1 to 4294967295, onto -1 to 1.
        return static_cast<double>(_state) / 2147483647.5 - 1.0;
    }

private:
    uint32_t _state;
};

struct SaneTone {
    Tone tone;
    long long startFrame;
    long long holdFrames;
    long long releaseFrames;

    // Frames that sound, the last release frame (at level 0) included.
    long long SoundingFrames() const { return holdFrames + releaseFrames + 1; }
};

SaneTone Sanitise(const Tone& raw) {
    Tone tone = raw;
    const double maxSeconds = Synth::KMaxClipSeconds;
    tone.start = Sane(tone.start, 0, maxSeconds, 0);
    tone.duration = Sane(tone.duration, 0, maxSeconds, 0);
    tone.startFrequency = Sane(tone.startFrequency, 0, KNyquist, 0);
    tone.endFrequency = Sane(tone.endFrequency, 0, KNyquist, 0);
    tone.volume = Sane(tone.volume, 0, 1e3, 0);
    tone.pan = Sane(tone.pan, -1, 1, 0);
    Envelope& envelope = tone.envelope;
    envelope.attack = Sane(envelope.attack, 0, maxSeconds, 0);
    envelope.decay = Sane(envelope.decay, 0, maxSeconds, 0);
    envelope.sustain = Sane(envelope.sustain, 0, 1, 0);
    envelope.release = Sane(envelope.release, 0, maxSeconds, 0);
    if (tone.vibrato) {
        tone.vibrato->rate = Sane(tone.vibrato->rate, 0, KNyquist, 0);
        tone.vibrato->depthSemitones = Sane(tone.vibrato->depthSemitones, 0, 24, 0);
    }
    // A cutoff that is not finite becomes the Nyquist frequency, which filters very little, while
    // one below 1 Hz is raised to 1.
    if (tone.lowPassHertz) tone.lowPassHertz = Sane(*tone.lowPassHertz, 1, KNyquist, KNyquist);
    return {tone, Frames(tone.start), Frames(tone.duration), Frames(envelope.release)};
}

// The envelope's level while the tone is held, `seconds` after it started.
double HeldLevel(const Envelope& envelope, double seconds) {
    // A zero attack or decay never reaches its division, because the comparison before it fails.
    // With attack 0.1, decay 0.2 and sustain 0.5, the level 0.2 s in is 1 - 0.5 * 0.1 / 0.2 =
    // 0.75.
    if (seconds < envelope.attack) return seconds / envelope.attack;
    seconds -= envelope.attack;
    if (seconds < envelope.decay) return 1.0 - (1.0 - envelope.sustain) * seconds / envelope.decay;
    return envelope.sustain;
}

double EnvelopeLevel(const SaneTone& tone, long long frame) {
    const Envelope& envelope = tone.tone.envelope;
    if (frame < tone.holdFrames) return HeldLevel(envelope, static_cast<double>(frame) / KRate);
    if (tone.releaseFrames == 0) return 0.0;
    const double released = static_cast<double>(frame - tone.holdFrames) / static_cast<double>(tone.releaseFrames);
    // The release fades from the level reached when the hold ended, so a tone shorter than its
    // attack does not jump. With 4 release frames the factors are 1, 0.75, 0.5, 0.25 and 0, five
    // frames in all, which is why SoundingFrames adds one.
    return HeldLevel(envelope, static_cast<double>(tone.holdFrames) / KRate) * std::max(0.0, 1.0 - released);
}

double Frequency(const SaneTone& tone, long long frame) {
    const Tone& t = tone.tone;
    double frequency = t.endFrequency;
    if (frame < tone.holdFrames) {
        const double along = static_cast<double>(frame) / static_cast<double>(tone.holdFrames);
        // Between two positive frequencies the glide is even in pitch: 220 to 880 passes 440
        // halfway. A ratio with 0 is unusable, so such a glide is linear in hertz.
        frequency = t.startFrequency > 0 && t.endFrequency > 0
                        ? t.startFrequency * std::pow(t.endFrequency / t.startFrequency, along)
                        : t.startFrequency + (t.endFrequency - t.startFrequency) * along;
    }
    if (t.vibrato) {
        const double swing = std::sin(2.0 * std::numbers::pi * t.vibrato->rate * static_cast<double>(frame) / KRate);
        // Depth is in semitones either way: a depth of 12 at full swing doubles or halves the
        // frequency.
        frequency *= std::pow(2.0, t.vibrato->depthSemitones * swing / 12.0);
    }
    return frequency;
}

// One period over phase [0, 1); every wave but noise starts at 0 or its low edge.
double Oscillate(Waveform waveform, double phase, NoiseSource& noise) {
    switch (waveform) {
        case Waveform::Sine: return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Triangle:
            if (phase < 0.25) return 4.0 * phase;
            if (phase < 0.75) return 2.0 - 4.0 * phase;
            return 4.0 * phase - 4.0;
        case Waveform::Square: return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Saw: return 2.0 * phase - 1.0;
        // Noise ignores the phase, so a tone's frequencies and vibrato do not change it.
        case Waveform::Noise: return noise.Next();
    }
    return 0.0;
}

long long ClipFrames(const ClipRecipe& recipe, const std::vector<SaneTone>& tones) {
    long long frames = 0;
    // A missing, negative or non-finite length becomes 0, and the clip then lasts until the end of
    // its last tone. A positive length wins even if it cuts tones off.
    const double length = Sane(recipe.length, 0, Synth::KMaxClipSeconds, 0);
    if (length > 0) {
        frames = Frames(length);
    } else {
        for (const SaneTone& tone : tones) frames = std::max(frames, tone.startFrame + tone.SoundingFrames());
    }
    // Start, hold and release may each be as long as the longest clip, so their sum still needs
    // this cap.
    return std::min(frames, Frames(Synth::KMaxClipSeconds));
}

}  // namespace

AudioClipPtr Synth::Render(const ClipRecipe& recipe) const {
    std::vector<SaneTone> tones;
    tones.reserve(recipe.tones.size());
    for (const Tone& tone : recipe.tones) tones.push_back(Sanitise(tone));
    const int channels = recipe.channels == 2 ? 2 : 1;
    const long long frames = ClipFrames(recipe, tones);
    const double recipeVolume = Sane(recipe.volume, 0, 1e3, 0);
    std::vector<double> mix(static_cast<std::size_t>(frames * channels), 0.0);

    // With no frames the buffer is empty and the wrap below would divide by zero, so no tone is
    // rendered.
    for (std::size_t index = 0; index < tones.size() && frames > 0; ++index) {
        const SaneTone& tone = tones[index];
        const Tone& t = tone.tone;
        if (!recipe.loop && tone.startFrame >= frames) continue;
        // Every tone has its own noise sequence, derived from its index, so appending a tone
        // leaves the noise of earlier ones unchanged.
        NoiseSource noise(recipe.seed ^ static_cast<uint32_t>(index * 0x9E3779B9u));
        // The share of the gap to the new wave value that the filter closes per frame: about 0.13
        // for 1000 Hz, and 1 without a low-pass, which passes the wave through unchanged.
        const double smoothing =
            t.lowPassHertz ? 1.0 - std::exp(-2.0 * std::numbers::pi * *t.lowPassHertz / KRate) : 1.0;
        const double gain = t.volume * recipeVolume;
        // Panning only lowers the far side: 0 keeps both at full gain, 0.5 gives left 0.5 and
        // right 1. Mono ignores pan.
        const double left = channels == 2 ? std::min(1.0, 1.0 - t.pan) : 1.0;
        const double right = std::min(1.0, 1.0 + t.pan);
        // A loop's tail wraps round once; sounding longer than the loop would only pile up on itself.
        const long long sounding = recipe.loop ? std::min(tone.SoundingFrames(), frames) : tone.SoundingFrames();
        double phase = 0;
        double filtered = 0;
        for (long long frame = 0; frame < sounding; ++frame) {
            long long at = tone.startFrame + frame;
            if (at >= frames) {
                if (!recipe.loop) break;
                // In a loop of 1000 frames, frame 150 of a tone starting at 900 lands on frame 50.
                at %= frames;
            }
            const double wave = Oscillate(t.waveform, phase, noise);
            filtered += smoothing * (wave - filtered);
            const double sample = filtered * EnvelopeLevel(tone, frame) * gain;
            const auto slot = static_cast<std::size_t>(at * channels);
            mix[slot] += sample * left;
            if (channels == 2) mix[slot + 1] += sample * right;
            // Phase is accumulated rather than computed from the frame number, so the wave stays
            // continuous while the frequency changes. Strong vibrato can advance it by more than
            // one period, hence floor rather than subtracting 1.
            phase += Frequency(tone, frame) / KRate;
            phase -= std::floor(phase);
        }
    }

    std::vector<float> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [](double sample) { return static_cast<float>(std::clamp(sample, -1.0, 1.0)); });
    return std::make_shared<AudioClip>(recipe.name, channels, std::move(samples));
}

}  // namespace engine::audio
