// The object template in a real form: a template read from its element
// makes a button with its position and shows it; the owner, id, class and
// placement rules refuse with their codes and leave the form as it was;
// parse, constructor and fromObject read and write the template text; its
// user variables.
#include "lumwidgets/Dataset/Cy_ObjectTemplate.h"

#include "tests/Button/ButtonScene.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

class ObjectTemplate : public lum_button_test::ButtonScene {
protected:
    void SetUp() override
    {
        lum_button_test::ButtonScene::SetUp();
        Build(200, 100, "<Button id=\"btnOld\" left=\"0\" top=\"0\" width=\"40\" height=\"20\"/>");
    }

    // A template made by its class, owned by the form.
    Cy_ObjectPtrT<Cy_ObjectTemplate> Make(const std::string& element = "")
    {
        Cy_ObjectPtrT<Cy_ObjectTemplate> made(
            static_cast<Cy_ObjectTemplate*>(Cy_ObjectTemplate::GetClassObject()->CreateInstanceObject()));
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        Cy_XmlNode node;
        if (!element.empty()) {
            EXPECT_TRUE(doc->LoadXML(element.c_str(), int(element.size())));
            node = Cy_XmlNode(doc->GetRootNode());
        }
        EXPECT_EQ(made->RunOnCreate(form.Get(), element.empty() ? nullptr : &node, nullptr, 0), 0);
        return made;
    }
    static int32_t Call(Cy_Object& object, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return object.CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    static std::string Read(Cy_Object& object, const char* name)
    {
        Cy_Variant value;
        EXPECT_EQ(object.GetProperty(Cy_XString(name), value), 0) << name;
        return Text(value.Deref().ToString());
    }
    Cy_Variant FormArg() const
    {
        Cy_Variant value;
        value.SetObject(form.Get(), 0);
        return value;
    }
};

constexpr char kButtonTemplate[] =
    "<ObjectTemplate id=\"tplButton\" objecttype=\"Button\" left=\"30\" top=\"40\" width=\"50\" height=\"20\" "
    "text=\"new\"/>";

// A template read from its element: the button it makes has the given id
// and the template's position, is added to the form and shown; the
// template keeps its own name and does not keep the button.
TEST_F(ObjectTemplate, ElementTemplateMakesAShownButtonInTheForm)
{
    Cy_ObjectPtrT<Cy_ObjectTemplate> tpl = Make(kButtonTemplate);
    EXPECT_EQ(Read(*tpl, "name"), "tplButton");
    EXPECT_EQ(Read(*tpl, "objecttype"), "Button");
    EXPECT_NE(Read(*tpl, "value").find("<ObjectTemplate"), std::string::npos);
    // The position attributes name no property of the template: they are
    // its variables, and the made object's attributes.
    Cy_Variant left;
    EXPECT_EQ(tpl->GetVariable(Cy_XString("left"), left, 0), 0);
    EXPECT_EQ(Text(left.ToString()), "30");

    const int before = form->GetComponentObjectCount();
    Cy_Variant result;
    EXPECT_EQ(Call(*tpl, "createAndAddTo", {FormArg(), Cy_Variant(Cy_XString("btnNew"))}, result), 0);
    EXPECT_GE(result.Deref().ToInt32(), 0);
    Cy_Button* button = Get<Cy_Button>("btnNew");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(form->GetComponentObjectCount(), before + 1);
    EXPECT_EQ(Read(*button, "left"), "30");
    EXPECT_EQ(Read(*button, "top"), "40");
    EXPECT_EQ(Read(*button, "text"), "new");
    EXPECT_EQ(Read(*button, "visible"), "true");
    EXPECT_EQ(button->GetParentObject(), form.Get());
    EXPECT_NE(button->GetComponentCanvas(), nullptr);
    EXPECT_EQ(Read(*tpl, "name"), "tplButton");
}

// What createAndAddTo refuses: the code, the script value, and a form
// left as it was.
TEST_F(ObjectTemplate, RefusalsAnswerTheirCodesAndAddNothing)
{
    Cy_ObjectPtrT<Cy_ApplicationObject> application(new Cy_ApplicationObject());
    Cy_Variant applicationArg;
    applicationArg.SetObject(application.Get(), 0);
    Cy_ObjectPtrT<Cy_Object> stranger(new Cy_Object());
    Cy_Variant strangerArg;
    strangerArg.SetObject(stranger.Get(), 0);
    const struct Row {
        const char* what;
        std::string element;
        Cy_Variant owner;
        const char* id;
        int32_t code;
        int32_t errorCode;  // the error object's code in the script value, 0: the value is -1
    } rows[] = {
        {"empty value", "", FormArg(), "x1", 0, 0},
        {"empty id", kButtonTemplate, FormArg(), "", int32_t(0x87000047u), int32_t(0x87000047u)},
        {"no owner", kButtonTemplate, Cy_Variant(), "x2", int32_t(0x87000046u), int32_t(0x87000046u)},
        {"neither form nor application", kButtonTemplate, strangerArg, "x3", int32_t(0x87000046u),
         int32_t(0x87000046u)},
        {"a component into the application", kButtonTemplate, applicationArg, "x4", int32_t(0x87000044u),
         int32_t(0x87000044u)},
        {"a frame into a form", "<ObjectTemplate id=\"t\" objecttype=\"ChildFrame\"/>", FormArg(), "x5",
         int32_t(0x87000045u), int32_t(0x87000045u)},
        {"an unknown class", "<ObjectTemplate id=\"t\" objecttype=\"NoSuchClass\"/>", FormArg(), "x6",
         int32_t(0x80010013u), int32_t(0x80010013u)},
        {"a class name that is a path", "<ObjectTemplate id=\"t\" objecttype=\"../Button\"/>", FormArg(), "x7",
         int32_t(0x80010013u), int32_t(0x80010013u)},
        {"no object type", "<ObjectTemplate id=\"t\"/>", FormArg(), "x8", -1, 0},
    };
    const int before = form->GetComponentObjectCount();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_ObjectPtrT<Cy_ObjectTemplate> tpl = Make(row.element);
        Cy_Variant result;
        EXPECT_EQ(Call(*tpl, "createAndAddTo", {row.owner, Cy_Variant(Cy_XString(row.id))}, result), row.code);
        if (row.errorCode) {
            auto* error = dynamic_cast<Cy_ErrorInfo*>(result.Deref().ToObject());
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->code, row.errorCode);
        } else {
            EXPECT_EQ(result.Deref().ToInt32(), -1);
        }
        EXPECT_EQ(form->GetComponentObjectCount(), before);
        EXPECT_EQ(form->GetComponentObject(Cy_XString(row.id)), nullptr);
    }
    Cy_ObjectPtrT<Cy_ObjectTemplate> tpl = Make(kButtonTemplate);
    Cy_Variant result;
    EXPECT_EQ(Call(*tpl, "createAndAddTo", {FormArg()}, result), int32_t(0x8500012Bu));
}

// A dataset template into the application: added as its variable.
TEST_F(ObjectTemplate, DatasetGoesToTheApplicationAsAVariable)
{
    Cy_ObjectPtrT<Cy_ApplicationObject> application(new Cy_ApplicationObject());
    application->SetRunBaseObject(m_global);
    application->SetPlatformGlobal(m_global);
    Cy_Variant applicationArg;
    applicationArg.SetObject(application.Get(), 0);
    Cy_ObjectPtrT<Cy_ObjectTemplate> tpl = Make("<ObjectTemplate id=\"t\" objecttype=\"Dataset\"/>");
    Cy_Variant result;
    EXPECT_EQ(Call(*tpl, "createAndAddTo", {applicationArg, Cy_Variant(Cy_XString("dsMade"))}, result), 0);
    Cy_Variant made;
    EXPECT_EQ(application->GetVariable(Cy_XString("dsMade"), made, 0), 0);
    Cy_Object* dataset = made.Deref().ToObject();
    ASSERT_NE(dataset, nullptr);
    EXPECT_TRUE(dataset->IsInstanceOf("NormalDataset"));
    EXPECT_EQ(dataset->GetParentObject(), application.Get());
    EXPECT_STREQ(dataset->GetName(), "dsMade");
}

// parse, constructor and fromObject: what each reads and writes.
TEST_F(ObjectTemplate, TemplateTextsFromParseConstructorAndObjects)
{
    Cy_ObjectPtrT<Cy_ObjectTemplate> tpl = Make("<ObjectTemplate id=\"keep\" objecttype=\"Button\"/>");
    const struct Row {
        const char* method;
        const char* text;
        const char* parsed;  // the script value of parse; null for constructor
        const char* name;
        const char* type;
    } rows[] = {
        {"parse", "<Other id=\"x\" objecttype=\"Edit\"/>", "true", "keep", "Button"},
        {"parse", "<objecttemplate id=\"n2\" objecttype=\"Edit\"/>", "true", "n2", "Edit"},
        {"parse", "<ObjectTemplate id=\"\" objecttype=\"\"/>", "true", "n2", "Edit"},
        {"parse", "<broken", "false", "n2", "Edit"},
        {"parse", "", "true", "n2", "Edit"},
        {"constructor", "<ObjectTemplate objecttype=\"Static\"/>", nullptr, "", "Static"},
        {"constructor", "<Other id=\"o\"/>", nullptr, "o", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + " " + row.text);
        Cy_Variant result;
        EXPECT_EQ(Call(*tpl, row.method, {Cy_Variant(Cy_XString(row.text))}, result), 0);
        if (row.parsed) {
            EXPECT_EQ(Text(result.Deref().ToString()), row.parsed);
        }
        EXPECT_EQ(Read(*tpl, "value"), row.text);
        EXPECT_EQ(Read(*tpl, "name"), row.name);
        EXPECT_EQ(Read(*tpl, "objecttype"), row.type);
    }
    Cy_Variant result;
    EXPECT_EQ(Call(*tpl, "parse", {}, result), int32_t(0x8500012Bu));
    EXPECT_EQ(Call(*tpl, "fromObject", {}, result), int32_t(0x8500012Bu));
    EXPECT_EQ(tpl->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("x"))) == 0, false);
    std::string tooLong(size_t(Cy_ObjectTemplate::kMaxTemplateLength) + 1, ' ');
    tooLong.replace(0, 17, "<ObjectTemplate/>");
    EXPECT_EQ(Call(*tpl, "parse", {Cy_Variant(Cy_XString(tooLong.c_str()))}, result), 0);
    EXPECT_EQ(Text(result.Deref().ToString()), "false");

    // fromObject of a button: a template of its class, under the
    // template's name.
    ASSERT_EQ(tpl->SetProperty(Cy_XString("name"), Cy_Variant(Cy_XString("fromBtn"))), 0);
    Cy_Variant button;
    button.SetObject(Button("btnOld"), 0);
    EXPECT_EQ(Call(*tpl, "fromObject", {button}, result), 0);
    EXPECT_EQ(Text(result.Deref().ToString()), "true");
    const std::string value = Read(*tpl, "value");
    EXPECT_EQ(value.rfind("<ObjectTemplate", 0), 0u) << value;
    EXPECT_NE(value.find("objecttype=\"Button\""), std::string::npos) << value;
    EXPECT_NE(value.find("id=\"fromBtn\""), std::string::npos) << value;
    EXPECT_EQ(Read(*tpl, "objecttype"), "Button");
    // The written template makes a button again.
    EXPECT_EQ(Call(*tpl, "createAndAddTo", {FormArg(), Cy_Variant(Cy_XString("btnCopy"))}, result), 0);
    EXPECT_NE(Get<Cy_Button>("btnCopy"), nullptr);
}

// Variables: added, replaced, protected from deletion by flag 2, hidden
// from enumeration by flag 1.
TEST_F(ObjectTemplate, UserVariables)
{
    Cy_ObjectPtrT<Cy_ObjectTemplate> tpl = Make();
    EXPECT_EQ(tpl->DelVariable(Cy_XString("none")), -5);
    EXPECT_EQ(tpl->AddVariable(Cy_XString("a"), Cy_Variant(int32_t(1)), 0), 0);
    EXPECT_EQ(tpl->AddVariable(Cy_XString("a"), Cy_Variant(int32_t(2)), 0), 0);
    Cy_Variant value;
    EXPECT_EQ(tpl->GetVariable(Cy_XString("a"), value, 0), 0);
    EXPECT_EQ(value.ToInt32(), 2);
    EXPECT_EQ(tpl->AddVariable(Cy_XString("fixed"), Cy_Variant(int32_t(3)), 2), 0);
    EXPECT_EQ(tpl->DelVariable(Cy_XString("fixed")), -1);
    EXPECT_EQ(tpl->AddVariable(Cy_XString("hidden"), Cy_Variant(int32_t(4)), 1), 0);
    EXPECT_EQ(tpl->DelVariable(Cy_XString("a")), 0);

    std::vector<std::string> names;
    Cy_XString name;
    for (int at = tpl->GetNextEnumerable(-1, name, 0); at >= 0; at = tpl->GetNextEnumerable(at, name, 0))
        names.push_back(Text(name));
    EXPECT_NE(std::find(names.begin(), names.end(), "objecttype"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "fixed"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "hidden"), names.end());
    EXPECT_EQ(tpl->GetNextEnumerable(-3, name, 0), -2);
}

}  // namespace
