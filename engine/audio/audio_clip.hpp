#pragma once
// A piece of sound in memory: interleaved float samples in [-1, 1] at 44100 Hz,
// one channel (mono) or two (stereo, left first).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip final {
public:
    static constexpr int KSampleRate = 44100;

    // Throws std::invalid_argument unless channels is 1 or 2 and the samples fill
    // whole frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    static AudioClipPtr FromInt16(std::string name, int channels, const std::vector<int16_t>& samples);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return KSampleRate; }
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    double Duration() const { return static_cast<double>(FrameCount()) / KSampleRate; }
    const std::vector<float>& Samples() const { return _samples; }
    float Sample(std::size_t frame, int channel) const { return _samples[frame * _channels + channel]; }

    std::vector<int16_t> ToInt16() const;
    // The clip played `pitch` times faster: 2 is an octave up and half as long.
    // Linear interpolation between neighbouring frames; the pitch is clamped first.
    AudioClipPtr Resampled(double pitch) const;

private:
    std::string _name;
    int _channels;
    std::vector<float> _samples;
};

}  // namespace engine::audio
