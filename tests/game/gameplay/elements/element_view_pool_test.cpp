/*
 * Checks that the element view pool undoes a half-made element when its controller factory throws
 * during Initialize. The exception must reach the caller, the view already taken must go back to
 * the memory pool, and no entry may remain.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/weak_handle.hpp"
#include "game/gameplay/elements/element_view_pool.hpp"
#include "tests/game/gameplay/board/board_test_support.hpp"

namespace {

using elements::ElementController;
using elements::ElementView;

TEST(ElementViewPoolTest, AControllerThatCannotBeMadeLeavesNoEntryAndItsViewBackInThePool) {
    board_test::BoardFixture board({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}});
    elements::ElementViewMemoryPool views("Elements", [] {
        auto node = ElementView::Create({});
        return engine::scene::SharedOf(*node->GetComponent<ElementView>());
    });
    // As when an element's level has no settings.
    ElementController::Factory controllers(*board.context, [](engine::di::Context&, auto, auto) -> elements::ElementControllerPtr {
        throw std::out_of_range("No settings for element level 0");
    });
    // The one element, level 1, is in the middle of the last row listed. That row is the bottom
    // one, so the cell is asked for as At(2, 0).
    elements::ElementViewPool pool(*board.boardModel, views, controllers, board.sceneDisposer);

    EXPECT_THROW(pool.Initialize(), std::out_of_range);
    EXPECT_EQ(pool.ViewCount(), 0u);
    EXPECT_EQ(pool.GetElementView(board.At(2, 0)), nullptr);
    EXPECT_EQ(views.ActiveCount(), 0u);
    pool.Dispose();  // the scene's end finds nothing half made
}

}  // namespace
