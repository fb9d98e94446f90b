// The container canvas: the three child zones and the moves that keep a
// child in its zone or carry it to another, non-client margin measuring
// and its cache, scroll notifications, hit testing of the subtree and the
// choice of the child that receives focus.
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"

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
    ContainerPtr container{new Cy_ContainerCanvas};
    std::vector<CanvasPtr> children;

    explicit ZoneFixture(std::initializer_list<int> positions)
    {
        container->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
        for (int position : positions) {
            children.emplace_back(new Cy_Canvas);
            container->AddChildCanvas(children.back(), position);
        }
    }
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
    ZoneFixture f{0, -1, -2, 0, -1};
    EXPECT_EQ(f.Order(), "03142");
    EXPECT_EQ(f.Zones(), "nnttc");
    EXPECT_EQ(f.container->GetTMChildCount(), 2);
    EXPECT_EQ(f.container->GetNCChildCount(), 1);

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
        ZoneFixture f{0, -1, -2, 0, -1};
        Cy_Canvas* child = f[c.child];
        const std::string op = c.op;
        const int result = op == "front" ? f.container->BringChildToFront(child)
                           : op == "back" ? f.container->BringChildToBack(child)
                           : op == "next" ? f.container->BringChildToNext(child)
                                          : f.container->BringChildToPrev(child);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(f.Order(), c.order);
        EXPECT_EQ(f.Zones(), "nnttc");
    }
    // A canvas brings itself forward through its container.
    ContainerPtr parent(new Cy_ContainerCanvas);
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
        std::initializer_list<int> positions;
        const char* op;
        int child;
        int result;
        const char* order;
        const char* zones;
    };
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
    f.container->SetLastFocusedChild(f[4]);
    f.container->DelChildCanvas(f[4]);
    EXPECT_EQ(f.Zones(), "nntc");
    EXPECT_EQ(f.container->GetLastFocusedChild(), nullptr);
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
    component->nc[0] = 2;
    component->nc[1] = 30;
    component->nc[2] = 3;
    component->nc[3] = 4;
    ContainerPtr container(new Cy_ContainerCanvas);
    container->Create(component, nullptr, nullptr, Cy_Rect(0, 0, 100, 50), 0, 0);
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

    container->ResetNCSize(1);
    component->calls.clear();
    container->GetNonClientSize(lt, rb);
    component->nc[1] = 99;
    container->GetNonClientSize(lt, rb);
    EXPECT_EQ(measures(), 1);
    EXPECT_EQ(lt, Cy_Size(2, 30));

    Cy_Size client;
    container->GetClientSize(client);
    EXPECT_EQ(client, Cy_Size(95, 16));

    // Without a component all margins are 0.
    ContainerPtr bare(new Cy_ContainerCanvas);
    bare->SetCanvasRect(Cy_Rect(0, 0, 10, 10));
    bare->GetNonClientSize(lt, rb);
    EXPECT_EQ(lt, Cy_Size(0, 0));
}

namespace {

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
    container->Create(component, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0x1000);
    Cy_ObjectPtrT<ScrollRecordingCanvas> normal(new ScrollRecordingCanvas), top(new ScrollRecordingCanvas),
        nc(new ScrollRecordingCanvas);
    normal->Create(nullptr, container, nullptr, Cy_Rect(), 0, 0);
    top->Create(nullptr, container, nullptr, Cy_Rect(), -1, 0);
    nc->Create(nullptr, container, nullptr, Cy_Rect(), -2, 0);
    component->calls.clear();

    container->SetHScrollPos(30);
    EXPECT_EQ(container->GetHScrollPos(), 30);
    ASSERT_EQ(component->Codes(), std::vector<uint32_t>{1684});
    EXPECT_EQ(component->calls[0].lParam, 30);
    EXPECT_EQ(normal->heard, std::vector<int>{30});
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
    leaf->SetHScrollPos(100);  // its own position does not count
    EXPECT_EQ(leaf->GetHScrollPosRootWindow(), -12);
    EXPECT_EQ(leaf->GetVScrollPosRootWindow(), -1);
    EXPECT_EQ(root->GetHScrollPosRootWindow(), 0);
    Cy_Size size(100, 100);
    leaf->GetScrollPosRootWindow(size);
    EXPECT_EQ(size, Cy_Size(88, 99));
}

TEST(Cy_ContainerCanvasTest, HitTestingSkipsUnavailableChildren)
{
    ComponentPtr component(new Cy_TestComponent);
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

    upper->SetEnable(0, 0);
    EXPECT_EQ(root->HitTestCanvases(Cy_Point(120, 120), 0), root.Get());
    EXPECT_EQ(root->HitTestCanvases(Cy_Point(60, 60), 0), lower.Get());
    lower->SetEventAcceptable(0);
    EXPECT_EQ(root->HitTestCanvases(Cy_Point(60, 60), 0), root.Get());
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
    ComponentPtr ca(new Cy_TestComponent), cb(new Cy_TestComponent), cc(new Cy_TestComponent);
    ContainerPtr a(new Cy_ContainerCanvas), b(new Cy_ContainerCanvas), c(new Cy_ContainerCanvas);
    a->Create(ca, root, nullptr, Cy_Rect(), 0, focusable);
    b->Create(cb, root, nullptr, Cy_Rect(), 0, focusable);
    c->Create(cc, root, nullptr, Cy_Rect(), -2, focusable);  // non-client: never chosen
    a->SetTabOrder(5);
    b->SetTabOrder(2);
    c->SetTabOrder(0);
    CanvasPtr inner(new Cy_ContainerCanvas);
    ComponentPtr ci(new Cy_TestComponent);
    inner->Create(ci, b, nullptr, Cy_Rect(), 0, focusable);
    // The chosen child's own choice.
    EXPECT_EQ(root->SearchFocusedWindow(), inner.Get());

    b->SetTabOrder(5);  // a tie: the earlier in the list
    EXPECT_EQ(root->SearchFocusedWindow(), a.Get());

    ca->tabStop = 0;
    EXPECT_EQ(root->SearchFocusedWindow(), inner.Get());

    root->SetLastFocusedChild(a);
    EXPECT_EQ(root->SearchFocusedWindow(), a.Get());
    a->SetFocusAcceptable(0);
    EXPECT_EQ(root->SearchFocusedWindow(), inner.Get());

    // A container that keeps focus itself.
    ComponentPtr keeper(new Cy_TestComponent);
    keeper->containerOnly = 1;
    b->AttachObject(keeper);
    EXPECT_EQ(b->SearchFocusedWindow(), b.Get());
}

TEST(Cy_ContainerCanvasTest, CreateTellsTheObjectOfTheSubCanvasFirst)
{
    ComponentPtr component(new Cy_TestComponent);
    ContainerPtr container(new Cy_ContainerCanvas);
    Cy_Object* createParam = component.Get();
    container->Create(component, nullptr, createParam, Cy_Rect(), 0, 0);
    ASSERT_EQ(component->Codes(), (std::vector<uint32_t>{1794, 1792}));
    EXPECT_EQ(component->calls[0].lParam, reinterpret_cast<intptr_t>(createParam));

    CanvasPtr child(new Cy_Canvas);
    child->Create(nullptr, container, nullptr, Cy_Rect(), 0, 0);
    component->calls.clear();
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
        for (Cy_Canvas* child : {detached.Get(), moved.Get(), kept.Get()})
            child->Create(nullptr, container, nullptr, Cy_Rect(), 0, 0);
        EXPECT_EQ(moved->DetachCanvas(), 0);
        EXPECT_EQ(moved->AttachCanvas(other, 0), nullptr);
        EXPECT_EQ(detached->DetachCanvas(), 0);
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
