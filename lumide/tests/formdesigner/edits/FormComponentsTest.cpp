// Components made with the tool over the real view, canvas host and
// engine, for the kinds whose element carries more than their property
// rows: a composite component (a form of the project declared a component
// by the type definition) and an instance of a script class. Each
// creation saves the document before (B0) and after (B1); Undo gives B0
// back byte for byte and Redo B1.
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_UserClassCreator.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/options/COptDesign.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/paths/CBarProjectModel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace form_components_test {

using namespace form_design_view_test;

constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="design" titletext="Orders" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="Button00" left="10" top="10" width="80" height="30" text="A" taborder="0"/>
      <Div id="Div00" left="10" top="60" width="200" height="180" taborder="1">
        <Layout width="200">
          <Edit id="Edit00" left="5" top="5" width="100" height="24" taborder="0"/>
        </Layout>
      </Div>
    </Layout>
  </Form>
</FDL>)";

// The project's type definition declaring the composite "Card", whose
// form lies in the service folder beside it.
std::string FixtureUrl(const char* name)
{
    const std::filesystem::path path =
        std::filesystem::absolute(std::string(LUM_IDE_FIXTURES) + "/formdesigner/composite/" + name);
    return "file://" + path.lexically_normal().string();
}

class FormComponentsTest : public FormViewTreeFixture {
protected:
    std::string FormText() const override { return kForm; }

    // The design engine reads the project's type definition, as the IDE's
    // engine does when the project opens; the project's files are the
    // application's own.
    void PrepareEngine() override
    {
        Cy_PlatformGlobal* global = scene->Global();
        global->SetADLUrl(Cy_XString(FixtureUrl("project.jadl").c_str()));
        const Cy_XString url(FixtureUrl("typedefinition.xml").c_str());
        global->SetTypeDefinitionName(url);
        ASSERT_EQ(global->BuildTypeDefinitionContext(url, nullptr), 0);
    }
    // The engine's share of the type definition goes back with it.
    void ReleaseEngine() override
    {
        if (scene && scene->Global()) {
            Cy_PlatformGlobal* global = scene->Global();
            (void)global->ReleaseTypeDefinitionContext(global->GetTypeDefinitionName());
            global->SetTypeDefinitionName(Cy_XString());
        }
    }
};

// The composite "Card" from the toolbox, on the form and inside Div00: its
// element holds its rows' values and those of its form, and the
// attributes of Card's own Form element that no row knows ("accent",
// "caption"); the Form element's size (160 x 90) is no row of the new
// element, which has the tool's size. Card's form is marked as a
// composite's and takes the layout that size calls for ("narrow"), also
// when Redo makes it again from the element.
TEST_F(FormComponentsTest, ACompositeFromTheToolboxCarriesItsFormsOwnAttributes)
{
    struct Row {
        const char* parent;
        const char* after;  // the line the new element follows
        const char* line;
    } rows[] = {
        {nullptr, "      </Div>\n",
         "      <Card id=\"Card00\" titletext=\"Card\" taborder=\"2\" text=\"Card00\" left=\"250\" top=\"200\" "
         "width=\"100\" height=\"40\" accent=\"teal\" caption=\"Totals\"/>\n"},
        {"Div00", "taborder=\"0\"/>\n",
         "          <Card id=\"Card00\" titletext=\"Card\" taborder=\"1\" text=\"Card00\" left=\"20\" top=\"40\" "
         "width=\"100\" height=\"40\" accent=\"teal\" caption=\"Totals\"/>\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.parent ? row.parent : "form");
        Cy_Object* parent = row.parent ? form->GetObjectByIDList(Cy_XString(row.parent)) : nullptr;
        const std::string path = row.parent ? std::string(row.parent) + ".Card00" : "Card00";
        const auto layoutOfCard = [&]() -> std::string {
            Cy_Object* card = form->GetObjectByIDList(Cy_XString(path.c_str()));
            auto* cardForm = card ? CyObjectAs<Cy_FormBase>(card->GetSuperObject()) : nullptr;
            if (!cardForm || !cardForm->IsCompositeInstance())
                return "no composite form";
            return cardForm->GetCurrentLayoutName().GetString();
        };
        std::string made;
        const Texts texts = Run([&] {
            ASSERT_NE(form->CreateComponent(Cy_XString("Card"), row.parent ? 20 : 250, row.parent ? 40 : 200, parent),
                      nullptr);
            made = layoutOfCard();
            (void)form->OnUndoPoint();
        });
        std::string expected = texts.b0;
        const size_t at = row.parent ? expected.find(row.after, expected.find("Edit00")) : expected.find(row.after);
        ASSERT_NE(at, std::string::npos);
        expected.insert(at + std::strlen(row.after), row.line);
        EXPECT_EQ(texts.b1, expected);
        EXPECT_EQ(texts.undone, texts.b0);
        EXPECT_EQ(texts.redone, texts.b1);
        EXPECT_EQ(made, "narrow");
        EXPECT_EQ(layoutOfCard(), "narrow");
        EXPECT_EQ(view->Undo(), 1);
    }
}

// A composite pasted from the clipboard is made from the copied element:
// its form takes the layout of the size written there ("narrow" for
// 100 x 40), not the one it was built at.
TEST_F(FormComponentsTest, APastedCompositeTakesTheLayoutOfItsSize)
{
    COptPasteSpecial& options = GetOptionItems().pasteSpecial;
    const COptPasteSpecial kept = options;
    options.pasteoptionnormal = options.pasteoptionstyle = options.pasteoptionuser = 1;
    ASSERT_NE(form->CreateComponent(Cy_XString("Card"), 250, 200, nullptr), nullptr);
    (void)form->OnUndoPoint();
    (void)form->ClearTracker(nullptr);
    (void)form->AddTracker(CYTRCK_COMPONENT, nullptr, form->GetObjectByIDList(Cy_XString("Card00")), 0);
    ASSERT_EQ(view->Copy(), 1);
    ASSERT_EQ(view->Paste(), 1);
    options = kept;
    Cy_Object* pasted = form->GetObjectByIDList(Cy_XString("Card01"));
    ASSERT_NE(pasted, nullptr);
    auto* pastedForm = CyObjectAs<Cy_FormBase>(pasted->GetSuperObject());
    ASSERT_NE(pastedForm, nullptr);
    EXPECT_STREQ(pastedForm->GetCurrentLayoutName().GetString(), "narrow");
    const std::string text = DocumentText(*view);
    EXPECT_NE(text.find("<Card id=\"Card01\" titletext=\"Card\" taborder=\"2\" text=\"Card00\" left=\"258\" top=\"208\" "
                        "width=\"100\" height=\"40\" accent=\"teal\" caption=\"Totals\"/>"),
              std::string::npos)
        << text;
}

// The form holding a composite when it opens.
constexpr char kCardLine[] =
    "      <Card id=\"Card00\" left=\"250\" top=\"200\" width=\"100\" height=\"40\" accent=\"red\"/>\n";

class FormComponentsHeldTest : public FormComponentsTest {
protected:
    std::string FormText() const override
    {
        std::string text = kForm;
        text.insert(text.find("    </Layout>\n  </Form>"), kCardLine);
        return text;
    }
};

// A composite the form already holds comes with the form, its form marked
// as a composite's: deleting it and undoing the deletion gives the
// document back byte for byte, and Redo takes it away again.
TEST_F(FormComponentsHeldTest, ACompositeOfTheFormIsDeletedAndComesBack)
{
    Cy_Object* card = form->GetObjectByIDList(Cy_XString("Card00"));
    ASSERT_NE(card, nullptr);
    auto* cardForm = CyObjectAs<Cy_FormBase>(card->GetSuperObject());
    ASSERT_NE(cardForm, nullptr);
    EXPECT_TRUE(cardForm->IsCompositeInstance());
    const Texts texts = Run([&] {
        form->DeleteObject(Cy_XString("Card00"));
        (void)form->OnUndoPoint();
    });
    EXPECT_NE(texts.b0.find(kCardLine), std::string::npos);
    std::string expected = texts.b0;
    expected.erase(expected.find(kCardLine), std::strlen(kCardLine));
    EXPECT_EQ(texts.b1, expected);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    EXPECT_EQ(view->Undo(), 1);
    Cy_Object* back = form->GetObjectByIDList(Cy_XString("Card00"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(back).Width(), 100);
}

// A script class "Badge" on top of the Button class, as a script declares
// it: accessor properties (a getter, a setter, both), which its instances
// store, and a plain member and methods, which they do not.
TEST_F(FormComponentsTest, AScriptClassStoresItsAccessorPropertiesOnly)
{
    Cy_ClassObjectManager& classes = scene->Global()->GetClassObjectManager();
    Cy_ObjectPtrT<Cy_UserClassCreator> badge(new Cy_UserClassCreator("Badge"));
    badge->SetBaseClassObject(classes.Find("Button"));
    badge->SetOwningManager(&classes);
    badge->SetStatus(1);
    Cy_ObjectPtrT<Cy_VariableArrayObject> members(new Cy_VariableArrayObject);
    // Members as the compiler declares them: functions of their kinds.
    const auto function = [](int kind) {
        Cy_ObjectPtrT<Cy_JFunctionObject> made(new Cy_JFunctionObject);
        made->SetFunctionKind(kind);
        Cy_Variant value;
        value.SetObjectValue(made.Get(), 0);
        return value;
    };
    ASSERT_GE(members->Add("caption", function(CY_JFUNC_ACCESSOR)), 0);
    ASSERT_GE(members->Add("refresh", function(CY_JFUNC_SCRIPT)), 0);
    ASSERT_GE(members->Add("shown", function(CY_JFUNC_GETTER)), 0);
    ASSERT_GE(members->Add("helper", function(CY_JFUNC_NATIVE_FUNCTION)), 0);
    ASSERT_GE(members->Add("due", function(CY_JFUNC_SETTER)), 0);
    ASSERT_GE(members->Add("limit", Cy_Variant(int32_t(3))), 0);
    badge->SetUserObject(Cy_UserClassObject::kTemplateSlot, members.Get());
    ASSERT_GE(classes.AddClassObject("Badge", badge.Get()), 0);

    const Texts texts = Run([&] {
        ASSERT_NE(form->CreateComponent(Cy_XString("Badge"), 250, 200, nullptr), nullptr);
        (void)form->OnUndoPoint();
    });
    // The accessors have no bodies here: they give no value, and each
    // property is stored empty, the setter's too (not the setter itself).
    // Redo makes the instance again from the element.
    std::string expected = texts.b0;
    const size_t at = expected.find("      </Div>\n");
    ASSERT_NE(at, std::string::npos);
    expected.insert(at + std::strlen("      </Div>\n"),
                    "      <Badge id=\"Badge00\" taborder=\"2\" text=\"Badge00\" left=\"250\" top=\"200\" width=\"100\" "
                    "height=\"40\" caption=\"\" shown=\"\" due=\"\"/>\n");
    EXPECT_EQ(texts.b1, expected);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    Cy_Object* again = form->GetObjectByIDList(Cy_XString("Badge00"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetClassObjectBase(), badge.Get());
}

}  // namespace form_components_test
