// The grid's keys as a user presses them, on a grid between two edits of a
// form in a window: one table of injected sequences, first with the grid
// itself focused, then with its editor's control focused, each with the
// events it raises, the current cell, the editor's text and caret, where
// the focus ends and what reached the dataset. The messages go through the
// pre-translation walk an application's message loop makes, so Tab meets
// the grid before the form. Then that the component a Tab leaving the grid
// focuses hears none of it, and the window after "7" was typed.
#include "../Edit/CellEditScene_p.h"

#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using grid_scene::Str;

// Head 24, body rows 22; columns id 50 (no editor), name 90 and note 80
// (text), flag 60 (check box); the grid's client starts at the window's
// (10, 10) and its columns are wider than it, so it scrolls both ways.
std::string Formats(const std::string& cells)
{
    return R"(<Formats><Format id="default"><Columns><Col size="50"/><Col size="90"/><Col size="80"/><Col size="60"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c"><Cell col="0" text="id"/><Cell col="1" text="name"/><Cell col="2" text="note"/><Cell col="3" text="flag"/></Band>
<Band id="body" cellbackground="#f8faff" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c" selectbackground="#dfe8f6">)" +
           cells + "</Band></Format></Formats>";
}

const std::string kPlain = Formats(
    R"(<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name" edittype="text" controlbackground="#fff6d5")"
    R"( controlborder="1px solid #d08020" controlfont="antialias 10 DejaVu Sans" controlcolor="#202020"/>)"
    R"(<Cell col="2" text="bind:note" edittype="text"/><Cell col="3" text="bind:flag" displaytype="checkbox" edittype="checkbox"/>)");
// The note is the last editable cell of a row.
const std::string kNoteLast = Formats(
    R"(<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name" edittype="text"/>)"
    R"(<Cell col="2" text="bind:note" edittype="text"/><Cell col="3" text="bind:flag"/>)");
// The name skips on to the next cell once it holds two characters.
const std::string kSkip = Formats(
    R"(<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name" edittype="text" editlimit="2" editautoskip="true"/>)"
    R"(<Cell col="2" text="bind:note" edittype="text"/><Cell col="3" text="bind:flag"/>)");
// The note as a text area taking Enter (and, in the second, Tab).
const std::string kArea = Formats(
    R"(<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name" edittype="text"/>)"
    R"(<Cell col="2" text="bind:note" edittype="textarea" editacceptsenter="true"/><Cell col="3" text="bind:flag"/>)");
const std::string kAreaTab = Formats(
    R"(<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name" edittype="text"/>)"
    R"(<Cell col="2" text="bind:note" edittype="textarea" editacceptstab="true"/><Cell col="3" text="bind:flag"/>)");
// The note as a combo over two items.
const std::string kCombo = Formats(
    R"(<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name" edittype="text"/>)"
    R"(<Cell col="2" text="bind:note" edittype="combo" combocodecol="code" combodatacol="data" combodataset=")"
    "&lt;Dataset id=&quot;items&quot;&gt;&lt;ColumnInfo&gt;&lt;Column id=&quot;code&quot; type=&quot;STRING&quot;"
    " size=&quot;10&quot;/&gt;&lt;Column id=&quot;data&quot; type=&quot;STRING&quot; size=&quot;40&quot;/&gt;"
    "&lt;/ColumnInfo&gt;&lt;Rows&gt;"
    "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;alpha&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;Alpha&lt;/Col&gt;&lt;/Row&gt;"
    "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;beta&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;Beta&lt;/Col&gt;&lt;/Row&gt;"
    R"(&lt;/Rows&gt;&lt;/Dataset&gt;"/><Cell col="3" text="bind:flag"/>)");

enum Mods { kNone = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

struct Step {
    char kind;  // 'c' click at a cell's centre, 'k' key, 'a' apart, 'f' focus
    int row = 0, col = 0;
    UINT key = 0;
    int mods = kNone;
    const char* id = nullptr;  // the component 'f' focuses
};

Step Click(int row, int col) { return {'c', row, col}; }
Step Key(UINT key, int mods = kNone) { return {'k', 0, 0, key, mods}; }
// Time and a press elsewhere, so that the next click makes no double click
// (the GTK back end's clock is real).
Step Pause() { return {'a'}; }
// The focus put on another component of the form.
Step Focus(const char* id) { return {'f', 0, 0, 0, kNone, id}; }

// Notes, in order, the events the grid raises: the key of each
// "onkeydown" but the modifiers', and the vertical bar's notices of a
// move pushing against either end.
class EventLog : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        if (const auto* scroll = dynamic_cast<const Cy_ScrollEventInfo*>(info)) {
            const std::string type = scroll->type;
            if (type.find("over") != std::string::npos)
                lines.push_back(type);
            return 1;
        }
        Cy_Variant value;
        if (name == "onkeydown") {
            (void)info->GetProperty(Cy_XString("keycode"), value);
            const int key = value.Deref().ToInt32();
            if (key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU)
                lines.push_back("onkeydown " + std::to_string(key));
            return 1;
        }
        if (name == "onchar") {
            lines.push_back(name);
            return answer;
        }
        (void)info->GetProperty(Cy_XString("value"), value);
        lines.push_back(name + " " + Str(value.Deref().ToString()));
        return 1;
    }
    std::string name;
    int32_t answer = 1;
    std::vector<std::string>& lines;
    EventLog(std::string n, std::vector<std::string>& log) : name(std::move(n)), lines(log) {}
};

struct Sequence {
    const char* what;
    const std::string* formats;
    const char* autoEnter;
    std::vector<Step> steps;
    std::string state;                // current cell, editor, focus
    std::vector<std::string> events;  // after the first step
    const char* data = nullptr;       // the names and flags, when asserted
    int rows = 3;
    const char* selectType = "cell";
    const char* useControlKey = "true";
    int32_t onCharAnswer = 1;
    const char* autoUpdate = "none";
};

class GridKeysPaint : public cell_edit_test::CellEditScene {
protected:
    Cy_Grid* Show()
    {
        Build(300, 190,
              R"(<Edit id="before" taborder="1" left="10" top="150" width="120" height="24"/>)"
              R"(<Grid id="grid" taborder="2" left="10" top="10" width="260" height="130">)" +
                  kPlain +
                  R"(</Grid><Edit id="after" taborder="3" left="150" top="150" width="120" height="24"/>)");
        return Grid("grid");
    }
    Cy_NormalDataset* Reset(Cy_Grid& g, const Sequence& s)
    {
        Apart();
        (void)g.CloseDropDownMethod(Cy_CellEdit::kEditCombo);
        int32_t committed = 0;
        (void)g.EndCellEdit(committed, 1);
        Set(g, "formats", s.formats->c_str());
        Set(g, "selecttype", s.selectType);
        Set(g, "autoenter", s.autoEnter);
        Set(g, "usecontrolkey", s.useControlKey);
        Set(g, "autoupdatetype", s.autoUpdate);
        m_texts.clear();
        for (int i = 0; i < s.rows; ++i)
            m_texts.push_back({std::to_string(i), "n" + std::to_string(i), "t" + std::to_string(i), "0"});
        std::vector<std::vector<const char*>> rows;
        for (const auto& t : m_texts)
            rows.push_back({t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str()});
        Cy_NormalDataset* ds = Bind(g,
                                    {{"id", CY_COLTYPE_INT},
                                     {"name", CY_COLTYPE_STRING},
                                     {"note", CY_COLTYPE_STRING},
                                     {"flag", CY_COLTYPE_INT}},
                                    rows);
        // The combo's items get a height, so that its list opens.
        Cy_Variant combo;
        if (g.GetProperty(Cy_XString("controlcombo"), combo) == 0 && combo.Deref().ToObject())
            EXPECT_EQ(combo.Deref().ToObject()->SetProperty(Cy_XString("itemheight"), Cy_Variant(Cy_XString("20"))), 0);
        (void)g.SetFocus();
        Pump();
        return ds;
    }
    void Set(Cy_Grid& g, const char* name, const char* value)
    {
        EXPECT_EQ(g.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    // The application's loop: each message is offered to the canvases
    // under its target (the pre-translation walk) before it is dispatched.
    void Loop()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.hwnd && Window()->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    static void Hold(int mods, bool down)
    {
        const auto press = down ? plat::headless::KeyDown : plat::headless::KeyUp;
        if (mods & kCtrl)
            press(VK_CONTROL);
        if (mods & kShift)
            press(VK_SHIFT);
        if (mods & kAlt)
            press(VK_MENU);
    }
    // The cell's centre in the window: columns at 0, 50, 140, 220.
    static Cy_Point CellPoint(int row, int col)
    {
        const int centres[] = {25, 95, 180, 240};
        return Cy_Point(10 + centres[col], 10 + 24 + 22 * row + 11);
    }
    void Run(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            Hold(s.mods, true);
            Loop();
            if (s.kind == 'a') {
                Apart();
            } else if (s.kind == 'f') {
                auto* other = dynamic_cast<Cy_Component*>(form->GetComponentObject(Cy_XString(s.id)));
                ASSERT_NE(other, nullptr) << s.id;
                (void)other->SetFocus();
            } else if (s.kind == 'c') {
                const Cy_Point at = CellPoint(s.row, s.col);
                plat::headless::MouseMove(at.x, at.y);
                Loop();
                plat::headless::MouseDown(at.x, at.y);
                Loop();
                plat::headless::MouseUp(at.x, at.y);
                Loop();
                plat::headless::AdvanceClock(1000);
            } else {
                plat::headless::KeyDown(s.key);
                Loop();
                plat::headless::KeyUp(s.key);
                Loop();
            }
            Hold(s.mods, false);
            Loop();
        }
    }
    // A press elsewhere, later on the clock, so that no click makes a
    // double click with the last one.
    void Apart()
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(295, 185);
        Loop();
        plat::headless::AdvanceClock(1000);
    }
    // "cur row,cell", the editor ("closed" or its text and caret), the top
    // row and the horizontal bar's position, and who holds the focus.
    std::string State(Cy_Grid& g, const char* selectType = "cell")
    {
        std::string text = "cur " + std::to_string(g.m_current.m_nRow) + "," + std::to_string(g.m_current.m_nCell);
        int32_t kind = 0;
        Cy_EditCompCtx* context = g.m_cellEdit.GetEditContext(kind);
        if (!g.m_cellEdit.IsEditing())
            text += " closed";
        else if (!context)
            text += " editing";
        else
            text += " edit '" + Str(context->GetDisplayText()) + "' caret " +
                    std::to_string(context->Method_GetCaretPos());
        const std::string type = selectType;
        if (type == "area")
            text += " area " + std::to_string(g.GetSeletedRowFirst(0)) + "-" + std::to_string(g.GetSeletedRowLast(0)) +
                    " cols " + std::to_string(g.GetSeletedColFirst(0)) + "-" +
                    std::to_string(g.GetSeletedColLast(0));
        if (type == "multirow")
            text += " rows " + std::to_string(g.GetSeletedRowFirst(0)) + "-" + std::to_string(g.GetSeletedRowLast(0));
        Cy_ScrollEventInfo bar;
        if (Cy_ScrollBar* h = g.GetHScrollBar())
            (void)h->GetScrollInfo(bar);
        text += " top " + std::to_string(g.m_scroll.m_nTopRow) + " x " + std::to_string(bar.pos);
        Cy_Canvas* focus = GetFocusCanvas();
        Cy_Canvas* own = g.GetComponentCanvas();
        const auto canvasOf = [&](const char* id) {
            auto* c = dynamic_cast<Cy_Component*>(form->GetComponentObject(Cy_XString(id)));
            return c ? c->GetComponentCanvas() : nullptr;
        };
        const char* holder = !focus                                               ? "none"
                             : own && (focus == own || Cy_Canvas::IsChild(own, focus)) ? "grid"
                             : focus == canvasOf("before")                         ? "before"
                             : focus == canvasOf("after")                          ? "after"
                                                                                   : "other";
        return text + " focus " + holder;
    }
    Cy_Canvas* GetFocusCanvas()
    {
        Cy_Component* any = Grid("grid");
        Cy_Component* focused = any ? any->GetFocusComponent() : nullptr;
        return focused ? focused->GetComponentCanvas() : nullptr;
    }
    // The names, the notes and the flags of the rows.
    static std::string Data(Cy_NormalDataset& ds)
    {
        std::string text[3];
        for (int row = 0; row < ds.GetRowCount(); ++row)
            for (int col = 1; col <= 3; ++col) {
                Cy_Variant value;
                (void)ds.GetColumn(row, col, value);
                text[col - 1] += (row && col < 3 ? "," : "") + Str(value.Deref().ToString());
            }
        return text[0] + " " + text[1] + " " + text[2];
    }
    std::vector<std::vector<std::string>> m_texts;
};

// Cells: row r, col c at CellPoint. Rows start with a click that makes the
// cell current (the events are those after it).
TEST_F(GridKeysPaint, InjectedKeysMoveEditAndLeaveTheGrid)
{
    const Sequence table[] = {
        // --- the grid focused, no editor open
        {"ctrl+right in a row grid scrolls, the cell stays", &kPlain, "none", {Click(0, 2), Key(VK_RIGHT, kCtrl)},
         "cur 0,2 closed top 0 x 1 focus grid", {"onkeydown 39"}, nullptr, 3, "row"},
        {"ctrl+left in a row grid scrolls back", &kPlain, "none",
         {Click(0, 2), Key(VK_RIGHT, kCtrl), Key(VK_LEFT, kCtrl)},
         "cur 0,2 closed top 0 x 0 focus grid", {"onkeydown 39", "onkeydown 37"}, nullptr, 3, "row"},
        {"ctrl+right in a row grid scrolls without usecontrolkey too", &kPlain, "none",
         {Click(0, 2), Key(VK_RIGHT, kCtrl)},
         "cur 0,2 closed top 0 x 1 focus grid", {"onkeydown 39"}, nullptr, 3, "row", "false"},
        {"ctrl+down scrolls the rows with usecontrolkey", &kPlain, "none",
         {Click(0, 1), Key(VK_DOWN, kCtrl), Key(VK_DOWN, kCtrl)},
         "cur 0,1 closed top 2 x 0 focus grid", {"onkeydown 40", "onkeydown 40"}, nullptr, 10},
        {"ctrl+down does nothing without usecontrolkey", &kPlain, "none",
         {Click(0, 1), Key(VK_DOWN, kCtrl)},
         "cur 0,1 closed top 0 x 0 focus grid", {"onkeydown 40"}, nullptr, 10, "cell", "false"},
        {"ctrl+up scrolls the rows back", &kPlain, "none",
         {Click(0, 1), Key(VK_DOWN, kCtrl), Key(VK_DOWN, kCtrl), Key(VK_UP, kCtrl)},
         "cur 0,1 closed top 1 x 0 focus grid", {"onkeydown 40", "onkeydown 40", "onkeydown 38"}, nullptr, 10},
        {"alt+up neither scrolls nor moves", &kPlain, "none",
         {Click(2, 1), Key(VK_UP, kAlt)},
         "cur 2,1 closed top 0 x 0 focus grid", {"onkeydown 38"}, nullptr, 10},
        {"down moves", &kPlain, "none", {Click(0, 1), Key(VK_DOWN)},
         "cur 1,1 closed top 0 x 0 focus grid", {"onkeydown 40"}},
        {"down on the last row pushes against the end", &kPlain, "none", {Click(2, 1), Key(VK_DOWN)},
         "cur 2,1 closed top 0 x 0 focus grid", {"onkeydown 40", "selectlastover"}},
        {"up on row 0 pushes against the start", &kPlain, "none", {Click(0, 1), Key(VK_UP)},
         "cur 0,1 closed top 0 x 0 focus grid", {"onkeydown 38", "selectfirstover"}},
        {"shift+tab moves back and never extends", &kPlain, "none", {Click(1, 2), Key(VK_TAB, kShift)},
         "cur 1,1 closed area 1-1 cols 1-1 top 0 x 0 focus grid", {"onkeydown 9"}, nullptr, 3, "area"},
        {"shift+down extends the area", &kPlain, "none", {Click(0, 1), Key(VK_DOWN, kShift)},
         "cur 1,1 closed area 0-1 cols 1-1 top 0 x 0 focus grid", {"onkeydown 40"}, nullptr, 3, "area"},
        {"ctrl+a selects every row", &kPlain, "none", {Click(1, 1), Key('A', kCtrl)},
         "cur 1,1 closed rows 0-2 top 0 x 0 focus grid", {"onkeydown 65"}, nullptr, 3, "multirow"},
        {"a typed 7 opens the editor with 7, the caret after it", &kPlain, "key", {Click(0, 1), Key('7')},
         "cur 0,1 edit '7' caret 1 top 0 x 0 focus grid", {"onkeydown 55", "onenteredit n0"}, "n0,n1,n2 t0,t1,t2 000"},
        {"a refused 7 leaves the opened editor empty", &kPlain, "key", {Click(0, 1), Key('7')},
         "cur 0,1 edit '' caret 0 top 0 x 0 focus grid", {"onkeydown 55", "onenteredit n0", "onchar"}, nullptr, 3,
         "cell", "true", 0},
        {"enter opens the editor without a change", &kPlain, "key", {Click(0, 1), Key(VK_RETURN)},
         "cur 0,1 edit 'n0' caret 0 top 0 x 0 focus grid", {"onkeydown 13", "onenteredit n0"}, "n0,n1,n2 t0,t1,t2 000"},
        {"enter opens the editor under autoenter none", &kPlain, "none", {Click(0, 1), Key(VK_RETURN)},
         "cur 0,1 edit 'n0' caret 0 top 0 x 0 focus grid", {"onkeydown 13", "onenteredit n0"}},
        {"enter on a check box fires onenterdown with its value", &kPlain, "none", {Click(1, 3), Key(VK_RETURN)},
         "cur 1,3 closed top 0 x 0 focus grid", {"onkeydown 13", "onenterdown 0"}, "n0,n1,n2 t0,t1,t2 000"},
        {"f2 does nothing", &kPlain, "key", {Click(0, 1), Key(VK_F2)},
         "cur 0,1 closed top 0 x 0 focus grid", {"onkeydown 113"}},
        {"a letter does nothing under autoenter none", &kPlain, "none", {Click(0, 1), Key('7')},
         "cur 0,1 closed top 0 x 0 focus grid", {"onkeydown 55"}},
        {"space on a check box toggles it without an editor", &kPlain, "key", {Click(1, 3), Key(VK_SPACE)},
         "cur 1,3 closed top 0 x 0 focus grid", {"onkeydown 32"}, "n0,n1,n2 t0,t1,t2 010"},
        {"a second press on the current cell opens the editor under none", &kPlain, "none",
         {Click(0, 1), Pause(), Click(0, 1)}, "cur 0,1 edit 'n0' caret 2 top 0 x 0 focus grid", {"onenteredit n0"}},
        {"tab steps to the next editable cell", &kPlain, "none", {Click(0, 1), Key(VK_TAB)},
         "cur 0,2 closed top 0 x 0 focus grid", {"onkeydown 9"}},
        {"tab on the last editable cell leaves the grid", &kPlain, "none", {Click(2, 3), Key(VK_TAB)},
         "cur 2,3 closed top 0 x 0 focus after", {}},
        {"shift+tab on the first editable cell leaves backwards", &kPlain, "none", {Click(0, 1), Key(VK_TAB, kShift)},
         "cur 0,1 closed top 0 x 0 focus before", {}},
        {"tab from the component before lands on the first editable cell", &kPlain, "none",
         {Click(2, 2), Focus("before"), Key(VK_TAB)}, "cur 0,1 closed top 0 x 0 focus grid", {}},
        {"shift+tab from the component after lands on the last editable cell", &kPlain, "none",
         {Click(0, 1), Focus("after"), Key(VK_TAB, kShift)}, "cur 2,3 closed top 0 x 0 focus grid", {}},
        {"tab into the grid opens the editor under autoenter select", &kPlain, "select",
         {Click(2, 2), Focus("before"), Key(VK_TAB)}, "cur 0,1 edit 'n0' caret 0 top 0 x 0 focus grid",
         {"onenteredit n0"}},
        // --- the editor's control focused
        {"typed text and tab commit and step on", &kPlain, "key", {Click(0, 1), Key('X'), Key(VK_TAB)},
         "cur 0,2 closed top 0 x 0 focus grid", {"onkeydown 88", "onenteredit n0", "onkeydown 9"},
         "x,n1,n2 t0,t1,t2 000"},
        {"tab under autoenter select opens the next cell's editor", &kPlain, "select",
         {Click(0, 1), Key(VK_TAB)}, "cur 0,2 edit 't0' caret 0 top 0 x 0 focus grid",
         {"onenteredit t0", "onkeydown 9"}},
        {"tab on the last editable cell commits and leaves", &kNoteLast, "key", {Click(2, 2), Key('Q'), Key(VK_TAB)},
         "cur 2,2 edit 'q' caret -1 top 0 x 0 focus after", {"onkeydown 81", "onenteredit t2"},
         "n0,n1,n2 t0,t1,q 000"},
        {"left moves the caret until the start, then the cell", &kPlain, "none",
         {Click(0, 2), Key(VK_RETURN), Key(VK_END), Key(VK_LEFT), Key(VK_LEFT)},
         "cur 0,2 edit 't0' caret 0 top 0 x 0 focus grid",
         {"onkeydown 13", "onenteredit t0", "onkeydown 35", "onkeydown 37", "onkeydown 37"}},
        {"left at the start moves to the cell before", &kPlain, "none",
         {Click(0, 2), Key(VK_RETURN), Key(VK_HOME), Key(VK_LEFT)},
         "cur 0,1 closed top 0 x 0 focus grid",
         {"onkeydown 13", "onenteredit t0", "onkeydown 36", "onkeydown 37"}},
        {"down in an edit commits and moves down", &kPlain, "key", {Click(0, 1), Key('Z'), Key(VK_DOWN)},
         "cur 1,1 closed top 0 x 0 focus grid", {"onkeydown 90", "onenteredit n0", "onkeydown 40"},
         "z,n1,n2 t0,t1,t2 000"},
        {"enter in an edit commits, fires onenterdown and stays", &kPlain, "key",
         {Click(0, 1), Key('Z'), Key(VK_RETURN)}, "cur 0,1 edit 'z' caret 1 top 0 x 0 focus grid",
         {"onkeydown 90", "onenteredit n0", "onkeydown 13", "onenterdown z"}, "z,n1,n2 t0,t1,t2 000"},
        {"enter in a text area taking it makes a line", &kArea, "none",
         {Click(0, 2), Key(VK_RETURN), Key(VK_END), Key(VK_RETURN)},
         "cur 0,2 edit 't0\r\n' caret 4 top 0 x 0 focus grid",
         {"onkeydown 13", "onenteredit t0", "onkeydown 35", "onkeydown 13"}},
        {"ctrl+enter in a text area taking enter commits", &kArea, "none",
         {Click(0, 2), Key(VK_RETURN), Key(VK_RETURN, kCtrl)}, "cur 0,2 edit 't0' caret 0 top 0 x 0 focus grid",
         {"onkeydown 13", "onenteredit t0", "onkeydown 13", "onenterdown t0"}},
        {"a text area taking tab keeps it", &kAreaTab, "none",
         {Click(0, 2), Key(VK_RETURN), Key(VK_END), Key(VK_TAB)},
         "cur 0,2 edit 't0\t' caret 3 top 0 x 0 focus grid",
         {"onkeydown 13", "onenteredit t0", "onkeydown 35", "onkeydown 9"}},
        {"a full edit skips on to the next editable cell", &kSkip, "key", {Click(0, 1), Key('A'), Key('B')},
         "cur 0,2 closed top 0 x 0 focus grid", {"onkeydown 65", "onenteredit n0", "onkeydown 66"},
         "ab,n1,n2 t0,t1,t2 000"},
        {"down in a text area stays in it", &kArea, "none", {Click(0, 2), Key(VK_RETURN), Key(VK_DOWN)},
         "cur 0,2 edit 't0' caret 0 top 0 x 0 focus grid", {"onkeydown 13", "onenteredit t0", "onkeydown 40"}},
        {"alt+down in a combo opens its list", &kCombo, "none", {Click(0, 2), Key(VK_RETURN), Key(VK_DOWN, kAlt)},
         "cur 0,2 edit 'Alpha' caret -1 top 0 x 0 focus grid",
         {"onkeydown 13", "onenteredit t0", "ondropdown null", "onkeydown 40"}},
        {"comboselect commits a choice, the editor open", &kCombo, "none",
         {Click(0, 2), Key(VK_RETURN), Key(VK_DOWN)}, "cur 0,2 edit 'Alpha' caret -1 top 0 x 0 focus grid",
         {"onkeydown 13", "onenteredit t0", "onkeydown 40"}, "n0,n1,n2 alpha,t1,t2 000", 3, "cell", "true", 1,
         "comboselect"},
        {"down in a combo moves in its list, nothing committed", &kCombo, "none",
         {Click(0, 2), Key(VK_RETURN), Key(VK_DOWN)}, "cur 0,2 edit 'Alpha' caret -1 top 0 x 0 focus grid",
         {"onkeydown 13", "onenteredit t0", "onkeydown 40"}, "n0,n1,n2 t0,t1,t2 000"},
    };
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    for (const Sequence& s : table) {
        SCOPED_TRACE(s.what);
        Cy_NormalDataset* ds = Reset(*g, s);
        Run({s.steps.front()});
        std::vector<std::string> log;
        Cy_ObjectPtrT<EventLog> kept[6];
        const char* names[] = {"onkeydown", "onenteredit", "onenterdown", "onchar", "onvscroll", "ondropdown"};
        for (size_t i = 0; i < std::size(names); ++i) {
            kept[i] = new EventLog(names[i], log);
            kept[i]->answer = std::string(names[i]) == "onchar" ? s.onCharAnswer : 1;
            Cy_EventObject* event = g->GetEventObject(Cy_XString(names[i]));
            Cy_Variant row;
            if (!event && g->GetProperty(Cy_XString(names[i]), row) == 0)
                event = dynamic_cast<Cy_EventObject*>(row.Deref().ToObject());
            ASSERT_NE(event, nullptr) << names[i];
            event->AddHandler(kept[i].Get(), CyEventHandler(&EventLog::Handle));
        }
        Run({s.steps.begin() + 1, s.steps.end()});
        EXPECT_EQ(State(*g, s.selectType), s.state);
        // Only a refused character is asked after; the others leave onchar
        // out of the log.
        std::vector<std::string> heard;
        for (const std::string& line : log)
            if (line != "onchar" || s.onCharAnswer == 0)
                heard.push_back(line);
        EXPECT_EQ(heard, s.events);
        if (s.data)
            EXPECT_EQ(Data(*ds), s.data);
        for (size_t i = 0; i < std::size(names); ++i) {
            Cy_EventObject* event = g->GetEventObject(Cy_XString(names[i]));
            Cy_Variant row;
            if (!event && g->GetProperty(Cy_XString(names[i]), row) == 0)
                event = dynamic_cast<Cy_EventObject*>(row.Deref().ToObject());
            if (event)
                event->RemoveHandler(kept[i].Get());
        }
    }
}

namespace {

// Notes the key code of each key-up a component hears.
class KeyUpLog : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        Cy_Variant value;
        (void)info->GetProperty(Cy_XString("keycode"), value);
        keys.push_back(value.Deref().ToInt32());
        return 0;
    }
    std::vector<int> keys;
};

}  // namespace

// Tab on the last editable cell moves the focus to the next component,
// which hears none of that Tab: its key-up ends with the grid's press.
// The next key it is given it hears whole.
TEST_F(GridKeysPaint, TheTabThatLeavesTheGridIsNotHeardByTheNextComponent)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    const Sequence plain{"leave", &kPlain, "none", {}, "", {}};
    (void)Reset(*g, plain);
    Run({Click(2, 3)});
    auto* after = dynamic_cast<Cy_Component*>(form->GetComponentObject(Cy_XString("after")));
    ASSERT_NE(after, nullptr);
    Cy_ObjectPtrT<KeyUpLog> heard(new KeyUpLog);
    Cy_EventObject* onkeyup = after->RequestEventObject(&Cy_Component::onkeyup, "onkeyup");
    ASSERT_NE(onkeyup, nullptr);
    onkeyup->AddHandler(heard.Get(), CyEventHandler(&KeyUpLog::Handle));

    Run({Key(VK_TAB)});
    EXPECT_EQ(State(*g), "cur 2,3 closed top 0 x 0 focus after");
    EXPECT_EQ(heard->keys, std::vector<int>{});
    Run({Key(VK_END)});
    EXPECT_EQ(heard->keys, std::vector<int>{VK_END});
    onkeyup->RemoveHandler(heard.Get());
}

// What the window shows after "7" was typed on a focused grid under
// autoenter "key": the editor over row 1's name with its text replaced.
TEST_F(GridKeysPaint, TheEditorOpenedByTypingShowsTheTypedText)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    const Sequence s{"typed", &kPlain, "key", {}, "", {}};
    (void)Reset(*g, s);
    ColourBars(*g);
    for (const char* id : {"before", "after"}) {
        auto* edit = dynamic_cast<Cy_Component*>(form->GetComponentObject(Cy_XString(id)));
        ASSERT_NE(edit, nullptr) << id;
        EXPECT_EQ(edit->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("1px solid #9aa5b5"))), 0);
        EXPECT_EQ(edit->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString(id))), 0);
    }
    Run({Click(1, 1), Key('7')});
    ASSERT_EQ(State(*g), "cur 1,1 edit '7' caret 1 top 0 x 0 focus grid");
    PaintAll();
    CompareWith("keys-typed-7");
}

// A key the input method takes arrives as VK_PROCESSKEY: under autoenter
// "key" it opens the editor emptied and focused, so that the composition,
// which goes to the focused canvas, lands in the control.
TEST_F(GridKeysPaint, AKeyTheInputMethodTakesOpensTheEditorForItsComposition)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    const Sequence s{"ime", &kPlain, "key", {}, "", {}};
    (void)Reset(*g, s);
    Run({Click(1, 1)});
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof key;
    key.code = CYWM_KEYDOWN;
    key.target = g->GetComponentCanvas();
    key.virtualKey = VK_PROCESSKEY;
    key.wParam = VK_PROCESSKEY;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&key));
    (void)g->OnKeyDown(g->GetComponentCanvas(), info.Get());
    Loop();
    EXPECT_EQ(State(*g), "cur 1,1 edit '' caret 0 top 0 x 0 focus grid");
    int32_t kind = 0;
    Cy_EditCompCtx* context = g->m_cellEdit.GetEditContext(kind);
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->HasFocus());
}

// Left and Right on the tree cell close and open the current row's node
// under "treeuseexpandkey" and keep the current cell (levels 0 1 2 2 1 0
// 1: closing "a" hides b to e); on a row without children, or without the
// setting, they move the current cell.
TEST_F(GridKeysPaint, LeftAndRightCloseAndOpenATreeNode)
{
    Build(220, 190, R"(<Grid id="grid" left="10" top="10" width="200" height="170" treeinitstatus="expand,null">
<Formats><Format id="default"><Columns><Col size="180"/></Columns><Rows><Row band="body" size="22"/></Rows>
<Band id="body" cellfont="antialias 10 DejaVu Sans"><Cell col="0" displaytype="tree" edittype="tree" text="bind:name" treelevel="bind:lvl"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    (void)Bind(*g, {{"name", CY_COLTYPE_STRING}, {"lvl", CY_COLTYPE_INT}},
               {{"a", "0"}, {"b", "1"}, {"c", "2"}, {"d", "2"}, {"e", "1"}, {"f", "0"}, {"g", "1"}});
    ASSERT_EQ(g->m_nRowCount, 7);
    (void)g->SetFocus();
    Loop();
    const auto rowsAfter = [&](int row, UINT key) {
        (void)g->ChangeCellPos(0, row, 0, 0, 0, Cy_Grid::kNoRow);
        Run({Key(key)});
        return std::to_string(g->m_nRowCount) + " rows, cur " + std::to_string(g->m_current.m_nRow);
    };
    EXPECT_EQ(rowsAfter(2, VK_LEFT), "7 rows, cur 1") << "without the setting Left moves";
    EXPECT_EQ(g->SetProperty(Cy_XString("treeuseexpandkey"), Cy_Variant(Cy_XString("true"))), 0);
    EXPECT_EQ(rowsAfter(0, VK_LEFT), "3 rows, cur 0");
    EXPECT_EQ(rowsAfter(0, VK_LEFT), "3 rows, cur 0") << "a closed node stays closed";
    EXPECT_EQ(rowsAfter(0, VK_RIGHT), "7 rows, cur 0");
    EXPECT_EQ(rowsAfter(2, VK_LEFT), "7 rows, cur 1") << "a row without children moves";
}

// A node closed over the row the editor is on (here by a new
// "treeinitstatus") ends the edit unwritten: the editor never stays on a
// row the grid no longer shows, and the current row is one it shows.
TEST_F(GridKeysPaint, ClosingTheNodeOverTheEditedRowEndsTheEdit)
{
    Build(220, 190, R"(<Grid id="grid" left="10" top="10" width="200" height="170" treeinitstatus="expand,all">
<Formats><Format id="default"><Columns><Col size="100"/><Col size="80"/></Columns><Rows><Row band="body" size="22"/></Rows>
<Band id="body" cellfont="antialias 10 DejaVu Sans"><Cell col="0" displaytype="tree" edittype="tree" text="bind:name" treelevel="bind:lvl"/>
<Cell col="1" edittype="text" text="bind:name"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    Cy_NormalDataset* rows = Bind(*g, {{"name", CY_COLTYPE_STRING}, {"lvl", CY_COLTYPE_INT}},
                                  {{"a", "0"}, {"b", "1"}, {"c", "2"}, {"d", "2"}, {"e", "1"}, {"f", "0"}, {"g", "1"}});
    ASSERT_EQ(g->m_nRowCount, 7);
    (void)g->SetFocus();
    Loop();
    ASSERT_EQ(g->ChangeCellPos(1, 6, 0, 0, 0, Cy_Grid::kNoRow), 1);
    ASSERT_EQ(g->StartCellEdit(nullptr), 1);
    ASSERT_EQ(g->m_cellEdit.m_nRow, 6);
    ASSERT_EQ(g->m_cellEdit.m_pEdit->SetValue(Cy_XString("typed"), 0), 1);
    EXPECT_EQ(g->SetProperty(Cy_XString("treeinitstatus"), Cy_Variant(Cy_XString("collapse,all"))), 0);
    Loop();
    EXPECT_EQ(g->m_nRowCount, 2);
    EXPECT_FALSE(g->m_cellEdit.IsEditing());
    EXPECT_LT(g->m_current.m_nRow, g->m_nRowCount);
    Cy_Variant value;
    rows->GetColumn(6, rows->GetColIndex(Cy_XString("name")), value);
    EXPECT_EQ(Str(value.ToString()), "g") << "nothing written";
}

}  // namespace
