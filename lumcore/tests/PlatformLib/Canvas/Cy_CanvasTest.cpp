// The canvas core: construction, creation and destruction with their
// notifications, the status word, the tree links and queries, the plain
// children list, the own bitmap, moving, and the repaint areas a canvas
// hands its window.
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasEffect.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/value/Cy_Variant.h"
#include "tests/doubles/Cy_TestComponent.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using CanvasPtr = Cy_ObjectPtrT<Cy_Canvas>;
using ContainerPtr = Cy_ObjectPtrT<Cy_ContainerCanvas>;
using ComponentPtr = Cy_ObjectPtrT<Cy_TestComponent>;

// A plain canvas whose creation hook fails, as a canvas without object
// whose class refuses to be created.
class RefusingCanvas : public Cy_Canvas {
public:
    int32_t OnCreateCanvas(Cy_Object*, Cy_Object*) override { return -5; }
};

}  // namespace

TEST(Cy_CanvasTest, FreshCanvas)
{
    CanvasPtr canvas(new Cy_Canvas);
    EXPECT_EQ(canvas->IsDirty(), 1);
    EXPECT_EQ(canvas->GetOpacity(), 100);
    EXPECT_EQ(canvas->GetChildCount(), 0);
    EXPECT_EQ(canvas->GetStatus(), 0u);
    EXPECT_EQ(canvas->GetRootCanvasOffset(), Cy_Point(0, 0));
    // The class object's name: "Cy_Canvas" until a registry names it "Canvas".
    EXPECT_STREQ(canvas->GetTypeName(), Cy_Canvas::_TypeName());
    EXPECT_EQ(canvas->GetWindowType(), CY_WINDOWTYPE_CANVAS);
    // The name is the address in lower-case hexadecimal, at least eight
    // digits and never cut to 32 bits.
    char expected[32];
    std::snprintf(expected, sizeof expected, "%08" PRIxPTR, reinterpret_cast<uintptr_t>(canvas.Get()));
    EXPECT_STREQ(canvas->GetName(), expected);
    EXPECT_GE(std::strlen(canvas->GetName()), 8u);

    ContainerPtr container(new Cy_ContainerCanvas);
    EXPECT_STREQ(container->GetTypeName(), "ContainerCanvas");
    EXPECT_TRUE(container->IsInstanceOf("ContainerCanvas"));
    EXPECT_TRUE(container->IsInstanceOf(Cy_Canvas::_TypeCode()));
    EXPECT_FALSE(canvas->IsInstanceOf("ContainerCanvas"));
    EXPECT_EQ(container->GetWindowType(), CY_WINDOWTYPE_CONTAINER);
    EXPECT_EQ(container->GetScaleFactor(), 1.0);
}

TEST(Cy_CanvasTest, CreateNotifiesAndJoinsParent)
{
    ComponentPtr component(new Cy_TestComponent);
    ContainerPtr parent(new Cy_ContainerCanvas);
    ASSERT_EQ(parent->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0), 0);

    CanvasPtr canvas(new Cy_Canvas);
    Cy_Object* createParam = component.Get();
    // 0x2002: an inner canvas that starts disabled and is no base canvas.
    ASSERT_EQ(canvas->Create(component, parent, createParam, Cy_Rect(1, 2, 11, 12), 0, 0x2002), 0);
    EXPECT_EQ(component->Codes(), (std::vector<uint32_t>{1792, 1683}));
    EXPECT_EQ(component->calls[0].lParam, reinterpret_cast<intptr_t>(createParam));
    EXPECT_EQ(component->calls[0].target, canvas.Get());
    EXPECT_EQ(component->calls[1].lParam, 0);
    EXPECT_EQ(canvas->GetLifeState(), uint32_t(CY_CANVAS_STATE_CREATED));
    EXPECT_EQ(canvas->GetStatus() & 0xFFFF, 0x2002u);
    EXPECT_EQ(canvas->GetParent(), parent.Get());
    EXPECT_EQ(parent->GetChildCanvas(0), canvas.Get());
    EXPECT_EQ(canvas->GetAttachedObject(), component.Get());
    EXPECT_EQ(canvas->IsEnabledState(), 0);
    EXPECT_EQ(canvas->GetParentBaseCanvas(), parent.Get());

    // A refused creation returns the hook's answer and leaves the canvas
    // in its parent's list, not created.
    Cy_ObjectPtrT<RefusingCanvas> refused(new RefusingCanvas);
    EXPECT_EQ(refused->Create(nullptr, parent, nullptr, Cy_Rect(), 0, 0), -5);
    EXPECT_EQ(parent->GetChildWindowPos(refused), 1);
    EXPECT_EQ(refused->IsCreated(), 0);
}

TEST(Cy_CanvasTest, CreationFlagsSetUpTheCanvas)
{
    ContainerPtr parent(new Cy_ContainerCanvas);
    parent->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
    CanvasPtr canvas(new Cy_Canvas);
    canvas->Create(nullptr, parent, nullptr, Cy_Rect(0, 0, 30, 20), -2, 0x0100101F | 0x1000);
    // The own-bitmap flag comes with its bitmap, sized to the canvas.
    ASSERT_NE(canvas->GetOwnBitmap(), nullptr);
    EXPECT_EQ(canvas->GetOwnBitmap()->width, 30);
    EXPECT_EQ(canvas->GetOwnBitmap()->height, 20);
    EXPECT_TRUE(canvas->GetStatus() & CY_CANVAS_OWNBITMAP);
    EXPECT_EQ(canvas->GetCreateFlag12(), 1);
    EXPECT_EQ(canvas->IsNCChild(), 1);
    EXPECT_EQ(canvas->GetStatus() & CY_CANVAS_DBLCLKMASK, 0x01000000u);
}

TEST(Cy_CanvasTest, StatusChangesNotifyOnlyOnChange)
{
    ComponentPtr component(new Cy_TestComponent);
    CanvasPtr canvas(new Cy_Canvas);
    canvas->Create(component, nullptr, nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
    component->calls.clear();

    canvas->SetEnable(1, 1);  // already enabled
    canvas->SetVisible(1, 1);  // already visible
    EXPECT_TRUE(component->calls.empty());
    canvas->SetEnable(0, 1);
    canvas->SetVisible(0, 1);
    ASSERT_EQ(component->Codes(), (std::vector<uint32_t>{1683, 1682}));
    EXPECT_EQ(component->calls[0].lParam, 0);
    EXPECT_EQ(component->calls[1].lParam, 0);
    EXPECT_EQ(canvas->GetStatus() & (CY_CANVAS_HIDDEN | CY_CANVAS_DISABLED), 3u);
    EXPECT_EQ(canvas->IsVisibleState(), 0);

    // Tab stop and focus acceptance are separate bits.
    canvas->SetFocusAcceptable(1);
    canvas->SetTabStop(1);
    canvas->SetTabStop(0);
    EXPECT_FALSE(canvas->GetStatus() & CY_CANVAS_TABSTOP);
    EXPECT_TRUE(canvas->GetStatus() & CY_CANVAS_FOCUSACCEPT);
}

TEST(Cy_CanvasTest, StateRequiresCreatedCanvasAndAncestors)
{
    ContainerPtr parent(new Cy_ContainerCanvas);
    CanvasPtr child(new Cy_Canvas);
    // Before creation nothing counts as enabled or visible.
    EXPECT_EQ(child->IsEnabledState(), 0);
    parent->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 50, 50), 0, CY_CANVAS_TABSTOP);
    child->Create(nullptr, parent, nullptr, Cy_Rect(0, 0, 10, 10), 0, CY_CANVAS_FOCUSACCEPT | CY_CANVAS_TABSTOP);
    EXPECT_EQ(child->CanAcceptFocus(), 1);
    EXPECT_EQ(child->IsTabStopState(), 1);
    parent->SetEnable(0, 0);
    EXPECT_EQ(child->IsEnabledState(), 0);
    EXPECT_EQ(child->CanAcceptFocus(), 0);
    EXPECT_EQ(child->CanAcceptEvent(), 0);
    parent->SetEnable(1, 0);
    parent->SetTabStop(0);
    EXPECT_EQ(child->IsTabStopState(), 0);
    child->SetEventAcceptable(0);
    EXPECT_EQ(child->CanAcceptEvent(), 0);
}

// Focus needs the canvas created, taking focus, and neither it nor any
// canvas above it hidden or disabled; a grandparent counts as much as the
// parent.
TEST(Cy_CanvasTest, FocusAcceptanceLooksAtEveryLevel)
{
    enum Where { kSelf, kParent, kGrandparent };
    struct Case {
        const char* name;
        Where where;
        uint32_t status;  // set on that level after creation
        int expected;
    };
    const Case cases[] = {
        {"nothing set", kSelf, 0, 1},
        {"self hidden", kSelf, CY_CANVAS_HIDDEN, 0},
        {"self disabled", kSelf, CY_CANVAS_DISABLED, 0},
        {"parent hidden", kParent, CY_CANVAS_HIDDEN, 0},
        {"parent disabled", kParent, CY_CANVAS_DISABLED, 0},
        {"grandparent hidden", kGrandparent, CY_CANVAS_HIDDEN, 0},
        {"grandparent disabled", kGrandparent, CY_CANVAS_DISABLED, 0},
        {"grandparent both", kGrandparent, CY_CANVAS_HIDDEN | CY_CANVAS_DISABLED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContainerPtr top(new Cy_ContainerCanvas);
        ContainerPtr middle(new Cy_ContainerCanvas);
        CanvasPtr child(new Cy_Canvas);
        top->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 90, 90), 0, 0);
        middle->Create(nullptr, top, nullptr, Cy_Rect(0, 0, 60, 60), 0, 0);
        child->Create(nullptr, middle, nullptr, Cy_Rect(0, 0, 10, 10), 0, CY_CANVAS_FOCUSACCEPT);
        Cy_Canvas* level = c.where == kSelf ? child.Get() : c.where == kParent ? middle.Get() : top.Get();
        if (c.status & CY_CANVAS_HIDDEN)
            level->SetVisible(0, 0);
        if (c.status & CY_CANVAS_DISABLED)
            level->SetEnable(0, 0);
        EXPECT_EQ(child->CanAcceptFocus(), c.expected);
        EXPECT_EQ(child->IsVisibleState() && child->IsEnabledState() ? 1 : 0, c.expected);
    }
    // Not created, or not taking focus, refuses whatever the rest says.
    CanvasPtr fresh(new Cy_Canvas);
    fresh->SetFocusAcceptable(1);
    EXPECT_EQ(fresh->CanAcceptFocus(), 0);
    CanvasPtr plain(new Cy_Canvas);
    plain->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
    EXPECT_EQ(plain->CanAcceptFocus(), 0);
    plain->SetFocusAcceptable(1);
    EXPECT_EQ(plain->CanAcceptFocus(), 1);
}

TEST(Cy_CanvasTest, OwnBitmapFollowsTheFlag)
{
    CanvasPtr canvas(new Cy_Canvas);
    canvas->SetCanvasRect(Cy_Rect(0, 0, 8, 4));
    canvas->SetHasOwnBitmap(1);
    Cy_CanvasOwnBitmap* first = canvas->GetOwnBitmap();
    ASSERT_NE(first, nullptr);
    canvas->SetHasOwnBitmap(1);
    EXPECT_EQ(canvas->GetOwnBitmap(), first);
    canvas->SetHasOwnBitmap(0);
    EXPECT_EQ(canvas->GetOwnBitmap(), nullptr);
    EXPECT_FALSE(canvas->GetStatus() & CY_CANVAS_OWNBITMAP);
}

TEST(Cy_CanvasTest, InvalidateSelfUpdatesOwnBitmaps)
{
    ContainerPtr root(new Cy_ContainerCanvas);
    root->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 200), 0, 0x10);
    CanvasPtr child(new Cy_Canvas);
    child->Create(nullptr, root, nullptr, Cy_Rect(10, 20, 40, 30), 0, 0x10);
    root->GetOwnBitmap()->CompleteUpdate();
    root->GetOwnBitmap()->ClearUpdateRect();
    child->ValidateSelf();

    child->InvalidateSelf(0);
    EXPECT_EQ(child->IsDirty(), 1);
    EXPECT_EQ(child->GetOwnBitmap()->IsUpdateComplete(), 0);
    EXPECT_EQ(*child->GetOwnBitmap()->GetUpdateRect(), Cy_Rect(0, 0, 30, 10));
    // The ancestor's cache gets the child's area relative to itself.
    EXPECT_EQ(root->GetOwnBitmap()->IsUpdateComplete(), 0);
    EXPECT_EQ(*root->GetOwnBitmap()->GetUpdateRect(), Cy_Rect(10, 20, 40, 30));

    // Keeping the own bitmap leaves the child's cache alone.
    child->GetOwnBitmap()->CompleteUpdate();
    child->InvalidateSelf(1);
    EXPECT_EQ(child->GetOwnBitmap()->IsUpdateComplete(), 1);
}

TEST(Cy_CanvasTest, ChildWalksSkipHiddenAndFlag12Children)
{
    ContainerPtr root(new Cy_ContainerCanvas);
    root->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
    CanvasPtr shown(new Cy_Canvas), hidden(new Cy_Canvas), own(new Cy_Canvas), nc(new Cy_Canvas);
    shown->Create(nullptr, root, nullptr, Cy_Rect(), 0, 0);
    hidden->Create(nullptr, root, nullptr, Cy_Rect(), 0, CY_CANVAS_HIDDEN);
    own->Create(nullptr, root, nullptr, Cy_Rect(), 0, 0x1000);
    nc->Create(nullptr, root, nullptr, Cy_Rect(), -2, 0);
    root->ValidateAll();
    EXPECT_EQ(root->IsDirty(), 0);
    EXPECT_EQ(shown->IsDirty(), 0);
    EXPECT_EQ(hidden->IsDirty(), 1);
    EXPECT_EQ(own->IsDirty(), 1);

    root->ValidateAll();
    root->InvalidateNCChild(0);
    EXPECT_EQ(nc->IsDirty(), 1);
    EXPECT_EQ(shown->IsDirty(), 0);
    root->InvalidateChild(0);
    EXPECT_EQ(shown->IsDirty(), 1);
    EXPECT_EQ(root->IsDirty(), 0);
}

TEST(Cy_CanvasTest, MovePositionNotifiesWhatChanged)
{
    struct Case {
        const char* name;
        Cy_Rect to;
        std::vector<uint32_t> codes;
    };
    const Case cases[] = {
        {"same", Cy_Rect(10, 10, 50, 30), {}},
        {"move", Cy_Rect(20, 15, 60, 35), {1798}},
        {"resize", Cy_Rect(10, 10, 70, 40), {1668}},
        {"both", Cy_Rect(0, 0, 10, 10), {1668, 1798}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComponentPtr component(new Cy_TestComponent);
        CanvasPtr canvas(new Cy_Canvas);
        canvas->Create(component, nullptr, nullptr, Cy_Rect(10, 10, 50, 30), 0, 0x10);
        component->calls.clear();
        EXPECT_EQ(canvas->MovePosition(c.to), 0);
        EXPECT_EQ(component->Codes(), c.codes);
        EXPECT_EQ(canvas->GetCanvasRect(), c.to);
        EXPECT_EQ(canvas->GetOwnBitmap()->RequestedWidth(), int32_t(c.to.Width()));
    }
}

TEST(Cy_CanvasTest, DestroyNotifiesLeavesParentAndForgetsFocusAndCapture)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    ComponentPtr component(new Cy_TestComponent);
    component->SetPlatformGlobal(global);
    ContainerPtr parent(new Cy_ContainerCanvas);
    parent->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
    CanvasPtr canvas(new Cy_Canvas);
    canvas->Create(component, parent, nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
    ASSERT_EQ(canvas->CreateCanvasEffectProp(), 1);
    global->SetGlobalFocusedWindow(canvas);
    global->SetGlobalCapturedWindow(canvas);
    component->calls.clear();

    canvas->OnDestroy();
    EXPECT_EQ(component->Codes(), std::vector<uint32_t>{1793});
    EXPECT_EQ(global->GetGlobalFocusedWindow(), nullptr);
    EXPECT_EQ(global->GetGlobalCapturedWindow(), nullptr);
    EXPECT_EQ(canvas->GetAttachedObject(), nullptr);
    EXPECT_EQ(canvas->GetCanvasEffectProp(), nullptr);
    EXPECT_EQ(canvas->GetParent(), nullptr);
    EXPECT_EQ(parent->GetChildCount(), 0);
    EXPECT_EQ(canvas->GetLifeState(), 0u);
}

TEST(Cy_CanvasTest, DestroyWhenTheParentHeldTheLastReference)
{
    ContainerPtr parent(new Cy_ContainerCanvas);
    parent->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 100), 0, 0);
    Cy_Canvas* canvas = new Cy_Canvas;
    canvas->Create(nullptr, parent, nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
    ASSERT_EQ(canvas->GetRefCount(), 1);
    canvas->OnDestroy();  // the sanitizer catches any use after the removal
    EXPECT_EQ(parent->GetChildCount(), 0);
}

TEST(Cy_CanvasTest, ParentBaseWalksPastSubWindowCanvases)
{
    ComponentPtr owner(new Cy_TestComponent), other(new Cy_TestComponent);
    ContainerPtr base(new Cy_ContainerCanvas), popup(new Cy_ContainerCanvas), inner(new Cy_ContainerCanvas);
    CanvasPtr leaf(new Cy_Canvas), stranger(new Cy_Canvas);
    base->Create(owner, nullptr, nullptr, Cy_Rect(), 0, 0);
    popup->Create(other, base, nullptr, Cy_Rect(), 0, CY_CANVAS_SUBWINDOW);
    inner->Create(other, popup, nullptr, Cy_Rect(), 0, CY_CANVAS_SUBWINDOW);
    leaf->Create(other, inner, nullptr, Cy_Rect(), 0, CY_CANVAS_SUBWINDOW);
    stranger->Create(other, nullptr, nullptr, Cy_Rect(), 0, 0);
    EXPECT_EQ(leaf->GetParentBaseCanvas(), base.Get());
    EXPECT_EQ(Cy_Canvas::IsSameParentBase(leaf, popup), 1);
    EXPECT_EQ(Cy_Canvas::IsSameParentBase(leaf, base), 1);
    EXPECT_EQ(Cy_Canvas::IsSameParentBase(leaf, stranger), 0);
    EXPECT_EQ(Cy_Canvas::IsSameParentBase(leaf, nullptr), 0);
    EXPECT_EQ(Cy_Canvas::IsChild(base, leaf), 1);
    EXPECT_EQ(Cy_Canvas::IsChild(leaf, base), 0);
    EXPECT_EQ(Cy_Canvas::IsChild(nullptr, leaf), 0);
    EXPECT_EQ(leaf->GetRootCanvas(), base.Get());
}

TEST(Cy_CanvasTest, QueryCanvas)
{
    ContainerPtr root(new Cy_ContainerCanvas), middle(new Cy_ContainerCanvas);
    CanvasPtr first(new Cy_Canvas), last(new Cy_Canvas), leaf(new Cy_Canvas);
    root->Create(nullptr, nullptr, nullptr, Cy_Rect(), 0, 0);
    first->Create(nullptr, root, nullptr, Cy_Rect(), 0, 0);
    middle->Create(nullptr, root, nullptr, Cy_Rect(), 0, 0);
    last->Create(nullptr, root, nullptr, Cy_Rect(), 0, 0);
    leaf->Create(nullptr, middle, nullptr, Cy_Rect(), 0, 0);

    struct Case {
        Cy_Canvas* canvas;
        int kind;
        Cy_Canvas* expected;
    };
    const Case cases[] = {
        {middle, 1, first},         {middle, 2, last},           {middle, 3, last},
        {last, 3, nullptr},         {middle, 4, first},          {first, 4, nullptr},
        {middle, 5, root},          {root, 5, nullptr},          {root, 1, root},
        {root, 6, first},           {first, 6, nullptr},         {root, 7, first},
        {root, 8, last},            {middle, 8, leaf},           {leaf, 7, leaf},
        {root, 9, nullptr},         {nullptr, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Cy_Canvas::QueryCanvas(c.canvas, _CYQRYWINTYPE(c.kind)), c.expected);
    }
}

TEST(Cy_CanvasTest, PlainChildrenListAndMoves)
{
    CanvasPtr parent(new Cy_Canvas);
    CanvasPtr a(new Cy_Canvas), b(new Cy_Canvas), c(new Cy_Canvas);
    parent->AddChildCanvas(a, 0);
    parent->AddChildCanvas(b, -1);
    parent->AddChildCanvas(c, 0x7FFF);  // the bottom
    EXPECT_EQ(parent->GetChildCanvas(0), c.Get());
    EXPECT_EQ(parent->GetChildCanvas(2), b.Get());
    EXPECT_EQ(parent->GetChildCanvas(3), nullptr);
    EXPECT_EQ(parent->MoveChild(0, 2), 1);  // c a b -> a b c
    EXPECT_EQ(parent->GetChildCanvas(2), c.Get());
    EXPECT_EQ(parent->MoveChild(1, 1), 1);
    EXPECT_EQ(parent->MoveChild(3, 0), 0);
    EXPECT_EQ(parent->BringChildToBack(c), 1);
    EXPECT_EQ(parent->GetChildWindowPos(c), 0);
    EXPECT_EQ(parent->BringChildToBack(c), 0);
    EXPECT_EQ(parent->BringChildToFront(c), 1);
    EXPECT_EQ(parent->GetChildWindowPos(c), 2);
    // A plain parent is not a container: its children cannot bring
    // themselves forward.
    EXPECT_EQ(c->BringToBack(), 0);
    parent->DelChildCanvas(a);
    EXPECT_EQ(parent->GetChildWindowPos(a), -1);
    EXPECT_EQ(parent->GetChildCount(), 2);
}

TEST(Cy_CanvasTest, AttachAndDetach)
{
    ContainerPtr first(new Cy_ContainerCanvas), second(new Cy_ContainerCanvas);
    CanvasPtr canvas(new Cy_Canvas);
    EXPECT_EQ(canvas->AttachCanvas(nullptr, 0), nullptr);
    EXPECT_EQ(canvas->AttachCanvas(first, 0), nullptr);
    EXPECT_EQ(canvas->AttachCanvas(canvas, 0), first.Get());
    EXPECT_EQ(canvas->AttachCanvas(second, 0), first.Get());
    // Attaching elsewhere takes the canvas out of the old parent's list.
    EXPECT_EQ(first->GetChildCount(), 0);
    EXPECT_EQ(second->GetChildCount(), 1);
    EXPECT_EQ(second->GetChildCanvas(0), canvas.Get());
    // Attached again to the same parent, it is listed once.
    EXPECT_EQ(canvas->AttachCanvas(second, 0), second.Get());
    EXPECT_EQ(second->GetChildCount(), 1);
    EXPECT_EQ(canvas->DetachCanvas(), 0);
    EXPECT_EQ(second->GetChildCount(), 0);
    EXPECT_EQ(canvas->GetParent(), nullptr);
}

// The children list against a plain model, through runs of appends,
// bottom inserts, removals from the front, the back and the middle (which
// leave empty slots until the list closes up), moves, and canvases listed
// twice or in a second parent as well: order, walks both ways and every
// index lookup agree after each step.
TEST(Cy_CanvasTest, ChildrenListFollowsAModel)
{
    CanvasPtr parent(new Cy_Canvas), other(new Cy_Canvas);
    std::vector<CanvasPtr> pool;
    for (int i = 0; i < 64; ++i)
        pool.emplace_back(new Cy_Canvas);
    std::vector<Cy_Canvas*> model, otherModel;
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    auto firstIndex = [](const std::vector<Cy_Canvas*>& list, const Cy_Canvas* c) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == c)
                return int(i);
        return -1;
    };
    for (int step = 0; step < 3000; ++step) {
        // Phases that grow the list and phases that empty it.
        const bool growing = (step / 300) % 2 == 0;
        const uint32_t op = next(10);
        Cy_Canvas* some = pool[next(uint32_t(pool.size()))].Get();
        if (op < 4 && growing) {
            parent->AddChildCanvas(some, 0);
            model.push_back(some);
        } else if (op == 4 && growing) {
            parent->AddChildCanvas(some, CY_CANVASPOS_BOTTOM);
            model.insert(model.begin(), some);
        } else if (op == 5 && !model.empty()) {
            const int from = int(next(uint32_t(model.size()))), to = int(next(uint32_t(model.size())));
            EXPECT_EQ(parent->MoveChild(from, to), 1);
            Cy_Canvas* moving = model[size_t(from)];
            model.erase(model.begin() + from);
            model.insert(model.begin() + to, moving);
        } else if (op == 6) {
            other->AddChildCanvas(some, 0);
            otherModel.push_back(some);
        } else if (op == 7 && !otherModel.empty()) {
            Cy_Canvas* leaving = otherModel[next(uint32_t(otherModel.size()))];
            other->DelChildCanvas(leaving);
            otherModel.erase(otherModel.begin() + firstIndex(otherModel, leaving));
        } else if (!model.empty()) {
            const size_t at = op == 8 ? 0 : op == 9 ? model.size() - 1 : next(uint32_t(model.size()));
            Cy_Canvas* leaving = model[at];
            parent->DelChildCanvas(leaving);
            model.erase(model.begin() + firstIndex(model, leaving));
        }
        ASSERT_EQ(parent->GetChildCount(), int(model.size())) << step;
        for (size_t i = 0; i < model.size(); ++i)
            ASSERT_EQ(parent->GetChildCanvas(int(i)), model[i]) << step << " at " << i;
        for (size_t i = model.size(); i-- > 0;)
            ASSERT_EQ(parent->GetChildCanvas(int(i)), model[i]) << step << " back at " << i;
        for (const CanvasPtr& c : pool) {
            ASSERT_EQ(parent->GetChildWindowPos(c), firstIndex(model, c.Get())) << step;
            ASSERT_EQ(other->GetChildWindowPos(c), firstIndex(otherModel, c.Get())) << step;
        }
        EXPECT_EQ(parent->GetChildCanvas(int(model.size())), nullptr);
        EXPECT_EQ(parent->GetChildCanvas(-1), nullptr);
    }
}

// Taking the children of a long list out from the front, from the back and
// every second one, then appending while slots are empty.
TEST(Cy_CanvasTest, ChildrenListRemovalsByPattern)
{
    constexpr int kCount = 1000;
    for (const char* pattern : {"front", "back", "every second"}) {
        SCOPED_TRACE(pattern);
        CanvasPtr parent(new Cy_Canvas);
        std::vector<CanvasPtr> children;
        std::vector<Cy_Canvas*> model;
        for (int i = 0; i < kCount; ++i) {
            children.emplace_back(new Cy_Canvas);
            parent->AddChildCanvas(children.back(), 0);
            model.push_back(children.back().Get());
        }
        const std::string kind = pattern;
        for (int i = 0; i < kCount / 2; ++i) {
            const size_t at = kind == "front" ? 0 : kind == "back" ? model.size() - 1 : size_t(i);
            parent->DelChildCanvas(model[at]);
            model.erase(model.begin() + std::ptrdiff_t(at));
        }
        CanvasPtr late(new Cy_Canvas);
        parent->AddChildCanvas(late, 0);
        model.push_back(late.Get());
        ASSERT_EQ(parent->GetChildCount(), int(model.size()));
        for (size_t i = 0; i < model.size(); i += 7) {
            EXPECT_EQ(parent->GetChildCanvas(int(i)), model[i]) << i;
            EXPECT_EQ(parent->GetChildWindowPos(model[i]), int(i)) << i;
        }
        // A child let go of with the list keeps no place in it.
        Cy_Canvas* kept = model[1];
        CanvasPtr hold(kept);
        parent->DelChildCanvas(kept);
        EXPECT_EQ(parent->GetChildWindowPos(kept), -1);
        EXPECT_EQ(hold->GetRefCount(), 2);  // hold and children[]
    }
}

namespace {

// A root with a child container A holding a canvas G, a hidden child H and
// a loose canvas F, all created and validated.
struct WholeTree {
    WholeTree()
    {
        root->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 200), 0, 0);
        a->Create(nullptr, root, nullptr, Cy_Rect(10, 10, 110, 110), 0, 0);
        g->Create(nullptr, a, nullptr, Cy_Rect(5, 5, 25, 25), 0, 0);
        h->Create(nullptr, root, nullptr, Cy_Rect(0, 0, 10, 10), 0, CY_CANVAS_HIDDEN);
        f->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
        root->ValidateAll();
        h->ValidateSelf();
        f->ValidateSelf();
    }
    ContainerPtr root{new Cy_ContainerCanvas}, a{new Cy_ContainerCanvas};
    CanvasPtr g{new Cy_Canvas}, h{new Cy_Canvas}, f{new Cy_Canvas};
};

}  // namespace

// A second InvalidateAll after any change that can make part of the tree
// valid again, or add a canvas to its walks, does the whole work again.
TEST(Cy_CanvasTest, InvalidateAllAfterAChangeInvalidatesAgain)
{
    struct Case {
        const char* name;
        void (*change)(WholeTree&);
        // What only the repeated walk can bring back (null: the mark alone).
        bool (*redone)(WholeTree&);
    };
    const Case cases[] = {
        {"validate a grandchild", [](WholeTree& t) { t.g->ValidateSelf(); },
         [](WholeTree& t) { return t.g->IsDirty() == 1; }},
        {"validate the tree", [](WholeTree& t) { t.root->ValidateAll(); },
         [](WholeTree& t) { return t.g->IsDirty() == 1 && t.a->IsDirty() == 1; }},
        {"show a hidden child", [](WholeTree& t) { t.h->SetVisible(1, 0); },
         [](WholeTree& t) { return t.h->IsDirty() == 1; }},
        {"attach a clean canvas", [](WholeTree& t) { t.f->AttachCanvas(t.a, 0); },
         [](WholeTree& t) { return t.f->IsDirty() == 1; }},
        {"own bitmap",
         [](WholeTree& t) {
             t.g->SetHasOwnBitmap(1);
             t.g->GetOwnBitmap()->CompleteUpdate();
         },
         [](WholeTree& t) { return t.g->GetOwnBitmap()->IsUpdateComplete() == 0; }},
        {"move", [](WholeTree& t) { t.a->MovePosition(Cy_Rect(20, 10, 120, 110)); }, nullptr},
        {"resize", [](WholeTree& t) { t.g->SetCanvasRect(Cy_Rect(5, 5, 30, 30)); }, nullptr},
        {"scroll", [](WholeTree& t) { t.root->SetVScrollPos(10); }, nullptr},
        {"scale", [](WholeTree& t) { t.a->SetScaleFactor(2); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WholeTree tree;
        tree.root->InvalidateAll(0);
        EXPECT_EQ(tree.root->IsWhollyInvalid(), 1);
        EXPECT_EQ(tree.g->IsWhollyInvalid(), 1);
        EXPECT_EQ(tree.h->IsDirty(), 0);  // hidden: not walked
        c.change(tree);
        EXPECT_EQ(tree.root->IsWhollyInvalid(), 0);
        tree.root->InvalidateAll(0);
        if (c.redone) {
            EXPECT_TRUE(c.redone(tree));
        }
    }
}

// Taking a child out, hiding one or invalidating one keeps the rest wholly
// invalid: removing children one by one walks the tree once.
TEST(Cy_CanvasTest, RemovingOrHidingAChildKeepsTheTreeWhollyInvalid)
{
    WholeTree tree;
    tree.root->InvalidateAll(0);
    tree.g->DetachCanvas();
    tree.a->SetVisible(0, 0);
    tree.a->InvalidateSelf(0);
    EXPECT_EQ(tree.root->IsWhollyInvalid(), 1);
    // The canvas taken out keeps its own mark.
    EXPECT_EQ(tree.g->IsWhollyInvalid(), 1);
}

// Under an ancestor with an own bitmap every InvalidateAll hands the
// ancestor the area again: its painting may have taken the last one.
TEST(Cy_CanvasTest, InvalidateAllUnderAnOwnBitmapReachesItEachTime)
{
    ContainerPtr root(new Cy_ContainerCanvas), box(new Cy_ContainerCanvas);
    root->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 200), 0, 0x10);
    box->Create(nullptr, root, nullptr, Cy_Rect(10, 20, 40, 30), 0, 0);
    for (int round = 0; round < 2; ++round) {
        root->GetOwnBitmap()->CompleteUpdate();
        root->GetOwnBitmap()->ClearUpdateRect();
        box->InvalidateAll(0);
        EXPECT_EQ(root->GetOwnBitmap()->IsUpdateComplete(), 0) << round;
        EXPECT_EQ(*root->GetOwnBitmap()->GetUpdateRect(), Cy_Rect(10, 20, 40, 30)) << round;
    }
    EXPECT_EQ(box->IsWhollyInvalid(), 0);
    EXPECT_EQ(root->IsWhollyInvalid(), 0);
}

namespace {

// A window that only records the areas it is asked to repaint.
class RecordingWindow : public Cy_Window {
public:
    void InvalidateRect(const Cy_Rect* rect, int notify) override
    {
        areas.push_back(rect ? *rect : Cy_Rect(-1, -1, -1, -1));
        notifies.push_back(notify);
    }
    std::vector<Cy_Rect> areas;
    std::vector<int> notifies;
};

}  // namespace

TEST(Cy_CanvasTest, InvalidateRectClipsToTheParentsAndDropsWhatIsOutside)
{
    Cy_ObjectPtrT<RecordingWindow> window(new RecordingWindow);
    ComponentPtr rootComponent(new Cy_TestComponent);
    rootComponent->nc[0] = rootComponent->nc[1] = rootComponent->nc[2] = rootComponent->nc[3] = 10;
    ContainerPtr root(new Cy_ContainerCanvas);
    root->Create(rootComponent, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, 0);
    CanvasPtr child(new Cy_Canvas), nc(new Cy_Canvas);
    child->Create(nullptr, root, nullptr, Cy_Rect(100, 50, 300, 120), 0, 0);
    nc->Create(nullptr, root, nullptr, Cy_Rect(0, 0, 200, 10), -2, 0);
    root->SetRootWindow(window);
    EXPECT_EQ(child->GetRootWindow(), window.Get());

    struct Case {
        const char* name;
        Cy_Canvas* canvas;
        int vscroll;
        bool inAnimation;
        std::vector<Cy_Rect> areas;
        std::vector<int> notifies;
    };
    const Case cases[] = {
        // Cut to the root's client area (10, 10)-(190, 90).
        {"clipped", child, 0, false, {Cy_Rect(110, 60, 190, 90)}, {1}},
        {"in animation", child, 0, true, {Cy_Rect(110, 60, 190, 90)}, {0}},
        // Scrolled wholly above the client area: nothing is asked.
        {"scrolled out", child, 200, false, {}, {}},
        // A non-client child is bounded by the whole canvas, not the client.
        {"non-client", nc, 0, false, {Cy_Rect(0, 0, 200, 10)}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->areas.clear();
        window->notifies.clear();
        root->SetVScrollPos(c.vscroll);
        c.canvas->SetInAnimation(c.inAnimation);
        c.canvas->ValidateSelf();
        c.canvas->InvalidateWindow();
        EXPECT_EQ(c.canvas->IsDirty(), 1);
        EXPECT_EQ(window->areas, c.areas);
        EXPECT_EQ(window->notifies, c.notifies);
        c.canvas->SetInAnimation(0);
    }

    // A given area is taken as it is, then clipped the same way.
    window->areas.clear();
    root->SetVScrollPos(0);
    const Cy_Rect area(0, 0, 50, 50);
    child->RedrawCanvasRect(area, 0);
    EXPECT_EQ(window->areas, std::vector<Cy_Rect>{Cy_Rect(10, 10, 50, 50)});
    root->SetRootWindow(nullptr);
}

// Three levels of containers, each with margins and scrolled, and
// non-client children at two of them: every parent bounds the area in its
// own place, which the walk up finds from the child's.
TEST(Cy_CanvasTest, InvalidateRectClipsThroughEveryLevel)
{
    Cy_ObjectPtrT<RecordingWindow> window(new RecordingWindow);
    auto withMargins = [](int32_t m) {
        ComponentPtr component(new Cy_TestComponent);
        for (int32_t& side : component->nc)
            side = m;
        return component;
    };
    const ComponentPtr rootOwner = withMargins(10), midOwner = withMargins(4), innerOwner = withMargins(2),
                       sideOwner = withMargins(1);
    ContainerPtr root(new Cy_ContainerCanvas), mid(new Cy_ContainerCanvas), inner(new Cy_ContainerCanvas),
        side(new Cy_ContainerCanvas);
    CanvasPtr leaf(new Cy_Canvas), bar(new Cy_Canvas), tip(new Cy_Canvas);
    root->Create(rootOwner, nullptr, nullptr, Cy_Rect(0, 0, 400, 300), 0, 0);
    mid->Create(midOwner, root, nullptr, Cy_Rect(20, 15, 220, 165), 0, 0);
    inner->Create(innerOwner, mid, nullptr, Cy_Rect(5, 6, 105, 86), 0, 0);
    leaf->Create(nullptr, inner, nullptr, Cy_Rect(1, 2, 41, 32), 0, 0);
    bar->Create(nullptr, inner, nullptr, Cy_Rect(0, 0, 100, 2), -2, 0);    // non-client of inner
    side->Create(sideOwner, root, nullptr, Cy_Rect(0, 0, 400, 10), -2, 0);  // non-client of root
    tip->Create(nullptr, side, nullptr, Cy_Rect(2, 2, 50, 8), 0, 0);
    root->SetRootWindow(window);
    mid->SetHScrollPos(3);
    mid->SetVScrollPos(5);
    inner->SetVScrollPos(7);

    struct Case {
        const char* name;
        Cy_Canvas* canvas;
        int midVScroll;
        std::vector<Cy_Rect> areas;
    };
    const Case cases[] = {
        // Leaf at (39, 27)-(79, 57), cut by inner's client area from y 32.
        {"leaf", leaf, 5, {Cy_Rect(39, 32, 79, 57)}},
        // Inner's non-client bar: inner's scroll taken back, its margin off;
        // bounded by the whole canvases above.
        {"bar", bar, 5, {Cy_Rect(36, 30, 136, 32)}},
        // Below a non-client container of the root: at the root's corner.
        {"tip", tip, 5, {Cy_Rect(3, 3, 51, 9)}},
        // Mid scrolled far down: the leaf lies above mid's client area.
        {"leaf scrolled out", leaf, 200, {}},
        // Inner itself, as far as mid's client area shows it.
        {"inner", inner, 5, {Cy_Rect(36, 30, 136, 110)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mid->SetVScrollPos(c.midVScroll);
        window->areas.clear();
        c.canvas->InvalidateWindow();
        EXPECT_EQ(window->areas, c.areas);
        // The same area as measuring every parent on its own.
        Cy_Rect expected;
        c.canvas->GetCanvasRect(expected, CY_COORD_ROOTPLAIN, nullptr, nullptr);
        bool shown = true;
        const bool whole = c.canvas == bar.Get() || c.canvas == tip.Get();
        for (Cy_Canvas* p = c.canvas->GetParent(); p && shown; p = p->GetParent()) {
            Cy_Rect bounds;
            if (whole)
                p->GetCanvasRect(bounds, CY_COORD_ROOTPLAIN, nullptr, nullptr);
            else
                p->GetClientRect(bounds, CY_COORD_ROOTPLAIN, nullptr, nullptr);
            shown = !(bounds.right < expected.left || bounds.bottom < expected.top || bounds.left > expected.right ||
                      bounds.top > expected.bottom);
            expected = Cy_Rect(std::max(expected.left, bounds.left), std::max(expected.top, bounds.top),
                               std::min(expected.right, bounds.right), std::min(expected.bottom, bounds.bottom));
        }
        EXPECT_EQ(window->areas, shown ? std::vector<Cy_Rect>{expected} : std::vector<Cy_Rect>{});
    }
    root->SetRootWindow(nullptr);
}

TEST(Cy_CanvasTest, ScriptClassCanvas)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    ASSERT_EQ(global->InitClassRegistry(), 0);
    Cy_ClassObjectBase* classObject = global->GetClassObjectManager().Find("Canvas");
    ASSERT_NE(classObject, nullptr);
    EXPECT_EQ(classObject, Cy_Canvas::GetClassObject());
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    ASSERT_NE(instance.Get(), nullptr);
    EXPECT_TRUE(instance->IsInstanceOf(Cy_Canvas::_TypeCode()));
    EXPECT_EQ(instance->GetClassObjectBase(), classObject);
    EXPECT_NE(instance->FindObjMethodInfo("getPainter"), nullptr);

    // The class object's one constant, which scripts cannot change.
    Cy_Variant screen;
    EXPECT_EQ(classObject->GetProperty(Cy_XString("COORD_SCREEN"), screen), 0);
    EXPECT_EQ(screen.GetTag(), CY_VT_INT32);
    EXPECT_EQ(screen.ToInt32(), 4);
    EXPECT_NE(classObject->SetProperty(Cy_XString("COORD_SCREEN"), Cy_Variant(int32_t(7))), 0);
    EXPECT_EQ(classObject->GetProperty(Cy_XString("COORD_SCREEN"), screen), 0);
    EXPECT_EQ(screen.ToInt32(), 4);
    EXPECT_EQ(instance->FindObjPropInfo("COORD_SCREEN"), nullptr);

    // Outside a window there is no painter: the result stays as it was.
    Cy_Variant result;
    EXPECT_EQ(instance->CallMethod(Cy_XString("getPainter"), nullptr, 0, result), 0);
    EXPECT_TRUE(result.IsEmpty());
    global->Close();
}

TEST(Cy_CanvasTest, EffectMarginsWidenTheCanvas)
{
    struct Case {
        int shadowSize, offsetX, offsetY, blur, glow;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {0, 10, 10, 0, 0, 0, 0, 0, 0},   // a shadow of size 0 adds nothing
        {3, 5, -2, 0, 2, 8, 10, 13, 8},  // four times the glow is the widest
        {3, -4, 6, 5, 0, 9, 5, 5, 11},   // the blur is
        {6, 0, 0, 5, 1, 6, 6, 6, 6},     // the shadow is
    };
    for (const Case& c : cases) {
        CanvasPtr canvas(new Cy_Canvas);
        int l = -1, t = -1, r = -1, b = -1;
        canvas->GetEffectAreaMargin(&l, &t, &r, &b);
        EXPECT_EQ(l + t + r + b, 0);  // no effect block
        ASSERT_EQ(canvas->CreateCanvasEffectProp(), 1);
        Cy_CanvasEffect* effect = canvas->GetCanvasEffectProp();
        EXPECT_EQ(effect->shadowColor, 0xFF000000u);
        EXPECT_EQ(effect->glowColor, 0xFF000000u);
        effect->shadowSize = c.shadowSize;
        effect->shadowOffsetX = c.offsetX;
        effect->shadowOffsetY = c.offsetY;
        effect->blur = c.blur;
        effect->glowSize = c.glow;
        canvas->GetEffectAreaMargin(&l, &t, &r, &b);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(t, c.top);
        EXPECT_EQ(r, c.right);
        EXPECT_EQ(b, c.bottom);
        Cy_Rect area(100, 100, 200, 150);
        canvas->InflateRectWithEffectArea(area);
        EXPECT_EQ(area, Cy_Rect(100 - c.left, 100 - c.top, 200 + c.right, 150 + c.bottom));
    }
}
