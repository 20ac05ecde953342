/*
 * Fills the map when it is opened: cards first, then a controller for each, then the scroll, which
 * needs the finished cards.
 */
#include "game/progression/map/map_controller.hpp"

#include "game/frame/tweens/scroll_tweens.hpp"
#include "game/frame/tweens/tween_disposable.hpp"

namespace chapter_map {

void MapController::Initialize() {
    _view.Canvas().SetCamera(_overlayCameraView.GetCamera());
    _view.PopulateChapters(static_cast<int>(_levelConfig.Chapters().size()));
    const auto& chapters = _view.Chapters();
    // Chapters count from 1, so card 0 gets chapter 1.
    for (size_t index = 0; index < chapters.size(); ++index)
        _chapterControllers.push_back(_chapterFactory.Create(static_cast<int>(index) + 1, *chapters[index]));

    const int chapter = _gameModel.CurrentChapter();
    // A current chapter without a card leaves the scroll where it is.
    if (chapter < 1 || chapter > static_cast<int>(chapters.size())) return;
    auto scroll = tweens::DOScrollToChildVertical(
                      _view.ScrollRect(), chapters[static_cast<size_t>(chapter - 1)]->RectTransform(), 0, KScrollOffset)
                      .SetUnscaled(true);
    _disposer.Add(tweens::ToDisposable(scroll, false));
}

}  // namespace chapter_map
