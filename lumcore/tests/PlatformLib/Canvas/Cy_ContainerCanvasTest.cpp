// The container canvas: the three child zones and the moves that keep a
// child in its zone or carry it to another, non-client margin measuring
// and its cache, scroll notifications, hit testing of the subtree and the
// choice of the child that receives focus.
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"

#include "tests/doubles/Cy_TestComponent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using CanvasPtr = Cy_ObjectPtrT<Cy_Canvas>;
using ContainerPtr = Cy_ObjectPtrT<Cy_ContainerCanvas>;
using ComponentPtr = Cy_ObjectPtrT<Cy_TestComponent>;

// A container with children named by letters, added at the positions
// given; the zones are read back as one letter per child: n normal,
// t top-most, c non-client.
struct ZoneFixture {
    // The container is built by the fixture itself, so each test starts from an empty list. The
    // vector below holds its own reference to every child, which keeps a child usable after the
    // container has dropped it.
    ContainerPtr container{new Cy_ContainerCanvas};
    std::vector<CanvasPtr> children;

    // Only the container goes through Create; the children are plain canvases that are added but
    // never created, since the zone bookkeeping needs no more. Position 0 adds a normal child, -1
    // a top-most one and -2 a non-client one.
    explicit ZoneFixture(std::initializer_list<int> positions)
    {
        container->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
        for (int position : positions) {
            children.emplace_back(new Cy_Canvas);
            container->AddChildCanvas(children.back(), position);
        }
    }
    // The index is the creation index, not the place in the list, so f[4] names the same child
    // before and after any move.
    Cy_Canvas* operator[](int i) const { return children[size_t(i)].Get(); }
    // The children in list order as their creation indices.
    std::string Order() const
    {
        std::string order;
        for (int i = 0; i < container->GetChildCount(); ++i)
            for (size_t k = 0; k < children.size(); ++k)
                if (children[k].Get() == container->GetChildCanvas(i))
                    order += char('0' + k);
        return order;
    }
    // Reads the zones from the three counts alone. The list runs normal, top-most, non-client, so
    // with n = 5, c = 1 and t = 2 the indices 0 and 1 are normal, 2 and 3 top-most and 4
    // non-client. It does not show which child sits where; Order gives that, and the tests compare
    // both.
    std::string Zones() const
    {
        const int n = container->GetChildCount();
        const int c = container->GetNCChildCount();
        const int t = container->GetTMChildCount();
        std::string zones;
        for (int i = 0; i < n; ++i)
            zones += i < n - c - t ? 'n' : i < n - c ? 't' : 'c';
        return zones;
    }
};

}  // namespace

TEST(Cy_ContainerCanvasTest, AddPositionsFillTheZones)
{
    // The list grows as "0", "01", "012", then "0312" because the second normal child goes above
    // child 0 but below the top-most zone, and "03142" because child 4 goes above child 1 but
    // below the non-client child.
    ZoneFixture f{0, -1, -2, 0, -1};
    EXPECT_EQ(f.Order(), "03142");
    EXPECT_EQ(f.Zones(), "nnttc");
    EXPECT_EQ(f.container->GetTMChildCount(), 2);
    EXPECT_EQ(f.container->GetNCChildCount(), 1);

    // 0x7FFF puts child 1 in front of child 0, at the bottom of the z-order. Position 5 lies past
    // the end of a list of two and puts child 2 last.
    ZoneFixture g{0, 0x7FFF, 5};
    EXPECT_EQ(g.Order(), "102");
}

TEST(Cy_ContainerCanvasTest, ZOrderStaysInsideTheZone)
{
    // Order 0 3 | 1 4 | 2: normal, top-most, non-client.
    struct Case {
        const char* op;
        int child;
        int result;
        const char* order;
    };
    // A higher list index is nearer the top, so "front" and "next" move right and "back" and
    // "prev" move left. The result is 1 when the child changed place and 0 when it was already at
    // the limit of its zone.
    const Case cases[] = {
        {"front", 0, 1, "30142"},  // stops below the first top-most child
        {"front", 3, 0, "03142"},  // already at the top of its zone
        {"back", 4, 1, "03412"},   // stops above the last normal child
        {"back", 0, 0, "03142"},
        {"next", 1, 1, "03412"},
        {"next", 4, 0, "03142"},
        {"prev", 1, 0, "03142"},
        {"prev", 3, 1, "30142"},
        {"front", 2, 0, "03142"},  // the only non-client child
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.child));
        // Each case gets a new fixture, so every expected order is relative to "03142" and not to
        // the outcome of the case before.
        ZoneFixture f{0, -1, -2, 0, -1};
        Cy_Canvas* child = f[c.child];
        const std::string op = c.op;
        const int result = op == "front" ? f.container->BringChildToFront(child)
                           : op == "back" ? f.container->BringChildToBack(child)
                           : op == "next" ? f.container->BringChildToNext(child)
                                          : f.container->BringChildToPrev(child);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(f.Order(), c.order);
        // Moves within a zone must leave the zone counts as they were, whatever the result.
        EXPECT_EQ(f.Zones(), "nnttc");
    }
    // A canvas brings itself forward through its container.
    ContainerPtr parent(new Cy_ContainerCanvas);
    // Both are added at position 0, so the list is x, y. Bringing x to the front makes it y, x;
    // there is then nothing above x for BringToNext, while BringToPrev can still swap it back.
    CanvasPtr x(new Cy_Canvas), y(new Cy_Canvas);
    x->Create(nullptr, parent, nullptr, Cy_Rect(), 0, 0);
    y->Create(nullptr, parent, nullptr, Cy_Rect(), 0, 0);
    EXPECT_EQ(x->BringToFront(), 1);
    EXPECT_EQ(parent->GetChildCanvas(1), x.Get());
    EXPECT_EQ(x->BringToNext(), 0);
    EXPECT_EQ(x->BringToPrev(), 1);
}

TEST(Cy_ContainerCanvasTest, MovesBetweenZones)
{
    struct Case {
        const char* name;
        // The lists are initialised in place as part of the array, which keeps their backing
        // storage alive as long as the cases. An initializer_list filled by a later assignment
        // would point to storage that is already gone.
        std::initializer_list<int> positions;
        const char* op;
        int child;
        int result;
        const char* order;
        const char* zones;
    };
    // The order and the counts are checked together because some moves change only one of them. In
    // the last case child 0 stays at index 0 and the list still reads "01"; only the non-client
    // count drops, from 2 to 1.
    const Case cases[] = {
        // The only normal child under one top-most child becomes the top of
        // the top-most zone.
        {"normal to top-most", {0, -1}, "topmost", 0, 1, "10", "tt"},
        {"top-most already on top", {0, -1}, "topmost", 1, 0, "01", "nt"},
        {"non-client to top-most", {0, -1, -2}, "topmost", 2, 1, "021", "ntt"},
        {"normal to non-client", {0, -1, -2}, "nonclient", 0, 1, "120", "tcc"},
        {"top-most to non-client", {0, -1, -2}, "nonclient", 1, 1, "021", "ncc"},
        {"non-client already last", {0, -2}, "nonclient", 1, 0, "01", "nc"},
        {"top-most to client", {0, 0, -1}, "client", 2, 1, "021", "nnn"},
        // The child takes the last normal index, below the last normal child.
        {"non-client to client", {0, -1, -2}, "client", 2, 1, "201", "nnt"},
        {"normal already last", {0, 0, -1}, "client", 1, 1, "012", "nnt"},
        {"only child to top-most", {0}, "topmost", 0, 1, "0", "t"},
        {"non-client to an empty client", {-2, -2}, "client", 0, 1, "01", "nc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneFixture f{c.positions};
        const std::string op = c.op;
        Cy_Canvas* child = f[c.child];
        // The move to non-client puts the child last in the whole list, while a non-client child
        // that becomes top-most enters at the bottom of that zone, giving "021" and not "012".
        // BringChildToClient answers 1 for a normal child that already stands last, unlike the
        // other two moves, which answer 0 when nothing changes.
        const int result = op == "topmost"     ? f.container->BringChildToTopMost(child)
                           : op == "nonclient" ? f.container->BringChildToNonClient(child)
                                               : f.container->BringChildToClient(child);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(f.Order(), c.order);
        EXPECT_EQ(f.Zones(), c.zones);
    }
}

TEST(Cy_ContainerCanvasTest, RemovingAChildKeepsTheZonesCounted)
{
    ZoneFixture f{0, -1, -2, 0, -1};
    // Child 4 is made the remembered focus child first, so that its removal has to clear that
    // pointer as well as lower the top-most count.
    f.container->SetLastFocusedChild(f[4]);
    f.container->DelChildCanvas(f[4]);
    EXPECT_EQ(f.Zones(), "nntc");
    EXPECT_EQ(f.container->GetLastFocusedChild(), nullptr);
    // Removing the only non-client child brings that count to 0, and the zones end with the
    // top-most child.
    f.container->DelChildCanvas(f[2]);
    EXPECT_EQ(f.Zones(), "nnt");
    // A stranger changes nothing, and neither does any zone move of it.
    CanvasPtr stranger(new Cy_Canvas);
    f.container->DelChildCanvas(stranger);
    EXPECT_EQ(f.container->BringChildToTopMost(stranger), 0);
    EXPECT_EQ(f.container->BringChildToFront(stranger), 0);
    EXPECT_EQ(f.Zones(), "nnt");
}

TEST(Cy_ContainerCanvasTest, NonClientMarginsMeasuredOrCached)
{
    ComponentPtr component(new Cy_TestComponent);
    // The four margins are left, top, right and bottom: the first two come back as lt and the last
    // two as rb.
    component->nc[0] = 2;
    component->nc[1] = 30;
    component->nc[2] = 3;
    component->nc[3] = 4;
    ContainerPtr container(new Cy_ContainerCanvas);
    container->Create(component, nullptr, nullptr, Cy_Rect(0, 0, 100, 50), 0, 0);
    // Counts the measuring requests the component has received. The calls are not cleared after
    // Create, so the count of 2 below also shows that Create itself measured nothing.
    auto measures = [&] {
        int count = 0;
        for (const auto& call : component->calls)
            count += call.code == 1672;
        return count;
    };
    Cy_Size lt, rb;
    container->GetNonClientSize(lt, rb);
    container->GetNonClientSize(lt, rb);
    EXPECT_EQ(measures(), 2);  // -9: measured on every request
    EXPECT_EQ(lt, Cy_Size(2, 30));
    EXPECT_EQ(rb, Cy_Size(3, 4));

    // After this reset the next request measures once and the result is kept. The calls are
    // cleared so that the count starts again from 0.
    container->ResetNCSize(1);
    component->calls.clear();
    container->GetNonClientSize(lt, rb);
    // Changed between the two requests: if the second one measured again, lt would come back with
    // 99 as its height.
    component->nc[1] = 99;
    container->GetNonClientSize(lt, rb);
    EXPECT_EQ(measures(), 1);
    EXPECT_EQ(lt, Cy_Size(2, 30));

    Cy_Size client;
    // The client size is the canvas less its margins: 100 - 2 - 3 = 95 wide and 50 - 30 - 4 = 16
    // high. The height also shows that the kept top margin of 30 is used and not the new 99.
    container->GetClientSize(client);
    EXPECT_EQ(client, Cy_Size(95, 16));

    // Without a component all margins are 0.
    ContainerPtr bare(new Cy_ContainerCanvas);
    bare->SetCanvasRect(Cy_Rect(0, 0, 10, 10));
    // lt still holds (2, 30) from the other container, so the zeros must really be written and not
    // merely left in place.
    bare->GetNonClientSize(lt, rb);
    EXPECT_EQ(lt, Cy_Size(0, 0));
}

namespace {

// Notes each horizontal scroll position the canvas is told of, then hands it to the base class so
// that the normal handling still takes place.
class ScrollRecordingCanvas : public Cy_ContainerCanvas {
public:
    void OnHScrollPos(int pos) override
    {
        heard.push_back(pos);
        Cy_ContainerCanvas::OnHScrollPos(pos);
    }
    std::vector<int> heard;
};

}  // namespace

TEST(Cy_ContainerCanvasTest, ScrollReachesComponentAndClientChildren)
{
    ComponentPtr component(new Cy_TestComponent);
    ContainerPtr container(new Cy_ContainerCanvas);
    // 0x1000 is bit 12, the creation flag that lets the component hear of scrolling.
    container->Create(component, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0x1000);
    Cy_ObjectPtrT<ScrollRecordingCanvas> normal(new ScrollRecordingCanvas), top(new ScrollRecordingCanvas),
        nc(new ScrollRecordingCanvas);
    normal->Create(nullptr, container, nullptr, Cy_Rect(), 0, 0);
    top->Create(nullptr, container, nullptr, Cy_Rect(), -1, 0);
    nc->Create(nullptr, container, nullptr, Cy_Rect(), -2, 0);
    // Create sends the component calls of its own; they are dropped so that the scroll call is the
    // only one left to compare.
    component->calls.clear();

    container->SetHScrollPos(30);
    EXPECT_EQ(container->GetHScrollPos(), 30);
    // An ASSERT, because the next line indexes the first call and must not run on an empty list.
    ASSERT_EQ(component->Codes(), std::vector<uint32_t>{1684});
    EXPECT_EQ(component->calls[0].lParam, 30);
    EXPECT_EQ(normal->heard, std::vector<int>{30});
    // Top-most children count as client children here: they hear of the scroll just as normal ones
    // do, and only the non-client child is left out.
    EXPECT_EQ(top->heard, std::vector<int>{30});
    EXPECT_TRUE(nc->heard.empty());
    EXPECT_EQ(normal->GetHScrollPos(), 0);  // a child's own position stays

    // Without creation flag 12 the component hears nothing.
    ComponentPtr quiet(new Cy_TestComponent);
    ContainerPtr plain(new Cy_ContainerCanvas);
    plain->Create(quiet, nullptr, nullptr, Cy_Rect(), 0, 0);
    quiet->calls.clear();
    plain->SetVScrollPos(7);
    EXPECT_TRUE(quiet->calls.empty());
}

TEST(Cy_ContainerCanvasTest, ScrollPositionsUpToTheRoot)
{
    ContainerPtr root(new Cy_ContainerCanvas), middle(new Cy_ContainerCanvas), leaf(new Cy_ContainerCanvas);
    root->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
    middle->Create(nullptr, root, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
    leaf->Create(nullptr, middle, nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
    root->SetHScrollPos(5);
    root->SetVScrollPos(1);
    middle->SetHScrollPos(7);
    // A canvas is shifted by the scroll positions of its ancestors only. For the leaf that gives
    // -(7 + 5) = -12 across and -(0 + 1) = -1 down, and for the root, which has no ancestor, 0.
    leaf->SetHScrollPos(100);  // its own position does not count
    EXPECT_EQ(leaf->GetHScrollPosRootWindow(), -12);
    EXPECT_EQ(leaf->GetVScrollPosRootWindow(), -1);
    EXPECT_EQ(root->GetHScrollPosRootWindow(), 0);
    // The size is both input and output: the offsets are added to what it holds, so 100 - 12 = 88
    // and 100 - 1 = 99.
    Cy_Size size(100, 100);
    leaf->GetScrollPosRootWindow(size);
    EXPECT_EQ(size, Cy_Size(88, 99));
}

TEST(Cy_ContainerCanvasTest, HitTestingSkipsUnavailableChildren)
{
    ComponentPtr component(new Cy_TestComponent);
    // Margins of 5 on all sides put the client area at (5, 5). Client children are placed relative
    // to it, so lower covers (5, 5) to (105, 105) and upper (55, 55) to (155, 155), while the
    // non-client border is placed from the root's own corner.
    component->nc[0] = component->nc[1] = component->nc[2] = component->nc[3] = 5;
    ContainerPtr root(new Cy_ContainerCanvas);
    root->Create(component, nullptr, nullptr, Cy_Rect(0, 0, 200, 200), 0, 0);
    ContainerPtr lower(new Cy_ContainerCanvas), upper(new Cy_ContainerCanvas), border(new Cy_ContainerCanvas);
    CanvasPtr plain(new Cy_Canvas);
    lower->Create(nullptr, root, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
    upper->Create(nullptr, root, nullptr, Cy_Rect(50, 50, 150, 150), 0, 0);
    plain->Create(nullptr, root, nullptr, Cy_Rect(150, 0, 190, 40), 0, 0);
    border->Create(nullptr, root, nullptr, Cy_Rect(0, 0, 200, 5), -2, 0);

    struct Case {
        Cy_Point point;
        Cy_Canvas* expected;
    };
    // Right and bottom edges do not belong to a canvas, so x = 200 already misses a root 200 wide.
    // A miss gives null, whereas a point in the root that no child takes gives the root itself.
    const Case cases[] = {
        {{60, 60}, upper},     // the upper child of two overlapping ones
        {{10, 10}, lower},
        {{160, 10}, root},     // a plain child never takes the hit
        {{100, 2}, border},    // the margin goes to the non-client children
        {{2, 100}, root},      // margin without a non-client child there
        {{205, 10}, nullptr},  // outside
        {{200, 10}, nullptr},  // on the right edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(root->HitTestCanvases(c.point, 0), c.expected);
    }

    // With upper disabled, (60, 60) falls through to lower, which also covers it, but (120, 120)
    // lies beyond lower's edge at 105 and falls to the root.
    upper->SetEnable(0, 0);
    EXPECT_EQ(root->HitTestCanvases(Cy_Point(120, 120), 0), root.Get());
    EXPECT_EQ(root->HitTestCanvases(Cy_Point(60, 60), 0), lower.Get());
    lower->SetEventAcceptable(0);
    EXPECT_EQ(root->HitTestCanvases(Cy_Point(60, 60), 0), root.Get());
    // Events are switched back on before lower is hidden, so that the last check depends on
    // visibility alone.
    lower->SetEventAcceptable(1);
    lower->SetVisible(0, 0);
    EXPECT_EQ(root->HitTestCanvases(Cy_Point(60, 60), 0), root.Get());
}

TEST(Cy_ContainerCanvasTest, SearchFocusedWindowPicksByTabOrder)
{
    ContainerPtr root(new Cy_ContainerCanvas);
    root->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
    EXPECT_EQ(root->SearchFocusedWindow(), root.Get());  // no children

    const int focusable = CY_CANVAS_FOCUSACCEPT;
    // Each canvas gets its own component, because the tab stop is read from the component and must
    // be switched off for one child without touching the others.
    ComponentPtr ca(new Cy_TestComponent), cb(new Cy_TestComponent), cc(new Cy_TestComponent);
    ContainerPtr a(new Cy_ContainerCanvas), b(new Cy_ContainerCanvas), c(new Cy_ContainerCanvas);
    a->Create(ca, root, nullptr, Cy_Rect(), 0, focusable);
    b->Create(cb, root, nullptr, Cy_Rect(), 0, focusable);
    c->Create(cc, root, nullptr, Cy_Rect(), -2, focusable);  // non-client: never chosen
    // The lowest tab order wins among the client children, so b with 2 comes before a with 5. The
    // non-client c has 0 and would win if it were considered.
    a->SetTabOrder(5);
    b->SetTabOrder(2);
    c->SetTabOrder(0);
    // A focusable child inside b, so that choosing b leads one level deeper. The search goes down
    // through the chosen child and returns the end of that path, not b itself.
    CanvasPtr inner(new Cy_ContainerCanvas);
    ComponentPtr ci(new Cy_TestComponent);
    inner->Create(ci, b, nullptr, Cy_Rect(), 0, focusable);
    // The chosen child's own choice.
    EXPECT_EQ(root->SearchFocusedWindow(), inner.Get());

    b->SetTabOrder(5);  // a tie: the earlier in the list
    EXPECT_EQ(root->SearchFocusedWindow(), a.Get());

    // Without a tab stop a drops out of the choice, which leaves b and through it inner.
    ca->tabStop = 0;
    EXPECT_EQ(root->SearchFocusedWindow(), inner.Get());

    // The remembered child is preferred to the tab order, and it is taken even though its tab stop
    // is still off.
    root->SetLastFocusedChild(a);
    EXPECT_EQ(root->SearchFocusedWindow(), a.Get());
    // A remembered child that no longer accepts focus is passed over, and the search goes back to
    // the tab order.
    a->SetFocusAcceptable(0);
    EXPECT_EQ(root->SearchFocusedWindow(), inner.Get());

    // A container that keeps focus itself.
    ComponentPtr keeper(new Cy_TestComponent);
    keeper->containerOnly = 1;
    // The new component replaces cb on b. Although inner could still take the focus, b now answers
    // with itself.
    b->AttachObject(keeper);
    EXPECT_EQ(b->SearchFocusedWindow(), b.Get());
}

TEST(Cy_ContainerCanvasTest, CreateTellsTheObjectOfTheSubCanvasFirst)
{
    ComponentPtr component(new Cy_TestComponent);
    ContainerPtr container(new Cy_ContainerCanvas);
    // The component doubles as the creation parameter, which gives the test a known pointer to
    // find again in lParam of the first call.
    Cy_Object* createParam = component.Get();
    container->Create(component, nullptr, createParam, Cy_Rect(), 0, 0);
    ASSERT_EQ(component->Codes(), (std::vector<uint32_t>{1794, 1792}));
    EXPECT_EQ(component->calls[0].lParam, reinterpret_cast<intptr_t>(createParam));

    CanvasPtr child(new Cy_Canvas);
    child->Create(nullptr, container, nullptr, Cy_Rect(), 0, 0);
    component->calls.clear();
    // Destroying empties the child list but leaves the child's parent pointer alone; that link
    // ends only when the container is freed.
    container->OnDestroy();
    // The children are gone before the object hears of the destruction.
    EXPECT_EQ(component->Codes(), (std::vector<uint32_t>{1795, 1793}));
    EXPECT_EQ(container->GetChildCount(), 0);
    EXPECT_EQ(child->GetParent(), container.Get());  // the link stays
}

TEST(Cy_ContainerCanvasTest, ChildOutlivingItsFreedContainerForgetsIt)
{
    CanvasPtr child(new Cy_Canvas);
    {
        // The block holds the only reference to the container, so leaving it frees the container.
        // The child's parent pointer does not keep the container alive and has to be cleared by
        // the container as it goes.
        ContainerPtr container(new Cy_ContainerCanvas);
        child->Create(nullptr, container, nullptr, Cy_Rect(), 0, 0);
        container->OnDestroy();
        EXPECT_EQ(child->GetParent(), container.Get());  // kept while the container lives
    }
    EXPECT_EQ(child->GetParent(), nullptr);
    child->OnDestroy();  // walks up no further than itself
    EXPECT_EQ(child->GetRootCanvas(), child.Get());
}

TEST(Cy_ContainerCanvasTest, FreedContainerForgetsOnlyTheChildrenStillNamingIt)
{
    ContainerPtr other(new Cy_ContainerCanvas);
    CanvasPtr kept(new Cy_Canvas), moved(new Cy_Canvas), detached(new Cy_Canvas);
    {
        ContainerPtr container(new Cy_ContainerCanvas);
        // All three start with the same parent. Afterwards one still names it, one names another
        // container and one names none, which are the three states the freeing container must tell
        // apart.
        for (Cy_Canvas* child : {detached.Get(), moved.Get(), kept.Get()})
            child->Create(nullptr, container, nullptr, Cy_Rect(), 0, 0);
        EXPECT_EQ(moved->DetachCanvas(), 0);
        EXPECT_EQ(moved->AttachCanvas(other, 0), nullptr);
        EXPECT_EQ(detached->DetachCanvas(), 0);
        // This empties the child list while kept still points to the container, so the later
        // clearing of that link cannot rely on the list.
        container->OnDestroy();
        EXPECT_EQ(kept->GetParent(), container.Get());
    }
    EXPECT_EQ(kept->GetParent(), nullptr);
    EXPECT_EQ(moved->GetParent(), other.Get());
    EXPECT_EQ(detached->GetParent(), nullptr);
    // The moved child's link still follows its new parent.
    other = nullptr;
    EXPECT_EQ(moved->GetParent(), nullptr);
}

namespace {

// The subtree's answer as the full point test of every child gives it: the
// walk hit testing must agree with, however it passes children over.
Cy_Canvas* ReferenceHit(Cy_Canvas* canvas, Cy_Point point)
{
    // A plain canvas has no container side and answers null, so the point falls to whatever lies
    // below it or to its parent.
    Cy_ContainerCanvas* container = canvas->ContainerCanvas();
    if (!container)
        return nullptr;
    // The point stays in root window coordinates at every level, so nothing is translated on the
    // way down. Result 1 leads to the client children and 3 to the non-client ones; with any other
    // result the subtree is missed, which also cuts off a child where it reaches past its parent.
    const int where = container->PtInCanvas(point, CY_COORD_ROOTWINDOW);
    if (where != 1 && where != 3)
        return nullptr;
    const int n = container->GetChildCount(), c = container->GetNCChildCount();
    // Runs from the top of the z-order down, so the first child that answers is the uppermost.
    // With n = 5 and c = 1 a client point tries indices 3 to 0 and a margin point only index 4.
    for (int i = where == 1 ? n - c - 1 : n - 1; i >= (where == 1 ? 0 : n - c); --i) {
        Cy_Canvas* child = container->GetChildCanvas(i);
        if (!child->IsCreated() || (child->GetStatus() & (CY_CANVAS_HIDDEN | CY_CANVAS_DISABLED | CY_CANVAS_NOEVENT)))
            continue;
        if (Cy_Canvas* hit = ReferenceHit(child, point))
            return hit;
    }
    // The point is inside and no child took it, so the container itself is the answer.
    return canvas;
}

// A scrolled container with margins inside a root with margins: client
// and non-client children, overlapping ones, one reaching past its parent
// and one nested a level deeper.
struct HitTree {
    ComponentPtr rootComponent{new Cy_TestComponent}, panelComponent{new Cy_TestComponent};
    ContainerPtr root{new Cy_ContainerCanvas}, panel{new Cy_ContainerCanvas};
    ContainerPtr a{new Cy_ContainerCanvas}, b{new Cy_ContainerCanvas}, wide{new Cy_ContainerCanvas};
    ContainerPtr inner{new Cy_ContainerCanvas}, bar{new Cy_ContainerCanvas}, side{new Cy_ContainerCanvas};
    // Filled by the step that adds a child, so that the child lives on after the step's own
    // pointer is gone.
    ContainerPtr late;

    HitTree()
    {
        // Left, top, right and bottom; the sides differ so that a mix-up of the horizontal and
        // vertical margins shows in the answers.
        rootComponent->nc[0] = 3, rootComponent->nc[1] = 7, rootComponent->nc[2] = 3, rootComponent->nc[3] = 3;
        panelComponent->nc[0] = 4, panelComponent->nc[1] = 6, panelComponent->nc[2] = 4, panelComponent->nc[3] = 4;
        root->Create(rootComponent, nullptr, nullptr, Cy_Rect(0, 0, 160, 120), 0, 0);
        panel->Create(panelComponent, root, nullptr, Cy_Rect(20, 10, 140, 100), 0, 0);
        a->Create(nullptr, panel, nullptr, Cy_Rect(0, 0, 40, 30), 0, 0);
        b->Create(nullptr, panel, nullptr, Cy_Rect(25, 15, 70, 50), 0, 0);
        wide->Create(nullptr, panel, nullptr, Cy_Rect(60, 40, 200, 80), 0, 0);  // past the panel's edge
        inner->Create(nullptr, b, nullptr, Cy_Rect(5, 5, 20, 20), 0, 0);
        // Covers the panel's top margin of 6 over its full width of 120, as side below covers the
        // root's left margin of 3 over its full height.
        bar->Create(nullptr, panel, nullptr, Cy_Rect(0, 0, 120, 6), -2, 0);
        side->Create(nullptr, root, nullptr, Cy_Rect(0, 0, 3, 120), -2, 0);
        // The two positions differ and are not 0, so a walk that ignored scrolling or swapped the
        // axes would disagree with the reference.
        panel->SetHScrollPos(7);
        panel->SetVScrollPos(3);
    }

    // Every point of the root's area and a margin around it.
    void ExpectAsReference(const char* what)
    {
        SCOPED_TRACE(what);
        // Counts every differing point but reports only the first three, since one wrong bound can
        // make thousands of points differ.
        int differing = 0;
        for (int y = -4; y < 125; ++y)
            for (int x = -4; x < 165; ++x)
                if (root->HitTestCanvases(Cy_Point(x, y), 0) != ReferenceHit(root, Cy_Point(x, y)) && ++differing < 4)
                    ADD_FAILURE() << "at " << x << "," << y;
        EXPECT_EQ(differing, 0);
    }
};

}  // namespace

TEST(Cy_ContainerCanvasTest, HitTestingAnswersAsTheFullPointTestThroughChanges)
{
    HitTree tree;
    tree.ExpectAsReference("as built");
    // Margins 3 + 4 and 7 + 6, scrolled by (7, 3): the nested child's
    // corner is at (50, 40).
    EXPECT_EQ(tree.root->HitTestCanvases(Cy_Point(50, 40), 0), tree.inner.Get());
    EXPECT_EQ(tree.root->HitTestCanvases(Cy_Point(49, 40), 0), tree.b.Get());

    // Each change the walk's copy of the bounds must follow, in turn.
    struct Step {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the tree they
        // change is passed in.
        void (*change)(HitTree&);
    };
    // The steps build on one another, all on the same tree. The order matters: the transform must
    // be set before it is taken away, and wide must still be a child for both, so its removal
    // comes later.
    const Step steps[] = {
        {"moved", [](HitTree& t) { t.b->SetCanvasRect(Cy_Rect(50, 20, 95, 55)); }},
        {"moved by position", [](HitTree& t) { t.a->MovePosition(Cy_Rect(30, 25, 80, 60)); }},
        {"raised", [](HitTree& t) { t.panel->BringChildToFront(t.a); }},
        {"scrolled", [](HitTree& t) { t.panel->SetHScrollPos(-12); }},
        {"margins", [](HitTree& t) {
             // The component's value changes first and the panel is told afterwards. The wider
             // left margin, 9 instead of 4, moves all the client children of the panel by 5.
             t.panelComponent->nc[0] = 9;
             t.panel->ResetNCSize(0);
         }},
        {"hidden", [](HitTree& t) { t.a->SetVisible(0, 0); }},
        {"passing events on", [](HitTree& t) { t.b->SetEventAcceptable(0); }},
        {"transformed", [](HitTree& t) {
             // Static, because the canvas is given its address and the transform has to outlive
             // this call.
             static Cy_Transform scale;
             scale.SetScale(2, 2);
             t.wide->UpdateTransform(&scale);
         }},
        {"transform gone", [](HitTree& t) { t.wide->UpdateTransform(nullptr); }},
        {"zoomed", [](HitTree& t) { t.b->SetScaleFactor(2.0); }},
        {"removed", [](HitTree& t) { t.panel->DelChildCanvas(t.wide); }},
        {"added", [](HitTree& t) {
             ContainerPtr late(new Cy_ContainerCanvas);
             late->Create(nullptr, t.panel, nullptr, Cy_Rect(0, 40, 50, 70), 0, 0);
             t.late = late;
         }},
    };
    for (const Step& step : steps) {
        step.change(tree);
        // The whole area is compared after every single step, so a bound left out of date is
        // reported under the change that caused it.
        tree.ExpectAsReference(step.what);
    }
}

TEST(Cy_ContainerCanvasTest, HitTestingAmongManyChildrenAnswersAsTheFullPointTest)
{
    // Enough children that the walk leaps over most of them: a grid of
    // boxes under a scrolled container with margins, a few overlapping,
    // hidden, transformed and non-client ones among them.
    ComponentPtr owner(new Cy_TestComponent);
    owner->nc[0] = 2, owner->nc[1] = 5, owner->nc[2] = 2, owner->nc[3] = 2;
    ContainerPtr root(new Cy_ContainerCanvas);
    root->Create(owner, nullptr, nullptr, Cy_Rect(0, 0, 200, 160), 0, 0);
    std::vector<ContainerPtr> boxes;
    for (int i = 0; i < 120; ++i) {
        ContainerPtr box(new Cy_ContainerCanvas);
        // Twelve columns 16 apart and ten rows 14 apart. The boxes are 14 by 12, which leaves gaps
        // of 2 where the root itself must answer.
        const int x = i % 12 * 16, y = i / 12 * 14;
        // i % 29 == 5 makes boxes 5, 34, 63 and 92 non-client. They are tried only for points in
        // the root's margin; box 5 at (80, 0) reaches into the top margin of 5.
        box->Create(nullptr, root, nullptr, Cy_Rect(x, y, x + 14, y + 12), i % 29 == 5 ? -2 : 0, 0);
        boxes.push_back(box);
    }
    boxes[17]->SetVisible(0, 0);
    boxes[40]->SetCanvasRect(Cy_Rect(30, 20, 90, 70));  // over its neighbours
    Cy_Transform scale;
    scale.SetScale(2, 2);
    boxes[63]->UpdateTransform(&scale);
    root->SetHScrollPos(5);
    // A negative position shifts the client children down by 3, the opposite of the positive one,
    // which shifts them left by 5.
    root->SetVScrollPos(-3);

    // The same comparison as in HitTree, over the 200 by 160 root and a few pixels around it.
    const auto expectAsReference = [&](const char* what) {
        SCOPED_TRACE(what);
        int differing = 0;
        for (int y = -3; y < 165; ++y)
            for (int x = -3; x < 205; ++x)
                if (root->HitTestCanvases(Cy_Point(x, y), 0) != ReferenceHit(root, Cy_Point(x, y)) && ++differing < 4)
                    ADD_FAILURE() << "at " << x << "," << y;
        EXPECT_EQ(differing, 0);
    };
    expectAsReference("as built");
    // Box 100 comes after its new neighbours in the list, so in the corner it lies above box 0 and
    // the others it overlaps.
    boxes[100]->SetCanvasRect(Cy_Rect(0, 0, 20, 20));
    expectAsReference("moved to the corner");
    root->SetVScrollPos(9);
    expectAsReference("scrolled");
    root->BringChildToFront(boxes[3]);
    expectAsReference("raised");
    // The vector still holds box 50, so it lives on outside the list and must no longer be hit.
    root->DelChildCanvas(boxes[50]);
    expectAsReference("removed");
}
