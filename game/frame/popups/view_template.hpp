#pragma once
// A view made from its template on first resolution: View::Create(ArtKit&) builds
// the node tree, which starts hidden under `parent` (a node of a scene that lives
// at least as long as the context), and the view component on its root is bound.
//   BindViewTemplate<GenericMessageView>(context, viewsRoot);
#include <memory>
#include <stdexcept>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/popups/view_parts.hpp"

namespace popups {

template <class View>
engine::di::BindingBuilder<View> BindViewTemplate(engine::di::Context& context,
                                                  std::weak_ptr<engine::scene::Node> parent) {
    auto builder = context.Bind<View>([parent](engine::di::Context& c) {
        auto holder = parent.lock();
        if (!holder || holder->IsDestroyed()) throw std::logic_error("The parent of the views is gone");
        auto root = View::Create(*c.Resolve<engine::assets::ArtKit>());
        root->SetActive(false);
        holder->AddChild(root);
        return ViewOf<View>(*root);
    });
    builder.AsSelf();
    return builder;
}

}  // namespace popups
