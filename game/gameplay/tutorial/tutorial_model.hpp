#pragma once
#include <array>
#include <memory>

#include "engine/di/initializable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/savegame/savegame.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace tutorial {

// Seeded from the Tutorial record, and every change is copied back into it at once;
// the file gets it with the next save. A stored number outside its enumeration is
// a broken precondition (the record was validated at load): std::out_of_range.
class TutorialModel final : public ITutorialModel, public engine::di::IInitializable {
public:
    // The savegame is not kept as a member, yet the write-back subscriptions point into it, so it
    // must live until `disposer` ends them.
    TutorialModel(savegame::Savegame& savegame, lifetime::IDisposer& disposer);
    // A copy would share the flags through their pointers, but those flags would go on following
    // the first object's tutorials.
    TutorialModel(const TutorialModel&) = delete;
    TutorialModel& operator=(const TutorialModel&) = delete;

    // Nothing is left to do here, since the constructor has already read the record and built the
    // flags.
    void Initialize() override {}

    engine::rx::ReactiveProperty<ConnectTutorialType>& ConnectTutorial() override { return _connectTutorial; }
    void ChainMerged() override;
    void BoardSettled(int level, const std::function<void()>& layOutDiagonalExercise) override;
    Progress& OrganizeBoosterTutorial() override { return _organizeBoosterTutorial; }
    Progress& WallpapersTutorial() override { return _wallpapersTutorial; }
    Progress& UpgradeTutorial() override { return _upgradeTutorial; }
    Progress& EvolveBoosterTutorial() override { return _evolveBoosterTutorial; }
    Progress& CombineBoosterTutorial() override { return _combineBoosterTutorial; }
    Progress& SwapBoosterTutorial() override { return _swapBoosterTutorial; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& ShopTutorialActive() const override {
        return *_shopTutorialActive;
    }
    const engine::rx::IReadOnlyReactiveProperty<bool>& OverlayTutorialInProgress() const override {
        return *_overlayTutorialInProgress;
    }
    Progress& SlotsTutorial() override { return _slotsTutorial; }
    Progress& QuestsTutorial() override { return _questsTutorial; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& AnyTutorialActive() const override {
        return *_anyTutorialActive;
    }
    Progress& GetBoosterTutorial(boosters::BoosterType boosterType) override;
    bool IsBoosterUnlocked(boosters::BoosterType boosterType) override;
    engine::rx::Disposable RegisterPresenter(const Progress& tutorial) override;

private:
    static constexpr size_t KFeatureTutorials = 8;

    // The feature tutorials in record order.
    std::array<const Progress*, KFeatureTutorials> FeatureTutorials() const;

    engine::rx::ReactiveProperty<ConnectTutorialType> _connectTutorial;
    Progress _organizeBoosterTutorial;
    Progress _wallpapersTutorial;
    Progress _upgradeTutorial;
    Progress _evolveBoosterTutorial;
    Progress _combineBoosterTutorial;
    Progress _swapBoosterTutorial;
    Progress _slotsTutorial;
    Progress _questsTutorial;
    // How many presenters each feature tutorial has, in record order; shared, so that
    // a registration ended after the model is gone touches nothing.
    std::array<std::shared_ptr<engine::rx::ReactiveProperty<int>>, KFeatureTutorials> _presenters;
    // Null until the constructor's body builds them from the properties above. Being declared
    // last, they are released before those sources.
    std::shared_ptr<engine::rx::ReadOnlyReactiveProperty<bool>> _shopTutorialActive;
    std::shared_ptr<engine::rx::ReadOnlyReactiveProperty<bool>> _overlayTutorialInProgress;
    std::shared_ptr<engine::rx::ReadOnlyReactiveProperty<bool>> _anyTutorialActive;
};

}  // namespace tutorial
