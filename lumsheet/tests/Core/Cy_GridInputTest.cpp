// The grid's own window messages on a grid without a window: a missing
// message info, the size told once the grid is created while the layout
// follows always, a move while the grid draws, and the component's event
// rows reaching the slots the handlers fire.
#include "GridInputFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using grid_input_test::Heard;
using grid_input_test::Int;
using grid_input_test::Message;

// --- a grid without a window ----------------------------------------------------------------------

// Notes the layout requests and the mouse words' change handlers.
class InputGrid : public Cy_Grid {
public:
    int32_t RequestReset1(int depth) override
    {
        resets.push_back(depth);
        return Cy_Grid::RequestReset1(depth);
    }
    int32_t onchange_mousepush(void*) override { return Note("push", m_wMousePushStatus); }
    int32_t onchange_mouseover(void*) override { return Note("over", m_wMouseOverStatus); }
    int32_t onchange_mousedrag(void*) override { return Note("drag", m_wMouseDragStatus); }
    int32_t Note(const char* word, const Cy_GridStatus& status)
    {
        changes.push_back(std::string(word) + " " + std::to_string(status.current));
        return 0;
    }
    std::vector<int> resets;
    std::vector<std::string> changes;
};

TEST(GridInput, AMessageWithoutInfoDoesNothing)
{
    const Cy_ObjectPtrT<InputGrid> grid(new InputGrid);
    using Handler = int (Cy_Grid::*)(Cy_Canvas*, Cy_WinMsgEventInfo*);
    for (Handler handler : {&Cy_Grid::OnLButtonDown, &Cy_Grid::OnLButtonUp, &Cy_Grid::OnLButtonDblClk,
                            &Cy_Grid::OnRButtonDown, &Cy_Grid::OnRButtonUp, &Cy_Grid::OnRButtonDblClk,
                            &Cy_Grid::OnMouseMove, &Cy_Grid::OnMouseDown, &Cy_Grid::OnMouseUp, &Cy_Grid::OnKeyUp,
                            &Cy_Grid::OnMouseWheel})
        EXPECT_EQ(((*grid).*handler)(nullptr, nullptr), 0);
    EXPECT_TRUE(grid->changes.empty());
    EXPECT_EQ(grid->m_wMousePushStatus.current, Cy_Grid::kMouseReleased);
    EXPECT_EQ(grid->m_wMouseOverStatus.current, Cy_Grid::kMouseOutside);
    // The size reads no message: the layout is asked for all the same.
    grid->OnSize(nullptr, nullptr);
    EXPECT_EQ(grid->resets, std::vector<int>{4});
}

TEST(GridInput, SizeIsToldOnceCreatedAndTheLayoutFollowsAlways)
{
    const Cy_ObjectPtrT<InputGrid> grid(new InputGrid);
    Heard sizes;
    sizes.Listen(*grid, "onsize");
    (void)grid->Cy_Component::MovePosition(Cy_Rect(5, 7, 305, 207));
    grid->resets.clear();

    // Still being created: nobody is told, the layout is asked for.
    grid->OnSize(nullptr, nullptr);
    EXPECT_TRUE(sizes.infos.empty());
    EXPECT_EQ(grid->resets, std::vector<int>{4});

    grid->statusFlags = CY_COMPONENT_CREATED;
    grid->OnSize(nullptr, nullptr);
    ASSERT_EQ(sizes.infos.size(), 1u);
    EXPECT_EQ(Int(sizes.infos[0].Get(), "cx"), 300);
    EXPECT_EQ(Int(sizes.infos[0].Get(), "cy"), 200);

    grid->enableEvent = 0;
    grid->OnSize(nullptr, nullptr);
    EXPECT_EQ(sizes.infos.size(), 1u);
    EXPECT_EQ(grid->resets, (std::vector<int>{4, 4, 4}));
}

TEST(GridInput, AMoveWhileTheGridDrawsIsTakenWithoutAnEvent)
{
    const Cy_ObjectPtrT<InputGrid> grid(new InputGrid);
    Heard moves;
    moves.answer = 5;
    moves.Listen(*grid, "onmousemove");
    const Message move(CYWM_MOUSEMOVE, nullptr, 0, 30, 40);
    grid->m_wPaintStatus.Change(Cy_Grid::kPainting);
    EXPECT_EQ(grid->OnMouseMove(nullptr, move()), 1);
    EXPECT_TRUE(moves.infos.empty());
    EXPECT_TRUE(grid->changes.empty());

    // Drawn: the handler's answer, and the info names the grid.
    grid->m_wPaintStatus.Change(Cy_Grid::kPainted);
    EXPECT_EQ(grid->OnMouseMove(nullptr, move()), 5);
    ASSERT_EQ(moves.infos.size(), 1u);
    auto* info = dynamic_cast<Cy_GridMouseEventInfo*>(moves.infos[0].Get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetGrid(), grid.Get());
}

// The grid's rows of the component's event names hand scripts the very
// objects the component's and the grid's handlers fire.
TEST(GridInput, TheComponentsEventRowsReachItsOwnSlots)
{
    const Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    const std::pair<const char*, Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*> slots[] = {
        {"onsetfocus", &Cy_Component::onsetfocus},       {"onkillfocus", &Cy_Component::onkillfocus},
        {"onlbuttondown", &Cy_Component::onlbuttondown}, {"onlbuttonup", &Cy_Component::onlbuttonup},
        {"onrbuttondown", &Cy_Component::onrbuttondown}, {"onrbuttonup", &Cy_Component::onrbuttonup},
        {"onmousemove", &Cy_Component::onmousemove},     {"onmousedown", &Cy_Component::onmousedown},
        {"onmouseup", &Cy_Component::onmouseup},         {"onkeydown", &Cy_Component::onkeydown},
        {"onkeyup", &Cy_Component::onkeyup},             {"ondrag", &Cy_Component::ondrag},
        {"ondragenter", &Cy_Component::ondragenter},     {"ondragmove", &Cy_Component::ondragmove},
        {"ondragleave", &Cy_Component::ondragleave},     {"ondrop", &Cy_Component::ondrop},
    };
    for (const auto& [name, slot] : slots) {
        Cy_Variant row;
        ASSERT_EQ(grid->GetProperty(Cy_XString(name), row), 0) << name;
        Cy_Object* read = row.Deref().ToObject();
        ASSERT_NE(read, nullptr) << name;
        EXPECT_EQ(read, ((*grid).*slot).Get()) << name;
        EXPECT_EQ(grid->GetEventObject(Cy_XString(name)), read) << name;
    }
}

}  // namespace
