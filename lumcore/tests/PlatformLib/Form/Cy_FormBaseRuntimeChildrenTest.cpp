// Children a script adds, inserts and removes while a form runs: the
// argument and refusal codes, the lists and the drawing order after each
// operation, hot keys of inserted components, a removal that the form's
// DeleteChild refuses, the designer's rename, and getType.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// SetUp loads this into the global's error agent. The %s takes the id of the refused child, so
// adding a second "b" is traced as "id b in use", the text AnIdInUseIsReportedAndNothingChanges
// looks for.
constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine>
  <Data>
    <Language id="english">
      <Errors>
        <Error id="0x80010022" msg="id %s in use"/>
      </Errors>
    </Language>
  </Data>
</ErrorDefine>)xml";

class TraceGlobal : public Cy_PlatformGlobal {
public:
    // The base is not called, so a system error ends here as one more entry in traced, in the
    // order of reporting.
    void FireSystemError(int, int, const Cy_XString& text) override { traced.push_back(text.GetString()); }
    std::vector<std::string> traced;
};

// A form whose DeleteChild refuses once asked to.
class RefusingForm : public Cy_TestTabForm {
public:
    // A refusal is the answer 0 with the child left alone. The using line below keeps any other
    // DeleteChild overloads of the base callable, since this override would otherwise hide them.
    int32_t DeleteChild(Cy_Object* child) override { return refuse ? 0 : Cy_FormBase::DeleteChild(child); }
    using Cy_FormBase::DeleteChild;
    bool refuse = false;
};

// Gives the names in list order, so comparing with a vector checks which entries there are and how
// they are ordered at the same time.
std::vector<std::string> Ids(const Cy_ObjectHashArray& list)
{
    std::vector<std::string> ids;
    for (int i = 0; i < list.GetCount(); ++i)
        ids.push_back(list->GetAt(i).name.GetString());
    return ids;
}

// Gives 0 when the result holds no object or an object of another class, since dynamic_cast yields
// null for both. The unsigned form lets the code be compared with literals such as 0x80010010u,
// whose top bit is set.
uint32_t ErrorCodeOf(const Cy_Variant& result)
{
    const Cy_Object* object = result.Deref().ToObject();
    const auto* error = dynamic_cast<const Cy_ErrorInfo*>(object);
    return error ? uint32_t(error->code) : 0;
}

// The two vectors own what MakeForm and Loose create, so the raw pointers those return stay valid
// for the whole test, even while a component belongs to no form.
class FormRuntimeChildren : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(std::strlen(kCatalogue)));
        // A fatal failure here leaves SetUp before a form exists, and googletest then skips the
        // test body. TearDown still runs and finds both vectors empty.
        ASSERT_EQ(global->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
        form = MakeForm();
    }
    // The forms go first, while the global and the components they may still hold are alive. The
    // components follow, whether or not a form ever took them, and the global is closed last.
    void TearDown() override
    {
        for (auto& made : forms)
            CyTestTearDownForm(*made);
        for (auto& loose : components) {
            loose->DestroyComponentCanvas(loose.Get());
            loose->SetParentObject(nullptr);
        }
        global->Close();
        plat::headless::Reset();
    }

    // The checks are EXPECT because the ASSERT macros need a function returning void. A form whose
    // canvas failed is therefore still filed and returned, with the failure recorded.
    RefusingForm* MakeForm()
    {
        Cy_ObjectPtrT<RefusingForm> made(new RefusingForm);
        made->SetPlatformGlobal(global.Get());
        EXPECT_EQ(made->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, 0), 0);
        forms.push_back(made);
        return made.Get();
    }
    // A component made by script: a canvas of its own, no parent yet.
    Cy_TestFocusComponent* Loose(bool created = true)
    {
        Cy_ObjectPtrT<Cy_TestFocusComponent> made(new Cy_TestFocusComponent);
        EXPECT_EQ(made->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 10, 10), 0, 0), 0);
        // The flag is added with OR so the other status bits stay. The sum is an int after
        // promotion, hence the cast back to 16 bits.
        if (created)
            made->statusFlags = uint16_t(made->statusFlags | CY_COMPONENT_CREATED);
        components.push_back(made);
        return made.Get();
    }

    // Returns the call's code and leaves the script's value in result. The two are separate: a
    // call can return 0 and still put -1 in result. Clearing result first keeps a value from an
    // earlier call from passing for this one's.
    int32_t Call(Cy_FormBase* target, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        result = Cy_Variant();
        return target->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    static Cy_Variant Object(Cy_Object* object)
    {
        Cy_Variant value;
        value.SetObject(object, 0);
        return value;
    }
    static Cy_Variant Text(const char* text) { return Cy_Variant(Cy_XString(text)); }

    // Declared first and so destroyed last, after the components and forms that were given it or
    // used it.
    Cy_ObjectPtrT<TraceGlobal> global{new TraceGlobal};
    std::vector<Cy_ObjectPtrT<RefusingForm>> forms;
    std::vector<Cy_ObjectPtrT<Cy_TestFocusComponent>> components;
    // The first form made, owned by forms[0]. It stays null if SetUp stops early.
    RefusingForm* form = nullptr;
};

}  // namespace

TEST_F(FormRuntimeChildren, AddChildRefusesBadArgumentsWithTheirCodes)
{
    Cy_Variant result;
    Cy_TestFocusComponent* button = Loose();
    // One argument is too few for addChild. The cast is needed because codes with the top bit set
    // are negative as int32_t; 0x5000002 below is positive and is compared as it is.
    EXPECT_EQ(uint32_t(Call(form, "addChild", {Text("a")}, result)), 0x8500012Bu);
    // An empty id leaves -1 in result, while the null object and the frame below leave an error
    // object carrying the same code that the call returns.
    EXPECT_EQ(Call(form, "addChild", {Text(""), Object(button)}, result), 0x5000002);
    EXPECT_EQ(result.ToInt32(), -1);
    EXPECT_EQ(uint32_t(Call(form, "addChild", {Text("a"), Cy_Variant()}, result)), 0x80010010u);
    EXPECT_EQ(ErrorCodeOf(result), 0x80010010u);

    Cy_ObjectPtrT<Cy_FrameBase> frame(new Cy_FrameBase());
    EXPECT_EQ(uint32_t(Call(form, "addChild", {Text("f"), Object(frame.Get())}, result)), 0x80010028u);
    EXPECT_EQ(ErrorCodeOf(result), 0x80010028u);

    // Nothing was filed by any of them.
    EXPECT_EQ(form->GetChildCount(), 0);
    EXPECT_EQ(button->GetParentObject(), nullptr);
}

TEST_F(FormRuntimeChildren, AChildOfAnotherFormIsRefusedUntilRemovedThere)
{
    RefusingForm* other = MakeForm();
    other->SetName("other");
    Cy_TestFocusComponent* button = Loose();
    Cy_Variant result;
    ASSERT_EQ(Call(other, "addChild", {Text("b"), Object(button)}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(button->GetParentObject(), other);
    EXPECT_EQ(button->GetBaseForm(), other);
    EXPECT_EQ(button->GetComponentCanvas()->GetParent(), other->GetComponentCanvas());

    // The id "b" is still free in this form, so the refusal comes from the parent the button
    // already has and not from a clash of ids.
    EXPECT_EQ(uint32_t(Call(form, "addChild", {Text("b"), Object(button)}, result)), 0x80010029u);
    EXPECT_EQ(ErrorCodeOf(result), 0x80010029u);

    ASSERT_EQ(Call(other, "removeChild", {Text("b")}, result), 0);
    EXPECT_EQ(result.Deref().ToObject(), button);
    EXPECT_EQ(other->GetChildCount(), 0);
    EXPECT_EQ(other->GetComponentObjectCount(), 0);
    // Removal has to undo each link that adding made: the parent, the base form and the canvas's
    // parent. The same button can then be added to the first form below.
    EXPECT_EQ(button->GetParentObject(), nullptr);
    EXPECT_EQ(button->baseFormObject, nullptr);
    EXPECT_EQ(button->GetComponentCanvas()->GetParent(), nullptr);

    ASSERT_EQ(Call(form, "addChild", {Text("b"), Object(button)}, result), 0);
    EXPECT_EQ(form->GetChildObject("b"), button);
}

TEST_F(FormRuntimeChildren, AnIdInUseIsReportedAndNothingChanges)
{
    Cy_Variant result;
    ASSERT_EQ(Call(form, "addChild", {Text("b"), Object(Loose())}, result), 0);
    Cy_TestFocusComponent* second = Loose();
    // A clash of ids is not a failed call: the code is 0, and the script learns of it from the -1
    // in result and the traced message.
    EXPECT_EQ(Call(form, "addChild", {Text("b"), Object(second)}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    // Must be an ASSERT, since the next line reads traced[0].
    ASSERT_EQ(global->traced.size(), 1u);
    EXPECT_NE(global->traced[0].find("id b in use"), std::string::npos);
    EXPECT_EQ(Ids(form->GetChildList()), std::vector<std::string>{"b"});
    EXPECT_EQ(second->GetParentObject(), nullptr);
}

TEST_F(FormRuntimeChildren, IndexesCountInTheListOfEachKind)
{
    Cy_ObjectPtr plain(new Cy_Object());
    Cy_ObjectPtrT<Cy_SBindItem> item(new Cy_SBindItem());
    Cy_Variant result;
    ASSERT_EQ(Call(form, "addChild", {Text("o"), Object(plain.Get())}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    ASSERT_EQ(Call(form, "addChild", {Text("c"), Object(Loose())}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);  // the second of all children
    // The item is third among all children, at index 2, yet the answer is 0 because a bind item is
    // counted in the bind list.
    ASSERT_EQ(Call(form, "addChild", {Text("i"), Object(item.Get())}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);  // the first bind item
    EXPECT_EQ(item->GetParentObject(), form);

    // Each child is filed twice, in the list of all children and in the list of its kind. The
    // removals below must clear both, which leaves just "c".
    EXPECT_EQ(Ids(form->GetChildList()), (std::vector<std::string>{"o", "c", "i"}));
    EXPECT_EQ(Ids(form->GetObjectList()), std::vector<std::string>{"o"});
    EXPECT_EQ(Ids(form->GetComponentList()), std::vector<std::string>{"c"});
    EXPECT_EQ(Ids(form->GetBindList()), std::vector<std::string>{"i"});

    ASSERT_EQ(Call(form, "removeChild", {Text("o")}, result), 0);
    EXPECT_EQ(result.Deref().ToObject(), plain.Get());
    ASSERT_EQ(Call(form, "removeChild", {Text("i")}, result), 0);
    EXPECT_EQ(result.Deref().ToObject(), item.Get());
    EXPECT_EQ(Ids(form->GetChildList()), std::vector<std::string>{"c"});
    EXPECT_EQ(form->GetBindItemObjectCount(), 0);
    EXPECT_EQ(form->GetInvisibleObjectCount(), 0);
}

TEST_F(FormRuntimeChildren, InsertChildPlacesTheComponentAndItsCanvasOrAppends)
{
    Cy_Variant result;
    std::vector<Cy_TestFocusComponent*> three;
    for (const char* id : {"a", "b", "c"}) {
        three.push_back(Loose());
        ASSERT_EQ(Call(form, "addChild", {Text(id), Object(three.back())}, result), 0);
    }
    Cy_Canvas* formCanvas = form->GetComponentCanvas();

    Cy_TestFocusComponent* first = Loose();
    // Loaded before the insertion, because the count checked below comes from what the form
    // registers while it takes the component in.
    first->hotKey->Load(Cy_XString("CTRL+F"));
    // Index 0 applies to the component list and the canvases. The list of all children still
    // appends, so "first" stands at 0 in one and at 3 in the other, and the answer is the 0.
    ASSERT_EQ(Call(form, "insertChild", {Cy_Variant(int32_t(0)), Text("first"), Object(first)}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(Ids(form->GetComponentList()), (std::vector<std::string>{"first", "a", "b", "c"}));
    EXPECT_EQ(Ids(form->GetChildList()), (std::vector<std::string>{"a", "b", "c", "first"}));
    EXPECT_EQ(formCanvas->GetChildCanvas(0), first->GetComponentCanvas());
    EXPECT_EQ(formCanvas->GetChildCanvas(1), three[0]->GetComponentCanvas());
    // Inserted components register their hot keys as added ones do.
    EXPECT_EQ(form->GetHotKeyCount(), 1);

    Cy_TestFocusComponent* last = Loose();
    // 99 lies beyond the four components present, so the component is appended rather than
    // refused, and its canvas becomes the last one.
    ASSERT_EQ(Call(form, "insertChild", {Cy_Variant(int32_t(99)), Text("last"), Object(last)}, result), 0);
    EXPECT_EQ(result.ToInt32(), 4);  // its place among all children
    EXPECT_EQ(Ids(form->GetComponentList()).back(), "last");
    EXPECT_EQ(formCanvas->GetChildCanvas(formCanvas->GetChildCount() - 1), last->GetComponentCanvas());

    EXPECT_EQ(uint32_t(Call(form, "insertChild", {Text("x"), Object(Loose())}, result)), 0x8500012Bu);
}

TEST_F(FormRuntimeChildren, AComponentStillBeingCreatedWaitsHidden)
{
    Cy_Variant result;
    // Made without the created flag, so its canvas must stay hidden after addChild, while the
    // finished component beside it is shown.
    Cy_TestFocusComponent* creating = Loose(false);
    Cy_TestFocusComponent* done = Loose();
    ASSERT_EQ(Call(form, "addChild", {Text("creating"), Object(creating)}, result), 0);
    ASSERT_EQ(Call(form, "addChild", {Text("done"), Object(done)}, result), 0);
    EXPECT_EQ(creating->GetComponentCanvas()->IsVisibleState(), 0);
    EXPECT_EQ(done->GetComponentCanvas()->IsVisibleState(), 1);
}

TEST_F(FormRuntimeChildren, RemoveChildArgumentsAndARefusedDeleteKeepTheListsInStep)
{
    Cy_Variant result;
    Cy_TestFocusComponent* button = Loose();
    ASSERT_EQ(Call(form, "addChild", {Text("b"), Object(button)}, result), 0);

    // removeChild takes an id, so the object itself is refused even though it is a child of this
    // form.
    EXPECT_EQ(Call(form, "removeChild", {Object(button)}, result), 0x5000001);
    EXPECT_TRUE(result.IsNull());
    EXPECT_EQ(Call(form, "removeChild", {Text("")}, result), 0x5000002);
    // An unknown id is no error: the code is 0 and the null result is the sole sign that nothing
    // was removed.
    EXPECT_EQ(Call(form, "removeChild", {Text("nobody")}, result), 0);
    EXPECT_TRUE(result.IsNull());
    EXPECT_EQ(uint32_t(Call(form, "removeChild", {}, result)), 0x8500012Bu);

    // The focus held by a canvas that leaves the form is dropped.
    global->SetGlobalFocusedWindow(button->GetComponentCanvas());
    form->refuse = true;
    // The refusal also returns 0. The child must remain in the list of all children and in the
    // component list, with its parent unchanged; being dropped from just one of them would leave
    // the lists out of step.
    EXPECT_EQ(Call(form, "removeChild", {Text("b")}, result), 0);
    EXPECT_TRUE(result.IsEmpty() || result.IsNull());
    EXPECT_EQ(form->GetChildObject("b"), button);
    EXPECT_EQ(form->GetComponentObject(Cy_XString("b")), button);
    EXPECT_EQ(button->GetParentObject(), form);

    form->refuse = false;
    ASSERT_EQ(Call(form, "removeChild", {Text("b")}, result), 0);
    EXPECT_EQ(result.Deref().ToObject(), button);
    EXPECT_EQ(form->GetChildCount(), 0);
    EXPECT_EQ(global->GetGlobalFocusedWindow(), nullptr);
}

TEST_F(FormRuntimeChildren, ChangeChildIdRenamesInPlaceOrNotAtAll)
{
    Cy_Variant result;
    Cy_TestFocusComponent* a = Loose();
    ASSERT_EQ(Call(form, "addChild", {Text("a"), Object(a)}, result), 0);
    ASSERT_EQ(Call(form, "addChild", {Text("b"), Object(Loose())}, result), 0);

    // The third argument is the object expected under the old id. The return is 0 whether or not
    // the rename happened, so the lists are what tell the cases apart.
    EXPECT_EQ(form->ChangeChildID(Cy_XString("a"), Cy_XString("z"), a), 0);
    EXPECT_EQ(Ids(form->GetComponentList()), (std::vector<std::string>{"z", "b"}));
    EXPECT_EQ(Ids(form->GetChildList()), (std::vector<std::string>{"z", "b"}));
    EXPECT_EQ(form->GetChildObject("z"), a);

    // An id that names another child, an empty id or the wrong object: no change.
    for (const char* to : {"b", ""})
        EXPECT_EQ(form->ChangeChildID(Cy_XString("z"), Cy_XString(to), a), 0);
    // "b" exists and "y" is free, but "b" names the other component and not a, so nothing is
    // renamed.
    EXPECT_EQ(form->ChangeChildID(Cy_XString("b"), Cy_XString("y"), a), 0);
    EXPECT_EQ(Ids(form->GetComponentList()), (std::vector<std::string>{"z", "b"}));
    EXPECT_EQ(Ids(form->GetChildList()), (std::vector<std::string>{"z", "b"}));
}

TEST_F(FormRuntimeChildren, GetTypeListsTheChildrenOfAClass)
{
    Cy_ObjectPtrT<Cy_ClassObject> buttonClass(new Cy_ClassObject());
    buttonClass->SetClassName("Button");
    Cy_ObjectPtrT<Cy_ClassObject> editClass(new Cy_ClassObject());
    editClass->SetClassName("Edit");
    Cy_Variant result;
    for (const char* id : {"b1", "e1", "b2"}) {
        Cy_TestFocusComponent* made = Loose();
        // The first letter of the id picks the class: b1 and b2 become Button and e1 becomes Edit.
        // A search for Button must skip the middle child and keep the order of the others.
        made->SetClassObjectBase(id[0] == 'b' ? buttonClass.Get() : editClass.Get());
        ASSERT_EQ(Call(form, "addChild", {Text(id), Object(made)}, result), 0);
    }

    ASSERT_EQ(Call(form, "getType", {Object(buttonClass.Get())}, result), 0);
    auto* found = dynamic_cast<Cy_ObjectHashArrayObject*>(result.Deref().ToObject());
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->GetCount(), 2);
    EXPECT_STREQ(found->GetAt(0).name.GetString(), "b1");
    EXPECT_STREQ(found->GetAt(1).name.GetString(), "b2");

    // A class name given as text matches no child, yet the call succeeds and answers with an empty
    // list rather than null.
    ASSERT_EQ(Call(form, "getType", {Text("Button")}, result), 0);
    found = dynamic_cast<Cy_ObjectHashArrayObject*>(result.Deref().ToObject());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetCount(), 0);
    EXPECT_EQ(uint32_t(Call(form, "getType", {}, result)), 0x8500012Bu);
}
