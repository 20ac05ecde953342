#include "game/composition/project_installer.hpp"

#include "engine/di/context.hpp"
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
    context.Install(audio::AudioPlayerInstaller(_contentFolder / "audio.json"));
    context.Install(lifetime::DisposerInstaller());
    context.Install(pausing::NetworkConnectionInstaller());
    context.Install(scenes::SceneLoadingInstaller());
    context.Install(popups::PopupServiceInstaller());
    context.BindInstance(std::make_shared<consent::LiveWallpaperMode>(_liveWallpaperMode))
        .As<consent::ILiveWallpaperMode>();
    context.Install(consent::GdprInstaller());
    context.Install(ViewTemplateInstaller());
}

}  // namespace composition
