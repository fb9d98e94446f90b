// The wrapper object and the hosted components' base: the choice of host,
// the parameters kept before creation, the codes the component posts to
// the runtime window and what runs them, the rectangle and region of a
// windowed control, and the drag snapshot hand-over.
#include "lumengine/embedding/Cy_WrapperComponent.h"

#include "lumengine/embedding/activex/Cy_AxHost.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include "tests/embedding/AxRuntimeFixture.h"
#include "tests/embedding/NodePainterThread.h"

#include <string>
#include <vector>

namespace lumrt {
namespace {

std::vector<std::string> g_log;

// Records each slot the window's thread runs; its deletion too.
struct ProbeComponent : Cy_WrapperComponent {
    ~ProbeComponent() override { g_log.push_back("deleted"); }
    void Unload(int keep) override { g_log.push_back("unload " + std::to_string(keep)); }
    void UpdatePosition() override { g_log.push_back("position"); }
    void ShowControl(int flag) override { g_log.push_back("show " + std::to_string(flag)); }
    void EnableControl(int flag) override { g_log.push_back("enable " + std::to_string(flag)); }
    void UpdateSnapshot(RECT* r) override
    {
        g_log.push_back("update " + std::to_string(r->right) + "x" + std::to_string(r->bottom));
        Cy_WrapperComponent::UpdateSnapshot(r);
    }
    int DrawSnapshot() override
    {
        g_log.push_back("snapshot");
        return 1;
    }
};

Cy_WrapperComponent* MakeProbe()
{
    return new ProbeComponent;
}

// The owner window, recording the codes it runs itself (move, region).
struct OwnerWindow : Cy_Window {
    std::vector<uint32_t> codes;
    int WindowMessageProc(uint32_t code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override
    {
        codes.push_back(code);
        return Cy_Window::WindowMessageProc(code, p1, p2);
    }
};

void Pump()
{
    MSG msg {};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

class Cy_WrapperObjectTest : public AxRuntimeTest {
protected:
    void SetUp() override
    {
        AxRuntimeTest::SetUp();
        g_log.clear();
        owner = new OwnerWindow;
        owner->AddRef();
        ASSERT_EQ(owner->Create(WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, nullptr, 0), 1);
        Cy_WrapperObject::SetPluginFactory(&MakeProbe);
    }
    void TearDown() override
    {
        Cy_WrapperObject::SetPluginFactory(nullptr);
        Pump();
        owner->Destroy();
        Pump();
        owner->Release();
        AxRuntimeTest::TearDown();
    }
    // A wrapper node under a control whose hosted object is a probe.
    Cy_SGWrapperNode* MakeHosted(Cy_SGNode* parent, const Cy_Rect& bound)
    {
        auto* node = new Cy_SGWrapperNode;
        node->SetBoundRect(bound);
        if (parent)
            parent->AddChildNode(node);
        node->Wrapper().parentWindow = owner->hwnd;
        node->Wrapper().SetPluginMIMEType(u"application/x-probe");
        EXPECT_EQ(node->Wrapper().CreateWrapperComponent(), 0);
        return node;
    }

    OwnerWindow* owner = nullptr;
};

TEST_F(Cy_WrapperObjectTest, ClassIdChoosesTheActiveXHostAndNothingChoosesNothing)
{
    struct Row { const char16_t* classId; const char16_t* mime; int result; const char* host; } rows[] = {
        {u"AxTest.Windowless", u"application/x-probe", 0, "activex"},
        {u"AxTest.Nothing", u"", -1, "activex"},
        {u"", u"application/x-probe", 0, "plugin"},
        {u"", u"", -1, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.host);
        Cy_ObjectPtrT<Cy_WrapperObject> wrapper(new Cy_WrapperObject);
        wrapper->parentWindow = owner->hwnd;
        wrapper->SetClassId(row.classId);
        wrapper->SetPluginMIMEType(row.mime);
        EXPECT_EQ(wrapper->CreateWrapperComponent(), row.result);
        const std::string made = !wrapper->component ? "none"
            : dynamic_cast<Cy_AxHost*>(wrapper->component) ? "activex" : "plugin";
        EXPECT_EQ(made, row.host);
        if (wrapper->component) {
            dynamic_cast<Cy_AxHost*>(wrapper->component) ? wrapper->component->Unload(0) : void();
            delete wrapper->component;  // no node: nothing would be posted
            wrapper->component = nullptr;
        }
    }
    Cy_WrapperObject empty;
    EXPECT_EQ(empty.IsInstalled(), 0);
    EXPECT_EQ(empty.component, nullptr);
}

TEST_F(Cy_WrapperObjectTest, AttributesBeforeCreationAnswerTheNewestOfTheirName)
{
    Cy_WrapperObject wrapper;
    wrapper.SetAttribute(u"first", v8::Integer::New(isolate, 1));
    wrapper.SetAttribute(u"other", v8::Integer::New(isolate, 2));
    wrapper.SetAttribute(u"FIRST", v8::Integer::New(isolate, 3));
    wrapper.SetAttribute(u"", v8::Integer::New(isolate, 4));
    struct Row { const char16_t* name; int want; } rows[] = {
        {u"first", 3}, {u"First", 3}, {u"other", 2}, {u"", 4}, {nullptr, 4},
    };
    for (const Row& row : rows) {
        v8::Local<v8::Value> value = wrapper.GetAttribute(row.name);
        ASSERT_TRUE(value->IsInt32());
        EXPECT_EQ(value.As<v8::Int32>()->Value(), row.want);
    }
    EXPECT_TRUE(wrapper.GetAttribute(u"missing")->IsUndefined());
}

TEST_F(Cy_WrapperObjectTest, CodesRunOnceEachOnTheWindowThread)
{
    Cy_SGWrapperNode* node = MakeHosted(nullptr, {0, 0, 20, 10});
    Cy_WrapperObject& wrapper = node->Wrapper();
    wrapper.SetVisibleState(0);
    wrapper.SetVisibleState(0);  // unchanged: nothing
    wrapper.SetEnableState(0);
    wrapper.RequestUpdatePosition();
    wrapper.component->suspended = 1;
    wrapper.RequestUpdatePosition();  // suspended: nothing
    wrapper.component->suspended = 0;
    wrapper.component->PostCode(kWrapperDrawSnapshot, 0);
    EXPECT_TRUE(g_log.empty());  // nothing runs before the window's turn
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string> {"show 0", "enable 0", "position", "snapshot"}));
    g_log.clear();
    node->Destroy();
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string> {"unload 0", "deleted"}));
}

TEST_F(Cy_WrapperObjectTest, CodesQueuedBehindAnUnloadAreDropped)
{
    Cy_SGWrapperNode* node = MakeHosted(nullptr, {0, 0, 20, 10});
    Cy_WrapperComponent* component = node->Wrapper().component;
    // Keep the link as a late code would: the component goes first.
    Cy_ObjectPtrT<Cy_WrapperComponentLink> link(component->Link());
    component->PostCode(kWrapperUpdatePosition, 0);
    node->DeleteElementHandle();  // unloads at once, deletes on the window
    owner->PostWindowMessage(kWrapperUpdatePosition, Cy_WndMsgParam::Integer(0), {}, link.Get());
    owner->PostWindowMessage(kWrapperShow, Cy_WndMsgParam::Integer(0), Cy_WndMsgParam::Integer(1), link.Get());
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string> {"unload 1", "position", "unload 0", "deleted"}));
    EXPECT_EQ(link->component, nullptr);
    node->Destroy();
    Pump();
}

TEST_F(Cy_WrapperObjectTest, DestroyWithoutANodePostsNothingAndKeepsTheComponent)
{
    Cy_ObjectPtrT<Cy_WrapperObject> wrapper(new Cy_WrapperObject);
    wrapper->parentWindow = owner->hwnd;
    wrapper->SetPluginMIMEType(u"application/x-probe");
    ASSERT_EQ(wrapper->CreateWrapperComponent(), 0);
    Cy_WrapperComponent* component = wrapper->component;
    wrapper->Destroy(1);
    Pump();
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(wrapper->component, nullptr);
    EXPECT_EQ(component->wrapperObject, nullptr);
    delete component;
    EXPECT_EQ(g_log, (std::vector<std::string> {"deleted"}));
}

TEST_F(Cy_WrapperObjectTest, RectangleAndRegionArePostedOnlyWhenChanged)
{
    Cy_SGContainerNode root;
    root.SetBoundRect({0, 0, 200, 120});
    auto* control = new Cy_SGControlNode;
    control->SetBoundRect({10, 20, 110, 90});
    root.AddChildNode(control);
    Cy_SGWrapperNode* node = MakeHosted(control, {5, 5, 45, 35});
    auto* cover = new Cy_SGControlNode;
    cover->SetBoundRect({100, 10, 150, 40});
    root.AddChildNode(cover);  // in front of the control, overlapping nothing of it
    Cy_WrapperComponent* component = node->Wrapper().component;
    ASSERT_EQ(component->CreateControlWindow(0x50000000, 0, 0, 0, 0, owner->hwnd), 1);

    Cy_Rect r;
    component->ComputeRect(r, 1);
    EXPECT_EQ(r, (Cy_Rect {15, 25, 55, 55}));
    Pump();
    EXPECT_EQ(owner->codes, (std::vector<uint32_t> {Cy_Window::kMsgMoveWindow, Cy_Window::kMsgSetRegion}));
    RECT placed {};
    GetWindowRect(component->ControlWindowHandle(), &placed);
    EXPECT_EQ(placed.right - placed.left, 40);
    EXPECT_EQ(placed.bottom - placed.top, 30);

    owner->codes.clear();
    component->ComputeRect(r, 1);  // unchanged, only if changed
    Pump();
    EXPECT_TRUE(owner->codes.empty());
    component->ComputeRect(r, 0);  // unchanged: the region alone
    Pump();
    EXPECT_EQ(owner->codes, (std::vector<uint32_t> {Cy_Window::kMsgSetRegion}));
    root.DelChildNode(control);
    root.DelChildNode(cover);
    Pump();
}

TEST_F(Cy_WrapperObjectTest, DragSwapsInTheSnapshotAndEndsOnTheTimer)
{
    Cy_SGWrapperNode* node = MakeHosted(nullptr, {0, 0, 40, 30});
    Cy_WrapperComponent* component = node->Wrapper().component;
    ASSERT_EQ(component->CreateControlWindow(0x50000000, 0, 0, 0, 0, owner->hwnd), 1);
    HWND control = component->ControlWindowHandle();
    const int32_t savedState = Cy_Window::s_mouseState;

    component->BeginDeactivate();  // the first call shows the window
    EXPECT_EQ(component->firstShow, 0);
    Cy_Window::s_mouseState = 2;
    component->BeginDeactivate();
    EXPECT_EQ(component->deactivated, 1);
    EXPECT_EQ(component->showAfterMove, 1);
    EXPECT_FALSE(IsWindowVisible(control));
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string> {"snapshot"}));
    component->BeginDeactivate();  // already deactivated: no second snapshot
    Pump();
    EXPECT_EQ(g_log.size(), 1u);

    component->EndDeactivate();  // still dragging: stays
    EXPECT_EQ(component->deactivated, 1);
    Cy_Window::s_mouseState = 3;
    component->EndDeactivate();
    EXPECT_EQ(component->deactivated, 0);
    EXPECT_FALSE(KillTimer(control, kWrapperDeactivateTimer));  // the end killed it
    Cy_Window::s_mouseState = savedState;
    node->Destroy();
    Pump();
}

TEST_F(Cy_WrapperObjectTest, HiddenParentHidesTheHostedObjectUntilShownAgain)
{
    Cy_SGContainerNode root;
    auto* parent = new Cy_SGContainerNode;
    root.AddChildNode(parent);
    Cy_SGWrapperNode* node = MakeHosted(parent, {0, 0, 20, 10});
    EXPECT_EQ(parent->SetVisible(0), 1);  // reaches the wrapper below
    EXPECT_EQ(node->IsVisible(), 0);      // its own flag is still set
    EXPECT_EQ(node->UpdateWrapperVisible(), 0);
    EXPECT_EQ(node->IsVisible(), 0);
    parent->SetVisible(1);
    EXPECT_EQ(node->IsVisible(), 1);
    EXPECT_EQ(node->SetVisible(1), 0);  // unchanged
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string> {"show 0", "show 1"}));
    root.DelChildNode(parent);
    Pump();
}

TEST_F(Cy_WrapperObjectTest, PaintingUpdatesTheSnapshotUntilTheHandleIsDeleted)
{
    Cy_SGContainerNode root;
    Cy_SGWrapperNode* node = MakeHosted(&root, {5, 5, 45, 35});
    EXPECT_EQ(node->MakeRenderRequest(nullptr), 0);
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string> {"update 40x30", "position"}));
    g_log.clear();
    node->DeleteElementHandle();
    EXPECT_EQ(node->IsReleased(), 1);
    node->MakeRenderRequest(nullptr);
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string> {"unload 1", "unload 0", "deleted"}));
    root.DelChildNode(node);
    Pump();
}

// The install check and the creation make the host on the script thread
// while the pre-render thread paints the node, which posts the host's
// codes through its back pointer; and a window move suspends the host from
// the window's thread. The thread sanitizer's run of this test is the
// check that each meets the painter under a lock or through an atomic.
TEST_F(Cy_WrapperObjectTest, TheHostIsMadeAndSuspendedWhileAnotherThreadPaintsIt)
{
    Cy_WrapperObject::SetPluginFactory([]() { return new Cy_WrapperComponent; });
    Cy_SGContainerNode root;
    auto* node = new Cy_SGWrapperNode;
    node->SetBoundRect({0, 0, 20, 10});
    root.AddChildNode(node);
    node->Wrapper().SetPluginMIMEType(u"application/x-probe");
    NodePainterThread painter(node);
    Cy_WrapperObject& wrapper = node->Wrapper();
    EXPECT_EQ(wrapper.IsInstalled(), 0);
    EXPECT_EQ(wrapper.CreateWrapperComponent(), 0);
    for (int i = 0; i < 50; ++i) {
        wrapper.component->suspended = i % 2;
        wrapper.IsInstalled();
    }
    painter.Stop();
    root.DelChildNode(node);
    Pump();
}

}  // namespace
}  // namespace lumrt
