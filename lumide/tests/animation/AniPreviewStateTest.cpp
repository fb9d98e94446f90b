// The preview state on a form opened in design mode through the project
// tree: what a form preview records of each target, how it puts it back,
// the target modes, and the checks of a global animation.
#include "lumide/animation/core/AniPreviewState.h"
#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/AnimationUtil.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include "tests/ModelTestSupport.h"
#include "tests/formdesigner/bindings/FormTreeViewScene.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"

#include <gtest/gtest.h>

#include <string>

namespace AniPreviewStateTest {

using namespace form_tree_view_test;
using namespace lumide::animation;

struct SurfaceHost : AnimationHost {
    Cy_PIDFormBase* surface = nullptr;
    Cy_PIDFormBase* DesignFormOf(CTiObject*) override { return surface; }
};

class AniPreviewState : public FormTreeViewFixture {
protected:
    std::string FormText() const override { return ModelTest::Fixture("animation/animations.jfdl"); }
    void SetUp() override
    {
        FormTreeViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        view = OpenThroughTree("animations");
        ASSERT_NE(view, nullptr);
        surfaceHost.surface = view->GetDesignForm();
    }
    CTiObject* Item(const char* id) { return view->GetFDLItem()->FindObjectItem(id); }
    Cy_Component* Component(const char* id) { return static_cast<Cy_Component*>(Item(id)->GetObject()); }
    std::string Value(const char* id, const char* name)
    {
        Cy_Variant value;
        Component(id)->GetProperty(Cy_XString(name), value);
        return value.Deref().ToString().GetString();
    }

    void Select(std::initializer_list<const char*> ids)
    {
        int keep = 0;
        for (const char* id : ids) {
            ASSERT_EQ(view->GetDesignForm()->AddTracker(CYTRCK_COMPONENT, nullptr, Component(id), keep), 1) << id;
            keep = 1;
        }
    }
    // An item of the global variables holding an engine animation.
    CTiObject* GlobalItem(Cy_Object* animation)
    {
        lumide::project::CQDFilterTreeModel& tree = model->GetTree();
        if (!globalsDoc) {
            globalsDoc = new Cy_XmlDoc();
            EXPECT_TRUE(globalsDoc->LoadXML("<GlobalVariables/>", -1));
        }
        HTREEITEM globals =
            tree.InsertItem("globals", QD_ITEM_GLOBALVARS, globalsDoc->GetRootNode(), 0, TVI_ROOT);
        HTREEITEM made = tree.InsertItem(animation->GetName(), 0, nullptr, 0, globals);
        auto* item = static_cast<CTiObject*>(tree.GetItemData(made));
        if (item)
            item->SetObject(animation, 0);
        return item;
    }

    CFormDesignView* view = nullptr;
    SurfaceHost surfaceHost;
    Cy_ObjectPtrT<Cy_XmlDoc> globalsDoc;
};

TEST_F(AniPreviewState, MoveRecordsTheRectangleAndMoveEffectAndRestoresThem)
{
    CQdAniPreviewState state(surfaceHost);
    CTiObject* ani1 = Item("ani1");
    ASSERT_NE(ani1, nullptr);
    const Cy_Rect before = Component("b")->GetRect();
    ASSERT_EQ(state.Begin(ani1, kTargetOwnOrSelected), 1);
    EXPECT_EQ(state.GetMode(), kPreviewForm);
    EXPECT_EQ(state.GetLongestDuration(), 1000);
    ASSERT_EQ(state.GetRecords().size(), 1u);
    const _QdAniPreviewStateItem& record = *state.GetRecords()[0];
    EXPECT_EQ(record.item, Item("b"));
    EXPECT_STREQ(record.dottedId.GetString(), "b");
    EXPECT_EQ(record.left, before.left);
    EXPECT_EQ(record.bottom, before.bottom);
    EXPECT_EQ(Value("b", "moveeffect"), "ani1");

    // The preview moves b; the restore puts it back with its move effect.
    ASSERT_EQ(Component("b")->MovePosition(Cy_Rect{110, 120, 190, 150}), 0);
    EXPECT_EQ(state.Restore(), 1);
    EXPECT_EQ(Component("b")->GetRect().left, before.left);
    EXPECT_EQ(Component("b")->GetRect().top, before.top);
    EXPECT_EQ(Value("b", "moveeffect"), "");
}

TEST_F(AniPreviewState, StylePropertiesSaveTheWholeStyleAndDottedNamesTheirHead)
{
    CQdAniPreviewState state(surfaceHost);
    const std::string style = Value("b", "style");
    // ani2 animates e's color, a style property: the whole style is kept.
    ASSERT_EQ(state.Begin(Item("ani2"), kTargetOwnOrSelected), 1);
    ASSERT_EQ(state.GetRecords().size(), 1u);
    ASSERT_EQ(state.GetRecords()[0]->saved.size(), 1u);
    EXPECT_STREQ(state.GetRecords()[0]->saved[0].first.GetString(), "style");

    // ani3 has no target: the selected components, position only.
    Select({"b", "e"});
    ASSERT_EQ(state.Begin(Item("ani3"), kTargetOwnOrSelected), 1);
    ASSERT_EQ(state.GetRecords().size(), 2u);
    EXPECT_EQ(state.GetRecords()[0]->item, Item("b"));
    EXPECT_EQ(state.GetRecords()[1]->item, Item("e"));
    for (const auto& record : state.GetRecords()) {
        ASSERT_EQ(record->saved.size(), 1u);
        EXPECT_STREQ(record->saved[0].first.GetString(), "position");
    }
    EXPECT_EQ(state.GetLongestDuration(), 300);
}

TEST_F(AniPreviewState, TargetModes)
{
    CQdAniPreviewState state(surfaceHost);
    // A target named but not in the form, own target only: one empty record.
    ASSERT_EQ(state.Begin(Item("ani4"), kTargetOwn), 1);
    ASSERT_EQ(state.GetRecords().size(), 1u);
    EXPECT_EQ(state.GetRecords()[0]->item, nullptr);
    EXPECT_TRUE(state.GetRecords()[0]->saved.empty());
    // The selection with nothing selected: nothing to preview.
    EXPECT_EQ(state.Begin(Item("ani1"), kTargetSelected), 0);
    EXPECT_TRUE(state.GetRecords().empty());
    EXPECT_EQ(state.GetLongestDuration(), 0);
    EXPECT_EQ(state.Begin(nullptr, kTargetOwn), 0);
    EXPECT_EQ(state.Begin(Item("b"), kTargetOwn), 0);
}

TEST_F(AniPreviewState, CompositeItemsAreRestoredLastFirst)
{
    CQdAniPreviewState state(surfaceHost);
    const std::string text = Value("b", "text");
    Select({"e"});
    // The composite has no target of its own, but its first item targets
    // b: its items are captured with the composite's record after them.
    // The design engine leaves a composite's members to the pane; they are
    // given here as the composite items page adds them.
    auto* composite = static_cast<Cy_CompositeAnimation*>(Item("ani5")->GetObject());
    Cy_ObjectPtrT<Cy_PropertyAnimation> first(new Cy_PropertyAnimation);
    first->OnCreated();
    first->SetTarget(Component("b"));
    ASSERT_EQ(first->SetProperty(Cy_XString("targetprop"), Cy_Variant(Cy_XString("text"))), 0);
    ASSERT_EQ(first->SetProperty(Cy_XString("duration"), Cy_Variant(int32_t(900))), 0);
    Cy_ObjectPtrT<Cy_TransitionAnimation> second(new Cy_TransitionAnimation);
    second->OnCreated();
    // An empty name is the null target: the item plays on the composite's.
    ASSERT_EQ(second->SetProperty(Cy_XString("targetcomp"), Cy_Variant(Cy_XString(""))), 0);
    ASSERT_GE(composite->AddItem(first.Get()), 0);
    ASSERT_GE(composite->AddItem(second.Get()), 0);
    ASSERT_EQ(state.Begin(Item("ani5"), kTargetOwnOrSelected), 1);
    ASSERT_EQ(state.GetRecords().size(), 3u);
    EXPECT_EQ(state.GetRecords()[0]->item, Item("b"));
    EXPECT_EQ(state.GetRecords()[1]->item, nullptr);  // the null target: the composite's, none
    EXPECT_EQ(state.GetLongestDuration(), 900);
    ASSERT_EQ(state.GetRecords()[0]->saved.size(), 1u);
    EXPECT_STREQ(state.GetRecords()[0]->saved[0].first.GetString(), "text");

    ASSERT_EQ(Component("b")->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("changed"))), 0);
    state.Restore();
    EXPECT_EQ(Value("b", "text"), text);
}

TEST_F(AniPreviewState, GlobalAnimationsAreCheckedOnly)
{
    CQdAniPreviewState state(surfaceHost);
    Cy_ObjectPtrT<Cy_MoveAnimation> move(new Cy_MoveAnimation);
    move->SetName("gmove");
    move->OnCreated();
    ASSERT_EQ(move->SetProperty(Cy_XString("duration"), Cy_Variant(int32_t(1200))), 0);
    Cy_ObjectPtrT<Cy_PropertyAnimation> property(new Cy_PropertyAnimation);
    property->SetName("gprop");
    property->OnCreated();
    property->SetTarget(Component("b"));

    ASSERT_EQ(state.Begin(GlobalItem(move.Get()), kTargetOwnOrSelected), 1);
    EXPECT_EQ(state.GetMode(), kPreviewGlobal);
    EXPECT_EQ(state.GetLongestDuration(), 1200);
    EXPECT_TRUE(state.GetRecords().empty());
    EXPECT_EQ(state.Restore(), 1);

    // A target the runtime cannot find by name refuses the preview.
    EXPECT_EQ(state.Begin(GlobalItem(property.Get()), kTargetOwnOrSelected), 0);
    property->SetTarget(nullptr);
    ASSERT_EQ(property->SetProperty(Cy_XString("targetcomp"), Cy_Variant(Cy_XString("Button00"))), 0);
    EXPECT_EQ(state.Begin(GlobalItem(property.Get()), kTargetOwnOrSelected), 1);
}

}  // namespace AniPreviewStateTest
