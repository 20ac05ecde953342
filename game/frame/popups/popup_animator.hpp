#pragma once
// An animator for a popup that opens and closes by itself instead of through the
// animated popup base: "Open" scales the panel up from 0.6 with a small overshoot
// while the dimmer fades in, then rests in "Idle"; the trigger "Close" plays "Close",
// which scales the panel down and fades the dimmer out. Both run on unscaled time
// and end in the events KOpenFinishedEvent and KCloseFinishedEvent.
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"

namespace popups {

inline constexpr const char* KOpenFinishedEvent = "OpenAnimationFinished";
inline constexpr const char* KCloseFinishedEvent = "CloseAnimationFinished";

struct PopupAnimatorTimes {
    float open = 0.5f;
    float close = 0.3f;
    float dimmerAlpha = 0.85f;
};

engine::ui::Animator& AddPopupAnimator(engine::scene::Node& root, engine::scene::RectTransform& panel,
                                       engine::ui::Image& dimmer, PopupAnimatorTimes times);

// Plays the opening from its start, dropping a close asked for before.
void PlayPopupOpen(engine::ui::Animator& animator);
void PlayPopupClose(engine::ui::Animator& animator);

}  // namespace popups
