/*
 * Reads a note name from the front, letter, accidental and octave in turn, into a MIDI note number
 * and converts that to hertz, giving nullopt as soon as a part does not fit.
 */
#include "engine/audio/note_name.hpp"

#include <array>
#include <cmath>

#include "engine/text/parse_number.hpp"

namespace engine::audio {
namespace {

constexpr std::array<int, 7> KLetterSemitones = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
constexpr int KMinOctave = -1;
constexpr int KMaxOctave = 9;

}  // namespace

std::optional<double> NoteFrequency(std::string_view name) {
    if (name.empty() || name.front() < 'A' || name.front() > 'G') return std::nullopt;
    int semitone = KLetterSemitones[static_cast<std::size_t>(name.front() - 'A')];
    name.remove_prefix(1);
    if (!name.empty() && (name.front() == '#' || name.front() == 'b')) {
        semitone += name.front() == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    const auto octave = text::ParseNumber<int>(name);
    if (!octave || *octave < KMinOctave || *octave > KMaxOctave) return std::nullopt;
    // MIDI note 0 is C of octave -1, hence the + 1: A4 is 5 * 12 + 9 = 69, and Cb4 is 59, the same
    // as B3.
    return MidiNoteFrequency((*octave + 1) * 12 + semitone);
}

double MidiNoteFrequency(double note) { return KConcertPitch * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace engine::audio
