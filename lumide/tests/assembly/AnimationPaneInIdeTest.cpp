// The animation editor pane in the IDE program: the View command brings
// the pane up (it is in no arrangement), a form's selection of one of its
// animations reaches it through the frame, an edit on its common page is
// written into the form with the form's undo (Edit > Undo puts it back),
// and its preview moves the button on the design surface and puts it back
// when the stop timer fires.
#include "tests/app/StudioScene.h"

#include "lumide/animation/ui/BarAnimation.h"
#include "lumide/animation/ui/UiText.h"
#include "lumide/assembly/AnimationAssembly.h"
#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "tests/TiBoxAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace animation_pane_in_ide_test {

using lumide::animation::CBarAnimation;
using lumide::animation::CDlgAniPropCommon;
using studio_scene::StudioScene;

// The canvas fixture project whose form holds the animations.
class AnimationPaneInIde : public StudioScene {
protected:
    void SetUp() override
    {
        formViewsSite = &lumide::FormDesignViewsSite();
        viewHost = &lumide::AssembledViewHost();
        StudioScene::SetUp();
        lumide::InstallProjectPane();
        lumide::InstallFormViews();
        lumide::InstallAnimationPane();
        project = Folder("project");
        std::filesystem::copy(LUM_IDE_FIXTURES "/canvas", project, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(LUM_IDE_FIXTURES "/animation/animations.jfdl", project + "/Base/sample.jfdl",
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(Start());
        port = lumide::ProjectPanePort(*Frame());
        ASSERT_NE(port, nullptr);
        Frame()->SetProjectPort(port);
        plat::headless::AnswerFileDialog({CString::FromUtf8(project + "/sample.jadl").str()});
        TiBoxAnswer::ResetBoxes();
        Frame()->SendMessage(WM_COMMAND, 32923);
        Pump();
        ASSERT_TRUE(port->IsProjectOpen());
        TiBoxAnswer::ResetBoxes();
        plat::headless::AnswerFileDialog({CString::FromUtf8(project + "/Base/sample.jfdl").str()});
        Frame()->SendMessage(WM_COMMAND, 57601);
        Pump();
        CQDFrameWnd* frame =
            Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(project + "/Base/sample.jfdl"), 0, -1);
        view = frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->GetActiveView()) : nullptr;
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->GetDesignForm(), nullptr);
    }
    void TearDown() override
    {
        if (Frame() != nullptr)
            Frame()->m_viewManager.CloseAllViews();
        lumide::RemovePaneFactory(CBarAnimation::kPaneId);
        lumide::RemoveFormViews();
        lumide::RemoveProjectPane();
        StudioScene::TearDown();
    }
    CTiObject* Item(const char* id) { return view->GetFDLItem()->FindObjectItem(id); }
    CBarAnimation* Pane()
    {
        return dynamic_cast<CBarAnimation*>(Frame()->m_paneManager.GetPaneWindow(CBarAnimation::kPaneId));
    }
    // The form's object selection, as its invisible-object pane makes it.
    void SelectObject(const char* id)
    {
        CQDPIDFormBase* form = view->GetDesignForm();
        form->GetSelectedInvItems().RemoveAll();
        (void)form->GetSelectedInvItems().Add(Item(id));
        (void)form->OnUpdateInvSelection();
    }
    Cy_Rect RectOf(const char* id) { return static_cast<Cy_Component*>(Item(id)->GetObject())->GetRect(); }

    std::string project;
    lumide::ShellProjectPort* port = nullptr;
    CFormDesignView* view = nullptr;
};

TEST_F(AnimationPaneInIde, ShownByItsCommandEditedAndPreviewed)
{
    EXPECT_EQ(Frame()->m_paneManager.FindPane(CBarAnimation::kPaneId), nullptr) << "in no arrangement";
    Frame()->SendMessage(WM_COMMAND, CBarAnimation::kPaneId);
    Pump();
    ASSERT_NE(Frame()->m_paneManager.FindPane(CBarAnimation::kPaneId), nullptr);
    EXPECT_FALSE(Frame()->m_paneManager.IsPaneClosed(CBarAnimation::kPaneId));
    CBarAnimation* pane = Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(::IsWindow(pane->GetSafeHwnd()));

    // A click in the invisible-object pane reaches the pane through the
    // canvas and the frame.
    ASSERT_NE(Item("ani1"), nullptr);
    CBarInvisibleObject* objects = view->GetCanvasHost()->GetInvisiblePane();
    ASSERT_NE(objects, nullptr);
    int row = -1;
    for (int i = 0; i < objects->List().GetItemCount(); ++i)
        if (objects->List().GetItemText(i, 0) == CString(u"ani2"))
            row = i;
    ASSERT_GE(row, 0);
    objects->List().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    Pump();
    EXPECT_EQ(pane->GetCurrentItem(), Item("ani2"));
    // The form's own selection reaches it through the frame too.
    SelectObject("ani1");
    ASSERT_EQ(pane->GetCurrentItem(), Item("ani1"));
    EXPECT_EQ(pane->GetOwnerKind(), lumide::animation::kOwnerForm);
    EXPECT_EQ(lumide::animation::Narrow(pane->CommonPage().FieldText(CDlgAniPropCommon::kIdDuration)), "1000");

    // A duration typed on the common page, then undone from the Edit menu.
    HWND duration = ::GetWindow(pane->CommonPage().GetDlgItem(CDlgAniPropCommon::kIdDuration)->GetSafeHwnd(),
                                GW_CHILD);
    ASSERT_NE(duration, nullptr);
    ::SetFocus(duration);
    ::SetWindowTextW(duration, reinterpret_cast<LPCWSTR>(u"1200"));
    ::SetFocus(view->GetCanvasHost()->GetSafeHwnd());
    Pump();
    EXPECT_STREQ(Item("ani1")->GetAttrStr("duration").GetString(), "1200");
    Frame()->SendMessage(WM_COMMAND, 57643);
    Pump();
    EXPECT_STREQ(Item("ani1")->GetAttrStr("duration").GetString(), "1000");

    // The preview plays on the design surface and is put back.
    SelectObject("ani1");
    const Cy_Rect start = RectOf("b");
    pane->PreviewPage().OnPreview();
    EXPECT_TRUE(pane->PreviewState().IsRunning());
    EXPECT_EQ(view->GetDesignForm()->GetAnimationLock(), 1);
    plat::headless::AdvanceClock(700);
    Pump();
    EXPECT_NE(RectOf("b").left, start.left);
    plat::headless::AdvanceClock(800);
    Pump();
    EXPECT_FALSE(pane->PreviewState().IsRunning());
    EXPECT_EQ(view->GetDesignForm()->GetAnimationLock(), 0);
    EXPECT_EQ(RectOf("b").left, start.left);

    // A new id typed on the common page: the form's invisible-object list
    // shows it.
    HWND id = pane->CommonPage().GetDlgItem(CDlgAniPropCommon::kIdId)->GetSafeHwnd();
    ::SetFocus(id);
    ::SetWindowTextW(id, reinterpret_cast<LPCWSTR>(u"slide"));
    ::SetFocus(view->GetCanvasHost()->GetSafeHwnd());
    Pump();
    ASSERT_EQ(Item("slide"), pane->GetCurrentItem());
    bool listed = false, old = false;
    for (int i = 0; i < objects->List().GetItemCount(); ++i) {
        listed = listed || objects->List().GetItemText(i, 0) == CString(u"slide");
        old = old || objects->List().GetItemText(i, 0) == CString(u"ani1");
    }
    EXPECT_TRUE(listed);
    EXPECT_FALSE(old);

    // A component selected is spoken of, not edited.
    SelectObject("b");
    EXPECT_EQ(pane->GetCurrentItem(), nullptr);
}

}  // namespace animation_pane_in_ide_test
