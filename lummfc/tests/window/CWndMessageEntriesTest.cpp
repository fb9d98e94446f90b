// The typed map entries unpack each message as its handler expects:
// signed points, wheel deltas, key repeat counts and flags, activation
// states, colour kinds, answers returned to the sender, and a creation
// that fails when OnCreate answers -1.
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CWnd.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>

namespace CWndMessageEntriesTest {

// The handlers of TypedWnd and the tool tip filter each leave one line of text here, and the tests
// compare it after every send. One string is enough because SendMessage has already run the
// handler when it returns. A write replaces the one before, so only the last message of a step can
// be checked.
std::string g_last;

// std::to_string keeps the sign, so a coordinate unpacked as an unsigned word would show up as
// 65533 where a test expects -3.
std::string Point(CPoint p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

class TypedWnd : public CWnd {
public:
    void OnLButtonDown(UINT nFlags, CPoint point) { g_last = "ldown " + std::to_string(nFlags) + " " + Point(point); }
    void OnRButtonUp(UINT nFlags, CPoint point) { g_last = "rup " + std::to_string(nFlags) + " " + Point(point); }
    void OnMouseMove(UINT, CPoint point) { g_last = "move " + Point(point); }
    // zDelta is a signed short taken from the high word of wParam: -240 stands for two notches of
    // 120 towards the user, and an unsigned reading would give 65296. The TRUE is what the sender
    // gets back.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
    {
        g_last = "wheel " + std::to_string(nFlags) + " " + std::to_string(zDelta) + " " + Point(pt);
        return TRUE;
    }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        g_last = "key " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " + std::to_string(nFlags);
    }
    void OnChar(UINT nChar, UINT nRepCnt, UINT)
    {
        g_last = "char " + std::to_string(nChar) + " " + std::to_string(nRepCnt);
    }
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
    {
        g_last = "activate " + std::to_string(nState) + (pWndOther ? " other" : " none") + (bMinimized ? " min" : "");
    }
    // Comparing with this checks that the handle in wParam became the object attached to that
    // window and not a temporary wrapper around the same handle.
    void OnSetFocus(CWnd* pOldWnd) { g_last = std::string("setfocus ") + (pOldWnd == this ? "self" : "?"); }
    void OnContextMenu(CWnd* pWnd, CPoint pos)
    {
        g_last = std::string("context ") + (pWnd == this ? "self " : "? ") + Point(pos);
    }
    BOOL OnSetCursor(CWnd*, UINT nHitTest, UINT message)
    {
        g_last = "cursor " + std::to_string(nHitTest) + " " + std::to_string(message);
        return TRUE;
    }
    void OnShowWindow(BOOL bShow, UINT nStatus)
    {
        g_last = "show " + std::to_string(bShow) + " " + std::to_string(nStatus);
    }
    void OnTimer(UINT_PTR nIDEvent) { g_last = "timer " + std::to_string(nIDEvent); }
    UINT OnGetDlgCode() { return DLGC_WANTALLKEYS | DLGC_WANTCHARS; }
    // The answer 0x40 is not a real brush; the test only looks for the same value coming back to
    // the sender. The text also tells a null device context from a wrapped one.
    HBRUSH OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
    {
        g_last = std::string("ctlcolor ") + std::to_string(nCtlColor) + (pDC != nullptr ? " dc" : " no dc");
        return reinterpret_cast<HBRUSH>(0x40);
    }
    BOOL OnEraseBkgnd(CDC* pDC)
    {
        g_last = pDC != nullptr ? "erase dc" : "erase no dc";
        return TRUE;
    }
    LRESULT OnNcHitTest(CPoint point)
    {
        g_last = "hittest " + Point(point);
        return HTCAPTION;
    }
    BOOL OnCopyData(CWnd*, COPYDATASTRUCT* data)
    {
        g_last = "copydata " + std::to_string(data->cbData);
        return TRUE;
    }
    // SC_CLOSE is recorded and not handed on to CWnd, so the window survives that row and the rows
    // after it still have somewhere to send.
    void OnSysCommand(UINT nID, LPARAM) { g_last = "syscommand " + std::to_string(nID); }
    LRESULT OnUser(WPARAM wParam, LPARAM lParam)
    {
        g_last = "user " + std::to_string(wParam) + " " + std::to_string(lParam);
        return 99;
    }
    LRESULT OnRegistered(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) * 2; }
    static UINT s_registered;
    LUM_DECLARE_MESSAGE_MAP()
};

// A registered message gets its number at run time, so the map entry names this variable where the
// others use a constant. It is filled during static initialisation.
UINT TypedWnd::s_registered = RegisterWindowMessageW(u"CWndMessageEntriesTest.Registered");

LUM_BEGIN_MESSAGE_MAP(TypedWnd, CWnd)
LUM_ON_WM_LBUTTONDOWN()
LUM_ON_WM_RBUTTONUP()
LUM_ON_WM_MOUSEMOVE()
LUM_ON_WM_MOUSEWHEEL()
LUM_ON_WM_KEYDOWN()
LUM_ON_WM_CHAR()
LUM_ON_WM_ACTIVATE()
LUM_ON_WM_SETFOCUS()
LUM_ON_WM_CONTEXTMENU()
LUM_ON_WM_SETCURSOR()
LUM_ON_WM_SHOWWINDOW()
LUM_ON_WM_TIMER()
LUM_ON_WM_GETDLGCODE()
LUM_ON_WM_CTLCOLOR()
LUM_ON_WM_ERASEBKGND()
LUM_ON_WM_NCHITTEST()
LUM_ON_WM_COPYDATA()
LUM_ON_WM_SYSCOMMAND()
LUM_ON_MESSAGE(WM_USER + 5, OnUser)
LUM_ON_REGISTERED_MESSAGE(TypedWnd::s_registered, OnRegistered)
LUM_END_MESSAGE_MAP()

// Every other typed entry, on CWnd's own handlers: they compile and hand
// their messages on.
class EveryEntryWnd : public CWnd {
    LUM_DECLARE_MESSAGE_MAP()
};

// The class declares no handlers of its own, so each entry here binds to the one inherited from
// CWnd.
LUM_BEGIN_MESSAGE_MAP(EveryEntryWnd, CWnd)
LUM_ON_WM_ACTIVATEAPP()
LUM_ON_WM_CANCELMODE()
LUM_ON_WM_CAPTURECHANGED()
LUM_ON_WM_CLOSE()
LUM_ON_WM_COMPAREITEM()
LUM_ON_WM_CREATE()
LUM_ON_WM_DELETEITEM()
LUM_ON_WM_DESTROY()
LUM_ON_WM_DRAWITEM()
LUM_ON_WM_ENABLE()
LUM_ON_WM_GETMINMAXINFO()
LUM_ON_WM_HSCROLL()
LUM_ON_WM_KEYUP()
LUM_ON_WM_KILLFOCUS()
LUM_ON_WM_LBUTTONDBLCLK()
LUM_ON_WM_LBUTTONUP()
LUM_ON_WM_MBUTTONDBLCLK()
LUM_ON_WM_MBUTTONDOWN()
LUM_ON_WM_MBUTTONUP()
LUM_ON_WM_MEASUREITEM()
LUM_ON_WM_MENUSELECT()
LUM_ON_WM_MOUSEACTIVATE()
LUM_ON_WM_MOUSEHOVER()
LUM_ON_WM_MOUSEHWHEEL()
LUM_ON_WM_MOUSELEAVE()
LUM_ON_WM_MOVE()
LUM_ON_WM_NCACTIVATE()
LUM_ON_WM_NCCALCSIZE()
LUM_ON_WM_NCCREATE()
LUM_ON_WM_NCDESTROY()
LUM_ON_WM_NCLBUTTONDBLCLK()
LUM_ON_WM_NCLBUTTONDOWN()
LUM_ON_WM_NCLBUTTONUP()
LUM_ON_WM_NCMOUSEMOVE()
LUM_ON_WM_NCPAINT()
LUM_ON_WM_NCRBUTTONDOWN()
LUM_ON_WM_NCRBUTTONUP()
LUM_ON_WM_PAINT()
LUM_ON_WM_PARENTNOTIFY()
LUM_ON_WM_RBUTTONDBLCLK()
LUM_ON_WM_RBUTTONDOWN()
LUM_ON_WM_SETTINGCHANGE()
LUM_ON_WM_SIZE()
LUM_ON_WM_SYSCHAR()
LUM_ON_WM_SYSCOLORCHANGE()
LUM_ON_WM_SYSKEYDOWN()
LUM_ON_WM_SYSKEYUP()
LUM_ON_WM_VSCROLL()
LUM_ON_WM_WINDOWPOSCHANGED()
LUM_ON_WM_WINDOWPOSCHANGING()
LUM_END_MESSAGE_MAP()

class FailingCreateWnd : public CWnd {
public:
    int OnCreate(LPCREATESTRUCT) { return -1; }
    // Counts and deletes nothing: the object lives on the test's stack, and the count is read
    // after its window is gone.
    void PostNcDestroy() override { ++postNcDestroys; }
    int postNcDestroys = 0;
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(FailingCreateWnd, CWnd)
LUM_ON_WM_CREATE()
LUM_END_MESSAGE_MAP()

class MessageEntries : public ::testing::Test {
protected:
    // g_last is cleared before the window is made, but creation itself sends messages through the
    // map and can leave text behind. A test must therefore clear or overwrite g_last before it
    // relies on it.
    void SetUp() override
    {
        g_last.clear();
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    }
    // The window goes first, while its object and the headless layer still exist. The temporary
    // CWnd and CDC wrappers made for bare handles follow, and the layer is reset last because the
    // earlier steps still work on it.
    void TearDown() override
    {
        wnd.DestroyWindow();
        CWnd::DeleteTempMap();
        CDC::DeleteTempMap();
        plat::headless::Reset();
    }
    TypedWnd wnd;
};

TEST_F(MessageEntries, UnpackParametersAndReturnAnswers)
{
    const WPARAM self = reinterpret_cast<WPARAM>(wnd.m_hWnd);
    struct Row {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::string seen;
        LRESULT answer;
    };
    // Each row packs its parameters by hand, so the expected text proves the unpacking. For the
    // key row, 0x40000003 splits into a low word of 3, the repeat count, and a high word of
    // 0x4000, printed as 16384. For the activation row, the low word 2 is the state and the high
    // word 1 means minimised. Screen position 0xFFFF, 0xFFFF must come out as -1,-1, the value a
    // context menu opened from the keyboard carries.
    const Row rows[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(static_cast<WORD>(-3), 7), "ldown 5 -3,7", 0},
        {WM_RBUTTONUP, 0, MAKELPARAM(10, static_cast<WORD>(-1)), "rup 0 10,-1", 0},
        {WM_MOUSEMOVE, 0, MAKELPARAM(4, 5), "move 4,5", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-240)), MAKELPARAM(300, 200),
         "wheel 8 -240 300,200", TRUE},
        {WM_KEYDOWN, VK_F5, static_cast<LPARAM>(0x40000003), "key 116 3 16384", 0},
        {WM_CHAR, 'a', 1, "char 97 1", 0},
        {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0, "activate 2 none min", 0},
        {WM_SETFOCUS, self, 0, "setfocus self", 0},
        {WM_CONTEXTMENU, self, MAKELPARAM(0xFFFF, 0xFFFF), "context self -1,-1", 0},
        {WM_SETCURSOR, self, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "cursor 1 512", TRUE},
        {WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, "show 1 3", 0},
        {WM_TIMER, 42, 0, "timer 42", 0},
        {WM_CTLCOLORBTN, 0, 0, "ctlcolor 3 no dc", 0x40},
        {WM_NCHITTEST, 0, MAKELPARAM(20, 30), "hittest 20,30", HTCAPTION},
        {WM_SYSCOMMAND, SC_CLOSE, 0, "syscommand 61536", 0},
        {WM_USER + 5, 6, 7, "user 6 7", 99},
    };
    for (const Row& row : rows) {
        // Without this, a message that reached no handler could pass on the text of the row
        // before.
        g_last.clear();
        EXPECT_EQ(wnd.SendMessage(row.message, row.wParam, row.lParam), row.answer) << row.message;
        EXPECT_EQ(g_last, row.seen) << row.message;
    }
    // These two handlers write no text, so only their answers are checked, outside the table; the
    // second one doubles 21.
    EXPECT_EQ(wnd.SendMessage(WM_GETDLGCODE), DLGC_WANTALLKEYS | DLGC_WANTCHARS);
    EXPECT_EQ(wnd.SendMessage(TypedWnd::s_registered, 21), 42);
    char bytes[3] = {1, 2, 3};
    // The fields are a tag, the byte count 3 and the data pointer. The structure is only lent for
    // the length of the send, so locals are enough.
    COPYDATASTRUCT data{1, 3, bytes};
    EXPECT_EQ(wnd.SendMessage(WM_COPYDATA, self, reinterpret_cast<LPARAM>(&data)), TRUE);
    EXPECT_EQ(g_last, "copydata 3");
}

void CountFiltered(CWnd*, MSG* pMsg)
{
    g_last = "filtered " + std::to_string(pMsg->message);
}

TEST_F(MessageEntries, NotifyMessagesAndTheToolTipFilter)
{
    EXPECT_TRUE(wnd.SendNotifyMessage(WM_TIMER, 8, 0));
    EXPECT_EQ(g_last, "timer 8");
    CWnd none;
    // An object with no window has no one to notify, and the call reports failure.
    EXPECT_FALSE(none.SendNotifyMessage(WM_TIMER, 8, 0));

    // The filter is global to the program, not part of the window, so it is taken off again before
    // the test ends; otherwise later tests would call it too.
    LumSetToolTipFilter(&CountFiltered);
    MSG move{wnd.m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
    // The filter only watches: PreTranslateMessage still answers FALSE, and as nothing is
    // dispatched the text is the filter's and not "move 0,0".
    EXPECT_FALSE(wnd.PreTranslateMessage(&move));
    LumSetToolTipFilter(nullptr);
    EXPECT_EQ(g_last, "filtered 512");
}

TEST_F(MessageEntries, DeviceContextsReachTheHandlers)
{
    // TRUE asks for the background to be erased, and UpdateWindow paints at once without a message
    // loop. TypedWnd maps no WM_PAINT, so the default painting sends the erase with a device
    // context.
    wnd.Invalidate(TRUE);
    wnd.UpdateWindow();
    EXPECT_EQ(g_last, "erase dc");
    CDC* dc = wnd.GetDC();
    ASSERT_NE(dc, nullptr);
    // The handle in wParam is a real one this time, so the handler must see a CDC, unlike the
    // WM_CTLCOLORBTN row that passes 0.
    wnd.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc->m_hDC), 0);
    EXPECT_EQ(g_last, "ctlcolor 6 dc");
    EXPECT_EQ(wnd.ReleaseDC(dc), 1);
}

TEST_F(MessageEntries, EveryEntryHandsItsMessageOnAndCreationCanFail)
{
    EveryEntryWnd every;
    ASSERT_TRUE(every.CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 0, 30, 30, nullptr, nullptr));
    // WM_NCHITTEST has no entry in this map, so the answer must equal the one from the default
    // procedure.
    EXPECT_EQ(every.SendMessage(WM_NCHITTEST, 0, 0), DefWindowProcW(every.m_hWnd, WM_NCHITTEST, 0, 0));
    EXPECT_TRUE(every.DestroyWindow());
    EXPECT_EQ(every.m_hWnd, nullptr);

    FailingCreateWnd failing;
    // OnCreate's -1 makes the system destroy the half-made window. The object must end up
    // detached, with PostNcDestroy run once and not a second time by the failure path.
    EXPECT_FALSE(failing.CreateEx(0, nullptr, u"", WS_POPUP, 0, 0, 30, 30, nullptr, nullptr));
    EXPECT_EQ(failing.m_hWnd, nullptr);
    EXPECT_EQ(failing.postNcDestroys, 1);
}

}  // namespace CWndMessageEntriesTest
