#pragma once
// Binds the chapter-complete panel's controller in the gameplay scene's context; its
// view template comes from the application context.
#include "engine/di/installer.hpp"

namespace complete_chapter {

class CompleteChapterInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Context& context) override;
};

}  // namespace complete_chapter
