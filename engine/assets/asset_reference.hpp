#pragma once
// A reference to an asset by its id ("element/7", "wallpaper/1/-1"). The id is the
// runtime key the loader resolves; an empty id is an unset reference.
#include <string>
#include <utility>

namespace engine::assets {

class AssetReference final {
public:
    AssetReference() = default;
    explicit AssetReference(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    bool RuntimeKeyIsValid() const { return !_id.empty(); }
    friend bool operator==(const AssetReference&, const AssetReference&) = default;

private:
    std::string _id;
};

}  // namespace engine::assets
