// The scene graph: rectangles by node kind, scaling, the dirty rectangle,
// culling, point conversions and the point and rectangle hit tests.
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumrt {
namespace {

Cy_SGElement* Element(intptr_t id)
{
    return reinterpret_cast<Cy_SGElement*>(id);
}

template <class T>
T* Add(Cy_SGNode* parent, const Cy_Rect& bound, intptr_t element = 0)
{
    auto* node = new T;
    node->SetBoundRect(bound);
    node->SetElement(Element(element));
    parent->AddChildNode(node);
    return node;
}

tagCY_SG_BORDER_EACHSIDE_INFO* Side(int32_t width)
{
    auto* side = new tagCY_SG_BORDER_EACHSIDE_INFO;
    side->width = width;
    return side;
}

TEST(Cy_SceneGraph, DirtyRectangleGrowsAndIsClippedToTheWindow)
{
    struct Row { Cy_Rect start, add, result; } rows[] = {
        {{10, 10, 20, 20}, {0, 0, 0, 0}, {0, 0, 20, 20}},  // an empty rectangle still counts
        {{}, {0, 0, 0, 0}, {}},
        {{}, {5, 5, 9, 9}, {5, 5, 9, 9}},
        {{10, 10, 20, 20}, {90, 40, 130, 70}, {10, 10, 100, 50}},  // beyond the window: clipped
        {{}, {-10, -10, 5, 5}, {0, 0, 5, 5}},
        {{}, {120, 0, 130, 10}, {}},  // wholly outside: nothing pending
    };
    for (const Row& row : rows) {
        Cy_SceneGraph graph(nullptr, 100, 50);
        graph.ExpendDirtyRect(row.start);
        graph.ExpendDirtyRect(row.add);
        EXPECT_EQ(graph.GetDirtyRect(), row.result);
    }
    // Nothing dirty: 0 and no painting, even without a window to paint.
    Cy_SceneGraph graph(nullptr, 100, 50);
    EXPECT_EQ(graph.PreRenderDirtyRect(), 0);
    // A negative scene size normalises.
    graph.SetSceneSize(-30, 20);
    EXPECT_EQ(graph.GetSceneRect(), (Cy_Rect{-30, 0, 0, 20}));
}

TEST(Cy_SceneGraph, RectanglesByNodeKind)
{
    Cy_SceneGraph graph(nullptr, 400, 400);
    auto* control = Add<Cy_SGControlNode>(graph.GetRoot(), {10, 20, 110, 80});
    auto* border = new tagCY_SG_BORDER_INFO;
    border->left = Side(1);
    border->top = Side(2);
    border->right = Side(3);
    border->bottom = Side(4);
    control->SetBorderRecord(border);
    Cy_Rect r;
    control->GetClientRect(r);
    EXPECT_EQ(r, (Cy_Rect{0, 0, 96, 54}));
    control->GetClientRectForParent(r);
    EXPECT_EQ(r, (Cy_Rect{11, 22, 107, 76}));
    // Rounded per-side: the first side of top, right, left, bottom for all
    // in the client rectangle; each its own for the parent's.
    border->type = 1;
    border->radiusX = border->radiusY = 4;
    control->GetClientRect(r);
    EXPECT_EQ(r, (Cy_Rect{0, 0, 96, 56}));
    control->GetClientRectForParent(r);
    EXPECT_EQ(r, (Cy_Rect{11, 22, 107, 76}));
    border->uniform = 1;
    border->uniformSide = Side(5);
    control->GetClientRect(r);
    EXPECT_EQ(r, (Cy_Rect{0, 0, 90, 50}));
    Cy_Point offset;
    control->GetClientOffset(offset);
    EXPECT_EQ(offset.x, 5);

    // A child of the control sits at its client origin.
    auto* child = Add<Cy_SGNode>(control, {0, 0, 10, 10});
    child->GetRealBoundRect(r = {}, 0);
    EXPECT_EQ(r, (Cy_Rect{15, 25, 25, 35}));
    // Clipped to the client area, unless the control lets it overflow.
    child->SetBoundRect({80, 40, 120, 60});
    child->GetRealBoundRect(r = {}, 0);
    EXPECT_EQ(r, (Cy_Rect{95, 65, 105, 75}));
    control->SetOverflowClip(1);
    child->GetRealBoundRect(r = {}, 0);
    EXPECT_EQ(r, (Cy_Rect{95, 65, 135, 85}));
    // ... and the control's update rectangle then holds it.
    control->GetUpdateBoundRect(r, 1);
    EXPECT_EQ(r, (Cy_Rect{10, 20, 135, 85}));

    auto* text = Add<Cy_SGTextNode>(graph.GetRoot(), {0, 0, 50, 20});
    const int32_t padding[4] = {2, 3, 4, 5};
    text->SetPadding(padding);
    text->GetClientRect(r);
    EXPECT_EQ(r, (Cy_Rect{2, 3, 44, 12}));
    text->GetClientRectForParent(r);
    EXPECT_EQ(r, (Cy_Rect{2, 3, 46, 15}));
    // The root's own real rectangle is left as passed.
    r = {};
    graph.GetRoot()->GetRealBoundRect(r, 0);
    EXPECT_EQ(r, Cy_Rect{});
}

TEST(Cy_SceneGraph, ScaleShadowAndPointConversions)
{
    Cy_SceneGraph graph(nullptr, 400, 400);
    auto* box = Add<Cy_SGContainerNode>(graph.GetRoot(), {100, 100, 300, 300});
    box->SetScale(50);
    auto* child = Add<Cy_SGNode>(box, {10, 10, 21, 21});
    Cy_Rect r;
    child->GetRealBoundRect(r = {}, 0);
    EXPECT_EQ(r, (Cy_Rect{105, 105, 111, 111}));  // (5, 5, 11, 11) before the offset
    const Cy_Point inside = child->Window2SGNode({109, 107});
    EXPECT_EQ(inside.x, 8);
    EXPECT_EQ(inside.y, 4);
    const Cy_Point back = child->SGNode2Window({4, 2});
    EXPECT_EQ(back.x, 54);
    EXPECT_EQ(back.y, 53);

    // A shadow widens the update rectangle on its side and by its blur.
    auto* control = Add<Cy_SGControlNode>(graph.GetRoot(), {10, 10, 50, 50});
    auto* shadow = new tagCY_SG_EFFECT_SHADOW_INFO;
    shadow->offsetX = -4;
    shadow->offsetY = 6;
    shadow->blur = 2;
    control->SetShadowRecord(shadow);
    control->GetUpdateBoundRect(r, 1);
    EXPECT_EQ(r, (Cy_Rect{4, 8, 52, 58}));
    control->GetUpdateBoundRect(r, 0);
    EXPECT_EQ(r, (Cy_Rect{10, 10, 50, 50}));
    // A scrolled container moves its children.
    auto* scroll = Add<Cy_SGScrollableContainerNode>(graph.GetRoot(), {0, 200, 100, 300});
    scroll->SetScrollOffset(0, 30);
    auto* row = Add<Cy_SGNode>(scroll, {0, 40, 100, 60});
    row->GetRealBoundRect(r = {}, 0);
    EXPECT_EQ(r, (Cy_Rect{0, 210, 100, 230}));
}

TEST(Cy_SceneGraph, CullingSkipsWholeSubtreesOutsideThePaintedRectangle)
{
    Cy_SceneGraph graph(nullptr, 400, 400);
    auto* left = Add<Cy_SGContainerNode>(graph.GetRoot(), {0, 0, 100, 100});
    auto* leftChild = Add<Cy_SGNode>(left, {0, 0, 50, 50});
    auto* right = Add<Cy_SGContainerNode>(graph.GetRoot(), {200, 0, 300, 100});
    auto* rightChild = Add<Cy_SGNode>(right, {0, 0, 50, 50});
    leftChild->SetCulled(1);
    rightChild->SetCulled(0);
    graph.CullPass(graph.GetRoot(), {0, 0, 100, 100});
    EXPECT_EQ(left->GetCulled(), 0);
    EXPECT_EQ(leftChild->GetCulled(), 0);
    EXPECT_EQ(right->GetCulled(), 1);
    EXPECT_EQ(rightChild->GetCulled(), 0);  // not visited
    EXPECT_EQ(graph.GetRoot()->GetCulled(), 0);
}

// root > grand (overflow, element 1) > parent (overflow, element 2) >
// child (element 3) reaching out of parent; plus a sibling control.
struct OverflowScene {
    Cy_SceneGraph graph{nullptr, 400, 400};
    Cy_SGContainerNode* grand = Add<Cy_SGContainerNode>(graph.GetRoot(), {0, 0, 200, 200}, 1);
    Cy_SGContainerNode* parent = Add<Cy_SGContainerNode>(grand, {50, 50, 100, 100}, 2);
    Cy_SGNode* child = Add<Cy_SGNode>(parent, {40, 40, 80, 80}, 3);
    OverflowScene()
    {
        grand->SetOverflowClip(1);
        parent->SetOverflowClip(1);
    }
};

TEST(Cy_SceneGraph, PointHitTest)
{
    OverflowScene s;
    struct Row { Cy_Point point; intptr_t element; } rows[] = {
        {{120, 120}, 3},  // on the child, outside its parent: found
        {{60, 60}, 2},    // on the parent's own area
        {{95, 95}, 3},    // both: the child is in front
        {{150, 20}, 1},   // neither: the grandparent, skipping one more
        {{300, 300}, 0},  // nothing but the root: null
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.point.x);
        EXPECT_EQ(s.graph.HitTestAtPoint(row.point), Element(row.element));
    }
    EXPECT_EQ(s.graph.HitTest(nullptr, {60, 60}), nullptr);
    // An invisible node is passed over, a node without element too.
    s.child->SetVisible(0);
    EXPECT_EQ(s.graph.HitTestAtPoint({95, 95}), Element(2));
    // In design mode the invisible are hit too.
    Cy_PlatformGlobal::SetDesignMode(1);
    EXPECT_EQ(s.graph.HitTestAtPoint({95, 95}), Element(3));
    Cy_PlatformGlobal::SetDesignMode(0);
    s.parent->SetElement(nullptr);
    EXPECT_EQ(s.graph.HitTestAtPoint({60, 60}), Element(1));
}

TEST(Cy_SceneGraph, ElementsAreFoundInTheShownTreeOnly)
{
    Cy_SceneGraph graph(nullptr, 100, 100);
    auto* shown = Add<Cy_SGContainerNode>(graph.GetRoot(), {0, 0, 10, 10}, 4);
    auto* deep = Add<Cy_SGNode>(shown, {0, 0, 5, 5}, 5);
    Add<Cy_SGNode>(graph.GetUnlinkedPool(), {0, 0, 5, 5}, 6);
    EXPECT_EQ(graph.GetNodeFromElement(Element(5)), deep);
    EXPECT_EQ(graph.GetNodeFromElement(Element(6)), nullptr);
    Cy_Rect r;
    EXPECT_EQ(graph.GetElementRect(deep, r), 0);
    EXPECT_EQ(r, (Cy_Rect{0, 0, 5, 5}));
}

TEST(Cy_SceneGraph, HitTestByControlAnswersTheContainer)
{
    Cy_SceneGraph graph(nullptr, 400, 400);
    auto* form = Add<Cy_SGContainerNode>(graph.GetRoot(), {0, 0, 200, 200}, 7);
    auto* button = Add<Cy_SGControlNode>(form, {10, 10, 60, 40}, 8);
    auto* label = Add<Cy_SGTextNode>(form, {100, 100, 150, 120}, 9);
    EXPECT_EQ(graph.HitTest(graph.GetRoot(), {20, 20}), Element(8));
    EXPECT_EQ(graph.HitTestByControl(graph.GetRoot(), {20, 20}), Element(7));
    EXPECT_EQ(graph.HitTestByControl(graph.GetRoot(), {110, 110}), Element(9));
    // The window's look-ups: hit area and tooltip owner.
    EXPECT_EQ(graph.FindHitAreaNode({20, 20}), button);
    EXPECT_EQ(graph.FindHitAreaNode({110, 110}), nullptr);
    label->SetHitArea(2);
    EXPECT_EQ(graph.FindHitAreaNode({110, 110}), label);
    EXPECT_EQ(graph.FindTooltipNode({20, 20}), nullptr);
    Cy_XString tip;
    tip.SetUtf8("press");
    button->SetTooltip(tip, 0);
    EXPECT_EQ(graph.FindTooltipNode({20, 20}), button);
}

TEST(Cy_SceneGraph, RectangleHitWalk)
{
    Cy_SceneGraph graph(nullptr, 400, 400);
    Cy_SGNode* root = graph.GetRoot();
    auto* c0 = Add<Cy_SGControlNode>(root, {0, 0, 50, 50});
    auto* c1 = Add<Cy_SGControlNode>(root, {60, 0, 110, 50});
    auto* inner = Add<Cy_SGControlNode>(c1, {5, 5, 20, 20});
    auto* c2 = Add<Cy_SGControlNode>(root, {120, 0, 170, 50});
    std::vector<Cy_SGNode*> out;

    // The root's own real rectangle is empty: the walk starts at index 1.
    ASSERT_TRUE(graph.HitTestNodes(root, {0, 0, 400, 400}, 1, out));
    EXPECT_EQ(out, (std::vector<Cy_SGNode*>{c1, inner, c2}));
    // From a control that overlaps: itself, then its children.
    ASSERT_TRUE(graph.HitTestNodes(c1, {0, 0, 400, 400}, 1, out));
    EXPECT_EQ(out, (std::vector<Cy_SGNode*>{c1, inner}));
    // Partial 0 keeps only what lies wholly inside.
    ASSERT_TRUE(graph.HitTestNodes(c1, {60, 0, 100, 50}, 0, out));
    EXPECT_EQ(out, (std::vector<Cy_SGNode*>{inner}));
    EXPECT_FALSE(graph.HitTestNodes(nullptr, {0, 0, 1, 1}, 1, out));

    // An overlapping leaf ends the examination of its siblings.
    auto* box = Add<Cy_SGContainerNode>(root, {0, 100, 300, 200});
    Add<Cy_SGTextNode>(box, {0, 0, 50, 50});
    Add<Cy_SGControlNode>(box, {60, 0, 110, 50});
    ASSERT_TRUE(graph.HitTestNodes(box, {0, 100, 400, 200}, 1, out));
    EXPECT_TRUE(out.empty());
    (void)c0;
}

}  // namespace
}  // namespace lumrt
