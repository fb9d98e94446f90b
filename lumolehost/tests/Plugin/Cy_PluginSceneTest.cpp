// A "Plugin" on a form, hosting the tests' windowless control: the form
// creates it beside an "ActiveX", the control's events reach the form's
// script handlers through the platform window (the handlers have run, and
// a by-reference argument they set is back with the control, when the
// event returns), nothing is delivered before the component is
// initialised or for an event that got no row, and the element's
// attributes reach the control after creation under their exact names.
#include "lumolehost/Plugin/Cy_PluginComponent.h"

#include "tests/Plugin/PluginTestLibrary.h"
#include "tests/Support/OleHostScene.h"

#include "lumwidgets/ActiveX/Cy_AxEventObject.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using ax_test::AxSiteControl;
using olehost_test::OleHostScene;

constexpr const char* kPlace = R"(left="10" top="10" width="100" height="60")";

class PluginScene : public OleHostScene {
protected:
    Cy_PluginComponent* Plugin(const char* id) const { return dynamic_cast<Cy_PluginComponent*>(ComponentOf(id)); }

    // The control's Changed(text) with text by reference: the text after
    // the event returned.
    static std::u16string FireChanged(AxSiteControl& control, const char16_t* text)
    {
        BSTR value = SysAllocString(text);
        VARIANT argument;
        VariantInit(&argument);
        argument.vt = VT_BSTR | VT_BYREF;
        argument.pbstrVal = &value;
        DISPPARAMS params {&argument, nullptr, 1, 0};
        EXPECT_NE(control.sink, nullptr);
        if (control.sink)
            EXPECT_EQ(control.sink->Invoke(ax_test::kChangedId, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                                           nullptr, nullptr),
                      S_OK);
        std::u16string after(value, SysStringLen(value));
        SysFreeString(value);
        return after;
    }
};

const char* const kEventScript = R"(
var log = "";
function pl_Clicked(obj, e) { log += "clicked " + e.x + " by " + obj.name + ";"; }
function pl_Changed(obj, e) { log += "changed " + e.text + ";"; e.text = "set by script"; }
function readLog() { return log; }
)";

TEST_F(PluginScene, AFormCreatesBothClasses)
{
    Build(std::string("<Plugin id=\"pl\" ") + kPlace + " classid=\"AxTest.Windowless\"/>" +
          "<ActiveX id=\"ax\" left=\"120\" top=\"10\" width=\"100\" height=\"60\" progid=\"AxTest.Windowless\"/>");
    Cy_PluginComponent* plugin = Plugin("pl");
    ASSERT_NE(plugin, nullptr);
    EXPECT_STREQ(plugin->GetTypeName(), "Plugin");
    EXPECT_TRUE(plugin->IsInstanceOf("Plugin"));
    EXPECT_FALSE(plugin->IsInstanceOf("ActiveX"));
    EXPECT_EQ(plugin->m_bCreated, 1);
    EXPECT_NE(ControlOf(plugin), nullptr);
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    EXPECT_STREQ(ax->GetTypeName(), "ActiveX");
    EXPECT_EQ(ax->m_bCreated, 1);

    // The plug-in lists the control's members as its own; the ActiveX
    // component hosting the same control does not.
    EXPECT_NE(plugin->FindObjPropInfo("Text"), nullptr);
    EXPECT_NE(plugin->FindObjPropInfo("Clicked"), nullptr);
    EXPECT_NE(plugin->FindObjMethodInfo("Append"), nullptr);
    EXPECT_EQ(ax->FindObjPropInfo("Clicked"), nullptr);
    // After creation a shown, settable text row shows the control's value.
    EXPECT_STREQ(plugin->FindObjPropInfo("Text")->info.defaultText, "start");
}

// The handler has run when the control's event returns, with the event's
// arguments by name; what it writes to a by-reference argument is the
// control's afterwards.
TEST_F(PluginScene, ControlEventsReachTheScriptHandlers)
{
    Build(std::string("<Plugin id=\"pl\" ") + kPlace +
              " classid=\"AxTest.Windowless\" Clicked=\"pl_Clicked\" Changed=\"pl_Changed\"/>",
          kEventScript);
    Cy_PluginComponent* plugin = Plugin("pl");
    ASSERT_NE(plugin, nullptr);
    AxSiteControl* control = ControlOf(plugin);
    ASSERT_NE(control, nullptr);
    // "Clicked" shares its dispatch id with the property "Text": a handler
    // attribute is no property value.
    EXPECT_EQ(control->text, u"start");

    EXPECT_EQ(control->FireClicked(7), S_OK);
    EXPECT_EQ(Call("readLog"), "clicked 7 by pl;");
    EXPECT_EQ(FireChanged(*control, u"from control"), u"set by script");
    EXPECT_EQ(Call("readLog"), "clicked 7 by pl;changed from control;");
}

// Before OnCreated nothing is delivered, whatever rows and handlers exist.
TEST_F(PluginScene, NothingIsDeliveredBeforeInitialisation)
{
    Build("", kEventScript);
    Cy_ObjectPtrT<Cy_PluginComponent> plugin(new Cy_PluginComponent);
    plugin->SetPlatformGlobal(form->GetPlatformGlobal());
    ASSERT_EQ(plugin->SetProperty(Cy_XString("classid"), Cy_Variant(Cy_XString("AxTest.Windowless"))), 0);
    ASSERT_TRUE(plugin->m_arAxEvent);
    const int index = plugin->m_arAxEvent->IndexOfName("Clicked");
    ASSERT_GE(index, 0);
    int calls = 0;
    struct Counter : Cy_Object {
        int* calls = nullptr;
        int32_t Count(const Cy_Object*, Cy_Object*)
        {
            ++*calls;
            return 0;
        }
    };
    Cy_ObjectPtrT<Counter> counter(new Counter);
    counter->calls = &calls;
    auto* event = static_cast<Cy_EventObject*>(plugin->m_arAxEvent->GetObjectAt(index));
    ASSERT_GE(event->AddHandler(counter.Get(), CyEventHandler(&Counter::Count), CY_EVENT_MEMBER), 0);
    EXPECT_EQ(plugin->IsHandledEvent(ax_test::kClickedId, Cy_XString("Clicked")), 1);

    Cy_VariableArray args;
    Cy_Variant result;
    EXPECT_EQ(plugin->FireEvent(Cy_XString("Clicked"), &args, result), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Call("readLog"), "");
}

// An event that shares its name with a property gets no row: it is never
// delivered.
TEST(PluginEvents, AnEventWithoutARowIsNotHandled)
{
    plugin_test::PluginClassRegistry registry;
    Cy_ObjectPtrT<Cy_PluginComponent> plugin(new Cy_PluginComponent);
    ASSERT_EQ(plugin->SetProperty(Cy_XString("classid"), Cy_Variant(Cy_XString(plugin_test::kRowsClassId))), 0);
    EXPECT_EQ(plugin->IsHandledEvent(plugin_test::kChangedEventId, Cy_XString("Changed")), 0);
    EXPECT_EQ(plugin->IsHandledEvent(plugin_test::kFiredEventId, Cy_XString("Fired")), 1);
}

// An attribute named exactly like a control property is set on the control
// by dispatch once it exists; the same name in another case is not.
TEST_F(PluginScene, AttributesOfTheExactNameReachTheControl)
{
    Build(std::string("<Plugin id=\"pl\" ") + kPlace + " classid=\"AxTest.Windowless\" Text=\"hello\"/>" +
          "<Plugin id=\"other\" left=\"120\" top=\"10\" width=\"100\" height=\"60\" classid=\"AxTest.Windowless\""
          " text=\"hello\"/>");
    AxSiteControl* exact = ControlOf(Plugin("pl"));
    AxSiteControl* otherCase = ControlOf(Plugin("other"));
    ASSERT_NE(exact, nullptr);
    ASSERT_NE(otherCase, nullptr);
    EXPECT_EQ(exact->text, u"hello");
    bool put = false;
    for (const ax_test::InvokeRecord& record : exact->log)
        put = put || (record.id == ax_test::kTextId && (record.flags & DISPATCH_PROPERTYPUT));
    EXPECT_TRUE(put);
    EXPECT_EQ(otherCase->text, u"start");
    for (const ax_test::InvokeRecord& record : otherCase->log)
        EXPECT_FALSE(record.id == ax_test::kTextId && (record.flags & DISPATCH_PROPERTYPUT));
}

// A "progid" attribute names nothing on a plug-in: it only joins the
// argument list, and no class is loaded from it.
TEST_F(PluginScene, AProgIdAttributeOnlyJoinsTheArguments)
{
    Build(std::string("<Plugin id=\"pl\" ") + kPlace + " progid=\"AxTest.Windowless\"/>");
    Cy_PluginComponent* plugin = Plugin("pl");
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->m_bClassLoaded, 0);
    EXPECT_EQ(plugin->m_bCreated, 0);
    EXPECT_TRUE(plugin->m_strProgId.IsEmpty());
    ASSERT_TRUE(plugin->m_pArgList);
    EXPECT_STREQ(plugin->m_pArgList->GetValue("progid").GetString(), "AxTest.Windowless");
    EXPECT_EQ(plugin->GetObjPropMapCount(), 32);
}

}  // namespace

// A plug-in the form has created already warns from its own unit.
TEST_F(PluginScene, ASecondInitWarnsFromThePluginsUnit)
{
    Build(std::string("<Plugin id=\"pl\" ") + kPlace + " classid=\"AxTest.Windowless\"/>");
    Cy_PluginComponent* plugin = Plugin("pl");
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->IsInit(), 0);
    const Cy_Variant args[] = {Cy_Variant(Cy_XString("renamed"))};
    Cy_Variant result;
    Global().errors.clear();
    EXPECT_EQ(plugin->SetInit(args, 1, result), 0);
    EXPECT_STREQ(plugin->GetName(), "pl");
    ASSERT_EQ(Global().errors.size(), 1u);
    EXPECT_EQ(Global().errors[0].code, 0x00010004u);
    EXPECT_EQ(Global().errors[0].unit, ".\\Cy_PluginComponent");
    EXPECT_EQ(Global().errors[0].line, 925);
}
