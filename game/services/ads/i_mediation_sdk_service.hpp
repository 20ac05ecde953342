#pragma once
#include "engine/rx/reactive_property.hpp"

namespace ads {

class IMediationSdkService {
public:
    virtual ~IMediationSdkService() = default;
    // False until the ad network reports that it has started.
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& Initialized() const = 0;
};

}  // namespace ads
