/*
 * Turns each backend call into one AudioEvent appended to a log, so the log's order is the order
 * of the calls; EventsOf filters that log into a new vector.
 */
#include "engine/audio/recording_audio_backend.hpp"

#include <algorithm>
#include <iterator>

namespace engine::audio {

void RecordingAudioBackend::StartVoice(const VoiceStart& start) {
    // Keeps the clip's name, not the clip. Fields that an event kind does not use stay at their
    // defaults, so whole events can be compared with ==.
    _events.push_back({.kind = AudioEvent::Kind::Start, .voice = start.voice, .clip = start.clip->Name(),
                       .group = start.group, .volume = start.volume, .pitch = start.pitch, .loop = start.loop});
}

void RecordingAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    _events.push_back({.kind = AudioEvent::Kind::Volume, .voice = voice, .volume = volume});
}

void RecordingAudioBackend::EndVoice(VoiceId voice, VoiceEnd end) {
    // Any end other than Stopped is logged as Finish.
    _events.push_back(
        {.kind = end == VoiceEnd::Stopped ? AudioEvent::Kind::Stop : AudioEvent::Kind::Finish, .voice = voice});
}

void RecordingAudioBackend::ParameterWritten(std::string_view name, float decibels) {
    _events.push_back({.kind = AudioEvent::Kind::Parameter, .parameter = std::string(name), .decibels = decibels});
}

std::vector<AudioEvent> RecordingAudioBackend::EventsOf(AudioEvent::Kind kind) const {
    std::vector<AudioEvent> result;
    std::ranges::copy_if(_events, std::back_inserter(result),
                         [kind](const AudioEvent& event) { return event.kind == kind; });
    return result;
}

}  // namespace engine::audio
