#pragma once
// The praise after a long chain: shortly after a merge long enough for a row of the
// praise configuration, its picture shows and its coins are paid: added at once
// with the display holding them back, then flown from the picture to the counter a
// second later, each landing showing its share. The waiting and the held-back coins
// belong to the scene: when it ends first, what was held back is shown at once.
#include "engine/di/initializable.hpp"
#include "engine/platform/random.hpp"
#include "engine/rx/message_broker.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/lifetime/child_scopes.hpp"
#include "game/frame/resources/i_resources_service.hpp"
#include "game/gameplay/chain_feedback/chain_feedback_config.hpp"
#include "game/gameplay/chain_feedback/chain_feedback_view.hpp"
#include "game/gameplay/core/elements_combined_event.hpp"
#include "game/gameplay/elements/element_sprites.hpp"
#include "game/gameplay/particles/i_particle_attractor_service.hpp"
#include "game/gameplay/particles/particle_camera.hpp"

namespace chain_feedback {

struct ChainFeedbackServices {
    resources::IResourcesService& resourcesService;
    particles::IParticleAttractorService& particleAttractorService;
    const particles::ParticleCamera& particleCamera;
    engine::assets::ArtKit& artKit;
    engine::platform::Random& random;
    engine::tween::TweenManager& tweens;
    engine::rx::MessageBroker& messageBroker;
};

class ChainFeedbackController final : public engine::di::IInitializable {
public:
    static constexpr double KEventDelay = 0.15;
    static constexpr double KCoinsDelay = 1;

    ChainFeedbackController(ChainFeedbackView& view, const ChainFeedbackConfig& config,
                            ChainFeedbackServices services, lifetime::IDisposer& disposer);

    void Initialize() override;

private:
    void OnElementsCombinedEvent(const selection::ElementsCombinedEvent& event);
    void RewardCoins(uint32_t coins);

    ChainFeedbackView& _view;
    const ChainFeedbackConfig& _config;
    ChainFeedbackServices _services;
    lifetime::IDisposer& _disposer;
    // One scope per delayed merge and per delayed coin flight.
    lifetime::ChildScopes _waits;
};

}  // namespace chain_feedback
