// A form's style sheets: loadStyle replacing or adding to the form's sheet
// and restyling what the form holds, the trust a script-named sheet needs,
// the inherited form's sheet standing in for an empty one, visual objects
// finding the form's sheets, the selector name of a form, and the denied
// ActiveX list.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A global whose user trusted the hosts the test names.
class TrustingGlobal : public RecordingGlobal {
public:
    std::vector<std::pair<Cy_XString, int32_t>> GetSBTrustDomainList() const override { return trusted; }
    std::vector<std::pair<Cy_XString, int32_t>> trusted;
};

// The application layer: access beyond the application's hosts as the test
// says, and no user to confirm anything.
class AccessHost : public Cy_PlatformWndHost {
public:
    int CanAccessNonPrivate(int) override { return allowed; }
    int allowed = 0;
};

class FormStyleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        const std::string base = "file://" + folder.Path();
        global->SetADLUrl(Cy_XString((base + "/main.jadl").c_str()));
        form->SetPlatformGlobal(global.Get());
        form->SetUrl(Cy_XString((base + "/form.xfdl").c_str()));
        EXPECT_EQ(form->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, 0), 0);
        folder.Write("a.css", "#b { color: red; }");
        folder.Write("b.css", "#b { color: blue; } #c { color: green; }");
    }
    void TearDown() override
    {
        CyTestTearDownForm(*form);
        global->OnDestroy();
        plat::headless::Reset();
    }

    int32_t LoadStyle(std::vector<Cy_Variant> args)
    {
        Cy_Variant result;
        return form->CallMethod(Cy_XString("loadStyle"), args.data(), int(args.size()), result);
    }
    static Cy_Variant Text(const std::string& text) { return Cy_Variant(Cy_XString(text.c_str())); }
    static Cy_Variant Bool(int value)
    {
        Cy_Variant flag;
        flag.SetBoolean(value);
        return flag;
    }
    int RuleCount() const { return form->GetFormCSSObject()->GetRuleCount(); }
    static size_t Matched(Cy_VisualObject& object) { return object.TreeList().GetNormal().size(); }

    TempFolder folder{"lumcore-form-style"};
    Cy_ObjectPtrT<TrustingGlobal> global{new TrustingGlobal()};
    Cy_ObjectPtrT<Cy_TestTabForm> form{new Cy_TestTabForm()};
};

}  // namespace

TEST_F(FormStyleTest, LoadStyleReplacesTheSheetOrAddsToItAndRestylesTheComponents)
{
    Cy_TestFocusComponent* b = CyTestAddComponent(*form, "b", 0);

    ASSERT_EQ(LoadStyle({Text("a.css")}), 0);
    EXPECT_EQ(form->GetStyleUrls().GetCount(), 1);
    EXPECT_EQ(RuleCount(), 1);
    EXPECT_EQ(Matched(*b), 1u);

    ASSERT_EQ(LoadStyle({Text("b.css"), Bool(0)}), 0);
    EXPECT_EQ(form->GetStyleUrls().GetCount(), 2);
    EXPECT_EQ(RuleCount(), 3);
    EXPECT_EQ(Matched(*b), 2u);

    ASSERT_EQ(LoadStyle({Text("b.css")}), 0);
    EXPECT_EQ(form->GetStyleUrls().GetCount(), 1);
    EXPECT_EQ(RuleCount(), 2);
    EXPECT_EQ(Matched(*b), 1u);

    // An empty address changes no sheet but still restyles: a rule added
    // behind the form's back reaches the component now.
    form->GetFormCSSObject()->AddStyleSheet("#b { border: 1px solid; }");
    ASSERT_EQ(LoadStyle({Text("")}), 0);
    EXPECT_EQ(form->GetStyleUrls().GetCount(), 1);
    EXPECT_EQ(Matched(*b), 2u);

    EXPECT_EQ(uint32_t(LoadStyle({})), 0x8500012Bu);
    EXPECT_EQ(uint32_t(LoadStyle({Text("a.css"), Text("x"), Text("y")})), 0x8500012Bu);
}

TEST_F(FormStyleTest, ASheetFromAnUntrustedPlaceIsNotLoaded)
{
    const std::string outside = "file://" + folder.Path() + "-elsewhere/x.css";
    for (const std::string& url : {std::string("http://untrusted.invalid/x.css"), outside}) {
        ASSERT_EQ(LoadStyle({Text("a.css")}), 0);
        ASSERT_EQ(LoadStyle({Text(url), Bool(0)}), 0);
        EXPECT_EQ(form->GetStyleUrls().GetCount(), 1) << url;
        EXPECT_EQ(RuleCount(), 1) << url;
    }
}

// A host the user trusted serves sheets as it serves any definition: only
// while the application may go beyond its own hosts at all.
TEST_F(FormStyleTest, ATrustedHostNeedsTheLeaveToGoBeyondTheApplication)
{
    global->trusted = {{Cy_XString("trusted.invalid"), -1}};
    AccessHost host;
    global->SetPlatformWndHost(&host);
    for (const int allowed : {0, 1}) {
        SCOPED_TRACE(allowed);
        host.allowed = allowed;
        global->errors.clear();
        ASSERT_EQ(LoadStyle({Text("a.css")}), 0);
        ASSERT_EQ(LoadStyle({Text("http://trusted.invalid/x.css"), Bool(0)}), 0);
        EXPECT_EQ(form->GetStyleUrls().GetCount(), allowed ? 2 : 1);
    }
    global->SetPlatformWndHost(nullptr);
}

TEST_F(FormStyleTest, AnEmptyOwnSheetGivesWayToTheInheritedForms)
{
    Cy_ObjectPtrT<Cy_FormBase> super(new Cy_FormBase());
    super->GetFormCSSObject()->AddStyleSheet("#b { color: red; }");
    form->SetSuperObject(super.Get());
    EXPECT_EQ(form->GetCSSObject(), super->GetFormCSSObject());
    form->GetFormCSSObject()->AddStyleSheet("#c { color: blue; }");
    EXPECT_EQ(form->GetCSSObject(), form->GetFormCSSObject());
    form->SetSuperObject(nullptr);
}

TEST_F(FormStyleTest, VisualObjectsInAFormFindItsSheet)
{
    form->GetFormCSSObject()->AddStyleSheet("#part { color: red; }");
    Cy_ObjectPtrT<Cy_VisualObject> part(new Cy_VisualObject());
    part->SetName("part");
    part->SetParentObject(form.Get());
    (void)part->ApplyCSSObject(nullptr);
    EXPECT_EQ(Matched(*part), 1u);
    part->SetParentObject(nullptr);
}

TEST_F(FormStyleTest, AFormStillBeingCreatedStylesEverythingInIt)
{
    form->GetFormCSSObject()->AddStyleSheet("#b { color: red; } #c { color: blue; }");
    // A div's form is no base of its own: its components take the sheet
    // of the form around it.
    Cy_TestFocusComponent* b = CyTestAddComponent(*form, "b", 0);
    Cy_FormBase* div = CyTestAddComponent<Cy_FormBase>(*form, "div", 1);
    Cy_TestFocusComponent* c = CyTestAddComponent(*div, "c", 0);
    b->ClearStyleTree();
    c->ClearStyleTree();

    ASSERT_TRUE(form->IsInit());
    (void)form->ApplyCSSObject(nullptr);
    EXPECT_EQ(Matched(*b), 1u);
    EXPECT_EQ(Matched(*c), 1u);
}

TEST_F(FormStyleTest, SelectorNamesFollowTheStyleUseType)
{
    form->SetCSSObjTypeName("Div");
    struct Row {
        int useType;
        const char* name;
    } const rows[] = {{1, "Div"}, {2, "DivControl"}, {0, ""}};
    for (const Row& row : rows) {
        form->SetStyleUseType(row.useType);
        EXPECT_STREQ(form->GetCSSObjTypeName().GetString(), row.name) << row.useType;
    }
    Cy_ObjectPtrT<Cy_FrameBase> frame(new Cy_FrameBase());
    frame->SetCSSObjTypeName("MainFrame");
    frame->SetStyleUseType(2);
    EXPECT_STREQ(frame->GetCSSObjTypeName().GetString(), "MainFrame");
}

TEST_F(FormStyleTest, DeniedActiveXAnswersForTheFirstEntryOfAName)
{
    const Cy_XString name("Viewer"), first("{1}"), second("{2}");
    EXPECT_EQ(form->IsDeniedAX(name, first), 0);
    form->AddDeniedAX(name, first);
    form->AddDeniedAX(name, second);
    EXPECT_EQ(form->IsDeniedAX(name, first), 1);
    EXPECT_EQ(form->IsDeniedAX(name, second), 0);
    EXPECT_EQ(form->IsDeniedAX(Cy_XString("viewer"), first), 0);
    form->ClearDeniedAX();
    EXPECT_EQ(form->IsDeniedAX(name, first), 0);
}
