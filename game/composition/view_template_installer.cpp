#include "game/composition/view_template_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template_registry.hpp"
#include "game/frame/busy/activity_indicator_view.hpp"
#include "game/frame/consent/gdpr_popup_view.hpp"
#include "game/frame/message/confirm_popup_view.hpp"
#include "game/frame/message/generic_message_view.hpp"
#include "game/frame/popups/view_template.hpp"
#include "game/frame/transitions/cloud_transition_view.hpp"
#include "game/frame/transitions/screen_fading_view.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/gameplay/element_discovered/element_discovered_popup_view.hpp"
#include "game/gameplay/gameplay_scene/level_goal_view.hpp"
#include "game/progression/level_won/win_level_view.hpp"
#include "game/progression/quests/quests_popup_view.hpp"
#include "game/progression/rate_us/prompt_panel_view.hpp"
#include "game/progression/slots/offline_spins_popup_view.hpp"
#include "game/progression/slots/watch_video_for_spins_popup_view.hpp"
#include "game/services/ads/ad_overlay_view.hpp"
#include "game/services/settings/settings_popup_view.hpp"

namespace composition {

void ViewTemplateInstaller::InstallBindings(engine::di::Context& context) {
    // One view of each for the whole run, kept under the root that outlives every scene.
    const std::weak_ptr<engine::scene::Node> views = context.Resolve<engine::scene::SceneManager>()->PersistentRoot();
    popups::BindViewTemplate<busy::ActivityIndicatorView>(context, views);
    popups::BindViewTemplate<transitions::CloudTransitionView>(context, views);
    popups::BindViewTemplate<consent::GdprPopupView>(context, views);
    popups::BindViewTemplate<message::GenericMessageView>(context, views);
    popups::BindViewTemplate<transitions::ScreenFadingView>(context, views);
    popups::BindViewTemplate<level_won::WinLevelView>(context, views);
    popups::BindViewTemplate<message::ConfirmPopupView>(context, views);
    popups::BindViewTemplate<ads::AdOverlayView>(context, views);
    popups::BindViewTemplate<settings::SettingsPopupView>(context, views);
    popups::BindViewTemplate<quests::QuestsPopupView>(context, views);
    popups::BindViewTemplate<rate_us::RateUsPanelView>(context, views);
    popups::BindViewTemplate<rate_us::GiveFeedbackPanelView>(context, views);
    popups::BindViewTemplate<slots::OfflineSpinsPopupView>(context, views);
    popups::BindViewTemplate<slots::WatchVideoForSpinsPopupView>(context, views);
    popups::BindViewTemplate<element_discovered::ElementDiscoveredPopupView>(context, views);

    auto art = context.Resolve<engine::assets::ArtKit>();
    auto templates = context.Resolve<engine::scene::TemplateRegistry>();
    using gameplay_scene::LevelGoalView;
    templates->Register(LevelGoalView::KTemplateId, [art] { return LevelGoalView::Create(*art); });
    views::BindViewPool<LevelGoalView>(context, LevelGoalView::KTemplateId, 0, views);
}

}  // namespace composition
