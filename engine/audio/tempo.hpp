#pragma once
// Beats and bars to seconds, for authoring music as tones.
namespace engine::audio {

struct Tempo {
    double beatsPerMinute = 120;
    int beatsPerBar = 4;

    double Beats(double beats) const { return beats * 60.0 / beatsPerMinute; }
    double Bars(double bars) const { return Beats(bars * beatsPerBar); }
};

}  // namespace engine::audio
