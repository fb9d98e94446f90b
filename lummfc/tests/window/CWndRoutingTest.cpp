// A window's message roads on the headless layer: notifications and
// control commands reflected to the control or left to the parent, colour
// requests answered by the control first, menu commands an update handler
// disables, the PreTranslateMessage walk, modal loops (ended, their window
// destroyed, WM_QUIT) and UpdateDialogControls.
#include "lummfc/window/CWnd.h"

#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace CWndRoutingTest {

// One entry per handler call, in order, so a test can check who was asked first and also who was
// not asked at all.
std::vector<std::string> g_log;

// Two made-up handles that are only compared, never drawn with; they differ so that the answer
// shows whether the control or the parent gave it.
HBRUSH const kControlBrush = reinterpret_cast<HBRUSH>(0x1234);
HBRUSH const kParentBrush = reinterpret_cast<HBRUSH>(0x5678);

// A control that takes NM_CLICK and BN_CLICKED (0) back from its parent.
class ReflectingControl : public CWnd {
public:
    // Returning void, a plain reflected handler settles the notification. The 7 differs from the 3
    // that the parent's OnClick writes, so the result alone shows who answered.
    void OnClickReflect(NMHDR* header, LRESULT* pResult)
    {
        g_log.push_back("control click " + std::to_string(header->idFrom));
        *pResult = 7;
    }
    // With the EX entry the return value decides: FALSE leaves the notification unhandled and the
    // parent gets its turn.
    BOOL OnDblClkReflect(NMHDR*, LRESULT*)
    {
        g_log.push_back("control dblclk, passed on");
        return FALSE;
    }
    void OnClickedReflect() { g_log.push_back("control clicked"); }
    // Null means the control has no opinion, and the request goes on to the parent.
    HBRUSH CtlColor(CDC*, UINT nCtlColor) { return nCtlColor == CTLCOLOR_STATIC ? kControlBrush : nullptr; }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(ReflectingControl, CWnd)
LUM_ON_NOTIFY_REFLECT(NM_CLICK, OnClickReflect)
LUM_ON_NOTIFY_REFLECT_EX(NM_DBLCLK, OnDblClkReflect)
LUM_ON_CONTROL_REFLECT(0, OnClickedReflect)
LUM_ON_WM_CTLCOLOR_REFLECT()
LUM_END_MESSAGE_MAP()

class ParentWnd : public CWnd {
public:
    void OnClick(NMHDR*, LRESULT* pResult)
    {
        g_log.push_back("parent click");
        *pResult = 3;
    }
    void OnDblClk(NMHDR*, LRESULT*) { g_log.push_back("parent dblclk"); }
    void OnNotifyRange(UINT nID, NMHDR*, LRESULT*) { g_log.push_back("parent range " + std::to_string(nID)); }
    void OnClicked() { g_log.push_back("parent clicked"); }
    void OnChanged() { g_log.push_back("parent changed"); }
    void OnSave() { g_log.push_back("parent save"); }
    void OnPrint() { g_log.push_back("parent print"); }
    void OnUpdatePrint(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateSave(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    // The base handler is what offers the request to the control through its reflected entry. It
    // must be called first; the parent's own brush is used only when it brings back null.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        HBRUSH brush = CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
        return brush != nullptr ? brush : kParentBrush;
    }
    // Claims Escape and nothing else, so the walk test can tell a message that was taken from one
    // that was merely seen.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        g_log.push_back("parent pretranslate");
        return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE;
    }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(ParentWnd, CWnd)
LUM_ON_NOTIFY(NM_CLICK, 5, OnClick)
LUM_ON_NOTIFY(NM_DBLCLK, 5, OnDblClk)
LUM_ON_NOTIFY_RANGE(NM_RCLICK, 5, 9, OnNotifyRange)
LUM_ON_BN_CLICKED(5, OnClicked)
LUM_ON_BN_CLICKED(6, OnClicked)
LUM_ON_CONTROL(0x0300, 6, OnChanged)
LUM_ON_COMMAND(57603, OnSave)
LUM_ON_COMMAND(57607, OnPrint)
LUM_ON_UPDATE_COMMAND_UI(57603, OnUpdateSave)
LUM_ON_UPDATE_COMMAND_UI(57607, OnUpdatePrint)
LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

class ChildWnd : public CWnd {
public:
    BOOL PreTranslateMessage(MSG*) override
    {
        g_log.push_back("child pretranslate");
        return FALSE;
    }
};

// A dialog-like popup: EndModalLoop from a script step, or its own
// destruction, ends its loop.
class ModalWnd : public CWnd {
public:
    bool selfDeleting = false;
    // This is the last call a window's object receives, so deleting it here is allowed, provided
    // it came from new. The flag stays false for objects on the stack.
    void PostNcDestroy() override
    {
        if (selfDeleting)
            delete this;
    }
};

// The answer to WM_GETDLGCODE is what marks these windows as push buttons for
// UpdateDialogControls; everything else gets default treatment. They are bare windows with no CWnd
// object of their own.
LRESULT PushButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETDLGCODE)
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class CWndRouting : public ::testing::Test {
protected:
    // The parent has to exist before its two controls. The registration's result is not checked,
    // so a class name left over from an earlier test does not stop the fixture.
    void SetUp() override
    {
        g_log.clear();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = PushButtonProc;
        wc.lpszClassName = u"CWndRoutingTestButton";
        RegisterClassExW(&wc);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
        ASSERT_TRUE(control.Create(nullptr, u"", WS_VISIBLE, CRect(0, 0, 20, 20), &parent, 5));
        ASSERT_TRUE(plain.Create(nullptr, u"", WS_VISIBLE, CRect(30, 0, 50, 20), &parent, 6));
    }
    // Destroying the parent takes the control windows with it, so they need no calls of their own.
    void TearDown() override
    {
        parent.DestroyWindow();
        CWnd::DeleteTempMap();
        plat::headless::Reset();
    }
    // Sends what a common control would send its parent: the header names the sender, and its id
    // is repeated in wParam. The header can live on the stack because the send is synchronous.
    LRESULT Notify(const CWnd& from, UINT code)
    {
        NMHDR header{from.m_hWnd, static_cast<UINT_PTR>(from.GetDlgCtrlID()), code};
        return parent.SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
    ParentWnd parent;
    ReflectingControl control;
    CWnd plain;
};

TEST_F(CWndRouting, NotificationsReachTheControlFirstThenTheParent)
{
    struct Row {
        bool fromControl;
        UINT code;
        LRESULT result;
        std::vector<std::string> log;
    };
    // The parent has its own NM_CLICK entry for id 5, yet the first row must not log it, since the
    // control settled the matter. In the second row neither side writes a result, so it stays 0.
    // The range entry covers ids 5 to 9, which takes in both controls. A click from id 6 matches
    // no entry and leaves the log empty.
    const Row rows[] = {
        {true, NM_CLICK, 7, {"control click 5"}},
        {true, NM_DBLCLK, 0, {"control dblclk, passed on", "parent dblclk"}},
        {true, NM_RCLICK, 0, {"parent range 5"}},
        {false, NM_RCLICK, 0, {"parent range 6"}},
        {false, NM_CLICK, 0, {}},
        {true, NM_RETURN, 0, {}},
    };
    for (const Row& row : rows) {
        g_log.clear();
        const LRESULT result = Notify(row.fromControl ? static_cast<CWnd&>(control) : plain, row.code);
        EXPECT_EQ(result, row.result) << row.code;
        EXPECT_EQ(g_log, row.log) << row.code;
    }
}

TEST_F(CWndRouting, ControlCommandsReflectAndMenuCommandsRespectTheirUpdate)
{
    // The low word is the id, the high word the notification code, and lParam the control. Id 5
    // has a parent entry too, but the control's reflected one takes it; id 6 has nothing to
    // reflect to, so the parent runs.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(5, 0), reinterpret_cast<LPARAM>(control.m_hWnd));
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(6, 0), reinterpret_cast<LPARAM>(plain.m_hWnd));
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(6, 0x0300), reinterpret_cast<LPARAM>(plain.m_hWnd));
    // From a menu or an accelerator: the disabled 57607 does not run.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(57603, 1), 0);
    // A zero lParam marks a command that comes from no control. The high word is 1 for an
    // accelerator and 0 for a menu, and the update handler is asked in both cases.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(57607, 0), 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"control clicked", "parent clicked", "parent changed", "parent save"}));
}

TEST_F(CWndRouting, ColourRequestsAskTheControlFirst)
{
    HDC dc = reinterpret_cast<HDC>(0x10);
    EXPECT_EQ(parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(control.m_hWnd)),
              reinterpret_cast<LRESULT>(kControlBrush));
    // The control answers no brush for an edit's colours: the parent does.
    EXPECT_EQ(parent.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(control.m_hWnd)),
              reinterpret_cast<LRESULT>(kParentBrush));
    // This control has no reflected colour entry at all, so the parent's brush is used even for
    // the static kind.
    EXPECT_EQ(parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(plain.m_hWnd)),
              reinterpret_cast<LRESULT>(kParentBrush));
}

TEST_F(CWndRouting, PreTranslateWalksFromTheWindowUpToTheTop)
{
    ChildWnd child;
    ASSERT_TRUE(child.Create(nullptr, u"", WS_VISIBLE, CRect(0, 30, 20, 50), &parent, 8));
    MSG escape{child.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    // The child declines, the parent takes the key, and the walk reports TRUE.
    EXPECT_TRUE(LumWalkPreTranslateTree(parent.m_hWnd, &escape));
    EXPECT_EQ(g_log, (std::vector<std::string>{"child pretranslate", "parent pretranslate"}));

    g_log.clear();
    MSG letter{child.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    EXPECT_FALSE(LumWalkPreTranslateTree(parent.m_hWnd, &letter));
    // The walk stops at the window it is told to stop at.
    g_log.clear();
    // The child is now the top of the walk, so the parent that would claim Escape is not asked and
    // the result is FALSE.
    EXPECT_FALSE(LumWalkPreTranslateTree(child.m_hWnd, &escape));
    EXPECT_EQ(g_log, (std::vector<std::string>{"child pretranslate"}));
}

TEST_F(CWndRouting, ModalLoopsEndByResultByDestructionAndByQuit)
{
    ModalWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, parent.m_hWnd, nullptr));
    // RunModalLoop does not return until something ends it, so the step is queued beforehand and
    // runs from inside the loop once that has no messages left.
    plat::headless::ScriptWhenBlocked([&] { dialog.EndModalLoop(5); });
    EXPECT_EQ(dialog.RunModalLoop(), 5);
    EXPECT_FALSE(dialog.ContinueModal());

    // Destroyed inside its loop, a self-deleting window ends it and is
    // deleted once; the loop reads nothing of it after.
    auto* doomed = new ModalWnd;
    // PostNcDestroy will delete this object, which is why it is made with new.
    doomed->selfDeleting = true;
    ASSERT_TRUE(doomed->CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, parent.m_hWnd, nullptr));
    // The handle is kept apart because the object is gone once the loop returns; both the script
    // step and the final check use the handle alone.
    HWND doomedHwnd = doomed->m_hWnd;
    plat::headless::ScriptWhenBlocked([doomedHwnd] { DestroyWindow(doomedHwnd); });
    EXPECT_EQ(doomed->RunModalLoop(), -1);
    EXPECT_FALSE(IsWindow(doomedHwnd));

    // WM_QUIT ends the loop and is posted again for the loop outside.
    plat::headless::ScriptWhenBlocked([] { PostQuitMessage(3); });
    EXPECT_EQ(dialog.RunModalLoop(), -1);
    MSG msg;
    // Reads the quit message back and removes it, so it cannot end a later loop on this thread.
    // Its wParam must still be the exit code 3.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    dialog.DestroyWindow();
}

TEST_F(CWndRouting, UpdateDialogControlsDisablesPushButtonsNobodyHandles)
{
    // For a child window the menu argument carries the control id. Here 57603 has an update
    // handler that enables, 57607 one that disables, and 57604 has none.
    HWND save = CreateWindowExW(0, u"CWndRoutingTestButton", u"", WS_CHILD | WS_VISIBLE, 0, 40, 20, 20, parent.m_hWnd,
                                reinterpret_cast<HMENU>(57603), nullptr, nullptr);
    HWND print = CreateWindowExW(0, u"CWndRoutingTestButton", u"", WS_CHILD | WS_VISIBLE, 30, 40, 20, 20,
                                 parent.m_hWnd, reinterpret_cast<HMENU>(57607), nullptr, nullptr);
    HWND orphan = CreateWindowExW(0, u"CWndRoutingTestButton", u"", WS_CHILD | WS_VISIBLE, 60, 40, 20, 20,
                                  parent.m_hWnd, reinterpret_cast<HMENU>(57604), nullptr, nullptr);
    // TRUE asks for push buttons without a handler to be disabled, which is what turns off 57604.
    parent.UpdateDialogControls(&parent, TRUE);
    EXPECT_TRUE(IsWindowEnabled(save));
    EXPECT_FALSE(IsWindowEnabled(print));
    EXPECT_FALSE(IsWindowEnabled(orphan));
    // Not a button: left alone for want of a handler.
    EXPECT_TRUE(plain.IsWindowEnabled());
}

TEST_F(CWndRouting, MenuItemsTakeTheirStateFromUpdateHandlers)
{
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 57603, u"&Save");
    AppendMenuW(menu, MF_STRING, 57607, u"&Print");
    AppendMenuW(menu, MF_STRING, 57604, u"&Close");
    CCmdUI state;
    state.m_hMenu = menu;
    state.m_nIndexMax = 3;
    // DoUpdate works on the item at m_nIndex, so index and id must move together. Save stays
    // enabled, Print is greyed by its handler, and Close is greyed because TRUE disables items
    // that have none.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = GetMenuItemID(menu, static_cast<int>(state.m_nIndex));
        state.DoUpdate(&parent, TRUE);
    }
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION) & MF_GRAYED, 0u);
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(menu, 2, MF_BYPOSITION) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));

    // The loop left the index at 3, past the last item, so it is set back to the first before that
    // item is changed.
    state.m_nIndex = 0;
    state.SetRadio(TRUE);
    state.SetText(u"Save &All");
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
    char16_t text[32] = {};
    info.dwTypeData = text;
    // Going in, cch is the room in the text buffer; with no size given, no text would be copied.
    info.cch = 32;
    ASSERT_TRUE(GetMenuItemInfoW(menu, 0, TRUE, &info));
    EXPECT_EQ(std::u16string(text), u"Save &All");
    // A radio mark takes two bits: the type selects the bullet shape and the state says that it is
    // shown.
    EXPECT_NE(info.fType & MFT_RADIOCHECK, 0u);
    EXPECT_NE(info.fState & MFS_CHECKED, 0u);
    DestroyMenu(menu);
}

TEST_F(CWndRouting, ToolHitTestNamesTheChildControlUnderThePoint)
{
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    // The point lies inside the second control, which spans 30 to 50 across and 0 to 20 down, so
    // its id 6 comes back.
    EXPECT_EQ(parent.OnToolHitTest(CPoint(35, 5), &info), 6);
    EXPECT_EQ(info.hwnd, parent.m_hWnd);
    // With TTF_IDISHWND set, uId holds the control's window handle and not its id, while hwnd
    // names the parent. The text is left to be asked for later.
    EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(plain.m_hWnd));
    EXPECT_NE(info.uFlags & TTF_IDISHWND, 0u);
    EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACKW);
    // Nothing but the window itself there.
    EXPECT_EQ(parent.OnToolHitTest(CPoint(150, 80), &info), -1);
}

// A window of another thread: its object is that thread's, and a notify
// message to it is posted rather than sent.
class WorkerWnd : public CWnd {
public:
    // Runs on the worker's thread, so the count is changed under the lock that the waiting test
    // also holds when it reads it.
    LRESULT OnPing(WPARAM wParam, LPARAM)
    {
        std::lock_guard<std::mutex> held(*lock);
        pings += static_cast<int>(wParam);
        changed->notify_all();
        return 0;
    }
    // Both belong to the test and are only borrowed; they must be set before the first ping
    // arrives.
    std::mutex* lock = nullptr;
    std::condition_variable* changed = nullptr;
    int pings = 0;
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(WorkerWnd, CWnd)
LUM_ON_MESSAGE(WM_USER + 1, OnPing)
LUM_END_MESSAGE_MAP()

TEST_F(CWndRouting, AnotherThreadsWindowsKeepTheirOwnObjects)
{
    std::mutex lock;
    std::condition_variable changed;
    HWND workerHwnd = nullptr;
    WorkerWnd* worker = nullptr;
    // A window belongs to the thread that creates it, so the object is made, served and destroyed
    // entirely in here.
    std::thread thread([&] {
        WorkerWnd wnd;
        wnd.lock = &lock;
        wnd.changed = &changed;
        wnd.CreateEx(0, nullptr, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
        {
            // Handle and object pointer are published together under the lock, so the test, once
            // it sees the handle, can rely on the pointer as well.
            std::lock_guard<std::mutex> held(lock);
            workerHwnd = wnd.m_hWnd;
            worker = &wnd;
        }
        changed.notify_all();
        MSG msg;
        // GetMessageW returns 0 for WM_QUIT, which ends the loop; pings are delivered by the
        // dispatch.
        while (GetMessageW(&msg, nullptr, 0, 0) > 0)
            DispatchMessageW(&msg);
        // Only the owning thread may destroy a window, so this is done here and not by the test.
        wnd.DestroyWindow();
    });
    std::unique_lock<std::mutex> held(lock);
    // The condition is tested under the lock, so a signal sent before the wait began is not lost.
    changed.wait(held, [&] { return workerHwnd != nullptr; });
    held.unlock();

    // The map from handles to objects is kept per thread: here the worker's handle has no
    // permanent object, and FromHandle makes a temporary one that differs from the worker's own.
    EXPECT_EQ(CWnd::FromHandlePermanent(workerHwnd), nullptr);
    CWnd* here = CWnd::FromHandle(workerHwnd);
    ASSERT_NE(here, nullptr);
    EXPECT_NE(here, static_cast<CWnd*>(worker));
    // The call does not wait for the other thread, so success says nothing about the handler
    // having run; the wait below does.
    EXPECT_TRUE(here->SendNotifyMessage(WM_USER + 1, 2, 0));

    held.lock();
    // The ping carried 2 in wParam and the count began at 0, so 2 means it arrived exactly once.
    // The worker is still in its loop, which keeps its object alive for this read.
    changed.wait(held, [&] { return worker->pings == 2; });
    held.unlock();
    // The quit goes to the thread's queue, found from the window's handle; PostQuitMessage would
    // reach only the calling thread.
    PostThreadMessageW(GetWindowThreadProcessId(workerHwnd, nullptr), WM_QUIT, 0, 0);
    // Joining comes before the check because the worker destroys its window after leaving its
    // loop. It also keeps the lock and the condition alive for as long as the worker can use them.
    thread.join();
    EXPECT_FALSE(IsWindow(workerHwnd));
}

}  // namespace CWndRoutingTest
