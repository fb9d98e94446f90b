// Canvas coordinates: the rectangle kinds through margins, scrolling and
// non-client placement, conversions from the root window, transforms and
// scale factors on rectangles and points, and the point test.
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "tests/doubles/Cy_TestComponent.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using CanvasPtr = Cy_ObjectPtrT<Cy_Canvas>;
using ContainerPtr = Cy_ObjectPtrT<Cy_ContainerCanvas>;
using ComponentPtr = Cy_ObjectPtrT<Cy_TestComponent>;

// A root container at (0, 0)-(500, 400) whose component reports margins
// 2, 30, 2, 2, with a client child and a non-client child, both stored at
// (10, 20)-(110, 70).
struct MarginTree : ::testing::Test {
    ComponentPtr rootComponent{new Cy_TestComponent};
    ContainerPtr root{new Cy_ContainerCanvas};
    ContainerPtr child{new Cy_ContainerCanvas};
    CanvasPtr ncChild{new Cy_Canvas};

    MarginTree()
    {
        rootComponent->nc[0] = 2;
        rootComponent->nc[1] = 30;
        rootComponent->nc[2] = 2;
        rootComponent->nc[3] = 2;
        root->Create(rootComponent, nullptr, nullptr, Cy_Rect(0, 0, 500, 400), 0, 0);
        child->Create(nullptr, root, nullptr, Cy_Rect(10, 20, 110, 70), 0, 0);
        ncChild->Create(nullptr, root, nullptr, Cy_Rect(10, 20, 110, 70), -2, 0);
    }
    static Cy_Rect Canvas(const Cy_Canvas* c, int kind)
    {
        Cy_Rect r;
        c->GetCanvasRect(r, _CYCANVASCOORDINATE(kind), nullptr, nullptr);
        return r;
    }
    static Cy_Rect Client(const Cy_Canvas* c, int kind)
    {
        Cy_Rect r;
        c->GetClientRect(r, _CYCANVASCOORDINATE(kind), nullptr, nullptr);
        return r;
    }
};

}  // namespace

TEST_F(MarginTree, RootOffsetMovesRootWindowRectangles)
{
    root->SetRootCanvasOffset(Cy_Point(25, 15));
    EXPECT_EQ(root->GetRootCanvasOffset(), Cy_Point(25, 15));
    EXPECT_EQ(Canvas(child, 5), Cy_Rect(37, 65, 137, 115));
    EXPECT_EQ(Canvas(child, 2), Cy_Rect(10, 20, 110, 70));
    int x = 0, y = 0;
    child->ConvertRootWindowCoord(37, 65, &x, &y, CY_CONVERT_TO_CANVAS);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(MarginTree, RootWindowRectanglesFollowMarginsAndScroll)
{
    EXPECT_EQ(Canvas(child, 6), Cy_Rect(12, 50, 112, 100));
    EXPECT_EQ(Canvas(child, 5), Cy_Rect(12, 50, 112, 100));
    EXPECT_EQ(Canvas(ncChild, 6), Cy_Rect(10, 20, 110, 70));
    root->SetVScrollPos(40);
    EXPECT_EQ(Canvas(child, 6), Cy_Rect(12, 10, 112, 60));
    EXPECT_EQ(Canvas(ncChild, 6), Cy_Rect(10, 20, 110, 70));  // whatever the scroll
    root->SetHScrollPos(-7);
    EXPECT_EQ(Canvas(ncChild, 5), Cy_Rect(10, 20, 110, 70));
    EXPECT_EQ(Canvas(child, 5), Cy_Rect(19, 10, 119, 60));
}

TEST_F(MarginTree, CanvasAndClientKinds)
{
    // The root with margins 2, 30, 2, 2 and size 500 x 400.
    EXPECT_EQ(Canvas(root, 0), Cy_Rect(-2, -30, 498, 370));
    EXPECT_EQ(Client(root, 0), Cy_Rect(0, 0, 496, 368));
    EXPECT_EQ(Client(root, 1), Cy_Rect(2, 30, 498, 398));
    EXPECT_EQ(Client(root, 2), Cy_Rect(2, 30, 498, 398));
    EXPECT_EQ(Client(root, 6), Cy_Rect(2, 30, 498, 398));
    EXPECT_EQ(Canvas(child, 1), Cy_Rect(0, 0, 100, 50));
    EXPECT_EQ(Canvas(child, 2), Cy_Rect(10, 20, 110, 70));
    EXPECT_EQ(Canvas(child, 3), Cy_Rect(12, 50, 112, 100));  // the root's corner is (0, 0)

    // A grandchild: its client rectangle in the root window sums both levels.
    ComponentPtr inner(new Cy_TestComponent);
    inner->nc[0] = inner->nc[1] = inner->nc[2] = inner->nc[3] = 1;
    child->AttachObject(inner);
    child->ResetNCSize(0);
    CanvasPtr grandchild(new Cy_Canvas);
    grandchild->Create(nullptr, child, nullptr, Cy_Rect(5, 5, 15, 25), 0, 0);
    EXPECT_EQ(Canvas(grandchild, 6), Cy_Rect(18, 56, 28, 76));
    EXPECT_EQ(Canvas(grandchild, 3), Cy_Rect(18, 56, 28, 76));
    EXPECT_EQ(Client(child, 6), Cy_Rect(13, 51, 111, 99));
    child->SetVScrollPos(6);
    EXPECT_EQ(Canvas(grandchild, 6), Cy_Rect(18, 50, 28, 70));
    EXPECT_EQ(Canvas(grandchild, 3), Cy_Rect(18, 56, 28, 76));  // kind 3 ignores scrolling

    // A sub-rectangle is relative to the canvas (or client) corner.
    const Cy_Rect sub(1, 2, 3, 4);
    Cy_Rect out;
    child->GetCanvasRect(out, CY_COORD_ROOTPLAIN, nullptr, &sub);
    EXPECT_EQ(out, Cy_Rect(13, 52, 15, 54));
    child->GetClientRect(out, CY_COORD_ROOTPLAIN, nullptr, &sub);
    EXPECT_EQ(out, Cy_Rect(14, 53, 16, 55));  // its own scrolling moves only its content
}

TEST_F(MarginTree, ClientRectangleNeverTurnsOver)
{
    rootComponent->nc[0] = 300;
    rootComponent->nc[2] = 300;
    EXPECT_EQ(Client(root, 2), Cy_Rect(300, 30, 300, 398));
    // Kept margins answer the client kind without asking, alike: the first
    // ask measures and keeps, the second reads what was kept.
    root->ResetNCSize(1);
    EXPECT_EQ(Client(root, 0), Cy_Rect(0, 0, 0, 368));
    EXPECT_EQ(Client(root, 0), Cy_Rect(0, 0, 0, 368));
    EXPECT_EQ(Canvas(root, 1), Cy_Rect(0, 0, 500, 400));
}

TEST_F(MarginTree, PointTests)
{
    struct Case {
        Cy_Point point;
        int expected;
    };
    const Case cases[] = {
        {{50, 60}, 1},   // the child's client area
        {{12, 50}, 1},   // its top-left corner is inside
        {{112, 60}, 0},  // the right edge is outside
        {{50, 100}, 0},  // and the bottom edge
        {{11, 60}, 0},   // left of it
    };
    for (const Case& c : cases)
        EXPECT_EQ(child->HitTestCanvas(c.point, CY_COORD_ROOTWINDOW), c.expected) << c.point.x << "," << c.point.y;
    // The root's margins are its non-client part.
    EXPECT_EQ(root->HitTestCanvas(Cy_Point(250, 10), CY_COORD_ROOTWINDOW), 3);
    EXPECT_EQ(root->PtInCanvas(Cy_Point(250, 100), CY_COORD_ROOTWINDOW), 1);
    EXPECT_EQ(root->PtInCanvas(Cy_Point(500, 100), CY_COORD_ROOTWINDOW), 0);
}

TEST_F(MarginTree, ConversionsFromTheRootWindow)
{
    int32_t x = 0, y = 0;
    child->ConvertRootWindowCoord(20, 60, &x, &y, CY_CONVERT_TO_CANVAS);
    EXPECT_EQ(Cy_Point(x, y), Cy_Point(8, 10));
    child->ConvertRootWindowCoord(20, 60, &x, &y, CY_CONVERT_TO_CLIENT);
    EXPECT_EQ(Cy_Point(x, y), Cy_Point(8, 10));  // no margins of its own
    root->ConvertRootWindowCoord(20, 60, &x, &y, CY_CONVERT_TO_CLIENT);
    EXPECT_EQ(Cy_Point(x, y), Cy_Point(18, 30));
    // Outside any window the screen is the root window.
    child->ConvertRootWindowCoord(20, 60, &x, &y, CY_CONVERT_TO_SCREEN);
    EXPECT_EQ(Cy_Point(x, y), Cy_Point(20, 60));
    Cy_Rect out;
    child->ConvertRootWindowRect(Cy_Rect(20, 60, 30, 65), &out, CY_CONVERT_TO_CANVAS);
    EXPECT_EQ(out, Cy_Rect(8, 10, 18, 15));
    EXPECT_EQ(Canvas(child, 4), Cy_Rect(12, 50, 112, 100));

    Cy_Rect r(5, 5, 9, 9);
    child->ConvertClientRect(r, CY_COORD_CLIENT);
    EXPECT_EQ(r, Cy_Rect(0, 0, 4, 4));
    r = Cy_Rect(5, 5, 9, 9);
    child->ConvertCanvasRect(r, CY_COORD_CANVAS);
    EXPECT_EQ(r, Cy_Rect(-5, -15, -1, -11));
    child->ConvertCanvasRect(r, CY_COORD_ROOTWINDOW);
    EXPECT_EQ(r, Cy_Rect(12, 50, 112, 100));
    r = Cy_Rect(0, 0, 1, 1);
    root->ConvertCanvasRect(r, CY_COORD_CLIENT);
    EXPECT_EQ(r, Cy_Rect(-2, -30, 498, 370));
}

TEST(Cy_CanvasCoordTest, RotationBoundsTruncateTheCornerAndRoundTheFarEdges)
{
    ContainerPtr root(new Cy_ContainerCanvas);
    root->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 500, 400), 0, 0);
    CanvasPtr canvas(new Cy_Canvas);
    canvas->Create(nullptr, root, nullptr, Cy_Rect(100, 100, 200, 150), 0, 0);
    Cy_Transform transform;
    transform.SetRotate(90);
    canvas->UpdateTransform(&transform);
    Cy_Rect r;
    canvas->GetCanvasRect(r, CY_COORD_ROOTWINDOW, nullptr, nullptr);
    EXPECT_EQ(r.Width(), 50);
    EXPECT_EQ(r.Height(), 100);
    EXPECT_EQ(canvas->GetCanvasRect(), Cy_Rect(100, 100, 200, 150));  // stored form untouched

    // Fractions: the near edges are truncated, the far ones rounded.
    Cy_Transform scale;
    scale.SetScale(0.25, 0.25);
    canvas->UpdateTransform(&scale);
    canvas->SetCanvasRect(Cy_Rect(100, 100, 110, 106));  // 10 x 6 -> 2.5 x 1.5
    canvas->GetCanvasRect(r, CY_COORD_ROOTWINDOW, nullptr, nullptr);
    EXPECT_EQ(r, Cy_Rect(100, 100, 103, 102));

    // A unit transform changes nothing.
    Cy_Transform unit;
    canvas->UpdateTransform(&unit);
    canvas->GetCanvasRect(r, CY_COORD_ROOTWINDOW, nullptr, nullptr);
    EXPECT_EQ(r, Cy_Rect(100, 100, 110, 106));
    Cy_Point p(105, 103);
    canvas->GetInversedPoint(&p, nullptr, 0);
    EXPECT_EQ(p, Cy_Point(105, 103));
}

TEST(Cy_CanvasCoordTest, TransformedCanvasIsHitThroughItsInverse)
{
    ContainerPtr root(new Cy_ContainerCanvas);
    root->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 500, 400), 0, 0);
    ContainerPtr canvas(new Cy_ContainerCanvas);
    canvas->Create(nullptr, root, nullptr, Cy_Rect(100, 100, 200, 150), 0, 0);
    Cy_Transform scale;
    scale.SetScale(2, 2);
    canvas->UpdateTransform(&scale);
    // Drawn at (100, 100)-(300, 200): a point beyond the stored rectangle
    // hits once mapped back.
    EXPECT_EQ(canvas->HitTestCanvas(Cy_Point(250, 180), CY_COORD_ROOTWINDOW), 1);
    EXPECT_EQ(root->HitTestCanvases(Cy_Point(250, 180), 0), canvas.Get());
    EXPECT_EQ(canvas->HitTestCanvas(Cy_Point(300, 180), CY_COORD_ROOTWINDOW), 0);
    Cy_Point p(250, 180);
    root->GetTransformedPoint(&p, canvas, 0);
    EXPECT_EQ(p, Cy_Point(400, 260));
}

TEST(Cy_CanvasCoordTest, ScaleFactorOfAContainerAppliesToItsContent)
{
    ContainerPtr root(new Cy_ContainerCanvas);
    root->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 500, 400), 0, 0);
    ContainerPtr zoomed(new Cy_ContainerCanvas);
    zoomed->Create(nullptr, root, nullptr, Cy_Rect(0, 0, 200, 200), 0, 0);
    ComponentPtr component(new Cy_TestComponent);
    CanvasPtr item(new Cy_Canvas);
    item->Create(component, zoomed, nullptr, Cy_Rect(10, 10, 20, 20), 0, 0);
    component->canvas = item;  // the canvas the scale is measured for

    zoomed->SetScaleFactor(1.0);
    Cy_Rect r;
    item->GetCanvasRect(r, CY_COORD_ROOTWINDOW, nullptr, nullptr);
    EXPECT_EQ(r, Cy_Rect(10, 10, 20, 20));

    zoomed->SetScaleFactor(2.0);
    item->GetCanvasRect(r, CY_COORD_ROOTWINDOW, nullptr, nullptr);
    EXPECT_EQ(r, Cy_Rect(20, 20, 40, 40));
    EXPECT_EQ(item->HitTestCanvas(Cy_Point(25, 25), CY_COORD_ROOTWINDOW), 1);
    EXPECT_EQ(zoomed->HitTestCanvases(Cy_Point(25, 25), 0), zoomed.Get());  // a plain item stays with it
    Cy_Point p(25, 25);
    root->GetInversedPoint(&p, item, 0);
    EXPECT_EQ(p, Cy_Point(12, 12));
    p = Cy_Point(12, 12);
    zoomed->GetTransformedPoint(&p, item, 0);
    EXPECT_EQ(p, Cy_Point(12, 12));  // the container's own factor is not on the way up to it

    // A factor has no bounds; what it scales past the int32 range stops at
    // the range's end on the same side.
    zoomed->SetScaleFactor(1e12);
    item->GetCanvasRect(r, CY_COORD_ROOTWINDOW, nullptr, nullptr);
    EXPECT_EQ(r, Cy_Rect(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX));
    zoomed->SetScaleFactor(1e-12);
    p = Cy_Point(25, -25);
    root->GetInversedPoint(&p, item, 0);
    EXPECT_EQ(p, Cy_Point(INT32_MAX, INT32_MIN));
}

TEST_F(MarginTree, ScriptRectanglesTakeTheKindArgument)
{
    // Each call answers a new Rect; no argument means the parent's
    // coordinates for the canvas and the client's own for the client area.
    const auto call = [](Cy_Canvas* canvas, const char* method, const Cy_Variant* args, int argc) {
        Cy_Variant result;
        EXPECT_EQ(canvas->CallMethod(Cy_XString(method), args, argc, result), 0);
        Cy_RectObject* rect = CyGraphicArgument<Cy_RectObject>(result);
        return rect ? rect->rect : Cy_Rect(-1, -1, -1, -1);
    };
    EXPECT_EQ(call(child, "getCanvasRect", nullptr, 0), Cy_Rect(10, 20, 110, 70));
    EXPECT_EQ(call(root, "getClientRect", nullptr, 0), Cy_Rect(0, 0, 496, 368));
    const Cy_Variant canvasKind(int32_t(1));
    EXPECT_EQ(call(child, "getCanvasRect", &canvasKind, 1), Cy_Rect(0, 0, 100, 50));
    const Cy_Variant rootPlain(Cy_XString("6"));
    EXPECT_EQ(call(root, "getClientRect", &rootPlain, 1), Cy_Rect(2, 30, 498, 398));

    Cy_Variant first, second;
    child->CallMethod(Cy_XString("getCanvasRect"), nullptr, 0, first);
    child->CallMethod(Cy_XString("getCanvasRect"), nullptr, 0, second);
    EXPECT_NE(first.ToObject(), second.ToObject());
}
