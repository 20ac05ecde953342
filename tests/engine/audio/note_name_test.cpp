/*
 * Checks note names turned into frequencies, names that must be refused, and the beat and bar
 * lengths of a tempo.
 */
#include "engine/audio/note_name.hpp"

#include <gtest/gtest.h>

#include "engine/audio/tempo.hpp"

namespace engine::audio {
namespace {

TEST(NoteName, FrequenciesOfNamedNotes) {
    struct Case {
        const char* name;
        double hertz;
    };
    // Each semitone multiplies the frequency by the twelfth root of 2, counted from A4 = 440. The
    // octave number belongs to the letter, so Cb4 is one semitone below C4 and sounds as B3, not
    // B4.
    const Case cases[] = {
        {"A4", 440.0},     {"A5", 880.0},     {"A3", 220.0},    {"C4", 261.6256}, {"C5", 523.2511},
        {"A#4", 466.1638}, {"Bb4", 466.1638}, {"Cb4", 246.9417}, {"C-1", 8.1758},  {"G9", 12543.854},
    };
    for (const Case& c : cases) {
        const std::optional<double> hertz = NoteFrequency(c.name);
        ASSERT_TRUE(hertz) << c.name;
        EXPECT_NEAR(*hertz, c.hertz, 1e-3) << c.name;
    }
}

TEST(NoteName, NamesThatAreNotNotesGiveNothing) {
    // Letters must be upper case, an octave is required, and it runs from -1 to 9. Anything left
    // over after it, as in "C10" or "C4x", spoils the whole name.
    for (const char* name : {"", "H4", "a4", "C", "C#", "C10", "C-2", "C4x", "C+4", "#4", "C 4"}) {
        EXPECT_FALSE(NoteFrequency(name)) << '"' << name << '"';
    }
}

TEST(Tempo, BeatsAndBarsToSeconds) {
    const Tempo tempo{.beatsPerMinute = 90, .beatsPerBar = 3};
    EXPECT_DOUBLE_EQ(tempo.Beats(1), 60.0 / 90.0);
    // Two bars of 3 beats are 6 beats of 2/3 second each.
    EXPECT_DOUBLE_EQ(tempo.Bars(2), 4.0);
}

}  // namespace
}  // namespace engine::audio
