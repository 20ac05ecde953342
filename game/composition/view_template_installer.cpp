/*
 * Binds the views that outlive single scenes. Nearly all go through BindViewTemplate, one line per
 * view class, with the same context and the same persistent root. Two more views are registered
 * with the TemplateRegistry as factories under a template id, and one of these, LevelGoalView, is
 * then bound as a pool that refers to that id. SceneManager, ArtKit and TemplateRegistry must
 * already be resolvable from the context when this runs.
 */
#include "game/composition/view_template_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template_registry.hpp"
#include "game/collection/chest_popup/receive_chest_popup_view.hpp"
#include "game/collection/iap/desktop_store_dialog_view.hpp"
#include "game/collection/rewards/received_item_popup_view.hpp"
#include "game/collection/wallpaper_slots/wallpaper_permission_popup_view.hpp"
#include "game/collection/shop/iap_package_view.hpp"
#include "game/collection/shop/shop_view.hpp"
#include "game/frame/busy/activity_indicator_view.hpp"
#include "game/frame/consent/gdpr_popup_view.hpp"
#include "game/frame/message/confirm_popup_view.hpp"
#include "game/frame/message/generic_message_view.hpp"
#include "game/frame/views/view_bindings.hpp"
#include "game/frame/transitions/cloud_transition_view.hpp"
#include "game/frame/transitions/screen_fading_view.hpp"
#include "game/gameplay/element_discovered/element_discovered_popup_view.hpp"
#include "game/gameplay/gameplay_scene/level_goal_view.hpp"
#include "game/gameplay/upgrades/upgrades_popup_view.hpp"
#include "game/progression/complete_chapter/complete_chapter_view.hpp"
#include "game/progression/level_won/win_level_view.hpp"
#include "game/progression/quests/quests_popup_view.hpp"
#include "game/progression/rate_us/prompt_panel_view.hpp"
#include "game/progression/slots/offline_spins_popup_view.hpp"
#include "game/progression/slots/watch_video_for_spins_popup_view.hpp"
#include "game/services/ads/ad_overlay_view.hpp"
#include "game/services/settings/settings_popup_view.hpp"

namespace composition {

// Adding another view of this kind takes its include and one more BindViewTemplate line; only the
// type argument differs between the lines. The root is held here as a weak_ptr, so this handle
// does not keep the node tree alive.
void ViewTemplateInstaller::InstallBindings(engine::di::Context& context) {
    // One view of each for the whole run, kept under the root that outlives every scene.
    const std::weak_ptr<engine::scene::Node> views = context.Resolve<engine::scene::SceneManager>()->PersistentRoot();
    views::BindViewTemplate<busy::ActivityIndicatorView>(context, views);
    views::BindViewTemplate<transitions::CloudTransitionView>(context, views);
    views::BindViewTemplate<consent::GdprPopupView>(context, views);
    views::BindViewTemplate<message::GenericMessageView>(context, views);
    views::BindViewTemplate<transitions::ScreenFadingView>(context, views);
    views::BindViewTemplate<level_won::WinLevelView>(context, views);
    views::BindViewTemplate<message::ConfirmPopupView>(context, views);
    views::BindViewTemplate<ads::AdOverlayView>(context, views);
    views::BindViewTemplate<settings::SettingsPopupView>(context, views);
    views::BindViewTemplate<quests::QuestsPopupView>(context, views);
    views::BindViewTemplate<complete_chapter::CompleteChapterView>(context, views);
    views::BindViewTemplate<upgrades::UpgradesPopupView>(context, views);
    // The two rate_us panels are separate view classes and so need a binding each, although one
    // header declares both.
    views::BindViewTemplate<rate_us::RateUsPanelView>(context, views);
    views::BindViewTemplate<rate_us::GiveFeedbackPanelView>(context, views);
    views::BindViewTemplate<rewards::ReceivedItemPopupView>(context, views);
    views::BindViewTemplate<iap::DesktopStoreDialogView>(context, views);
    views::BindViewTemplate<shop::ShopView>(context, views);
    views::BindViewTemplate<slots::OfflineSpinsPopupView>(context, views);
    views::BindViewTemplate<slots::WatchVideoForSpinsPopupView>(context, views);
    views::BindViewTemplate<element_discovered::ElementDiscoveredPopupView>(context, views);
    views::BindViewTemplate<wallpaper_slots::WallpaperPermissionPopupView>(context, views);
    views::BindViewTemplate<chest_popup::ReceiveChestPopupView>(context, views);

    // The factories below run after this method has returned, so they capture this pointer by
    // value. Capturing it by reference would leave them with a dangling local.
    auto art = context.Resolve<engine::assets::ArtKit>();
    auto templates = context.Resolve<engine::scene::TemplateRegistry>();
    using gameplay_scene::LevelGoalView;
    // Each call of such a factory builds another view, unlike the bindings above, which stand for
    // one view per class.
    templates->Register(LevelGoalView::KTemplateId, [art] { return LevelGoalView::Create(*art); });
    templates->Register(shop::IapPackageView::KTemplateId, [art] { return shop::IapPackageView::Create(*art); });
    // The pool finds its template by the id registered above, so both places must name the same
    // KTemplateId.
    views::BindViewPool<LevelGoalView>(context, LevelGoalView::KTemplateId, 0, views);
}

}  // namespace composition
