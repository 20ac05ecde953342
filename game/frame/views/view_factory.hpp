#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/template_registry.hpp"
#include "engine/scene/weak_handle.hpp"
#include "game/frame/views/i_view_factory.hpp"

namespace views {

// The template's root node must carry a TView.
template <class TView>
std::shared_ptr<TView> ViewOf(engine::scene::Node& node) {
    auto* view = node.GetComponent<TView>();
    if (!view) throw std::logic_error("Template " + node.Name() + " has no view of the bound type");
    return std::static_pointer_cast<TView>(view->shared_from_this());
}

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
    std::shared_ptr<TView> Make(lifetime::IDisposer& disposer, engine::scene::Node* parent,
                                std::optional<bool> visible) {
        auto node = _templates.Instantiate(_templateId, parent);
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
