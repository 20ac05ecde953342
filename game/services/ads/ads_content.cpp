/*
 * Turns the ad settings' JSON text into an AdsContent. Parse starts from the code defaults and
 * overwrites just the keys it finds; a wrong type throws before anything is returned, so a caller
 * never gets half-read settings.
 */
#include "game/services/ads/ads_content.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/platform/json_integer.hpp"
#include "engine/platform/json_text.hpp"
#include "game/frame/utility/optional_content_file.hpp"

namespace ads {
namespace {

using nlohmann::json;

// Leaves the field untouched when the key is absent. An explicit null counts as present, and a
// text or flag field refuses it.
template <class T>
void Read(const json& object, const char* key, T& field) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    // bool is an integral type in C++, so it is excluded here and converted below. For an integer
    // field, 10 is stored and 10.5 throws.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // A fraction or a number the field cannot hold is refused, not cut or wrapped.
        const auto number =
            engine::platform::IntegerIn(*found, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (!number) throw std::runtime_error(std::string("\"") + key + "\" is not a whole number that fits");
        field = static_cast<T>(*number);
    } else {
        try {
            field = found->get<T>();
        } catch (const json::exception&) {
            // The library's exception is not a std::runtime_error, so it is replaced by one that
            // names the key.
            throw std::runtime_error(std::string("\"") + key + "\" has the wrong type");
        }
    }
}

}  // namespace

AdsContent AdsContent::Parse(const std::string& text) {
    const json root = engine::platform::ParseJson<json>(text);
    if (!root.is_object()) throw std::runtime_error("the root is not an object");
    AdsContent content;
    // AdsConfig has no setter, so it is rebuilt; seeding the value with its default of 60 keeps
    // that when the key is missing.
    float interval = content.ads.IntervalBetweenInterstitialsInSeconds();
    Read(root, "intervalBetweenInterstitialsInSeconds", interval);
    content.ads = AdsConfig(interval);
    const auto mediation = root.find("mediation");
    // Without this section the mediation defaults stand, but the interval read above is still
    // returned.
    if (mediation == root.end()) return content;
    if (!mediation->is_object()) throw std::runtime_error("\"mediation\" is not an object");
    auto& m = content.mediation;
    Read(*mediation, "sdkKey", m.sdkKey);
    Read(*mediation, "enableRewardedAds", m.enableRewardedAds);
    Read(*mediation, "rewardedAdUnitIdAndroid", m.rewardedAdUnitIdAndroid);
    Read(*mediation, "rewardedAdUnitIdIos", m.rewardedAdUnitIdIos);
    Read(*mediation, "enableInterstitials", m.enableInterstitials);
    Read(*mediation, "interstitialAdUnitIdAndroid", m.interstitialAdUnitIdAndroid);
    Read(*mediation, "interstitialAdUnitIdIos", m.interstitialAdUnitIdIos);
    Read(*mediation, "retryInterval", m.retryInterval);
    return content;
}

AdsContent AdsContent::Load(const std::filesystem::path& file) {
    return utility::LoadOptionalContent<AdsContent>(file, [](const std::string& text) { return Parse(text); });
}

}  // namespace ads
