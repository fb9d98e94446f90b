// The report's mouse and keyboard: selection by clicks with Shift and Ctrl
// and by keys, double clicks, the drop-down list and the "..." button of
// edited cells, copying rows, scrolling, and painting only what is in view.
#include "ReportScene.h"
#include "lumuikit/misc/CXTPToolTipContext.h"

#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/Headless.h"

#include <vector>

using report_scene::ReportTest;
using report_scene::Scene;

namespace report_input_test {

std::vector<int> SelectedIndexes(CXTPReportControl& report)
{
    std::vector<int> indexes;
    for (int i = 0; i < report.GetSelectedRows()->GetCount(); ++i)
        indexes.push_back(report.GetSelectedRows()->GetAt(i)->GetIndex());
    return indexes;
}

// A text item that counts its draws.
class CountingItem : public CXTPReportRecordItemText {
public:
    explicit CountingItem(int* draws) : CXTPReportRecordItemText(u"cell"), m_draws(draws) {}
    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override
    {
        ++*m_draws;
        return CXTPReportRecordItemText::Draw(pDrawArgs);
    }

private:
    int* m_draws;
};

std::u16string ClipboardText()
{
    std::u16string text;
    if (!OpenClipboard(nullptr))
        return text;
    if (auto block = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT))) {
        if (auto* units = static_cast<const char16_t*>(GlobalLock(block))) {
            text = units;
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return text;
}

// A drop-down that makes its own window, as owner-drawn lists do.
class OwnWindowList : public CXTPReportInplaceList {
public:
    void Create(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraints* pConstraints) override
    {
        PrepareOpen(pItemArgs, pConstraints);
        CRect rect(0, 0, 100, 60);
        pControl->ClientToScreen(&rect);
        CWnd::CreateEx(WS_EX_TOOLWINDOW, WC_LISTBOXW, u"", WS_POPUP | LBS_NOTIFY, rect, pControl, 0);
        for (int i = 0; i < pConstraints->GetCount(); ++i)
            SetItemDataPtr(AddString(pConstraints->GetAt(i)->m_strConstraint.GetString()), pConstraints->GetAt(i));
        ShowWindow(SW_SHOW);
        SetFocus();
    }
};

}  // namespace report_input_test

using report_input_test::SelectedIndexes;

TEST_F(ReportTest, ClicksWithShiftAndCtrlSelectRows)
{
    Scene scene;
    scene.Fill(3, 20);
    CXTPReportControl& report = scene.Report();
    report.Populate();
    const HWND hwnd = report.m_hWnd;
    report_scene::ClickAt(hwnd, scene.CellPoint(2, 1));
    EXPECT_EQ(SelectedIndexes(report), (std::vector<int>{2}));
    report_scene::ClickAt(hwnd, scene.CellPoint(5, 1), MK_SHIFT);
    EXPECT_EQ(SelectedIndexes(report), (std::vector<int>{2, 3, 4, 5}));
    report_scene::ClickAt(hwnd, scene.CellPoint(8, 1), MK_CONTROL);
    EXPECT_EQ(SelectedIndexes(report), (std::vector<int>{2, 3, 4, 5, 8}));
    report_scene::ClickAt(hwnd, scene.CellPoint(3, 1), MK_CONTROL);
    EXPECT_EQ(SelectedIndexes(report), (std::vector<int>{2, 4, 5, 8}));
    EXPECT_EQ(report.GetFocusedRow(), report.GetRows()->GetAt(3));
    // Keys move the focus and the selection; Shift extends from the anchor.
    report_scene::ClickAt(hwnd, scene.CellPoint(6, 1));
    report_scene::Press(VK_DOWN);
    EXPECT_EQ(SelectedIndexes(report), (std::vector<int>{7}));
    plat::headless::KeyDown(VK_SHIFT);
    report_scene::Press(VK_DOWN);
    report_scene::Press(VK_DOWN);
    plat::headless::KeyUp(VK_SHIFT);
    report_scene::Pump();
    EXPECT_EQ(SelectedIndexes(report), (std::vector<int>{7, 8, 9}));
    report_scene::Press(VK_END);
    EXPECT_EQ(SelectedIndexes(report), (std::vector<int>{19}));
    EXPECT_EQ(report.GetTopRowIndex() + report.GetReportAreaRows() - 1, 19);
    report_scene::Press(VK_HOME);
    EXPECT_EQ(report.GetTopRowIndex(), 0);
    // A single-selection report keeps one row whatever the keys.
    report.SetMultipleSelection(FALSE);
    report_scene::ClickAt(hwnd, scene.CellPoint(4, 1), MK_SHIFT);
    EXPECT_EQ(SelectedIndexes(report), (std::vector<int>{4}));
}

TEST_F(ReportTest, ADoubleClickOnNoRowTellsTheOwner)
{
    Scene scene;
    scene.Fill(2, 3);
    CXTPReportControl& report = scene.Report();
    report.Populate();
    report_scene::DoubleClickAt(report.m_hWnd, POINT{50, 250});
    auto clicks = scene.Of(NM_DBLCLK);
    ASSERT_EQ(clicks.size(), 1U);
    EXPECT_EQ(clicks[0].row, nullptr);
    EXPECT_EQ(clicks[0].item, nullptr);
    report_scene::DoubleClickAt(report.m_hWnd, scene.CellPoint(1, 1));
    clicks = scene.Of(NM_DBLCLK);
    ASSERT_EQ(clicks.size(), 2U);
    EXPECT_EQ(clicks[1].row, report.GetRows()->GetAt(1));
    EXPECT_EQ(clicks[1].column, report.GetColumns()->GetAt(1));
    EXPECT_FALSE(report.GetInplaceEdit()->IsEditing());
    // In an editable report a double click edits the cell.
    report.AllowEdit(TRUE);
    report.EditOnClick(FALSE);
    report_scene::DoubleClickAt(report.m_hWnd, scene.CellPoint(2, 1));
    EXPECT_TRUE(report.GetInplaceEdit()->IsEditing());
    EXPECT_EQ(report.GetActiveItem(), report.GetRecords()->GetAt(2)->GetItem(1));
}

TEST_F(ReportTest, TheComboButtonListSetsTheChosenConstraint)
{
    Scene scene;
    scene.Fill(2, 3);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    CXTPReportColumn* column = report.GetColumns()->GetAt(1);
    CXTPReportRecordItemEditOptions* options = column->GetEditOptions();
    options->m_bAllowEdit = FALSE;
    options->AddConstraint(u"red", 1);
    options->AddConstraint(u"green", 2);
    options->AddConstraint(u"blue", 3);
    options->AddComboButton(TRUE);
    EXPECT_EQ(options->FindConstraint(2)->m_strConstraint, CString(u"green"));
    EXPECT_EQ(options->FindConstraint(u"blue")->m_dwData, 3U);
    EXPECT_EQ(options->FindConstraint(u"Blue"), nullptr);
    report.Populate();
    report.GetRecords()->GetAt(1)->GetItem(1)->SetCaption(u"red");
    // The cell cannot be typed into: editing it presses its only button,
    // which drops the list, the cell's entry chosen.
    XTP_REPORTRECORDITEM_ARGS args(&report, report.GetRows()->GetAt(1), column);
    report.EditItem(&args);
    ASSERT_EQ(report.GetInplaceButtons().size(), 1U);
    EXPECT_TRUE(report.GetInplaceButtons()[0]->IsInsideCellButton());
    CXTPReportInplaceList* list = report.GetInplaceList();
    ASSERT_NE(list->GetSafeHwnd(), nullptr);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetCurSel(), 0);
    report_scene::Press(VK_DOWN);
    report_scene::Press(VK_RETURN);
    EXPECT_EQ(list->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(report.GetInplaceButtons().empty());
    CXTPReportRecordItem* item = report.GetRecords()->GetAt(1)->GetItem(1);
    EXPECT_EQ(item->GetCaption(column), CString(u"green"));
    const auto changed = scene.Of(XTP_NM_REPORT_VALUECHANGED);
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed[0].item, item);
    // Esc closes the list with nothing chosen.
    report.EditItem(&args);
    ASSERT_NE(list->GetSafeHwnd(), nullptr);
    report_scene::Press(VK_ESCAPE);
    EXPECT_EQ(list->GetSafeHwnd(), nullptr);
    EXPECT_EQ(item->GetCaption(column), CString(u"green"));
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 1U);
    // Each press is told to the owner before the list opens: the owner may
    // change the choices then, or take the press and keep the list shut.
    const auto pressed = scene.Of(XTP_NM_REPORT_INPLACEBUTTONDOWN);
    ASSERT_EQ(pressed.size(), 2U);
    EXPECT_EQ(pressed[0].button->GetID(), static_cast<UINT>(XTP_ID_REPORT_COMBOBUTTON));
    EXPECT_EQ(pressed[0].item, item);
    EXPECT_EQ(pressed[0].row, report.GetRows()->GetAt(1));
    scene.answer = [&](NMHDR* header) -> LRESULT {
        if (header->code != XTP_NM_REPORT_INPLACEBUTTONDOWN)
            return 0;
        options->AddConstraint(u"black", 4);
        return 0;
    };
    report.EditItem(&args);
    ASSERT_NE(list->GetSafeHwnd(), nullptr);
    EXPECT_EQ(list->GetCount(), 4) << "the owner's added choice is listed";
    report_scene::Press(VK_ESCAPE);
    scene.answer = [](NMHDR* header) -> LRESULT { return header->code == XTP_NM_REPORT_INPLACEBUTTONDOWN ? 1 : 0; };
    report.EditItem(&args);
    EXPECT_EQ(list->GetSafeHwnd(), nullptr) << "a press the owner took opens nothing";
    scene.answer = nullptr;
    report.EditItem(nullptr);
}

// Tab in the cell being edited takes what was typed and edits the next
// cell of the row; Shift+Tab the one before; nothing lies past the row's
// ends. Without editing on Tab only the focus moves; without the option
// Tab stays in the cell.
TEST_F(ReportTest, TabMovesTheEditBetweenTheRowsColumns)
{
    Scene scene;
    scene.Fill(3, 2);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    report.FocusSubItems(TRUE);
    report.AllowTabBetweenColumns(TRUE);
    report.EditOnTab(TRUE);
    report.Populate();
    CXTPReportRow* row = report.GetRows()->GetAt(1);
    CXTPReportRecord* record = row->GetRecord();
    CXTPReportColumns* columns = report.GetColumns();
    ASSERT_TRUE(report.SetFocusedRow(row));
    const auto edited = [&report]() -> CXTPReportRecordItem* {
        return report.GetInplaceEdit()->IsEditing() ? report.GetInplaceEdit()->GetItem() : nullptr;
    };
    const auto caption = [&](int column) { return record->GetItem(column)->GetCaption(columns->GetAt(column)); };
    ASSERT_TRUE(report.SetFocusedColumn(columns->GetAt(0)));
    XTP_REPORTRECORDITEM_ARGS args(&report, row, columns->GetAt(0));
    report.EditItem(&args);
    ASSERT_EQ(record->GetItem(0), edited());
    report.GetInplaceEdit()->SetWindowText(u"first");

    // The owner rebuilds the rows as the value arrives: the edit moves on
    // in the row made anew.
    scene.answer = [&report](NMHDR* header) {
        if (header->code == XTP_NM_REPORT_VALUECHANGED)
            report.Populate();
        return LRESULT(0);
    };
    report_scene::Press(VK_TAB);
    scene.answer = nullptr;
    row = report.GetRows()->GetAt(1);
    args.pRow = row;
    EXPECT_EQ(row, report.GetFocusedRow());
    EXPECT_EQ(CString(u"first"), caption(0)) << "taken";
    EXPECT_EQ(columns->GetAt(1), report.GetFocusedColumn());
    EXPECT_EQ(record->GetItem(1), edited());
    report.GetInplaceEdit()->SetWindowText(u"second");
    report_scene::Press(VK_TAB);
    EXPECT_EQ(CString(u"second"), caption(1));
    EXPECT_EQ(record->GetItem(2), edited());

    plat::headless::KeyDown(VK_SHIFT);
    report_scene::Press(VK_TAB);
    plat::headless::KeyUp(VK_SHIFT);
    EXPECT_EQ(columns->GetAt(1), report.GetFocusedColumn());
    EXPECT_EQ(record->GetItem(1), edited());

    // Past the last column: the edit ends where it is.
    report_scene::Press(VK_TAB);
    report_scene::Press(VK_TAB);
    EXPECT_EQ(columns->GetAt(2), report.GetFocusedColumn());
    EXPECT_EQ(nullptr, edited());
    EXPECT_EQ(CString(u"r1c2"), caption(2)) << "a cell passed through keeps its text";

    // Without editing on Tab the focus alone moves, from the control.
    report.EditOnTab(FALSE);
    report.SetFocus();
    plat::headless::KeyDown(VK_SHIFT);
    report_scene::Press(VK_TAB);
    plat::headless::KeyUp(VK_SHIFT);
    EXPECT_EQ(columns->GetAt(1), report.GetFocusedColumn());
    EXPECT_EQ(nullptr, edited());

    // Without the option Tab stays in the cell being edited.
    report.AllowTabBetweenColumns(FALSE);
    report.EditItem(&args);
    report_scene::Press(VK_TAB);
    EXPECT_EQ(record->GetItem(0), edited());
    EXPECT_EQ(columns->GetAt(1), report.GetFocusedColumn());
}

// A cell whose item has a tooltip is the tool under the mouse: its
// rectangle, an id of its own and its text; none for a cell without one,
// outside the rows or while a button is down.
TEST_F(ReportTest, CellsTellTheirTooltips)
{
    Scene scene;
    scene.Fill(2, 3);
    CXTPReportControl& report = scene.Report();
    report.Populate();
    CXTPReportRow* row = report.GetRows()->GetAt(1);
    CXTPReportRecordItem* tipped = row->GetRecord()->GetItem(1);
    tipped->SetTooltip(u"The second row's second cell");
    report.GetRows()->GetAt(2)->GetRecord()->GetItem(0)->SetTooltip(u"Another");
    TOOLINFO info{};
    info.cbSize = sizeof(info);
    const INT_PTR hit = report.OnToolHitTest(CPoint(scene.CellPoint(1, 1)), &info);
    EXPECT_GT(hit, 0);
    EXPECT_EQ(info.hwnd, report.GetSafeHwnd());
    EXPECT_EQ(CXTPToolTipContext::GetLastText(), CString(u"The second row's second cell"));
    EXPECT_EQ(CRect(info.rect), row->GetItemRect(tipped));
    const INT_PTR other = report.OnToolHitTest(CPoint(scene.CellPoint(2, 0)), &info);
    EXPECT_GT(other, 0);
    EXPECT_NE(other, hit);
    EXPECT_EQ(CXTPToolTipContext::GetLastText(), CString(u"Another"));

    EXPECT_EQ(-1, report.OnToolHitTest(CPoint(scene.CellPoint(1, 0)), &info)) << "no tooltip";
    EXPECT_EQ(-1, report.OnToolHitTest(CPoint(5, 290), &info)) << "below the rows";
    plat::headless::MouseDown(0, 0);
    report_scene::Pump();
    EXPECT_EQ(-1, report.OnToolHitTest(CPoint(scene.CellPoint(1, 1)), &info)) << "a button down";
    plat::headless::MouseUp(0, 0);
    report_scene::Pump();
}

TEST_F(ReportTest, TheExpandButtonIsLeftToTheOwner)
{
    Scene scene;
    scene.Fill(2, 3);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    CXTPReportColumn* column = report.GetColumns()->GetAt(0);
    column->GetEditOptions()->AddExpandButton();
    report.Populate();
    XTP_REPORTRECORDITEM_ARGS args(&report, report.GetRows()->GetAt(2), column);
    report.EditItem(&args);
    ASSERT_TRUE(report.GetInplaceEdit()->IsEditing());
    ASSERT_EQ(report.GetInplaceButtons().size(), 1U);
    CXTPReportInplaceButton* button = report.GetInplaceButtons()[0];
    EXPECT_EQ(button->GetID(), static_cast<UINT>(XTP_ID_REPORT_EXPANDBUTTON));
    // The button stands right of the text editor, inside the report.
    CRect buttonRect;
    button->GetWindowRect(&buttonRect);
    CRect editRect;
    report.GetInplaceEdit()->GetWindowRect(&editRect);
    EXPECT_LE(editRect.right, buttonRect.left);
    POINT center{buttonRect.Width() / 2, buttonRect.Height() / 2};
    report_scene::ClickAt(button->m_hWnd, center);
    const auto pressed = scene.Of(XTP_NM_REPORT_INPLACEBUTTONDOWN);
    ASSERT_EQ(pressed.size(), 1U);
    EXPECT_EQ(pressed[0].button, button);
    EXPECT_EQ(pressed[0].item, report.GetRecords()->GetAt(2)->GetItem(0));
    EXPECT_EQ(pressed[0].row, report.GetRows()->GetAt(2));
    // The press kept the edit open; ending it takes the button away.
    EXPECT_TRUE(report.GetInplaceEdit()->IsEditing());
    report.EditItem(nullptr);
    EXPECT_TRUE(report.GetInplaceButtons().empty());
    EXPECT_EQ(button->GetSafeHwnd(), nullptr);
}

TEST_F(ReportTest, CopyPutsTheSelectedRowsOnTheClipboard)
{
    Scene scene;
    scene.Fill(3, 5);
    CXTPReportControl& report = scene.Report();
    report.Populate();
    report.GetColumns()->GetAt(1)->SetVisible(FALSE);
    EXPECT_FALSE(report.CanCopy());
    report.GetSelectedRows()->Add(report.GetRows()->GetAt(3));
    report.GetSelectedRows()->Add(report.GetRows()->GetAt(1));
    EXPECT_TRUE(report.CanCopy());
    EXPECT_EQ(report._GetSelectedRowsVisibleColsText(), CString(u"r1c0\tr1c2\r\nr3c0\tr3c2\r\n"));
    report.Copy();
    EXPECT_EQ(report_input_test::ClipboardText(), u"r1c0\tr1c2\r\nr3c0\tr3c2\r\n");
}

TEST_F(ReportTest, PaintingDrawsOnlyTheRowsInView)
{
    Scene scene(400, 300);
    CXTPReportControl& report = scene.Report();
    report.AddColumn(new CXTPReportColumn(0, u"A", 100, FALSE));
    report.AddColumn(new CXTPReportColumn(1, u"B", 100, FALSE));
    int draws = 0;
    for (int r = 0; r < 10000; ++r) {
        auto* record = new CXTPReportRecord();
        record->AddItem(new report_input_test::CountingItem(&draws));
        record->AddItem(new report_input_test::CountingItem(&draws));
        report.AddRecord(record);
    }
    report.Populate();
    report.UpdateWindow();
    const int page = report.GetReportAreaRows();
    EXPECT_GT(draws, 0);
    EXPECT_LE(draws, (page + 1) * 2);
    // A page down draws one page again and shows the next rows.
    draws = 0;
    report.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    report.UpdateWindow();
    EXPECT_EQ(report.GetTopRowIndex(), page);
    EXPECT_GT(draws, 0);
    EXPECT_LE(draws, (page + 1) * 2);
    report.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(report.GetTopRowIndex(), 10000 - page);
    // The wheel scrolls three rows a notch.
    report.SendMessage(WM_VSCROLL, SB_TOP, 0);
    report.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(report.GetTopRowIndex(), 3);
}

TEST_F(ReportTest, TheOwnerPreviewsEveryKey)
{
    Scene scene;
    scene.Fill(2, 5);
    CXTPReportControl& report = scene.Report();
    report.Populate();
    scene.answer = [](NMHDR* header) -> LRESULT {
        if (header->code != XTP_NM_REPORT_PREVIEWKEYDOWN)
            return 0;
        auto* preview = reinterpret_cast<XTP_NM_REPORTPREVIEWKEYDOWN*>(header);
        if (preview->nChar == VK_DELETE)
            preview->bCancel = TRUE;
        if (preview->nChar == VK_F3)
            preview->nChar = VK_DOWN;
        return 0;
    };
    MSG msg{};
    msg.hwnd = report.m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_DELETE;
    msg.lParam = 1;
    EXPECT_TRUE(report.PreTranslateMessage(&msg));
    msg.wParam = VK_F3;
    EXPECT_FALSE(report.PreTranslateMessage(&msg));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_DOWN));
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_PREVIEWKEYDOWN), 2U);
    // Keys for other windows pass untouched.
    msg.hwnd = scene.Owner();
    msg.wParam = VK_DELETE;
    EXPECT_FALSE(report.PreTranslateMessage(&msg));
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_PREVIEWKEYDOWN), 2U);
}

TEST_F(ReportTest, AnOwnerDestroyedWhileACellIsEditedEndsTheEdit)
{
    // The owner goes with the drop-down open over a cell being typed in:
    // the editors end, nothing runs on the windows that are gone, and the
    // report object is deleted afterwards without its window.
    for (const bool withList : {false, true}) {
        Scene scene;
        scene.Fill(2, 3);
        CXTPReportControl& report = scene.Report();
        report.AllowEdit(TRUE);
        CXTPReportColumn* column = report.GetColumns()->GetAt(1);
        column->GetEditOptions()->AddConstraint(u"one");
        column->GetEditOptions()->AddComboButton();
        report.Populate();
        XTP_REPORTRECORDITEM_ARGS args(&report, report.GetRows()->GetAt(0), column);
        report.EditItem(&args);
        ASSERT_TRUE(report.GetInplaceEdit()->IsEditing());
        if (withList) {
            CXTPReportRecordItem* item = report.GetRecords()->GetAt(0)->GetItem(1);
            item->OnInplaceButtonDown(report.GetInplaceButtons().at(0));
            ASSERT_NE(report.GetInplaceList()->GetSafeHwnd(), nullptr);
        }
        DestroyWindow(scene.Owner());
        report_scene::Pump();
        EXPECT_EQ(report.GetSafeHwnd(), nullptr);
        EXPECT_EQ(report.GetInplaceList()->GetSafeHwnd(), nullptr);
        EXPECT_FALSE(report.GetInplaceEdit()->IsEditing());
        EXPECT_TRUE(report.GetInplaceButtons().empty());
    }
}

TEST_F(ReportTest, AListThatMakesItsOwnWindowAppliesEachTimeItOpens)
{
    Scene scene;
    scene.Fill(2, 2);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    report.Populate();
    CXTPReportColumn* column = report.GetColumns()->GetAt(1);
    CXTPReportRecordItemEditOptions* options = column->GetEditOptions();
    options->AddConstraint(u"red");
    options->AddConstraint(u"green");
    XTP_REPORTRECORDITEM_ARGS args(&report, report.GetRows()->GetAt(0), column);
    args.pItem = report.GetRecords()->GetAt(0)->GetItem(1);
    report_input_test::OwnWindowList list;
    for (int choice : {1, 0}) {
        list.Create(&args, options->GetConstraints());
        ASSERT_NE(list.GetSafeHwnd(), nullptr);
        list.SetCurSel(choice);
        list.Apply();
        EXPECT_EQ(list.GetSafeHwnd(), nullptr);
        EXPECT_EQ(args.pItem->GetCaption(column), options->GetConstraints()->GetAt(choice)->m_strConstraint);
    }
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 2U);
}
