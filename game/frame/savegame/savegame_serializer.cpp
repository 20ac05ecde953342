/*
 * Turns the root record into JSON and back by walking the key lists of VisitFields. Writer and
 * Reader each have one overload per kind of value, and overload resolution carries them down
 * through records, lists and optionals to numbers and dates. Reader checks types and integer
 * limits while it fills the record and carries the path along for error messages. FromJson then
 * applies the rules that depend on the game, such as the board's size and the highest level, so
 * these see a fully read record.
 */
#include "game/frame/savegame/savegame_serializer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "engine/platform/json_text.hpp"
#include "engine/time/round_trip_text.hpp"
#include "engine/platform/json_integer.hpp"
#include "game/frame/savegame/savegame_factory.hpp"
#include "game/frame/savegame/savegame_fields.hpp"

namespace savegame {

namespace {

using Json = nlohmann::ordered_json;
using engine::platform::IntegerIn;
using engine::platform::JsonExcerpt;
using engine::time::DateTime;
using engine::time::DateTimeOffset;
using engine::time::TimeSpan;

constexpr size_t KBoardSize = 5;
constexpr size_t KSlotColumns = 3;
// A column stops on one of the reel's six symbols.
constexpr int KSlotSymbols = 6;

// True for a type that has a VisitFields overload. The int stands in for a visitor though it
// cannot be called: only the signature is checked, and the body is not compiled because its return
// type is void and needs no deduction.
template <class T>
concept Record = requires(T& record, int& visitor) { VisitFields(record, visitor); };

// A float as the shortest decimal that reads back as the same float, so 0.1f is
// written "0.1" rather than the digits of its double widening.
double ShortestDouble(float value) {
    // Ample for the shortest form of a float, such as "-1.1754944e-38" with 14 characters, plus
    // the terminator that to_chars does not write and strtod needs.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

// The local offset is kept because a DateTime carries none of its own, while its text form needs
// one.
class Writer final {
public:
    explicit Writer(TimeSpan localOffset) : _localOffset(localOffset) {}

    template <Record T>
    Json Write(const T& record) {
        Json object = Json::object();
        // The trailing pack swallows the optional enumeration range, so one visitor takes both the
        // two-argument and the three-argument calls. Keys land in visiting order because
        // ordered_json keeps insertion order.
        auto visit = [&](const char* key, const auto& field, auto... /*range*/) { object[key] = Write(field); };
        VisitFields(record, visit);
        return object;
    }
    template <class T>
    Json Write(const std::vector<T>& list) {
        Json array = Json::array();
        for (const auto& item : list) array.push_back(Write(item));
        return array;
    }
    template <class T>
    Json Write(const std::optional<T>& value) {
        // An empty optional still gets its key, with null as value. Reading skips null, so the
        // field then keeps what the record's constructor gave it.
        return value ? Write(*value) : Json(nullptr);
    }
    Json Write(int value) { return value; }
    Json Write(uint32_t value) { return value; }
    Json Write(int64_t value) { return value; }
    Json Write(float value) { return ShortestDouble(value); }
    Json Write(DateTime value) { return engine::time::FormatRoundTrip(value, _localOffset); }
    Json Write(DateTimeOffset value) { return engine::time::FormatRoundTrip(value); }

private:
    TimeSpan _localOffset;
};

class Reader final {
public:
    explicit Reader(TimeSpan localOffset) : _localOffset(localOffset) {}

    // Fills a record that is already constructed: a key that is absent or null leaves its field
    // untouched. Paths grow on the way down, so a bad cell is reported as
    // "Board.Rows[2].Elements[3]"; the root's path is empty to keep a leading dot out of them.
    template <Record T>
    void Read(const Json& value, T& record, const std::string& path) {
        if (!value.is_object()) Fail(path, "is not an object");
        auto visit = [&](const char* key, auto& field, auto... range) {
            const auto found = value.find(key);
            if (found == value.end() || found->is_null()) return;
            const std::string fieldPath = path.empty() ? key : path + "." + key;
            Read(*found, field, fieldPath);
            (CheckRange(field, range, fieldPath), ...);
        };
        VisitFields(record, visit);
    }
    template <class T>
    void Read(const Json& value, std::vector<T>& list, const std::string& path) {
        if (!value.is_array()) Fail(path, "is not a list");
        // The constructor may have put default items in the list; clearing first means an empty
        // list in the file reads as empty.
        list.clear();
        for (size_t i = 0; i < value.size(); ++i) {
            T item{};
            // A null item of a record list stays a default record, so the positions after it do
            // not shift. In a list of plain values null goes to the value's own overload, which
            // rejects it.
            if (!(Record<T> && value[i].is_null())) Read(value[i], item, path + "[" + std::to_string(i) + "]");
            list.push_back(std::move(item));
        }
    }
    template <class T>
    void Read(const Json& value, std::optional<T>& field, const std::string& path) {
        // emplace starts from a default-constructed value, so keys missing inside it fall back to
        // that record's defaults and not to what the optional held before.
        Read(value, field.emplace(), path);
    }
    void Read(const Json& value, int& field, const std::string& path) {
        field = static_cast<int>(Integer(value, path, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    void Read(const Json& value, uint32_t& field, const std::string& path) {
        field = static_cast<uint32_t>(Integer(value, path, 0, std::numeric_limits<uint32_t>::max()));
    }
    void Read(const Json& value, int64_t& field, const std::string& path) {
        field = Integer(value, path, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    }
    void Read(const Json& value, float& field, const std::string& path) {
        if (!value.is_number()) Fail(path, "is not a number");
        const double number = value.get<double>();
        // Checked after narrowing, since 1e39 is finite as a double but beyond the largest float.
        if (!std::isfinite(static_cast<float>(number))) Fail(path, "is out of range: " + JsonExcerpt(value));
        field = static_cast<float>(number);
    }
    void Read(const Json& value, DateTime& field, const std::string& path) {
        const auto parsed = value.is_string() ? engine::time::ParseRoundTrip(value.get<std::string>(), _localOffset)
                                              : std::nullopt;
        if (!parsed) Fail(path, "is not a date-time: " + JsonExcerpt(value));
        field = *parsed;
    }
    void Read(const Json& value, DateTimeOffset& field, const std::string& path) {
        const auto parsed =
            value.is_string() ? engine::time::ParseRoundTripOffset(value.get<std::string>(), _localOffset)
                              : std::nullopt;
        if (!parsed) Fail(path, "is not a date-time with offset: " + JsonExcerpt(value));
        field = *parsed;
    }

private:
    [[noreturn]] static void Fail(const std::string& path, const std::string& problem) {
        throw SavegameFormatError("\"" + (path.empty() ? std::string("Savegame") : path) + "\" " + problem);
    }

    // The shared path of the integer overloads: the caller passes the limits of its field type,
    // which makes the cast of the result lossless. A number written as 3.0 is a float to the JSON
    // parser and is refused, not rounded.
    static int64_t Integer(const Json& value, const std::string& path, int64_t min, int64_t max) {
        if (!value.is_number_integer()) Fail(path, "is not an integer: " + JsonExcerpt(value));
        const auto number = IntegerIn(value, min, max);
        if (!number) Fail(path, "is out of range: " + JsonExcerpt(value));
        return *number;
    }

    static void CheckRange(int value, EnumRange range, const std::string& path) {
        if (value < range.min || value > range.max) Fail(path, "is not a known value: " + std::to_string(value));
    }

    TimeSpan _localOffset;
};

[[noreturn]] void FailLevel(const std::string& path, int level) {
    throw SavegameFormatError("\"" + path + "\" is out of range: " + std::to_string(level));
}

// One stored cell is enough to make this false, even a 0. A single row [0] is therefore a real
// board and gets padded, while rows that are all [] lead to the initial board.
bool StoresNoCell(const BoardSavegame& board) {
    return std::ranges::all_of(board.Rows, [](const RowSavegame& row) { return row.Elements.empty(); });
}

// A record that stores no cell at all (no rows, or rows without cells) is no board:
// played as stored it would be an empty board that the connect tutorial never
// refills.
void NormaliseBoard(std::optional<BoardSavegame>& board, int maxElementLevel) {
    if (!board || StoresNoCell(*board)) {
        board = SavegameFactory::CreateInitialBoard();
        return;
    }
    // Sizes are mended before levels are checked. A row [3, 1] becomes [3, 1, 0, 0, 0], and a
    // sixth row or cell is dropped without its level being looked at.
    board->Rows.resize(KBoardSize);
    for (size_t y = 0; y < KBoardSize; ++y) {
        auto& levels = board->Rows[y].Elements;
        levels.resize(KBoardSize);
        for (size_t x = 0; x < KBoardSize; ++x) {
            if (levels[x] < 0 || levels[x] > maxElementLevel)
                FailLevel("Board.Rows[" + std::to_string(y) + "].Elements[" + std::to_string(x) + "]", levels[x]);
        }
    }
}

// New board elements are drawn from the minimum level to two above it.
void NormaliseMinimumElementLevel(int& minimum, int maxElementLevel) {
    constexpr int KRefillSpan = 2;
    // With a highest level of 12, a minimum of 10 passes, since refills reach 12, and 11 throws.
    if (minimum > maxElementLevel - KRefillSpan) FailLevel("Upgrades.MinimumElementLevel", minimum);
    minimum = std::max(minimum, 1);
}

}  // namespace

Json SavegameSerializer::ToJson(const Savegame& savegame, TimeSpan localOffset) {
    return Writer(localOffset).Write(savegame);
}

std::string SavegameSerializer::ToText(const Savegame& savegame, TimeSpan localOffset) {
    return ToJson(savegame, localOffset).dump();
}

// The record starts from its default constructor, whose values stand in for missing keys. The
// document must already be of the current version, because this function does not look at the
// number.
Savegame SavegameSerializer::FromJson(const Json& document, TimeSpan localOffset, int maxElementLevel) {
    Savegame savegame;
    Reader(localOffset).Read(document, savegame, "");
    NormaliseBoard(savegame.Board, maxElementLevel);
    NormaliseMinimumElementLevel(savegame.Upgrades.MinimumElementLevel, maxElementLevel);
    auto& stops = savegame.Slots.SlotColumnPositions;
    // Missing columns are added as 0, a valid stop. Bad stops are mended here and do not throw,
    // unlike board levels: [2, 9] becomes [2, 0, 0].
    stops.resize(KSlotColumns);
    for (int& stop : stops)
        if (stop < 0 || stop >= KSlotSymbols) stop = 0;
    return savegame;
}

}  // namespace savegame
