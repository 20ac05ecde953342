#pragma once
// The order of the named sorting layers, back to front. A name not in the list
// sorts as "Default".
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

class SortingLayers final {
public:
    SortingLayers() : _names{"Default"} {}
    // "Default" is put first when the list lacks it.
    explicit SortingLayers(std::vector<std::string> backToFront);

    int Index(std::string_view name) const;
    int Count() const { return static_cast<int>(_names.size()); }

private:
    std::vector<std::string> _names;
};

}  // namespace engine::render
