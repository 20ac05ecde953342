#pragma once

namespace engine::di {

class Context;

// A group of bindings installed together; installers may install other installers.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Context& context) = 0;
};

}  // namespace engine::di
