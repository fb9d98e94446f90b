// MDI children as a user handles them: the active child's menu on the
// main frame's bar (the frame's own when none is left), a child dragged by
// its caption, sized by its border and corner, minimised to its caption
// and restored where it was, and Escape putting a drag back. The same
// scene runs headless by scripted input and, as MdiChildDisplay, on GTK
// under an X display by real input made with xdotool.
#include "FrameScene.h"

#include "lummfc/frame/CMenuBar.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WindowBackend.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace MdiChildTrackTest_ns {

using namespace frame_scene;

constexpr UINT kMainMenu = 4730;
constexpr UINT kDocMenu = 4731;

bool OnGtk()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0;
}

// The first popup's title of a menu bar.
std::u16string FirstTitle(HMENU menu)
{
    char16_t text[64] = {};
    ::GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
    return text;
}

void ExpectRect(const RECT& expected, const RECT& actual, const char* step)
{
    EXPECT_EQ(expected.left, actual.left) << step;
    EXPECT_EQ(expected.top, actual.top) << step;
    EXPECT_EQ(expected.right, actual.right) << step;
    EXPECT_EQ(expected.bottom, actual.bottom) << step;
}

class MdiChildScene : public FrameScene {
protected:
    void SetUp() override
    {
        FrameScene::SetUp();
        static const MENUTABLEROW mainRows[] = {
            {MF_POPUP, 0, u"&File"},
            {0, ID_FILE_OPEN, u"&Open"},
        };
        static const MENUTABLEROW docRows[] = {
            {MF_POPUP, 0, u"&Edit"},
            {0, ID_EDIT_COPY, u"&Copy"},
            {MF_POPUP, 0, u"&Window"},
            {0, ID_WINDOW_CASCADE, u"Casca&de"},
        };
        lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), kMainMenu, mainRows, 2);
        lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), kDocMenu, docRows, 4);
        // A main frame with its own menu, and so its bar, in place of the
        // scene's plain one.
        main->DestroyWindow();
        main = new SceneMain;
        ASSERT_TRUE(main->LoadFrame(kMainMenu, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        main->MoveWindow(0, 0, 800, 600);
        app->m_pMainWnd = main;
        AddTemplate(kDocMenu, u"\nCSS\nCSS\nCSS Files (*.css)\n.css\nCSS.Document\nCSS.Document");
        for (const char16_t* path : {u"/p/a.css", u"/p/b.css"})
            children.push_back(static_cast<CMDIChildWnd*>(app->OpenDocumentFile(path)->GetFrames().front()));
        Settle([] { return true; });
    }

    // Serves messages until done() holds: on GTK the X events come in
    // while the thread waits (a thread timer bounds each wait), for at
    // most ten seconds; headless input is queued already.
    void Settle(const std::function<bool()>& done)
    {
        if (!OnGtk()) {
            Pump();
            return;
        }
        const UINT_PTR tick = SetTimer(nullptr, 0, 20, nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        MSG msg;
        do {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (!app->PreTranslateMessage(&msg)) {
                    TranslateMessage(&msg);
                    DispatchMessageW(&msg);
                }
            }
            if (done())
                break;
            WaitMessage();
        } while (std::chrono::steady_clock::now() < deadline);
        KillTimer(nullptr, tick);
    }

    static POINT ToScreen(CWnd* child, CPoint p)
    {
        POINT at{p.x, p.y};
        ::ClientToScreen(child->GetSafeHwnd(), &at);
        return at;
    }

    // A press at from, a move halfway and to the end, and the release.
    void Drag(CWnd* child, CPoint from, CSize by, const std::function<bool()>& done)
    {
        const POINT a = ToScreen(child, from);
        const POINT half{a.x + by.cx / 2, a.y + by.cy / 2}, b{a.x + by.cx, a.y + by.cy};
        if (OnGtk()) {
            // Each step served before the next, as a hand gives them.
            const auto xdo = [](const std::string& step) {
                EXPECT_EQ(0, std::system(("xdotool " + step + " >/dev/null 2>&1").c_str())) << step;
            };
            const auto at = [](POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
            const HWND hwnd = child->GetSafeHwnd();
            xdo("mousemove " + at(a) + " mousedown 1");
            Settle([hwnd] { return ::GetCapture() == hwnd; });
            const RECT before = ChildRect(child);
            xdo("mousemove " + at(half));
            Settle([&] {
                const RECT now = ChildRect(child);
                return now.left != before.left || now.top != before.top || now.right != before.right ||
                       now.bottom != before.bottom;
            });
            xdo("mousemove " + at(b));
            Settle(done);
            xdo("mouseup 1");
            Settle([] { return ::GetCapture() == nullptr; });
        } else {
            // Apart from the press before: no double click.
            plat::headless::AdvanceClock(1000);
            // Each served before the next comes, as a hand gives them: the
            // layer finds the window of a move as it takes it.
            plat::headless::MouseDown(a.x, a.y);
            Pump();
            plat::headless::MouseMove(half.x, half.y);
            Pump();
            plat::headless::MouseMove(b.x, b.y);
            Pump();
            plat::headless::MouseUp(b.x, b.y);
        }
        Settle(done);
    }

    void Click(CWnd* child, CPoint at, const std::function<bool()>& done)
    {
        const POINT p = ToScreen(child, at);
        if (OnGtk()) {
            const std::string command =
                "xdotool mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1 >/dev/null 2>&1";
            EXPECT_EQ(0, std::system(command.c_str()));
        } else {
            plat::headless::AdvanceClock(1000);
            plat::headless::Click(p.x, p.y);
        }
        Settle(done);
    }

    // Where the caption is free of title buttons.
    static CPoint CaptionGrip(CMDIChildWnd* child) { return CPoint(40, child->GetCaptionRect().CenterPoint().y); }

    // What the frame's bar shows.
    std::u16string BarFirstTitle()
    {
        CMenuBar* bar = main->GetMenuBar();
        return bar ? FirstTitle(bar->GetMenu()) : std::u16string(u"(no bar)");
    }

    // The user's road, by scripted input headless and by xdotool on GTK:
    // the active child's caption dragged 100 px right, its bottom right
    // corner 50 px out, minimised by its caption button and restored by
    // the same button. The rectangle follows each step and the child's
    // menu stays on the frame's bar while it is active.
    void Road()
    {
        CMDIChildWnd* child = children[1];
        ASSERT_EQ(child, main->MDIGetActive());
        const RECT start = ChildRect(child);
        Drag(child, CaptionGrip(child), CSize(100, 0), [&] { return ChildRect(child).left == start.left + 100; });
        const RECT moved{start.left + 100, start.top, start.right + 100, start.bottom};
        ExpectRect(moved, ChildRect(child), "dragged by the caption");
        EXPECT_EQ(u"&Edit", BarFirstTitle());

        CRect client;
        child->GetClientRect(&client);
        const CPoint corner(client.right - 2, client.bottom - 2);
        ASSERT_EQ(UINT{HTBOTTOMRIGHT}, child->HitTestFrame(corner));
        Drag(child, corner, CSize(50, 50), [&] { return ChildRect(child).right == moved.right + 50; });
        const RECT sized{moved.left, moved.top, moved.right + 50, moved.bottom + 50};
        ExpectRect(sized, ChildRect(child), "sized by the corner");

        Click(child, child->GetCaptionButtonRect(SC_MINIMIZE).CenterPoint(), [&] { return child->IsIconic() != FALSE; });
        ASSERT_TRUE(child->IsIconic());
        const RECT icon = ChildRect(child);
        RECT area{};
        ::GetClientRect(main->m_hWndMDIClient, &area);
        EXPECT_EQ(0, icon.left) << "the first icon";
        EXPECT_EQ(area.bottom, icon.bottom) << "the icons lie along the client's bottom";
        EXPECT_LT(icon.bottom - icon.top, sized.bottom - sized.top);
        EXPECT_EQ(children[0], main->MDIGetActive()) << "the other child took over";
        EXPECT_EQ(u"&Edit", BarFirstTitle()) << "the other child's menu";
        if (const char* folder = std::getenv("LUM_MFC_PICTURES"); folder && !OnGtk()) {
            plat::headless::Image image;
            if (plat::headless::GetComposedImage(main->GetSafeHwnd(), &image))
                plat::headless::SaveImagePng(image, std::string(folder) + "/mdi-child-minimised.png");
        }

        Click(child, child->GetCaptionButtonRect(SC_MINIMIZE).CenterPoint(), [&] { return !child->IsIconic(); });
        EXPECT_FALSE(child->IsIconic());
        ExpectRect(sized, ChildRect(child), "restored");
        EXPECT_EQ(child, main->MDIGetActive());
        EXPECT_EQ(u"&Edit", BarFirstTitle());
    }

    std::vector<CMDIChildWnd*> children;
};

TEST_F(MdiChildScene, TheActiveChildsMenuIsOnTheFramesBarAndTheFramesOwnWhenNoneIs)
{
    ASSERT_NE(nullptr, main->GetMenuBar());
    EXPECT_EQ(u"&Edit", FirstTitle(::GetMenu(main->GetSafeHwnd())));
    EXPECT_EQ(u"&Edit", BarFirstTitle());
    // The Window list came with the menu.
    HMENU window = ::GetSubMenu(::GetMenu(main->GetSafeHwnd()), 1);
    EXPECT_EQ(4, ::GetMenuItemCount(window)) << "Cascade, a separator and the two children";

    children[1]->SendMessage(WM_CLOSE);
    Settle([] { return true; });
    EXPECT_EQ(u"&Edit", BarFirstTitle()) << "the other child is active";
    children[0]->SendMessage(WM_CLOSE);
    Settle([] { return true; });
    EXPECT_EQ(nullptr, main->MDIGetActive());
    EXPECT_EQ(u"&File", BarFirstTitle()) << "no child is left";
}

class MdiChildTrack : public MdiChildScene {};
class MdiChildDisplay : public MdiChildScene {
protected:
    void SetUp() override
    {
        if (!OnGtk())
            GTEST_SKIP() << "the GTK back end's run";
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the GTK back end";
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is missing";
        MdiChildScene::SetUp();
    }
};

TEST_F(MdiChildTrack, ACaptionDragACornerSizeAMinimiseAndARestoreMoveTheChild)
{
    Road();
}

TEST_F(MdiChildDisplay, ACaptionDragACornerSizeAMinimiseAndARestoreMoveTheChild)
{
    Road();
}

TEST_F(MdiChildTrack, EachBorderSizesItsEdgesAndNeverBelowTheCaption)
{
    CMDIChildWnd* child = children[1];
    CRect client;
    child->GetClientRect(&client);
    const RECT start = ChildRect(child);
    const int edge = ::GetSystemMetrics(SM_CXFRAME) / 2;
    const int midX = client.Width() / 2, midY = client.Height() / 2;
    struct Row {
        CPoint at;
        UINT hit;
        CSize by;
        RECT expected;
    };
    const Row rows[] = {
        {{edge, midY}, HTLEFT, {-20, 0}, {start.left - 20, start.top, start.right, start.bottom}},
        {{client.right - 1 - edge, midY}, HTRIGHT, {30, 7}, {start.left, start.top, start.right + 30, start.bottom}},
        {{midX, client.bottom - 1 - edge}, HTBOTTOM, {5, -40}, {start.left, start.top, start.right, start.bottom - 40}},
        {{midX, edge}, HTTOP, {0, 10}, {start.left, start.top + 10, start.right, start.bottom}},
        {{edge, edge}, HTTOPLEFT, {10, 10}, {start.left + 10, start.top + 10, start.right, start.bottom}},
    };
    for (const Row& row : rows) {
        ::MoveWindow(child->GetSafeHwnd(), start.left, start.top, start.right - start.left, start.bottom - start.top,
                     TRUE);
        EXPECT_EQ(row.hit, child->HitTestFrame(row.at)) << row.hit;
        Drag(child, row.at, row.by, [] { return true; });
        ExpectRect(row.expected, ChildRect(child), "border");
    }

    // Far past the opposite edge: the frame keeps room for its caption.
    ::MoveWindow(child->GetSafeHwnd(), start.left, start.top, start.right - start.left, start.bottom - start.top, TRUE);
    child->GetClientRect(&client);
    Drag(child, CPoint(client.right - 2, client.bottom - 2), CSize(-2000, -2000), [] { return true; });
    const RECT small = ChildRect(child);
    const int border = ::GetSystemMetrics(SM_CXFRAME), caption = ::GetSystemMetrics(SM_CYCAPTION);
    EXPECT_EQ(2 * border + 4 * caption, small.right - small.left);
    EXPECT_EQ(2 * border + caption, small.bottom - small.top);
    EXPECT_EQ(start.left, small.left);
    EXPECT_EQ(start.top, small.top);
}

TEST_F(MdiChildTrack, EscapePutsADragBackAndTheCaptionStaysWithinReach)
{
    CMDIChildWnd* child = children[1];
    const RECT start = ChildRect(child);
    const POINT a = ToScreen(child, CaptionGrip(child));
    plat::headless::AdvanceClock(1000);
    plat::headless::MouseDown(a.x, a.y);
    Pump();
    plat::headless::MouseMove(a.x + 60, a.y + 30);
    Pump();
    EXPECT_EQ(start.left + 60, ChildRect(child).left) << "the frame follows the mouse";
    plat::headless::KeyDown(VK_ESCAPE);
    plat::headless::KeyUp(VK_ESCAPE);
    Pump();
    plat::headless::MouseMove(a.x + 90, a.y + 30);
    plat::headless::MouseUp(a.x + 90, a.y + 30);
    Pump();
    ExpectRect(start, ChildRect(child), "Escape");

    // Dragged far up and left, the caption stays inside the client's top
    // and a grip of it in view.
    Drag(child, CaptionGrip(child), CSize(-5000, -5000), [] { return true; });
    const RECT far = ChildRect(child);
    EXPECT_EQ(0, far.top);
    EXPECT_EQ(4 * ::GetSystemMetrics(SM_CYCAPTION), far.right);

    // A maximised child is not dragged by its caption.
    main->MDIMaximize(child);
    const RECT full = ChildRect(child);
    Drag(child, CaptionGrip(child), CSize(100, 0), [] { return true; });
    ExpectRect(full, ChildRect(child), "maximised");
    EXPECT_EQ(UINT{HTBORDER}, child->HitTestFrame(CPoint(1, 1)));
}

TEST_F(MdiChildTrack, MinimisingAMaximisedChildRestoresItFirstAndMaximiseLeavesTheIcon)
{
    CMDIChildWnd* child = children[1];
    const RECT start = ChildRect(child);
    main->MDIMaximize(child);
    child->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(child->IsIconic());
    BOOL maximised = TRUE;
    main->MDIGetActive(&maximised);
    EXPECT_FALSE(maximised);
    child->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    ExpectRect(start, ChildRect(child), "restored to its normal place");

    child->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    child->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_FALSE(child->IsIconic());
    main->MDIGetActive(&maximised);
    EXPECT_TRUE(maximised);
    main->MDIRestore(child);
    ExpectRect(start, ChildRect(child), "back from maximised");
}

TEST_F(MdiChildTrack, MinimisingTheActiveChildActivatesTheNextOpenOne)
{
    CMDIChildWnd* first = children[0];
    CMDIChildWnd* second = children[1];
    ASSERT_EQ(second, main->MDIGetActive());
    second->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(second->IsIconic());
    EXPECT_EQ(first, main->MDIGetActive());
    // With every other child minimised the icon stays active.
    first->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(first->IsIconic());
    EXPECT_EQ(first, main->MDIGetActive());
    second->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(second->IsIconic());
    EXPECT_EQ(second, main->MDIGetActive());
    // Minimising an inactive child leaves the active one alone.
    first->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    second->MDIActivate();
    first->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(second, main->MDIGetActive());
}

// The system menu's Move and Size by the keyboard: arrows move the frame,
// or the edges the first arrows chose, by 8 pixels (1 with Ctrl); Enter
// keeps the place, Escape puts the frame back, and the focus comes back.
TEST_F(MdiChildTrack, TheSystemMenusMoveAndSizeGoByTheKeyboard)
{
    CMDIChildWnd* child = children[1];
    const HWND focused = ::GetFocus();
    ASSERT_NE(nullptr, focused);
    struct Row {
        const char* what;
        UINT command;
        std::vector<UINT> keys;  // VK_CONTROL holds Ctrl for the next key
        RECT delta;              // to each edge, after the last key
    };
    const Row rows[] = {
        {"moved right and down", SC_MOVE, {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN}, {24, 8, 24, 8}},
        {"moved back by Escape", SC_MOVE, {VK_LEFT, VK_UP, VK_ESCAPE}, {0, 0, 0, 0}},
        {"a pixel with Ctrl", SC_MOVE, {VK_CONTROL, VK_LEFT, VK_RETURN}, {-1, 0, -1, 0}},
        {"the right edge", SC_SIZE, {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN}, {0, 0, 16, 0}},
        {"the bottom right corner", SC_SIZE, {VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, {0, 0, 8, 8}},
        {"the top left corner", SC_SIZE, {VK_UP, VK_LEFT, VK_LEFT, VK_UP, VK_RETURN}, {-8, -8, 0, 0}},
        {"a size put back", SC_SIZE, {VK_LEFT, VK_LEFT, VK_LEFT, VK_ESCAPE}, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        const RECT start = ChildRect(child);
        child->SendMessage(WM_SYSCOMMAND, row.command, 0);
        EXPECT_EQ(child->GetSafeHwnd(), ::GetCapture()) << row.what;
        bool ctrl = false;
        for (UINT key : row.keys) {
            if (key == VK_CONTROL) {
                plat::headless::KeyDown(VK_CONTROL);
                ctrl = true;
                continue;
            }
            plat::headless::KeyDown(key);
            plat::headless::KeyUp(key);
            if (ctrl)
                plat::headless::KeyUp(VK_CONTROL);
            ctrl = false;
            Pump();
        }
        const RECT expected{start.left + row.delta.left, start.top + row.delta.top, start.right + row.delta.right,
                            start.bottom + row.delta.bottom};
        ExpectRect(expected, ChildRect(child), row.what);
        EXPECT_EQ(nullptr, ::GetCapture()) << row.what;
        EXPECT_EQ(focused, ::GetFocus()) << row.what;
    }
    // A press ends the move where it is; a maximised frame is not moved.
    const RECT start = ChildRect(child);
    child->SendMessage(WM_SYSCOMMAND, SC_MOVE, 0);
    plat::headless::KeyDown(VK_DOWN);
    plat::headless::KeyUp(VK_DOWN);
    Pump();
    Click(child, CPoint(60, 60), [] { return true; });
    plat::headless::KeyDown(VK_DOWN);
    plat::headless::KeyUp(VK_DOWN);
    Pump();
    ExpectRect({start.left, start.top + 8, start.right, start.bottom + 8}, ChildRect(child), "ended by a press");
    main->MDIMaximize(child);
    const RECT full = ChildRect(child);
    child->SendMessage(WM_SYSCOMMAND, SC_MOVE, 0);
    EXPECT_EQ(nullptr, ::GetCapture());
    ExpectRect(full, ChildRect(child), "maximised");
}

// The window menu a user reaches Move and Size by: a right press on the
// caption, or Alt+minus for the active child; its items enabled as the
// frame's state allows, the pick sent back as the frame's command.
TEST_F(MdiChildTrack, TheWindowMenuOpensOnTheCaptionAndByAltMinus)
{
    CMDIChildWnd* child = children[1];
    const auto states = [](const plat::headless::PopupMenuShown& shown) {
        std::vector<std::pair<UINT, bool>> out;
        for (const auto& item : shown.items)
            if (item.id != 0)
                out.emplace_back(item.id, (item.state & MF_GRAYED) == 0);
        return out;
    };
    const std::vector<std::pair<UINT, bool>> normal = {
        {SC_RESTORE, false}, {SC_MOVE, true},  {SC_SIZE, true},      {SC_MINIMIZE, true},
        {SC_MAXIMIZE, true}, {SC_CLOSE, true}, {SC_NEXTWINDOW, true},
    };
    // A right press on the caption; Move picked, then the keys move it.
    const RECT start = ChildRect(child);
    plat::headless::PickPopupMenuItem(SC_MOVE);
    const POINT grip = ToScreen(child, CaptionGrip(child));
    plat::headless::AdvanceClock(1000);
    plat::headless::Click(grip.x, grip.y, VK_RBUTTON);
    Pump();
    std::vector<plat::headless::PopupMenuShown> shown = plat::headless::PopupMenusShown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(normal, states(shown[0]));
    EXPECT_EQ(grip.x, shown[0].x);
    EXPECT_EQ(child->GetSafeHwnd(), ::GetCapture()) << "moving by the keyboard";
    plat::headless::KeyDown(VK_RIGHT);
    plat::headless::KeyUp(VK_RIGHT);
    plat::headless::KeyDown(VK_RETURN);
    plat::headless::KeyUp(VK_RETURN);
    Pump();
    ExpectRect({start.left + 8, start.top, start.right + 8, start.bottom}, ChildRect(child), "moved from the menu");

    // Alt+minus on the maximised child: only Restore among the first five.
    main->MDIMaximize(child);
    plat::headless::PickPopupMenuItem(SC_NEXTWINDOW);
    plat::headless::KeyDown(VK_MENU);
    plat::headless::KeyDown(VK_OEM_MINUS);
    plat::headless::KeyUp(VK_OEM_MINUS);
    plat::headless::KeyUp(VK_MENU);
    Pump();
    shown = plat::headless::PopupMenusShown();
    ASSERT_EQ(2u, shown.size());
    const std::vector<std::pair<UINT, bool>> maximised = {
        {SC_RESTORE, true},   {SC_MOVE, false}, {SC_SIZE, false},     {SC_MINIMIZE, true},
        {SC_MAXIMIZE, false}, {SC_CLOSE, true}, {SC_NEXTWINDOW, true},
    };
    EXPECT_EQ(maximised, states(shown[1]));
    EXPECT_EQ(children[0], main->MDIGetActive()) << "Next";
}

}  // namespace MdiChildTrackTest_ns
