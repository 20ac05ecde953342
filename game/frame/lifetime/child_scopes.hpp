#pragma once
// Short-lived scopes under one long-lived parent scope, for what a context starts by
// the hundred and that ends long before the context does (reward particles). The
// parent holds one entry for all of them; each scope leaves the set when it ends,
// and the parent's end ends those still open, so the parent never grows with them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "game/frame/lifetime/disposer.hpp"

namespace lifetime {

class ChildScopes final {
public:
    explicit ChildScopes(IDisposer& parent);
    ChildScopes(const ChildScopes&) = delete;
    ChildScopes& operator=(const ChildScopes&) = delete;

    // A scope that ends when it is disposed or when the parent ends, whichever comes
    // first; opened after the parent has ended, it is born ended.
    std::shared_ptr<ITransientDisposer> Open();
    // The scopes opened and not yet ended.
    std::size_t OpenCount() const { return _open->size(); }

private:
    class Scope;
    using OpenScopes = std::map<uint64_t, std::shared_ptr<Scope>>;

    // Shared with the scopes and the parent's entry, which may outlive this object.
    std::shared_ptr<OpenScopes> _open = std::make_shared<OpenScopes>();
    std::shared_ptr<bool> _parentEnded = std::make_shared<bool>(false);
    uint64_t _lastId = 0;
};

}  // namespace lifetime
