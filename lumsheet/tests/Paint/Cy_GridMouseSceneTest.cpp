// The grid's mouse actions on a grid in a form in a window, driven by
// injected pointer input: one table of sequences with the mouse words,
// the cursor and the events they leave (sizing and moving columns and
// rows, the collapsed edges, clicks and where they go), the selection a
// press on a selected cell waits with, and what the window shows while a
// column border is dragged.
#include "GridScene.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Format/Cy_CellProps.h"

#include "lumbase/object/Cy_EventObject.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The head row is 24 pixels, body rows 22; the grid's client starts at the
// window's (10, 10).
std::string Formats(const char* columns, const char* summary = "", const char* moreHead = "")
{
    return std::string(R"(<Formats><Format id="default"><Columns>)") + columns +
           R"(</Columns><Rows><Row band="head" size="24"/>)" + moreHead + R"(<Row band="body" size="22"/>)" + summary +
           R"(</Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans">
<Cell col="0" text="id"/><Cell col="1" text="name"/><Cell col="2" text="amount"/></Band>
<Band id="body" cellbackground="#f8faff" cellbackground2="#eef3f8" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans">
<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount"/></Band>)" +
           (summary[0] ? R"(<Band id="summary"><Cell col="0" text="sum"/><Cell col="1"/><Cell col="2"/></Band>)" : "") +
           "</Format></Formats>";
}

const std::string kPlain = Formats(R"(<Col size="40"/><Col size="80"/><Col size="70"/>)");
const std::string kCollapsed = Formats(R"(<Col size="40"/><Col size="0"/><Col size="70"/>)");
const std::string kAllZero = Formats(R"(<Col size="0"/><Col size="0"/><Col size="0"/>)");
const std::string kRightZero = Formats(R"(<Col size="40"/><Col size="80"/><Col band="right" size="0"/>)");
const std::string kHeadZero =
    Formats(R"(<Col band="left" size="40"/><Col size="80"/><Col size="70"/>)", "", R"(<Row band="head" size="0"/>)");
const std::string kLeftSummaryRow =
    Formats(R"(<Col band="left" size="40"/><Col size="80"/><Col size="70"/>)", R"(<Row band="summ" size="20"/>)");
const std::string kLeftSummary =
    Formats(R"(<Col band="left" size="40"/><Col size="80"/><Col size="70"/>)", R"(<Row band="summ" size="0"/>)");

// A handler per event that notes, in one log, the event's name and what
// its info says.
class EventLog : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string line = m_name;
        if (auto* click = dynamic_cast<Cy_GridClickEventInfo*>(info))
            line += " " + Field(click, "row") + "," + Field(click, "cell");
        else if (auto* format = dynamic_cast<Cy_GridFormatChangedEventInfo*>(info))
            line += " " + Field(format, "reason") + " " + Field(format, "oldvalue") + " " + Field(format, "newvalue");
        m_lines->push_back(line);
        return 1;
    }
    static std::string Field(Cy_Object* info, const char* name)
    {
        Cy_Variant value;
        (void)info->GetProperty(Cy_XString(name), value);
        return std::to_string(value.Deref().ToInt32());
    }
    std::string m_name;
    std::vector<std::string>* m_lines = nullptr;
};

class GridMousePaint : public grid_scene::GridScene {
protected:
    // The grid, listened to, in a window.
    Cy_Grid* Show()
    {
        Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120">)" + kPlain + "</Grid>");
        Cy_Grid* g = Grid("grid");
        EXPECT_NE(g, nullptr);
        if (!g)
            return nullptr;
        for (const char* name : {"oncellclick", "onheadclick", "onsummclick", "oncelldblclick", "onnodataareaclick",
                                 "onnodataareadblclick", "oncolresized", "onrowresized", "onformatchanged"}) {
            Cy_ObjectPtrT<EventLog> log(new EventLog);
            log->m_name = name;
            log->m_lines = &m_events;
            Cy_EventObject* event = g->GetEventObject(Cy_XString(name));
            EXPECT_NE(event, nullptr) << name;
            if (event)
                event->AddHandler(log.Get(), CyEventHandler(&EventLog::Handle));
            m_logs.push_back(log);
        }
        return g;
    }
    // The grid shows the formats over count fresh rows, the pointer away,
    // the settings of the mouse actions back to none, the log empty.
    void Reset(Cy_Grid& g, const std::string& formats, int count)
    {
        plat::headless::MouseMove(235, 135);
        Pump();
        Set(g, "formats", formats.c_str());
        Set(g, "cellsizingtype", "none");
        Set(g, "cellsizebandtype", "body");
        Set(g, "cellmovingtype", "none");
        Set(g, "summarytype", "default");
        m_texts.clear();
        for (int i = 0; i < count; ++i)
            m_texts.push_back({std::to_string(i), "row " + std::to_string(i), std::to_string(i * 10)});
        std::vector<std::vector<const char*>> rows;
        for (const auto& t : m_texts)
            rows.push_back({t[0].c_str(), t[1].c_str(), t[2].c_str()});
        Bind(g, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}, {"amount", CY_COLTYPE_INT}}, rows);
        m_events.clear();
    }
    void Set(Cy_Grid& g, const char* name, const char* value)
    {
        EXPECT_EQ(g.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    // Injected at a point of the grid's client.
    static void Move(int x, int y) { plat::headless::MouseMove(x + 10, y + 10); }
    static void Down(int x, int y) { plat::headless::MouseDown(x + 10, y + 10); }
    static void Up(int x, int y) { plat::headless::MouseUp(x + 10, y + 10); }
    // The next press makes no double click with the last one: later on the
    // headless clock, and after a click far away (on the form) for the GTK
    // back end, whose clock is the real one.
    void ApartInTime()
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(235, 135);
        Pump();
        plat::headless::AdvanceClock(1000);
    }
    static bool IsActionCursor(int cursor) { return cursor >= 107 && cursor <= 113; }

    std::vector<std::vector<std::string>> m_texts;
    std::vector<Cy_ObjectPtrT<EventLog>> m_logs;
    std::vector<std::string> m_events;
};

struct Step {
    char kind;  // 'm' move, 'd' press, 'u' release
    int x, y;
};

struct Sequence {
    const char* what;
    const std::string* grid;
    int rows;
    std::vector<std::pair<const char*, const char*>> settings;
    std::vector<Step> steps;
    uint16_t push, drag, pos;
    int cursor;  // 0: none of the action cursors
    std::vector<std::string> events;
    int32_t sizingCol = -9, sizingRow = -9;
};

// Each sequence on a grid of its own; the words, cursor and events after
// the last step.
TEST_F(GridMousePaint, InjectedSequencesLeaveTheirWordsCursorAndEvents)
{
    const std::vector<std::pair<const char*, const char*>> col = {{"cellsizingtype", "col"}};
    const std::vector<std::pair<const char*, const char*>> colAll = {{"cellsizingtype", "col"},
                                                                      {"cellsizebandtype", "allband"}};
    const std::vector<std::pair<const char*, const char*>> both = {{"cellsizingtype", "both"},
                                                                    {"cellsizebandtype", "allband"}};
    const Sequence table[] = {
        {"over the body", &kPlain, 5, col, {{'m', 60, 50}}, 70, 0, 100, 0, {}},
        {"3 px right of a head border", &kPlain, 5, col, {{'m', 43, 10}}, 70, 0, 101, 108, {}, 0},
        {"5 px left of a head border", &kPlain, 5, col, {{'m', 115, 10}}, 70, 0, 101, 108, {}, 1},
        {"6 px right of a head border", &kPlain, 5, col, {{'m', 46, 10}}, 70, 0, 101, 108, {}, 0},
        {"7 px right of a wide column", &kPlain, 5, col, {{'m', 47, 10}}, 70, 0, 100, 0, {}},
        {"7 px right of a collapsed column", &kCollapsed, 5, col, {{'m', 47, 10}}, 70, 0, 101, 109, {}, 1},
        {"8 px right of a collapsed column", &kCollapsed, 5, col, {{'m', 48, 10}}, 70, 0, 101, 109, {}, 1},
        {"9 px right of a collapsed column", &kCollapsed, 5, col, {{'m', 49, 10}}, 70, 0, 100, 0, {}},
        {"a head border without cellsizingtype", &kPlain, 5, {}, {{'m', 43, 10}}, 70, 0, 100, 0, {}},
        {"a body border is no sizing edge", &kPlain, 5, col, {{'m', 43, 50}}, 70, 0, 100, 0, {}},
        {"all columns collapsed: the head's first pixels", &kAllZero, 5, col, {{'m', 3, 10}}, 70, 0, 101, 109, {}, 2},
        {"collapsed right columns: the grid's right edge", &kRightZero, 3, colAll, {{'m', 218, 10}}, 70, 0, 101, 110,
         {}, 2},
        {"the right columns need their band bit", &kRightZero, 3, col, {{'m', 218, 10}}, 70, 0, 100, 0, {}},
        {"7 px below a collapsed head row", &kHeadZero, 5, both, {{'m', 20, 31}}, 70, 0, 103, 113, {}, -9, 1},
        {"7 px below a tall head row", &kLeftSummary, 5, both, {{'m', 20, 31}}, 70, 0, 100, 0, {}},
        {"a left cell's bottom border", &kLeftSummary, 30, both, {{'m', 20, 44}}, 70, 0, 103, 111, {}, -9, 1},
        {"a collapsed summary: the bottom pixels", &kLeftSummary, 30, both, {{'m', 20, 117}}, 70, 0, 103, 112, {},
         -9, 2},
        {"the summary's rows need their band bit", &kLeftSummary, 30, {{"cellsizingtype", "both"}},
         {{'m', 20, 117}}, 70, 0, 100, 0, {}},
        {"a movable head cell", &kPlain, 5, {{"cellmovingtype", "col"}}, {{'m', 80, 10}}, 70, 0, 102, 0, {}},
        {"a column border dragged", &kPlain, 5, col, {{'m', 118, 10}, {'d', 118, 10}, {'m', 138, 10}}, 71, 17, 101,
         108, {}, 1},
        {"a column border released 2 px short of it: resized by the travel from it, no click", &kPlain, 5, col,
         {{'m', 118, 10}, {'d', 118, 10}, {'m', 138, 10}, {'u', 138, 10}}, 70, 0, 101, 0, {"oncolresized 1 80 98"}},
        {"a column border pushed past its left edge", &kPlain, 5, col,
         {{'m', 118, 10}, {'d', 118, 10}, {'m', 10, 10}, {'u', 10, 10}}, 70, 0, 101, 0, {"oncolresized 1 80 0"}},
        {"a row border released", &kLeftSummary, 30, both,
         {{'m', 20, 44}, {'d', 20, 44}, {'m', 20, 54}, {'u', 20, 54}}, 70, 0, 103, 0, {"onrowresized 2 22 30"}},
        {"a summary row on top dragged down grows", &kLeftSummaryRow, 30,
         {{"cellsizingtype", "both"}, {"cellsizebandtype", "allband"}, {"summarytype", "top"}},
         {{'m', 20, 42}, {'d', 20, 42}, {'m', 20, 52}, {'u', 20, 52}}, 70, 0, 103, 0, {"onrowresized 2 20 28"}},
        {"a click on a sizing edge fires none", &kPlain, 5, col, {{'m', 43, 10}, {'d', 43, 10}, {'u', 43, 10}}, 70,
         0, 101, 108, {}},
        {"a head click", &kPlain, 5, col, {{'m', 80, 10}, {'d', 80, 10}, {'u', 80, 10}}, 70, 0, 100, 0,
         {"onheadclick -1,1"}},
        {"a cell click", &kPlain, 5, {}, {{'m', 60, 50}, {'d', 60, 50}, {'u', 60, 50}}, 70, 0, 100, 0,
         {"oncellclick 1,1"}},
        {"a column moved right", &kPlain, 5, {{"cellmovingtype", "col"}},
         {{'m', 80, 10}, {'d', 80, 10}, {'m', 90, 10}, {'m', 150, 10}}, 71, 33, 102, 107, {}},
        {"a column dropped right", &kPlain, 5, {{"cellmovingtype", "col"}},
         {{'m', 80, 10}, {'d', 80, 10}, {'m', 150, 10}, {'u', 150, 10}}, 70, 0, 102, 0, {"onformatchanged 21 1 2"}},
        {"a column dropped on itself: a head click", &kPlain, 5, {{"cellmovingtype", "col"}},
         {{'m', 80, 10}, {'d', 80, 10}, {'m', 90, 10}, {'u', 90, 10}}, 70, 0, 102, 0, {"onheadclick -1,1"}},
        {"a column dropped on the body moves nothing", &kPlain, 5, {{"cellmovingtype", "col"}},
         {{'m', 80, 10}, {'d', 80, 10}, {'m', 150, 60}, {'u', 150, 60}}, 70, 0, 102, 0, {}},
        {"a selection drag", &kPlain, 5, {}, {{'m', 60, 50}, {'d', 60, 50}, {'m', 60, 80}}, 71, 1, 100, 0, {}},
    };
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    for (const Sequence& s : table) {
        SCOPED_TRACE(s.what);
        Reset(*g, *s.grid, s.rows);
        for (const auto& [name, value] : s.settings)
            Set(*g, name, value);
        PaintAll();
        for (const Step& step : s.steps) {
            if (step.kind == 'm')
                Move(step.x, step.y);
            else if (step.kind == 'd')
                Down(step.x, step.y);
            else
                Up(step.x, step.y);
            Pump();
        }
        EXPECT_EQ(g->m_wMousePushStatus.current, s.push);
        EXPECT_EQ(g->m_wMouseDragStatus.current, s.drag);
        EXPECT_EQ(g->m_wMousePosStatus.current, s.pos);
        if (s.cursor)
            EXPECT_EQ(g->cursorType, s.cursor);
        else
            EXPECT_FALSE(IsActionCursor(g->cursorType)) << g->cursorType;
        EXPECT_EQ(m_events, s.events);
        if (s.sizingCol != -9)
            EXPECT_EQ(g->m_mouseAction.sizingCol, s.sizingCol);
        if (s.sizingRow != -9)
            EXPECT_EQ(g->m_mouseAction.sizingRow, s.sizingRow);
        // A press left pushed ends with the capture lost: the drag under
        // way is dropped, nothing committed or clicked.
        (void)g->ReleaseCapture();
        g->captureStatus = CY_STATUS_CAPTURE_CHANGED;
        (void)g->onchange_capture(nullptr);
        Up(225, 125);  // outside the grid: the window's button goes up
        Pump();
        ApartInTime();
        EXPECT_EQ(g->m_wMousePushStatus.current, 70);
        EXPECT_EQ(g->m_wMouseDragStatus.current, 0);
        EXPECT_EQ(m_events, s.events);
    }
}

// A press on a selected cell selects only at the release, in that cell; a
// drag from it that becomes drag and drop does not extend the selection. A
// press elsewhere selects at once and its drag extends the area.
TEST_F(GridMousePaint, APressOnASelectedCellWaitsForTheRelease)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    Reset(*g, kPlain, 5);
    Set(*g, "selecttype", "area");
    const auto press = [](int x, int y) {
        Move(x, y);
        Down(x, y);
        Pump();
    };
    const auto release = [this](int x, int y) {
        Up(x, y);
        Pump();
        ApartInTime();
    };
    press(20, 50);  // row 1, cell 0: selected at once
    EXPECT_EQ(g->m_bPressOnSelected, 0);
    Move(60, 75);  // the drag extends to row 2, cell 1
    Pump();
    EXPECT_EQ(g->m_current.m_nRow, 2);
    EXPECT_EQ(g->m_current.m_nCell, 1);
    release(60, 75);
    EXPECT_TRUE(m_events.empty());  // a drag that ended elsewhere clicks nothing

    press(20, 50);  // inside the area: nothing yet
    EXPECT_EQ(g->m_bPressOnSelected, 1);
    EXPECT_EQ(g->m_current.m_nRow, 2);
    release(20, 50);
    EXPECT_EQ(g->m_current.m_nRow, 1);
    EXPECT_EQ(g->m_current.m_nCell, 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"oncellclick 1,0"}));

    // The selected cell again, dragged away as drag and drop ("ondrag"
    // answers true): the selection is not extended.
    Cy_ObjectPtrT<EventLog> drag(new EventLog);
    drag->m_name = "ondrag";
    drag->m_lines = &m_events;
    Cy_EventObject* ondrag = g->GetEventObject(Cy_XString("ondrag"));
    ASSERT_NE(ondrag, nullptr);
    ondrag->AddHandler(drag.Get(), CyEventHandler(&EventLog::Handle));
    press(20, 50);
    Move(60, 75);
    Pump();
    EXPECT_EQ(g->m_wMouseDragStatus.current, 1);
    EXPECT_EQ(g->m_current.m_nRow, 1);
    EXPECT_EQ(g->m_current.m_nCell, 0);
    release(60, 75);
    EXPECT_EQ(g->m_current.m_nRow, 1);
    EXPECT_EQ(m_events, (std::vector<std::string>{"oncellclick 1,0", "ondrag"}));
}

// The grid brings another row into view while the button is down (as a
// key or a script would), so the release finds another cell under the
// pointer; the click is still the pressed cell's.
TEST_F(GridMousePaint, AClickWhoseCellScrolledAwayStillFires)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    Reset(*g, kPlain, 30);
    Move(60, 50);
    Down(60, 50);
    Pump();
    EXPECT_EQ(g->m_current.m_nRow, 1);
    (void)g->ChangeScroll(1, 20, 0, 0);
    ASSERT_GT(g->m_scroll.m_nTopRow, 0);
    EXPECT_FALSE(g->IsInClickedCell());
    Up(60, 50);
    Pump();
    EXPECT_EQ(m_events, (std::vector<std::string>{"oncellclick 1,1"}));
}

// A double click below the last row lands on no cell: the no-data area's
// double click, not a cell's.
TEST_F(GridMousePaint, ADoubleClickOnTheNoDataAreaFiresItsOwnEvent)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    Reset(*g, kPlain, 2);
    Move(60, 100);
    plat::headless::Click(70, 110);
    plat::headless::Click(70, 110);
    Pump();
    EXPECT_EQ(m_events, (std::vector<std::string>{"onnodataareaclick -9,-1", "onnodataareadblclick -9,-1"}));
}

// A head cell dropped on another column's head takes its place: the cells
// of every band move with it, and "onformatchanged" tells 21, from, to.
TEST_F(GridMousePaint, AColumnDroppedOnAHeadCellMovesItsCells)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    Reset(*g, kPlain, 3);
    Set(*g, "cellmovingtype", "col");
    Set(*g, "cellsizingtype", "col");
    Move(20, 10);
    Down(20, 10);
    Move(30, 10);
    Move(150, 10);
    Pump();
    EXPECT_EQ(g->cursorType, 107);
    Up(150, 10);
    Pump();
    EXPECT_EQ(m_events, (std::vector<std::string>{"onformatchanged 21 0 2"}));
    std::vector<std::string> head;
    for (int col = 0; col < 3; ++col)
        for (int i = 0; i < g->m_pHead->Count(); ++i)
            if (g->m_pHead->Get(i)->GetCol() == col)
                head.push_back(grid_scene::Str(g->m_pHead->Get(i)->GetTextValue(kText)));
    EXPECT_EQ(head, (std::vector<std::string>{"name", "amount", "id"}));
    EXPECT_FALSE(IsActionCursor(g->cursorType));
    // The widths go with their columns, a width the user gave too.
    EXPECT_EQ(std::vector<int32_t>({g->GetColWidthAt(0, 0, 0), g->GetColWidthAt(1, 0, 0), g->GetColWidthAt(2, 0, 0)}),
              (std::vector<int32_t>{80, 70, 40}));
    ApartInTime();
    Move(188, 10);  // the right border of "id", now last, at 190
    Down(188, 10);
    Move(208, 10);
    Up(208, 10);
    Pump();
    ASSERT_EQ(m_events.back(), "oncolresized 1 40 58");
    ApartInTime();
    Move(170, 10);
    Down(170, 10);
    Move(160, 10);
    Move(20, 10);
    Up(20, 10);
    Pump();
    EXPECT_EQ(m_events.back(), "onformatchanged 21 2 0");
    EXPECT_EQ(std::vector<int32_t>({g->GetColWidthAt(0, 0, 0), g->GetColWidthAt(1, 0, 0), g->GetColWidthAt(2, 0, 0)}),
              (std::vector<int32_t>{58, 80, 70}));
}

// A column dropped on a merged head cell lands at the merge's start going
// left and at its end going right, never inside it.
TEST_F(GridMousePaint, AColumnDroppedOnAMergedHeadTakesItsEdge)
{
    const std::string merged = R"(<Formats><Format id="default"><Columns><Col size="40"/><Col size="40"/><Col size="40"/><Col size="40"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="head"><Cell col="0" text="a"/><Cell col="1" colspan="2" text="bc"/><Cell col="3" text="d"/></Band>
<Band id="body"><Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount"/><Cell col="3"/></Band>
</Format></Formats>)";
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    const struct {
        int from, to;
        const char* heard;
    } drops[] = {{20, 60, "onformatchanged 21 0 2"}, {140, 100, "onformatchanged 21 3 1"}};
    for (const auto& d : drops) {
        Reset(*g, merged, 2);
        Set(*g, "cellmovingtype", "col");
        Move(d.from, 10);
        Down(d.from, 10);
        Move(d.from + 4, 10);
        Move(d.to, 10);
        Up(d.to, 10);
        Pump();
        EXPECT_EQ(m_events, (std::vector<std::string>{d.heard})) << d.from;
        ApartInTime();
    }
}

// Escape while a column or a row border is dragged abandons the resize:
// the words clear, the mouse is let go, the release resizes nothing and
// fires nothing, and the same drag done again starts from the old size.
TEST_F(GridMousePaint, EscapeAbandonsAResizeUnderWay)
{
    const struct {
        const char* what;
        const std::string* grid;
        int rows;
        uint16_t drag;
        Step from, to;
        const char* resized;
    } table[] = {
        {"a column border", &kPlain, 5, 17, {'m', 118, 10}, {'m', 138, 10}, "oncolresized 1 80 98"},
        {"a row border", &kLeftSummary, 30, 18, {'m', 20, 44}, {'m', 20, 54}, "onrowresized 2 22 30"},
    };
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        Reset(*g, *row.grid, row.rows);
        Set(*g, "cellsizingtype", "both");
        Set(*g, "cellsizebandtype", "allband");
        PaintAll();
        for (bool escape : {true, false}) {
            Move(row.from.x, row.from.y);
            Down(row.from.x, row.from.y);
            Move(row.to.x, row.to.y);
            Pump();
            ASSERT_EQ(g->m_wMouseDragStatus.current, row.drag);
            if (escape) {
                plat::headless::KeyDown(VK_ESCAPE);
                plat::headless::KeyUp(VK_ESCAPE);
                Pump();
                EXPECT_EQ(g->m_wMouseDragStatus.current, 0);
                EXPECT_EQ(g->m_wMousePushStatus.current, 70);
                EXPECT_EQ(::GetCapture(), nullptr) << "the mouse is let go";
            }
            Up(row.to.x, row.to.y);
            Pump();
            EXPECT_EQ(m_events, escape ? std::vector<std::string>{} : std::vector<std::string>{row.resized});
            m_events.clear();
            ApartInTime();
        }
    }
}

// The dotted guide follows the pointer while a head border is dragged; the
// column keeps its width until the release. Also run on the GTK back end.
TEST_F(GridMousePaint, TheResizeGuideFollowsAColumnDrag)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    Reset(*g, kPlain, 4);
    Set(*g, "cellsizingtype", "col");
    Move(119, 10);
    Down(119, 10);
    Move(150, 10);
    Move(160, 12);
    Pump();
    ASSERT_EQ(g->m_wMouseDragStatus.current, 17);
    PaintAll();
    CompareWith("resize-guide");
    Up(160, 12);
    Pump();
    EXPECT_EQ(m_events, (std::vector<std::string>{"oncolresized 1 80 120"}));
}

}  // namespace
