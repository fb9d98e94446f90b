// The project pane's scene (PaneScene.h).
#include "tests/project/pane/PaneScene.h"

#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/wizards/base/WizardHarness.h"

namespace pane_scene {

// The headless platform is reset before anything makes a window, and the control classes and
// resources are registered before the pane is created from its dialog id. Model() reads through
// pane, so the frame and design tools can be set only once the pane exists. PrepareProject comes
// last before OpenProject, so files a suite writes there are in place when the project is read.
void PaneScene::SetUp()
{
    plat::headless::Reset();
    OpsProjectScene::SetUp();
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
    ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr));
    pane = std::make_unique<CBarProject>(nullptr);
    ASSERT_TRUE(pane->Create(lumide::project::kBarProjectDialogId, &holder));
    pane->SetWindowPos(nullptr, 0, 0, 300, 400, SWP_NOZORDER | SWP_SHOWWINDOW);
    pane->SetHost(&host);
    Model().SetFrame(&frame);
    Model().SetDesignTools(engines.get());
    PrepareProject();
    ASSERT_EQ(pane->OpenProject((folder + "/p.jprj").c_str()), 1);
}

void PaneScene::TearDown()
{
    // gtest runs TearDown even when a fatal assertion stopped SetUp, so the pane may not exist
    // yet.
    if (pane) {
        pane->CloseProject(false);
        pane->DestroyWindow();
        pane.reset();
    }
    holder.DestroyWindow();
    wizardharness::DestroyAllWindows();
    OpsProjectScene::TearDown();
    plat::headless::Reset();
}

// Text is matched as a prefix: "Base" also finds an item shown as "Base [x]". A null text accepts
// the first item of the type.
HTREEITEM PaneScene::FindItem(int type, const char* text)
{
    CQDFilterTree& tree = pane->GetTree();
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE))
        if (tree.GetItemType(item) == type &&
            (!text || std::string(tree.GetItemText(item).GetString()).rfind(text, 0) == 0))
            return item;
    return nullptr;
}

void PaneScene::Select(HTREEITEM item)
{
    pane->GetTree().SelectItem(item, TRUE, TRUE);
}

bool PaneScene::Key(UINT key)
{
    MSG msg{};
    msg.hwnd = GetFocus();
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    return pane->PreTranslateMessage(&msg) != FALSE;
}

}  // namespace pane_scene
