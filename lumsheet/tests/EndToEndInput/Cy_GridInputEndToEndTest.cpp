// The grid end to end as a user works it, on the form of input.xfdl: a
// grid bound to dsRows (id in a fixed left column, name edited in a text
// edit, amount as currency, day edited in a calendar, code edited in a
// combo over dsCodes) whose script sorts the rows by the column of a head
// click (ascending, descending on the second click) and notes the grid's
// selection and editor events with their fields in one log. The form asks
// the serving peer on 127.0.0.1 for 100,000 rows in SSV by transaction.
//
// Everything after that is injected input through the window layer, each
// message offered to the pre-translation walk an application's loop makes:
// two head clicks, the wheel and Page Down, a click on a row, text typed
// into the name, Tab to the calendar and a day a week later picked from
// its month, Tab to the combo and a code picked with Alt+Down, Down and
// Enter, a Shift click stretching the selection. The test
// checks the sorted rows on screen, the dataset's cells after each commit,
// the log in order, the selection as comma-separated text and the window
// (scenes/input.png; the suite runs once more on the GTK back end under
// Xvfb, where the screen must look the same).
#include "../EndToEnd/GridServedRows.h"

#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Edit/Cy_CellEdit.h"

#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace road = cy_transaction_road;

constexpr int kRows = 100000;
const char* const kCodes[] = {"AX", "BY", "CZ", "DW"};

std::string Folder() { return std::string(LUM_ENGINE_SOURCE_DIR) + "lumsheet/tests/EndToEndInput/"; }

using grid_served_rows::ReadFile;

std::string ServerName(int i) { return "item " + std::to_string(i); }

// The server's answer, made once for the program: 100,000 rows as its
// dataset "out" in SSV.
const std::string& ServerAnswer()
{
    static const std::string answer = [] {
        Cy_ObjectPtrT<Cy_NormalDataset> out(new Cy_NormalDataset);
        out->SetName(Cy_XString("out"));
        out->AddColumn(Cy_XString("id"), CY_COLTYPE_INT, 4, 0);
        out->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0);
        out->AddColumn(Cy_XString("amount"), CY_COLTYPE_BIGDECIMAL, 16, 0);
        out->AddColumn(Cy_XString("day"), CY_COLTYPE_DATE, 8, 0);
        out->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 2, 0);
        for (int i = 0; i < kRows; ++i) {
            char amount[32], day[16];
            std::snprintf(amount, sizeof amount, "%d.%02d", i * 3, i % 100);
            std::snprintf(day, sizeof day, "2024%02d%02d", i % 12 + 1, i % 28 + 1);
            const int at = out->AppendRow(CY_ROWTYPE_NORMAL);
            out->SetColumn(at, 0, Cy_Variant(int32_t(i)));
            out->SetColumn(at, 1, Cy_Variant(Cy_XString(ServerName(i).c_str())));
            out->SetColumn(at, 2, Cy_Variant(Cy_XString(amount)));
            out->SetColumn(at, 3, Cy_Variant(Cy_XString(day)));
            out->SetColumn(at, 4, Cy_Variant(Cy_XString(kCodes[i % 4])));
        }
        Cy_VariableArray variables;
        Cy_DatasetArray datasets;
        (void)datasets.Add("out", out.Get());
        Cy_Buffer bytes;
        (void)CySsvStreamSave(variables, datasets, bytes, 65001, 0);
        return road::Bytes(bytes);
    }();
    return answer;
}

// The server's ids in the order of their names, as the byte order of the
// texts gives it ("item 1" < "item 10" < "item 100" < "item 2").
const std::vector<int>& IdsByName()
{
    static const std::vector<int> ids = [] {
        std::vector<int> made(kRows);
        std::iota(made.begin(), made.end(), 0);
        std::sort(made.begin(), made.end(), [](int a, int b) { return ServerName(a) < ServerName(b); });
        return made;
    }();
    return ids;
}

enum Mods { kNone = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

class GridInputEndToEndPaint : public grid_served_rows::ServedRowsScene {
protected:
    GridInputEndToEndPaint() : ServedRowsScene(Folder(), "input.xfdl", "/tmp/lum-gridinput-XXXXXX") {}

    // The log's notes since the last call, one by one.
    std::vector<std::string> Notes()
    {
        const std::string log = Variable("log");
        (void)form->SetVariable(Cy_XString("log"), Cy_Variant(Cy_XString("")));
        std::vector<std::string> notes;
        for (size_t from = 0, end; (end = log.find(';', from)) != std::string::npos; from = end + 1)
            notes.push_back(log.substr(from, end - from));
        return notes;
    }

    std::string Fetch()
    {
        const Cy_Variant argument(Cy_XString(peer.Url("/data/rows.ssv").c_str()));
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString("fetch"), &argument, 1, result), 0);
        EXPECT_TRUE(road::RunUntil([&] { return !Variable("calls").empty(); }, 60000));
        road::RunPending();
        return Variable("calls");
    }

    std::string Value(int row, const char* column)
    {
        Cy_Variant value;
        (void)Rows()->GetColumn(row, Rows()->GetColIndex(Cy_XString(column)), value);
        return road::Text(value.Deref().ToString());
    }

    // The application's loop: each message is offered to the canvases
    // under its target (the pre-translation walk) before it is dispatched,
    // so that Tab meets the grid before the form.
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

    // A press and release at a window point, later on the clock than the
    // one before so that no two make a double click.
    void Click(Cy_Point at, int mods = kNone)
    {
        plat::headless::AdvanceClock(1000);
        Hold(mods, true);
        plat::headless::MouseMove(at.x, at.y);
        Loop();
        plat::headless::MouseDown(at.x, at.y);
        Loop();
        plat::headless::MouseUp(at.x, at.y);
        Loop();
        Hold(mods, false);
        Loop();
    }

    void Key(UINT key, int mods = kNone)
    {
        Hold(mods, true);
        Loop();
        plat::headless::KeyDown(key);
        Loop();
        plat::headless::KeyUp(key);
        Loop();
        Hold(mods, false);
        Loop();
    }

    // Letters, digits and blanks as keys: the window layer's translation
    // makes them characters (letters small, no Shift held).
    void Type(const std::string& text)
    {
        for (char c : text)
            Key(UINT(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    }

    void Wheel(int delta)
    {
        const Cy_Point at = BodyPoint(0, 2);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseWheel(at.x, at.y, delta);
        Loop();
    }

    // The centre of a cell in the window: the grid's client starts at the
    // window's (10, 10), its head row is 24 high, its body rows 22; the
    // columns start at 0, 60, 140, 240, 336.
    static int CentreX(int cell)
    {
        const int centres[] = {30, 100, 190, 288, 376};
        return 10 + centres[cell];
    }
    static Cy_Point HeadPoint(int cell) { return Cy_Point(CentreX(cell), 10 + 12); }
    // line: the body line counted from the top of the view.
    static Cy_Point BodyPoint(int line, int cell) { return Cy_Point(CentreX(cell), 10 + 24 + 22 * line + 11); }

    // The names the first lines of the view show, top down.
    std::vector<std::string> TopNames(Cy_Grid& grid, int lines)
    {
        std::vector<std::string> names;
        Cy_Cell* name = grid.GetBodyBand()->Get(1);
        for (int line = 0; line < lines; ++line)
            names.push_back(road::Text(grid.GetCellDispText(name, grid.m_scroll.m_nTopRow + line, 0, 0, 1)));
        return names;
    }

    static std::vector<std::string> NamesOf(const std::vector<int>& ids, size_t from, size_t count)
    {
        std::vector<std::string> names;
        for (size_t i = from; i < from + count; ++i)
            names.push_back(ServerName(ids[i]));
        return names;
    }

    // "cur row,cell", the editor ("closed" or its kind and text), the top
    // row.
    static std::string State(Cy_Grid& grid)
    {
        std::string text = "cur " + std::to_string(grid.m_current.m_nRow) + "," +
                           std::to_string(grid.m_current.m_nCell);
        int32_t kind = 0;
        Cy_EditCompCtx* context = grid.m_cellEdit.GetEditContext(kind);
        if (!grid.m_cellEdit.IsEditing())
            text += " closed";
        else
            text += " editing " + std::to_string(kind) +
                    (context ? " '" + road::Text(context->GetDisplayText()) + "'" : std::string());
        if (grid.m_cellEdit.m_pCombo && grid.m_cellEdit.m_pCombo->IsDropped())
            text += " list open";
        if (grid.m_cellEdit.m_pCalendar && grid.m_cellEdit.m_pCalendar->IsPopupOpen())
            text += " calendar open";
        return text + " top " + std::to_string(grid.m_scroll.m_nTopRow);
    }

    // The bar's parts in colours of their own, as a theme would give.
    static void ColourBar(Cy_ScrollBar* bar)
    {
        ASSERT_NE(bar, nullptr);
        for (const auto& [part, colour] : {std::pair<Cy_Component*, const char*>{bar, "#d8dde3"},
                                           {bar->GetTrackBar(), "#5a6470"},
                                           {bar->GetDecButton(), "#9aa5b1"},
                                           {bar->GetIncButton(), "#9aa5b1"}})
            EXPECT_EQ(part->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(colour))), 0);
    }
};

using Said = std::vector<std::string>;

TEST_F(GridInputEndToEndPaint, SortScrollClickTypePickAndTabOverAHundredThousandServedRows)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(peer.PutFile("/data/rows.ssv", ServerAnswer()));
    Cy_Grid* grid = Build();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(Fetch(), "rows|0|SUCCESS;");
    ASSERT_EQ(grid->m_nRowCount, kRows);
    ColourBar(grid->GetVScrollBar());
    // Without a theme the combo's items have no height and its list
    // could not open.
    Cy_Variant combo;
    ASSERT_EQ(grid->GetProperty(Cy_XString("controlcombo"), combo), 0);
    ASSERT_NE(combo.Deref().ToObject(), nullptr);
    EXPECT_EQ(combo.Deref().ToObject()->SetProperty(Cy_XString("itemheight"), Cy_Variant(Cy_XString("20"))), 0);
    (void)Notes();
    const std::vector<int>& byName = IdsByName();

    // The name's head: the press makes the head's name cell current, the
    // click sorts ascending, and the sort's reset puts the current row
    // back on the dataset's. The view shows the first names.
    Click(HeadPoint(1));
    EXPECT_EQ(Notes(), (Said{"select 0>-1 cell 0>1 rows -1..-1", "headclick 1 S:+name"}));
    EXPECT_EQ(State(*grid), "cur 0,1 closed top 0");
    EXPECT_EQ(TopNames(*grid, 7), NamesOf(byName, 0, 7));

    // Two wheel turns down, three rows each, then Page Down: a page of the
    // seven whole rows the view holds. Neither moves the current row.
    Wheel(-120);
    Wheel(-120);
    EXPECT_EQ(State(*grid), "cur 0,1 closed top 6");
    EXPECT_EQ(TopNames(*grid, 7), NamesOf(byName, 6, 7));
    Key(VK_NEXT);
    EXPECT_EQ(State(*grid), "cur 0,1 closed top 13");
    EXPECT_EQ(TopNames(*grid, 7), NamesOf(byName, 13, 7));
    EXPECT_EQ(Notes(), Said{});

    // The same head again sorts descending. The dataset's current row
    // stays on its record ("item 0", now the last), and the grid follows
    // it to the bottom.
    Click(HeadPoint(1));
    EXPECT_EQ(Notes(), (Said{"select 0>-1 cell 1>1 rows -1..-1", "select 0>99999 cell 1>1 rows 99999..99999",
                             "headclick 1 S:-name"}));
    EXPECT_EQ(State(*grid), "cur 99999,1 closed top 99992");
    std::vector<std::string> lastNames = NamesOf(byName, 0, 8);
    std::reverse(lastNames.begin(), lastNames.end());
    EXPECT_EQ(TopNames(*grid, 8), lastNames);

    // A click on the third line's name selects its row; typing opens the
    // editor (autoenter "key") emptied, each character a text change;
    // Enter commits and keeps the editor open.
    Click(BodyPoint(2, 1));
    EXPECT_EQ(Notes(), (Said{"select 99999>99994 cell 1>1 rows 99994..99994"}));
    ASSERT_EQ(Value(99994, "name"), "item 10000");
    Type("renamed");
    EXPECT_EQ(Notes(), (Said{"enteredit 99994 1 item 10000", "textchange 99994 1 'item 10000'+''>''",
                             "textchange 99994 1 ''+'r'>'r'", "textchange 99994 1 'r'+'e'>'re'",
                             "textchange 99994 1 're'+'n'>'ren'", "textchange 99994 1 'ren'+'a'>'rena'",
                             "textchange 99994 1 'rena'+'m'>'renam'", "textchange 99994 1 'renam'+'e'>'rename'",
                             "textchange 99994 1 'rename'+'d'>'renamed'"}));
    EXPECT_EQ(Value(99994, "name"), "item 10000") << "nothing is written before the commit";
    Key(VK_RETURN);
    EXPECT_EQ(Notes(), (Said{"enterdown 99994 1 renamed"}));
    EXPECT_EQ(State(*grid), "cur 99994,1 editing 1 'renamed' top 99992");
    EXPECT_EQ(Value(99994, "name"), "renamed");

    // Tab passes the amount (no editor) to the day; Enter opens its
    // calendar, Alt+Down its month, Down moves a week on and Enter takes
    // that day.
    Key(VK_TAB);
    EXPECT_EQ(Notes(), (Said{"select 99994>99994 cell 1>3 rows 99994..99994"}));
    EXPECT_EQ(State(*grid), "cur 99994,3 closed top 99992");
    Key(VK_RETURN);
    Key(VK_DOWN, kAlt);
    EXPECT_EQ(State(*grid), "cur 99994,3 editing 3 '2024-05-05' calendar open top 99992");
    Key(VK_DOWN);
    EXPECT_EQ(State(*grid), "cur 99994,3 editing 3 '2024-05-05' calendar open top 99992");
    Key(VK_RETURN);
    EXPECT_EQ(Notes(), (Said{"enteredit 99994 3 20240505", "dropdown 99994 3 20240505", "closeup 99994 3 20240512",
                             "enterdown 99994 3 2024-05-12"}));
    EXPECT_EQ(State(*grid), "cur 99994,3 editing 3 '2024-05-12' top 99992");
    EXPECT_EQ(Value(99994, "day"), "20240512");

    // Tab to the code; Enter opens its combo, Alt+Down the list (which
    // takes the Down as well: Bravo), Down moves on to Charlie and Enter
    // picks it: the code is written.
    Key(VK_TAB);
    Key(VK_RETURN);
    Key(VK_DOWN, kAlt);
    EXPECT_EQ(State(*grid), "cur 99994,4 editing 6 'Bravo' list open top 99992");
    Key(VK_DOWN);
    EXPECT_EQ(State(*grid), "cur 99994,4 editing 6 'Charlie' list open top 99992");
    Key(VK_RETURN);
    EXPECT_EQ(Notes(), (Said{"select 99994>99994 cell 3>4 rows 99994..99994", "enteredit 99994 4 AX",
                             "dropdown 99994 4 AX", "closeup 99994 4 CZ", "enterdown 99994 4 Charlie"}));
    EXPECT_EQ(State(*grid), "cur 99994,4 editing 6 'Charlie' top 99992");
    EXPECT_EQ(Value(99994, "code"), "CZ");
    EXPECT_EQ(Value(99994, "name"), "renamed");
    EXPECT_EQ(Value(99994, "day"), "20240512");

    // Shift and a click four lines lower stretch the selection over five
    // rows; the script's getCsvData(true) gives them as the cells show
    // them.
    Click(BodyPoint(6, 2), kShift);
    EXPECT_EQ(Notes(), (Said{"select 99994>99998 cell 4>2 rows 99994..99998"}));
    EXPECT_EQ(State(*grid), "cur 99998,2 closed top 99992");
    const Cy_Variant selectedOnly(true);
    Cy_Variant csv;
    ASSERT_EQ(grid->CallMethod(Cy_XString("getCsvData"), &selectedOnly, 1, csv), 0);
    EXPECT_EQ(road::Text(csv.Deref().ToString()),
              "\"10,000\",\"renamed\",\"30000.00\",\"2024-05-12\",\"Charlie\"\n"
              "\"1,000\",\"item 1000\",\"3000.00\",\"2024-05-21\",\"Alpha\"\n"
              "\"100\",\"item 100\",\"300.00\",\"2024-05-17\",\"Alpha\"\n"
              "\"10\",\"item 10\",\"30.10\",\"2024-11-11\",\"Charlie\"\n"
              "\"1\",\"item 1\",\"3.01\",\"2024-02-02\",\"Bravo\"");
    PaintAll();
    CompareWith("input");
}

}  // namespace
