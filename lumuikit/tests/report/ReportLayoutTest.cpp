// Column layout: best fit to the contents, automatic sizing to the client
// width, frozen columns that stay while the others scroll, and a caption
// click that sorts the rows.
#include "ReportScene.h"

#include "platform/window/Headless.h"

using report_scene::ReportTest;
using report_scene::Scene;

// BestFit has to work in both directions here: it widens the column for one long cell, then
// narrows the same column once only the caption counts. The bounds are loose on purpose of the
// font, since exact text widths depend on its metrics.
TEST_F(ReportTest, BestFitAndAutomaticSizingSizeTheColumns)
{
    Scene scene(400, 200);
    scene.Fill(3, 5);
    CXTPReportControl& report = scene.Report();
    report.GetRecords()->GetAt(2)->GetItem(1)->SetCaption(u"a much longer caption than the others");
    report.Populate();
    CXTPReportColumn* column = report.GetColumns()->GetAt(1);
    report.GetReportHeader()->BestFit(column);
    const int fitted = column->GetWidth();
    // The column starts at 100 and its other cells hold short texts such as r0c1, so a width above
    // 150 can only come from the long caption in record 2.
    EXPECT_GT(fitted, 150);
    // Header-only mode fits the caption alone.
    column->SetBestFitMode(0);
    report.GetReportHeader()->BestFit(column);
    EXPECT_LT(column->GetWidth(), 100);
    EXPECT_GT(column->GetWidth(), 40);

    // Sizing to the client: the auto-size columns share what is left.
    CXTPReportColumns* columns = report.GetColumns();
    // Column 0 keeps the FALSE that Fill passed for it, which makes it the one column whose width
    // must survive the sizing below.
    columns->GetAt(1)->SetAutoSize(TRUE);
    columns->GetAt(2)->SetAutoSize(TRUE);
    // Equal starting widths make the two shares come out equal. This also clears the width that
    // BestFit left on column 1.
    columns->GetAt(0)->SetWidth(100);
    columns->GetAt(1)->SetWidth(100);
    columns->GetAt(2)->SetWidth(100);
    report.GetReportHeader()->SetAutoColumnSizing(TRUE);
    CRect client;
    report.GetClientRect(&client);
    EXPECT_EQ(columns->GetAt(0)->GetRect().Width(), 100);
    EXPECT_EQ(columns->GetAt(2)->GetRect().right, client.right);
    // With a client 400 wide, column 0 keeps 100 and the other two get (400 - 100) / 2 = 150 each,
    // ending at 250 and 400. The client width is read from the control, so the sum holds for other
    // widths too.
    EXPECT_EQ(columns->GetAt(1)->GetRect().Width(), (client.Width() - 100) / 2);
}

TEST_F(ReportTest, FrozenColumnsStayWhileTheOthersScroll)
{
    // Five columns of 100 need 500 in a control 300 wide, so about 200 pixels are left to scroll.
    // A scene wide enough for all five would leave nothing to test.
    Scene scene(300, 200);
    scene.Fill(5, 5);
    CXTPReportControl& report = scene.Report();
    report.SetFreezeColumnsCount(1);
    report.Populate();
    CXTPReportColumns* columns = report.GetColumns();
    EXPECT_EQ(report.GetFixedColumnsWidth(), 100);
    // SendMessage returns after the control has handled the scroll, so the rectangles can be read
    // at once without a Pump.
    report.SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_EQ(columns->GetAt(0)->GetRect().left, 0);
    // Unscrolled, column 1 starts at exactly 100. Anything less means it has slid under the frozen
    // column.
    EXPECT_LT(columns->GetAt(1)->GetRect().left, 100);
    // A point over the frozen column finds it, not the one scrolled under.
    EXPECT_EQ(report.ColumnAt(50), columns->GetAt(0));
    // The left edge is read after the scroll because column rectangles are in client coordinates
    // and move with it. With a client 300 wide the furthest scroll is 200, which puts column 3 at
    // 300 - 200 = 100, so the point is never under the frozen column.
    EXPECT_EQ(report.ColumnAt(columns->GetAt(3)->GetRect().left + 5), columns->GetAt(3));
    // Making a scrolled column visible brings it right of the frozen one.
    report.EnsureVisible(columns->GetAt(1));
    // The target is 100, the width of the frozen part, and not 0, where the column would still be
    // covered.
    EXPECT_EQ(columns->GetAt(1)->GetRect().left, 100);
    report.SendMessage(WM_HSCROLL, SB_RIGHT, 0);
    CRect client;
    report.GetClientRect(&client);
    EXPECT_EQ(columns->GetAt(4)->GetRect().right, client.right);
}

TEST_F(ReportTest, ACaptionClickSortsTheRows)
{
    Scene scene(400, 200);
    CXTPReportControl& report = scene.Report();
    report.AddColumn(new CXTPReportColumn(0, u"Name", 100, FALSE));
    report.AddColumn(new CXTPReportColumn(1, u"Amount", 100, FALSE));
    // The amounts are picked so that number order and text order differ. As numbers they run 4,
    // 30, 200, which gives cba; as text they would run 200, 30, 4, which gives abc.
    const double amounts[] = {30, 4, 200};
    for (int i = 0; i < 3; ++i) {
        auto* record = new CXTPReportRecord();
        record->AddItem(new CXTPReportRecordItemText(i == 0 ? u"b" : (i == 1 ? u"c" : u"a")));
        record->AddItem(new CXTPReportRecordItemNumber(amounts[i]));
        report.AddRecord(record);
    }
    report.Populate();
    // Reads the names through the rows, so it shows the displayed order. The last check of the
    // test goes through the records instead.
    const auto order = [&report] {
        std::u16string names;
        for (int i = 0; i < report.GetRows()->GetCount(); ++i)
            names += report.GetRows()->GetAt(i)->GetRecord()->GetItem(0)->GetCaption(nullptr).str();
        return names;
    };
    EXPECT_EQ(order(), u"bca");
    const CRect amount = report.GetColumns()->GetAt(1)->GetRect();
    report_scene::ClickAt(report.m_hWnd, POINT{amount.left + 20, amount.top + 8});
    EXPECT_EQ(order(), u"cba");  // by number: 4, 30, 200
    // A second click on the same caption turns the order round. ClickAt moves the clock on after
    // each click, so the pair is not taken for a double click.
    report_scene::ClickAt(report.m_hWnd, POINT{amount.left + 20, amount.top + 8});
    EXPECT_EQ(order(), u"abc");
    // By text; without sorting allowed a click does nothing.
    const CRect name = report.GetColumns()->GetAt(0)->GetRect();
    // The rows already stand as abc from the descending amounts, so this click changes nothing
    // visible. The next one, giving cba, shows that the Name column took over the sort.
    report_scene::ClickAt(report.m_hWnd, POINT{name.left + 20, name.top + 8});
    EXPECT_EQ(order(), u"abc");
    report_scene::ClickAt(report.m_hWnd, POINT{name.left + 20, name.top + 8});
    EXPECT_EQ(order(), u"cba");
    report.GetReportHeader()->AllowColumnSort(FALSE);
    report_scene::ClickAt(report.m_hWnd, POINT{name.left + 20, name.top + 8});
    // Had the click still sorted, the order would have turned back to abc.
    EXPECT_EQ(order(), u"cba");
    // The records keep their own order.
    EXPECT_EQ(report.GetRecords()->GetAt(0)->GetItem(0)->GetCaption(nullptr), CString(u"b"));
}

TEST_F(ReportTest, ACaptionDraggedOntoAnotherMovesItsColumn)
{
    Scene scene(400, 200);
    scene.Fill(3, 3);
    CXTPReportControl& report = scene.Report();
    report.Populate();
    CXTPReportColumns* columns = report.GetColumns();
    CXTPReportColumn* first = columns->GetAt(0);
    // Both points are taken from the columns at the time of the call, since an earlier drag may
    // have moved them. The input is only queued until Pump runs, which then dispatches press,
    // moves and release in order. The first move, of 10 pixels, stays over the source caption; the
    // second goes to the target.
    const auto drag = [&](CXTPReportColumn* from, CXTPReportColumn* to) {
        POINT start{from->GetRect().left + 30, 8};
        POINT end{to->GetRect().left + 30, 8};
        ClientToScreen(report.m_hWnd, &start);
        ClientToScreen(report.m_hWnd, &end);
        plat::headless::MouseDown(start.x, start.y);
        plat::headless::MouseMove(start.x + 10, start.y);
        plat::headless::MouseMove(end.x, end.y);
        plat::headless::MouseUp(end.x, end.y);
        report_scene::Pump();
        plat::headless::AdvanceClock(1000);
    };
    drag(first, columns->GetAt(2));
    EXPECT_EQ(columns->GetAt(2), first);
    EXPECT_EQ(columns->GetAt(0)->GetCaption(), CString(u"Column B"));
    // The order is now B, C, A at 100 each, so the moved column starts at 200.
    EXPECT_EQ(first->GetRect().left, 200);
    // The drag sorted nothing; cells follow their columns.
    EXPECT_EQ(columns->GetSortColumn(), nullptr);
    // x = 210 lies 10 pixels into the moved column, now at position 2. The hit must still give
    // item 0 of the record, because a column finds its cell by its item index and not by its
    // position.
    EXPECT_EQ(report.GetRows()->GetAt(0)->HitTest(CPoint(210, 0 + report.GetRows()->GetAt(0)->GetRect().top + 5)),
              report.GetRecords()->GetAt(0)->GetItem(0));
    // Reordering off: the drag leaves the columns where they are.
    report.GetReportHeader()->AllowColumnReorder(FALSE);
    drag(first, columns->GetAt(0));
    EXPECT_EQ(columns->GetAt(2), first);
    // A refused drag must not leave the control in a mouse mode after the release.
    EXPECT_EQ(report.GetMouseMode(), xtpReportMouseNothing);
}

TEST_F(ReportTest, ADividerDraggedSizesItsColumn)
{
    Scene scene(400, 200);
    scene.Fill(3, 3);
    CXTPReportControl& report = scene.Report();
    report.Populate();
    CXTPReportColumn* column = report.GetColumns()->GetAt(0);
    // One pixel inside the right edge, x = 99, which belongs to column 0 and is part of the grip.
    POINT start{column->GetRect().right - 1, 8};
    ClientToScreen(report.m_hWnd, &start);
    plat::headless::MouseDown(start.x, start.y);
    EXPECT_EQ(report.GetMouseMode(), xtpReportMouseNothing);  // not yet dispatched
    report_scene::Pump();
    EXPECT_EQ(report.GetMouseMode(), xtpReportMouseResizingColumn);
    // The pointer also drops 40 pixels while dragging. Only the 30 across count, so the width
    // becomes 100 + 30 = 130.
    plat::headless::MouseMove(start.x + 30, start.y + 40);
    plat::headless::MouseUp(start.x + 30, start.y + 40);
    report_scene::Pump();
    EXPECT_EQ(column->GetWidth(), 130);
    EXPECT_EQ(report.GetColumns()->GetAt(1)->GetRect().left, 130);
    EXPECT_EQ(report.GetMouseMode(), xtpReportMouseNothing);
    // Resizing off: the divider is no grip.
    report.GetReportHeader()->AllowColumnResize(FALSE);
    // The column now ends at 130, so 129 is the same place relative to the edge that worked as a
    // grip above.
    EXPECT_EQ(report.GetReportHeader()->DividerHitTest(CPoint(129, 8)), nullptr);
}
