// The form's side of layouts and steps: a definition's layouts applied as
// the form is created, the switch to another layout between
// canlayoutchange and onlayoutchanged (a refused candidate is not offered
// again), the layout text, the select type and the step methods.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LayoutChangeEventInfo.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form whose canvas rectangle the test sets; it counts the calls of its
// select-type hook.
class SizedForm : public Cy_FormBase {
public:
    // The tests steer layout selection through this: they assign rect and then load the form or
    // call CheckValidLayout, so no canvas of that size has to exist.
    Cy_Rect GetCanvasCoord() override { return rect; }
    int32_t OnLayoutSelectTypeChanged() override
    {
        // Counts before handing over to the base, so the form's own reaction to the new select
        // type still runs.
        ++selectTypeChanges;
        return Cy_FormBase::OnLayoutSelectTypeChanged();
    }
    Cy_Rect rect;
    int selectTypeChanges = 0;
};

// Answers layout events as told and notes each one as "event old>new".
class LayoutListener : public Cy_Object {
public:
    // The cast is unchecked, so this handler may be attached to layout events alone. It notes the
    // change before answering, which is why a refused change shows up in heard as well.
    int32_t OnEvent(const Cy_Object*, Cy_Object* info)
    {
        auto* change = static_cast<Cy_LayoutChangeEventInfo*>(info);
        heard.push_back(std::string(change->oldLayout.GetString()) + ">" + change->newLayout.GetString());
        return answer;
    }
    // For canlayoutchange, 0 refuses the change and 1 lets it go on. Tests may alter it between
    // two checks without attaching the handler again.
    int32_t answer = 1;
    std::vector<std::string> heard;
};

// A step control whose setStepIndex answers as told.
class StepControl : public Cy_Component {
public:
    // Takes over setStepIndex and leaves other methods to the component. The return value 0 says
    // the call itself worked; whether the step was accepted travels separately in result.
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        if (name != "setStepIndex")
            return Cy_Component::CallMethod(name, args, argc, result);
        // -99 marks a call that came without an argument, so it can't be mistaken for the index 2
        // that the test passes.
        asked.push_back(argc > 0 ? args[0].ToInt32() : -99);
        result.SetBoolean(answer);
        return 0;
    }
    int answer = 1;
    std::vector<int32_t> asked;
};

// The width of 1024 decides between the two layouts: a canvas of 900 gets the unnamed one, a
// canvas of 1100 gets "wide". Both describe the same id "btn", so a switch shows in its text. The
// title is set by InitValue and again by "wide", while the status text appears in InitValue alone
// and has to survive either choice.
constexpr char kDefinition[] = R"(<FDL version="2.0"><Form id="main" position="absolute 0 0 800 600">
  <InitValue titletext="init" statustext="init"/>
  <Layout>
    <LoadTestButton id="btn" text="OK"/>
  </Layout>
  <Layout name="wide" width="1024" height="600" titletext="wide">
    <LoadTestButton id="btn" text="Wide"/>
  </Layout>
</Form></FDL>)";

// kDefinition as format 1.4 and later write it: the layouts in a
// "Layouts" element, the first child of the form.
constexpr char kLayoutsDefinition[] = R"(<FDL version="2.0"><Form id="main" position="absolute 0 0 800 600">
  <Layouts>
    <Layout>
      <LoadTestButton id="btn" text="OK"/>
    </Layout>
    <Layout name="wide" width="1024" height="600" titletext="wide">
      <LoadTestButton id="btn" text="Wide"/>
    </Layout>
  </Layouts>
  <InitValue titletext="init" statustext="init"/>
</Form></FDL>)";

// Holds one global, the test classes and one form. Tests call Load for a definition at a chosen
// width, then change form->rect and ask the form to check its layout again.
class FormLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registry has to stand before the test classes are registered in it. ASSERT in SetUp
        // keeps the test body from running on a half-built fixture.
        ASSERT_EQ(global->InitClassRegistry(), 0);
        ASSERT_TRUE(classes.Register(global.Get(), form.Get()));
    }
    void TearDown() override
    {
        // The form goes before the global it was loaded with, so its teardown still finds the
        // platform open.
        form->Destroy();
        global->Close();
    }

    // A fresh form of the registered form class.
    void NewForm()
    {
        // The old form is torn down before the pointer is replaced. The new one then gets its
        // global, class object and address by hand, because SetUp registered the classes with the
        // first form only. The address is a full one, which a definition needs to load.
        form->Destroy();
        form = new SizedForm();
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(classes.form.Get());
        form->SetUrl(Cy_XString("http://host/app/main.xfdl"));
    }
    // Loads the definition at the given canvas width and completes the form.
    void Load(const char* definition, int width)
    {
        // The width has to be known before LoadUrl and RunOnCreated, since the layout that fits is
        // picked while the form is being created.
        form->rect = Cy_Rect(0, 0, width, 600);
        // Kept in the fixture, so the parsed document lives on after Load returns.
        doc = new Cy_XmlDoc();
        ASSERT_TRUE(doc->LoadXML(definition, -1));
        ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
        // LoadUrl builds the form and RunOnCreated completes it, in that order. A failing ASSERT
        // here returns from Load alone, so the calling test goes on and its own checks fail too.
        ASSERT_EQ(form->RunOnCreated(), 0);
    }
    Cy_XString Text(const char* property) const
    {
        // The return code is dropped: a property that can't be read shows up as a wrong text in
        // the caller's comparison. Deref resolves a variant that refers to another value before it
        // is turned into text.
        Cy_Variant value;
        (void)form->GetProperty(Cy_XString(property), value);
        return value.Deref().ToString();
    }
    Cy_XString ButtonText() const
    {
        auto* button = static_cast<Cy_TestLoadButton*>(form->GetComponentObject(Cy_XString("btn")));
        return button ? button->Text() : Cy_XString("<none>");
    }
    Cy_LayoutManager& Manager() { return *global->GetLayoutManager(); }

    // Members are destroyed in reverse order: the document and the form's pointer go first, then
    // the classes, and the global last.
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<SizedForm> form = new SizedForm();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

}  // namespace

// Crosses the two ways of writing layouts with two widths. The result may depend on the width, not
// on where the Layout elements sit.
TEST_F(FormLayout, CreationAppliesTheInitialValuesTheDefaultLayoutAndTheLayoutThatFits)
{
    const struct {
        const char* definition;
        int width;
        const char* layout;
        const char* title;
        const char* button;
    } rows[] = {
        {kDefinition, 900, "default", "init", "OK"},
        {kDefinition, 1100, "wide", "wide", "Wide"},
        {kLayoutsDefinition, 900, "default", "init", "OK"},
        {kLayoutsDefinition, 1100, "wide", "wide", "Wide"},
    };
    for (const auto& row : rows) {
        // Compares addresses, not text, which works because the rows hold pointers to the two
        // constant arrays themselves.
        SCOPED_TRACE(row.definition == kDefinition ? "Layout children" : "in Layouts");
        NewForm();
        Load(row.definition, row.width);
        EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), row.layout) << row.width;
        // Right after creation both names agree. They differ later when a candidate has been
        // refused, as the next test shows.
        EXPECT_EQ(form->GetPreviousLayoutName(), form->GetCurrentLayoutName());
        EXPECT_EQ(Text("titletext"), Cy_XString(row.title)) << row.width;
        // No layout mentions the status text, so the initial value has to remain even after "wide"
        // has replaced the title.
        EXPECT_EQ(Text("statustext"), Cy_XString("init"));
        EXPECT_EQ(ButtonText(), Cy_XString(row.button)) << row.width;
        // At 1100 the wide layout describes "btn" as well, and the count of one shows that it
        // updates the existing button rather than adding a second.
        EXPECT_EQ(form->GetComponentObjectCount(), 1);
        // Destroying the form here also checks that teardown empties the layout list and the
        // current name. NewForm and TearDown destroy it again, which must do no harm.
        form->Destroy();
        EXPECT_EQ(form->GetLayoutList().GetCount(), 0);
        EXPECT_TRUE(form->GetCurrentLayoutName().IsEmpty());
    }
}

// Walks one form through refusal, return, acceptance and the way back. The steps build on each
// other, and the heard lists keep growing, so their order matters.
TEST_F(FormLayout, ARefusedChangeKeepsTheLayoutAndIsNotOfferedAgain)
{
    Load(kDefinition, 900);
    Cy_ObjectPtrT<LayoutListener> can(new LayoutListener()), changed(new LayoutListener());
    // The second argument 1 has the event made when the form doesn't have it yet, so the result
    // can be used at once. Two listeners keep the question and the notice apart.
    form->GetFormEvent("canlayoutchange", 1)->AddHandler(can.Get(), CyEventHandler(&LayoutListener::OnEvent));
    form->GetFormEvent("onlayoutchanged", 1)->AddHandler(changed.Get(), CyEventHandler(&LayoutListener::OnEvent));

    can->answer = 0;
    form->rect = Cy_Rect(0, 0, 1100, 600);
    // Checked twice at the same width of 1100: the first check asks and is refused, the second
    // must stay silent, so heard holds a single entry.
    EXPECT_EQ(form->CheckValidLayout(), 0);
    EXPECT_EQ(form->CheckValidLayout(), 0);
    EXPECT_EQ(can->heard, (std::vector<std::string>{"default>wide"}));
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "default");
    // The refused candidate is remembered as the previous layout name. That is how a later check
    // at the same width knows not to ask about "wide" again.
    EXPECT_STREQ(form->GetPreviousLayoutName().GetString(), "wide");
    EXPECT_EQ(ButtonText(), Cy_XString("OK"));
    // The notice belongs to a completed change, so a refusal must not raise it.
    EXPECT_TRUE(changed->heard.empty());

    // Back at the current layout's size the refusal is forgotten.
    form->rect = Cy_Rect(0, 0, 900, 600);
    EXPECT_EQ(form->CheckValidLayout(), 0);
    // The previous name falls back to the current one, which clears the remembered "wide". Without
    // this step the check at 1100 below would not ask again.
    EXPECT_STREQ(form->GetPreviousLayoutName().GetString(), "default");
    can->answer = 1;
    form->rect = Cy_Rect(0, 0, 1100, 600);
    EXPECT_EQ(form->CheckValidLayout(), 0);
    // One entry from the refusal and one from the accepted change. The notice list has one,
    // because the first attempt ended before it.
    EXPECT_EQ(can->heard, (std::vector<std::string>{"default>wide", "default>wide"}));
    EXPECT_EQ(changed->heard, (std::vector<std::string>{"default>wide"}));
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "wide");
    EXPECT_EQ(ButtonText(), Cy_XString("Wide"));

    // Going back applies the default layout over the wide one.
    form->rect = Cy_Rect(0, 0, 900, 600);
    EXPECT_EQ(form->CheckValidLayout(), 0);
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "default");
    // The default layout writes the button's text again. Were it treated as already applied,
    // "Wide" would stay.
    EXPECT_EQ(ButtonText(), Cy_XString("OK"));
}

// Covers a foreign root, text that doesn't parse and an empty string. The property call still
// returns 0 for them, so a caller can tell from the unchanged form only that nothing was applied.
TEST_F(FormLayout, ALayoutTextNotRootedLayoutChangesNothing)
{
    Load(kDefinition, 900);
    for (const char* text : {"<Other><LoadTestButton id=\"x\"/></Other>", "<Layout", ""}) {
        EXPECT_EQ(form->SetProperty(Cy_XString("layout"), Cy_Variant(Cy_XString(text))), 0) << text;
        EXPECT_EQ(form->GetComponentObjectCount(), 1) << text;
        EXPECT_TRUE(form->GetLayoutText().IsEmpty()) << text;
        // The form still counts as loaded from its address. A layout text that is accepted sets
        // this to 0, as a later test shows.
        EXPECT_EQ(form->IsUrlLoaded(), 1);
    }
}

// The rows run in order on one form, and changes is a running total: 1 for the first new type,
// still 1 when it is repeated, 2 when the unknown word falls back to "inner,width", and still 2
// when that type is set by name.
TEST_F(FormLayout, TheSelectTypeIsAKeywordAndOnlyAChangeReselects)
{
    Load(kDefinition, 900);
    const struct {
        const char* text;
        const char* read;
        int changes;
    } rows[] = {
        {"outer,height", "outer,height", 1},
        {"outer,height", "outer,height", 1},
        {"no such type", "inner,width", 2},
        {"inner,width", "inner,width", 2},
    };
    for (const auto& row : rows) {
        // An unknown select type is accepted with 0 and read back as "inner,width". It counts as a
        // change here because "outer,height" was in force before.
        EXPECT_EQ(form->SetProperty(Cy_XString("layoutselecttype"), Cy_Variant(Cy_XString(row.text))), 0);
        EXPECT_EQ(Text("layoutselecttype"), Cy_XString(row.read)) << row.text;
        EXPECT_EQ(form->selectTypeChanges, row.changes) << row.text;
    }
    EXPECT_EQ(form->SetProperty(Cy_XString("layoutautofittype"), Cy_Variant(Cy_XString("width"))), 0);
    // The fit type is stricter than the select type: an unknown word comes back as an error code
    // instead of falling back.
    EXPECT_EQ(form->SetProperty(Cy_XString("layoutautofittype"), Cy_Variant(Cy_XString("sideways"))), 0x5000003);
}

// Goes through the step methods in three states: paged, not paged, and without a layout manager.
// It then tests setStepIndex without and with a step control.
TEST_F(FormLayout, StepMethodsAnswerForPagedLayoutsOnly)
{
    Load(R"(<FDL version="2.0"><Form id="main"><Layout stepcount="3" stepindex="1"/></Form></FDL>)", 900);
    Cy_Variant result;
    ASSERT_EQ(form->CallMethod(Cy_XString("getStepCount"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 3);
    ASSERT_EQ(form->CallMethod(Cy_XString("getStepIndex"), nullptr, 0, result), 0);
    // Compared with the form's own value rather than the definition's stepindex, so the test holds
    // the method to GetStepIndex and not to how a starting index is chosen.
    EXPECT_EQ(result.ToInt32(), form->GetStepIndex());

    // One step is no paging.
    form->GetLayoutList().Find("default")->stepCount = 1;
    // The unnamed layout is filed as "default", which is how its step count could be lowered to 1
    // above. The call still succeeds; the -1 below is its result, not an error.
    ASSERT_EQ(form->CallMethod(Cy_XString("getStepIndex"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    // The manager is held here so that it can be put back after the checks that run without one.
    Cy_LayoutManager* manager = global->GetLayoutManager();
    global->SetLayoutManager(nullptr);
    // Without a manager the call itself fails with -1, unlike the unpaged case, where the call
    // returns 0 and the value is -1. getStepCount differs again: it succeeds and gives 0.
    EXPECT_EQ(form->CallMethod(Cy_XString("getStepIndex"), nullptr, 0, result), -1);
    ASSERT_EQ(form->CallMethod(Cy_XString("getStepCount"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    global->SetLayoutManager(manager);

    // setStepIndex goes through the step control.
    EXPECT_EQ(form->CallMethod(Cy_XString("setStepIndex"), nullptr, 0, result), int32_t(0x8500012bu));
    const Cy_Variant two(int32_t(2));
    ASSERT_EQ(form->CallMethod(Cy_XString("setStepIndex"), &two, 1, result), 0);
    // No step control is set yet, so the call succeeds but answers false.
    EXPECT_EQ(result.ToBoolean(), 0);
    Cy_ObjectPtrT<StepControl> control(new StepControl());
    Cy_Variant held;
    held.SetObject(control.Get(), 0);
    ASSERT_EQ(form->SetProperty(Cy_XString("stepcontrol"), held), 0);
    // Both answers are tried to show that the control's boolean reaches the caller unchanged,
    // while the call's own return value stays 0.
    for (int answer : {1, 0}) {
        control->answer = answer;
        ASSERT_EQ(form->CallMethod(Cy_XString("setStepIndex"), &two, 1, result), 0);
        EXPECT_EQ(result.ToBoolean(), answer);
    }
    // The control was asked in both rounds and got the index 2 as passed, so the earlier call made
    // without a control left no trace here.
    EXPECT_EQ(control->asked, (std::vector<int32_t>{2, 2}));
}

// A layout switch writes the component's properties, and the bound value has to be shown again
// afterwards. The wide layout changes text, while the binding feeds value, so the two effects can
// be told apart.
TEST_F(FormLayout, ALayoutChangeShowsTheBoundDataAgain)
{
    Load(R"(<FDL version="2.0"><Form id="main" position="absolute 0 0 800 600">
  <Objects><Dataset id="ds"/></Objects>
  <Layout><LoadTestEdit id="edit"/></Layout>
  <Layout name="wide" width="1024"><LoadTestEdit id="edit" text="wide"/></Layout>
  <Bind><BindItem id="b1" compid="edit" propid="value" datasetid="ds" columnid="name"/></Bind>
</Form></FDL>)",
         900);
    auto* ds = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("ds")));
    ASSERT_NE(ds, nullptr);
    // The definition's dataset has no columns, so the bind item names a column that appears only
    // now, after loading.
    ds->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 20, 0);
    ds->SetColumn(ds->AppendRow(0), 0, Cy_Variant(Cy_XString("kept")));
    // Moving to row 0 makes it the current row, and the bind item then carries "kept" to the edit.
    ds->SetRowPosition(0, 0);
    auto* edit = static_cast<Cy_TestLoadEdit*>(form->GetComponentObject(Cy_XString("edit")));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->value, Cy_XString("kept"));

    // Written straight to the field, which leaves the dataset's cell at "kept". After the switch,
    // "kept" can therefore come only from the binding being shown again.
    edit->value = "stale";
    form->rect = Cy_Rect(0, 0, 1100, 600);
    EXPECT_EQ(form->CheckValidLayout(), 0);
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "wide");
    // The pointer from before the switch is used on purpose: the layout updates the edit with that
    // id in place.
    EXPECT_EQ(edit->Text(), Cy_XString("wide"));
    EXPECT_EQ(edit->value, Cy_XString("kept"));
}

// The nested form asks its own listener and then needs the consent of the form around it too. The
// enclosing form also hears of the completed change.
TEST_F(FormLayout, EnclosingFormsAreAskedAndToldAboutANestedFormsChange)
{
    Load(kDefinition, 900);
    Cy_ObjectPtrT<SizedForm> outer(new SizedForm());
    Cy_ObjectPtrT<Cy_ContainerCanvas> outerCanvas(new Cy_ContainerCanvas());
    Cy_ObjectPtrT<Cy_ContainerCanvas> innerCanvas(new Cy_ContainerCanvas());
    // The canvases tie the forms together: the inner canvas is created with the outer one as its
    // parent, and each is attached to its form. Giving the form its canvas below completes the
    // link outwards.
    ASSERT_EQ(outerCanvas->Create(outer.Get(), nullptr, nullptr, Cy_Rect(0, 0, 2000, 600), 0, 0), 0);
    ASSERT_EQ(innerCanvas->Create(form.Get(), outerCanvas.Get(), nullptr, Cy_Rect(0, 0, 1100, 600), 0, 0), 0);
    form->canvas = innerCanvas.Get();

    Cy_ObjectPtrT<LayoutListener> innerCan(new LayoutListener()), outerCan(new LayoutListener()),
        outerChanged(new LayoutListener());
    form->GetFormEvent("canlayoutchange", 1)->AddHandler(innerCan.Get(), CyEventHandler(&LayoutListener::OnEvent));
    outer->GetFormEvent("canlayoutchange", 1)->AddHandler(outerCan.Get(), CyEventHandler(&LayoutListener::OnEvent));
    outer->GetFormEvent("onlayoutchanged", 1)
        ->AddHandler(outerChanged.Get(), CyEventHandler(&LayoutListener::OnEvent));

    // The enclosing form may refuse a change of the nested one.
    outerCan->answer = 0;
    form->rect = Cy_Rect(0, 0, 1100, 600);
    EXPECT_EQ(form->CheckValidLayout(), 0);
    EXPECT_EQ(innerCan->heard, (std::vector<std::string>{"default>wide"}));
    EXPECT_EQ(outerCan->heard, (std::vector<std::string>{"default>wide"}));
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "default");

    outerCan->answer = 1;
    // Returning to 900 clears the remembered refusal; otherwise the next check at 1100 would not
    // offer "wide" again.
    form->rect = Cy_Rect(0, 0, 900, 600);
    EXPECT_EQ(form->CheckValidLayout(), 0);
    form->rect = Cy_Rect(0, 0, 1100, 600);
    EXPECT_EQ(form->CheckValidLayout(), 0);
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "wide");
    EXPECT_EQ(outerChanged->heard, (std::vector<std::string>{"default>wide"}));

    // The canvases and the outer form are locals, while the nested form lives until TearDown. The
    // links are cut from both sides before the locals go.
    form->canvas = nullptr;
    innerCanvas->AttachObject(nullptr);
    outerCanvas->AttachObject(nullptr);
}

// An accepted layout text replaces the components instead of being laid over them, unlike a switch
// between layouts.
TEST_F(FormLayout, ALayoutTextRebuildsTheComponents)
{
    Load(kDefinition, 900);
    // An empty Layout removes every component.
    EXPECT_EQ(form->SetProperty(Cy_XString("layout"), Cy_Variant(Cy_XString("<Layout/>"))), 0);
    EXPECT_EQ(form->GetComponentObjectCount(), 0);
    EXPECT_STREQ(form->GetLayoutText().GetString(), "<Layout/>");
    // The components now come from a text and no longer from the address, so the form stops
    // counting as loaded from it.
    EXPECT_EQ(form->IsUrlLoaded(), 0);

    // Unknown classes are passed over; the others are made, named and filed.
    const char* text = R"(<Layout><LoadTestButton id="a" text="A"/><NoSuchClass id="x"/>)"
                       R"(<LoadTestEdit id="b"/></Layout>)";
    EXPECT_EQ(form->SetProperty(Cy_XString("layout"), Cy_Variant(Cy_XString(text))), 0);
    // ASSERT rather than EXPECT, because the two index lookups below need both components. The
    // order follows the text, with the unknown element leaving no gap.
    ASSERT_EQ(form->GetComponentObjectCount(), 2);
    EXPECT_STREQ(form->GetComponentObject(0)->GetName(), "a");
    EXPECT_STREQ(form->GetComponentObject(1)->GetName(), "b");
}

// The element order matters: the failing class comes first, so the test also shows that its
// failure doesn't stop the elements after it.
TEST_F(FormLayout, ALayoutTextBuildsAndConstructsScriptClasses)
{
    Load(kDefinition, 900);
    // Classes written in script: Tally's constructor names its instance,
    // Broken's fails.
    struct Call {
        Cy_Object* scope;
        Cy_Object* self;
    };
    std::vector<Call> tallies;
    int broken = 0;
    // Registers a class whose constructor is a native body. The class object is returned so that
    // the test holds it for as long as the form may build from it.
    auto scriptClass = [this](const char* name, Cy_JFunctionObject::Body body) {
        Cy_ObjectPtrT<Cy_UserClassObject> made(new Cy_UserClassObject(name));
        Cy_ObjectPtrT<Cy_JFunctionObject> ctor(new Cy_JFunctionObject(nullptr, std::move(body)));
        made->SetUserObject(Cy_UserClassObject::kConstructorSlot, ctor.Get());
        EXPECT_EQ(global->GetClassObjectManager().AddClassObject(name, made.Get()), 1);
        return made;
    };
    // The constructor's return value is that of AddVariable, so the instance counts as built only
    // if its name could be stored. Scope and self are noted for the checks below.
    const auto tally = scriptClass("Tally", [&](Cy_Object* scope, Cy_Object* self, const Cy_Variant*, int, Cy_Variant&) {
        tallies.push_back({scope, self});
        return self->AddVariable(Cy_XString("name"), Cy_Variant(Cy_XString("t1")), 0);
    });
    const auto failing = scriptClass("Broken", [&](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant&) {
        ++broken;
        return int32_t(-1);
    });

    EXPECT_EQ(form->ReloadXMLLayout(Cy_XString(R"(<Layout><Broken id="x"/><Tally id="t"/>)"
                                               R"(<LoadTestButton id="a"/></Layout>)")),
              0);
    EXPECT_EQ(broken, 1);
    ASSERT_EQ(tallies.size(), 1u) << "constructed once, in the form";
    EXPECT_EQ(tallies[0].scope, form.Get());
    auto* instance = dynamic_cast<Cy_UserInstanceObject*>(tallies[0].self);
    ASSERT_NE(instance, nullptr);
    // Filed under "t1", the name the constructor gave, although the element's id is "t".
    EXPECT_EQ(form->GetInvisibleObject(Cy_XString("t1"), 0), instance);
    EXPECT_EQ(instance->GetParentObject(), form.Get());
    EXPECT_EQ(instance->GetRunBaseObject(), form.Get());
    // The instance belongs to the form as parent and run base but is its own outer object.
    EXPECT_EQ(instance->GetOuterObject(), instance);
    // One object and one component: the instance is filed apart from the button, and the failed
    // Broken left nothing behind.
    EXPECT_EQ(form->GetInvisibleObjectCount(), 1);
    ASSERT_EQ(form->GetComponentObjectCount(), 1);
    EXPECT_STREQ(form->GetComponentObject(0)->GetName(), "a");
}

// A container written inside a definition takes its components from its
// default layout, whether its layouts sit directly below its element or,
// as format 1.4 and later write them, in its "Layouts" child; its named
// layouts are read beside it.
TEST_F(FormLayout, AContainerInADefinitionBuildsItsDefaultLayoutWhereverItsLayoutsSit)
{
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_FormBase>> boxClass = new Cy_TestLoadClass<Cy_FormBase>("TestBox");
    // Registered before the load, since an element whose class is unknown is passed over.
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("TestBox", boxClass.Get()), 1);
    // The named layout stands first on purpose, so that taking the first layout instead of the
    // unnamed one would show "Phone" and a single button.
    constexpr char kNamedThenDefault[] = R"(<Layout name="phone" width="360"><LoadTestButton id="in" text="Phone"/></Layout>)"
                                         R"(<Layout><LoadTestButton id="in" text="In"/><LoadTestButton id="second"/></Layout>)";
    // formLayouts says whether the form's own layout is wrapped in "Layouts"; box holds the
    // container's body, wrapped or not on its own account. layouts is the expected length of the
    // container's list: 0 where it has a single layout, 2 where a named one stands beside the
    // default. The last row shows that a lone named layout is built like a default.
    const struct {
        const char* name;
        const char* version;
        bool formLayouts;
        std::string box;
        const char* ids;
        const char* text;
        int layouts;
    } rows[] = {
        {"1.2: Layout children", "1.2", false, R"(<Layout><LoadTestButton id="in" text="In"/></Layout>)", "in", "In", 0},
        {"1.4: in Layouts", "1.4", true, R"(<Layouts><Layout><LoadTestButton id="in" text="In"/></Layout></Layouts>)",
         "in", "In", 0},
        {"2.0: in Layouts, the form's direct", "2.0", false,
         R"(<Layouts><Layout><LoadTestButton id="in" text="In"/></Layout></Layouts>)", "in", "In", 0},
        {"1.4: a named layout first, in Layouts", "1.4", true, std::string("<Layouts>") + kNamedThenDefault + "</Layouts>",
         "in,second", "In", 2},
        {"1.2: a named layout first, Layout children", "1.2", false, kNamedThenDefault, "in,second", "In", 2},
        {"2.0: named layouts only, in Layouts", "2.0", true,
         R"(<Layouts><Layout name="phone" width="360"><LoadTestButton id="only"/></Layout></Layouts>)", "only", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string box = R"(<TestBox id="box">)" + row.box + "</TestBox>";
        const std::string layout = "<Layout>" + box + R"(<LoadTestButton id="btn" text="OK"/></Layout>)";
        // The form's part and the container's part are combined freely, so one row can have the
        // form's layout directly below it and the box's layout inside "Layouts".
        const std::string definition = std::string(R"(<FDL version=")") + row.version + R"("><Form id="main">)" +
                                       (row.formLayouts ? "<Layouts>" + layout + "</Layouts>" : layout) +
                                       "</Form></FDL>";
        NewForm();
        Load(definition.c_str(), 900);
        EXPECT_EQ(ButtonText(), Cy_XString("OK"));
        auto* made = CyObjectAs<Cy_FormBase>(form->GetComponentObject(Cy_XString("box")));
        ASSERT_NE(made, nullptr);
        std::string ids;
        // Joins the ids in order, such as "in,second", so that count, names and order are checked
        // in one comparison.
        for (int i = 0; i < made->GetComponentObjectCount(); ++i)
            ids += std::string(i ? "," : "") + made->GetComponentObject(i)->GetName();
        EXPECT_EQ(ids, row.ids);
        // The last row has no "in", so its text check is skipped; the ids above already cover that
        // row.
        if (auto* in = static_cast<Cy_TestLoadButton*>(made->GetComponentObject(Cy_XString("in"))))
            EXPECT_EQ(in->Text(), Cy_XString(row.text));
        EXPECT_EQ(made->GetLayoutList().GetCount(), row.layouts);
        if (row.layouts == 2)
            EXPECT_NE(made->GetLayoutList().Find("phone"), nullptr);
    }
}

// Builds a container straight from an element, outside a definition. The same body is tried bare
// and wrapped in "Layouts", and both have to give the same page.
TEST_F(FormLayout, AComponentFromAnElementBuildsItsOwnDefaultLayout)
{
    Load(kDefinition, 900);
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_FormBase>> pageClass = new Cy_TestLoadClass<Cy_FormBase>("TestPage");
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("TestPage", pageClass.Get()), 1);

    // The page's layouts directly below its element, and in its "Layouts"
    // child as format 1.4 and later write them (as a tab page's are).
    constexpr char kLayouts[] = R"(<Layout name="wide"><LoadTestButton id="w" text="Wide"/></Layout>
        <Layout><LoadTestButton id="inner" text="In"/><LoadTestButton id="second"/></Layout>)";
    // Declared outside the loop because the last part needs it as a parent that is no form. It
    // then points into the second page, which stays in the form; the first is deleted.
    Cy_TestLoadButton* inner = nullptr;
    const std::string bodies[] = {kLayouts, "<Layouts>" + std::string(kLayouts) + "</Layouts>"};
    // Taken by reference, since the end of the loop tells the first round by comparing addresses.
    for (const std::string& body : bodies) {
        // Nine characters are enough to tell the cases apart: "<Layout n" and "<Layouts>".
        SCOPED_TRACE(body.substr(0, 9));
        Cy_ObjectPtrT<Cy_XmlDoc> element = new Cy_XmlDoc();
        const std::string text = "<TestPage id=\"page\">" + body + "</TestPage>";
        ASSERT_TRUE(element->LoadXML(text.c_str(), -1));
        Cy_Object* made = nullptr;
        {
            // The inner block ends the node's life before the document it points into is released.
            const Cy_XmlNode node(element->GetRootNode());
            made = form->CreateComponentObject(&node, nullptr);
        }
        // The component keeps its own copy of the element.
        element.Release();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(form->GetComponentObject(Cy_XString("page")), made);
        auto* page = CyObjectAs<Cy_FormBase>(made);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->GetComponentObjectCount(), 2);
        inner = static_cast<Cy_TestLoadButton*>(page->GetComponentObject(Cy_XString("inner")));
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->Text(), Cy_XString("In"));
        // "w" is described in the wide layout alone, so it must not be built, though that layout
        // is kept in the page's list.
        EXPECT_EQ(page->GetComponentObject(Cy_XString("w")), nullptr);
        EXPECT_NE(page->GetLayoutList().Find("wide"), nullptr);
        // A second page of the same id would be refused: the first goes.
        if (&body == &bodies[0])
            (void)form->DeleteChild(made);
    }

    // No class of that name, or a parent that stands for no form: nothing.
    Cy_XmlDoc other;
    ASSERT_TRUE(other.LoadXML("<NoSuchClass id=\"x\"/>", -1));
    const Cy_XmlNode unknown(other.GetRootNode());
    EXPECT_EQ(form->CreateComponentObject(&unknown, nullptr), nullptr);
    // The document is loaded anew, so the node of the unknown class must not be used from here on.
    ASSERT_TRUE(other.LoadXML("<LoadTestButton id=\"y\"/>", -1));
    const Cy_XmlNode button(other.GetRootNode());
    EXPECT_EQ(form->CreateComponentObject(&button, inner), nullptr);
    // The refused call must also leave no button filed in the form.
    EXPECT_EQ(form->GetComponentObject(Cy_XString("y")), nullptr);
}

namespace {

// The text of a container holding one component, its layouts in a
// "Layouts" child as format 1.4 and later write them.
std::string BoxText(const char* id, const char* position, const std::string& inner)
{
    return std::string(R"(<TestBox id=")") + id + R"(" position=")" + position + R"("><Layouts><Layout>)" + inner +
           "</Layout></Layouts></TestBox>";
}

// A missing component or position gives a rectangle of -1 values, which fails the comparison
// instead of reading through null.
Cy_Rect PositionOf(Cy_Object* object)
{
    auto* component = CyObjectAs<Cy_Component>(object);
    const Cy_Position* position = component ? component->GetPositionValue() : nullptr;
    return position ? position->GetRect() : Cy_Rect(-1, -1, -1, -1);
}

// Uses the order left, top, right, bottom, the same as in the position texts, so "absolute 10 20
// 410 320" is expected as "10 20 410 320".
std::string RectText(const Cy_Rect& r)
{
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

}  // namespace

// A layout text set by script rebuilds every level: a container's own
// components come from its layout, under "Layouts" too, and each nested
// form keeps the layout text it was built from.
TEST_F(FormLayout, ALayoutTextRebuildsNestedContainersToTheirDepth)
{
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_FormBase>> boxClass = new Cy_TestLoadClass<Cy_FormBase>("TestBox");
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("TestBox", boxClass.Get()), 1);
    // Builds form layout, outer box, inner box and button with a position for each level, so that
    // first and second differ at every depth.
    const auto layoutOf = [](const char* outer, const char* inner, const char* button, const char* text) {
        const std::string buttonText = std::string(R"(<LoadTestButton id="btn" position=")") + button +
                                       R"(" text=")" + text + R"("/>)";
        return "<Layout>" + BoxText("outer", outer, BoxText("inner", inner, buttonText)) + "</Layout>";
    };
    const std::string first = layoutOf("absolute 0 0 400 300", "absolute 0 0 200 100", "absolute 0 0 50 20", "First");
    const std::string second =
        layoutOf("absolute 10 20 410 320", "absolute 5 6 205 106", "absolute 7 8 57 28", "Second");
    // substr(8) drops the leading "<Layout>", which has eight characters, and the named start tag
    // takes its place. The closing tag is still in the remaining text.
    const std::string definition = R"(<FDL version="1.4"><Form id="main"><Layouts>)" + first +
                                   R"(<Layout name="wide" width="1024">)" + second.substr(8) + "</Layouts></Form></FDL>";
    // At 900 the default layout applies, so the form starts with the first set. Seeing the second
    // set later proves the rebuild.
    Load(definition.c_str(), 900);

    EXPECT_EQ(form->SetProperty(Cy_XString("layout"), Cy_Variant(Cy_XString(second.c_str()))), 0);
    ASSERT_EQ(form->GetComponentObjectCount(), 1);
    auto* outer = CyObjectAs<Cy_FormBase>(form->GetComponentObject(Cy_XString("outer")));
    ASSERT_NE(outer, nullptr);
    auto* inner = CyObjectAs<Cy_FormBase>(outer->GetComponentObject(Cy_XString("inner")));
    ASSERT_NE(inner, nullptr) << "the outer container has " << outer->GetComponentObjectCount() << " components";
    auto* button = static_cast<Cy_TestLoadButton*>(inner->GetComponentObject(Cy_XString("btn")));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Text(), Cy_XString("Second"));
    EXPECT_EQ(RectText(PositionOf(outer)), "10 20 410 320");
    EXPECT_EQ(RectText(PositionOf(inner)), "5 6 205 106");
    // Each container keeps the text of the layout it was built from.
    EXPECT_EQ(std::string(outer->GetLayoutText().GetString()),
              "<Layout>" + BoxText("inner", "absolute 5 6 205 106",
                                   R"(<LoadTestButton id="btn" position="absolute 7 8 57 28" text="Second"/>)") +
                  "</Layout>");
    EXPECT_EQ(std::string(inner->GetLayoutText().GetString()),
              R"(<Layout><LoadTestButton id="btn" position="absolute 7 8 57 28" text="Second"/></Layout>)");
}

// Containers set by script nest as deep as those of a definition: a hundred
// of them open, down to the button in the innermost.
TEST_F(FormLayout, ALayoutTextNestsContainersAsDeepAsADefinition)
{
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_FormBase>> boxClass = new Cy_TestLoadClass<Cy_FormBase>("TestBox");
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("TestBox", boxClass.Get()), 1);
    Load(kDefinition, 900);
    constexpr int kDepth = 100;
    std::string text = R"(<LoadTestButton id="deepest" text="Deep"/>)";
    // Wraps from the inside out: level runs from 99 down to 0, so box0 ends up outermost and box99
    // holds the button.
    for (int level = kDepth; level-- > 0;)
        text = R"(<TestBox id="box)" + std::to_string(level) + R"("><Layout>)" + text + "</Layout></TestBox>";
    text = "<Layout>" + text + "</Layout>";
    ASSERT_EQ(form->ReloadXMLLayout(Cy_XString(text.c_str())), 0);
    Cy_FormBase* box = form.Get();
    // Walks down from the form by id. ASSERT stops at the first missing level, since the next
    // lookup would go through a null pointer.
    for (int level = 0; level < kDepth; ++level) {
        box = CyObjectAs<Cy_FormBase>(box->GetComponentObject(Cy_XString(("box" + std::to_string(level)).c_str())));
        ASSERT_NE(box, nullptr) << "level " << level;
    }
    auto* deepest = static_cast<Cy_TestLoadButton*>(box->GetComponentObject(Cy_XString("deepest")));
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->Text(), Cy_XString("Deep"));
}
