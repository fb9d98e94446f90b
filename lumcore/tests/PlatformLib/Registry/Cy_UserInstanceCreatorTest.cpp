// Wrappers of user-defined classes: how a user class builds one over its
// platform class, the own children before the root's, script handlers
// that see window messages first and let pointer messages bubble on, the
// loading of attributes and the initialisation of composite components.
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_UserClassCreator.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "tests/doubles/Cy_TestComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A component that keeps children, so that a wrapper's own children can be
// seen in front of its root's.
class HolderComponent : public Cy_TestComponent {
public:
    int AddChild(const char*, Cy_Object* child) override
    {
        children.emplace_back(child);
        return int(children.size()) - 1;
    }
    Cy_Object* GetChild(int index) const override
    {
        return index >= 0 && index < int(children.size()) ? children[size_t(index)].Get() : nullptr;
    }
    int GetChildCount() const override { return int(children.size()); }
    int GetChildPos(const Cy_Object* child) const override
    {
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i].Get() == child)
                return int(i);
        return -1;
    }
    int32_t DeleteChild(const Cy_Object* child) override
    {
        const int at = GetChildPos(child);
        if (at < 0)
            return -1;
        children.erase(children.begin() + at);
        return 0;
    }
    std::vector<Cy_ObjectPtr> children;
};

// The platform class below the user classes: makes holder components.
class HolderClass : public Cy_ClassObjectBase {
public:
    HolderClass() : Cy_ClassObjectBase("Holder") {}
    Cy_ClassObjectBase* GetCloneObj() override { return new HolderClass; }
    Cy_Object* CreateInstanceObject() const override
    {
        ++made;
        return failing ? nullptr : new HolderComponent;
    }
    mutable int made = 0;
    bool failing = false;
};

// A composite class whose build gives the instance a form to wrap.
class FormMakingClass : public Cy_ClassObject {
public:
    int32_t CreateComponentInstance(Cy_Object* instance, Cy_Object*, Cy_Object*, Cy_Object*) override
    {
        if (answer == 0)
            instance->SetSuperObject(form);
        return answer;
    }
    Cy_ObjectPtrT<Cy_FormBase> form{new Cy_FormBase};
    int32_t answer = 0;
};

Cy_ObjectPtrT<Cy_JFunctionObject> Function(Cy_Object* owner, Cy_JFunctionObject::Body body)
{
    return Cy_ObjectPtrT<Cy_JFunctionObject>(new Cy_JFunctionObject(owner, std::move(body)));
}

Cy_Variant Object(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

CY_WINDOW_MESSAGE_ARGUMENT Record(uint32_t code, Cy_Canvas* target)
{
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.code = code;
    record.target = target;
    return record;
}

// A wrapper over a holder component, as a user class makes it.
struct Wrapped {
    Wrapped()
    {
        userClass->SetBaseClassObject(platformClass);
        wrapper = static_cast<Cy_UserInstanceCreator*>(userClass->CreateInstanceObject());
        root = static_cast<HolderComponent*>(wrapper->GetSuperObject());
    }
    Cy_ObjectPtrT<HolderClass> platformClass{new HolderClass};
    Cy_ObjectPtrT<Cy_UserClassCreator> userClass{new Cy_UserClassCreator("Panel")};
    Cy_ObjectPtrT<Cy_UserInstanceCreator> wrapper;
    HolderComponent* root = nullptr;
};

}  // namespace

TEST(Cy_UserInstanceCreatorTest, HandlerMapsCoverTheirCodesOnly)
{
    struct Case {
        int which;
        uint32_t code;
        const char* name;
    };
    const Case cases[] = {
        {0, 1536, "OnSetFocus"},   {0, 1669, "OnDraw"},        {0, 2053, "OnCharChangeEnd"},
        {0, 2057, "OnCaretChar"},  {0, 1041, nullptr},         {1, 1024, "OnMouseMove"},
        {1, 1047, "OnLButtonDblClk"}, {1, 1281, "OnKeyUp"},   {1, 1669, nullptr},
        {0, 1023, nullptr},        {1, 5119, nullptr},         {1, 0xFFFFFFFFu, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.which) + " " + std::to_string(c.code));
        const char* name = Cy_UserInstanceCreator::GetMessageHandlerName(c.which, c.code);
        if (c.name)
            EXPECT_STREQ(name, c.name);
        else
            EXPECT_EQ(name, nullptr);
    }
}

TEST(Cy_UserInstanceCreatorTest, UserClassBuildsItsWrapperOverThePlatformClass)
{
    Wrapped w;
    ASSERT_NE(w.root, nullptr);
    EXPECT_EQ(w.wrapper->GetRootObject(), w.root);
    EXPECT_EQ(w.root->GetDerivedObject(), w.wrapper.Get());
    EXPECT_STREQ(w.wrapper->GetTypeName(), "UserInstanceCreator");
    EXPECT_TRUE(w.wrapper->IsInstanceOf("UserInstanceObject"));
    EXPECT_STREQ(w.userClass->GetTypeName(), "UserClassCreator");
    EXPECT_TRUE(w.userClass->IsInstanceOf("UserClassObject"));

    // A platform class that makes nothing makes the user class fail.
    w.platformClass->failing = true;
    EXPECT_EQ(w.userClass->CreateInstanceObject(), nullptr);

    // The clone keeps its name when the original goes.
    Cy_ObjectPtrT<Cy_ClassObjectBase> clone(w.userClass->GetCloneObj());
    w.userClass = nullptr;
    EXPECT_STREQ(clone->GetClassName(), "Panel");
    EXPECT_TRUE(clone->IsInstanceOf(Cy_UserClassCreator::_TypeCode()));
}

TEST(Cy_UserInstanceCreatorTest, CreateComponentInstanceRunsConstructorAndMembers)
{
    Wrapped w;
    Cy_ObjectPtrT<HolderComponent> form(new HolderComponent);
    std::vector<std::string> log;
    Cy_Object* seenThis = nullptr;
    Cy_Object* seenScope = nullptr;
    auto ctor = Function(nullptr, [&](Cy_Object* scope, Cy_Object* self, const Cy_Variant*, int, Cy_Variant&) {
        log.push_back("constructor");
        seenThis = self;
        seenScope = scope;
        return 0;
    });
    w.userClass->SetUserObject(Cy_UserClassObject::kConstructorSlot, ctor.Get());

    Cy_ObjectPtrT<Cy_UserClassCreator> itemClass(new Cy_UserClassCreator("Item"));
    itemClass->SetBaseClassObject(w.platformClass);
    w.userClass->AddMemberClass(itemClass);

    EXPECT_EQ(w.userClass->CreateComponentInstance(w.wrapper, form, w.wrapper, form), 0);
    EXPECT_EQ(seenThis, w.wrapper.Get());
    EXPECT_EQ(seenScope, form.Get());
    EXPECT_EQ(log, std::vector<std::string>{"constructor"});
    EXPECT_EQ(w.wrapper->GetRunBaseObject(), form.Get());
    EXPECT_EQ(w.wrapper->GetParentObject(), form.Get());
    EXPECT_EQ(w.wrapper->GetClassObjectBase(), w.userClass.Get());
    EXPECT_EQ(w.userClass->GetMemberBaseObject(), form.Get());
    // The member instance is a child of the root component.
    ASSERT_EQ(w.root->GetChildCount(), 1);
    EXPECT_TRUE(w.root->GetChild(0)->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode()));
    EXPECT_EQ(w.root->GetChild(0)->GetClassObjectBase(), itemClass.Get());

    // Only wrappers are built: anything else fails.
    Cy_ObjectPtrT<HolderComponent> plain(new HolderComponent);
    EXPECT_EQ(w.userClass->CreateComponentInstance(plain, form, plain, form), -1);
    EXPECT_EQ(w.userClass->CreateComponentInstance(nullptr, form, nullptr, form), -1);

    // A member class that makes nothing is skipped, the rest goes on.
    Cy_ObjectPtrT<HolderClass> broken(new HolderClass);
    broken->failing = true;
    Cy_ObjectPtrT<Cy_UserClassCreator> brokenClass(new Cy_UserClassCreator("Broken"));
    brokenClass->SetBaseClassObject(broken);
    Wrapped other;
    other.userClass->AddMemberClass(brokenClass);
    other.userClass->AddMemberClass(itemClass);
    EXPECT_EQ(other.userClass->CreateComponentInstance(other.wrapper, form, other.wrapper, form), 0);
    EXPECT_EQ(other.root->GetChildCount(), 1);
}

// A form completes an instance before it files it: the build must not
// let go of a count it never had (the instance would be gone under the
// form).
TEST(Cy_UserInstanceCreatorTest, AnInstanceNoOneHoldsYetOutlivesItsBuild)
{
    Wrapped w;
    Cy_ObjectPtrT<HolderComponent> form(new HolderComponent);
    Cy_Object* fresh = w.userClass->CreateInstanceObject();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->GetRefCount(), 0);
    EXPECT_EQ(w.userClass->CreateComponentInstance(fresh, form, fresh, form), 0);
    EXPECT_EQ(fresh->GetRefCount(), 0);
    const Cy_ObjectPtr filed(fresh);
    EXPECT_EQ(fresh->GetClassObjectBase(), w.userClass.Get());
}

TEST(Cy_UserInstanceCreatorTest, OwnChildrenComeBeforeTheRootsChildren)
{
    Wrapped w;
    Cy_ObjectPtrT<HolderComponent> a(new HolderComponent), b(new HolderComponent);
    Cy_ObjectPtrT<HolderComponent> x(new HolderComponent), y(new HolderComponent);
    a->SetName("a");
    b->SetName("b");
    x->SetName("x");
    y->SetName("y");
    w.root->AddChild("x", x);
    w.root->AddChild("y", y);
    EXPECT_EQ(w.wrapper->GetChildCount(), 2);
    EXPECT_EQ(w.wrapper->AddChild("a", a), 0);
    EXPECT_EQ(w.wrapper->AddChild("b", b), 1);

    EXPECT_EQ(w.wrapper->GetChildCount(), 4);
    EXPECT_EQ(w.wrapper->GetChild(1), b.Get());
    EXPECT_EQ(w.wrapper->GetChild(2), x.Get());  // the own count reaches the root's first
    EXPECT_EQ(w.wrapper->GetChild(-1), nullptr);
    EXPECT_STREQ(w.wrapper->GetChildObjectID(0), "a");
    EXPECT_EQ(w.wrapper->GetChildObject("b"), b.Get());
    EXPECT_EQ(w.wrapper->GetChildPos(b), 1);
    EXPECT_EQ(w.wrapper->GetChildPos(y), 3);

    EXPECT_EQ(w.wrapper->DeleteChild(-1), -1);
    EXPECT_EQ(w.wrapper->DeleteChild(0), 0);  // a
    EXPECT_EQ(w.wrapper->GetChild(0), b.Get());
    EXPECT_EQ(w.wrapper->DeleteChild(y.Get()), 0);  // passed on to the root
    EXPECT_EQ(w.root->GetChildCount(), 1);
    EXPECT_EQ(w.wrapper->GetChildCount(), 2);
}

TEST(Cy_UserInstanceCreatorTest, ScriptHandlersSeeMessagesFirst)
{
    Wrapped w;
    Cy_ObjectPtrT<HolderComponent> outer(new HolderComponent);
    Cy_ObjectPtrT<Cy_ContainerCanvas> top(new Cy_ContainerCanvas), own(new Cy_ContainerCanvas);
    top->Create(outer, nullptr, nullptr, Cy_Rect(), 0, 0);
    own->Create(w.root, top, nullptr, Cy_Rect(), 0, 0);
    Cy_ObjectPtrT<HolderComponent> parent(new HolderComponent);
    w.wrapper->SetParentObject(parent);

    std::vector<std::string> heard;
    bool answerTrue = false;
    Cy_Canvas* target = own.Get();
    auto handler = [&](Cy_Object* scope, Cy_Object* self, const Cy_Variant* args, int argc, Cy_Variant& result) {
        EXPECT_EQ(scope, parent.Get());
        EXPECT_EQ(self, w.wrapper.Get());
        EXPECT_EQ(argc, 2);
        EXPECT_EQ(args[0].Deref().ToObject(), static_cast<Cy_Object*>(target));
        auto* info = dynamic_cast<Cy_WinMsgEventInfo*>(args[1].Deref().ToObject());
        EXPECT_NE(info, nullptr);
        if (info) {
            heard.push_back(info->GetEventID().GetString());
            EXPECT_EQ(info->GetFromObject(), w.wrapper.Get());
        }
        result.Set(int32_t(answerTrue ? 1 : 0));
        return 0;
    };
    ASSERT_EQ(w.wrapper->AddVariable(Cy_XString("OnDraw"), Object(Function(nullptr, handler)), 0), 0);
    ASSERT_EQ(w.wrapper->AddVariable(Cy_XString("OnLButtonDown"), Object(Function(nullptr, handler)), 0), 0);
    w.root->calls.clear();
    outer->calls.clear();

    // First map: the handler takes the message whatever it answers.
    CY_WINDOW_MESSAGE_ARGUMENT record = Record(1669, own);
    int handled = 0;
    EXPECT_EQ(w.wrapper->ProcessMessageMap(&record, handled), 0);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(w.root->calls.empty());

    // Second map, answered true: taken.
    answerTrue = true;
    record = Record(1041, own);
    EXPECT_EQ(w.wrapper->ProcessMessageMap(&record, handled), 1);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(outer->calls.empty());

    // Answered false: on to the object of the enclosing container.
    answerTrue = false;
    record = Record(1041, own);
    EXPECT_EQ(w.wrapper->ProcessMessageMap(&record, handled), 0);
    ASSERT_EQ(outer->calls.size(), 1u);
    EXPECT_EQ(outer->calls[0].bubble, top.Get());
    EXPECT_EQ(heard, (std::vector<std::string>{"OnDraw", "OnLButtonDown", "OnLButtonDown"}));

    // Without an enclosing container the message stops here, handled.
    target = top.Get();
    record = Record(1041, top);
    EXPECT_EQ(w.wrapper->ProcessMessageMap(&record, handled), 0);
    EXPECT_EQ(handled, 1);

    // No handler of that name, or a code outside the maps: the root's.
    for (uint32_t code : {1042u, 1023u, 6000u}) {
        w.root->calls.clear();
        record = Record(code, own);
        w.wrapper->ProcessMessageMap(&record, handled);
        ASSERT_EQ(w.root->calls.size(), 1u) << code;
        EXPECT_EQ(w.root->calls[0].code, code);
    }

    // Once destroyed, nothing is dispatched.
    own->OnDestroy();
    top->OnDestroy();
    w.wrapper->Destroy();
    record = Record(1669, nullptr);
    EXPECT_EQ(w.wrapper->ProcessMessageMap(&record, handled), -1);
}

TEST(Cy_UserInstanceCreatorTest, LoadPropertyItemBindsHandlersFromTheRunBaseUp)
{
    Wrapped w;
    Cy_ObjectPtrT<HolderComponent> outer(new HolderComponent), parent(new HolderComponent);
    parent->SetParentObject(outer);
    auto near = Function(parent, [](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant&) { return 0; });
    auto far = Function(outer, [](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant&) { return 0; });
    ASSERT_EQ(parent->AddVariable(Cy_XString("sized"), Object(near), 0), 0);
    ASSERT_EQ(outer->AddVariable(Cy_XString("sized"), Object(far), 0), 0);

    // Without a run base nothing is loaded.
    EXPECT_EQ(w.wrapper->LoadPropertyItem("onsize", "sized"), -1);

    w.wrapper->SetParentObject(parent);
    EXPECT_EQ(w.wrapper->LoadPropertyItem("onsize", "sized"), 0);
    Cy_Variant event;
    ASSERT_EQ(w.root->GetProperty(Cy_XString("onsize"), event), 0);
    auto* onsize = dynamic_cast<Cy_EventObject*>(event.Deref().ToObject());
    ASSERT_NE(onsize, nullptr);
    ASSERT_EQ(onsize->GetHandlerCount(), 2);
    EXPECT_GE(onsize->GetHandlers().FindHandler(parent.Get(), near.Get()), 0);
    EXPECT_GE(onsize->GetHandlers().FindHandler(outer.Get(), far.Get()), 0);

    // Any other attribute sets the property.
    EXPECT_EQ(w.wrapper->LoadPropertyItem("tooltiptext", "hello"), 0);
    Cy_Variant text;
    ASSERT_EQ(w.root->GetProperty(Cy_XString("tooltiptext"), text), 0);
    EXPECT_EQ(text.ToString(), "hello");
}

TEST(Cy_UserInstanceCreatorTest, CompositeInitPlacesTheFormAtANormalisedRectangle)
{
    Cy_ObjectPtrT<Cy_CompositeInstanceCreator> composite(new Cy_CompositeInstanceCreator);
    Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase);
    composite->SetSuperObject(form);
    Cy_Variant result;
    // With a super object the class is not asked again: the name is set and
    // that is all.
    const Cy_Variant named[] = {Cy_Variant(Cy_XString("frmSub"))};
    EXPECT_EQ(composite->SetInit(named, 1, result), 0);
    EXPECT_STREQ(form->GetName(), "frmSub");

    // Without one, its class builds it; five arguments place the form, the
    // edges put in order.
    Cy_ObjectPtrT<Cy_CompositeInstanceCreator> fresh(new Cy_CompositeInstanceCreator);
    Cy_ObjectPtrT<FormMakingClass> compositeClass(new FormMakingClass);
    fresh->SetClassObjectBase(compositeClass);
    const Cy_Variant five[] = {Cy_Variant(Cy_XString("c")), Cy_Variant(int32_t(110)), Cy_Variant(int32_t(40)),
                               Cy_Variant(int32_t(10)), Cy_Variant(int32_t(20))};
    EXPECT_EQ(fresh->SetInit(five, 5, result), 0);
    ASSERT_NE(compositeClass->form->GetPositionValue(), nullptr);
    const Cy_Rect placed = compositeClass->form->GetPositionValue()->GetRect();
    EXPECT_EQ(placed, Cy_Rect(10, 20, 110, 40));

    // A class that fails is the answer, and nothing is placed.
    Cy_ObjectPtrT<Cy_CompositeInstanceCreator> failed(new Cy_CompositeInstanceCreator);
    Cy_ObjectPtrT<FormMakingClass> failingClass(new FormMakingClass);
    failingClass->answer = -1;
    failed->SetClassObjectBase(failingClass);
    EXPECT_EQ(failed->SetInit(five, 5, result), -1);

    // The position rows forward to the root component.
    Cy_ObjectPtrT<Cy_CompositeInstanceCreator> positioned(new Cy_CompositeInstanceCreator);
    Cy_ObjectPtrT<HolderComponent> root(new HolderComponent);
    positioned->SetSuperObject(root);
    EXPECT_NE(positioned->FindObjPropInfo("positionstep"), nullptr);
    EXPECT_EQ(positioned->SetProperty(Cy_XString("positionstep"), Cy_Variant(int32_t(2))), 0);
    Cy_Variant step;
    ASSERT_EQ(root->GetProperty(Cy_XString("positionstep"), step), 0);
    EXPECT_EQ(step.ToInt32(), 2);
}
