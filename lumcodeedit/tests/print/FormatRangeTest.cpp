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

// The number of pixels of the page's rows [top, bottom) that are not white.
int Inked(CDC& dc, int width, int bottom, int top = 0)
{
    int inked = 0;
    for (int y = top; y < bottom; ++y)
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

// A white page of kPageWidth pixels by `rows` of the editor's lines.
class Page {
public:
    static constexpr int kPageWidth = 200;
    Page(int lineHeight, int rows) : height_(lineHeight * rows + lineHeight / 2)
    {
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_TRUE(bitmap_.CreateBitmap(kPageWidth, height_, 1, 32, nullptr));
        old_ = dc.SelectObject(&bitmap_);
        Clear();
        range.hdc = range.hdcTarget = dc.GetSafeHdc();
        range.rc = RECT{0, 0, kPageWidth, height_};
        range.rcPage = range.rc;
    }
    ~Page() { dc.SelectObject(old_); }
    void Clear() { dc.FillSolidRect(0, 0, kPageWidth, height_, RGB(255, 255, 255)); }
    // Measures, then draws, the page from `first`; both must answer alike.
    LRESULT Print(CLumcodeedit& edit, int32_t first)
    {
        Clear();
        range.first = first;
        range.last = edit.GetLength();
        const LRESULT measured = edit.SendMessage(kMsgFormatRange, 0, reinterpret_cast<LPARAM>(&range));
        const LRESULT drawn = edit.SendMessage(kMsgFormatRange, 1, reinterpret_cast<LPARAM>(&range));
        EXPECT_EQ(measured, drawn);
        return drawn;
    }

    CDC dc;
    CodeEditRangeToFormat range;

private:
    int height_;
    CBitmap bitmap_;
    CBitmap* old_ = nullptr;
};

TEST_F(EditorTest, FormatRangeWrapsLongLines)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SetTextUtf8("word");
    edit.SetCurrentPos(4);
    const int wordWidth = edit.GetCaretPoint().x - [&] {
        edit.SetCurrentPos(0);
        return edit.GetCaretPoint().x;
    }();
    ASSERT_GT(wordWidth, 0);
    const int wordsPerRow = Page::kPageWidth * 4 / (5 * wordWidth);  // "word " is five characters
    ASSERT_GE(wordsPerRow, 2);
    std::string words;
    for (int i = 0; i < 3 * wordsPerRow; ++i)
        words += "word ";

    // Eight short lines, then one that needs three rows: it does not fit in
    // the two rows left, so the first page ends before it.
    std::string text;
    for (int line = 0; line < 8; ++line)
        text += "line " + std::to_string(line) + "\n";
    text += words + "\n";
    for (int line = 9; line < 30; ++line)
        text += "line " + std::to_string(line) + "\n";
    edit.SetTextUtf8(text);
    edit.GotoLine(1);
    const int height = edit.GetCaretPoint().y;
    ASSERT_GT(height, 0);
    Page page(height, 10);
    EXPECT_EQ(page.Print(edit, 0), edit.GetPositionFromLine(8)) << "a wrapped line's rows stay together";
    // The second page holds its three rows, then seven lines.
    const LRESULT second = page.Print(edit, edit.GetPositionFromLine(8));
    SavePage(page.dc, Page::kPageWidth, height * 10, ::testing::TempDir() + "codeedit_wrapped.png");
    EXPECT_EQ(second, edit.GetPositionFromLine(16));
    for (int row = 0; row < 10; ++row)
        EXPECT_GT(Inked(page.dc, Page::kPageWidth, (row + 1) * height, row * height), 0) << "row " << row;

    // A line taller than a page is cut between rows, at a word, and the
    // next page goes on from there until the line is done.
    std::string tall;
    for (int i = 0; i < 25 * wordsPerRow; ++i)
        tall += "word ";
    edit.SetTextUtf8(tall + "\nend");
    int32_t at = 0;
    std::vector<int32_t> starts;
    while (at < edit.GetLength() && starts.size() < 10) {
        at = static_cast<int32_t>(page.Print(edit, at));
        starts.push_back(at);
    }
    ASSERT_EQ(starts.size(), 3u) << "25 rows and one over pages of ten";
    EXPECT_EQ(starts[0] % 5, 0) << "a row starts at a word";
    EXPECT_GT(starts[1], starts[0]);
    EXPECT_EQ(starts[2], edit.GetLength());
}

}  // namespace format_range_test
