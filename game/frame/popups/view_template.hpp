#pragma once
// A view made from its template on first resolution: View::Create(ArtKit&), or
// View::Create(ArtKit&, TweenManager&) for views with animated parts, builds the
// node tree, which starts hidden under `parent` (a node of a scene that lives at
// least as long as the context), and the view component on its root is bound.
//   BindViewTemplate<GenericMessageView>(context, viewsRoot);
#include <memory>
#include <stdexcept>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/popups/view_parts.hpp"

namespace popups {

template <class View>
engine::di::BindingBuilder<View> BindViewTemplate(engine::di::Context& context,
                                                  std::weak_ptr<engine::scene::Node> parent) {
    auto builder = context.Bind<View>([parent](engine::di::Context& c) {
        auto holder = parent.lock();
        if (!holder || holder->IsDestroyed()) throw std::logic_error("The parent of the views is gone");
        auto& art = *c.Resolve<engine::assets::ArtKit>();
        std::shared_ptr<engine::scene::Node> root;
        if constexpr (requires(engine::tween::TweenManager& tweens) { View::Create(art, tweens); }) {
            root = View::Create(art, *c.Resolve<engine::tween::TweenManager>());
        } else {
            root = View::Create(art);
        }
        root->SetActive(false);
        holder->AddChild(root);
        return ViewOf<View>(*root);
    });
    builder.AsSelf();
    return builder;
}

}  // namespace popups
