// The relays of the editor's button and expand button: the button's clicks
// as the current row's click events, the expand button's press and
// release as "onexpanddown" and "onexpandup" at the cell under the
// pointer, and Alt+Right on an open expand editor.
#include "CellEditScene_p.h"
#include "../Core/GridInputFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumwidgets/Button/Cy_Button.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using grid_input_test::Heard;
using grid_input_test::Int;
using grid_input_test::Message;

class GridEditRelays : public cell_edit_test::CellEditScene {
protected:
    // Three 80-pixel columns with head cells; in the body a text cell with
    // an expand button, a cell with the button but no edit type, and an
    // expand cell.
    Cy_Grid* BuildExpandGrid()
    {
        Build(300, 140,
              R"(<Grid id="grid" left="10" top="10" width="260" height="120"><Formats><Format id="default">)"
              R"(<Columns><Col size="80"/><Col size="80"/><Col size="80"/></Columns>)"
              R"(<Rows><Row band="head" size="20"/><Row band="body" size="22"/></Rows>)"
              R"(<Band id="head"><Cell col="0" text="a"/><Cell col="1" text="b"/><Cell col="2" text="c"/></Band>)"
              R"(<Band id="body"><Cell col="0" text="bind:s" edittype="text" expandshow="show"/>)"
              R"(<Cell col="1" text="bind:s" expandshow="show"/><Cell col="2" text="bind:s" edittype="expand"/>)"
              R"(</Band></Format></Formats></Grid>)");
        Cy_Grid* grid = Grid("grid");
        if (grid)
            Bind(*grid, {{"s", CY_COLTYPE_STRING}}, {{"x"}, {"y"}});
        return grid;
    }

    static Cy_Canvas* CanvasOf(Cy_Component& control) { return dynamic_cast<Cy_Canvas*>(control.GetCanvas()); }

    // The window point of a place in the grid's client area.
    static Cy_Point WindowPoint(Cy_Grid& grid, int x, int y) { return grid.Component2Window(Cy_Point(x, y)); }

    // Listeners of the six click events, by name.
    std::map<std::string, Heard> ListenToClicks(Cy_Grid& grid)
    {
        std::map<std::string, Heard> heard;
        for (const char* name :
             {"oncellclick", "onheadclick", "onsummclick", "oncelldblclick", "onheaddblclick", "onsummdblclick"})
            heard[name].Listen(grid, name);
        return heard;
    }
};

// The current row picks the band's click event, and only that one fires;
// its info carries the current and the previous position.
TEST_F(GridEditRelays, TheButtonsClickIsTheCurrentRowsClick)
{
    Cy_Grid* grid = BuildExpandGrid();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    ASSERT_EQ(editor.CreateControl(Cy_CellEdit::kEditButton, nullptr), 1);
    Cy_Button* button = editor.m_pButton.Get();
    ASSERT_NE(button, nullptr);
    const Cy_Point at = WindowPoint(*grid, 40, 31);
    const Message click(CYWM_LBUTTONUP, CanvasOf(*button), 0, at.x, at.y);

    struct Case {
        int dbl;
        int32_t row;
        const char* event;
    } const cases[] = {
        {0, 0, "oncellclick"},     {0, -1, "onheadclick"},     {0, -2, "onsummclick"},
        {1, 1, "oncelldblclick"}, {1, -1, "onheaddblclick"}, {1, -2, "onsummdblclick"},
    };
    std::map<std::string, Heard> heard = ListenToClicks(*grid);
    for (const Case& c : cases) {
        (void)grid->ChangeCurrent(1, 0, 0);
        (void)grid->ChangeCurrent(2, c.row, 0);
        const int32_t answer = c.dbl ? grid->oneditdblclick(button, click()) : grid->oneditclick(button, click());
        EXPECT_EQ(answer, 0) << c.event;
        for (auto& [name, listener] : heard)
            EXPECT_EQ(listener.infos.size(), name == c.event ? 1u : 0u) << c.event << " fired " << name;
        // The info carries the current and the previous position, and the
        // button's own message record.
        Heard& fired = heard[c.event];
        ASSERT_EQ(fired.infos.size(), 1u) << c.event;
        Cy_Object* info = fired.infos[0].Get();
        EXPECT_EQ(Int(info, "cell"), 2) << c.event;
        EXPECT_EQ(Int(info, "row"), c.row) << c.event;
        EXPECT_EQ(Int(info, "oldcell"), 1) << c.event;
        EXPECT_EQ(Int(info, "oldrow"), 0) << c.event;
        ASSERT_NE(dynamic_cast<Cy_GridClickEventInfo*>(info), nullptr);
        // Kept past its firing, the info answers what it read of that
        // record: the grid that made the button, and the point in the
        // button's canvas.
        Cy_Variant from;
        EXPECT_EQ(info->GetProperty(Cy_XString("fromobject"), from), 0);
        EXPECT_EQ(from.Deref().ToObject(), grid) << c.event;
        int32_t x = -1, y = -1;
        CanvasOf(*button)->ConvertRootWindowCoord(at.x, at.y, &x, &y, CY_CONVERT_TO_CANVAS);
        EXPECT_EQ(Int(info, "canvasX"), x) << c.event;
        EXPECT_EQ(Int(info, "canvasY"), y) << c.event;
        fired.infos.clear();
    }
    // Another sender or no info: nothing; without a handler nothing fires.
    ASSERT_EQ(editor.CreateControl(Cy_CellEdit::kEditExpand, nullptr), 1);
    EXPECT_EQ(grid->oneditclick(editor.m_pExpandButton.Get(), click()), 0);
    EXPECT_EQ(grid->oneditclick(button, nullptr), 0);
    for (auto& [name, listener] : heard) {
        EXPECT_TRUE(listener.infos.empty()) << name;
        grid->GetEventObject(Cy_XString(name.c_str()))->RemoveHandler(&listener, CyEventHandler(&Heard::Handle));
    }
    EXPECT_EQ(grid->oneditclick(button, click()), 0);
}

// The expand button's press names the cell under it: a body cell only when
// it has an edit type, a head cell always.
TEST_F(GridEditRelays, TheExpandButtonsPressNamesTheCellUnderIt)
{
    Cy_Grid* grid = BuildExpandGrid();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    ASSERT_EQ(editor.CreateControl(Cy_CellEdit::kEditExpand, nullptr), 1);
    Cy_Button* expand = editor.m_pExpandButton.Get();
    ASSERT_NE(expand, nullptr);
    Heard down, up;
    down.Listen(*grid, "onexpanddown");
    up.Listen(*grid, "onexpandup");

    struct Case {
        int x, y;
        bool fires;
        int32_t row, cell, col;
    } const cases[] = {
        {150, 31, false, 0, 1, 1},  // body cell without an edit type
        {230, 53, true, 1, 2, 2},   // the expand cell, second row
        {70, 31, true, 0, 0, 0},    // a text cell with its button
        {110, 10, true, -1, 1, 1},  // a head cell
    };
    for (const Case& c : cases) {
        const Cy_Point at = WindowPoint(*grid, c.x, c.y);
        const Message press(CYWM_LBUTTONDOWN, CanvasOf(*expand), CY_MOUSE_LBUTTON, at.x, at.y);
        down.infos.clear();
        EXPECT_EQ(grid->oneditlbtndown(expand, press()), 0);
        ASSERT_EQ(down.infos.size(), c.fires ? 1u : 0u) << c.x << "," << c.y;
        if (!c.fires)
            continue;
        Cy_Object* info = down.infos[0].Get();
        EXPECT_EQ(Int(info, "row"), c.row) << c.x << "," << c.y;
        EXPECT_EQ(Int(info, "cell"), c.cell) << c.x << "," << c.y;
        EXPECT_EQ(Int(info, "col"), c.col) << c.x << "," << c.y;
        EXPECT_EQ(Int(info, "subrow"), 0) << c.x << "," << c.y;
    }
    EXPECT_TRUE(up.infos.empty());

    // The release fires "onexpandup" the same way.
    const Cy_Point at = WindowPoint(*grid, 230, 31);
    const Message release(CYWM_LBUTTONUP, CanvasOf(*expand), 0, at.x, at.y);
    EXPECT_EQ(grid->oneditlbtnup(expand, release()), 0);
    ASSERT_EQ(up.infos.size(), 1u);
    EXPECT_EQ(Int(up.infos[0].Get(), "cell"), 2);

    // Not from the expand button, read-only, or events off: nothing.
    ASSERT_EQ(editor.CreateControl(Cy_CellEdit::kEditButton, nullptr), 1);
    EXPECT_EQ(grid->oneditlbtnup(editor.m_pButton.Get(), release()), 0);
    grid->m_bReadOnly = 1;
    EXPECT_EQ(grid->oneditlbtnup(expand, release()), 0);
    grid->m_bReadOnly = 0;
    grid->enableEvent = 0;
    EXPECT_EQ(grid->oneditlbtnup(expand, release()), 0);
    grid->enableEvent = 1;
    EXPECT_EQ(up.infos.size(), 1u);
}

// Alt+Right released on an open expand editor fires "onexpandup" at the
// current position; another key, or the key without Alt, nothing.
TEST_F(GridEditRelays, AltRightOnAnOpenExpandEditorReleasesTheButton)
{
    Cy_Grid* grid = BuildExpandGrid();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    (void)grid->ChangeCurrent(2, 1, 0);
    grid->m_current.m_nCol = 2;
    grid->m_current.m_nSubRow = 0;
    ASSERT_EQ(Open(*grid, 2, 1), 1);
    ASSERT_EQ(editor.m_nEditType, Cy_CellEdit::kEditExpand);
    Cy_Button* expand = editor.m_pExpandButton.Get();
    ASSERT_NE(expand, nullptr);
    Heard up;
    up.Listen(*grid, "onexpandup");

    CY_WINMSG_KEY_ARG key;
    key.size = sizeof(CY_WINMSG_KEY_ARG);
    key.code = CYWM_KEYUP;
    key.target = CanvasOf(*expand);
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&key));
    const auto release = [&](int virtualKey, bool alt) {
        if (alt)
            plat::headless::KeyDown(VK_MENU);
        Pump();
        key.virtualKey = virtualKey;
        const int32_t answer = grid->oneditkeyup(expand, info.Get());
        if (alt)
            plat::headless::KeyUp(VK_MENU);
        Pump();
        return answer;
    };

    EXPECT_EQ(release(VK_RIGHT, false), 0);
    EXPECT_EQ(release(VK_LEFT, true), 0);
    EXPECT_TRUE(up.infos.empty());
    EXPECT_EQ(release(VK_RIGHT, true), 0);
    ASSERT_EQ(up.infos.size(), 1u);
    Cy_Object* fired = up.infos[0].Get();
    EXPECT_EQ(Int(fired, "row"), 1);
    EXPECT_EQ(Int(fired, "cell"), 2);
    EXPECT_EQ(Int(fired, "col"), 2);
    EXPECT_EQ(Int(fired, "subrow"), 0);

    // No info 0, an info without its record -1; a closed editor nothing.
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> bare(new Cy_WinMsgEventInfo(nullptr));
    EXPECT_EQ(grid->oneditkeyup(expand, nullptr), 0);
    EXPECT_EQ(grid->oneditkeyup(expand, bare.Get()), -1);
    int32_t committed = 0;
    (void)editor.EndEdit(committed, 1);
    EXPECT_EQ(release(VK_RIGHT, true), 0);
    EXPECT_EQ(up.infos.size(), 1u);
}

// The input handlers see the editor's shown state.
TEST_F(GridEditRelays, TheGridKnowsWhenItsEditorIsShown)
{
    Cy_Grid* grid = BuildExpandGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->IsCellEditorShown(), 0);
    ASSERT_EQ(Open(*grid, 0, 0), 1);
    EXPECT_EQ(grid->IsCellEditorShown(), 1);
    int32_t committed = 0;
    (void)grid->m_cellEdit.EndEdit(committed, 1);
    EXPECT_EQ(grid->IsCellEditorShown(), 0);
}

}  // namespace
