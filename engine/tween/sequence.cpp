/*
 * Passes each building call on to the shared SequenceCore, then returns a copy of the handle so
 * calls chain on the same timeline.
 */
#include "engine/tween/sequence.hpp"

#include <stdexcept>

#include "engine/tween/sequence_core.hpp"

namespace engine::tween {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenHandle(std::move(core)) {}

detail::SequenceCore* Sequence::Timeline() const {
    // Building needs a core, so an empty handle throws here instead of ignoring the call as the
    // shared settings do.
    if (!Core()) throw std::logic_error("an empty sequence handle cannot be built on");
    // The cast holds because the constructor taking a core accepts only a SequenceCore.
    return static_cast<detail::SequenceCore*>(Core().get());
}

Sequence Sequence::Append(const Tween& tween) const {
    Timeline()->Append(tween.Core());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    Timeline()->Join(tween.Core());
    return *this;
}

Sequence Sequence::Insert(double atTime, const Tween& tween) const {
    Timeline()->Insert(atTime, tween.Core());
    return *this;
}

Sequence Sequence::AppendInterval(double seconds) const {
    Timeline()->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    Timeline()->AppendCallback(std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(double atTime, Callback callback) const {
    Timeline()->InsertCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace engine::tween
