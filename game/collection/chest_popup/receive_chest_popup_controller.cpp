/*
 * Drives the chest popup from the chest model's event to its reported close. Initialize waits for
 * the reels and calls Show, which resets all state; taps then go through OnClick, where `_state`
 * chooses between opening and closing. `_canClick` gates the taps: the view's open callback and
 * the end of the opening sequence switch it on, and each accepted tap switches it off. `_closing`
 * and `_reportedOpen` keep a replaced chest from hiding its successor and the registry's open and
 * close events paired.
 */
#include "game/collection/chest_popup/receive_chest_popup_controller.hpp"

#include <algorithm>
#include <utility>
#include <typeindex>

#include "game/frame/views/view_tweens.hpp"
#include "game/frame/views/view_parts.hpp"

namespace chest_popup {

using engine::rx::Unit;
using rewards::ItemType;
using wallpapers::ChestRewardData;

namespace {

// The target is held weakly, so a view destroyed in mid-flight leaves a tween that changes
// nothing.
engine::tween::Tween MoveTo(engine::tween::TweenManager& tweens, engine::scene::RectTransform& rect,
                            engine::gfx::Vec2 to, double duration) {
    auto weak = views::WeakOf(rect);
    return tweens.To(
        [weak] {
            auto live = weak.lock();
            return live ? live->anchoredPosition : engine::gfx::Vec2{};
        },
        [weak](engine::gfx::Vec2 value) {
            if (auto live = weak.lock()) live->anchoredPosition = value;
        },
        to, duration);
}

// Reads x alone and writes it to both x and y, so the scale has to be uniform; z stays 1.
engine::tween::Tween ScaleTo(engine::tween::TweenManager& tweens, engine::scene::RectTransform& rect, float to,
                             double duration) {
    auto weak = views::WeakOf(rect);
    return tweens.To(
        [weak] {
            auto live = weak.lock();
            return live ? live->GetNode().GetTransform().LocalScale().x : 0.0f;
        },
        [weak](float value) {
            if (auto live = weak.lock()) live->GetNode().GetTransform().SetLocalScale({value, value, 1});
        },
        to, duration);
}

}  // namespace

ReceiveChestPopupController::ReceiveChestPopupController(engine::di::Lazy<ReceiveChestPopupView> lazyView,
                                                         Services services)
    : _lazyView(std::move(lazyView)), _services(services) {
    lifetime::OnDisposal(_services.disposer, [this] {
        // The sequence is stopped before hiding, because its callbacks use this controller and its
        // view.
        StopOpening();
        Hide();
        // The registry outlives the game context (a reset or a load from the debug panel
        // rebuilds it): a chest still on show is reported closed, or it would stay open there.
        if (std::exchange(_reportedOpen, false)) _services.popupService.PopupClosed().OnNext(typeid(ReceiveChestPopupView));
    });
}

// The completion callback captures `this`, so a sequence still running must not outlive the
// controller.
ReceiveChestPopupController::~ReceiveChestPopupController() { StopOpening(); }

void ReceiveChestPopupController::Initialize() {
    auto& spinning = _services.slotModel.IsSpinning();
    // The inner subscription copies the rewards, since the event's reference need not last until
    // the reels stop. Take(1) ends it after the first standstill, so later spins do not show the
    // same chest again.
    _services.disposer.Add(_services.chestModel.ChestOpened().Subscribe(
        [this, &spinning](const std::vector<ChestRewardData>& rewards) {
            // Shown once the reels have stopped, at once when none turn.
            _services.disposer.Add(spinning.AsObservable()
                                       .Where([](bool turning) { return !turning; })
                                       .Take(1)
                                       .Subscribe([this, rewards](bool) { Show(rewards); }));
        }));
}

ReceiveChestPopupView& ReceiveChestPopupController::View() {
    // A view destroyed with its scene is fetched anew, and its handlers are attached again; those
    // of the old view would not react to the new one.
    if (!_view || _view->GetNode().IsDestroyed()) {
        _view = _lazyView.Get();
        InitializeView();
    }
    return *_view;
}

void ReceiveChestPopupController::InitializeView() {
    _view->Canvas().SetCamera(_services.overlayCameraView.GetCamera());
    auto& disposer = _services.disposer;
    disposer.Add(_view->CloseButton().OnClick().Subscribe([this](Unit) {
        if (_canClick) OnClick();
    }));
    // The first tap counts only from here, after Show has cleared the flag.
    disposer.Add(_view->OpenCallback().Subscribe([this](Unit) { _canClick = true; }));
    disposer.Add(_view->CloseCallback().Subscribe([this](Unit) { OnPopupClosed(); }));
}

void ReceiveChestPopupController::Show(std::vector<ChestRewardData> rewardList) {
    auto& view = View();
    // A chest that comes while another is shown replaces it: the earlier opening stops here.
    StopOpening();
    // Still shown while closing: the registry hears of one open and one close for both.
    _rewardList = std::move(rewardList);
    _canClick = false;
    _closing = false;
    _state = ChestAnimationState::ReadyToOpen;
    // An earlier opening may have left the chest at its raised place.
    view.ChestTransform().anchoredPosition = view.ChestInitialPosition().anchoredPosition;
    view.SetTapToContinueVisible(false);
    // All cards are hidden, not just those needed now: after a chest of three rewards, one of two
    // would otherwise still show the third card.
    for (auto* card : view.RewardViews()) card->SetVisible(false);
    if (!std::exchange(_reportedOpen, true)) _services.popupService.PopupOpen().OnNext(typeid(ReceiveChestPopupView));
    _services.audioService.PlayReceivedItemSfx();
    view.ChestSkeleton().SetAnimation(0, ReceiveChestPopupView::KIdleAnimation, false);
    view.SetVisible(true);
}

void ReceiveChestPopupController::OnClick() {
    switch (_state) {
        case ChestAnimationState::ReadyToOpen:
            OpenChest();
            break;
        case ChestAnimationState::Opening:
            break;
        case ChestAnimationState::Finished:
            Close();
            break;
    }
    // Runs after the switch, so each accepted tap is used up. After OpenChest the sequence's
    // completion allows the next one; after Close only a new Show and its open callback do, so a
    // double tap cannot close twice.
    _canClick = false;
}

void ReceiveChestPopupController::OpenChest() {
    auto& view = View();
    auto& tweens = _services.tweens;
    _state = ChestAnimationState::Opening;
    // Steps are appended one after another: with three cards the opening lasts 0.3 + 0.5 + 3 * 0.5
    // = 2.3 seconds, unaffected by the game's time scale.
    auto sequence = tweens.CreateSequence().SetUnscaled(true);
    sequence.Append(MoveTo(tweens, view.ChestTransform(), view.ChestOpenPosition().anchoredPosition, KChestMoveTime));
    sequence.AppendCallback([skeleton = views::WeakOf(view.ChestSkeleton())] {
        if (auto live = skeleton.lock()) live->SetAnimation(0, ReceiveChestPopupView::KOpenAnimation, false);
    });
    sequence.AppendInterval(KOpenWaitTime);
    // Bounded by both lists, so four rewards on a view with three cards fill three. The view must
    // have at least as many reward positions as cards used here.
    const size_t cards = std::min(_rewardList.size(), view.RewardViews().size());
    for (size_t i = 0; i < cards; ++i) {
        auto& card = *view.RewardViews()[i];
        // All cards are filled and placed at the chest at once, while still hidden; only their
        // appearance and flight wait for their turn in the sequence.
        PrepareCard(card, _rewardList[i]);
        card.Transform().anchoredPosition = view.ChestOpenPosition().anchoredPosition;
        card.Transform().GetNode().GetTransform().SetLocalScale({0, 0, 1});
        sequence.AppendCallback([weak = views::WeakOf(card)] {
            if (auto live = weak.lock()) live->SetVisible(true);
        });
        sequence.Append(MoveTo(tweens, card.Transform(), view.RewardPositions()[i]->anchoredPosition, KCardFlyTime));
        // Joined to the move just appended, so the card grows while it flies.
        sequence.Join(ScaleTo(tweens, card.Transform(), 1, KCardFlyTime));
    }
    // Also reached without rewards, after the chest's move and the wait, so an empty chest can
    // still be closed.
    sequence.OnComplete([this] {
        _state = ChestAnimationState::Finished;
        _canClick = true;
        View().SetTapToContinueVisible(true);
    });
    // Kept so that StopOpening can cut the sequence short when another chest arrives or the
    // controller goes away.
    _chestOpenSequence = tweens::ToDisposable(sequence, false);
}

void ReceiveChestPopupController::PrepareCard(ChestRewardView& card, const ChestRewardData& reward) {
    card.SetRewardType(reward.RewardType);
    // Cards are reused, so the tag is cleared first and only the wallpaper case can turn it on
    // again.
    card.SetNewTagVisible(false);
    switch (reward.RewardType) {
        case ItemType::Spin:
            card.SetSpinsAmount("x" + std::to_string(reward.Amount));
            card.SetRewardName(std::to_string(reward.Amount) + " Spins");
            break;
        case ItemType::Wallpaper: {
            const auto& sprites = _services.wallpaperSpriteService;
            // A negative level index marks a live wallpaper, which decides both the LIVE label and
            // the reward's name.
            const bool live = reward.WallpaperData.LevelIndex < 0;
            const auto& preview = sprites.GetPreviewSprite(reward.WallpaperData);
            card.SetWallpaper(sprites.GetWallpaperName(reward.WallpaperData),
                              _services.art.Sprite(preview.Id()).value_or(engine::gfx::Sprite{}), live);
            card.SetRewardName(live ? "Live Wallpaper" : "Wallpaper");
            card.SetNewTagVisible(reward.IsNew);
            break;
        }
        case ItemType::Booster: {
            const auto& settings = _services.boosterConfig.GetBoosterSettings(reward.BoosterType);
            // A sprite id unknown to the art gives an empty picture, as for wallpapers, and the
            // card is still shown.
            card.SetBoosterSprite(_services.art.Sprite(settings.Sprite().Id()).value_or(engine::gfx::Sprite{}));
            card.SetRewardName(settings.Name() + " Booster");
            break;
        }
        default:
            break;
    }
}

void ReceiveChestPopupController::Close() {
    if (!_view) return;
    // Set before the view is asked to close, so that a close callback raised within that call is
    // accepted as well.
    _closing = true;
    _view->Close();
}

void ReceiveChestPopupController::OnPopupClosed() {
    // Only the close of the chest on show ends it; a later chest replaced an earlier close.
    if (!std::exchange(_closing, false)) return;
    Hide();
    // Cleared before the event goes out, so that a chest shown in response to it is reported as a
    // new opening.
    _reportedOpen = false;
    _services.popupService.PopupClosed().OnNext(typeid(ReceiveChestPopupView));
}

void ReceiveChestPopupController::Hide() {
    // Uses `_view` directly because View() would create a view just to hide it.
    if (_view && !_view->GetNode().IsDestroyed()) _view->GetNode().SetActive(false);
}

void ReceiveChestPopupController::StopOpening() {
    // The member is emptied before disposal, so a repeated call, such as disposal followed by the
    // destructor, does nothing.
    if (auto running = std::exchange(_chestOpenSequence, nullptr)) running->Dispose();
}

}  // namespace chest_popup
