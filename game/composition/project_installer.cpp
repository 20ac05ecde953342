/*
 * Fills the application context mainly by running feature installers in a fixed order. One step
 * acts at once instead of binding: the wallpaper templates are registered during installation, so
 * the asset loader and the art kit must be resolvable by then.
 */
#include "game/composition/project_installer.hpp"

#include "engine/assets/art_kit.hpp"
#include "engine/assets/asset_loader.hpp"
#include "engine/di/context.hpp"
#include "game/collection/live_wallpaper/live_wallpaper_templates.hpp"
#include "game/collection/wallpapers/wallpaper_service_installer.hpp"
#include "game/composition/debug_tools.hpp"
#include "game/composition/view_template_installer.hpp"
#include "game/frame/audio/audio_player_installer.hpp"
#include "game/frame/consent/gdpr_installer.hpp"
#include "game/frame/consent/i_live_wallpaper_mode.hpp"
#include "game/frame/lifetime/disposer_installer.hpp"
#include "game/frame/pause/pause_installer.hpp"
#include "game/frame/popups/popup_service_installer.hpp"
#include "game/frame/scenes/scene_loading_installer.hpp"

namespace composition {

void ProjectInstaller::InstallBindings(engine::di::Context& context) {
    InstallProjectDebugTools(context);
    context.Install(audio::AudioPlayerInstaller(_contentFolder / "audio.json"));
    context.Install(lifetime::DisposerInstaller());
    context.Install(pausing::NetworkConnectionInstaller());
    context.Install(scenes::SceneLoadingInstaller());
    context.Install(popups::PopupServiceInstaller());
    // Wraps the flag in an object so that consumers can resolve it by interface. The wallpaper
    // installer below gets the same flag directly, so both work from one value.
    context.BindInstance(std::make_shared<consent::LiveWallpaperMode>(_liveWallpaperMode))
        .As<consent::ILiveWallpaperMode>();
    context.Install(wallpapers::WallpaperServiceInstaller(_liveWallpaperMode));
    // Registers the templates with the loader itself and adds no binding, so this must run before
    // anything loads a live wallpaper by its template.
    live_wallpaper::RegisterLiveWallpaperTemplates(*context.Resolve<engine::assets::AssetLoader>(),
                                                   *context.Resolve<engine::assets::ArtKit>());
    context.Install(consent::GdprInstaller());
    context.Install(ViewTemplateInstaller());
}

}  // namespace composition
