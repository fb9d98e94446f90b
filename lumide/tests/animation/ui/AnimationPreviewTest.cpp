// The animation pane's preview group over the fixture form: the button's
// start and stop with the form's lock and the stop timer on the window
// layer's clock, a refused start's output line, an edit ending a running
// preview first, the hidden target selector, and the composite members
// page (naming, adding only with declared components, editing a member,
// removing one).
#include "tests/animation/ui/PaneFixture.h"

#include "tests/formdesigner/XmlNodeText.h"

#include "lumide/animation/ui/UiText.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <functional>
#include <optional>
#include <thread>

#include <unistd.h>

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

namespace fs = std::filesystem;

// A move animation of the global variables, played by the runtime: the
// active application is the preview fixture, the runtime the recording
// stand-in (which ends at once) or a script that waits.
class RuntimePreviewFixture : public PreviewFixture {
protected:
    void SetUp() override
    {
        PreviewFixture::SetUp();
        if (HasFatalFailure())
            return;
        folder = fs::temp_directory_path() / ("lumide-pane-preview-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "install");
        fs::create_directories(folder / "w");
        fs::copy_file(fs::path(LUM_IDE_FIXTURES) / "animation" / "preview.jadl", folder / "w" / "default.jadl");
        activeDoc = new Cy_XmlDoc();
        std::ifstream in(folder / "w" / "default.jadl");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(activeDoc->LoadXML(text.c_str(), -1));
        active.emplace(activeDoc->GetRootNode(), nullptr, nullptr, "default.jadl", 21, nullptr, 0);
        host.application = &*active;
        host.applicationPath = (folder / "w" / "default.jadl").string();
        host.install = (folder / "install").string();
        // The generator stand-in writes the start file where the generator
        // does (-O folder, -P project).
        {
            std::ofstream generator(folder / "install" / "lumemit");
            generator << "#!/bin/sh\nmkdir -p \"$4/$6\" && echo '{}' > \"$4/$6/start.json\"\n";
        }
        fs::permissions(folder / "install" / "lumemit", fs::perms::owner_all);

        move = new Cy_MoveAnimation;
        move->SetName("gmove");
        move->OnCreated();
        ASSERT_GE(move->SetProperty(Cy_XString("duration"), Cy_Variant(int32_t(1000))), 0);
        globalsDoc = new Cy_XmlDoc();
        ASSERT_TRUE(globalsDoc->LoadXML("<GlobalVariables><MoveAnimation id=\"gmove\"/></GlobalVariables>", -1));
        lumide::project::CQDFilterTreeModel& tree = model->GetTree();
        HTREEITEM globals = tree.InsertItem("globals", QD_ITEM_GLOBALVARS, globalsDoc->GetRootNode(), 0,
                                            TVI_ROOT);
        HTREEITEM made = tree.InsertItem("gmove", 0, globalsDoc->GetRootNode()->children, 0, globals);
        globalItem = static_cast<CTiObject*>(tree.GetItemData(made));
        ASSERT_NE(globalItem, nullptr);
        globalItem->SetObject(move.Get(), 0);
    }
    void TearDown() override
    {
        if (pane)
            pane->StopPreview(1);
        PreviewFixture::TearDown();
        fs::remove_all(folder);
    }
    std::string Written() const { return (folder / "w" / "default_PREV0.jadl").string(); }
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    fs::path folder;
    Cy_ObjectPtrT<Cy_XmlDoc> activeDoc, globalsDoc;
    std::optional<CTiObject> active;
    Cy_ObjectPtrT<Cy_MoveAnimation> move;
    CTiObject* globalItem = nullptr;
};

TEST_F(RuntimePreviewFixture, TheRuntimesEndStopsAtOnceAndTheTimerEndsAWaitingOne)
{
    ASSERT_EQ(Select({globalItem}), 0);
    ASSERT_EQ(pane->GetOwnerKind(), lumide::animation::kOwnerGlobals);

    // The stand-in records its arguments and ends: the preview is over.
    fs::copy_file(LUM_ARGV_RECORDER, folder / "install" / "lumetra");
    Click();
    EXPECT_EQ(pane->PreviewState().GetMode(), kPreviewGlobal);
    EXPECT_TRUE(fs::exists(Written()));
    ASSERT_TRUE(PumpUntil([&] { return !pane->PreviewState().IsRunning(); }));
    EXPECT_EQ(Caption(), "Preview");
    EXPECT_FALSE(fs::exists(Written()));
    EXPECT_TRUE(fs::exists(folder / "install" / "lumetra.argv"));

    // A runtime that does not end is ended by the timer, 1500 ms beyond
    // the animation's 1000.
    fs::remove(folder / "install" / "lumetra");
    {
        std::ofstream script(folder / "install" / "lumetra");
        script << "#!/bin/sh\nexec sleep 30\n";
    }
    fs::permissions(folder / "install" / "lumetra", fs::perms::owner_all);
    Click();
    ASSERT_TRUE(pane->PreviewPage().Runtime().IsRunning());
    const plat::ProcessId running = pane->PreviewPage().Runtime().GetProcessId();
    EXPECT_EQ(Caption(), "Stop");
    EXPECT_TRUE(fs::exists(Written())) << "the stop freed the number";
    Advance(2499);
    EXPECT_TRUE(pane->PreviewState().IsRunning());
    Advance(1);
    EXPECT_FALSE(pane->PreviewState().IsRunning());
    EXPECT_FALSE(plat::IsProcessRunning(running));
    EXPECT_FALSE(fs::exists(Written()));
    EXPECT_EQ(Caption(), "Preview");
}

TEST_F(RuntimePreviewFixture, ANewIdOfAGlobalAnimationIsToldToTheEngines)
{
    ASSERT_EQ(Select({globalItem}), 0);
    HWND id = pane->CommonPage().GetDlgItem(CDlgAniPropCommon::kIdId)->GetSafeHwnd();
    ::SetFocus(id);
    ::SetWindowTextW(id, reinterpret_cast<LPCWSTR>(u"slide"));
    ::SetFocus(pane->GetSafeHwnd());
    ASSERT_EQ(host.renames.size(), 1u);
    EXPECT_EQ(host.renames[0].oldId, "gmove");
    EXPECT_EQ(host.renames[0].newId, "slide");
    EXPECT_STREQ(move->GetName(), "slide");
    EXPECT_EQ(host.undoPoints, 1);
}

}  // namespace AnimationPreviewTest
