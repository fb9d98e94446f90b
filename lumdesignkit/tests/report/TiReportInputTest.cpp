// The grid's own selection and keys, through injected headless input:
// Shift and Ctrl presses, editing a selected cell, Tab's wrap, the arrows
// at the edges, right presses, the "No" header, drags that scroll on the
// virtual clock, typing and IME input that start edits, the owner messages
// of read-only lists and the clipboard keys.
#include "TiReportScene.h"

#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <set>

using ti_report_scene::Scene;
using ti_report_scene::TiReportTest;

namespace ti_report_input_test {

// A grid of `rows` rows over a text, a drop-down and a second text column
// (cells "r<row>c<column>", the drop-down's empty).
void Fill(CTiReportControl& report, int rows)
{
    report.AddColumn(u"A", 70, TIG_CELL_TEXT, 0);
    report.AddColumn(u"B", 70, TIG_CELL_COMBO, 0);
    report.AddColumn(u"C", 70, TIG_CELL_TEXT, 0);
    report.SetCellList(0, 1, u"x,y");
    for (int r = 0; r < rows; ++r) {
        report.AddRow();
        for (int c : {0, 2}) {
            const std::string text = "r" + std::to_string(r) + "c" + std::to_string(c);
            report.SetCellData(r, c, CString(text.c_str()).GetString());
        }
    }
    report.Populate();
}

// The selected cells as (row, column number), sorted.
std::set<std::pair<int, int>> Selected(CTiReportControl& report)
{
    std::set<std::pair<int, int>> out;
    for (CXTPReportRecordItem* item : report.GetSelectedItems())
        out.insert({item->GetRecord()->GetIndex(), item->GetIndex() - report.GetFixedColumnCount()});
    return out;
}

std::set<std::pair<int, int>> Block(int top, int left, int bottom, int right)
{
    std::set<std::pair<int, int>> out;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            out.insert({r, c});
    return out;
}

// A text item that asks the control to pre-translate a press while the
// control populates (its order is asked for then).
class ProbeItem : public CXTPReportRecordItemText {
public:
    ProbeItem(CTiReportControl* report, std::vector<BOOL>* swallowed) : m_report(report), m_swallowed(swallowed) {}
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override
    {
        if (m_report->IsPopulating() && m_swallowed->empty())
            for (UINT message : {UINT(WM_LBUTTONDOWN), UINT(WM_MOUSEWHEEL), UINT(WM_CONTEXTMENU), UINT(WM_KEYUP)}) {
                MSG msg{};
                msg.hwnd = m_report->m_hWnd;
                msg.message = message;
                m_swallowed->push_back(m_report->PreTranslateMessage(&msg));
            }
        return CXTPReportRecordItemText::Compare(pColumn, pItem);
    }

private:
    CTiReportControl* m_report;
    std::vector<BOOL>* m_swallowed;
};

}  // namespace ti_report_input_test

using ti_report_input_test::Block;
using ti_report_input_test::Fill;
using ti_report_input_test::Selected;
using ti_report_scene::ClickAt;
using ti_report_scene::Press;

TEST_F(TiReportTest, PressesSelectCellsBlocksAndToggles)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    Fill(report, 6);
    const HWND hwnd = report.m_hWnd;
    ClickAt(hwnd, scene.CellPoint(2, 2));
    EXPECT_EQ(Selected(report), Block(2, 1, 2, 1));
    EXPECT_EQ(report.GetAnchorRow(), 2);
    EXPECT_EQ(report.GetAnchorColumn(), 2);
    // Shift: the rectangle from the anchor, which stays.
    ClickAt(hwnd, scene.CellPoint(4, 3), MK_SHIFT);
    EXPECT_EQ(Selected(report), Block(2, 1, 4, 2));
    ClickAt(hwnd, scene.CellPoint(0, 1), MK_SHIFT);
    EXPECT_EQ(Selected(report), Block(0, 0, 2, 1));
    EXPECT_EQ(report.GetAnchorRow(), 2);
    // Ctrl toggles cells in and out.
    ClickAt(hwnd, scene.CellPoint(5, 3));
    ClickAt(hwnd, scene.CellPoint(5, 1), MK_CONTROL);
    EXPECT_EQ(Selected(report), (std::set<std::pair<int, int>>{{5, 0}, {5, 2}}));
    ClickAt(hwnd, scene.CellPoint(5, 1), MK_CONTROL);
    EXPECT_EQ(Selected(report), Block(5, 2, 5, 2));
    // A right press inside the selection keeps it; outside it selects.
    ClickAt(hwnd, scene.CellPoint(1, 1));
    ClickAt(hwnd, scene.CellPoint(3, 3), MK_SHIFT);
    ti_report_scene::RightClickAt(hwnd, scene.CellPoint(2, 2));
    EXPECT_EQ(Selected(report), Block(1, 0, 3, 2));
    ti_report_scene::RightClickAt(hwnd, scene.CellPoint(5, 1));
    EXPECT_EQ(Selected(report), Block(5, 0, 5, 0));
    // The "No" column selects rows; its header every row.
    ClickAt(hwnd, scene.CellPoint(4, 0));
    EXPECT_TRUE(report.IsRowSelected(4));
    EXPECT_EQ(Selected(report).size(), 4U);  // its number too
    ClickAt(hwnd, scene.HeaderPoint(0));
    for (int r = 0; r < 6; ++r)
        EXPECT_TRUE(report.IsRowSelected(r));
    // A column's header selects the column.
    ClickAt(hwnd, scene.HeaderPoint(2));
    EXPECT_EQ(Selected(report), Block(0, 1, 5, 1));
    EXPECT_EQ(report.IsSelectedColumn(2), 0);
}

TEST_F(TiReportTest, PressingASelectedCellEditsIt)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    Fill(report, 3);
    const HWND hwnd = report.m_hWnd;
    struct Case {
        int row, position;
        BOOL typing;
    };
    report.SetCellData(1, 2, u"");
    const Case cases[] = {{0, 1, FALSE}, {1, 3, TRUE}, {2, 2, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ClickAt(hwnd, scene.CellPoint(c.row, c.position));
        EXPECT_EQ(report.GetActiveItem(), nullptr);
        ClickAt(hwnd, scene.CellPoint(c.row, c.position));
        EXPECT_EQ(report.IsTypingEdit(), c.typing);
        EXPECT_EQ(report.GetActiveItem(), report.GetRecordItem(c.row, c.position - 1));
        report.EditItem(nullptr);
    }
}

TEST_F(TiReportTest, TabAndTheArrowsMoveTheCell)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    Fill(report, 3);
    report.SetFocus();
    Press(VK_TAB);
    EXPECT_EQ(Selected(report), Block(0, 0, 0, 0));
    Press(VK_TAB);
    Press(VK_TAB);
    EXPECT_EQ(Selected(report), Block(0, 2, 0, 2));
    Press(VK_TAB);
    EXPECT_EQ(Selected(report), Block(1, 0, 1, 0));
    report.SetCurCell(2, 2);
    Press(VK_TAB);
    EXPECT_EQ(Selected(report), Block(0, 0, 0, 0));
    Press(VK_TAB, MK_SHIFT);
    EXPECT_EQ(Selected(report), Block(2, 2, 2, 2));
    report.RemoveSelectedItemAll();
    Press(VK_TAB, MK_SHIFT);
    EXPECT_EQ(Selected(report), Block(2, 2, 2, 2));
    // Left at the first data column does nothing; the others move.
    report.SetCurCell(1, 0);
    Press(VK_LEFT);
    EXPECT_EQ(Selected(report), Block(1, 0, 1, 0));
    Press(VK_RIGHT);
    Press(VK_DOWN);
    EXPECT_EQ(Selected(report), Block(2, 1, 2, 1));
    Press(VK_DOWN);
    EXPECT_EQ(Selected(report), Block(2, 1, 2, 1));
    Press(VK_UP, MK_SHIFT);
    EXPECT_EQ(Selected(report), Block(1, 1, 2, 1));
    // Enter and F2 edit the anchor cell.
    report.SetCurCell(0, 0);
    Press(VK_RETURN);
    EXPECT_EQ(report.GetActiveItem(), report.GetRecordItem(0, 0));
    report.EditItem(nullptr);
    report.SetFocus();
    Press(VK_F2);
    EXPECT_TRUE(report.GetInplaceEdit()->IsEditing());
    report.EditItem(nullptr);
}

TEST_F(TiReportTest, TypingStartsAnEditAndArrowsEndIt)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    Fill(report, 3);
    report.SetCurCell(1, 0);
    report.SetFocus();
    ti_report_scene::Type(u"q");
    ASSERT_TRUE(report.GetInplaceEdit()->IsEditing());
    EXPECT_TRUE(report.IsTypingEdit());
    const auto typed = scene.Of(XTP_NM_REPORT_EDITBYCHAR);
    ASSERT_EQ(typed.size(), 1U);
    EXPECT_EQ(typed[0].item, report.GetRecordItem(1, 0));
    ti_report_scene::Type(u"w/e");
    CString text;
    report.GetInplaceEdit()->GetWindowText(text);
    EXPECT_EQ(text, CString(u"qw/e"));
    // An arrow applies the typed text and moves on.
    Press(VK_DOWN);
    EXPECT_FALSE(report.GetInplaceEdit()->IsEditing());
    report.GetCellData(1, 0, text);
    EXPECT_EQ(text, CString(u"qw/e"));
    EXPECT_EQ(Selected(report), Block(2, 0, 2, 0));
    EXPECT_FALSE(report.IsTypingEdit());
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 1U);
}

TEST_F(TiReportTest, AKoreanSyllableFromTheImeStartsAnEdit)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    Fill(report, 2);
    report.SetCurCell(0, 2);
    report.SetFocus();
    ti_report_scene::Pump();
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(static_cast<uintptr_t>(0x04120412)));
    ASSERT_TRUE(plat::headless::ImeSetOpen(report.m_hWnd, true));
    ASSERT_TRUE(plat::headless::ImeCompose(report.m_hWnd, "\xED\x95\x9C"));
    ASSERT_TRUE(plat::headless::ImeCommit(report.m_hWnd, "\xED\x95\x9C"));
    ti_report_scene::Pump();
    ASSERT_TRUE(report.GetInplaceEdit()->IsEditing());
    CString text;
    report.GetInplaceEdit()->GetWindowText(text);
    EXPECT_EQ(text, CString(u"\uD55C"));
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_EDITBYCHAR), 0U);
    // The syllable's own characters were swallowed; the next one is typed.
    ti_report_scene::Type(u"a");
    report.GetInplaceEdit()->GetWindowText(text);
    EXPECT_EQ(text, CString(u"\uD55Ca"));
}

TEST_F(TiReportTest, ADragPastTheBottomScrollsAndExtendsTheBlock)
{
    // Whole rows fill the body, so the row at the bottom edge is in view.
    Scene scene(TIR_CONTROL_GRID, 300, 162);
    CTiReportControl& report = scene.Report();
    Fill(report, 30);
    const HWND hwnd = report.m_hWnd;
    POINT start = scene.CellPoint(1, 1);
    ClientToScreen(hwnd, &start);
    plat::headless::MouseDown(start.x, start.y);
    ti_report_scene::Pump();
    POINT below{start.x, start.y + 400};
    plat::headless::MouseMove(below.x, below.y);
    ti_report_scene::Pump();
    const int top = report.GetTopRowIndex();
    for (int tick = 1; tick <= 4; ++tick) {
        plat::headless::AdvanceClock(25);
        ti_report_scene::Pump();
        EXPECT_EQ(report.GetTopRowIndex(), top + tick);
    }
    plat::headless::MouseUp(below.x, below.y);
    ti_report_scene::Pump();
    plat::headless::AdvanceClock(100);
    ti_report_scene::Pump();
    EXPECT_EQ(report.GetTopRowIndex(), top + 4);
    const int last = report.GetTopRowIndex() + report.GetReportAreaRows() - 1;
    EXPECT_EQ(Selected(report), Block(1, 0, last, 0));
}

TEST_F(TiReportTest, ClicksAndTheWheelAreSwallowedWhilePopulating)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    std::vector<BOOL> swallowed;
    report.AddColumn(u"A", 70, TIG_CELL_TEXT, 0);
    for (int r = 0; r < 3; ++r) {
        CXTPReportRecord* record = report.AddRow2();
        record->RemoveAllItems();
        record->AddItem(new CXTPReportRecordItem());
        record->AddItem(new ti_report_input_test::ProbeItem(&report, &swallowed));
    }
    report.GetColumns()->SetSortColumn(report.GetColumns()->GetAt(1), TRUE);
    report.Populate();
    EXPECT_EQ(swallowed, (std::vector<BOOL>{TRUE, TRUE, TRUE, FALSE}));
    EXPECT_FALSE(report.IsPopulating());
}

TEST_F(TiReportTest, ReadOnlyListsTellTheirOwnerOfDoubleClicksAndScrolls)
{
    Scene scene(TIR_CONTROL_READONLYLIST);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"Item", 100, TIG_CELL_TEXT2, 0);
    report.AddColumn(u"Value", 100, TIG_CELL_TEXT, 0);
    for (int r = 0; r < 30; ++r) {
        report.AddRow();
        report.SetItemImage(r, 0, kTiCheckUnchecked);
    }
    report.Populate();
    ClickAt(report.m_hWnd, scene.CellPoint(1, 1));
    ti_report_scene::DoubleClickAt(report.m_hWnd, scene.CellPoint(2, 1));
    report.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(scene.Codes().find("9025"), 0U);
    const auto doubles = scene.Of(kTiReportOwnerDblClick);
    ASSERT_EQ(doubles.size(), 1U);
    EXPECT_EQ(doubles[0].lParam, 1);
    EXPECT_EQ(scene.Count(kTiReportOwnerScroll), 3U);  // two presses (a double click's second is none), a scroll
    // A press on the check image toggles the selected rows; Space too.
    report.SetTopRow(0);
    POINT image = scene.CellPoint(3, 0);
    image.x = report.GetCellRect(report.GetRows()->GetAt(3), report.GetColumns()->GetAt(0)).left + 8;
    ClickAt(report.m_hWnd, image);
    EXPECT_EQ(report.GetRecordItem(3, 0)->GetIconIndex(), kTiCheckChecked);
    Press(VK_SPACE);
    EXPECT_EQ(report.GetRecordItem(3, 0)->GetIconIndex(), kTiCheckUnchecked);
}

TEST_F(TiReportTest, CtrlCAndCtrlVCopyAndPasteTheBlock)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    Fill(report, 4);
    const HWND hwnd = report.m_hWnd;
    ClickAt(hwnd, scene.CellPoint(0, 1));
    ClickAt(hwnd, scene.CellPoint(1, 3), MK_SHIFT);
    Press('C', MK_CONTROL);
    EXPECT_EQ(ti_report_scene::ClipboardText(), u"r0c0\t\tr0c2\nr1c0\t\tr1c2");
    ClickAt(hwnd, scene.CellPoint(2, 1));
    Press('V', MK_CONTROL);
    CString cell;
    report.GetCellData(3, 2, cell);
    EXPECT_EQ(cell, CString(u"r1c2"));
    report.GetCellData(2, 1, cell);
    EXPECT_EQ(cell, CString(u""));
    EXPECT_EQ(Selected(report), Block(2, 0, 3, 2));
}
