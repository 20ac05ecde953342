/*
 * Writes dates as text and reads them back through one shared clock format. Both writers call
 * FormatClock and then add the zone their value calls for. Both readers call Parse, which splits
 * the text into clock ticks and a zone without applying any offset; each reader then decides what
 * the zone means for its own result type. Malformed text comes back as an empty optional, so
 * fields are checked before they reach constructors that throw.
 */
#include "engine/time/round_trip_text.hpp"

#include <cstdint>

namespace engine::time {

namespace {

constexpr int KFractionDigits = 7;
constexpr size_t KClockLength = 19;   // yyyy-MM-ddTHH:mm:ss
constexpr size_t KOffsetLength = 6;   // +hh:mm

enum class Zone { None, Utc, Offset };

struct ParsedText {
    int64_t clockTicks = 0;
    Zone zone = Zone::None;
    TimeSpan offset;
};

// Fills from the right and pads with zeros, so 5 at width 2 gives "05"; digits beyond the width
// would be dropped.
void AppendDigits(std::string& out, int64_t value, int width) {
    std::string digits(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, value /= 10) digits[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    out += digits;
}

std::string FormatClock(int64_t ticks) {
    const DateTime time(ticks);
    std::string out;
    out.reserve(KClockLength + 1 + KFractionDigits + KOffsetLength);
    AppendDigits(out, time.Year(), 4);
    out += '-';
    AppendDigits(out, time.Month(), 2);
    out += '-';
    AppendDigits(out, time.Day(), 2);
    out += 'T';
    AppendDigits(out, time.Hour(), 2);
    out += ':';
    AppendDigits(out, time.Minute(), 2);
    out += ':';
    AppendDigits(out, time.Second(), 2);
    int64_t fraction = ticks % TimeSpan::KTicksPerSecond;
    if (fraction != 0) {
        int digits = KFractionDigits;
        // Each trailing zero removed also narrows the width, which keeps the leading zeros. A
        // twentieth of a second is 500'000 ticks: five zeros go, leaving 5 at width 2, written
        // ".05".
        for (; fraction % 10 == 0; fraction /= 10) --digits;
        out += '.';
        AppendDigits(out, fraction, digits);
    }
    return out;
}

void AppendOffset(std::string& out, TimeSpan offset) {
    const int64_t minutes = offset.Ticks() / TimeSpan::KTicksPerMinute;
    // The sign is split off first so that hours and minutes both divide a positive number: -90
    // minutes gives "-01:30".
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    out += minutes < 0 ? '-' : '+';
    AppendDigits(out, magnitude / 60, 2);
    out += ':';
    AppendDigits(out, magnitude % 60, 2);
}

// Reads `count` decimal digits at `position`; nothing when any is not a digit.
std::optional<int> ReadDigits(std::string_view text, size_t position, size_t count) {
    int value = 0;
    // There is no bounds check, so the caller must know that position + count lies within the
    // text. Callers ask for at most seven digits, which fit an int.
    for (size_t i = position; i < position + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<int64_t> ParseClock(std::string_view text) {
    // The length test comes first because the fixed indexes here and the field reads below rely on
    // it.
    if (text.size() < KClockLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const auto year = ReadDigits(text, 0, 4), month = ReadDigits(text, 5, 2), day = ReadDigits(text, 8, 2);
    const auto hour = ReadDigits(text, 11, 2), minute = ReadDigits(text, 14, 2), second = ReadDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // Year and month are tested before DaysInMonth is called, since it throws for values outside
    // its range and bad text must give no value instead.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DateTime::DaysInMonth(*year, *month) ||
        *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return DateTime(*year, *month, *day, *hour, *minute, *second).Ticks();
}

std::optional<ParsedText> Parse(std::string_view text) {
    const auto clock = ParseClock(text);
    if (!clock) return std::nullopt;
    ParsedText parsed;
    parsed.clockTicks = *clock;
    size_t position = KClockLength;
    if (position < text.size() && text[position] == '.') {
        const size_t start = ++position;
        // Scans up to eight digits, one more than allowed, so that an overlong fraction is noticed
        // and rejected rather than cut short.
        while (position < text.size() && position - start < KFractionDigits + 1 && text[position] >= '0' &&
               text[position] <= '9')
            ++position;
        const size_t digits = position - start;
        if (digits == 0 || digits > KFractionDigits) return std::nullopt;
        int64_t fraction = *ReadDigits(text, start, digits);
        // Scales to ticks: ".5" reads as 5, and six more factors of ten make 5'000'000, half a
        // second.
        for (size_t i = digits; i < KFractionDigits; ++i) fraction *= 10;
        parsed.clockTicks += fraction;
    }
    const std::string_view zone = text.substr(position);
    if (zone.empty()) return parsed;
    if (zone == "Z") {
        parsed.zone = Zone::Utc;
        return parsed;
    }
    if (zone.size() != KOffsetLength || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return std::nullopt;
    const auto hours = ReadDigits(zone, 1, 2), minutes = ReadDigits(zone, 4, 2);
    if (!hours || !minutes || *minutes > 59) return std::nullopt;
    const TimeSpan magnitude(*hours * TimeSpan::KTicksPerHour + *minutes * TimeSpan::KTicksPerMinute);
    // The minutes count towards the limit too: "+14:00" passes and "+14:01" does not.
    if (magnitude > DateTimeOffset::KMaxOffset) return std::nullopt;
    parsed.zone = Zone::Offset;
    parsed.offset = zone[0] == '-' ? -magnitude : magnitude;
    return parsed;
}

}  // namespace

std::string FormatRoundTrip(DateTime value, TimeSpan localOffset) {
    std::string out = FormatClock(value.Ticks());
    if (value.Kind() == DateTimeKind::Utc) out += 'Z';
    if (value.Kind() == DateTimeKind::Local) AppendOffset(out, localOffset);
    return out;
}

std::string FormatRoundTrip(DateTimeOffset value) {
    std::string out = FormatClock(value.ClockDateTime().Ticks());
    AppendOffset(out, value.Offset());
    return out;
}

std::optional<DateTime> ParseRoundTrip(std::string_view text, TimeSpan localOffset) {
    const auto parsed = Parse(text);
    if (!parsed) return std::nullopt;
    switch (parsed->zone) {
    case Zone::None:
        return DateTime(parsed->clockTicks);
    case Zone::Utc:
        return DateTime(parsed->clockTicks, DateTimeKind::Utc);
    case Zone::Offset:
        break;
    }
    // One shift from the written offset to the device's, so a value written and read at
    // the same offset comes back exactly, even at the ends of the range. A result
    // outside the range clamps like every zone conversion; a shift too large for 64
    // bits saturates, which clamps the same way.
    int64_t shift = 0;
    if (__builtin_sub_overflow(localOffset.Ticks(), parsed->offset.Ticks(), &shift))
        shift = localOffset.Ticks() > 0 ? TimeSpan::MaxValue().Ticks() : TimeSpan::MinValue().Ticks();
    // The unspecified kind matters: a local value would come back unshifted. Text 12:00 at +02:00
    // on a device at +05:00 shifts by three hours and gives 15:00 local.
    return DateTime(parsed->clockTicks).ToLocalTime(TimeSpan(shift));
}

std::optional<DateTimeOffset> ParseRoundTripOffset(std::string_view text, TimeSpan localOffset) {
    const auto parsed = Parse(text);
    if (!parsed) return std::nullopt;
    const TimeSpan offset = parsed->zone == Zone::Offset ? parsed->offset
                            : parsed->zone == Zone::Utc  ? TimeSpan::Zero()
                                                         : localOffset;
    const int64_t utcTicks = parsed->clockTicks - offset.Ticks();
    if (!DateTimeOffset::IsValidOffset(offset) || utcTicks < 0 || utcTicks > DateTime::KMaxTicks) return std::nullopt;
    // The clock time is left unspecified even for "Z", because the constructor refuses a UTC kind
    // with a non-zero offset.
    return DateTimeOffset(DateTime(parsed->clockTicks), offset);
}

}  // namespace engine::time
