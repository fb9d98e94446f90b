// The MDI main frame with documents: Cascade (57650) lays the children out
// from the least recently active, which ends on top; Ctrl+Tab activates
// the next child and, repeated, visits every one; the same path opened
// twice brings up the first frame and reads nothing. A box over the frame
// disables the windows the frame owns with it.
#include "FrameScene.h"

#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMenu.h"

namespace MdiFrameTest_ns {

using namespace frame_scene;

// Fields split by newlines in the order of MFC's document strings. The fifth, .css, is the filter
// extension, by which a path such as /p/a.css finds this template.
const char16_t* const kCssStrings = u"\nCSS\nCSS\nCSS Files (*.css)\n.css\nCSS.Document\nCSS.Document";

// Opens three documents, each in a child of its own. docs keeps the opening order, so docs[2]
// starts active and docs[0] is the least recently active; the expected orders in the tests rest on
// this.
class MdiFrame : public FrameScene {
protected:
    void SetUp() override
    {
        FrameScene::SetUp();
        AddTemplate(130, kCssStrings);
        for (const char16_t* path : {u"/p/a.css", u"/p/b.css", u"/p/c.css"}) {
            CDocument* doc = app->OpenDocumentFile(path);
            // A fatal failure in SetUp keeps the test body from running, so the tests can index
            // docs[0] to docs[2] without checking.
            ASSERT_NE(nullptr, doc);
            docs.push_back(doc);
        }
    }
    CDocument* ActiveDocument() { return main->GetActiveDocument(); }
    CFrameWnd* FrameOf(CDocument* doc) { return doc->GetFrames().front(); }

    std::vector<CDocument*> docs;
};

TEST_F(MdiFrame, CascadeStepsTheChildrenWithTheActiveOnTop)
{
    // The activity order is a, b, c from the oldest, the same as the order of docs, which lets the
    // loop below use i both as index and as place in the cascade.
    ASSERT_EQ(docs[2], ActiveDocument());
    main->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    RECT client{};
    ::GetClientRect(main->m_hWndMDIClient, &client);
    // The sizes expected below are worked out from a client 800 wide, so a different width stops
    // the test here.
    ASSERT_EQ(800, client.right);
    for (int i = 0; i < 3; ++i) {
        const RECT r = ChildRect(FrameOf(docs[static_cast<size_t>(i)]));
        EXPECT_EQ(step * i, r.left) << i;
        EXPECT_EQ(step * i, r.top) << i;
        // The third child starts at 2 * step and is 800 - 2 * step wide, so its right edge meets
        // the client's at 800.
        EXPECT_EQ(800 - 2 * step, r.right - r.left) << i;
        EXPECT_EQ(600 - 2 * step, r.bottom - r.top) << i;
    }
    EXPECT_EQ(FrameOf(docs[2])->GetSafeHwnd(), GetTopWindow(main->m_hWndMDIClient));
    EXPECT_EQ(docs[2], ActiveDocument()) << "cascading activates nothing";

    // Tiling goes the other way round from cascading, the most recently active first. Three
    // columns of 800 / 3 = 266 put c at 0 and b at 266.
    main->SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT, 0);
    EXPECT_EQ(0, ChildRect(FrameOf(docs[2])).left) << "the active one takes the first place";
    EXPECT_EQ(266, ChildRect(FrameOf(docs[1])).left);
}

TEST_F(MdiFrame, CtrlTabActivatesTheNextChildAndVisitsThemAll)
{
    std::vector<CDocument*> seen;
    // Four presses for three children: from c they go to b, a, c and, wrapping round, b again.
    // Were each press to go back to the child active just before, the second would return to c and
    // a would never be reached.
    for (int i = 0; i < 4; ++i) {
        plat::headless::KeyDown(VK_CONTROL);
        plat::headless::KeyDown(VK_TAB);
        plat::headless::KeyUp(VK_TAB);
        plat::headless::KeyUp(VK_CONTROL);
        // The keys are only queued until now, so each press is served before the active document
        // is noted.
        Pump();
        seen.push_back(ActiveDocument());
    }
    EXPECT_EQ((std::vector<CDocument*>{docs[1], docs[0], docs[2], docs[1]}), seen);

    // b is active from the fourth press; the check is only that the shifted key leaves it.
    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown(VK_SHIFT);
    plat::headless::KeyDown(VK_TAB);
    plat::headless::KeyUp(VK_TAB);
    plat::headless::KeyUp(VK_SHIFT);
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_NE(docs[1], ActiveDocument()) << "Ctrl+Shift+Tab goes back";
}

TEST_F(MdiFrame, AClickInAnInactiveChildActivatesItAndItsView)
{
    // Cascading puts docs[0] at 0, 0 and the next child a whole step further in, so the point 5, 5
    // falls on docs[0] although it is the lowest of the three.
    main->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
    // The least recent child's corner, which no other covers.
    POINT corner{5, 5};
    ::ClientToScreen(main->m_hWndMDIClient, &corner);
    plat::headless::Click(corner.x, corner.y);
    Pump();
    EXPECT_EQ(docs[0], ActiveDocument());
    POSITION pos = docs[0]->GetFirstViewPosition();
    EXPECT_EQ(docs[0]->GetNextView(pos)->GetSafeHwnd(), GetFocus()) << "its view takes the focus";
}

TEST_F(MdiFrame, TheSamePathTwiceBringsUpTheFirstFrame)
{
    CFrameWnd* first = FrameOf(docs[0]);
    ASSERT_EQ(docs[2], ActiveDocument());
    // The path differs from the opened one only in case, and must still find the open document.
    EXPECT_EQ(docs[0], app->OpenDocumentFile(u"/P/A.CSS")) << "compared as paths";
    EXPECT_EQ(docs[0], ActiveDocument());
    EXPECT_EQ(static_cast<CWnd*>(first), static_cast<CWnd*>(main->MDIGetActive()));
    // Another child is brought up first; otherwise docs[0] would already be active and the check
    // after the template's call would prove nothing.
    main->MDIActivate(FrameOf(docs[1]));
    CDocTemplate* templ = docs[0]->GetDocTemplate();
    EXPECT_EQ(docs[0], templ->OpenDocumentFile(u"/p/a.css")) << "the template itself";
    EXPECT_EQ(docs[0], ActiveDocument());
    EXPECT_EQ(3u, main->GetChildFrames().size());
    // Only the three opens of SetUp are listed. A fourth entry would mean a repeated open had read
    // the document again.
    EXPECT_EQ((std::vector<std::u16string>{u"/p/a.css", u"/p/b.css", u"/p/c.css"}), SceneDoc::s_opened);
}

TEST_F(MdiFrame, ClosingTheActiveChildActivatesTheNext)
{
    // SendMessage returns after the close is handled, so no Pump is needed before the checks.
    FrameOf(docs[2])->SendMessage(WM_CLOSE);
    EXPECT_EQ(docs[1], ActiveDocument());
    EXPECT_EQ(2u, main->GetChildFrames().size());
    main->MDIMaximize(FrameOf(docs[1]));
    BOOL maximized = FALSE;
    main->MDIGetActive(&maximized);
    EXPECT_TRUE(maximized);
    EXPECT_EQ(800, ChildRect(FrameOf(docs[1])).right);
    // The maximised state belongs to the active place, not to one child: a now reaches the right
    // edge at 800 and b goes back to its normal rectangle.
    main->MDIActivate(FrameOf(docs[0]));
    EXPECT_EQ(800, ChildRect(FrameOf(docs[0])).right) << "the activated child takes the maximised place";
    EXPECT_NE(800, ChildRect(FrameOf(docs[1])).right);
}

TEST_F(MdiFrame, TheWindowMenuListsTheChildrenAndActivatesThem)
{
    static const MENUTABLEROW rows[] = {
        {MF_POPUP, 0, u"&Window"},
        {0, ID_WINDOW_CASCADE, u"Casca&de"},
        {0, ID_WINDOW_TILE_HORZ, u"&Tile"},
    };
    // Registered before the load below, which finds the table by the same id. The last argument is
    // the number of rows.
    lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), 4712, rows, 3);
    HMENU bar = lummfc::LoadMenuFromModules(4712);
    ASSERT_NE(nullptr, bar);
    HMENU window = GetSubMenu(bar, 0);
    // A zero wParam leaves the frame's own menu as it is; lParam gives the popup to which the
    // client adds its list of children.
    SendMessageW(main->m_hWndMDIClient, WM_MDISETMENU, 0, reinterpret_cast<LPARAM>(window));
    ASSERT_EQ(6, GetMenuItemCount(window)) << "two commands, a separator, three children";
    EXPECT_EQ(0u, GetMenuItemID(window, 2));
    char16_t text[64] = {};
    // The ids follow the opening order, not the activity: a.css has the first id although c.css is
    // active and checked at the first id plus 2.
    GetMenuStringW(window, AFX_IDM_FIRST_MDICHILD, text, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::u16string(u"&1 a.css"), text);
    EXPECT_NE(0u, GetMenuState(window, AFX_IDM_FIRST_MDICHILD + 2, MF_BYCOMMAND) & MF_CHECKED) << "c is active";

    main->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD, 0);
    EXPECT_EQ(docs[0], ActiveDocument());
    EXPECT_NE(0u, GetMenuState(window, AFX_IDM_FIRST_MDICHILD, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(0u, GetMenuState(window, AFX_IDM_FIRST_MDICHILD + 2, MF_BYCOMMAND) & MF_CHECKED);

    // With b gone the list closes up: c.css moves from the first id plus 2 to plus 1, and its
    // number from 3 to 2.
    FrameOf(docs[1])->SendMessage(WM_CLOSE);
    ASSERT_EQ(5, GetMenuItemCount(window));
    GetMenuStringW(window, AFX_IDM_FIRST_MDICHILD + 1, text, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::u16string(u"&2 c.css"), text) << "renumbered";

    // A child of any class destroyed by DestroyWindow goes by the client
    // as WM_MDIDESTROY does: the next one takes over and the menu drops it.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"MdiFrameTestPlainChild";
    RegisterClassExW(&wc);
    MDICREATESTRUCTW create{wc.lpszClassName, u"plain", nullptr, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};
    // The client makes the child and returns its handle. It joins the list after a and c, so it
    // takes the first id plus 2, which b's closing had freed.
    HWND plain = reinterpret_cast<HWND>(SendMessageW(main->m_hWndMDIClient, WM_MDICREATE, 0,
                                                     reinterpret_cast<LPARAM>(&create)));
    ASSERT_NE(nullptr, plain);
    ASSERT_EQ(6, GetMenuItemCount(window));
    EXPECT_NE(0u, GetMenuState(window, AFX_IDM_FIRST_MDICHILD + 2, MF_BYCOMMAND) & MF_CHECKED) << "plain is active";
    EXPECT_TRUE(DestroyWindow(plain));
    EXPECT_FALSE(IsWindow(plain));
    EXPECT_EQ(5, GetMenuItemCount(window));
    // a was active before the plain child came, so it takes over again, ahead of c.
    EXPECT_EQ(docs[0], ActiveDocument());
    EXPECT_NE(0u, GetMenuState(window, AFX_IDM_FIRST_MDICHILD, MF_BYCOMMAND) & MF_CHECKED);
    // The bar was never set on a window, so the test destroys it itself; its popup goes with it.
    DestroyMenu(bar);
}

// A child frame that asks for WS_MAXIMIZE in PreCreateWindow, as a frame
// remembering that its siblings were maximised does.
class MaximisingChild : public CMDIChildWnd {
public:
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override
    {
        if (!CMDIChildWnd::PreCreateWindow(cs))
            return FALSE;
        // Added after the base class has had its turn with cs, so the base cannot overwrite it.
        cs.style |= WS_MAXIMIZE;
        return TRUE;
    }
};

TEST_F(FrameScene, AChildMaximisedByItsStyleFillsTheClientAndFollowsIt)
{
    // An MFC frame deletes itself once its window is destroyed, so it is made with new and not
    // deleted here.
    auto* child = new MaximisingChild;
    ASSERT_TRUE(child->Create(nullptr, u"Doc", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CFrameWnd::rectDefault, main));
    const HWND client = main->m_hWndMDIClient;
    // Reads the client's size at each call, so the same check serves before and after the resize.
    const auto expectFills = [&](const char* when) {
        RECT area{};
        ::GetClientRect(client, &area);
        const RECT r = ChildRect(child);
        EXPECT_EQ(0, r.left) << when;
        EXPECT_EQ(0, r.top) << when;
        EXPECT_EQ(area.right, r.right) << when;
        EXPECT_EQ(area.bottom, r.bottom) << when;
        EXPECT_TRUE(LumMdiIsMaximized(client, child->GetSafeHwnd())) << when;
    };
    expectFills("created");
    ASSERT_TRUE(main->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE));
    Pump();
    RECT area{};
    ::GetClientRect(client, &area);
    // Without growth the next check would pass even if the child had ignored the resize.
    EXPECT_GT(area.right, 800) << "the client grew with the frame";
    expectFills("resized");
    child->DestroyWindow();
}

// A floating pane the frame owns takes no input while a box is up over the
// frame, and takes it again after; one disabled before stays disabled. A
// box asked from the pane is the frame's.
TEST_F(FrameScene, ABoxOverTheFrameDisablesTheWindowsItOwns)
{
    CWnd floating;
    CWnd idle;
    // Popups made with the main frame as parent are owned by it rather than being its children.
    for (CWnd* pane : {&floating, &idle})
        ASSERT_TRUE(pane->CreateEx(WS_EX_TOOLWINDOW, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(900, 0, 1000, 100),
                                   main, 0));
    idle.EnableWindow(FALSE);
    bool checked = false;
    // Set before the box is asked for, since MessageBoxW does not return until the box is
    // answered. The function runs while the box is up, and checked proves that it ran.
    plat::headless::AnswerMessageBox(IDOK, [&](const plat::headless::MessageBoxShown& box) {
        EXPECT_FALSE(main->IsWindowEnabled());
        EXPECT_FALSE(floating.IsWindowEnabled());
        EXPECT_TRUE(::IsWindowEnabled(box.box));
        checked = true;
    });
    EXPECT_EQ(IDOK, ::MessageBoxW(main->GetSafeHwnd(), u"Busy", u"t", MB_OK));
    EXPECT_TRUE(checked);
    EXPECT_TRUE(main->IsWindowEnabled());
    EXPECT_TRUE(floating.IsWindowEnabled());
    // Only what the box disabled is enabled again, so the pane disabled beforehand stays as it
    // was.
    EXPECT_FALSE(idle.IsWindowEnabled());

    // Asked from the floating pane, the box is the frame's all the same.
    floating.SetActiveWindow();
    checked = false;
    plat::headless::AnswerMessageBox(IDOK, [&](const plat::headless::MessageBoxShown& box) {
        EXPECT_EQ(main->GetSafeHwnd(), box.owner);
        EXPECT_FALSE(main->IsWindowEnabled());
        EXPECT_FALSE(floating.IsWindowEnabled());
        checked = true;
    });
    // AfxMessageBox is given no owner and has to find one; with the floating pane active it must
    // settle on the main frame.
    EXPECT_EQ(IDOK, AfxMessageBox(u"Busy"));
    EXPECT_TRUE(checked);
    EXPECT_TRUE(floating.IsWindowEnabled());
    // Both panes are local objects, so their windows are destroyed before the objects go out of
    // scope.
    floating.DestroyWindow();
    idle.DestroyWindow();
}

}  // namespace MdiFrameTest_ns
