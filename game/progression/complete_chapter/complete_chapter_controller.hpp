#pragma once
// Opens the chapter-complete panel on CompleteChapterEvent with the chapter the
// player now enters (the level-won panel has already advanced the level), closes it
// on the first press of Next, and once its closing animation has ended runs the
// event's OnComplete, exactly once. The view is one for the whole run; what this
// controller subscribes belongs to the gameplay scene.
#include <functional>
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/di/initializable.hpp"
#include "engine/di/lazy.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/config/level_config.hpp"
#include "game/progression/complete_chapter/complete_chapter_event.hpp"
#include "game/progression/complete_chapter/complete_chapter_view.hpp"

namespace complete_chapter {

class CompleteChapterController final : public engine::di::IInitializable {
public:
    static constexpr int KPictureWidth = 760;

    CompleteChapterController(engine::di::Lazy<CompleteChapterView> lazyView, const configs::LevelConfig& levelConfig,
                              const engine::rx::IReadOnlyReactiveProperty<int>& currentLevel, const controls::OverlayCameraView& overlayCameraView,
                              audio::IAudioService& audioService, engine::assets::ArtKit& artKit,
                              engine::rx::MessageBroker& messageBroker, lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void ShowPanel(const CompleteChapterEvent& event);
    void InitializeView();
    void OnNextButtonClicked();
    void OnCloseAnimationFinished();

    engine::di::Lazy<CompleteChapterView> _lazyView;
    const configs::LevelConfig& _levelConfig;
    const engine::rx::IReadOnlyReactiveProperty<int>& _currentLevel;
    const controls::OverlayCameraView& _overlayCameraView;
    audio::IAudioService& _audioService;
    engine::assets::ArtKit& _artKit;
    engine::rx::MessageBroker& _messageBroker;
    lifetime::IDisposer& _disposer;
    std::shared_ptr<CompleteChapterView> _view;
    bool _clicked = false;
    std::function<void()> _onComplete;
};

}  // namespace complete_chapter
