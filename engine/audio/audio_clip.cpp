/*
 * Checks and converts interleaved samples, and makes pitched copies of a clip by resampling. The
 * factory and the resampler build through the one constructor, so every clip passes the same
 * channel and frame checks. Samples are not changed afterwards: a new pitch yields a new clip.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/pitch.hpp"

namespace engine::audio {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _samples(std::move(samples)) {
    // Tested before the modulo below, which would divide by zero for a channel count of 0.
    if (channels != 1 && channels != 2) throw std::invalid_argument("an audio clip has one or two channels");
    if (_samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("an audio clip's samples must fill whole frames");
    }
}

AudioClipPtr AudioClip::FromInt16(std::string name, int channels, const std::vector<int16_t>& samples) {
    std::vector<float> floats(samples.size());
    std::transform(samples.begin(), samples.end(), floats.begin(),
                   [](int16_t sample) { return static_cast<float>(sample) / 32768.0f; });
    return std::make_shared<AudioClip>(std::move(name), channels, std::move(floats));
}

std::vector<int16_t> AudioClip::ToInt16() const {
    std::vector<int16_t> result(_samples.size());
    std::transform(_samples.begin(), _samples.end(), result.begin(), [](float sample) {
        // Scaling by 32767 keeps +1.0 inside the int16 range; 32768 would not fit. The clamp does
        // the same for samples beyond full scale.
        return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return result;
}

AudioClipPtr AudioClip::Resampled(double pitch) const {
    pitch = ClampPitch(pitch);
    const std::size_t frames = FrameCount();
    const auto resultFrames = static_cast<std::size_t>(std::llround(static_cast<double>(frames) / pitch));
    std::vector<float> samples(resultFrames * static_cast<std::size_t>(_channels));
    for (std::size_t frame = 0; frame < resultFrames; ++frame) {
        const double position = static_cast<double>(frame) * pitch;
        // With a clamped pitch of 0.5, 2 frames become 4, read at positions 0, 0.5, 1 and 1.5. The
        // last has no right neighbour, so both indices stay on frame 1 and its value is held. An
        // empty clip gives no result frames, so frames − 1 is never evaluated.
        const auto before = std::min(static_cast<std::size_t>(position), frames - 1);
        const std::size_t after = std::min(before + 1, frames - 1);
        const auto weight = static_cast<float>(position - static_cast<double>(before));
        for (int channel = 0; channel < _channels; ++channel) {
            const float a = Sample(before, channel);
            const float b = Sample(after, channel);
            samples[frame * _channels + channel] = a + (b - a) * weight;
        }
    }
    return std::make_shared<AudioClip>(_name, _channels, std::move(samples));
}

}  // namespace engine::audio
