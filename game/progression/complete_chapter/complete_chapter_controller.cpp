/*
 * Runs one pass of the chapter-complete panel per event: fill it, show it, close it, call back.
 * The event's callback waits in _onComplete while the view's button and animation streams drive
 * the later steps. The view is fetched at the first event and kept for later ones.
 */
#include "game/progression/complete_chapter/complete_chapter_controller.hpp"

#include <utility>

namespace complete_chapter {

CompleteChapterController::CompleteChapterController(engine::di::Lazy<CompleteChapterView> lazyView,
                                                     const configs::LevelConfig& levelConfig,
                                                     const engine::rx::IReadOnlyReactiveProperty<int>& currentLevel,
                                                     const controls::OverlayCameraView& overlayCameraView,
                                                     audio::IAudioService& audioService, engine::assets::ArtKit& artKit,
                                                     engine::rx::MessageBroker& messageBroker,
                                                     lifetime::IDisposer& disposer)
    : _lazyView(std::move(lazyView)),
      _levelConfig(levelConfig),
      _currentLevel(currentLevel),
      _overlayCameraView(overlayCameraView),
      _audioService(audioService),
      _artKit(artKit),
      _messageBroker(messageBroker),
      _disposer(disposer) {}

void CompleteChapterController::Initialize() {
    _disposer.Add(_messageBroker.Receive<CompleteChapterEvent>().Subscribe(
        [this](const CompleteChapterEvent& event) { ShowPanel(event); }));
}

void CompleteChapterController::ShowPanel(const CompleteChapterEvent& event) {
    _clicked = false;
    _onComplete = event.OnComplete;
    // Later events reuse the view, so its two streams are subscribed a single time.
    if (!_view) InitializeView();
    const auto& chapter =
        _levelConfig.GetChapterSettings(configs::LevelConfig::LevelToChapter(_currentLevel.Value()));
    // If the art kit has no such sprite, an empty one replaces the picture left by the chapter
    // before.
    _view->SetNextChapterSprite(_artKit.Sprite(chapter.MapSprite().Id(), KPictureWidth).value_or(engine::gfx::Sprite{}));
    _view->SetNextChapterName(chapter.ChapterName());
    _view->SetVisible(true);
}

void CompleteChapterController::InitializeView() {
    _view = _lazyView.Get();
    _view->Canvas().SetCamera(_overlayCameraView.GetCamera());
    _disposer.Add(_view->NextButton().OnClick().Subscribe([this](engine::rx::Unit) { OnNextButtonClicked(); }));
    _disposer.Add(_view->CloseAnimationFinishedCallback().Subscribe(
        [this](engine::rx::Unit) { OnCloseAnimationFinished(); }));
}

void CompleteChapterController::OnNextButtonClicked() {
    if (_clicked) return;
    _audioService.PlayButtonClickSfx();
    _view->Close();
    // Stays set until the next ShowPanel, so presses during the closing animation do nothing.
    _clicked = true;
}

void CompleteChapterController::OnCloseAnimationFinished() {
    _view->SetVisible(false);
    // _onComplete is emptied before the call, so a callback that leads to another
    // CompleteChapterEvent can store a new one here without losing it.
    if (auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
}

}  // namespace complete_chapter
