// Message 2151 as the printing routine sends it: pages of whole lines,
// measuring and drawing answering the same, measuring drawing nothing.
#include "../view/EditorHarness.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CodeEditRecords.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"

#include <string>

namespace format_range_test {

using editor_harness::EditorTest;
using editor_harness::Scene;
using namespace codeedit;

// The number of pixels of the page that are not white.
int Inked(CDC& dc, int width, int height)
{
    int inked = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            inked += (dc.GetPixel(x, y) & 0x00FFFFFF) != RGB(255, 255, 255);
    return inked;
}

void SavePage(CDC& dc, int width, int height, const std::string& path)
{
    plat::headless::Image image;
    image.width = width;
    image.height = height;
    image.bgra.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            uint8_t* p = &image.bgra[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
            p[3] = 255;
        }
    plat::headless::SaveImagePng(image, path);
}

TEST_F(EditorTest, FormatRangePagesOfWholeLines)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    std::string text;
    for (int line = 0; line < 200; ++line)
        text += "line " + std::to_string(line) + "\n";
    edit.SetTextUtf8(text);
    edit.GotoLine(1);
    const int height = edit.GetCaretPoint().y;
    ASSERT_GT(height, 0);

    constexpr int kWidth = 200;
    const int pageHeight = height * 10 + height / 2;
    CDC page;
    ASSERT_TRUE(page.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(kWidth, pageHeight, 1, 32, nullptr));
    CBitmap* old = page.SelectObject(&bitmap);
    page.FillSolidRect(0, 0, kWidth, pageHeight, RGB(255, 255, 255));

    CodeEditRangeToFormat range;
    range.hdc = range.hdcTarget = page.GetSafeHdc();
    range.rc = RECT{0, 0, kWidth, pageHeight};
    range.rcPage = range.rc;
    range.first = 0;
    range.last = edit.GetLength();
    for (int pageIndex = 1; pageIndex <= 2; ++pageIndex) {
        const LRESULT measured = edit.SendMessage(kMsgFormatRange, 0, reinterpret_cast<LPARAM>(&range));
        EXPECT_EQ(measured, edit.GetPositionFromLine(10 * pageIndex));
        EXPECT_EQ(Inked(page, kWidth, pageHeight), 0) << "measuring draws nothing";
        const LRESULT drawn = edit.SendMessage(kMsgFormatRange, 1, reinterpret_cast<LPARAM>(&range));
        EXPECT_EQ(drawn, measured);
        EXPECT_GT(Inked(page, kWidth, height), 0) << "the page's first line is drawn";
        if (pageIndex == 2)
            SavePage(page, kWidth, pageHeight, ::testing::TempDir() + "codeedit_page2.png");
        page.FillSolidRect(0, 0, kWidth, pageHeight, RGB(255, 255, 255));
        range.first = static_cast<int32_t>(drawn);
    }
    // The last page ends at the range's end; no record answers 0.
    range.first = edit.GetPositionFromLine(195);
    EXPECT_EQ(edit.SendMessage(kMsgFormatRange, 0, reinterpret_cast<LPARAM>(&range)), edit.GetLength());
    EXPECT_EQ(edit.SendMessage(kMsgFormatRange, 0, 0), 0);
    page.SelectObject(old);
}

}  // namespace format_range_test
