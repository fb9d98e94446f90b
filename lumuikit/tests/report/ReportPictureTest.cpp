// What the report draws: the header band, grid lines, a selected row in
// the pressed fill with white text, check boxes, the tree's expand boxes
// and the focus frame, checked by pixel probes (and written as a PNG for a
// look when LUM_REPORT_PNG names a folder).
#include "ReportScene.h"

#include "lumuikit/theme/KitPalette.h"
#include "platform/window/Headless.h"
#include "platform/window/Icon.h"

#include <cstdlib>
#include <string>
#include <vector>

using report_scene::ReportTest;
using report_scene::Scene;

namespace report_picture_test {

COLORREF PixelAt(const plat::headless::Image& image, int x, int y)
{
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return RGB(image.bgra[at + 2], image.bgra[at + 1], image.bgra[at]);
}

// Whether any pixel of the rectangle has the colour.
bool AnyPixel(const plat::headless::Image& image, const CRect& rect, COLORREF colour)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (PixelAt(image, x, y) == colour)
                return true;
    return false;
}

HICON SolidIcon(COLORREF colour)
{
    std::vector<uint8_t> bgra(16 * 16 * 4);
    for (size_t i = 0; i < bgra.size(); i += 4) {
        bgra[i] = GetBValue(colour);
        bgra[i + 1] = GetGValue(colour);
        bgra[i + 2] = GetRValue(colour);
        bgra[i + 3] = 255;
    }
    return plat::CreateIconFromPixels(16, 16, bgra.data());
}

// A cell that draws itself as a derived item does: its own ground, then
// its caption in white through the row's metrics and the kit's caption
// drawing.
class ShadedCell : public CXTPReportRecordItem {
public:
    explicit ShadedCell(LPCWSTR caption) : CXTPReportRecordItem(caption) {}
    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override
    {
        pDrawArgs->pDC->FillSolidRect(&pDrawArgs->rcItem, RGB(157, 159, 162));
        XTP_REPORTRECORDITEM_METRICS metrics;
        pDrawArgs->pRow->GetItemMetrics(pDrawArgs, &metrics);
        metrics.clrForeground = RGB(255, 255, 255);
        pDrawArgs->nTextAlign = xtpReportAlignCenter;
        OnDrawCaption(pDrawArgs, &metrics);
        return pDrawArgs->pDC->GetTextExtent(metrics.strText).cx + 4;
    }
};

}  // namespace report_picture_test

using report_picture_test::AnyPixel;
using report_picture_test::PixelAt;

TEST_F(ReportTest, ThePictureShowsHeaderRowsSelectionAndBoxes)
{
    Scene scene(360, 200);
    CXTPReportControl& report = scene.Report();
    scene.Fill(3, 6);
    report.GetColumns()->GetAt(0)->SetTreeColumn(TRUE);
    CXTPReportRecord* parent = report.GetRecords()->GetAt(1);
    auto* child = new CXTPReportRecord();
    child->AddItem(new CXTPReportRecordItemText(u"child"));
    parent->GetChilds()->Add(child);
    for (int i = 0; i < report.GetRecords()->GetCount(); ++i)
        report.GetRecords()->GetAt(i)->GetItem(2)->HasCheckbox(TRUE);
    report.GetRecords()->GetAt(3)->GetItem(2)->SetChecked(TRUE);
    report.Populate();
    report.SetFocus();
    report.SetFocusedRow(report.GetRows()->GetAt(3));
    report.UpdateWindow();
    report_scene::Pump();

    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(report.m_hWnd, &image));
    if (const char* folder = std::getenv("LUM_REPORT_PNG"))
        plat::headless::SaveImagePng(image, std::string(folder) + "/report.png");
    CXTPReportPaintManager* paint = report.GetPaintManager();
    const int header = paint->GetHeaderHeight();
    // The header face, and the line under it.
    EXPECT_EQ(PixelAt(image, 50, 3), lumuikit::palette::kFaceLight);
    EXPECT_EQ(PixelAt(image, 50, header - 1), lumuikit::palette::kGroundLight);
    // Row 3 is selected and focused: the pressed fill, framed in orange.
    const CRect row3 = report.GetRows()->GetAt(3)->GetRect();
    EXPECT_EQ(PixelAt(image, 90, row3.top + 3), lumuikit::palette::kPressedFill);
    EXPECT_EQ(PixelAt(image, 0, row3.top + 3), lumuikit::palette::kHotFrame);
    EXPECT_TRUE(AnyPixel(image, CRect(20, row3.top, 90, row3.bottom), RGB(255, 255, 255)));
    // Another row: white, its text black, a grey grid line at its bottom
    // and at the column's right.
    const CRect row4 = report.GetRows()->GetAt(4)->GetRect();
    EXPECT_EQ(PixelAt(image, 90, row4.top + 3), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 50, row4.bottom - 1), paint->GetGridColor());
    EXPECT_EQ(PixelAt(image, 99, row4.top + 3), paint->GetGridColor());
    EXPECT_TRUE(AnyPixel(image, CRect(20, row4.top, 90, row4.bottom), RGB(0, 0, 0)));
    // Row 1 has a child: its expand box is framed in the header line colour.
    const CRect row1 = report.GetRows()->GetAt(1)->GetRect();
    EXPECT_TRUE(AnyPixel(image, CRect(2, row1.top + 4, 14, row1.bottom - 4), paint->m_clrHeaderLine));
    const CRect row0 = report.GetRows()->GetAt(0)->GetRect();
    EXPECT_FALSE(AnyPixel(image, CRect(2, row0.top + 4, 14, row0.bottom - 4), paint->m_clrHeaderLine));
    // Check boxes of column 2: framed black on white; row 3's ticked.
    CXTPReportColumn* boxes = report.GetColumns()->GetAt(2);
    const auto boxOf = [&](int row) {
        CXTPReportRow* r = report.GetRows()->GetAt(row);
        return report.GetCheckboxRect(r, boxes, report.GetCellRect(r, boxes));
    };
    const CRect box4 = boxOf(4);
    EXPECT_EQ(PixelAt(image, box4.left, box4.top + 5), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, box4.left + 6, box4.top + 6), RGB(255, 255, 255));
    const CRect box3 = boxOf(3);
    EXPECT_TRUE(AnyPixel(image, CRect(box3.left + 2, box3.top + 2, box3.right - 2, box3.bottom - 2), RGB(0, 0, 0)));
    // Below the last row the ground is white.
    EXPECT_EQ(PixelAt(image, 200, 195), RGB(255, 255, 255));
}

TEST_F(ReportTest, IconsComeFromTheImageManagerByIndex)
{
    Scene scene(300, 120);
    CXTPReportControl& report = scene.Report();
    scene.Fill(2, 2);
    const COLORREF green = RGB(0, 160, 0);
    HICON icon = report_picture_test::SolidIcon(green);
    ASSERT_TRUE(report.GetImageManager()->SetIcon(icon, 7));
    DestroyIcon(icon);
    CXTPReportRecordItem* item = report.GetRecords()->GetAt(1)->GetItem(0);
    item->SetIconIndex(7);
    report.GetRecords()->GetAt(0)->GetItem(0)->SetIconIndex(8);  // no such icon: none drawn
    report.GetColumns()->GetAt(1)->SetIconID(7);
    report.Populate();
    report.UpdateWindow();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(report.m_hWnd, &image));
    const CRect cell = report.GetCellRect(report.GetRows()->GetAt(1), report.GetColumns()->GetAt(0));
    EXPECT_EQ(PixelAt(image, cell.left + 8, cell.top + cell.Height() / 2), green);
    // The caption starts after the icon; a missing icon leaves no gap.
    EXPECT_GT(report.GetCaptionLeft(report.GetRows()->GetAt(1), report.GetColumns()->GetAt(0), item, cell),
              cell.left + 16);
    const CRect first = report.GetCellRect(report.GetRows()->GetAt(0), report.GetColumns()->GetAt(0));
    EXPECT_FALSE(AnyPixel(image, first, green));
    // The header's icon leads the column's caption.
    const CRect header = report.GetColumns()->GetAt(1)->GetRect();
    EXPECT_EQ(PixelAt(image, header.left + 10, header.top + header.Height() / 2), green);
}

TEST_F(ReportTest, ADerivedItemDrawsWithTheRowsMetrics)
{
    Scene scene(300, 120);
    CXTPReportControl& report = scene.Report();
    report.AddColumn(new CXTPReportColumn(0, u"No", 40, FALSE));
    auto* record = new CXTPReportRecord();
    record->AddItem(new report_picture_test::ShadedCell(u"12"));
    report.AddRecord(record);
    report.Populate();
    report.UpdateWindow();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(report.m_hWnd, &image));
    const CRect cell = report.GetCellRect(report.GetRows()->GetAt(0), report.GetColumns()->GetAt(0));
    EXPECT_EQ(PixelAt(image, cell.left + 2, cell.top + 2), RGB(157, 159, 162));
    EXPECT_TRUE(AnyPixel(image, CRect(cell.left + 10, cell.top, cell.right - 10, cell.bottom), RGB(255, 255, 255)));
}
