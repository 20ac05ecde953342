/*
 * Makes views from one template id. The four Instantiate overloads differ only in the parent and
 * visibility they hand to Make, which creates the node, finds the TView on its root and ties the
 * node's destruction to the caller's disposer.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/template_registry.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/views/i_view_factory.hpp"
#include "game/frame/views/view_of.hpp"

namespace views {

template <class TView>
class ViewFactory final : public IViewFactory<TView> {
public:
    // `templates` must outlive the factory.
    ViewFactory(const engine::scene::TemplateRegistry& templates, std::string templateId)
        : _templates(templates), _templateId(std::move(templateId)) {}

    std::shared_ptr<TView> Instantiate(lifetime::IDisposer& disposer) override {
        return Make(disposer, nullptr, std::nullopt);
    }
    std::shared_ptr<TView> Instantiate(lifetime::IDisposer& disposer, bool visible) override {
        return Make(disposer, nullptr, visible);
    }
    std::shared_ptr<TView> Instantiate(lifetime::IDisposer& disposer, engine::scene::Node& parent) override {
        return Make(disposer, &parent, std::nullopt);
    }
    std::shared_ptr<TView> Instantiate(lifetime::IDisposer& disposer, engine::scene::Node& parent,
                                       bool visible) override {
        return Make(disposer, &parent, visible);
    }

private:
    // A null `parent` makes a view without a parent. An empty `visible` is a third state beside
    // true and false: it leaves the node as the template made it.
    std::shared_ptr<TView> Make(lifetime::IDisposer& disposer, engine::scene::Node* parent,
                                std::optional<bool> visible) {
        auto node = _templates.Instantiate(_templateId, parent);
        // Tests whether a choice was passed, not its value: an optional holding false enters here
        // and deactivates the node.
        if (visible) node->SetActive(*visible);
        auto view = ViewOf<TView>(*node);
        // Holds a parentless view until its scope ends; a view destroyed with its
        // scene is skipped.
        lifetime::OnDisposal(disposer, [node] {
            if (!engine::scene::IsNullOrDestroyed(node)) node->Destroy();
        });
        return view;
    }

    const engine::scene::TemplateRegistry& _templates;
    std::string _templateId;
};

}  // namespace views
