// The design surface's simple members: the type names of its overlays and
// selection marks, the measure styles and the in-place editor, and the
// design form's non-client size and flags.
#include "lumdesignkit/designsurface/Cy_GraphicPathTracker.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/Cy_PIDLayout.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"

#include <gtest/gtest.h>

#include <utility>

namespace PIDFormBaseMembersTest {

TEST(PIDFormBaseMembers, TypeNamesAndFormMembers)
{
    Cy_ObjectPtrT<Cy_PIDLayout> base(new Cy_PIDLayout());
    Cy_ObjectPtrT<Cy_GridLayout> grid(new Cy_GridLayout());
    Cy_ObjectPtrT<Cy_PIDLayout> step(new Cy_StepLayout());
    Cy_ObjectPtrT<Cy_PIDLayout> subEdit(new Cy_SubEditLayout());
    Cy_ObjectPtrT<Cy_InplaceEditorLayout> inplace(new Cy_InplaceEditorLayout());
    Cy_ObjectPtrT<Cy_Tracker> tracker(new Cy_Tracker());
    Cy_ObjectPtrT<Cy_Tracker> transform(new Cy_TransformTracker());
    Cy_ObjectPtrT<Cy_Object> path(new Cy_GraphicPathTracker());
    const std::pair<const char*, const char*> names[] = {
        {base->GetTypeName(), "PIDLayout"},
        {grid->GetTypeName(), "GridLayout"},
        {step->GetTypeName(), "StepLayout"},
        {subEdit->GetTypeName(), "SubEditLayout"},
        {tracker->GetTypeName(), "Tracker"},
        {transform->GetTypeName(), "TransformTracker"},
        {path->GetTypeName(), "GraphicpathTracker"},
    };
    for (const auto& [got, wanted] : names)
        EXPECT_STREQ(got, wanted);
    EXPECT_TRUE(transform->IsInstanceOf("Tracker"));
    grid->SetMatrixStyle(CYPIDMEASURE_PERCENT);
    EXPECT_EQ(grid->GetMatrixStyle(), 16);
    EXPECT_EQ(inplace->GetInplaceEdit(), nullptr);

    Cy_ObjectPtrT<Cy_PIDFormBase> form(new Cy_PIDFormBase());
    int l = 7, t = 7, r = 7, b = 7;
    EXPECT_EQ(form->GetNCSize(l, t, r, b), 1);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b, 0);
    form->SetReadOnly(1);
    form->SetLockComponents(1);
    form->ShowSubLayoutName(1);
    EXPECT_EQ(form->GetReadOnly() + form->GetLockComponents() + form->IsShowSubLayoutName(), 3);
    form->Destroy();
}

}  // namespace PIDFormBaseMembersTest
