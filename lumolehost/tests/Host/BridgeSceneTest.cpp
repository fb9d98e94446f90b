// The bridge in a form: script reading, writing and calling the members of
// a control the form created, and a control event travelling through the
// application's platform window to a script handler and back.
#include "tests/Host/BridgeRows.h"
#include "tests/Support/OleHostScene.h"

#include "platform/com/OleAuto.h"

#include <string>

#include <gtest/gtest.h>

using olehost_test::OleHostScene;

namespace {

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// The control's "Changed" event, as its sink receives it: one by-reference
// text.
struct ChangedEvent {
    explicit ChangedEvent(const char16_t* initial) : text(SysAllocString(initial))
    {
        VariantInit(&argument);
        argument.vt = VT_BYREF | VT_BSTR;
        argument.pbstrVal = &text;
        params.rgvarg = &argument;
        params.cArgs = 1;
    }
    ~ChangedEvent() { SysFreeString(text); }
    ChangedEvent(const ChangedEvent&) = delete;
    ChangedEvent& operator=(const ChangedEvent&) = delete;

    HRESULT FireAt(Cy_AxComponent& component)
    {
        return component.m_AxClass->InvokeEvent(ax_test::kChangedId, &params, nullptr, nullptr, nullptr);
    }
    std::u16string Text() const { return text ? std::u16string(text) : u""; }

    BSTR text;
    VARIANT argument;
    DISPPARAMS params {};
};

class BridgeScene : public OleHostScene {};

constexpr const char* kLayout =
    R"(<ActiveX id="ax" left="10" top="10" width="100" height="60" progid="AxTest.Windowless" Text="hosted"/>)";

}  // namespace

TEST_F(BridgeScene, ScriptReachesTheControlsMembersThroughTheComponent)
{
    Build(kLayout, R"(
        function read(name) { return ax.getProperty(name); }
        function write(name, value) { ax.setProperty(name, value); return ax.getProperty(name); }
        function item(i) { return ax.callMethod("get_Item", i); }
        function putItem(i, v) { ax.callMethod("put_Item", i, v); return ax.callMethod("get_Item", i); }
        function sum(a, b) { return ax.callMethod("Sum", a, b, 0); }
        function loaded() { return ax.isLoaded(); }
        function show() { return ax.show(); }
    )");
    if (IsSkipped())
        return;
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    ax_test::AxSiteControl* control = ControlOf(ax);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(Call("loaded"), "1");
    // The attribute reached the control through its property bag.
    EXPECT_EQ(Call("read", {Text("Text")}), "hosted");
    EXPECT_EQ(Call("write", {Text("Text"), Text("changed")}), "changed");
    EXPECT_EQ(control->text, u"changed");
    control->items[2] = u"two";
    EXPECT_EQ(Call("item", {Cy_Variant(int32_t(2))}), "two");
    EXPECT_EQ(Call("putItem", {Cy_Variant(int32_t(4)), Text("four")}), "four");
    EXPECT_EQ(control->items[4], u"four");
    EXPECT_EQ(Call("sum", {Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3))}), "5");
    // "left" is the component's, whatever the control has.
    EXPECT_EQ(Call("write", {Text("left"), Cy_Variant(int32_t(20))}), "20");
    // "show" on a created component keeps its control and marks it loaded.
    const uint16_t before = ax->statusFlags;
    (void)Call("show");
    EXPECT_EQ(ax->previousStatusFlags, before);
    EXPECT_TRUE(ax->statusFlags & CY_COMPONENT_LOADED);
    EXPECT_EQ(ControlOf(ax), control);
    EXPECT_EQ(Call("loaded"), "1");
}

TEST_F(BridgeScene, AControlEventRunsItsScriptHandlerBeforeTheSinkGoesOn)
{
    Build(kLayout, R"(
        var seen = "";
        function changed(obj, e) { seen = seen + e.text; e.text = "after"; }
        function hook() { return ax.setHandler("Changed", changed); }
        function unhook() { ax.removeHandler("Changed", changed); return seen; }
        function log() { return seen; }
    )");
    if (IsSkipped())
        return;
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    // The rows the plug-in component would build for the control.
    bridge_test::BuildControlRows(*ax);
    ASSERT_EQ(Call("hook"), "0");

    {
        ChangedEvent event(u"before");
        EXPECT_EQ(event.FireAt(*ax), S_OK);
        EXPECT_EQ(Call("log"), "before");
        EXPECT_EQ(event.Text(), u"after");
    }
    {
        // Not initialised: nothing is delivered.
        ax->statusFlags &= uint16_t(~CY_COMPONENT_CREATED);
        ChangedEvent event(u"early");
        EXPECT_EQ(event.FireAt(*ax), S_OK);
        ax->statusFlags |= CY_COMPONENT_CREATED;
        EXPECT_EQ(Call("log"), "before");
        EXPECT_EQ(event.Text(), u"early");
    }
    {
        // An event whose row is gone is not delivered either.
        _MAP_OBJPROP_INFO* row = bridge_test::ControlRow(*ax, "Changed");
        ASSERT_NE(row, nullptr);
        row->info.propertyId = 77;
        ChangedEvent event(u"unlisted");
        EXPECT_EQ(event.FireAt(*ax), S_OK);
        row->info.propertyId = ax_test::kChangedId;
        EXPECT_EQ(Call("log"), "before");
    }
    {
        // Without the platform window there is no road.
        Global().engineWindow = nullptr;
        ChangedEvent event(u"lost");
        EXPECT_EQ(event.FireAt(*ax), S_OK);
        Global().engineWindow = PlatformWindow();
        EXPECT_EQ(Call("log"), "before");
    }
    EXPECT_EQ(Call("unhook"), "before");
    ChangedEvent event(u"unhooked");
    EXPECT_EQ(event.FireAt(*ax), S_OK);
    EXPECT_EQ(Call("log"), "before");
    EXPECT_EQ(event.Text(), u"unhooked");
}
