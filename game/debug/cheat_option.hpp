#pragma once
// One cheat option as the debug panel shows it: a button that acts, or a value
// (a number, a whole number or one of named choices) that the panel reads and writes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cheats {

enum class CheatKind { Button, Number, Integer, Choice };

// The values a number may take: from `minimum` to `maximum`, in steps of `step`.
struct CheatRange {
    double minimum = 0;
    double maximum = 0;
    double step = 1;
};

struct CheatOption {
    std::string name;
    CheatKind kind = CheatKind::Button;
    std::string category;
    // Places the option within its category and the category among the others
    // (by its lowest number); no number counts as 0.
    std::optional<int> sort;
    std::optional<CheatRange> range;
    std::vector<std::string> choices;  // a Choice's names, its values 0, 1, …
    // A button asks this question first and acts only once it is confirmed.
    std::string confirmation;
    std::function<void()> press;
    std::function<double()> read;
    std::function<void(double)> write;

    static CheatOption Button(std::string name, std::string category, std::function<void()> press,
                              std::optional<int> sort = std::nullopt) {
        CheatOption option;
        option.name = std::move(name);
        option.category = std::move(category);
        option.press = std::move(press);
        option.sort = sort;
        return option;
    }
    static CheatOption Value(std::string name, CheatKind kind, std::string category, std::function<double()> read,
                             std::function<void(double)> write) {
        CheatOption option;
        option.name = std::move(name);
        option.kind = kind;
        option.category = std::move(category);
        option.read = std::move(read);
        option.write = std::move(write);
        return option;
    }
};

}  // namespace cheats
