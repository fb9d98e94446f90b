// The script bridge of the ActiveX component, driven through its script
// methods as a form's script calls them: which side a name reaches
// (control or component), the argument list before initialisation, the
// codes without a canvas, indexed accessors as methods, plain automation
// objects, handlers, verbs and ambient properties. The control is made and
// attached to the component as creation does, so that each case sets up
// only what it needs.
#include "tests/Host/BridgeControl.h"
#include "tests/Host/BridgeFixture.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/tests/controls/AxSiteControl.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace bridge_test;

namespace {

constexpr int32_t kArgCount = int32_t(0x8500012bu);

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

std::string TextOf(const Cy_Variant& value)
{
    return value.Deref().ToString().GetString() ? value.Deref().ToString().GetString() : "";
}

// The control's value for an id as UTF-8 (the tests' texts are ASCII).
std::string ControlText(BridgeControl* control, DISPID id)
{
    const std::u16string text = control->TextOf(id);
    return std::string(text.begin(), text.end());
}

bool ControlWasCalled(BridgeControl* control, DISPID id)
{
    for (const auto& [called, flags] : control->calls)
        if (called == id)
            return true;
    return false;
}

}  // namespace

// One script call on a component in a given state: its code and what it
// did to the control, the component and the argument list.
TEST_F(BridgeFixture, EachNameReachesTheSideTheBridgeSends)
{
    struct Case {
        const char* what;
        bool initialised;
        bool canvas;
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
        std::function<void(BridgeFixture&, const Cy_Variant& result)> check;
    };
    const Case cases[] = {
        {"a name both know is read from the control", true, true, "getProperty", {Text("left")}, 0,
         [](BridgeFixture& f, const Cy_Variant& result) {
             EXPECT_EQ(TextOf(result), "7");
             EXPECT_TRUE(ControlWasCalled(f.control, kLeftId));
         }},
        {"\"visible\" is written to the component", true, false, "setProperty", {Text("visible"), Cy_Variant(false)},
         0,
         [](BridgeFixture& f, const Cy_Variant&) {
             EXPECT_EQ(f.component->visible, 0);
             EXPECT_FALSE(ControlWasCalled(f.control, kVisibleId));
         }},
        {"\"left\" is written to the component", true, false, "setProperty", {Text("left"), Cy_Variant(int32_t(30))},
         0,
         [](BridgeFixture& f, const Cy_Variant&) {
             Cy_Variant left;
             ASSERT_EQ(f.component->Cy_Component::GetProperty(Cy_XString("left"), left), 0);
             EXPECT_EQ(TextOf(left), "30");
             EXPECT_EQ(ControlText(f.control, kLeftId), "7");
         }},
        {"before initialisation a control's name goes into the argument list", false, true, "setProperty",
         {Text("Caption"), Text("hello")}, 0,
         [](BridgeFixture& f, const Cy_Variant&) {
             ASSERT_TRUE(f.component->m_pArgList);
             EXPECT_STREQ(f.component->m_pArgList->GetValue("Caption").GetString(), "hello");
             EXPECT_FALSE(ControlWasCalled(f.control, kCaptionId));
         }},
        {"before initialisation an unknown name goes there too", false, false, "setProperty",
         {Text("nosuch"), Cy_Variant(int32_t(5))}, 0,
         [](BridgeFixture& f, const Cy_Variant&) {
             ASSERT_TRUE(f.component->m_pArgList);
             EXPECT_STREQ(f.component->m_pArgList->GetValue("nosuch").GetString(), "5");
         }},
        {"once initialised it goes to the control", true, true, "setProperty", {Text("Caption"), Text("hello")}, 0,
         [](BridgeFixture& f, const Cy_Variant&) {
             EXPECT_EQ(ControlText(f.control, kCaptionId), "hello");
             EXPECT_FALSE(f.component->m_pArgList);
         }},
        {"a row without setter answers -1 with a canvas", true, true, "setProperty", {Text("parent"), Text("x")},
         CY_NOT_FOUND, nullptr},
        {"and -3 without one", true, false, "setProperty", {Text("parent"), Text("x")}, -3, nullptr},
        {"a name nobody knows answers -2 with a canvas", true, true, "setProperty", {Text("nosuch"), Text("x")},
         CY_NO_VARIABLE, nullptr},
        {"and -4 without one", true, false, "setProperty", {Text("nosuch"), Text("x")}, -4,
         [](BridgeFixture& f, const Cy_Variant&) {
             Cy_Variant variable;
             EXPECT_NE(f.component->GetVariable(Cy_XString("nosuch"), variable, 0), 0);
         }},
        {"get_Item reads the indexed property", true, true, "callMethod", {Text("get_Item"), Cy_Variant(int32_t(2))},
         0, [](BridgeFixture&, const Cy_Variant& result) { EXPECT_EQ(TextOf(result), "two"); }},
        {"put_Item writes it, the last argument the value", true, true, "callMethod",
         {Text("put_Item"), Cy_Variant(int32_t(2)), Text("deux")}, 0,
         [](BridgeFixture& f, const Cy_Variant&) {
             const std::u16string item = f.control->ItemText(2);
             EXPECT_EQ(std::string(item.begin(), item.end()), "deux");
         }},
        {"so does the accessor's own name set_Item", true, true, "callMethod",
         {Text("SET_ITEM"), Cy_Variant(int32_t(3)), Text("trois")}, 0,
         [](BridgeFixture& f, const Cy_Variant&) {
             const std::u16string item = f.control->ItemText(3);
             EXPECT_EQ(std::string(item.begin(), item.end()), "trois");
         }},
        {"a control method is called", true, true, "callMethod", {Text("ping"), Text("x")}, 0,
         [](BridgeFixture&, const Cy_Variant& result) { EXPECT_EQ(TextOf(result), "pong:x"); }},
        {"callMethod needs the method's name", true, true, "callMethod", {}, kArgCount, nullptr},
        {"getProperty needs the name", true, true, "getProperty", {}, kArgCount, nullptr},
        {"setProperty needs the name and the value", true, true, "setProperty", {Text("left")}, kArgCount, nullptr},
        {"a component method is reached through callMethod", true, true, "callMethod", {Text("isLoaded")}, 0,
         [](BridgeFixture&, const Cy_Variant& result) { EXPECT_EQ(result.Deref().ToInt32(), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        control->SetText(kLeftId, u"7");
        control->calls.clear();
        control->SetItem(2, u"two");
        if (c.initialised)
            Initialise();
        if (c.canvas)
            component->canvas = new Cy_AxCanvas;
        Cy_Variant result;
        EXPECT_EQ(component->CallMethod(Cy_XString(c.method), c.args.data(), int(c.args.size()), result), c.code);
        if (c.check)
            c.check(*this, result);
    }
}

// What a call found among one class's methods does not stand for another
// class loaded into the same component.
TEST_F(BridgeFixture, MethodLookupsFollowANewClass)
{
    Initialise();
    Cy_Variant args[4] = {Text("Sum"), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(0))};
    Cy_Variant ping[2] = {Text("Ping"), Text("x")};
    Cy_Variant result;
    // The bridge's control has no "Sum": the component has none either.
    EXPECT_EQ(component->CallMethod(Cy_XString("callMethod"), args, 4, result), CY_NO_MEMBER);
    ASSERT_EQ(component->CallMethod(Cy_XString("callMethod"), ping, 2, result), 0);
    EXPECT_EQ(TextOf(result), "pong:x");

    // Another class in the same component, as a new "progid" loads it.
    component->m_AxClass->DetachObject();
    component->m_pAxDispatch->Release();
    component->m_pAxDispatch = nullptr;
    component->m_AxClass->ClearTypeInfo();
    ASSERT_GE(component->m_AxClass->GetClassInfoFromProgID("AxTest.Windowless"), 0);
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(CoCreateInstance(ax_test::kWindowlessClsid, nullptr, 0x17, IID_IDispatch,
                               reinterpret_cast<void**>(&dispatch)),
              S_OK);
    Attach(dispatch);
    dispatch->Release();
    result = Cy_Variant();
    ASSERT_EQ(component->CallMethod(Cy_XString("callMethod"), args, 4, result), 0);
    EXPECT_EQ(result.Deref().ToInt32(), 3);
    EXPECT_EQ(component->CallMethod(Cy_XString("callMethod"), ping, 2, result), CY_NO_MEMBER);
}
