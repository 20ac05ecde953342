/*
 * Offers two command streams, one per panel, so that whoever asks for a panel need not know its
 * controller.
 */
#pragma once
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace rate_us {

class IRateUsModel {
public:
    virtual ~IRateUsModel() = default;
    virtual engine::rx::Subject<engine::rx::Unit>& OpenRatingPanel() = 0;
    virtual engine::rx::Subject<engine::rx::Unit>& OpenFeedbackPanel() = 0;
};

}  // namespace rate_us
