// The report's record items and their pop-ups: where the in-place buttons
// go and what beginning an edit tells the owner, a drop-down pressed while
// its text is edited, the image list's size and place, the check-box
// list's caption, keys and closing, and the row-number cell's look.
#include "TiReportScene.h"

#include "lumdesignkit/controls/report/CTiReportItems.h"
#include "lumdesignkit/controls/report/CTiReportPopups.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/codepage/LocaleInfo.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/Monitor.h"

using ti_report_scene::Scene;
using ti_report_scene::TiReportTest;

namespace ti_report_items_test {

XTP_REPORTRECORDITEM_ARGS ArgsOf(CTiReportControl& report, int row, int column)
{
    XTP_REPORTRECORDITEM_ARGS args(&report, report.GetRows()->GetAt(row),
                                   report.GetColumns()->GetAt(column + report.GetFixedColumnCount()));
    args.pItem = report.GetRecordItem(row, column);
    return args;
}

// The pop-up list that has the focus, of the wanted class.
template <class List>
List* FocusedList()
{
    return dynamic_cast<List*>(CWnd::FromHandlePermanent(::GetFocus()));
}

CRect ScreenRect(HWND window)
{
    CRect rect;
    ::GetWindowRect(window, &rect);
    return rect;
}

// Clicks the check-box list's entry.
void ClickEntry(CTiReportRecordInplaceCheckCombo* list, int index)
{
    CRect entry;
    list->GetItemRect(index, &entry);
    ti_report_scene::ClickAt(list->m_hWnd, POINT{entry.left + 20, entry.top + entry.Height() / 2});
}

}  // namespace ti_report_items_test

using ti_report_items_test::ArgsOf;
using ti_report_items_test::FocusedList;

TEST_F(TiReportTest, BeginningAnEditPlacesButtonsAndTellsTheOwner)
{
    for (int kind : {TIR_CONTROL_GRID, TIR_CONTROL_EDITLIST}) {
        SCOPED_TRACE(kind);
        Scene scene(kind, 300, 200);
        CTiReportControl& report = scene.Report();
        report.AddColumn(u"Name", 150, TIG_CELL_TEXT, 0);
        report.AddColumn(u"Kind", 200, TIG_CELL_COMBO, 0);
        report.SetCellList(0, 1, u"one,two");
        // Outside buttons, to see where they go.
        for (CXTPReportInplaceButton* button : report.GetColumns()->GetAt(1 + report.GetFixedColumnCount())
                                                   ->GetEditOptions()
                                                   ->arrInplaceButtons)
            button->SetInsideCellButton(FALSE);
        report.AddRow();
        report.Populate();
        XTP_REPORTRECORDITEM_ARGS args = ArgsOf(report, 0, 1);
        report.EditItem(&args);
        const std::vector<CXTPReportInplaceButton*>& buttons = report.GetInplaceButtons();
        ASSERT_EQ(buttons.size(), 1U);
        CRect client, button;
        report.GetClientRect(&client);
        ::GetWindowRect(buttons[0]->m_hWnd, &button);
        report.ScreenToClient(&button);
        // The cell passes the client's right edge: the button stays inside.
        EXPECT_EQ(button.right, client.right);
        EXPECT_EQ(button.Width(), buttons[0]->GetWidth());
        EXPECT_TRUE(report.GetInplaceEdit()->IsEditing());
        EXPECT_EQ(scene.Count(XTP_NM_REPORT_CREATEBUTTONS), kind == TIR_CONTROL_GRID ? 1U : 0U);
        const auto done = scene.Of(XTP_NM_REPORT_BEGINEDITDONE);
        ASSERT_EQ(done.size(), 1U);
        EXPECT_EQ(done[0].item, args.pItem);
        // Pressing the combo while the text is edited edits the cell again:
        // the editor goes and the list opens under the button.
        POINT centre{button.CenterPoint().x, button.CenterPoint().y};
        report.ClientToScreen(&centre);
        plat::headless::MouseMove(centre.x, centre.y);
        buttons[0]->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        ti_report_scene::Pump();
        EXPECT_EQ(scene.Count(XTP_NM_REPORT_BEGINEDITDONE), 2U);
        EXPECT_NE(report.GetInplaceList()->GetSafeHwnd(), nullptr);
        EXPECT_FALSE(report.GetInplaceEdit()->IsEditing());
        ti_report_scene::Press(VK_DOWN);
        ti_report_scene::Press(VK_RETURN);
        CString value;
        report.GetCellData(0, 1, value);
        EXPECT_EQ(value, CString(u"two"));
        report.EditItem(nullptr);
    }
}

TEST_F(TiReportTest, TheImageListOpensSizedToItsEntries)
{
    plat::headless::SetMonitors({plat::MonitorDesc{RECT{0, 0, 800, 600}, RECT{0, 0, 800, 560}, true}});
    Scene scene(TIR_CONTROL_GRID, 400, 500);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"Icon", 60, TIG_CELL_IMAGECOMBO, 0);
    report.SetCellList(0, 0, u"0,1,2,3,a much longer entry text,5,6,7,8,9,10,11");
    for (int r = 0; r < 20; ++r)
        report.AddRow();
    report.Populate();
    report.SetCellData(19, 0, u"2");
    const auto open = [&](int row) {
        XTP_REPORTRECORDITEM_ARGS args = ArgsOf(report, row, 0);
        report.EditItem(&args);
        return dynamic_cast<CTiReportRecordItemImageCombo*>(args.pItem)->GetImageList();
    };
    CTiReportImageList* list = open(0);
    ASSERT_NE(list->GetSafeHwnd(), nullptr);
    EXPECT_EQ(list->GetCount(), 12);
    const CRect cell = report.GetCellRect(report.GetRows()->GetAt(0), report.GetColumns()->GetAt(1));
    CClientDC dc(list);
    CFont* old = dc.SelectObject(report.GetPaintManager()->GetTextFont());
    const int widest = dc.GetTextExtent(CString(u"a much longer entry text")).cx + GetSystemMetrics(SM_CXHTHUMB);
    dc.SelectObject(old);
    CRect rect = ti_report_items_test::ScreenRect(list->m_hWnd);
    EXPECT_EQ(rect.Width(), std::max(cell.Width() + 1, widest));
    EXPECT_EQ(rect.Height(), 10 * list->GetItemHeight(0) + 2);
    CRect cellScreen = cell;
    report.ClientToScreen(&cellScreen);
    EXPECT_EQ(rect.top, cellScreen.bottom);
    report.EditItem(nullptr);
    list->DestroyWindow();
    // Near the bottom of the work area it opens above the cell; the caption's
    // entry is selected.
    report.EnsureVisible(19, 0);
    list = open(19);
    ASSERT_NE(list->GetSafeHwnd(), nullptr);
    const CRect last = report.GetCellRect(report.GetRows()->GetAt(19), report.GetColumns()->GetAt(1));
    CRect lastScreen = last;
    report.ClientToScreen(&lastScreen);
    rect = ti_report_items_test::ScreenRect(list->m_hWnd);
    EXPECT_EQ(rect.bottom, lastScreen.top);
    EXPECT_EQ(list->GetCurSel(), 2);
    // Choosing an entry sets the caption and the icon.
    list->SetCurSel(7);
    list->Apply();
    CString value;
    report.GetCellData(19, 0, value);
    EXPECT_EQ(value, CString(u"7"));
    EXPECT_EQ(report.GetRecordItem(19, 0)->GetIconIndex(), 7);
}

TEST_F(TiReportTest, AnImageEntryThatIsNoNumberDrawsNoIcon)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"Icon", 60, TIG_CELL_IMAGECOMBO, 0);
    report.SetCellList(0, 0, u"2,name");
    report.AddRow();
    report.Populate();
    XTP_REPORTRECORDITEM_ARGS args = ArgsOf(report, 0, 0);
    report.EditItem(&args);
    CTiReportImageList* list = dynamic_cast<CTiReportRecordItemImageCombo*>(args.pItem)->GetImageList();
    ASSERT_NE(list->GetSafeHwnd(), nullptr);
    // Each entry drawn into a white memory picture: the checked box (icon 2)
    // starts a pixel in; a text that is no number starts 18 pixels in.
    for (int entry : {0, 1}) {
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateBitmap(120, 20, 1, 32, nullptr);
        CBitmap* oldBitmap = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, 120, 20, RGB(255, 255, 255));
        memory.SetBkColor(RGB(255, 255, 255));
        memory.SetTextColor(RGB(0, 0, 0));
        DRAWITEMSTRUCT draw{};
        draw.itemID = static_cast<UINT>(entry);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.hDC = memory.m_hDC;
        draw.rcItem = RECT{0, 0, 120, 20};
        draw.itemData = reinterpret_cast<ULONG_PTR>(list->GetItemDataPtr(entry));
        list->DrawItem(&draw);
        int firstInk = -1;
        for (int x = 0; x < 120 && firstInk < 0; ++x)
            for (int y = 0; y < 20 && firstInk < 0; ++y)
                if (memory.GetPixel(x, y) != RGB(255, 255, 255))
                    firstInk = x;
        memory.SelectObject(oldBitmap);
        SCOPED_TRACE(entry);
        if (entry == 0)
            EXPECT_LT(firstInk, 18);
        else
            EXPECT_GE(firstInk, CTiReportImageList::kNoIconTextLeft);
    }
    report.EditItem(nullptr);
}

TEST_F(TiReportTest, TheCheckBoxListWritesTheTickedEntries)
{
    Scene scene(TIR_CONTROL_EDITLIST);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"Font", 150, TIG_CELL_MULTIENUM, 0);
    report.SetCellList(0, 0, u"none,bold,italic");
    report.AddRow();
    report.Populate();
    const auto open = [&] {
        XTP_REPORTRECORDITEM_ARGS args = ArgsOf(report, 0, 0);
        report.EditItem(&args);
        return FocusedList<CTiReportRecordInplaceCheckCombo>();
    };
    const auto caption = [&] { return std::u16string(report.GetRecordItem(0, 0)->GetCaption(nullptr).GetString()); };
    CTiReportRecordInplaceCheckCombo* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_INPLACEBUTTONDOWN), 1U);
    // Every tick writes the caption at once; "none" goes when others are ticked.
    ti_report_items_test::ClickEntry(list, 0);
    EXPECT_EQ(caption(), u"none");
    ti_report_items_test::ClickEntry(list, 1);
    ti_report_items_test::ClickEntry(list, 2);
    EXPECT_EQ(caption(), u"bold,italic");
    EXPECT_EQ(list->GetCheck(0), 1);
    // Ctrl+Enter does not apply; Enter does, once, and the list goes.
    ti_report_scene::Press(VK_RETURN, MK_CONTROL);
    EXPECT_EQ(FocusedList<CTiReportRecordInplaceCheckCombo>(), list);
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 0U);
    ti_report_scene::Press(VK_RETURN);
    EXPECT_EQ(FocusedList<CTiReportRecordInplaceCheckCombo>(), nullptr);
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 1U);
    EXPECT_EQ(caption(), u"bold,italic");
    // The next opening ticks what the caption names; Esc puts the caption
    // of the opening back, and the list then closes through the focus loss,
    // telling the change once.
    list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCheck(0), 0);
    EXPECT_EQ(list->GetCheck(1), 1);
    EXPECT_EQ(list->GetCheck(2), 1);
    ti_report_items_test::ClickEntry(list, 1);
    EXPECT_EQ(caption(), u"italic");
    ti_report_scene::Press(VK_ESCAPE);
    EXPECT_EQ(FocusedList<CTiReportRecordInplaceCheckCombo>(), nullptr);
    EXPECT_EQ(caption(), u"bold,italic");
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 2U);
    // F4 applies too.
    list = open();
    ASSERT_NE(list, nullptr);
    ti_report_items_test::ClickEntry(list, 2);
    ti_report_scene::Press(VK_F4);
    EXPECT_EQ(caption(), u"bold");
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 3U);
    // An owner that takes the button's press keeps the list shut.
    scene.answer = [](NMHDR* header) { return header->code == XTP_NM_REPORT_INPLACEBUTTONDOWN ? 1 : 0; };
    EXPECT_EQ(open(), nullptr);
    scene.answer = nullptr;
    EXPECT_NE(open(), nullptr);
    ti_report_scene::Press(VK_ESCAPE);
}

TEST_F(TiReportTest, TicksWrittenWithASemicolonReadBackTicked)
{
    plat::SetLocaleListSeparator(u"; ");
    Scene scene(TIR_CONTROL_EDITLIST);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"Flags", 150, TIG_CELL_MULTIENUM, 0);
    report.SetCellList(0, 0, u"a,b,c");
    report.AddRow();
    report.Populate();
    XTP_REPORTRECORDITEM_ARGS args = ArgsOf(report, 0, 0);
    report.EditItem(&args);
    auto* list = FocusedList<CTiReportRecordInplaceCheckCombo>();
    ASSERT_NE(list, nullptr);
    ti_report_items_test::ClickEntry(list, 0);
    ti_report_items_test::ClickEntry(list, 1);
    ti_report_scene::Press(VK_RETURN);
    EXPECT_EQ(report.GetRecordItem(0, 0)->GetCaption(nullptr), CString(u"a;b"));
    report.EditItem(&args);
    list = FocusedList<CTiReportRecordInplaceCheckCombo>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCheck(0), 1);
    EXPECT_EQ(list->GetCheck(1), 1);
    EXPECT_EQ(list->GetCheck(2), 0);
    ti_report_scene::Press(VK_ESCAPE);
    // An empty separator writes ";".
    plat::SetLocaleListSeparator(u"");
    EXPECT_EQ(CTiReportRecordInplaceCheckCombo::ListSeparator(), CString(u";"));
    plat::SetLocaleListSeparator(nullptr);
    EXPECT_EQ(CTiReportRecordInplaceCheckCombo::ListSeparator(), CString(u","));
}

TEST_F(TiReportTest, TheRowNumberCellDrawsWhiteOnGrey)
{
    Scene scene(TIR_CONTROL_GRID, 200, 120);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"A", 60, TIG_CELL_TEXT, 0);
    report.AddRow();
    report.AddRow();
    report.Populate();
    report.SetCurCell(1, 0);
    report.SetSelectedRowItems(1, TRUE);
    report.RedrawControl();
    ti_report_scene::Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(report.m_hWnd, &image));
    const auto pixel = [&](int x, int y) {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        return RGB(image.bgra[at + 2], image.bgra[at + 1], image.bgra[at]);
    };
    const CRect first = report.GetCellRect(report.GetRows()->GetAt(0), report.GetColumns()->GetAt(0));
    const CRect second = report.GetCellRect(report.GetRows()->GetAt(1), report.GetColumns()->GetAt(0));
    EXPECT_EQ(pixel(first.left + 2, first.top + 2), RGB(157, 159, 162));
    EXPECT_EQ(pixel(second.left + 2, second.top + 2), RGB(135, 136, 138));
    bool white = false;
    for (int x = first.left; x < first.right; ++x)
        for (int y = first.top; y < first.bottom; ++y)
            white = white || pixel(x, y) == RGB(255, 255, 255);
    EXPECT_TRUE(white);
    // The width it answers is its text's and four pixels.
    CClientDC dc(&report);
    CFont* old = dc.SelectObject(report.GetPaintManager()->GetTextFont());
    XTP_REPORTRECORDITEM_DRAWARGS draw;
    draw.pDC = &dc;
    draw.pControl = &report;
    draw.pRow = report.GetRows()->GetAt(0);
    draw.pColumn = report.GetColumns()->GetAt(0);
    draw.pItem = report.GetRecords()->GetAt(0)->GetItem(0);
    draw.rcItem = first;
    EXPECT_EQ(draw.pItem->Draw(&draw), dc.GetTextExtent(CString(u"1")).cx + 4);
    dc.SelectObject(old);
}
