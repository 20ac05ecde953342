#include "game/frame/lifetime/child_scopes.hpp"

#include <utility>

namespace lifetime {

class ChildScopes::Scope final : public ITransientDisposer, public std::enable_shared_from_this<Scope> {
public:
    Scope(std::weak_ptr<OpenScopes> open, uint64_t id) : _open(std::move(open)), _id(id) {}

    void Add(engine::rx::Disposable disposable) override { _disposable.Add(std::move(disposable)); }

    void Dispose() override {
        // The set may hold the last reference: this scope stays alive until it has left.
        auto self = shared_from_this();
        _disposable.Dispose();
        if (auto open = _open.lock()) open->erase(_id);
    }

private:
    std::weak_ptr<OpenScopes> _open;
    uint64_t _id;
    engine::rx::CompositeDisposable _disposable;
};

ChildScopes::ChildScopes(IDisposer& parent) {
    OnDisposal(parent, [open = _open, parentEnded = _parentEnded] {
        *parentEnded = true;
        // Each scope leaves the set as it ends: end a copy.
        const auto scopes = *open;
        for (const auto& [id, scope] : scopes) scope->Dispose();
    });
}

std::shared_ptr<ITransientDisposer> ChildScopes::Open() {
    auto scope = std::make_shared<Scope>(_open, ++_lastId);
    if (*_parentEnded) {
        scope->Dispose();
        return scope;
    }
    _open->emplace(_lastId, scope);
    return scope;
}

}  // namespace lifetime
