// The report on a real display through the GTK back end (LUM_WINDOW_BACKEND
// =gtk on an X display, skipped otherwise): the drop-down of an edited cell
// is a caption-less popup of its own under the cell, and the screen shows
// the report's rows and the list's entries.
#include "ReportScene.h"

#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace report_display_test {

size_t DarkPixels(const plat::WindowPixels& pixels)
{
    size_t dark = 0;
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        dark += pixels.bgra[i] < 128 && pixels.bgra[i + 1] < 128 && pixels.bgra[i + 2] < 128;
    return dark;
}

}  // namespace report_display_test

TEST(ReportDisplay, TheDropDownIsAPopupUnderTheCell)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    report_scene::Scene scene(360, 220);
    scene.Fill(2, 5);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    CXTPReportColumn* column = report.GetColumns()->GetAt(1);
    column->GetEditOptions()->m_bAllowEdit = FALSE;
    for (const char16_t* text : {u"Red", u"Green", u"Blue"})
        column->GetEditOptions()->AddConstraint(text);
    column->GetEditOptions()->AddComboButton(TRUE);
    report.Populate();
    report.GetRecords()->GetAt(1)->GetItem(1)->SetCaption(u"Red");
    report_scene::Pump();

    XTP_REPORTRECORDITEM_ARGS args(&report, report.GetRows()->GetAt(1), column);
    report.EditItem(&args);
    report_scene::Pump();
    CXTPReportInplaceList* list = report.GetInplaceList();
    ASSERT_NE(list->GetSafeHwnd(), nullptr);
    EXPECT_NE(list->GetStyle() & WS_POPUP, 0U);
    // Owned by the report's top-level window, as popups are.
    EXPECT_EQ(::GetWindow(list->m_hWnd, GW_OWNER), scene.Owner());
    CRect listRect;
    list->GetWindowRect(&listRect);
    CRect cell = report.GetCellRect(report.GetRows()->GetAt(1), column);
    report.ClientToScreen(&cell);
    EXPECT_EQ(listRect.top, cell.bottom);
    EXPECT_EQ(listRect.left, cell.left);

    plat::WindowPixels shownList;
    ASSERT_TRUE(plat::ReadWindowPixels(list->m_hWnd, &shownList));
    EXPECT_GT(report_display_test::DarkPixels(shownList), 50U);
    plat::WindowPixels shownReport;
    ASSERT_TRUE(plat::ReadWindowPixels(report.m_hWnd, &shownReport));
    EXPECT_GT(report_display_test::DarkPixels(shownReport), 200U);

    list->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    list->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    report_scene::Pump();
    EXPECT_EQ(list->GetSafeHwnd(), nullptr);
    EXPECT_EQ(report.GetRecords()->GetAt(1)->GetItem(1)->GetCaption(column), CString(u"Green"));
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 1U);
}
