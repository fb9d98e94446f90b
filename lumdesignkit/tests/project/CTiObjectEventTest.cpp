// Event handler stubs from the real Button's event signature, and the form
// item appending them to the form script; events without parameters on a
// hand-made object.
#include "lumdesignmodel/project/CTiFDLItem.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "tests/TiDesignForm.h"
#include "tests/TiTestObjects.h"

#include <gtest/gtest.h>

namespace {

// The fixture has no Script element, so one found later must have been made by the call under
// test. A Button and a Div stand side by side to let the same event be asked of a control, a
// container and the form.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK"/>
<Div id="div00" left="10" top="40" width="80" height="80"/>
</Layout></Form></FDL>)";

TEST(CTiObjectEvent, HandlerNamesAndParameters)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiObject* button = form.Item("btn00");
    // An empty given name asks for a generated one, while "myHandler" comes back unchanged. With
    // common set, the prefix takes the place of the object id. The prefix "common" leaves obj
    // untyped, "Shared" becomes its type, and a null prefix still gives common_onclick but keeps
    // obj typed as Button.
    struct Row {
        const char* given;
        bool common;
        const char* prefix;
        const char* name;
        const char* declaration;
    } rows[] = {
        {"", false, nullptr, "btn00_onclick", "this.btn00_onclick = function(obj:Button, e:lumetra.ClickEventInfo)"},
        {"myHandler", false, nullptr, "myHandler", "this.myHandler = function(obj:Button, e:lumetra.ClickEventInfo)"},
        {"", true, "common", "common_onclick", "this.common_onclick = function(obj, e:lumetra.ClickEventInfo)"},
        {"", true, "Shared", "Shared_onclick", "this.Shared_onclick = function(obj:Shared, e:lumetra.ClickEventInfo)"},
        {"", true, nullptr, "common_onclick",
         "this.common_onclick = function(obj:Button, e:lumetra.ClickEventInfo)"},
    };
    for (const Row& row : rows) {
        // The name goes in as the request and comes out as the result, so each row needs a fresh
        // pair of strings.
        Cy_XString name(row.given), body;
        ASSERT_EQ(1, button->MakeEventBody("onclick", name, body, row.common, row.prefix)) << row.name;
        EXPECT_STREQ(row.name, name);
        // The whole stub is compared: a blank line first, CRLF line ends, and a body line holding
        // a single tab.
        EXPECT_EQ(std::string("\r\n") + row.declaration + "\r\n{\r\n\t\r\n}\r\n", body.GetString());
    }
    Cy_XString name, body;
    // An event the object does not have answers 0.
    EXPECT_EQ(0, button->MakeEventBody("nosuchevent", name, body, false, nullptr));

    // The designed form's own object types obj as "Form".
    Cy_XString formName, formBody;
    // The empty id selects the design object of the form itself.
    ASSERT_EQ(1, form.Item("")->MakeEventBody("onclick", formName, formBody, false, nullptr)) << "form onclick";
    EXPECT_NE(std::string::npos, std::string(formBody.GetString()).find("(obj:Form, e:lumetra.ClickEventInfo)"));
    // A container is no form, though it answers to the form's class name.
    Cy_XString divName, divBody;
    ASSERT_EQ(1, form.Item("div00")->MakeEventBody("onclick", divName, divBody, false, nullptr));
    EXPECT_NE(std::string::npos, std::string(divBody.GetString()).find("(obj:Div, ")) << divBody.GetString();
}

TEST(CTiObjectEvent, MakeEventCreatesTheScript)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiFDLItem* formItem = form.FormItem();
    Cy_XString name;
    ASSERT_EQ(1, formItem->MakeEvent(form.Item("btn00"), "onclick", name, false, nullptr));
    _xmlNode* script = TiFindChild(form.FormElement(), "Script");
    ASSERT_NE(script, nullptr);
    EXPECT_STREQ("vexlang5.0", Cy_XmlNode(script).GetAttrStr("type"));
    Cy_XString again;
    // A repeated request succeeds too and appends a second stub, even though the first is already
    // in the script.
    ASSERT_EQ(1, formItem->MakeEvent(form.Item("btn00"), "onclick", again, false, nullptr));
    const std::string text = TiGetText(script).GetString();
    // Each stub holds the searched text once, so two calls give two matches. The search matches a
    // prefix, so a longer name starting the same way would be counted as well.
    EXPECT_EQ(2u, [&] {
        size_t count = 0;
        for (size_t at = text.find("this.btn00_onclick"); at != std::string::npos;
             at = text.find("this.btn00_onclick", at + 1))
            ++count;
        return count;
    }());
    // Without an object there is nothing to name the handler after, and the call answers 0.
    EXPECT_EQ(0, formItem->MakeEvent(nullptr, "onclick", again, false, nullptr));
}

// An engine object whose only events have no parameters: one with an empty
// list and one whose signature is a bare name.
class TiClosingObject : public TiNamedObject {
    CY_DECLARE_MEMBER_MAPS()
public:
    using TiNamedObject::TiNamedObject;
    // One getter serves all three event rows. It yields an empty string and reports success with
    // 0.
    int32_t script_event(Cy_Variant& out) const
    {
        out = Cy_Variant(Cy_XString());
        return 0;
    }
};

// The rows differ in how the signature says "no parameters": empty brackets, brackets holding only
// spaces, and no brackets.
const _MAP_OBJPROP_INFO kClosingRows[] = {
    CyPropRow<&TiClosingObject::script_event>("onclose", 0, 0, "onclose()", "", 8),
    CyPropRow<&TiClosingObject::script_event>("onspaced", 0, 0, "onspaced(  )", "", 8),
    CyPropRow<&TiClosingObject::script_event>("onbare", 0, 0, "onbare", "", 8),
};

// Defines the maps declared inside the class, so it has to come after kClosingRows. The empty span
// means the class adds no methods.
CY_IMPLEMENT_MEMBER_MAPS(TiClosingObject, Cy_Object, kClosingRows, std::span<const _MAP_OBJMETHOD_INFO>())

TEST(CTiObjectEvent, EventsWithoutParameters)
{
    // Declared before the design object, so it is destroyed after it.
    Cy_ObjectPtrT<TiClosingObject> engine(new TiClosingObject("x", nullptr));
    // The design object has no element and no tree here: building a stub needs only the engine
    // object and the name "x".
    Cy_ObjectPtrT<CTiObject> object(new CTiObject(nullptr, nullptr, nullptr, "x", 0, engine.Get(), 0));
    struct Row {
        const char* event;
        const char* given;
        const char* name;
        const char* declaration;
    } rows[] = {
        {"onclose", "", "x_onclose", "this.x_onclose = function()"},
        {"onspaced", "", "x_onspaced", "this.x_onspaced = function()"},
        {"onclose", "myHandler", "myHandler", "this.myHandler = function()"},
        // A signature without a list still gives the handler an empty one.
        {"onbare", "myHandler", "myHandler", "this.myHandler = function()"},
    };
    for (const Row& row : rows) {
        // Two rows share the event "onclose", so the trace also shows the given name.
        SCOPED_TRACE(std::string(row.event) + " given \"" + row.given + "\"");
        Cy_XString name(row.given), body;
        ASSERT_EQ(1, object->MakeEventBody(row.event, name, body, false, nullptr));
        EXPECT_STREQ(row.name, name);
        EXPECT_EQ(std::string("\r\n") + row.declaration + "\r\n{\r\n\t\r\n}\r\n", body.GetString());
    }
}

} // namespace
