#pragma once
// Answers every reward message but Nothing and Chest with the received-item card:
// its picture and line, the reward sound, and a close after 3 s on unscaled time
// (or on its close button), so it closes while the game is paused; it never pauses
// the game. A message while the card is up replaces picture and line at once and
// plays the sound again without a second opening; the card closes when the first
// timer of its showing fires, and a close stops every timer of that showing. A
// message while the card closes opens it again.
//
// The card is announced on the popup registry when it goes from hidden to shown
// and its close when it is hidden again (also when the game context ends with the
// card up), so the registry never keeps a stale entry. Held-back amounts add up and
// every one is released: coins fly to the coins counter when the opening has ended
// (at once when the card is already open, at the close when it closed before its
// opening ended), spins are released when the card has closed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/initializable.hpp"
#include "engine/di/lazy.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/collection/rewards/received_item_looks.hpp"
#include "game/collection/rewards/received_item_popup_view.hpp"
#include "game/frame/audio/i_audio_service.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/lifetime/alive_token.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/persistence/i_slots_persistence.hpp"
#include "game/frame/popups/i_popup_service.hpp"
#include "game/frame/tweens/tween_disposable.hpp"
#include "game/gameplay/core/i_received_item_presenter.hpp"
#include "game/gameplay/particles/i_particle_attractor_service.hpp"
#include "game/gameplay/particles/particle_camera.hpp"

namespace rewards {

// What the controller works with besides its view and the looks.
struct ReceivedItemPopupParts {
    const controls::OverlayCameraView& overlayCameraView;
    audio::IAudioService& audioService;
    particles::IParticleAttractorService& particleAttractorService;
    const particles::ParticleCamera& particleCamera;
    popups::IPopupService& popupService;
    persistence::ISlotsPersistence& slotsPersistence;
    engine::rx::MessageBroker& messageBroker;
    engine::tween::TweenManager& tweens;
    lifetime::IDisposer& disposer;
};

class ReceivedItemPopupController final : public engine::di::IInitializable, public IReceivedItemPresenter {
public:
    static constexpr double KAutoCloseSeconds = 3;

    ReceivedItemPopupController(engine::di::Lazy<ReceivedItemPopupView> lazyView, ReceivedItemLooks looks,
                                ReceivedItemPopupParts parts);
    ReceivedItemPopupController(const ReceivedItemPopupController&) = delete;
    ReceivedItemPopupController& operator=(const ReceivedItemPopupController&) = delete;
    ~ReceivedItemPopupController() override;

    void Initialize() override;
    // Every close of the card, right after the registry has heard of it.
    engine::rx::Observable<engine::rx::Unit> AnnouncementClosed() const override;

    void Show(const ItemReceivedEvent& event);
    void Close();

private:
    enum class State { Hidden, Opening, Open, Closing };

    void InitializeView();
    void OnPopupOpened();
    void OnPopupClosed();
    void FlyCoins();
    void StopTimers();
    void OnDispose();

    engine::di::Lazy<ReceivedItemPopupView> _lazyView;
    ReceivedItemLooks _looks;
    ReceivedItemPopupParts _parts;
    std::shared_ptr<ReceivedItemPopupView> _view;
    // The view's subscriptions, made at its first showing, in one entry of the scope.
    std::shared_ptr<engine::rx::CompositeDisposable> _viewSubscriptions = std::make_shared<engine::rx::CompositeDisposable>();
    State _state = State::Hidden;
    // Held back on the counters until the card releases them.
    uint32_t _pendingCoins = 0;
    uint32_t _pendingSpins = 0;
    // The auto-close timers of the current showing.
    std::vector<tweens::TweenDisposablePtr> _closeTweens;
    lifetime::AliveToken _alive;
};

}  // namespace rewards
