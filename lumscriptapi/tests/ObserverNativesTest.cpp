// The observer family through script: the first function stays, a stop
// and a new observe replace it, null is stored, element handles reach
// their window only when observing, input tables only on input nodes,
// and a closed window has no table left.
#include "LumetraFixture.h"

#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"

#include <vector>

namespace lumrt {
namespace {

class ObserverNativesTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 300, 200, 0, false, true, false)");
        ASSERT_NE("undefined", window);
        input = Make("Input");
        text = Make("Text");
        Js("var f1 = function() { return 1; }, f2 = function() { return 2; };");
    }
    void TearDown() override
    {
        for (const std::string& h : made)
            Js("lumetra.__destroyElementHandle(0, " + h + ")");
        Drain(std::stoi(window));
        Js("lumetra.__closeWindowHandle(" + window + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    std::string Make(const std::string& kind)
    {
        const std::string h = Js("lumetra.__create" + kind + "ElementHandle({}, " + window + ", 0, 0, 50, 20)");
        Js("lumetra.__appendElementHandle(0, " + h + ")");
        made.push_back(h);
        return h;
    }
    Cy_EventHandler* WindowTable() { return CyFindWindow(std::stoi(window))->GetEventHandler(); }
    Cy_EventHandler* InputTable()
    {
        return static_cast<Cy_SGInputNode*>(CyFindElementNode(std::stoi(input)))->Context().GetEventHandler();
    }
    // Whether the function stored under name is the script value named.
    bool Holds(Cy_EventHandler* table, const char16_t* name, const std::string& value)
    {
        Cy_ScriptFunction fn = table->FromHandle(Cy_XString(name));
        if (!fn)
            return false;
        v8::Local<v8::Value> stored = CyScriptFunctionValue(fn);
        v8::Local<v8::Value> expected =
            v8::Script::Compile(context.GetContext(), v8::String::NewFromUtf8(isolate, value.c_str()).ToLocalChecked())
                .ToLocalChecked()
                ->Run(context.GetContext())
                .ToLocalChecked();
        return !stored.IsEmpty() && stored->StrictEquals(expected);
    }

    std::string window, input, text;
    std::vector<std::string> made;
};

TEST_F(ObserverNativesTest, TheFirstFunctionStaysUntilStopped)
{
    Js("lumetra.__observeSysEvent(" + window + ", '', 'onresize', f1)");
    Js("lumetra.__observeSysEvent(" + window + ", '', 'onresize', f2)");
    EXPECT_TRUE(Holds(WindowTable(), u"onresize", "f1"));
    Js("lumetra.__stopSysObserving(" + window + ", '', 'onresize')");
    EXPECT_EQ(nullptr, WindowTable()->FromHandle(Cy_XString(u"onresize")));
    Js("lumetra.__observeSysEvent(" + window + ", '', 'onresize', f2)");
    EXPECT_TRUE(Holds(WindowTable(), u"onresize", "f2"));
    // Never observed: nothing happens.
    Js("lumetra.__stopSysObserving(" + window + ", '', 'onmove')");
    EXPECT_EQ(1, WindowTable()->Count());
    Js("lumetra.__stopSysObserving(" + window + ", '', 'onresize')");
    EXPECT_EQ(0, WindowTable()->Count());
}

TEST_F(ObserverNativesTest, NullIsStoredAndElementHandlesReachTheirWindowOnlyToObserve)
{
    Js("lumetra.__observeSysEvent(" + window + ", '', 'onclick', null)");
    EXPECT_TRUE(Holds(WindowTable(), u"onclick", "null"));
    Js("lumetra.__stopSysObserving(" + window + ", '', 'onclick')");
    EXPECT_EQ(0, WindowTable()->Count());

    Js("lumetra.__observeSysEvent(" + text + ", '', 'onkeydown', f1)");
    EXPECT_TRUE(Holds(WindowTable(), u"onkeydown", "f1"));
    Js("lumetra.__stopSysObserving(" + text + ", '', 'onkeydown')");
    EXPECT_EQ(1, WindowTable()->Count());
    Js("lumetra.__stopSysObserving(" + window + ", '', 'onkeydown')");
    EXPECT_EQ(0, WindowTable()->Count());
}

TEST_F(ObserverNativesTest, InputTablesOnInputNodesOnly)
{
    Js("lumetra.__observeInputEvent(" + input + ", '', 'oninput', f1)");
    Js("lumetra.__observeInputEvent(" + input + ", '', 'oninput', f2)");
    EXPECT_TRUE(Holds(InputTable(), u"oninput", "f1"));
    Js("lumetra.__observeInputEvent(" + text + ", '', 'onfocus', f1)");
    Js("lumetra.__observeWrapperEvent(" + input + ", '', 'on_plugin_event', f1, 3, 'x')");
    Js("lumetra.__stopWrapperObserving(" + input + ", '', 'oninput')");
    EXPECT_EQ(1, InputTable()->Count());
    Js("lumetra.__stopInputObserving(" + input + ", '', 'oninput')");
    EXPECT_EQ(0, InputTable()->Count());
    // Without an application there is no application table.
    EXPECT_EQ("undefined", Js("lumetra.__observeGlobalEvent(0, '', 'onbeforeuserconfirm', f1)"));
    EXPECT_EQ("undefined", Js("lumetra.__stopGlobalEvent(0, '', 'onbeforeuserconfirm')"));
}

TEST_F(ObserverNativesTest, AClosedWindowHasNoTable)
{
    const std::string other = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 50, 50, 0, false, true, false)");
    Cy_Window* closing = CyFindWindow(std::stoi(other));
    ASSERT_NE(nullptr, closing);
    Js("lumetra.__closeWindowHandle(" + other + ")");
    Js("lumetra.__observeSysEvent(" + other + ", '', 'onresize', f1)");
    Js("lumetra.__stopSysObserving(" + other + ", '', 'onresize')");
    if (Cy_Window* still = CyFindWindow(std::stoi(other)))
        EXPECT_EQ(nullptr, still->GetEventHandler());
    Pump();
}

}  // namespace
}  // namespace lumrt
