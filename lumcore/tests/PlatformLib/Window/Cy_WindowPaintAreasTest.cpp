// What a window's paint puts on screen when only parts of it are invalid:
// far areas repainted on their own leave every other pixel as it was and
// show what a full repaint shows, and the white under the tree is left out
// only where a child of the root surely paints every pixel itself. The
// scenes read what the window shows, so they run on the headless back end
// and, under a display, on the GTK one.
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

using cy_paint_test::PaintComponent;

class Cy_WindowPaintAreasScene : public cy_paint_test::PaintScene {
protected:
    // The pixels of image inside (inside set) or outside every one of
    // areas that differ from expected's, as "x,y" of the first and a count.
    static std::string Differences(const plat::WindowPixels& image, const plat::WindowPixels& expected,
                                   const std::vector<Cy_Rect>& areas, bool inside)
    {
        if (image.width != expected.width || image.height != expected.height)
            return "sizes differ";
        int count = 0;
        std::string first;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const bool in = std::any_of(areas.begin(), areas.end(), [&](const Cy_Rect& r) {
                    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                });
                const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 4;
                if (in != inside || std::equal(&image.bgra[at], &image.bgra[at] + 4, &expected.bgra[at]))
                    continue;
                if (count++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y);
            }
        return count ? std::to_string(count) + " pixels, the first at " + first : "";
    }
};

}  // namespace

// Two small components in opposite corners change colour and ask to be
// repainted: only their rectangles reach the screen (a pixel of the back
// buffer between them, changed behind the paint's back, stays unseen), and
// those show exactly what a full repaint shows. The left edges are odd so
// the rows start off any alignment.
TEST_F(Cy_WindowPaintAreasScene, TwoFarAreasPresentTheirPixelsAndNothingElse)
{
    Cy_ContainerCanvas* root = MakeWindow(240, 160, 0xFFD0D8E0);
    Cy_ContainerCanvas* middle = Container(root, Cy_Rect(40, 30, 200, 130), 0xFF204060);
    Of(middle)->text = "between the two";
    Of(middle)->textColour = 0xFFFFFFFF;
    Cy_ContainerCanvas* first = Container(root, Cy_Rect(3, 5, 30, 21), 0xFF3060C0);
    Cy_ContainerCanvas* second = Container(root, Cy_Rect(207, 139, 237, 157), 0xFF3060C0);
    Of(first)->text = "a";
    PaintAll();
    const plat::WindowPixels before = Presented();

    Of(first)->fill = 0xFFC03030;
    Of(second)->fill = 0xFF30A040;
    Cy_WindowImageBitmap& buffer = Window()->GetPainter()->GetWindowImageBitmap();
    buffer.GetPixels()[80 * 240 + 20] = 0xFF010203;
    first->RedrawCanvas(4);
    second->RedrawCanvas(4);
    Paint();
    const plat::WindowPixels partial = Presented();
    const std::vector<Cy_Rect> areas{Cy_Rect(3, 5, 30, 21), Cy_Rect(207, 139, 237, 157)};
    EXPECT_EQ(Differences(partial, before, areas, false), "");
    EXPECT_EQ(PixelAt(10, 18), 0xFFC03030u);
    EXPECT_EQ(PixelAt(230, 150), 0xFF30A040u);

    PaintAll();
    EXPECT_EQ(Differences(partial, Presented(), areas, true), "");
}

// The buffer is filled with a stale colour before a full repaint: the
// window must show what the repaint over the white shows. The white is
// left out only where the root, or a client child of a root that paints
// its children straight into the buffer, has an opaque background; a
// child's frame is not part of that, painted (an opaque frame colour) or
// not. Each other row shows white (or the white through a blend) where a
// wrong leaving-out would show the stale colour.
TEST_F(Cy_WindowPaintAreasScene, AStaleBufferUnderAnOpaqueChildPaintsAsOverTheClear)
{
    constexpr uint32_t kStale = 0xFF00FF00u;
    const struct {
        const char* what;
        Cy_Rect child;
        const char* background;
        uint32_t fill;
        int32_t rootMargin;  // on each side, painted by nothing
        int rootOpacity;
        int32_t childMargin;  // on each side
        uint32_t childFrame;  // 0: the child's margin painted by nothing
    } rows[] = {
        {"a child fills the window", Cy_Rect(0, 0, 60, 40), "#ff0000", 0xFFFF0000, 0, 100, 0, 0},
        {"a column left uncovered", Cy_Rect(0, 0, 59, 40), "#ff0000", 0xFFFF0000, 0, 100, 0, 0},
        {"a translucent child", Cy_Rect(0, 0, 60, 40), "#ff000080", 0x80FF0000, 0, 100, 0, 0},
        {"a child over a root's margin, clipped", Cy_Rect(-3, -3, 57, 37), "#ff0000", 0xFFFF0000, 3, 100, 0, 0},
        {"a half transparent root", Cy_Rect(0, 0, 60, 40), "#ff0000", 0xFFFF0000, 0, 50, 0, 0},
        {"a child with a painted frame", Cy_Rect(0, 0, 60, 40), "#ff0000", 0xFFFF0000, 0, 100, 2, 0xFF0000FF},
        {"a child with an unpainted frame", Cy_Rect(0, 0, 60, 40), "#ff0000", 0xFFFF0000, 0, 100, 2, 0},
        {"a framed child off the top left", Cy_Rect(-10, -10, 50, 30), "#ff0000", 0xFFFF0000, 0, 100, 2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        Cy_ContainerCanvas* root = MakeWindow(60, 40, 0);
        PaintComponent* own = Of(root);
        std::fill(std::begin(own->margins), std::end(own->margins), row.rootMargin);
        if (row.rootOpacity < 100)
            (void)root->UpdateOpacity(row.rootOpacity);
        Cy_ContainerCanvas* child = Container(root, row.child, row.fill);
        PaintComponent* filler = Of(child);
        std::fill(std::begin(filler->margins), std::end(filler->margins), row.childMargin);
        filler->frame = row.childFrame;
        filler->canvas = child;
        (void)filler->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(row.background)));
        PaintAll();
        const plat::WindowPixels clean = Presented();

        Cy_WindowImageBitmap& buffer = Window()->GetPainter()->GetWindowImageBitmap();
        std::fill_n(buffer.GetPixels(), size_t(buffer.GetWidth()) * buffer.GetHeight(), kStale);
        PaintAll();
        EXPECT_EQ(Differences(Presented(), clean, {Cy_Rect(0, 0, 60, 40)}, true), "");
        filler->canvas = nullptr;
    }
}

// A root without a background under many small children and one that
// fills the window: the look for the filling child leaps over the small
// ones, wherever the filling one stands among them, and the repaint over a
// stale buffer still shows what the repaint over the white shows, over
// the whole window and over one small child's area.
TEST_F(Cy_WindowPaintAreasScene, AStaleBufferUnderOneFillerAmongManyPaintsAsOverTheClear)
{
    constexpr uint32_t kStale = 0xFF00FF00u;
    const struct {
        const char* what;
        int fillerAt;  // among the small children; -1: none
        Cy_Rect filler;
    } rows[] = {
        {"the filler below them all", 0, Cy_Rect(0, 0, 160, 120)},
        {"the filler in the middle", 150, Cy_Rect(0, 0, 160, 120)},
        {"the filler above them all", 300, Cy_Rect(0, 0, 160, 120)},
        {"the filler over the left half", 300, Cy_Rect(0, 0, 80, 120)},
        {"no filler", -1, Cy_Rect()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        Cy_ContainerCanvas* root = MakeWindow(160, 120, 0);
        PaintComponent* filler = nullptr;
        for (int i = 0; i <= 300; ++i) {
            if (i == row.fillerAt) {
                filler = Of(Container(root, row.filler, 0xFFFF0000));
                filler->canvas = root->GetChildCanvas(root->GetChildCount() - 1);
                (void)filler->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#ff0000")));
            }
            if (i < 300) {
                const int32_t x = (i % 20) * 8, y = (i / 20) * 8;
                Container(root, Cy_Rect(x + 1, y + 1, x + 7, y + 7), 0xFF3060C0 + uint32_t(i));
            }
        }
        PaintAll();
        const plat::WindowPixels clean = Presented();

        Cy_WindowImageBitmap& buffer = Window()->GetPainter()->GetWindowImageBitmap();
        std::fill_n(buffer.GetPixels(), size_t(buffer.GetWidth()) * buffer.GetHeight(), kStale);
        PaintAll();
        EXPECT_EQ(Differences(Presented(), clean, {Cy_Rect(0, 0, 160, 120)}, true), "");

        std::fill_n(buffer.GetPixels(), size_t(buffer.GetWidth()) * buffer.GetHeight(), kStale);
        Cy_Canvas* small = root->GetChildCanvas(root->GetChildCount() / 2);
        Cy_Rect area;
        small->GetCanvasRect(area, CY_COORD_ROOTWINDOW, nullptr, nullptr);
        (void)small->RedrawCanvas(4);
        Paint();
        EXPECT_EQ(Differences(Presented(), clean, {area}, true), "");
        if (filler)
            filler->canvas = nullptr;
    }
}

// A child moved to a new rectangle in one step, larger or smaller, near or
// far: the repaint that follows shows what a full repaint shows, the old
// place cleared and the new one drawn.
TEST_F(Cy_WindowPaintAreasScene, AMovedChildRepaintsItsOldAndItsNewPlace)
{
    const struct {
        const char* what;
        Cy_Rect to;
    } rows[] = {
        {"moved and shrunk, partly out of the old place", Cy_Rect(50, 40, 80, 60)},
        {"moved and shrunk, far away", Cy_Rect(90, 60, 110, 75)},
        {"moved and grown", Cy_Rect(5, 5, 90, 70)},
        {"shrunk in place", Cy_Rect(10, 10, 30, 25)},
        {"moved only", Cy_Rect(40, 20, 90, 60)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        Cy_ContainerCanvas* root = MakeWindow(120, 80, 0xFFD0D8E0);
        Cy_ContainerCanvas* child = Container(root, Cy_Rect(10, 10, 60, 50), 0xFF3060C0);
        PaintAll();
        (void)child->MovePosition(row.to);
        Paint();
        const plat::WindowPixels partial = Presented();
        PaintAll();
        EXPECT_EQ(Differences(partial, Presented(), {Cy_Rect(0, 0, 120, 80)}, true), "");
    }
}
