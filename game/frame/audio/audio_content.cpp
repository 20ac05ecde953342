/*
 * Turns the audio JSON text into recipes for effects, the main theme and the chapter pieces. Load
 * hands the file's text to Parse, which walks the tree through ReadEffect and ReadMusic; both
 * build tones on ReadTimbre, effects with explicit times and music by counting beats. The small
 * readers at the top share one rule: an absent optional field takes its fallback, while a present
 * field of the wrong type throws. Each error carries a "where" prefix, so the message names the
 * effect or piece at fault.
 */
#include "game/frame/audio/audio_content.hpp"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/audio/note_name.hpp"
#include "engine/audio/tempo.hpp"
#include "engine/platform/json_text.hpp"
#include "game/frame/utility/optional_content_file.hpp"

namespace audio {
namespace {

using engine::audio::ClipRecipe;
using engine::audio::Tone;
using engine::platform::QuotedExcerpt;
using nlohmann::json;

// Never returns, which lets callers use a pointer or optional straight after the check that calls
// it.
[[noreturn]] void Fail(std::string_view where, std::string_view what) {
    throw std::runtime_error(std::string(where) + ": " + std::string(what));
}

// The pointer aims into `object` and is valid only while that lives unchanged. A key holding JSON
// null still counts as present, so it fails the later type checks instead of taking a default.
const json* Field(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Only absence gives the fallback: without "volume" the default stands, but "volume": "1" throws.
double Number(const json& object, const char* key, double fallback, std::string_view where) {
    const json* value = Field(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_number()) Fail(where, std::string(key) + " must be a number");
    return value->get<double>();
}

// A whole number from `min` to `max`: a fraction, or a number the field cannot
// hold, is refused rather than wrapped.
int64_t WholeNumber(const json& object, const char* key, int64_t fallback, int64_t min, int64_t max,
                    std::string_view where) {
    const double number = Number(object, key, static_cast<double>(fallback), where);
    // The range is tested before the cast because converting an out-of-range double to an integer
    // is undefined. For the seed, 4294967295 passes while 4294967296, -1 and 1.5 are refused.
    if (!(number >= static_cast<double>(min) && number <= static_cast<double>(max)) || number != std::floor(number))
        Fail(where, std::string(key) + " must be a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max));
    return static_cast<int64_t>(number);
}

std::string Text(const json& value, std::string_view where, const char* key) {
    if (!value.is_string()) Fail(where, std::string(key) + " must be a string");
    return value.get<std::string>();
}

// For required sections, so absence throws too. The reference points into `object`, which must
// outlive its use.
const json& ObjectField(const json& object, const char* key, std::string_view where) {
    const json* value = Field(object, key);
    if (value == nullptr) Fail(where, std::string("missing ") + key);
    if (!value->is_object()) Fail(where, std::string(key) + " must be an object");
    return *value;
}

double NoteHertz(std::string_view note, std::string_view where) {
    const auto hertz = engine::audio::NoteFrequency(note);
    if (!hertz) Fail(where, QuotedExcerpt(note) + " is not a note");
    return *hertz;
}

// Names match exactly, case included: "Saw" is found, "saw" throws. An absent waveform means Sine.
engine::audio::Waveform ReadWaveform(const json& object, std::string_view where) {
    const json* value = Field(object, "waveform");
    if (value == nullptr) return engine::audio::Waveform::Sine;
    const std::string name = Text(*value, where, "waveform");
    static const std::map<std::string, engine::audio::Waveform, std::less<>> KWaveforms = {
        {"Sine", engine::audio::Waveform::Sine},
        {"Triangle", engine::audio::Waveform::Triangle},
        {"Square", engine::audio::Waveform::Square},
        {"Saw", engine::audio::Waveform::Saw},
        {"Noise", engine::audio::Waveform::Noise}};
    const auto found = KWaveforms.find(name);
    if (found == KWaveforms.end()) Fail(where, "unknown waveform " + QuotedExcerpt(name));
    return found->second;
}

// The sound of a tone: everything but its timing and pitch. Music voices share it.
Tone ReadTimbre(const json& object, std::string_view where) {
    Tone tone;
    tone.waveform = ReadWaveform(object, where);
    // Passing the tone's current value as the fallback keeps the defaults in Tone itself, with no
    // second copy here.
    tone.volume = Number(object, "volume", tone.volume, where);
    tone.pan = Number(object, "pan", tone.pan, where);
    if (const json* envelope = Field(object, "envelope")) {
        if (!envelope->is_object()) Fail(where, "envelope must be an object");
        tone.envelope.attack = Number(*envelope, "attack", tone.envelope.attack, where);
        tone.envelope.decay = Number(*envelope, "decay", tone.envelope.decay, where);
        tone.envelope.sustain = Number(*envelope, "sustain", tone.envelope.sustain, where);
        tone.envelope.release = Number(*envelope, "release", tone.envelope.release, where);
    }
    if (const json* vibrato = Field(object, "vibrato")) {
        if (!vibrato->is_object()) Fail(where, "vibrato must be an object");
        // Assigned whenever the object is present, so an empty "vibrato" gives the tone Vibrato's
        // own default rate and depth.
        engine::audio::Vibrato read;
        read.rate = Number(*vibrato, "rate", read.rate, where);
        read.depthSemitones = Number(*vibrato, "depth", read.depthSemitones, where);
        tone.vibrato = read;
    }
    // Set only when the key exists, leaving Tone's default otherwise; the fallback 0 is therefore
    // never used.
    if (Field(object, "lowPass") != nullptr) tone.lowPassHertz = Number(object, "lowPass", 0, where);
    return tone;
}

// A frequency given as "note" ("C5") or in hertz as "frequency".
double ReadPitch(const json& object, const char* noteKey, const char* hertzKey, double fallback,
                 std::string_view where) {
    // The note name wins when both keys are present, and the hertz value is then not even read.
    if (const json* note = Field(object, noteKey)) return NoteHertz(Text(*note, where, noteKey), where);
    return Number(object, hertzKey, fallback, where);
}

Tone ReadTone(const json& object, std::string_view where) {
    if (!object.is_object()) Fail(where, "a tone must be an object");
    Tone tone = ReadTimbre(object, where);
    tone.start = Number(object, "start", tone.start, where);
    tone.duration = Number(object, "duration", tone.duration, where);
    tone.startFrequency = ReadPitch(object, "note", "frequency", tone.startFrequency, where);
    // Must follow the start pitch, which is its fallback: a tone with only "frequency": 440 ends
    // at 440 too and holds its pitch, while adding "endFrequency": 880 gives it a different end.
    tone.endFrequency = ReadPitch(object, "endNote", "endFrequency", tone.startFrequency, where);
    return tone;
}

// The "tones" list is required but may be empty. The first bad tone throws, and the whole effect
// is lost with it.
SoundRecipe ReadEffect(const std::string& name, const json& object) {
    const std::string where = "effect " + QuotedExcerpt(name);
    if (!object.is_object()) Fail(where, "must be an object");
    SoundRecipe sound;
    sound.volume = static_cast<float>(Number(object, "volume", sound.volume, where));
    sound.pitch = static_cast<float>(Number(object, "pitch", sound.pitch, where));
    sound.clip.name = name;
    sound.clip.length = Number(object, "length", 0, where);
    sound.clip.seed = static_cast<uint32_t>(WholeNumber(object, "seed", 1, 0, UINT32_MAX, where));
    // Exactly 2 gives stereo; other numbers, such as 3, quietly become mono instead of failing.
    sound.clip.channels = Number(object, "channels", 1, where) == 2 ? 2 : 1;
    const json* tones = Field(object, "tones");
    if (tones == nullptr || !tones->is_array()) Fail(where, "tones must be a list");
    for (const json& tone : *tones) sound.clip.tones.push_back(ReadTone(tone, where));
    return sound;
}

// One voice's note line laid out on the tempo: "C5:1 E5+G5:2 -:1".
void ReadVoice(const json& voice, const engine::audio::Tempo& tempo, ClipRecipe& clip, std::string_view where) {
    if (!voice.is_object()) Fail(where, "a voice must be an object");
    // Read once per voice and copied into each note, so the notes differ only in timing and pitch.
    const Tone timbre = ReadTimbre(voice, where);
    const double legato = Number(voice, "legato", 0.9, where);
    const json* notes = Field(voice, "notes");
    if (notes == nullptr) Fail(where, "a voice needs notes");
    std::istringstream tokens(Text(*notes, where, "notes"));
    // The running position in beats. With legato 0.9, "C5:1 E5+G5:2 -:1" puts C5 at beat 0 for 0.9
    // beats, then E5 and G5 together at beat 1 for 1.8, and the rest carries the position from 3
    // to 4.
    double beat = 0;
    for (std::string token; tokens >> token;) {
        const auto colon = token.find(':');
        if (colon == std::string::npos) Fail(where, QuotedExcerpt(token) + " needs a length in beats");
        double beats = 0;
        // std::stod throws on text that is no number or is out of range; catching it here puts the
        // piece and the token into the message.
        try {
            beats = std::stod(token.substr(colon + 1));
        } catch (const std::exception&) {
            Fail(where, QuotedExcerpt(token) + " has no length in beats");
        }
        const std::string pitches = token.substr(0, colon);
        if (pitches != "-") {
            std::istringstream chord(pitches);
            for (std::string note; std::getline(chord, note, '+');) {
                Tone tone = timbre;
                tone.start = tempo.Beats(beat);
                tone.duration = tempo.Beats(beats * legato);
                // Both ends get the same frequency, so a written note does not glide.
                tone.startFrequency = tone.endFrequency = NoteHertz(note, where);
                clip.tones.push_back(tone);
            }
        }
        // Advances by the full length, not the legato one, so the next note stays on the beat.
        // Rests pass here too; that is how they take up time.
        beat += beats;
    }
}

ClipRecipe ReadMusic(const std::string& name, const json& object) {
    const std::string where = "music " + QuotedExcerpt(name);
    if (!object.is_object()) Fail(where, "must be an object");
    engine::audio::Tempo tempo;
    tempo.beatsPerMinute = Number(object, "tempo", tempo.beatsPerMinute, where);
    tempo.beatsPerBar = static_cast<int>(WholeNumber(object, "beatsPerBar", tempo.beatsPerBar, 1, INT_MAX, where));
    // Checked before the tempo is used for any length or note time below.
    if (!(tempo.beatsPerMinute > 0)) Fail(where, "tempo must be positive");
    ClipRecipe clip;
    clip.name = name;
    clip.loop = true;
    clip.channels = Number(object, "channels", 1, where) == 2 ? 2 : 1;
    clip.volume = Number(object, "volume", clip.volume, where);
    // The length comes from the bar count, not from where the notes end, so a short voice does not
    // shorten the loop.
    clip.length = tempo.Bars(Number(object, "bars", 4, where));
    const json* voices = Field(object, "voices");
    if (voices == nullptr || !voices->is_array()) Fail(where, "voices must be a list");
    // Every voice starts again at beat 0 and appends to the same tone list, so the voices sound
    // together.
    for (const json& voice : *voices) ReadVoice(voice, tempo, clip, where);
    return clip;
}

}  // namespace

// "effects" and "music" must both be objects, though either may be empty. Without "main" or
// "chapters" the theme stays a default recipe or the chapter list stays empty.
AudioContent AudioContent::Parse(std::string_view text) {
    json root;
    try {
        root = engine::platform::ParseJson<json>(text);
    } catch (const engine::platform::JsonError& error) {
        // Turns the parser's own error type into the std::runtime_error that callers are promised.
        Fail("audio content", error.what());
    }
    if (!root.is_object()) Fail("audio content", "must be an object");
    AudioContent content;
    content.connectPitchDelta = Number(root, "connectPitchDelta", KDefaultConnectPitchDelta, "audio content");
    for (const auto& [name, effect] : ObjectField(root, "effects", "audio content").items())
        content.effects.emplace(name, ReadEffect(name, effect));
    const json& music = ObjectField(root, "music", "audio content");
    if (const json* main = Field(music, "main")) content.mainTheme = ReadMusic("main", *main);
    if (const json* chapters = Field(music, "chapters")) {
        if (!chapters->is_array()) Fail("music", "chapters must be a list");
        // The name is built before the push, so the first entry, at index 0, is called "chapter
        // 1".
        for (const json& chapter : *chapters)
            content.chapterMusic.push_back(
                ReadMusic("chapter " + std::to_string(content.chapterMusic.size() + 1), chapter));
    }
    return content;
}

AudioContent AudioContent::Load(const std::filesystem::path& file) {
    return utility::LoadOptionalContent<AudioContent>(file, [](const std::string& text) { return Parse(text); });
}

}  // namespace audio
