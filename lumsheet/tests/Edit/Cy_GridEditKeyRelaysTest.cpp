// The relays of the editor controls' key, character and text events: typed
// text reaching the shown control and the dataset, the grid's "onchar",
// "ontextchange" and "ontextchanged" over the control's character data,
// Enter committing with "onenterdown", the combo and calendar
// auto-update, the drop-down and close-up events, and the keys that leave
// the editor for a neighbouring cell.
#include "CellEditScene_p.h"
#include "../Core/GridInputFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Calendar/Cy_CalendarCloseUpEventInfo.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumdata/Cy_Dataset.h"
#include "lumbase/object/Cy_EventObject.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include "lumwidgets/List/Cy_Combo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using grid_input_test::Heard;
using grid_input_test::Int;
using grid_scene::Str;

std::string Text(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(object->GetProperty(Cy_XString(name), value), 0) << name;
    return Str(value.Deref().ToString());
}

// A combo's two items as an inline dataset, escaped for an attribute.
const char kItems[] =
    "&lt;Dataset id=&quot;items&quot;&gt;&lt;ColumnInfo&gt;&lt;Column id=&quot;code&quot; type=&quot;STRING&quot;"
    " size=&quot;10&quot;/&gt;&lt;Column id=&quot;data&quot; type=&quot;STRING&quot; size=&quot;40&quot;/&gt;"
    "&lt;/ColumnInfo&gt;&lt;Rows&gt;"
    "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;alpha&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;Alpha&lt;/Col&gt;&lt;/Row&gt;"
    "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;beta&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;Beta&lt;/Col&gt;&lt;/Row&gt;"
    "&lt;/Rows&gt;&lt;/Dataset&gt;";

// Answers the dataset's column changes: 0 refuses them.
class ColumnGuard : public Cy_Object {
public:
    int32_t Ask(const Cy_Object*, Cy_Object*)
    {
        ++asked;
        return answer;
    }
    int asked = 0;
    int32_t answer = 1;
};

class GridEditKeyRelays : public cell_edit_test::CellEditScene {
protected:
    // Two text columns over count rows ("a0", "b0", "a1", ...).
    Cy_Grid* BuildTextGrid(int count = 3)
    {
        Cy_Grid* grid = BuildGrid(R"(<Col size="100"/><Col size="100"/>)",
                                  R"(<Cell col="0" text="bind:a" edittype="text"/>)"
                                  R"(<Cell col="1" text="bind:b" edittype="text"/>)");
        if (!grid)
            return nullptr;
        m_texts.clear();
        for (int i = 0; i < count; ++i)
            m_texts.push_back({"a" + std::to_string(i), "b" + std::to_string(i)});
        std::vector<std::vector<const char*>> rows;
        for (const auto& t : m_texts)
            rows.push_back({t[0].c_str(), t[1].c_str()});
        m_dataset = Bind(*grid, {{"a", CY_COLTYPE_STRING}, {"b", CY_COLTYPE_STRING}}, rows);
        return grid;
    }

    // A text cell, a text area taking Enter, and a combo.
    Cy_Grid* BuildMixedGrid()
    {
        Cy_Grid* grid = BuildGrid(
            R"(<Col size="100"/><Col size="100"/><Col size="100"/>)",
            R"(<Cell col="0" text="bind:a" edittype="text"/>)"
            R"(<Cell col="1" text="bind:b" edittype="textarea" editacceptsenter="true"/>)"
            R"(<Cell col="2" text="bind:c" edittype="combo" combocodecol="code" combodatacol="data" combodataset=")" +
                std::string(kItems) + R"("/>)");
        if (grid)
            m_dataset = Bind(*grid, {{"a", CY_COLTYPE_STRING}, {"b", CY_COLTYPE_STRING}, {"c", CY_COLTYPE_STRING}},
                             {{"a0", "b0", "alpha"}, {"a1", "b1", "alpha"}});
        return grid;
    }

    // The editor open at (cell, row) as the current cell, with the focus.
    static int32_t OpenAt(Cy_Grid& grid, int32_t cell, int32_t row)
    {
        (void)grid.ChangeCurrent(cell, row, 0);
        if (Open(grid, cell, row) != 1)
            return 0;
        (void)grid.m_cellEdit.FocusControl();
        Pump();
        return 1;
    }

    static std::string EditText(Cy_Grid& grid)
    {
        int32_t kind = 0;
        Cy_EditCompCtx* context = grid.m_cellEdit.GetEditContext(kind);
        return context ? Str(context->GetValueText()) : std::string("<none>");
    }

    static void Type(const std::u16string& text)
    {
        plat::headless::Characters(text);
        Pump();
    }
    // A key pressed with the modifiers held.
    static void Press(UINT key, std::vector<UINT> held = {})
    {
        for (UINT modifier : held)
            plat::headless::KeyDown(modifier);
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        for (UINT modifier : held)
            plat::headless::KeyUp(modifier);
        Pump();
    }
    static int Caret(Cy_Grid& grid)
    {
        int32_t kind = 0;
        Cy_EditCompCtx* context = grid.m_cellEdit.GetEditContext(kind);
        return context ? context->Method_GetCaretPos() : -1;
    }

    std::string Cell(int row, int col)
    {
        Cy_Variant value;
        (void)m_dataset->GetColumn(row, col, value);
        return Str(value.ToString());
    }

    Cy_NormalDataset* m_dataset = nullptr;
    std::vector<std::vector<std::string>> m_texts;
};

// Text typed into a shown editor reaches the control, and its commit the
// dataset; the grid's events left without handlers change nothing.
TEST_F(GridEditKeyRelays, TypedTextReachesTheControlAndTheDataset)
{
    Cy_Grid* grid = BuildTextGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(OpenAt(*grid, 0, 1), 1);
    int32_t kind = 0;
    Cy_EditCompCtx* context = grid->m_cellEdit.GetEditContext(kind);
    ASSERT_NE(context, nullptr);
    (void)context->Method_SetSelect(0, -1);
    Type(u"xy");
    EXPECT_EQ(EditText(*grid), "xy");
    int32_t committed = 0;
    EXPECT_EQ(grid->EndCellEdit(committed, 1), 0);
    EXPECT_EQ(Cell(1, 0), "xy");
    EXPECT_EQ(Cell(0, 0), "a0");
}

// The grid's "onchar" asks for each typed character over the control's
// own character data: a handler's false refuses it, stops the handlers
// after it, and the control drops the character. ontextchange and
// ontextchanged are heard the same way.
TEST_F(GridEditKeyRelays, AnOnCharHandlerRefusesTheCharacter)
{
    Cy_Grid* grid = BuildTextGrid();
    ASSERT_NE(grid, nullptr);
    Heard first, second, change, changed;
    first.Listen(*grid, "onchar");
    second.Listen(*grid, "onchar");
    change.Listen(*grid, "ontextchange");
    changed.Listen(*grid, "ontextchanged");
    first.answer = 1;
    second.answer = 1;
    change.answer = 1;
    ASSERT_EQ(OpenAt(*grid, 1, 2), 1);
    int32_t kind = 0;
    Cy_EditCompCtx* context = grid->m_cellEdit.GetEditContext(kind);
    ASSERT_NE(context, nullptr);
    (void)context->Method_SetCaretPos(2);
    Type(u"q");
    EXPECT_EQ(EditText(*grid), "b2q");
    ASSERT_EQ(first.infos.size(), 1u);
    ASSERT_EQ(second.infos.size(), 1u);
    Cy_Object* info = first.infos[0].Get();
    EXPECT_NE(dynamic_cast<Cy_GridEditCharEventInfo*>(info), nullptr);
    EXPECT_EQ(Int(info, "row"), 2);
    EXPECT_EQ(Int(info, "cell"), 1);
    EXPECT_EQ(Int(info, "col"), 1);
    EXPECT_EQ(Text(info, "chartext"), "q");
    EXPECT_EQ(Text(info, "pretext"), "b2");
    EXPECT_EQ(Text(info, "posttext"), "b2q");
    ASSERT_FALSE(change.infos.empty());
    EXPECT_NE(dynamic_cast<Cy_GridEditTextChangeEventInfo*>(change.infos[0].Get()), nullptr);
    EXPECT_EQ(Int(change.infos[0].Get(), "row"), 2);
    ASSERT_FALSE(changed.infos.empty());
    EXPECT_NE(dynamic_cast<Cy_GridEditTextChangedEventInfo*>(changed.infos[0].Get()), nullptr);

    // The relay answers the first handler's refusal with 0.
    first.answer = 0;
    Type(u"r");
    EXPECT_EQ(EditText(*grid), "b2q");
    EXPECT_EQ(first.infos.size(), 2u);
    EXPECT_EQ(second.infos.size(), 1u) << "the handler after a refusal is not called";

    // A refused text change keeps the text as well.
    first.answer = 1;
    change.answer = 0;
    Type(u"s");
    EXPECT_EQ(EditText(*grid), "b2q");

    // Events off: the relays let everything through unasked.
    change.answer = 1;
    first.answer = 0;
    grid->enableEvent = 0;
    const size_t heard = first.infos.size();
    Type(u"t");
    EXPECT_EQ(EditText(*grid), "b2qt");
    EXPECT_EQ(first.infos.size(), heard);
    grid->enableEvent = 1;
    EXPECT_EQ(grid->oneditchar(nullptr, nullptr), 1);
    EXPECT_EQ(grid->onedittextchange(nullptr, nullptr), 1);
    EXPECT_EQ(grid->onedittextchanged(nullptr, nullptr), 0);
}

// Enter commits with the editor open and fires "onenterdown" with the
// control's value; a text area that accepts Enter takes it as a new line
// and commits on Ctrl+Enter.
TEST_F(GridEditKeyRelays, EnterCommitsAndATextAreaTakesItAsALine)
{
    Cy_Grid* grid = BuildMixedGrid();
    ASSERT_NE(grid, nullptr);
    Heard entered;
    entered.Listen(*grid, "onenterdown");
    ASSERT_EQ(OpenAt(*grid, 0, 1), 1);
    (void)grid->m_cellEdit.SelectControlText(1, 0, -1);
    Type(u"z");
    Type(u"\r");
    EXPECT_EQ(Cell(1, 0), "z");
    EXPECT_EQ(grid->IsCellEditorShown(), 1) << "the editor stays open";
    ASSERT_EQ(entered.infos.size(), 1u);
    Cy_Object* info = entered.infos[0].Get();
    EXPECT_NE(dynamic_cast<Cy_GridEditEventInfo*>(info), nullptr);
    EXPECT_EQ(Text(info, "value"), "z");
    EXPECT_EQ(Int(info, "row"), 1);
    EXPECT_EQ(Int(info, "cell"), 0);

    ASSERT_EQ(OpenAt(*grid, 1, 0), 1);
    ASSERT_EQ(grid->m_cellEdit.m_nEditType, Cy_CellEdit::kEditTextArea);
    int32_t kind = 0;
    Cy_EditCompCtx* context = grid->m_cellEdit.GetEditContext(kind);
    ASSERT_NE(context, nullptr);
    (void)context->Method_SetCaretPos(2);
    Type(u"\r");
    Type(u"x");
    EXPECT_EQ(EditText(*grid), "b0\r\nx");
    EXPECT_EQ(Cell(0, 1), "b0");
    EXPECT_EQ(entered.infos.size(), 1u);
    // Ctrl+Enter: the character a held Ctrl gives is a line feed.
    plat::headless::KeyDown(VK_CONTROL);
    Pump();
    Type(u"\n");
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(EditText(*grid), "b0\r\nx");
    EXPECT_EQ(Cell(0, 1), "b0\r\nx");
    ASSERT_EQ(entered.infos.size(), 2u);
    EXPECT_EQ(Text(entered.infos[1].Get(), "value"), "b0\r\nx");
    EXPECT_EQ(grid->oneditenter(nullptr, nullptr), 0);
}

// Left in an edit moves the caret to the text's start, then commits and
// moves to the previous cell; Right at the end to the next one.
TEST_F(GridEditKeyRelays, LeftMovesTheCaretThenTheCell)
{
    Cy_Grid* grid = BuildTextGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(OpenAt(*grid, 1, 0), 1);
    int32_t kind = 0;
    Cy_EditCompCtx* context = grid->m_cellEdit.GetEditContext(kind);
    ASSERT_NE(context, nullptr);
    (void)context->Method_SetCaretPos(1);
    Type(u"k");
    EXPECT_EQ(EditText(*grid), "bk0");
    Press(VK_LEFT);
    Press(VK_LEFT);
    EXPECT_EQ(Caret(*grid), 0);
    EXPECT_EQ(grid->m_current.m_nCell, 1);
    EXPECT_EQ(grid->IsCellEditorShown(), 1);
    Press(VK_LEFT);
    EXPECT_EQ(grid->IsCellEditorShown(), 0);
    EXPECT_EQ(Cell(0, 1), "bk0");
    EXPECT_EQ(grid->m_current.m_nCell, 0);
    EXPECT_EQ(grid->m_current.m_nRow, 0);

    // Right at the end of the text; Down from the editor a row lower.
    ASSERT_EQ(OpenAt(*grid, 0, 0), 1);
    context = grid->m_cellEdit.GetEditContext(kind);
    ASSERT_NE(context, nullptr);
    (void)context->Method_SetCaretPos(2);
    Press(VK_RIGHT);
    EXPECT_EQ(grid->IsCellEditorShown(), 0);
    EXPECT_EQ(grid->m_current.m_nCell, 1);
    ASSERT_EQ(OpenAt(*grid, 1, 0), 1);
    Press(VK_DOWN);
    EXPECT_EQ(grid->IsCellEditorShown(), 0);
    EXPECT_EQ(grid->m_current.m_nRow, 1);
    EXPECT_EQ(grid->m_current.m_nCell, 1);
}

// The editor's page keys page the rows as the grid's own do: the edit
// stays open on its cell and its control goes with it, out of sight and
// back. Down then commits and moves one row, the view following.
TEST_F(GridEditKeyRelays, PageKeysPageTheRowsUnderTheOpenEditor)
{
    Cy_Grid* grid = BuildTextGrid(20);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(OpenAt(*grid, 1, 1), 1);
    Cy_Edit* edit = grid->m_cellEdit.m_pEdit.Get();
    ASSERT_NE(edit, nullptr);
    const Cy_Rect shown = edit->GetRect();
    ASSERT_FALSE(shown.IsEmpty());
    (void)grid->m_cellEdit.SelectControlText(1, 0, -1);
    Type(u"p");

    Press(VK_NEXT);
    const int32_t page = grid->m_scroll.m_nTopRow;
    EXPECT_GE(page, 3) << "a page, not a row";
    EXPECT_EQ(grid->m_current.m_nRow, 1);
    EXPECT_EQ(grid->m_current.m_nCell, 1);
    EXPECT_EQ(grid->IsCellEditorShown(), 1);
    EXPECT_EQ(EditText(*grid), "p");
    EXPECT_EQ(Cell(1, 1), "b1");
    EXPECT_EQ(edit->GetRect(), Cy_CellEdit::kHiddenPlace) << "its cell left the view";
    Press(VK_NEXT);
    EXPECT_GT(grid->m_scroll.m_nTopRow, page);

    Press(VK_PRIOR);
    Press(VK_PRIOR);
    EXPECT_EQ(grid->m_scroll.m_nTopRow, 0);
    EXPECT_EQ(edit->GetRect(), shown) << "back over its cell";
    EXPECT_EQ(grid->IsCellEditorShown(), 1);

    Press(VK_DOWN);
    EXPECT_EQ(grid->IsCellEditorShown(), 0);
    EXPECT_EQ(Cell(1, 1), "p");
    EXPECT_EQ(grid->m_current.m_nRow, 2);
    EXPECT_EQ(grid->m_current.m_nCell, 1);
    EXPECT_EQ(grid->m_scroll.m_nTopRow, 0);
}

// The vertical bar pages the view under an open editor: the editor leaves
// with its cell (out of sight, it is hidden) and comes back over it.
TEST_F(GridEditKeyRelays, TheBarMovesTheOpenEditorWithItsCell)
{
    Cy_Grid* grid = BuildTextGrid(20);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(OpenAt(*grid, 1, 1), 1);
    Cy_Edit* edit = grid->m_cellEdit.m_pEdit.Get();
    ASSERT_NE(edit, nullptr);
    const Cy_Rect shown = edit->GetRect();
    Cy_ScrollBar* bar = grid->GetVScrollBar();
    ASSERT_NE(bar, nullptr);
    const auto act = [bar](int32_t code, const char* type, int32_t pos) {
        Cy_ScrollEventInfo* own = bar->GetScrollEventInfo();
        ASSERT_NE(own, nullptr);
        (void)bar->GetScrollInfo(*own);
        own->SetType(code, type);
        own->pos = pos;
        (void)bar->SetScrollInfo(*own);
        bar->FireScrollEvent();
    };
    act(4, "pagedown", 8);
    EXPECT_GE(grid->m_scroll.m_nTopRow, 2);
    EXPECT_EQ(grid->IsCellEditorShown(), 1);
    EXPECT_EQ(edit->GetRect(), Cy_CellEdit::kHiddenPlace);
    act(3, "pageup", 0);
    EXPECT_EQ(grid->m_scroll.m_nTopRow, 0);
    EXPECT_EQ(edit->GetRect(), shown);
}

// A commit the dataset refuses keeps the editor (showing the cell's value
// again) and the current cell for every key that would leave it; the
// relay still takes the key.
TEST_F(GridEditKeyRelays, ARefusedCommitKeepsTheEditorAndThePosition)
{
    Cy_Grid* grid = BuildTextGrid();
    ASSERT_NE(grid, nullptr);
    const Cy_ObjectPtrT<ColumnGuard> guard(new ColumnGuard);
    Cy_EventObject* event = m_dataset->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 1);
    ASSERT_NE(event, nullptr);
    event->AddHandler(guard.Get(), CyEventHandler(&ColumnGuard::Ask));
    guard->answer = 0;
    ASSERT_EQ(OpenAt(*grid, 0, 1), 1);

    CY_WINMSG_KEY_ARG key;
    key.size = sizeof key;
    key.code = CYWM_KEYDOWN;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&key));
    // Right with the caret at the end, Left at the start, Down and Up.
    struct Case {
        UINT key;
        int caret;
    } const cases[] = {{VK_RIGHT, 2}, {VK_LEFT, 0}, {VK_DOWN, 1}, {VK_UP, 1}};
    for (const Case& c : cases) {
        (void)grid->m_cellEdit.SelectControlText(1, 0, -1);
        Type(u"no");
        int32_t kind = 0;
        Cy_EditCompCtx* context = grid->m_cellEdit.GetEditContext(kind);
        ASSERT_NE(context, nullptr);
        (void)context->Method_SetCaretPos(c.caret);
        const int asked = guard->asked;
        key.virtualKey = c.key;
        EXPECT_EQ(grid->oneditkeydown(grid->m_cellEdit.m_pEdit.Get(), info.Get()), 1) << c.key;
        EXPECT_EQ(guard->asked, asked + 1) << c.key;
        EXPECT_EQ(grid->IsCellEditorShown(), 1) << c.key;
        EXPECT_EQ(grid->m_current.m_nRow, 1) << c.key;
        EXPECT_EQ(grid->m_current.m_nCell, 0) << c.key;
        EXPECT_EQ(EditText(*grid), "a1") << c.key;
        EXPECT_EQ(Cell(1, 0), "a1") << c.key;
    }

    // Pressed for real through the window; then taken.
    (void)grid->m_cellEdit.SelectControlText(1, 0, -1);
    Type(u"no");
    Press(VK_DOWN);
    EXPECT_EQ(grid->IsCellEditorShown(), 1);
    EXPECT_EQ(grid->m_current.m_nRow, 1);
    guard->answer = 1;
    (void)grid->m_cellEdit.SelectControlText(1, 0, -1);
    Type(u"ok");
    Press(VK_DOWN);
    EXPECT_EQ(grid->IsCellEditorShown(), 0);
    EXPECT_EQ(Cell(1, 0), "ok");
    EXPECT_EQ(grid->m_current.m_nRow, 2);
    event->RemoveHandler(guard.Get());
}

// The combo editor: Alt+Down opens the list with "ondropdown" (a refusal
// keeps it shut), Down moves in the list and Enter picks, closes with
// "oncloseup" and commits. Under "comboselect" a choice commits at once,
// the editor staying open; without it the choice waits for the commit.
TEST_F(GridEditKeyRelays, ComboChoicesDropDownAndComboSelect)
{
    Cy_Grid* grid = BuildMixedGrid();
    ASSERT_NE(grid, nullptr);
    Cy_Variant control;
    ASSERT_EQ(grid->GetProperty(Cy_XString("controlcombo"), control), 0);
    Cy_Object* combo = control.Deref().ToObject();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->SetProperty(Cy_XString("itemheight"), Cy_Variant(Cy_XString("20"))), 0);
    Heard dropped, closed;
    dropped.Listen(*grid, "ondropdown");
    closed.Listen(*grid, "oncloseup");
    dropped.answer = 1;
    ASSERT_EQ(OpenAt(*grid, 2, 0), 1);
    Press(VK_DOWN, {VK_MENU});
    ASSERT_EQ(dropped.infos.size(), 1u);
    EXPECT_NE(dynamic_cast<Cy_GridEditEventInfo*>(dropped.infos[0].Get()), nullptr);
    EXPECT_EQ(Text(dropped.infos[0].Get(), "value"), "alpha");
    EXPECT_EQ(Int(dropped.infos[0].Get(), "cell"), 2);
    Press(VK_DOWN);
    EXPECT_EQ(grid->IsCellEditorShown(), 1) << "Down stays in the list";
    EXPECT_EQ(grid->m_current.m_nRow, 0);
    Press(VK_RETURN);
    EXPECT_EQ(grid->IsCellEditorShown(), 1);
    EXPECT_EQ(Cell(0, 2), "beta");
    ASSERT_EQ(closed.infos.size(), 1u);
    EXPECT_EQ(Text(closed.infos[0].Get(), "value"), "beta");

    // A refusing handler: the relay answers 0.
    dropped.answer = 0;
    EXPECT_EQ(grid->oneditdropdown(combo, nullptr), 0);
    dropped.answer = 1;
    EXPECT_EQ(grid->oneditdropdown(combo, nullptr), 1);

    // The choice as the combo reports it, with and without comboselect.
    const Cy_ObjectPtrT<Cy_EventInfo> changed(new Cy_EventInfo);
    for (const int32_t autoUpdate : {0, 1}) {
        grid->m_nAutoUpdateType = autoUpdate;
        ASSERT_EQ(OpenAt(*grid, 2, 1), 1);
        ASSERT_EQ(combo->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("beta"))), 0);
        EXPECT_EQ(grid->onedititemchanged(combo, changed.Get()), 0);
        EXPECT_EQ(Cell(1, 2), autoUpdate ? "beta" : "alpha") << autoUpdate;
        EXPECT_EQ(grid->IsCellEditorShown(), 1) << autoUpdate;
        int32_t committed = 0;
        (void)grid->EndCellEdit(committed, 1);
        EXPECT_EQ(Cell(1, 2), "beta");
        ASSERT_GE(m_dataset->SetColumn(1, 2, Cy_Variant(Cy_XString("alpha"))), 0);
    }
}

// One Alt+Down asks "ondropdown" once, whether the list can open (an item
// height set) or not (none set: the list stays shut); Alt+Up, which the
// combo does not take itself, asks once through the grid.
TEST_F(GridEditKeyRelays, OneAltDownAsksOnce)
{
    Cy_Grid* grid = BuildMixedGrid();
    ASSERT_NE(grid, nullptr);
    Cy_Variant control;
    ASSERT_EQ(grid->GetProperty(Cy_XString("controlcombo"), control), 0);
    auto* combo = dynamic_cast<Cy_Combo*>(control.Deref().ToObject());
    ASSERT_NE(combo, nullptr);
    Heard dropped;
    dropped.Listen(*grid, "ondropdown");
    dropped.answer = 1;
    struct Case {
        const char* itemHeight;
        UINT key;
        bool opens;
    } const cases[] = {{nullptr, VK_DOWN, false}, {"20", VK_DOWN, true}, {nullptr, VK_UP, false}, {"20", VK_UP, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.itemHeight ? c.itemHeight : "no item height") + " key " + std::to_string(c.key));
        ASSERT_EQ(combo->SetProperty(Cy_XString("itemheight"),
                                     c.itemHeight ? Cy_Variant(Cy_XString(c.itemHeight)) : Cy_Variant()),
                  0);
        dropped.infos.clear();
        ASSERT_EQ(OpenAt(*grid, 2, 0), 1);
        Press(c.key, {VK_MENU});
        EXPECT_EQ(dropped.infos.size(), 1u);
        EXPECT_EQ(combo->IsDropped() != 0, c.opens);
        Press(VK_ESCAPE);
        EXPECT_EQ(combo->IsDropped(), 0);
    }
}

// "dateselect": a calendar change commits once; while an auto-update
// commit runs, the calendar's own change events commit nothing more.
TEST_F(GridEditKeyRelays, DateSelectCommitsACalendarChangeOnce)
{
    Cy_Grid* grid = BuildGrid(R"(<Col size="120"/>)", R"(<Cell col="0" text="bind:d" edittype="date"/>)");
    ASSERT_NE(grid, nullptr);
    m_dataset = Bind(*grid, {{"d", CY_COLTYPE_STRING}}, {{"20240305"}});
    grid->m_nAutoUpdateType = 2;
    ASSERT_EQ(OpenAt(*grid, 0, 0), 1);
    int32_t kind = 0;
    Cy_Component* calendar = grid->m_cellEdit.GetEditControl(kind);
    ASSERT_EQ(kind, Cy_CellEdit::kEditDate);
    const Cy_ObjectPtrT<Cy_EventInfo> changed(new Cy_EventInfo);

    grid->m_wEventFireStatus.Set(Cy_Grid::kFiringItemChange);
    ASSERT_EQ(calendar->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("20240307"))), 0);
    EXPECT_EQ(grid->onedititemchanged(calendar, changed.Get()), 0);
    EXPECT_EQ(Cell(0, 0), "20240305") << "a commit already runs";
    grid->m_wEventFireStatus.Clear(Cy_Grid::kFiringItemChange);

    EXPECT_EQ(grid->onedititemchanged(calendar, changed.Get()), 0);
    EXPECT_EQ(Cell(0, 0), "20240307");
    EXPECT_FALSE(grid->m_wEventFireStatus.Has(Cy_Grid::kFiringItemChange));
    EXPECT_EQ(grid->IsCellEditorShown(), 1);
    EXPECT_EQ(grid->onedititemchanged(calendar, nullptr), 0);

    // The close-up reports the value the calendar closed with.
    Heard closed;
    closed.Listen(*grid, "oncloseup");
    const Cy_ObjectPtrT<Cy_CalendarCloseUpEventInfo> closing(new Cy_CalendarCloseUpEventInfo);
    closing->SetValues(Cy_Variant(Cy_XString("20240307")), Cy_Variant(Cy_XString("20240309")));
    EXPECT_EQ(grid->oneditcloseup(calendar, closing.Get()), 0);
    ASSERT_EQ(closed.infos.size(), 1u);
    EXPECT_EQ(Text(closed.infos[0].Get(), "value"), "20240309");
    EXPECT_EQ(grid->oneditcloseup(calendar, nullptr), 0);
}

// While the calendar's month is open the arrows move its day and the
// editor stays on its cell; ending the edit closes the month, which would
// otherwise stand over the grid after its control was hidden. The combo's
// list closes with its editor as well.
TEST_F(GridEditKeyRelays, AnOpenDropDownKeepsTheArrowsAndClosesWithItsEditor)
{
    Cy_Grid* grid = BuildGrid(R"(<Col size="120"/><Col size="100"/>)",
                              R"(<Cell col="0" text="bind:d" edittype="date"/>)"
                              R"(<Cell col="1" text="bind:c" edittype="combo" combocodecol="code" combodatacol="data")"
                              R"( combodataset=")" + std::string(kItems) + R"("/>)");
    ASSERT_NE(grid, nullptr);
    m_dataset = Bind(*grid, {{"d", CY_COLTYPE_STRING}, {"c", CY_COLTYPE_STRING}},
                     {{"20240305", "alpha"}, {"20240306", "alpha"}});
    ASSERT_EQ(OpenAt(*grid, 0, 0), 1);
    Cy_Calendar* calendar = grid->m_cellEdit.m_pCalendar.Get();
    ASSERT_NE(calendar, nullptr);
    Press(VK_DOWN, {VK_MENU});
    ASSERT_EQ(calendar->IsPopupOpen(), 1);
    Press(VK_DOWN);
    EXPECT_EQ(grid->m_current.m_nRow, 0) << "the arrow moved the grid, not the day";
    EXPECT_EQ(grid->IsCellEditorShown(), 1);
    EXPECT_EQ(calendar->IsPopupOpen(), 1);
    int32_t committed = 0;
    EXPECT_EQ(grid->EndCellEdit(committed, 1), 0);
    EXPECT_EQ(calendar->IsPopupOpen(), 0);

    ASSERT_EQ(OpenAt(*grid, 1, 0), 1);
    Cy_Combo* combo = grid->m_cellEdit.m_pCombo.Get();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->SetProperty(Cy_XString("itemheight"), Cy_Variant(Cy_XString("20"))), 0);
    Press(VK_DOWN, {VK_MENU});
    ASSERT_EQ(combo->IsDropped(), 1);
    EXPECT_EQ(grid->EndCellEdit(committed, 1), 0);
    EXPECT_EQ(combo->IsDropped(), 0);
}

// The key relay's answers: no info 0, no key record -1, Tab taken from
// every control but the button; Alt+Right on an expand editor fires
// "onexpanddown" at the current position; Down in a text area stays in it.
TEST_F(GridEditKeyRelays, TheKeyRelaysAnswers)
{
    Cy_Grid* grid = BuildGrid(R"(<Col size="100"/><Col size="100"/><Col size="100"/>)",
                              R"(<Cell col="0" text="bind:s" edittype="text"/>)"
                              R"(<Cell col="1" text="bind:s" edittype="expand"/>)"
                              R"(<Cell col="2" text="bind:s" edittype="textarea"/>)");
    ASSERT_NE(grid, nullptr);
    m_dataset = Bind(*grid, {{"s", CY_COLTYPE_STRING}}, {{"x"}, {"y"}});
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof key;
    key.code = CYWM_KEYDOWN;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&key));
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> bare(new Cy_WinMsgEventInfo(nullptr));
    EXPECT_EQ(grid->oneditkeydown(nullptr, nullptr), 0);
    EXPECT_EQ(grid->oneditkeydown(nullptr, bare.Get()), -1);

    ASSERT_EQ(OpenAt(*grid, 0, 0), 1);
    Cy_CellEdit& editor = grid->m_cellEdit;
    key.virtualKey = VK_TAB;
    EXPECT_EQ(grid->oneditkeydown(editor.m_pEdit.Get(), info.Get()), 1);
    ASSERT_EQ(editor.CreateControl(Cy_CellEdit::kEditButton, nullptr), 1);
    EXPECT_EQ(grid->oneditkeydown(editor.m_pButton.Get(), info.Get()), 0);

    Heard down;
    down.Listen(*grid, "onexpanddown");
    ASSERT_EQ(OpenAt(*grid, 1, 1), 1);
    ASSERT_EQ(editor.m_nEditType, Cy_CellEdit::kEditExpand);
    key.virtualKey = VK_RIGHT;
    plat::headless::KeyDown(VK_MENU);
    Pump();
    EXPECT_EQ(grid->oneditkeydown(editor.m_pExpandButton.Get(), info.Get()), 0);
    plat::headless::KeyUp(VK_MENU);
    Pump();
    ASSERT_EQ(down.infos.size(), 1u);
    EXPECT_EQ(Int(down.infos[0].Get(), "row"), 1);
    EXPECT_EQ(Int(down.infos[0].Get(), "cell"), 1);
    EXPECT_EQ(grid->IsCellEditorShown(), 1) << "Alt+Right is no arrow step";

    ASSERT_EQ(OpenAt(*grid, 2, 0), 1);
    Press(VK_DOWN);
    EXPECT_EQ(grid->IsCellEditorShown(), 1);
    EXPECT_EQ(grid->m_current.m_nRow, 0);
}

}  // namespace
