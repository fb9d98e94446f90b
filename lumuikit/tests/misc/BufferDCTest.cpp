// The buffered DC: nothing reaches the destination until it ends, then
// exactly the rectangle does; what it did not paint stays as it was, and a
// discarded buffer leaves the destination untouched.
#include "lumuikit/misc/CXTPBufferDC.h"

#include <gtest/gtest.h>

namespace buffer_dc_test {

class BufferDCKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dest.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dest, 100, 80));
        dest.SelectObject(&bitmap);
        dest.FillSolidRect(0, 0, 100, 80, RGB(10, 20, 30));
    }
    CDC dest;
    CBitmap bitmap;
};

TEST_F(BufferDCKit, DrawsIntoTheRectangleWhenItEnds)
{
    {
        CXTPBufferDC buffer(&dest, CRect(20, 10, 60, 50));
        buffer.FillSolidRect(20, 10, 20, 40, RGB(200, 0, 0));  // the left half of the rectangle
        buffer.FillSolidRect(0, 0, 100, 5, RGB(0, 200, 0));    // outside it: lost
        EXPECT_EQ(dest.GetPixel(25, 15), RGB(10, 20, 30)) << "not before the end";
        EXPECT_EQ(buffer.GetPixel(55, 45), RGB(10, 20, 30)) << "starts as the destination";
        EXPECT_EQ(buffer.GetDestDC(), &dest);
    }
    EXPECT_EQ(dest.GetPixel(25, 15), RGB(200, 0, 0));
    EXPECT_EQ(dest.GetPixel(39, 49), RGB(200, 0, 0));
    EXPECT_EQ(dest.GetPixel(45, 15), RGB(10, 20, 30)) << "unpainted part unchanged";
    EXPECT_EQ(dest.GetPixel(19, 15), RGB(10, 20, 30));
    EXPECT_EQ(dest.GetPixel(25, 2), RGB(10, 20, 30)) << "outside the rectangle";
}

TEST_F(BufferDCKit, DiscardedOrEmptyBuffersLeaveTheDestination)
{
    {
        CXTPBufferDC buffer(&dest, CRect(0, 0, 100, 80));
        buffer.FillSolidRect(0, 0, 100, 80, RGB(1, 2, 3));
        buffer.Discard();
    }
    EXPECT_EQ(dest.GetPixel(50, 40), RGB(10, 20, 30));

    // An empty rectangle draws straight through.
    {
        CXTPBufferDC direct(&dest, CRect(5, 5, 5, 5));
        direct.FillSolidRect(0, 0, 10, 10, RGB(0, 0, 250));
    }
    EXPECT_EQ(dest.GetPixel(3, 3), RGB(0, 0, 250));
}

}  // namespace buffer_dc_test
