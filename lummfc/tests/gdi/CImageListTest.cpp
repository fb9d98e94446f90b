// Image lists: cutting bitmaps into images with a mask colour, drawing
// them through a DC in each style, and the list's editing members.
#include "GdiFixture.h"

#include "lummfc/gdi/CImageList.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

namespace cimagelist_test {

using gdi_fixture::MemoryCanvas;

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Two 4 x 4 images side by side: red with a magenta top-left pixel, blue.
class GdiImageList : public ::testing::Test {
protected:
    void SetUp() override
    {
        strip.dc.FillSolidRect(0, 0, 4, 4, kRed);
        strip.dc.SetPixel(0, 0, kMagenta);
        strip.dc.FillSolidRect(4, 0, 4, 4, kBlue);
        ASSERT_TRUE(list.Create(4, 4, ILC_COLOR24 | ILC_MASK, 2, 1));
        ASSERT_EQ(list.Add(&strip.bitmap, kMagenta), 0);
    }
    MemoryCanvas strip{8, 4};
    CImageList list;
};

TEST_F(GdiImageList, DrawUsesTheMaskInEachStyle)
{
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_EQ(CImageList::FromHandle(list.m_hImageList), &list);
    MemoryCanvas canvas(12, 6);
    ASSERT_TRUE(list.Draw(&canvas.dc, 0, CPoint(1, 1), ILD_TRANSPARENT));
    EXPECT_EQ(canvas.At(1, 1), kWhite);  // the mask colour's pixel
    EXPECT_EQ(canvas.At(2, 1), kRed);
    EXPECT_EQ(canvas.At(4, 4), kRed);
    EXPECT_EQ(canvas.At(5, 4), kWhite);
    // ILD_NORMAL fills the mask with the list's background colour.
    list.SetBkColor(RGB(0, 0, 0));
    ASSERT_TRUE(list.Draw(&canvas.dc, 0, CPoint(6, 1), ILD_NORMAL));
    EXPECT_EQ(canvas.At(6, 1), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(7, 1), kRed);
    // ILD_MASK: black where the image shows, white where it does not.
    MemoryCanvas mask(4, 4, RGB(1, 2, 3));
    ASSERT_TRUE(list.Draw(&mask.dc, 0, CPoint(0, 0), ILD_MASK));
    EXPECT_EQ(mask.At(0, 0), kWhite);
    EXPECT_EQ(mask.At(1, 0), RGB(0, 0, 0));
    // ILD_SELECTED: half the highlight colour over what shows.
    MemoryCanvas selected(4, 4);
    ASSERT_TRUE(list.Draw(&selected.dc, 0, CPoint(0, 0), ILD_SELECTED | ILD_TRANSPARENT));
    const COLORREF h = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(selected.At(1, 1), RGB((255 * 50 + GetRValue(h) * 50 + 50) / 100, (GetGValue(h) * 50 + 50) / 100,
                                     (GetBValue(h) * 50 + 50) / 100));
    EXPECT_EQ(selected.At(0, 0), kWhite);
    // Through the handle, as controls draw.
    MemoryCanvas byHandle(4, 4);
    ASSERT_TRUE(ImageList_Draw(list.m_hImageList, 1, byHandle.dc.m_hDC, 0, 0, ILD_TRANSPARENT));
    EXPECT_EQ(byHandle.At(0, 0), kBlue);
    EXPECT_FALSE(list.Draw(&canvas.dc, 2, CPoint(0, 0), ILD_NORMAL));
}

TEST_F(GdiImageList, EditingMembersKeepTheImagesInOrder)
{
    HICON icon = list.ExtractIcon(1);
    ASSERT_NE(icon, nullptr);
    plat::IconPixels pixels;
    ASSERT_TRUE(plat::GetIconPixels(icon, pixels));
    EXPECT_EQ(std::memcmp(pixels.bgra.data(), list.GetImagePixels(1), 64), 0);
    ASSERT_TRUE(list.Remove(0));
    EXPECT_EQ(list.GetImageCount(), 1);
    EXPECT_EQ(list.GetImagePixels(0)[0], 255);  // blue first now
    ASSERT_TRUE(list.SetImageCount(3));
    EXPECT_EQ(list.GetImagePixels(2)[3], 0);  // a new image is transparent
    EXPECT_EQ(list.Add(icon), 3);
    EXPECT_EQ(list.Replace(2, icon), 2);
    EXPECT_EQ(std::memcmp(list.GetImagePixels(2), list.GetImagePixels(0), 64), 0);
    CBitmap red;
    ASSERT_TRUE(red.CreateBitmap(4, 4, 1, 32, nullptr));
    EXPECT_TRUE(list.Replace(0, &red, nullptr));
    EXPECT_EQ(list.GetImageCount(), 4);
    EXPECT_FALSE(list.Remove(7));
    EXPECT_TRUE(list.Remove(-1));
    EXPECT_EQ(list.GetImageCount(), 0);
    // The icon drawn by its alpha at its size.
    MemoryCanvas drawn(6, 6);
    ASSERT_TRUE(drawn.dc.DrawIcon(1, 1, icon));
    EXPECT_EQ(drawn.At(1, 1), kBlue);
    EXPECT_EQ(drawn.At(4, 4), kBlue);
    EXPECT_EQ(drawn.At(5, 5), kWhite);
    EXPECT_FALSE(drawn.dc.DrawIcon(0, 0, nullptr));
    DestroyIcon(icon);
    // Deleted, the handle names no list.
    HIMAGELIST handle = list.m_hImageList;
    EXPECT_TRUE(list.DeleteImageList());
    EXPECT_EQ(CImageList::FromHandle(handle), nullptr);
    EXPECT_EQ(list.Add(&strip.bitmap, kMagenta), -1);
}

// A strip gives as many whole images as fit: a partial image at its end is
// dropped, and a strip narrower than one image gives none.
TEST_F(GdiImageList, AStripGivesOnlyTheWholeImagesThatFit)
{
    MemoryCanvas wide{10, 4}, narrow{3, 4};
    wide.dc.FillSolidRect(0, 0, 10, 4, kBlue);
    narrow.dc.FillSolidRect(0, 0, 3, 4, kBlue);
    EXPECT_EQ(list.Add(&wide.bitmap, kMagenta), 2);
    EXPECT_EQ(list.GetImageCount(), 4);
    EXPECT_EQ(list.Add(&narrow.bitmap, kMagenta), -1);
    EXPECT_EQ(list.Add(&narrow.bitmap, &narrow.bitmap), -1);
    EXPECT_EQ(list.GetImageCount(), 4);
}

}  // namespace cimagelist_test
