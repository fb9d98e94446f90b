// What the design surface paints: the paint order of its hooks through the
// design window, the background, the number glyphs and tab-order marks,
// and its invalidation.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_WindowImageBitmap.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/TiRecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace PIDFormBasePaintTest {

constexpr uint32_t kBlack = 0xFF000000u;

// A painter over a w x h back buffer cleared to opaque black.
struct Canvas {
    Cy_ObjectPtrT<Cy_Painter> painter{new Cy_Painter()};
    int width, height;
    Canvas(int w, int h) : width(w), height(h)
    {
        EXPECT_EQ(painter->GetWindowImageBitmap().Init(w, h), 1);
        const Cy_Rect all(0, 0, w, h);
        EXPECT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    }
    uint32_t At(int x, int y) const { return painter->GetWindowImageBitmap().GetPixels()[y * width + x]; }
    // The bounding box of the pixels that are not black.
    Cy_Rect Drawn() const
    {
        Cy_Rect box(width, height, 0, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) != kBlack) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box.left < box.right ? box : Cy_Rect();
    }
    // The mean row of the pixels of one colour; -1 when there are none.
    double MeanRowOf(uint32_t colour) const
    {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) == colour) {
                    sum += y;
                    ++n;
                }
        return n ? sum / n : -1;
    }
};

TEST(PIDFormBasePaint, BackgroundFillsTheBaseRectangleExactly)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(60, 40), 1);
    Canvas canvas(80, 50);
    EXPECT_EQ(scene.Surface()->OnDrawBase(*canvas.painter), 0);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(canvas.At(x, y), x < 60 && y < 40 ? 0xFFE1E1E1u : kBlack) << x << "," << y;
}

TEST(PIDFormBasePaint, NumberGlyphsByCell)
{
    TiTestStrip strip(16, 5, 7);
    Canvas canvas(60, 20);
    Cy_Point at(2, 3);
    EXPECT_EQ(Cy_PIDFormBase::DrawTextW(*canvas.painter, at, Cy_XString("-12.5"), 0, 5, 7, strip.Image()), 1);
    const int cells[] = {14, 1, 2, 15, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(canvas.At(2 + i * 5 + 2, 6), TiTestStrip::Cell(cells[i])) << i;
    EXPECT_EQ(canvas.Drawn(), Cy_Rect(2, 3, 27, 10));

    // A character without a glyph keeps its place blank.
    Canvas other(60, 20);
    EXPECT_EQ(Cy_PIDFormBase::DrawTextW(*other.painter, at, Cy_XString("a1"), 0, 5, 7, strip.Image()), 1);
    EXPECT_EQ(other.Drawn(), Cy_Rect(7, 3, 12, 10));
    EXPECT_EQ(other.At(9, 6), TiTestStrip::Cell(1));

    // Without a strip nothing is drawn; an empty text draws nothing.
    Canvas none(60, 20);
    EXPECT_EQ(Cy_PIDFormBase::GetNumberStrip(), nullptr);
    EXPECT_EQ(Cy_PIDFormBase::DrawTextW(*none.painter, at, Cy_XString("12"), 0, 5, 7, nullptr), 1);
    EXPECT_EQ(Cy_PIDFormBase::DrawTextW(*none.painter, at, Cy_XString(""), 0, 5, 7, strip.Image()), 1);
    EXPECT_EQ(none.Drawn(), Cy_Rect());

    // Vertical text reads upward: the first character lowest.
    Canvas vertical(40, 40);
    Cy_Point column(20, 10);
    EXPECT_EQ(Cy_PIDFormBase::DrawTextW(*vertical.painter, column, Cy_XString("12"), 1, 5, 7, strip.Image()), 1);
    const double one = vertical.MeanRowOf(TiTestStrip::Cell(1));
    const double two = vertical.MeanRowOf(TiTestStrip::Cell(2));
    ASSERT_GE(one, 0);
    ASSERT_GE(two, 0);
    EXPECT_GT(one, two);
}

TEST(PIDFormBasePaint, TabOrderBadgesSideBySide)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(), 1);
    Canvas first(100, 40);
    scene.Surface()->DrawTabOrderBadge(*first.painter, 10, 20, 0, 0, 5, 12, 0);
    EXPECT_EQ(first.Drawn(), Cy_Rect(10, 8, 27, 23));
    Canvas second(100, 40);
    scene.Surface()->DrawTabOrderBadge(*second.painter, 10, 20, 0, 0, 5, 12, 1);
    EXPECT_EQ(second.Drawn(), Cy_Rect(27, 8, 49, 23));
}

TEST(PIDFormBasePaint, InvalidationNeedsTheHostsRectangle)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(200, 100), 1);
    TiRecordingSurface* surface = scene.Surface();
    const HWND window = scene.Window();
    RECT dirty{};
    ASSERT_TRUE(UpdateWindow(window));
    ASSERT_FALSE(GetUpdateRect(window, &dirty, FALSE));
    surface->m_answerClientRect = 0;
    surface->SetRedrawAllComp(0);
    surface->InvalidateForm();
    EXPECT_EQ(surface->GetRedrawAllComp(), 1);
    EXPECT_FALSE(GetUpdateRect(window, &dirty, FALSE));

    surface->m_answerClientRect = 1;
    surface->m_log.clear();
    EXPECT_EQ(surface->SetAnimationLock(1), 1);
    EXPECT_EQ(surface->GetAnimationLock(), 1);
    EXPECT_EQ(surface->Count("GetHandledWndClientRect"), 0u);
    EXPECT_FALSE(GetUpdateRect(window, &dirty, FALSE));
    EXPECT_EQ(surface->SetAnimationLock(0), 1);
    EXPECT_EQ(surface->Count("GetHandledWndClientRect"), 1u);
    EXPECT_TRUE(GetUpdateRect(window, &dirty, FALSE));
    ASSERT_TRUE(UpdateWindow(window));
    ASSERT_FALSE(GetUpdateRect(window, &dirty, FALSE));
    Cy_Rect part(10, 10, 20, 20);
    surface->InvalidateFormRect(&part);
    EXPECT_TRUE(GetUpdateRect(window, &dirty, FALSE));
}

TEST(PIDFormBasePaint, HooksRunInPaintOrder)
{
    TiSurfaceScene scene;
    ASSERT_EQ(scene.InitSurface(300, 200), 1);
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("simple.jfdl")), 1);
    TiRecordingSurface* surface = scene.Surface();
    surface->m_log.clear();
    ASSERT_TRUE(InvalidateRect(scene.Window(), nullptr, FALSE));
    ASSERT_TRUE(UpdateWindow(scene.Window()));
    std::vector<std::string> order;
    for (const std::string& line : surface->m_log)
        if (line.compare(0, 6, "OnDraw") == 0)
            order.push_back(line);
    const std::vector<std::string> expected = {
        "OnDrawBase painter",
        "OnDrawLayoutBack painter 0",
        "OnDrawLayout painter 0",
        "OnDrawLayoutFront painter 0",
        "OnDrawTracker painter",
        "OnDrawLayoutBack painter 1",
        "OnDrawLayout painter 1",
        "OnDrawLayoutFront painter 1",
        "OnDrawMouseTracker painter",
        "OnDrawTabOrderView painter",
    };
    EXPECT_EQ(order, expected);
}

}  // namespace PIDFormBasePaintTest
