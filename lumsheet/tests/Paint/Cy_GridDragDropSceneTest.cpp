// The grid in drag and drop, on two grids and a button in a form in a
// window: drag starts from injected pointer input with each answer of
// "ondrag" (no handler, true without data, false, another value, true with
// a data object, presses on selected cells), then drag-overs and drops on
// the other grid, the same grid and the button, with the positions the
// grid's drag infos report.
#include "GridScene.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using grid_scene::Str;

// Head row 24 pixels, body rows 22, columns 40, 80, 70; grid "a" at the
// window's (10, 10), grid "b" at (220, 10), the button below them.
const char* const kLayout = R"(<Grid id="a" left="10" top="10" width="200" height="120">%F</Grid>
<Grid id="b" left="220" top="10" width="200" height="120">%F</Grid>
<Button id="btn" left="10" top="140" width="80" height="24" text="drop here"/>)";
const char* const kFormats = R"(<Formats><Format id="default"><Columns><Col size="40"/><Col size="80"/><Col size="70"/>
</Columns><Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="head"><Cell col="0" text="id"/><Cell col="1" text="name"/><Cell col="2" text="amount"/></Band>
<Band id="body"><Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount"/></Band>
</Format></Formats>)";

std::string Layout()
{
    std::string layout = kLayout;
    for (size_t at; (at = layout.find("%F")) != std::string::npos;)
        layout.replace(at, 2, kFormats);
    return layout;
}

// A handler of a drag event that notes the event, the drag data and the
// position the info reports while the event fires, keeps the info, and
// answers as told; with a data object to give, it hands it to the info.
class DragLog : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        auto* drag = dynamic_cast<Cy_DragEventInfo*>(info);
        std::string line = m_name + " data=" + Text(info, "dragdata");
        if (dynamic_cast<Cy_GridDragEventInfo*>(info)) {
            line += " row=" + Text(info, "row") + " cell=" + Text(info, "cell");
            m_rows.push_back(Text(info, "row"));
            m_clientX.push_back(Text(info, "clientX"));
            m_data.push_back(Text(info, "dragdata"));
        }
        m_lines->push_back(line);
        m_kept.emplace_back(info);
        if (m_dataObject && drag)
            EXPECT_EQ(drag->SetDragDataObject(m_dataObject.Get()), 0);
        return m_answer;
    }
    static std::string Text(Cy_Object* info, const char* name)
    {
        Cy_Variant value;
        if (info->GetProperty(Cy_XString(name), value) != 0)
            return "?";
        const Cy_Variant& v = value.Deref();
        if (v.IsEmptyOrNull())
            return "null";
        if (v.ToObject())
            return "object";
        return Str(v.ToString());
    }
    void Listen(Cy_Component& component, const char* name, std::vector<std::string>* lines)
    {
        m_name = name;
        m_lines = lines;
        m_event = component.GetEventObject(Cy_XString(name));
        Cy_Variant row;  // the component's events without a row of the grid's
        if (!m_event && component.GetProperty(Cy_XString(name), row) == 0)
            m_event = dynamic_cast<Cy_EventObject*>(row.Deref().ToObject());
        ASSERT_NE(m_event, nullptr) << name;
        m_event->AddHandler(this, CyEventHandler(&DragLog::Handle));
    }
    void Unlisten()
    {
        if (m_event)
            m_event->RemoveHandler(this);
        m_event = nullptr;
    }
    Cy_ObjectPtrT<Cy_EventObject> m_event;
    std::string m_name;
    std::vector<std::string>* m_lines = nullptr;
    int32_t m_answer = 0;
    Cy_ObjectPtrT<Cy_DragDataObject> m_dataObject;
    std::vector<Cy_ObjectPtr> m_kept;
    std::vector<std::string> m_clientX, m_data;  // as the grid infos fired
    std::vector<std::string> m_rows;  // the grid infos' rows while they fired
};

class GridDragDropPaint : public grid_scene::GridScene {
protected:
    void TearDown() override
    {
        (void)g_DragDropMgr.Dropped();
        grid_scene::GridScene::TearDown();
    }
    void Show()
    {
        Build(440, 180, Layout());
        a = Grid("a");
        b = Grid("b");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // What a text drag carries (the grid has no property of that name).
        a->text = Cy_XString("from a");
        for (Cy_Grid* g : {a, b}) {
            Bind(*g, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}, {"amount", CY_COLTYPE_INT}},
                 {{"0", "Anna", "10"}, {"1", "Bert", "20"}, {"2", "Cleo", "30"}, {"3", "Dora", "40"}});
            EXPECT_EQ(g->SetProperty(Cy_XString("selecttype"), Cy_Variant(Cy_XString("area"))), 0);
        }
    }
    // Injected at a point of the window.
    void Press(int x, int y)
    {
        plat::headless::MouseMove(x, y);
        Pump();
        plat::headless::MouseDown(x, y);
        Pump();
    }
    void DragTo(int x, int y)
    {
        plat::headless::MouseMove(x, y);
        Pump();
    }
    void Release(int x, int y)
    {
        plat::headless::MouseUp(x, y);
        Pump();
        // The next press makes no double click with this one.
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(430, 170);
        Pump();
        plat::headless::AdvanceClock(1000);
    }
    // A drag record for the component's canvas at a point of its client,
    // as the window sends it while the engine drag runs.
    static int Send(Cy_Component& to, uint32_t code, int x, int y, Cy_Canvas* source)
    {
        CY_WINMSG_DRAG_ARG drag;
        drag.size = sizeof(CY_WINMSG_DRAG_ARG);
        drag.code = code;
        drag.target = to.canvas.Get();
        drag.buttons = 1;
        drag.dragSource = source;
        drag.dragData = g_DragDropMgr.GetDragData();
        drag.dragUserData = g_DragDropMgr.GetDragUserData();
        const Cy_Point at = to.Component2Window(Cy_Point(x, y));
        drag.x = at.x;
        drag.y = at.y;
        int handled = 0;
        (void)to.canvas->DispatchWindowMessage(&drag, handled);
        return handled;
    }

    Cy_Grid* a = nullptr;
    Cy_Grid* b = nullptr;
    std::vector<std::string> m_events;
};

struct DragStart {
    const char* what;
    int answer;  // -1: no "ondrag" handler
    bool dataObject;
    bool pressOnSelected;  // the press lands in the selected area
    int mode;              // the manager's drag mode after the drag start
    const char* data;      // the drag data after it
    int32_t row, cell;     // the current cell after the drag went on to row 2, cell 1
    std::vector<std::string> events;
};

// Each start on a fresh selection of row 1, cell 0; the pointer pressed
// on row 1, cell 0 (selected) or row 3, cell 0 (not), then dragged to
// row 2, cell 1.
TEST_F(GridDragDropPaint, DragStartFollowsTheAnswerOfOndrag)
{
    Show();
    // The drag start carries the first move's point: row 2, cell 1.
    const std::string started = "ondrag data=from a row=2 cell=1";
    const DragStart table[] = {
        {"no handler: a selection drag", -1, false, false, 0, "null", 2, 1, {}},
        {"true without data: a text drag", 1, false, false, 3, "from a", 2, 1, {started}},
        {"false: no drag", 0, false, false, 0, "null", 2, 1, {started}},
        {"another value than 1: no drag", 2, false, false, 0, "null", 2, 1, {started}},
        {"true with a data object: the system's drag", 1, true, false, 0, "object", 2, 1, {started}},
        {"on a selected cell, no handler: selects at once", -1, false, true, 0, "null", 2, 1, {}},
        {"on a selected cell, false: selects at once", 0, false, true, 0, "null", 2, 1, {started}},
        {"on a selected cell, another value: selects at once", 2, false, true, 0, "null", 2, 1, {started}},
        {"on a selected cell, true: waits, no extension", 1, false, true, 3, "from a", 1, 0, {started}},
    };
    for (const DragStart& s : table) {
        SCOPED_TRACE(s.what);
        Cy_ObjectPtrT<DragLog> log(new DragLog);
        if (s.answer >= 0) {
            log->m_answer = s.answer;
            if (s.dataObject)
                log->m_dataObject = new Cy_DragDataObject;
            log->Listen(*a, "ondrag", &m_events);
        }
        // A click on row 1, cell 0 first: the selection.
        Press(30, 10 + 24 + 22 + 5);
        Release(30, 10 + 24 + 22 + 5);
        ASSERT_EQ(a->m_current.m_nRow, 1);
        m_events.clear();
        const int y = s.pressOnSelected ? 10 + 24 + 22 + 5 : 10 + 24 + 3 * 22 + 5;
        Press(30, y);
        DragTo(80, 10 + 24 + 2 * 22 + 5);
        EXPECT_EQ(g_DragDropMgr.GetDragMode(), s.mode);
        ASSERT_NE(g_DragDropMgr.GetDragData(), nullptr);
        const Cy_Variant& data = g_DragDropMgr.GetDragData()->Deref();
        EXPECT_EQ(data.IsEmptyOrNull() ? "null" : data.ToObject() ? "object" : Str(data.ToString()),
                  std::string(s.data));
        EXPECT_EQ(a->m_current.m_nRow, s.row);
        EXPECT_EQ(a->m_current.m_nCell, s.cell);
        EXPECT_EQ(m_events, s.events);
        Release(80, 10 + 24 + 2 * 22 + 5);
        log->Unlisten();
    }
}

// A drag gesture that began on the grid's scroll bar is the bar's: a press
// on a selected cell still waiting for its release is not applied.
TEST_F(GridDragDropPaint, AGestureOnTheScrollBarNeverSelects)
{
    Show();
    EXPECT_EQ(a->SetProperty(Cy_XString("height"), Cy_Variant(50)), 0);
    PaintAll();
    Cy_ScrollBar* bar = a->GetVScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->canvas.Get(), nullptr);
    a->m_bPressOnSelected = 1;
    a->m_bSelectedAtPress = 0;
    const int32_t row = a->m_current.m_nRow;
    EXPECT_EQ(Send(*bar, CYWM_DRAGSTART, 2, 2, nullptr), 0);
    EXPECT_EQ(a->m_bPressOnSelected, 1);
    EXPECT_EQ(a->m_current.m_nRow, row);
    // The same message on the grid's own canvas applies it.
    CY_WINMSG_DRAG_ARG drag;
    drag.size = sizeof(CY_WINMSG_DRAG_ARG);
    drag.code = CYWM_DRAGSTART;
    drag.target = a->canvas.Get();
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&drag));
    EXPECT_EQ(a->OnDrag(a->canvas.Get(), info.Get()), 0);
    EXPECT_EQ(a->m_bPressOnSelected, 0);
    EXPECT_EQ(a->OnDrag(a->canvas.Get(), nullptr), 0);
}

struct Drop {
    const char* what;
    char target;  // 'a', 'b' or the button 'n'
    int x, y;     // in the target's client
    int answer;
    std::vector<std::string> events;
};

// A text drag started on grid "a" (row 1), moved over and dropped on each
// target: the drag infos carry the data and the cell under the pointer.
TEST_F(GridDragDropPaint, DropsReportTheDataAndTheCellUnderThePointer)
{
    Show();
    Cy_Component* button = dynamic_cast<Cy_Component*>(form->GetComponentObject(Cy_XString("btn")));
    ASSERT_NE(button, nullptr);
    const Drop table[] = {
        {"body cell of the other grid", 'b', 60, 24 + 2 * 22 + 5, 1,
         {"ondragmove data=from a row=2 cell=1", "ondrop data=from a row=2 cell=1"}},
        {"head cell of the other grid", 'b', 150, 5, 1,
         {"ondragmove data=from a row=-1 cell=2", "ondrop data=from a row=-1 cell=2"}},
        {"the grid it came from", 'a', 20, 24 + 5, 1,
         {"ondragmove data=from a row=0 cell=0", "ondrop data=from a row=0 cell=0"}},
        {"below the last row", 'b', 20, 24 + 4 * 22 + 5, 1,
         {"ondragmove data=from a row=-9 cell=-1", "ondrop data=from a row=-9 cell=-1"}},
        {"a drop the handler refuses", 'b', 60, 30, 0,
         {"ondragmove data=from a row=0 cell=1", "ondrop data=from a row=0 cell=1"}},
        {"the button of the same form", 'n', 5, 5, 1, {"ondragmove data=from a", "ondrop data=from a"}},
    };
    for (const Drop& d : table) {
        SCOPED_TRACE(d.what);
        Cy_ObjectPtrT<DragLog> drag(new DragLog);
        drag->m_answer = 1;
        drag->Listen(*a, "ondrag", &m_events);
        Cy_Component& target = d.target == 'a' ? *a : d.target == 'b' ? *static_cast<Cy_Component*>(b) : *button;
        Cy_ObjectPtrT<DragLog> over(new DragLog), drop(new DragLog);
        over->m_answer = 1;
        drop->m_answer = d.answer;
        std::vector<std::string> heard;
        over->Listen(target, "ondragmove", &heard);
        drop->Listen(target, "ondrop", &heard);

        Press(30, 10 + 24 + 22 + 5);
        DragTo(35, 10 + 24 + 22 + 8);
        ASSERT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_ENGINE);
        EXPECT_EQ(Send(target, CYWM_DRAGOVER, d.x, d.y, a->canvas.Get()), 1);
        EXPECT_EQ(Send(target, CYWM_DROP, d.x, d.y, a->canvas.Get()), d.answer);
        EXPECT_EQ(heard, d.events);
        // A drop taken ends the drag; one refused leaves it to the release.
        EXPECT_EQ(g_DragDropMgr.GetDragMode(), d.answer ? CY_DRAGMODE_NONE : CY_DRAGMODE_ENGINE);
        // The infos the handlers kept still tell where the pointer was, in
        // cells and in pixels, and what they carried, after the records
        // they were made over are gone.
        for (DragLog* log : {over.Get(), drop.Get()})
            for (size_t i = 0; i < log->m_rows.size(); ++i) {
                EXPECT_EQ(DragLog::Text(log->m_kept[i].Get(), "row"), log->m_rows[i]);
                EXPECT_EQ(DragLog::Text(log->m_kept[i].Get(), "clientX"), log->m_clientX[i]);
                EXPECT_EQ(DragLog::Text(log->m_kept[i].Get(), "dragdata"), log->m_data[i]);
            }
        Release(35, 10 + 24 + 22 + 8);
        (void)g_DragDropMgr.Dropped();
        for (DragLog* log : {drag.Get(), over.Get(), drop.Get()})
            log->Unlisten();
        m_events.clear();
    }
}

// Drag moves while the grid paints are taken as handled and fire nothing;
// without a drag running, neither moves nor drops fire.
TEST_F(GridDragDropPaint, DragMovesDuringPaintingAndWithoutADragDoNothing)
{
    Show();
    Cy_ObjectPtrT<DragLog> over(new DragLog), drop(new DragLog);
    over->Listen(*b, "ondragmove", &m_events);
    drop->Listen(*b, "ondrop", &m_events);
    drop->m_answer = 1;
    EXPECT_EQ(Send(*b, CYWM_DRAGOVER, 20, 30, nullptr), 0);
    EXPECT_EQ(Send(*b, CYWM_DROP, 20, 30, nullptr), 0);
    g_DragDropMgr.SetDragMode(CY_DRAGMODE_ENGINE);
    g_DragDropMgr.EnsureDragValues();
    g_DragDropMgr.GetDragData()->SetNULL();
    b->m_wPaintStatus.Change(Cy_Grid::kPainting);
    EXPECT_EQ(Send(*b, CYWM_DRAGOVER, 20, 30, nullptr), 1);
    b->m_wPaintStatus.Change(Cy_Grid::kPainted);
    EXPECT_TRUE(m_events.empty());
    EXPECT_EQ(Send(*b, CYWM_DRAGOVER, 20, 30, nullptr), 0);  // the handler answers 0
    EXPECT_EQ(m_events, (std::vector<std::string>{"ondragmove data=null row=0 cell=0"}));
    g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
}

}  // namespace

// The whole gesture through the window: a press on grid "a", a drag that
// "ondrag" takes, the pointer over grid "b" and the release there; "b"
// hears the drag-overs and the drop at the cell under the pointer.
TEST_F(GridDragDropPaint, AnInjectedDragDropsOnTheOtherGrid)
{
    Show();
    Cy_ObjectPtrT<DragLog> drag(new DragLog), over(new DragLog), drop(new DragLog);
    drag->m_answer = over->m_answer = drop->m_answer = 1;
    std::vector<std::string> heard;
    drag->Listen(*a, "ondrag", &heard);
    over->Listen(*b, "ondragmove", &heard);
    drop->Listen(*b, "ondrop", &heard);
    Press(30, 10 + 24 + 22 + 5);
    DragTo(35, 10 + 24 + 22 + 8);
    DragTo(220 + 60, 10 + 24 + 2 * 22 + 5);
    Release(220 + 60, 10 + 24 + 2 * 22 + 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"ondrag data=from a row=1 cell=0",
                                               "ondragmove data=from a row=2 cell=1",
                                               "ondrop data=from a row=2 cell=1"}));
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    // The grid the drag left keeps its selection.
    EXPECT_EQ(a->m_current.m_nRow, 1);
    for (DragLog* log : {drag.Get(), over.Get(), drop.Get()})
        log->Unlisten();
}
