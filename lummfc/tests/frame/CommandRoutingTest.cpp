// Command routing through an MDI scene: the active child's view, its
// document, the child frame, the main frame, the application, the first
// handler ending it; update requests disable what nobody handles, menus
// as they open; a shortcut's command (high word 1) routes by its low word.
#include "FrameScene.h"

#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMenu.h"

namespace CommandRoutingTest_ns {

using namespace frame_scene;

const char16_t* const kCssStrings = u"\nCSS\nCSS\nCSS Files (*.css)\n.css\nCSS.Document\nCSS.Document";

class CommandRouting : public FrameScene {
protected:
    void SetUp() override
    {
        FrameScene::SetUp();
        CMultiDocTemplate* templ = AddTemplate(130, kCssStrings);
        ASSERT_NE(nullptr, templ->OpenDocumentFile(u"/p/a.css"));
        ASSERT_NE(nullptr, main->MDIGetActive());
        Log().clear();
    }
};

// A probe of one command's update: what Enable was told, -1 for nothing.
class ProbeUI : public CCmdUI {
public:
    explicit ProbeUI(UINT id) { m_nID = id; }
    void Enable(BOOL bOn) override
    {
        enabled = bOn ? 1 : 0;
        m_bEnableChanged = TRUE;
    }
    int enabled = -1;
};

TEST_F(CommandRouting, TheFirstHandlerInTheChainEndsIt)
{
    struct Row {
        Switches takes;
        std::vector<std::string> log;
    };
    const Row rows[] = {
        {{true, true, true, true, true}, {"view"}},
        {{false, true, true, true, true}, {"document"}},
        {{false, false, true, true, true}, {"child"}},
        {{false, false, false, true, true}, {"main"}},
        {{false, false, false, false, true}, {"app"}},
        {{false, false, false, false, false}, {}},
    };
    for (const Row& row : rows) {
        Takes() = row.takes;
        Log().clear();
        main->SendMessage(WM_COMMAND, kSharedCommand, 0);
        EXPECT_EQ(row.log, Log()) << (&row - rows);
    }
    Log().clear();
    main->SendMessage(WM_COMMAND, kAppOnlyCommand, 0);
    EXPECT_EQ(std::vector<std::string>{"app"}, Log()) << "the application's map comes last";
    Log().clear();
    main->SendMessage(WM_COMMAND, 98451, 0);
    EXPECT_EQ(std::vector<std::string>{"shortcut"}, Log()) << "98451 is 32915 from a shortcut";
}

TEST_F(CommandRouting, UnhandledCommandsUpdateDisabled)
{
    ProbeUI save(ID_FILE_SAVE), saveAs(ID_FILE_SAVE_AS);
    save.DoUpdate(main, TRUE);
    saveAs.DoUpdate(main, TRUE);
    EXPECT_NE(0, save.enabled) << "handled down the chain: left enabled";
    EXPECT_EQ(0, saveAs.enabled);

    // The same through a popup as it opens.
    static const MENUTABLEROW rows[] = {
        {MF_POPUP, 0, u"&File"},
        {0, ID_FILE_SAVE, u"&Save"},
        {0, ID_FILE_SAVE_AS, u"Save &As..."},
    };
    lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), 4711, rows, 3);
    HMENU bar = lummfc::LoadMenuFromModules(4711);
    ASSERT_NE(nullptr, bar);
    HMENU file = GetSubMenu(bar, 0);
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_EQ(0u, GetMenuState(file, ID_FILE_SAVE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(static_cast<UINT>(MF_GRAYED), GetMenuState(file, ID_FILE_SAVE_AS, MF_BYCOMMAND) & MF_GRAYED);
    DestroyMenu(bar);
}

TEST_F(CommandRouting, AShortcutOfTheMainFrameRoutesItsCommand)
{
    // Ctrl+S is File Save; the key goes to the focused view, and the pump
    // offers it up to the main frame, whose table translates it.
    static const ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE}};
    lummfc::RegisterAcceleratorTable(lummfc::GetApplicationModule(), 4713, keys, 1);
    main->m_hAccelTable = lummfc::LoadAcceleratorsFromModules(4713);
    ASSERT_NE(nullptr, main->m_hAccelTable);
    ASSERT_EQ(main->MDIGetActive()->GetActiveView()->GetSafeHwnd(), GetFocus());
    Takes().document = true;
    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown('S');
    plat::headless::KeyUp('S');
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(std::vector<std::string>{"document"}, Log());

    // Under a modal dialog the main frame is disabled: no shortcut runs.
    Log().clear();
    MSG key{main->MDIGetActive()->GetActiveView()->GetSafeHwnd(), WM_KEYDOWN, 'S', 0, 0, {}};
    plat::headless::KeyDown(VK_CONTROL);
    Pump();
    ASSERT_LT(GetKeyState(VK_CONTROL), 0);
    main->EnableWindow(FALSE);
    EXPECT_FALSE(app->PreTranslateMessage(&key));
    main->EnableWindow(TRUE);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(app->PreTranslateMessage(&key)) << "enabled again, it does";
    EXPECT_EQ(std::vector<std::string>{"document"}, Log());
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
}

TEST_F(CommandRouting, OnlyTheActiveChildTakesPart)
{
    // A second document: its frame becomes the active one.
    CDocument* second = app->OpenDocumentFile(u"/p/b.css");
    ASSERT_NE(nullptr, second);
    ASSERT_EQ(second, main->GetActiveDocument());
    Takes().document = true;
    main->SendMessage(WM_COMMAND, kSharedCommand, 0);
    EXPECT_EQ(std::vector<std::string>{"document"}, Log()) << "one document, the active one";
}

}  // namespace CommandRoutingTest_ns
