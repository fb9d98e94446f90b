// A form animation played on the design surface of the fixture form: run
// on its own target or on each selected component in selection order, a
// move animation played by moving the component, and the names of new
// composite members.
#include "lumide/animation/core/CompositeMembers.h"
#include "lumide/animation/core/FormPreviewRun.h"

#include "tests/formdesigner/bindings/FormTreeViewScene.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FormPreviewRunTest {

using namespace form_tree_view_test;
using namespace lumide::animation;

// Records the script calls it is given instead of running.
class RecordingAnimation : public Cy_PropertyAnimation {
public:
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        std::string call = name.GetString();
        for (int i = 0; i < argc; ++i)
            call += std::string(" ") + (args[i].Deref().ToObject() ? args[i].Deref().ToObject()->GetName() : "?");
        calls.push_back(call);
        return 0;
    }
    std::vector<std::string> calls;
};

class FormPreviewRun : public FormTreeViewFixture {
protected:
    std::string FormText() const override { return model_test_support::ModelTest::Fixture("animation/animations.jfdl"); }
    void SetUp() override
    {
        FormTreeViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        view = OpenThroughTree("animations");
        ASSERT_NE(view, nullptr);
    }
    Cy_Object* Object(const char* id) { return view->GetFDLItem()->FindObjectItem(id)->GetObject(); }
    Cy_Component* Component(const char* id) { return static_cast<Cy_Component*>(Object(id)); }
    void Select(std::initializer_list<const char*> ids)
    {
        int keep = 0;
        for (const char* id : ids) {
            ASSERT_EQ(view->GetDesignForm()->AddTracker(CYTRCK_COMPONENT, nullptr, Component(id), keep), 1) << id;
            keep = 1;
        }
    }
    CFormDesignView* view = nullptr;
};

TEST_F(FormPreviewRun, RunsOnTheOwnTargetElseOnEachSelectedComponent)
{
    Cy_ObjectPtrT<RecordingAnimation> animation(new RecordingAnimation);
    animation->OnCreated();
    Select({"e", "b"});
    EXPECT_EQ(RunInForm(animation.Get(), view->GetDesignForm()), 2);
    EXPECT_EQ(animation->calls, (std::vector<std::string>{"run e", "run b"}));

    animation->calls.clear();
    animation->SetTarget(Component("d"));
    EXPECT_EQ(RunInForm(animation.Get(), view->GetDesignForm()), 1);
    EXPECT_EQ(animation->calls, std::vector<std::string>{"run"});
}

TEST_F(FormPreviewRun, TheMoveTriggerMovesBy100)
{
    auto* move = static_cast<Cy_MoveAnimation*>(Object("ani1"));  // targets b
    const Cy_Rect before = Component("b")->GetRect();
    EXPECT_EQ(RunInForm(move, view->GetDesignForm()), 1);
    const Cy_Rect after = Component("b")->GetRect();
    EXPECT_EQ(after.left, before.left + 100);
    EXPECT_EQ(after.top, before.top + 100);
    EXPECT_EQ(after.right, before.right + 100);
    EXPECT_EQ(after.bottom, before.bottom + 100);

    // Without a target of its own, each selected component moves.
    Cy_ObjectPtrT<Cy_MoveAnimation> loose(new Cy_MoveAnimation);
    loose->OnCreated();
    const Cy_Rect edit = Component("e")->GetRect();
    Select({"e"});
    EXPECT_EQ(RunInForm(loose.Get(), view->GetDesignForm()), 1);
    EXPECT_EQ(Component("e")->GetRect().left, edit.left + 100);
    EXPECT_EQ(TriggerMove(loose.Get(), nullptr), 0);
}

// Anything with a position that is not a component gets the new position
// as a text.
class PositionedObject : public Cy_Object {
public:
    PositionedObject()
        : position(new Cy_Position)
    {
        (void)position->Load(Cy_XString("10 20 110 70"), Cy_XString(" "));
    }
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (name != "position1")
            return -1;
        out.SetObjectValue(position.Get(), 0);
        return 0;
    }
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        written = std::string(name.GetString()) + "=" + value.Deref().ToString().GetString();
        return 0;
    }
    Cy_ObjectPtrT<Cy_Position> position;
    std::string written;
};

TEST(FormPreviewMove, ANonComponentGetsAnAbsolutePositionText)
{
    Cy_ObjectPtrT<Cy_MoveAnimation> move(new Cy_MoveAnimation);
    move->OnCreated();
    Cy_ObjectPtrT<PositionedObject> object(new PositionedObject);
    const Cy_Rect& rect = object->position->GetRect();
    ASSERT_EQ(rect.left, 10) << "fixture position";
    EXPECT_EQ(TriggerMove(move.Get(), object.Get()), 1);
    EXPECT_EQ(object->written, "position1=absolute 110 120 210 170");
}

TEST(CompositeMembers, TheFirstFreeNumber)
{
    Cy_ObjectPtrT<Cy_CompositeAnimation> composite(new Cy_CompositeAnimation);
    composite->OnCreated();
    EXPECT_STREQ(MakeMemberName(composite.Get(), "TransitionAnimation").GetString(), "TransitionAnimation00");
    std::vector<Cy_ObjectPtrT<Cy_TransitionAnimation>> members;
    for (const char* name : {"TransitionAnimation00", "TransitionAnimation02", "transitionanimation01"}) {
        members.emplace_back(new Cy_TransitionAnimation);
        members.back()->SetName(name);
        ASSERT_GE(composite->AddItem(members.back().Get()), 0);
    }
    EXPECT_STREQ(MakeMemberName(composite.Get(), "TransitionAnimation").GetString(), "TransitionAnimation01");
    EXPECT_STREQ(MakeMemberName(composite.Get(), "PropertyAnimation").GetString(), "PropertyAnimation00");
    EXPECT_STREQ(MakeMemberName(nullptr, "PropertyAnimation").GetString(), "PropertyAnimation00");
}

}  // namespace FormPreviewRunTest
