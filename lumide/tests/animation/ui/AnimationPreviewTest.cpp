// The animation pane's preview group over the fixture form: the button's
// start and stop with the form's lock and the stop timer on the window
// layer's clock, a refused start's output line, an edit ending a running
// preview first, the hidden target selector, and the composite members
// page (naming, adding only with declared components, editing a member,
// removing one).
#include "tests/animation/ui/PaneFixture.h"

#include "tests/formdesigner/XmlNodeText.h"

#include "lumide/animation/ui/UiText.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"

#include <string>

namespace AnimationPreviewTest {

using namespace animation_pane_test;
using formdesigner_test::NodeText;

class PreviewFixture : public PaneFixture {
protected:
    std::string Caption()
    {
        CString text;
        pane->PreviewPage().GetDlgItem(CDlgAniPreview::kIdPreview)->GetWindowText(text);
        return Narrow(text).GetString();
    }
    void Pump()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    // The clock moves on and the timers due fire.
    void Advance(uint32_t ms)
    {
        plat::headless::AdvanceClock(ms);
        Pump();
    }
    void Click() { pane->PreviewPage().OnPreview(); }
    Cy_Rect RectOf(const char* id) { return static_cast<Cy_Component*>(Item(id)->GetObject())->GetRect(); }
};

TEST_F(PreviewFixture, TheButtonPlaysAndTheTimerStops)
{
    EXPECT_FALSE(pane->PreviewPage().GetDlgItem(CDlgAniPreview::kIdTarget)->IsWindowVisible());
    EXPECT_EQ(pane->PreviewPage().GetTargetSelection(), 2);
    EXPECT_EQ(Caption(), "Preview");

    ASSERT_EQ(Select({Item("ani1")}), 0);
    const Cy_Rect start = RectOf("b");
    Cy_PIDFormBase* surface = view->GetDesignForm();
    Click();
    EXPECT_EQ(Caption(), "Stop");
    EXPECT_TRUE(pane->PreviewState().IsRunning());
    EXPECT_EQ(surface->GetAnimationLock(), 1);
    // 500 ms beyond the animation's 1000.
    Advance(1499);
    EXPECT_TRUE(pane->PreviewState().IsRunning());
    EXPECT_NE(RectOf("b").left, start.left);
    Advance(1);
    EXPECT_FALSE(pane->PreviewState().IsRunning());
    EXPECT_EQ(Caption(), "Preview");
    EXPECT_EQ(surface->GetAnimationLock(), 0);
    EXPECT_EQ(RectOf("b").left, start.left);
    EXPECT_EQ(RectOf("b").top, start.top);

    // A click while it runs only stops it; the next one starts again.
    Click();
    ASSERT_TRUE(pane->PreviewState().IsRunning());
    Click();
    EXPECT_FALSE(pane->PreviewState().IsRunning());
    EXPECT_EQ(Caption(), "Preview");
    EXPECT_EQ(RectOf("b").left, start.left);
    Click();
    EXPECT_TRUE(pane->PreviewState().IsRunning());
    pane->StopPreview(1);

    // Enter and Escape leave the group in place.
    pane->PreviewPage().SendMessage(WM_COMMAND, IDOK);
    pane->PreviewPage().SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(::IsWindow(pane->PreviewPage().GetSafeHwnd()));
}

TEST_F(PreviewFixture, NothingToPlayIsSaidInTheOutput)
{
    // No target and nothing selected on the form.
    ASSERT_EQ(Select({Item("ani3")}), 0);
    Click();
    ASSERT_EQ(host.output.size(), 1u);
    EXPECT_EQ(host.output[0],
              "Cannot preview animation. There are no attached target component or no selected valid "
              "components.(The User-Object does not support Animation)");
    EXPECT_EQ(Caption(), "Preview");
    EXPECT_FALSE(pane->PreviewState().IsRunning());
    EXPECT_EQ(view->GetDesignForm()->GetAnimationLock(), 0);
    EXPECT_EQ(pane->SendMessage(WM_ANIPREVIEW_START, 0, 2), -1);
}

TEST_F(PreviewFixture, AnEditEndsThePreviewFirst)
{
    ASSERT_EQ(Select({Item("ani1")}), 0);
    const Cy_Rect start = RectOf("b");
    Click();
    Advance(500);
    ASSERT_TRUE(pane->PreviewState().IsRunning());
    ASSERT_NE(RectOf("b").left, start.left);
    // The edit finds b where it was, and the preview over.
    EXPECT_EQ(pane->SetAnimationProperty("duration", "800", &pane->CommonPage()), 1);
    EXPECT_FALSE(pane->PreviewState().IsRunning());
    EXPECT_EQ(Caption(), "Preview");
    EXPECT_EQ(RectOf("b").left, start.left);
    EXPECT_EQ(view->GetDesignForm()->GetAnimationLock(), 0);
    // The timer went with it.
    Advance(2000);
    EXPECT_EQ(RectOf("b").left, start.left);
}

TEST_F(PreviewFixture, CompositeMembersNamedAddedAndEdited)
{
    ASSERT_EQ(Select({Item("ani5")}), 0);
    CDlgAniCompositeItems& members = pane->CompositeItemsPage();
    auto* composite = static_cast<Cy_CompositeAnimation*>(Item("ani5")->GetObject());
    // The design model leaves a composite's members to the editor.
    for (const char* name : {"TransitionAnimation00", "TransitionAnimation02"}) {
        Cy_ObjectPtrT<Cy_TransitionAnimation> member(new Cy_TransitionAnimation);
        member->SetName(name);
        member->OnCreated();
        ASSERT_GE(composite->AddItem(member.Get()), 0);
    }
    members.Fill(Item("ani5"));
    ASSERT_EQ(members.RowCount(), 2);

    // Without a type definition that declares components "+" has nothing.
    EXPECT_FALSE(members.CanAdd());
    host.components = true;
    EXPECT_TRUE(members.CanAdd());

    members.OnCreateMember(CDlgAniCompositeItems::kCommandTransition);
    ASSERT_EQ(members.RowCount(), 3);
    EXPECT_EQ(Narrow(members.RowText(2)), "TransitionAnimation01");
    members.OnCreateMember(CDlgAniCompositeItems::kCommandProperty);
    EXPECT_EQ(Narrow(members.RowText(3)), "PropertyAnimation00");
    members.OnCreateMember(CDlgAniCompositeItems::kCommandLast);
    EXPECT_EQ(members.RowCount(), 4);
    EXPECT_EQ(NodeText(Item("ani5")->GetNode()).find("<CompositeAnimationItems id=\"items\"><TransitionAnimation "
                                                     "id=\"TransitionAnimation00\""),
              NodeText(Item("ani5")->GetNode()).find("<CompositeAnimationItems"));
    EXPECT_NE(NodeText(Item("ani5")->GetNode()).find("<PropertyAnimation id=\"PropertyAnimation00\""),
              std::string::npos);
    EXPECT_EQ(host.undoPoints, 2);

    // Choosing a member edits it with the composite's pages still shown.
    members.SelectRow(2);
    EXPECT_EQ(Shown(), "12345678");
    EXPECT_EQ(pane->IsEditingSubItem(), 1);
    EXPECT_STREQ(pane->GetCurrentSubItem()->GetName(), "TransitionAnimation01");
    EXPECT_EQ(Narrow(pane->CommonPage().FieldText(CDlgAniPropCommon::kIdId)), "TransitionAnimation01");
    // Its renaming from the common page shows in the list.
    HWND id = pane->CommonPage().GetDlgItem(CDlgAniPropCommon::kIdId)->GetSafeHwnd();
    ::SetFocus(id);
    ::SetWindowTextW(id, reinterpret_cast<LPCWSTR>(u"fadeIn"));
    ::SetFocus(pane->GetSafeHwnd());
    EXPECT_EQ(Narrow(members.RowText(2)), "fadeIn");
    EXPECT_NE(NodeText(Item("ani5")->GetNode()).find("<TransitionAnimation id=\"fadeIn\""), std::string::npos);

    members.SelectRow(-1);
    EXPECT_EQ(Shown(), "1234");
    EXPECT_EQ(pane->IsEditingSubItem(), 0);
    EXPECT_EQ(pane->GetCurrentAnimation(), composite);

    // "-" takes the selected member out of the list and the element.
    members.SelectRow(0);
    members.OnRemove();
    EXPECT_EQ(members.RowCount(), 3);
    EXPECT_EQ(composite->GetItemCount(), 3);
    EXPECT_EQ(NodeText(Item("ani5")->GetNode()).find("TransitionAnimation00"), std::string::npos);
    EXPECT_EQ(Shown(), "1234");
}

}  // namespace AnimationPreviewTest
