#pragma once
// How installers register views: one view made from its template on first
// resolution, view pools and factories. The pools' and factories' templates come
// from the TemplateRegistry bound in the context or its ancestors.
//   BindViewTemplate<GenericMessageView>(context, viewsRoot);
//   BindViewPool<LevelGoalView>(context, "LevelGoalView", 0, persistentRoot);
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/di/context.hpp"
#include "engine/di/type_name.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template_registry.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/frame/views/i_pooled_view.hpp"
#include "game/frame/views/view_factory.hpp"
#include "game/frame/views/view_pool.hpp"

namespace views {

// Binds View, made on first resolution: View::Create(ArtKit&), or
// View::Create(ArtKit&, TweenManager&) for views with animated parts, builds the
// node tree, which starts hidden under `parent` (a node of a scene that lives at
// least as long as the context), and the view component on its root is bound.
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

// The view type's own name followed by "Pool" ("LevelGoalViewPool").
template <class TView>
std::string PoolGroupName() {
    const std::string name = engine::di::TypeName<TView>();
    const auto separator = name.rfind("::");
    return (separator == std::string::npos ? name : name.substr(separator + 2)) + "Pool";
}

// Binds IViewPool<TView> over views that `build` makes; idle views wait, inactive,
// under a group node named after the pool. Spawned views stay under the group, so a
// group under `groupParent` (a root that is drawn) shows them; without one the
// group has no parent.
template <class TView>
void BindViewPool(engine::di::Context& context, std::function<std::shared_ptr<engine::scene::Node>(engine::di::Context&)> build,
                  std::size_t initialSize, const std::weak_ptr<engine::scene::Node>& groupParent = {}) {
    using Pool = typename ViewPool<TView>::Pool;
    const std::string group = PoolGroupName<TView>();
    auto groupNode = engine::scene::Node::Create(group);
    if (auto parent = groupParent.lock()) parent->AddChild(groupNode);
    context.BindPool<Pool>(
        group,
        [groupNode, build = std::move(build)](engine::di::Context& c) {
            auto node = build(c);
            groupNode->AddChild(node);
            return ViewOf<TView>(*node);
        },
        [](TView& view) {
            if (auto* pooled = dynamic_cast<IPooledView*>(&view)) pooled->ResetView();
            view.GetNode().SetActive(true);
        },
        [groupNode](TView& view) {
            auto& node = view.GetNode();
            node.SetActive(false);
            if (node.Parent() != groupNode.get()) groupNode->AddChild(node.shared_from_this());
        });
    context
        .Bind<ViewPool<TView>>([initialSize](engine::di::Context& c) {
            return std::make_shared<ViewPool<TView>>(c.Resolve<Pool>(), initialSize);
        })
        .template As<IViewPool<TView>>();
}

// The same over the template `templateId` of the TemplateRegistry bound in the
// context or its ancestors.
template <class TView>
void BindViewPool(engine::di::Context& context, std::string templateId, std::size_t initialSize,
                  const std::weak_ptr<engine::scene::Node>& groupParent = {}) {
    BindViewPool<TView>(
        context,
        [templateId = std::move(templateId)](engine::di::Context& c) {
            return c.Resolve<engine::scene::TemplateRegistry>()->Instantiate(templateId);
        },
        initialSize, groupParent);
}

// Binds IViewFactory<TView>, one per context.
template <class TView>
void BindViewFactory(engine::di::Context& context, std::string templateId) {
    context
        .Bind<ViewFactory<TView>>([templateId = std::move(templateId)](engine::di::Context& c) {
            return std::make_shared<ViewFactory<TView>>(*c.Resolve<engine::scene::TemplateRegistry>(), templateId);
        })
        .template As<IViewFactory<TView>>();
}

}  // namespace views
