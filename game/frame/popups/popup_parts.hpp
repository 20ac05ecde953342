#pragma once
// What every animated popup controller is made with, in one bundle, so a popup's
// own constructor lists only what is its own.
#include "engine/di/context.hpp"
#include "engine/di/lazy.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/pause/i_pause_service.hpp"
#include "game/frame/popups/i_popup_service.hpp"

namespace popups {

template <class View>
struct PopupParts {
    engine::di::Lazy<View> lazyView;
    pausing::IPauseService& pauseService;
    audio::IAudioService& audioService;
    IPopupService& popupService;
    lifetime::IDisposer& disposer;
    engine::tween::TweenManager& tweens;

    // The parts as `context` binds them.
    static PopupParts Resolve(engine::di::Context& context) {
        return {engine::di::Lazy<View>(context),          *context.Resolve<pausing::IPauseService>(),
                *context.Resolve<audio::IAudioService>(), *context.Resolve<IPopupService>(),
                *context.Resolve<lifetime::IDisposer>(),  *context.Resolve<engine::tween::TweenManager>()};
    }
};

}  // namespace popups
