#pragma once
// Offers one booster for coins whenever a button at stock 0 asks. Evolve, Swap and
// Combine are free until their tutorial is finished; Organize always costs its
// price. A purchase takes the coins, adds one booster, selects it and closes the
// popup after a checkmark; too few coins ask for the shop at its coins section and
// the popup stays. While the offered booster's tutorial is in progress the popup
// can be left only by buying, and only as long as the player can pay: a player
// who cannot pay may always close it.
#include <cstdint>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/di/initializable.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/controls/overlay_camera_view.hpp"
#include "game/frame/popups/abstract_popup_controller.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/boosters/buy_booster_popup_view.hpp"
#include "game/gameplay/boosters/i_booster_config.hpp"
#include "game/gameplay/boosters/i_booster_model_pool.hpp"
#include "game/gameplay/boosters/i_booster_selection_model.hpp"
#include "game/gameplay/boosters/open_buy_booster_popup_command.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace boosters {

// What the popup works with besides the popup framework.
struct BuyBoosterServices {
    const controls::OverlayCameraView& overlayCameraView;
    const IBoosterConfig& boosterConfig;
    resources::IResourcesService& resourcesService;
    IBoosterModelPool& boosterModelPool;
    IBoosterSelectionModel& boosterSelectionModel;
    tutorial::ITutorialModel& tutorialModel;
    engine::assets::ArtKit& artKit;
    engine::rx::MessageBroker& messageBroker;
};

class BuyBoosterPopupController final : public popups::AbstractPopupController<BuyBoosterPopupView>,
                                        public engine::di::IInitializable {
public:
    BuyBoosterPopupController(engine::di::Lazy<BuyBoosterPopupView> lazyView, pausing::IPauseService& pauseService,
                              audio::IAudioService& audioService, popups::IPopupService& popupService,
                              lifetime::IDisposer& disposer, engine::tween::TweenManager& tweens,
                              BuyBoosterServices services);

    void Initialize() override;

    // 0 for Evolve, Swap and Combine until their tutorial is finished, else the cost.
    uint32_t GetPrice(const BoosterSettings& boosterSettings) const;
    // "FREE" for 0, else the coin icon followed by the amount.
    static std::string GetPriceString(uint32_t price);

protected:
    bool IsAnimating() const override;
    void InitializeView() override;
    void OnDispose() override;

private:
    void OpenPopup(const OpenBuyBoosterPopupCommand& command);
    void SetupPopup(BoosterType boosterType);
    void OnBuyButtonClicked();
    void AnimateSuccessClose();
    // During the booster's tutorial a player who can pay must buy.
    bool MustBuy() const;
    void UpdateCloseButton();
    bool CheckmarkRunning() const { return _tweenDisposable && _tweenDisposable->TweenIsActive(); }

    BuyBoosterServices _services;
    BoosterType _boosterType = BoosterType::Organize;
    bool _isTutorialActive = false;
    tweens::TweenDisposablePtr _tweenDisposable;
};

}  // namespace boosters
