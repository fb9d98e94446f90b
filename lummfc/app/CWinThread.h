// CWinThread: the user-interface thread's message pump. Run takes each
// message and, unless PreTranslateMessage takes it, translates and
// dispatches it; when the queue empties it calls OnIdle with a count that
// starts at 0 and grows until OnIdle answers FALSE or a message arrives.
//
// PreTranslateMessage offers a message to the PreTranslateMessage of its
// window and of each parent up to the main frame (whose accelerators are
// translated there); a message of a window outside the main frame (a
// modeless dialog) still reaches the main frame's.
//
// OnIdle(0) brings the main frame and its bars up to date
// (WM_IDLEUPDATECMDUI); OnIdle(1) deletes the temporary window objects.
#pragma once

#include "lummfc/window/CWnd.h"

class CWinThread : public CCmdTarget {
    LUM_DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    virtual BOOL InitInstance();
    // The exit code: WM_QUIT's wParam.
    virtual int ExitInstance();
    virtual int Run();
    // One message: FALSE when it was WM_QUIT.
    virtual BOOL PumpMessage();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // TRUE asks for another call with the next count.
    virtual BOOL OnIdle(LONG lCount);
    // FALSE for messages that do not start a new idle phase (a mouse move
    // to the same point, paint, the caret's timer).
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd();

    CWnd* m_pMainWnd = nullptr;
    DWORD m_nThreadID = 0;
    MSG m_msgCur{};

protected:
    // A message of the thread itself (no window); TRUE when taken.
    virtual BOOL ProcessThreadMessage(MSG* pMsg);

private:
    POINT m_ptCursorLast{-1, -1};
    UINT m_nMsgLast = 0;
};

// The application's thread (null without an application).
CWinThread* AfxGetThread();
// The application's main window (null without one).
CWnd* AfxGetMainWnd();
