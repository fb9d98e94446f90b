// Windows and their objects on the headless layer: a derived map entry
// replaces its base's while unlisted messages reach the subclassed
// procedure, creation through the framework's class, the handle maps'
// temporary and permanent objects, self-deleting windows and objects
// deleted before their windows, and WM_SETREDRAW.
#include "lummfc/window/CWnd.h"

#include "lummfc/window/AfxWin.h"

#include "platform/window/Headless.h"
#include "platform/window/WinScroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CWndMapTest {

// Handlers and RawProc append to this one list, and the tests compare it to learn who received a
// message and in what order. A message sent to a window with an object is looked up in the
// object's class map, then in the maps of its bases, and what none of them handles goes to the
// procedure the window had before. Tests clear the list after their set-up, so lines logged during
// creation do not count. The fixture registers the raw window class and empties the log and the
// deletion count before each test.
std::vector<std::string> g_log;

// A "raw" line means the message got as far as the window's own procedure, either because no
// object took it or because the object's handling passed it on.
LRESULT RawProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER)
        g_log.push_back("raw timer " + std::to_string(wParam));
    if (message == WM_SIZE)
        g_log.push_back("raw size");
    if (message == WM_NCDESTROY)
        g_log.push_back("raw ncdestroy");
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Lists size and move, while DerivedWnd lists size but not move, so one entry is seen replaced and
// the other inherited.
class BaseWnd : public CWnd {
public:
    void OnSize(UINT, int cx, int cy) { g_log.push_back("base size " + std::to_string(cx) + "x" + std::to_string(cy)); }
    void OnMove(int x, int y) { g_log.push_back("base move " + std::to_string(x) + "," + std::to_string(y)); }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
LUM_ON_WM_SIZE()
LUM_ON_WM_MOVE()
LUM_END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
public:
    void OnSize(UINT nType, int cx, int cy)
    {
        // Nothing is passed on from here, so neither "base size" nor "raw size" follows this line
        // in the log.
        g_log.push_back("derived size " + std::to_string(nType) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    int OnCreate(LPCREATESTRUCT cs)
    {
        g_log.push_back("derived create " + std::to_string(cs->cx));
        // The base's result is returned because -1 from WM_CREATE makes the creation fail.
        return CWnd::OnCreate(cs);
    }
    void OnDestroy()
    {
        g_log.push_back("derived destroy");
        CWnd::OnDestroy();
    }
    void OnPaint()
    {
        // BeginPaint validates the update region. Without it WM_PAINT would keep coming, Pump
        // would not run dry and the paint count would mean nothing.
        PAINTSTRUCT ps;
        BeginPaint(m_hWnd, &ps);
        EndPaint(m_hWnd, &ps);
        ++paints;
    }
    int paints = 0;
    LUM_DECLARE_MESSAGE_MAP()
};

// The second argument is where the search goes on for messages not listed here. With CWnd in its
// place, WM_MOVE would skip BaseWnd's entry.
LUM_BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
LUM_ON_WM_SIZE()
LUM_ON_WM_CREATE()
LUM_ON_WM_DESTROY()
LUM_ON_WM_PAINT()
LUM_END_MESSAGE_MAP()

// Deletes itself after its window goes, counting deletions.
int g_deletes = 0;
class SelfDeletingWnd : public DerivedWnd {
public:
    ~SelfDeletingWnd() override { ++g_deletes; }
    // Objects of this class must come from new, and a pointer to one is dead once its window is
    // destroyed.
    void PostNcDestroy() override { delete this; }
    void OnClose() { DestroyWindow(); }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(SelfDeletingWnd, DerivedWnd)
LUM_ON_WM_CLOSE()
LUM_END_MESSAGE_MAP()

// Handles WM_NCDESTROY without the base's part: the framework still lets
// go and calls PostNcDestroy once.
class OwnNcDestroyWnd : public SelfDeletingWnd {
public:
    void OnNcDestroy() { g_log.push_back("own ncdestroy"); }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(OwnNcDestroyWnd, SelfDeletingWnd)
LUM_ON_WM_NCDESTROY()
LUM_END_MESSAGE_MAP()

class CWndMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        g_deletes = 0;
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = RawProc;
        wc.lpszClassName = u"CWndMapTestRaw";
        RegisterClassExW(&wc);  // a second registration fails and is harmless
    }
    void TearDown() override
    {
        // The temporary objects live in a map outside the fixture, so each test drops its own.
        CWnd::DeleteTempMap();
        plat::headless::Reset();
    }
    static HWND Raw(HWND parent = nullptr)
    {
        // With a parent this makes a child window, without one a popup that stands alone.
        return CreateWindowExW(0, u"CWndMapTestRaw", u"raw", parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE,
                               0, 0, 100, 50, parent, nullptr, nullptr, nullptr);
    }
    static void Pump()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
};

TEST_F(CWndMaps, DerivedEntryWinsAndUnlistedMessagesReachTheSubclassedProcedure)
{
    HWND hwnd = Raw();
    DerivedWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hwnd));
    g_log.clear();
    SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(30, 40));
    // The coordinates are signed 16-bit halves: -5 travels as 65531 and has to be sign-extended
    // again, or the log would read 65531.
    SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(-5), 6));
    SendMessageW(hwnd, WM_TIMER, 9, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"derived size 0 30x40", "base move -5,6", "raw timer 9"}));

    // Unsubclassed, the window's own procedure has everything again.
    g_log.clear();
    // Unsubclassing returns the handle and leaves the window alive, so the test destroys it
    // itself.
    EXPECT_EQ(wnd.UnsubclassWindow(), hwnd);
    SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(1, 2));
    EXPECT_EQ(g_log, (std::vector<std::string>{"raw size"}));
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    DestroyWindow(hwnd);
}

TEST_F(CWndMaps, SubclassDlgItemFindsTheChildById)
{
    HWND parent = Raw();
    // For a child window the menu argument carries the control id, here 3006.
    HWND child = CreateWindowExW(0, u"CWndMapTestRaw", u"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent,
                                 reinterpret_cast<HMENU>(3006), nullptr, nullptr);
    CWnd parentWnd;
    ASSERT_TRUE(parentWnd.Attach(parent));
    DerivedWnd control;
    // No child has this id. The failed call leaves the object unbound, so the next call can still
    // use it.
    EXPECT_FALSE(control.SubclassDlgItem(3007, &parentWnd));
    ASSERT_TRUE(control.SubclassDlgItem(3006, &parentWnd));
    EXPECT_EQ(control.m_hWnd, child);
    EXPECT_EQ(control.GetDlgCtrlID(), 3006);
    // The answer is the very object that subclassed the child, not a temporary wrapper.
    EXPECT_EQ(parentWnd.GetDlgItem(3006), &control);
    EXPECT_EQ(parentWnd.GetDlgItem(3007), nullptr);
    // A window has one permanent object.
    DerivedWnd second;
    EXPECT_FALSE(second.SubclassWindow(child));
    // The subclassed control lets go of its window as it dies; the merely
    // attached parent (its messages never pass through it) is detached by
    // hand.
    EXPECT_EQ(parentWnd.Detach(), parent);
    DestroyWindow(parent);
    EXPECT_EQ(control.m_hWnd, nullptr);
}

TEST_F(CWndMaps, CreateExRunsTheObjectsHandlersFromCreationOn)
{
    DerivedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"made", WS_POPUP | WS_VISIBLE, 10, 20, 120, 80, nullptr, nullptr));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    // As the first line, this shows that the object was bound to its handle before WM_CREATE
    // arrived, not after CreateEx returned. 120 is the width asked for.
    EXPECT_EQ(g_log.front(), "derived create 120");
    // Searched for anywhere in the log, since the order of the other creation messages is not what
    // is checked.
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "derived size 0 120x80"), g_log.end());
    CString text;
    wnd.GetWindowText(text);
    EXPECT_TRUE(text == u"made");

    // A window of a class with its own procedure: the object still gets
    // WM_CREATE, and what it does not handle reaches that procedure.
    g_log.clear();
    DerivedWnd child;
    ASSERT_TRUE(child.Create(u"CWndMapTestRaw", u"", WS_VISIBLE, CRect(0, 0, 33, 22), &wnd, 12));
    EXPECT_EQ(g_log.front(), "derived create 33");
    EXPECT_EQ(child.GetDlgCtrlID(), 12);
    EXPECT_EQ(child.GetParent(), &wnd);
    g_log.clear();
    child.SendMessage(WM_TIMER, 4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"raw timer 4"}));

    g_log.clear();
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(child.m_hWnd, nullptr);
    // One destroy line for each window, parent and child. Just the child's class has RawProc
    // beneath the object, hence a single "raw ncdestroy", which also shows that the framework
    // passes WM_NCDESTROY on.
    EXPECT_EQ(g_log, (std::vector<std::string>{"derived destroy", "derived destroy", "raw ncdestroy"}));
}

TEST_F(CWndMaps, RegisteredClassesWithTheDefaultProcedureAreSubclassed)
{
    WNDCLASSW wc{};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    // This procedure knows nothing of objects, so the handlers can run only if CreateEx hooks the
    // window while it is being made.
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = u"CWndMapTest.Registered";
    ASSERT_TRUE(AfxRegisterClass(&wc));
    // Registered already: still TRUE.
    ASSERT_TRUE(AfxRegisterClass(&wc));
    EXPECT_FALSE(AfxRegisterClass(nullptr));

    DerivedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, wc.lpszClassName, u"", WS_POPUP, 0, 0, 64, 32, nullptr, nullptr));
    EXPECT_EQ(g_log.front(), "derived create 64");
    EXPECT_EQ(GetClassLongPtrW(wnd.m_hWnd, GCL_STYLE), CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    wnd.DestroyWindow();

    LPCWSTR made = AfxRegisterWndClass(CS_DBLCLKS);
    ASSERT_NE(made, nullptr);
    // These compare pointers, not text: the same style gives back the same name, another style a
    // different one.
    EXPECT_EQ(AfxRegisterWndClass(CS_DBLCLKS), made);
    EXPECT_NE(AfxRegisterWndClass(CS_HREDRAW), made);
    g_log.clear();
    // The object is used again: destroying its window left it unbound and ready for a new one.
    ASSERT_TRUE(wnd.CreateEx(0, made, u"", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr));
    EXPECT_EQ(g_log.front(), "derived create 16");
    wnd.DestroyWindow();
}

TEST_F(CWndMaps, CreationFailsWithoutAWindowOrAClass)
{
    DerivedWnd wnd;
    EXPECT_FALSE(wnd.CreateEx(0, u"CWndMapTestNoSuchClass", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // An object holds one window at a time, so a second creation is refused while the first window
    // lives.
    EXPECT_FALSE(wnd.CreateEx(0, nullptr, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    wnd.DestroyWindow();
}

TEST_F(CWndMaps, FromHandleGivesTemporariesForWindowsNobodyWrapped)
{
    HWND hwnd = Raw();
    CWnd* temporary = CWnd::FromHandle(hwnd);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, hwnd);
    // Asking again finds the same temporary instead of making another, and the permanent lookup
    // neither finds it nor makes one.
    EXPECT_EQ(CWnd::FromHandle(hwnd), temporary);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    // Deleting the temporaries leaves the window alone.
    CWnd::DeleteTempMap();
    // The wrapper is gone, so the pointer taken above must not be used from here on.
    EXPECT_TRUE(IsWindow(hwnd));

    CWnd permanent;
    ASSERT_TRUE(permanent.Attach(hwnd));
    EXPECT_EQ(CWnd::FromHandle(hwnd), &permanent);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), &permanent);
    EXPECT_EQ(permanent.Detach(), hwnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    DestroyWindow(hwnd);
    // A destroyed window gets no wrapper: the result is null, not an object around a dead handle.
    EXPECT_EQ(CWnd::FromHandle(hwnd), nullptr);
}

TEST_F(CWndMaps, SelfDeletingWindowIsDeletedOnceAfterNcDestroy)
{
    auto* wnd = new SelfDeletingWnd;
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr));
    // Kept aside because the object is deleted while Pump runs and its member cannot be read
    // afterwards.
    HWND hwnd = wnd->m_hWnd;
    wnd->SetTimer(1, 10);
    // The close is posted first, so the size message is still queued when the window goes.
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    PostMessageW(hwnd, WM_SIZE, 0, MAKELPARAM(1, 1));
    // Posted messages wait for Pump, so clearing here removes the creation lines and loses nothing
    // of the close.
    g_log.clear();
    Pump();
    EXPECT_EQ(g_deletes, 1);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    // Nothing ran after destruction: the later posted size and the timer
    // died with the window.
    plat::headless::AdvanceClock(50);
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string>{"derived destroy"}));

    // A handler of its own for WM_NCDESTROY does not stop the cleanup.
    g_deletes = 0;
    auto* own = new OwnNcDestroyWnd;
    ASSERT_TRUE(own->CreateEx(0, nullptr, u"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    g_log.clear();
    DestroyWindow(own->m_hWnd);
    EXPECT_EQ(g_deletes, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"derived destroy", "own ncdestroy"}));
}

TEST_F(CWndMaps, DeletingTheObjectFirstDestroysTheWindowWithoutItsHandlers)
{
    HWND raw = Raw();
    auto* subclassed = new DerivedWnd;
    ASSERT_TRUE(subclassed->SubclassWindow(raw));
    auto* made = new DerivedWnd;
    ASSERT_TRUE(made->CreateEx(0, nullptr, u"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    HWND hwnd = made->m_hWnd;
    g_log.clear();
    // DerivedWnd has no destructor of its own, so its window is destroyed from a base's
    // destructor, when the derived part is already gone. Its handlers must not run by then, hence
    // no "derived destroy" in the log.
    delete made;
    delete subclassed;
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(IsWindow(raw));
    // The subclassed window's own procedure saw its end; no object did.
    EXPECT_EQ(g_log, (std::vector<std::string>{"raw ncdestroy"}));
}

TEST_F(CWndMaps, SetRedrawHoldsPaintingUntilTurnedBackOn)
{
    DerivedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr));
    DerivedWnd child;
    ASSERT_TRUE(child.Create(nullptr, u"", WS_VISIBLE, CRect(0, 0, 10, 10), &wnd, 1));
    // The first paints are settled before the counts are taken, so that what follows is measured
    // from a clean window.
    wnd.UpdateWindow();
    Pump();
    const int before = wnd.paints, childBefore = child.paints;
    EXPECT_FALSE(child.IsRedrawHeld());
    wnd.SetRedraw(FALSE);
    // The parent's redraw holds the child's paints too.
    EXPECT_TRUE(wnd.IsRedrawHeld());
    EXPECT_TRUE(child.IsRedrawHeld());
    for (int i = 0; i < 3; ++i) {
        wnd.Invalidate();
        child.Invalidate();
        wnd.UpdateWindow();
        Pump();
    }
    EXPECT_EQ(wnd.paints, before);
    EXPECT_EQ(child.paints, childBefore);
    wnd.SetRedraw(TRUE);
    EXPECT_FALSE(child.IsRedrawHeld());
    Pump();
    // The three rounds of Invalidate merge into one pending region, so each window paints once. No
    // new Invalidate is needed after SetRedraw(TRUE).
    EXPECT_EQ(wnd.paints, before + 1);
    EXPECT_EQ(child.paints, childBefore + 1);
    wnd.DestroyWindow();
}

TEST_F(CWndMaps, ScrollMembersKeepTheLayersClampedNumbers)
{
    DerivedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_POPUP | WS_VSCROLL, 0, 0, 40, 40, nullptr, nullptr));
    SCROLLINFO info{0, SIF_ALL, 0, 1000, 100, 950, 0};
    ASSERT_TRUE(wnd.SetScrollInfo(SB_VERT, &info));
    // The last position still shows a full page: 1000 - 100 + 1 = 901, so the 950 asked for is cut
    // to 901.
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 901);
    EXPECT_EQ(wnd.GetScrollLimit(SB_VERT), 901);
    // Returns the position before the change, 901, while the new one, -5, is raised to the
    // minimum, 0.
    EXPECT_EQ(wnd.SetScrollPos(SB_VERT, -5), 901);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 0);
    SCROLLINFO out{};
    ASSERT_TRUE(wnd.GetScrollInfo(SB_VERT, &out));
    // Clamping touches the position alone; the range and the page read back as they were set.
    EXPECT_EQ(out.nMax, 1000);
    EXPECT_EQ(out.nPage, 100u);
    int low = -1, high = -1;
    wnd.SetScrollRange(SB_VERT, 10, 20);
    wnd.GetScrollRange(SB_VERT, &low, &high);
    EXPECT_EQ(low, 10);
    EXPECT_EQ(high, 20);
    wnd.DestroyWindow();
}

}  // namespace CWndMapTest
