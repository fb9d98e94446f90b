// The frame's menu bar: a frame with a menu shows its popups' titles in a
// strip across its top, above the other bars; a click on a title, Alt
// with its mnemonic or F10 opens the popup under it after the update
// handlers ran, and the pick comes back to the frame as its command; a
// shortcut of the frame's wins over a mnemonic.
#include "FrameScene.h"

#include "lummfc/frame/CMenuBar.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMenu.h"

#include <cstdlib>

namespace MenuBarTest_ns {

using namespace frame_scene;

// The same id must go to RegisterMenuTable and to LoadFrame, because that is how the frame finds
// its menu. The accelerator table further down is registered under an id of its own.
constexpr UINT kMenuId = 4720;
constexpr UINT kLocked = 32010;
constexpr UINT kFind = 32011;

// Each command handler appends its own word to Log(), so a test can tell which command reached the
// frame and how often.
class MenuMain : public SceneMain {
public:
    // Enable(FALSE) is what later shows as MF_GRAYED on the second item of the first popup.
    void OnUpdateLocked(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnOpen() { Log().push_back("open"); }
    void OnFind() { Log().push_back("find"); }
    void OnLocked() { Log().push_back("locked"); }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(MenuMain, SceneMain)
    LUM_ON_UPDATE_COMMAND_UI(kLocked, OnUpdateLocked)
    LUM_ON_COMMAND(ID_FILE_OPEN, OnOpen)
    LUM_ON_COMMAND(kFind, OnFind)
    LUM_ON_COMMAND(kLocked, OnLocked)
LUM_END_MESSAGE_MAP()

class MenuBar : public FrameScene {
protected:
    // Swaps the main window made by the base fixture for a frame with a menu. A fatal failure here
    // makes GoogleTest skip the test body, so the tests use frame and bar without checking them
    // for null.
    void SetUp() override
    {
        FrameScene::SetUp();
        // The old main window is destroyed and its messages are pumped before main and m_pMainWnd
        // are pointed at the new frame.
        main->DestroyWindow();
        Pump();
        // A MF_POPUP row opens a title, and the rows up to the next such row are its items: File
        // holds Open and Locked, Edit holds Find.
        static const MENUTABLEROW rows[] = {
            {MF_POPUP, 0, u"&File"},
            {0, ID_FILE_OPEN, u"&Open"},
            {0, kLocked, u"&Locked"},
            {MF_POPUP, 0, u"&Edit"},
            {0, kFind, u"&Find"},
        };
        // The 5 is the number of rows above and must change with them.
        lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), kMenuId, rows, 5);
        frame = new MenuMain;
        ASSERT_TRUE(frame->LoadFrame(kMenuId, WS_OVERLAPPEDWINDOW));
        main = frame;
        app->m_pMainWnd = main;
        frame->MoveWindow(0, 0, 640, 480);
        frame->ShowWindow(SW_SHOW);
        bar = frame->GetMenuBar();
        ASSERT_NE(nullptr, bar);
        Pump();
    }
    // Item rectangles are in the bar's client coordinates, while WindowFromPoint and Click are
    // given screen coordinates, hence the conversion.
    POINT ItemCentre(int index)
    {
        POINT p{bar->GetItemRect(index).CenterPoint().x, bar->GetItemRect(index).CenterPoint().y};
        ::ClientToScreen(bar->GetSafeHwnd(), &p);
        return p;
    }
    // Presses the keys in order and lets them go in reverse.
    void Keys(const std::vector<UINT>& down)
    {
        for (UINT key : down)
            plat::headless::KeyDown(key);
        // With {VK_MENU, 'E'} the order is Alt down, E down, E up, Alt up, so E is both pressed
        // and released while Alt is held.
        for (auto key = down.rbegin(); key != down.rend(); ++key)
            plat::headless::KeyUp(*key);
        Pump();
    }

    MenuMain* frame = nullptr;
    CMenuBar* bar = nullptr;
};

TEST_F(MenuBar, TheTitlesLieAcrossTheTopAboveTheOtherBars)
{
    CToolBar tools;
    ASSERT_TRUE(tools.Create(frame));
    const UINT buttons[] = {ID_FILE_OPEN};
    ASSERT_TRUE(tools.SetButtons(buttons, 1));
    // The tool bar joined a frame that was already laid out, so the layout runs again before any
    // rectangle is read.
    frame->RecalcLayout();
    Pump();

    CRect client, strip, below;
    frame->GetClientRect(&client);
    bar->GetWindowRect(&strip);
    tools.GetWindowRect(&below);
    // GetWindowRect answers in screen coordinates; both rectangles must be in the frame's client
    // coordinates before they can be compared with (0, 0).
    frame->ScreenToClient(&strip);
    frame->ScreenToClient(&below);
    EXPECT_EQ(CRect(0, 0, client.Width(), CMenuBar::kHeight), strip) << "the bar made first still lies first";
    EXPECT_EQ(CMenuBar::kHeight, below.top);
    ASSERT_EQ(2, bar->GetItemCount());
    // The titles touch: the first one's exclusive right edge is the second one's left edge, so no
    // column between them belongs to neither.
    EXPECT_EQ(bar->GetItemRect(0).right, bar->GetItemRect(1).left);
    EXPECT_EQ(1, bar->HitTest(bar->GetItemRect(1).CenterPoint()));
    // Case does not matter: 'f' finds &File and 'E' finds &Edit. A letter that no title marks
    // gives -1.
    EXPECT_EQ(0, bar->FindMnemonic(u'f'));
    EXPECT_EQ(1, bar->FindMnemonic(u'E'));
    EXPECT_EQ(-1, bar->FindMnemonic(u'x'));

    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(bar->GetSafeHwnd(), &image));
    // A picture is written only if the environment variable is set; the checks below do not depend
    // on it.
    if (const char* folder = std::getenv("LUM_MFC_PICTURES"))
        plat::headless::SaveImagePng(image, std::string(folder) + "/MenuBar.png");
    // Each title shows in the menu text's colour; the rest is the face.
    for (int i = 0; i < 2; ++i) {
        const CRect item = bar->GetItemRect(i);
        int ink = 0;
        for (int y = item.top; y < item.bottom; ++y)
            for (int x = item.left; x < item.right; ++x) {
                // Four bytes a pixel, blue first, so RGB takes them in the order 2, 1, 0.
                const uint8_t* at = &image.bgra[static_cast<size_t>(y * image.width + x) * 4];
                // Adds 1 for an exact match only, so pixels blended at the edges of a glyph do not
                // count.
                ink += RGB(at[2], at[1], at[0]) == GetSysColor(COLOR_MENUTEXT);
            }
        EXPECT_GT(ink, 10) << i;
    }
    // Row 10, five pixels in from the right end, which lies past both titles.
    const uint8_t* end = &image.bgra[static_cast<size_t>(10 * image.width + image.width - 5) * 4];
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(end[2], end[1], end[0]));
}

TEST_F(MenuBar, AClickOpensThePopupUpdatedAndItsPickIsTheFramesCommand)
{
    // The pick has to be arranged before the click: by the time Pump returns the popup has opened
    // and closed again, as the -1 from GetOpenItem shows.
    plat::headless::PickPopupMenuItem(ID_FILE_OPEN);
    const POINT at = ItemCentre(0);
    // Checked first so that a bar lying in the wrong place fails here and not as a popup that
    // never came.
    ASSERT_EQ(bar->GetSafeHwnd(), ::WindowFromPoint(at)) << "laid out while the frame was hidden";
    ASSERT_TRUE(plat::headless::Click(at.x, at.y));
    Pump();
    const auto shown = plat::headless::PopupMenusShown();
    ASSERT_EQ(1u, shown.size());
    // The popup belongs to the frame and not to the bar.
    EXPECT_EQ(frame->GetSafeHwnd(), shown[0].owner);
    POINT corner{bar->GetItemRect(0).left, bar->GetItemRect(0).bottom};
    ::ClientToScreen(bar->GetSafeHwnd(), &corner);
    EXPECT_EQ(corner.x, shown[0].x) << "under the title";
    EXPECT_EQ(corner.y, shown[0].y);
    ASSERT_EQ(2u, shown[0].items.size());
    // Open has no update handler in this map that disables it, so it stays enabled beside the
    // greyed Locked.
    EXPECT_EQ(0u, shown[0].items[0].state & MF_GRAYED);
    EXPECT_NE(0u, shown[0].items[1].state & MF_GRAYED) << "its update handler ran first";
    EXPECT_EQ(std::vector<std::string>{"open"}, Log());
    EXPECT_EQ(-1, bar->GetOpenItem());
}

TEST_F(MenuBar, KeysOpenThePopupOfTheirTitle)
{
    // The first item's id tells which popup opened: kFind stands first under Edit, ID_FILE_OPEN
    // first under File.
    struct Case {
        const char* name;
        std::vector<UINT> keys;
        UINT expectFirstItem;  // 0: no popup opens
    };
    const Case cases[] = {
        {"Alt+E", {VK_MENU, 'E'}, kFind},
        {"Alt+F", {VK_MENU, 'F'}, ID_FILE_OPEN},
        {"F10", {VK_F10}, ID_FILE_OPEN},
        {"Alt+X: no title", {VK_MENU, 'X'}, 0},
        {"E alone", {'E'}, 0},
    };
    for (const Case& c : cases) {
        // The list of shown popups grows from case to case, so each case compares the count before
        // and after its keys and looks only at the last entry.
        const size_t before = plat::headless::PopupMenusShown().size();
        Keys(c.keys);
        const auto shown = plat::headless::PopupMenusShown();
        if (c.expectFirstItem == 0) {
            EXPECT_EQ(before, shown.size()) << c.name;
            continue;
        }
        ASSERT_EQ(before + 1, shown.size()) << c.name;
        ASSERT_FALSE(shown.back().items.empty()) << c.name;
        EXPECT_EQ(c.expectFirstItem, shown.back().items[0].id) << c.name;
    }
    // No pick was arranged in this test, so every popup closes without sending a command.
    EXPECT_TRUE(Log().empty()) << "nothing was picked";
}

TEST_F(MenuBar, AShortcutWinsOverAMnemonic)
{
    // The same keys as the mnemonic of &Edit, so both could answer Alt+E.
    static const ACCEL keys[] = {{FVIRTKEY | FALT, 'E', kFind}};
    lummfc::RegisterAcceleratorTable(lummfc::GetApplicationModule(), 4721, keys, 1);
    // The table must be registered before it can be loaded by its id.
    frame->m_hAccelTable = lummfc::LoadAcceleratorsFromModules(4721);
    ASSERT_NE(nullptr, frame->m_hAccelTable);
    const size_t before = plat::headless::PopupMenusShown().size();
    Keys({VK_MENU, 'E'});
    // An unchanged count shows that the mnemonic did not act as well; the log then shows that the
    // command came exactly once.
    EXPECT_EQ(before, plat::headless::PopupMenusShown().size());
    EXPECT_EQ(std::vector<std::string>{"find"}, Log());
}

}  // namespace MenuBarTest_ns
