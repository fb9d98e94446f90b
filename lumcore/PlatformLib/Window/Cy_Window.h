// Cy_Window: the engine's system window. One object per top-level, popup
// or child window that shows a canvas tree: it creates the system window
// with its back buffer and keyboard filter, links the window handle to the
// object, runs the window procedure, converts every Windows message into an
// engine message record and dispatches it into the canvas tree, and carries
// the window's engine timers, kinetic-scroll list, focus and capture side
// and control messages.
//
// Derived windows (platform window, wait window, the IDE's and the design
// library's windows) call the 21 virtual operations below by slot, so their
// order is part of the interface and must not change.
//
// Threads: a window and its canvases belong to the thread that created the
// window and have no locks of their own. Three locks guard what other
// threads touch: the timer lock (the timer table), the dirty lock (the
// invalidate rectangle and the dirty list) and the list lock (the
// kinetic-scroll list). Other threads reach the window only by invalidating
// or through the control messages.
#pragma once

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumbase/object/Cy_Object.h"
#include "platform/sync/CriticalSection.h"
#include "platform/sync/Mutex.h"
#include "platform/window/WinDef.h"

#include <atomic>
#include <cstdint>
#include <vector>

class Cy_InputHandler;
class Cy_Painter;
class Cy_PlatformGlobal;
class Cy_Variant;
class Cy_XString;

// Creation flags: Windows style bits and engine options mixed.
enum : DWORD {
    CY_WNDFLAG_OVERLAPPEDWINDOW = 0x1,
    CY_WNDFLAG_TOUCHLIST = 0x2,
    CY_WNDFLAG_TOUCHWINDOW = 0x4,
    CY_WNDFLAG_TOPMOST = 0x8,
    CY_WNDFLAG_MODAL = 0x10,
    CY_WNDFLAG_CAPTURE_ON_FOCUSLOSS = 0x20,  // like modal, focus loss to it releases the capture
    CY_WNDFLAG_AUTHDIALOG = 0x100,
    CY_WNDFLAG_LAYERED = 0x1000,
};

// The engine's internal system timers (canvas timers take ids from 1 up).
enum : UINT {
    CY_TIMER_HOVER = 65537,    // one shot; comes back as engine code 1027
    CY_TIMER_PUSH = 65538,     // re-armed at 50 ms while the button is held; code 1028
    CY_TIMER_KINETIC = 65539,  // the kinetic-scroll tick, 20 ms
};

// Window extra bytes: the marker at 0, the window-type slot at 4 (always 0),
// the object at 8.
constexpr int CY_WINDOW_EXTRA_BYTES = 16;
constexpr int CY_WINDOW_EXTRA_MARKER = 0;
constexpr int CY_WINDOW_EXTRA_TYPE = 4;
constexpr int CY_WINDOW_EXTRA_OBJECT = 8;
constexpr uint32_t CY_WINDOW_MARKER = 0x12345678;

// A row of a window class's message map (what _GetMessageMap and
// _GetMessageMap2 return: rows ending with a row whose handler is null).
// A first-map handler is called for the first row of the record's code and
// the message counts as handled; a second-map handler is called for every
// row of the code and answers whether it handled the message.
using CY_WINDOW_MSGMAP_HANDLER = int32_t (*)(Cy_Window* window, Cy_Canvas* canvas, CY_WINDOW_MESSAGE_ARGUMENT* record);
struct CY_WINDOW_MSGMAP_ENTRY {
    uint32_t code;
    CY_WINDOW_MSGMAP_HANDLER handler;
};

struct Cy_AuthDialogState;

class Cy_Window : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_Window();
    ~Cy_Window() override;

    const char* GetTypeName() const override;
    int32_t ProcessMessageMap(void* record, int& handled) override;

    // --- the window's own virtual operations, in slot order ---------------------
    virtual void Destroy();
    virtual LRESULT ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int& handled);
    // 2 (CY_WINDOWTYPE_WINDOW); the canvas header holds the kinds.
    virtual _CYWINDOWTYPE GetWindowType() const;
    virtual int SetVisible(int visible);
    virtual int CanAcceptFocus();
    virtual int SetCanvasRect(const Cy_Rect& rect);
    virtual UINT SetTimer(Cy_Object* object, UINT id, UINT elapse);
    virtual int KillTimer(Cy_Object* object, UINT id);
    virtual Cy_Canvas* HitTestCanvases(Cy_Point point) const;
    virtual int32_t DispatchWindowMessage(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled);
    virtual int32_t OnPaintBefore(Cy_Painter& painter);
    virtual int32_t OnPaint(Cy_Painter& painter);
    virtual void InvalidateWindow();
    virtual void InvalidateRect(const Cy_Rect* rect, int notify);
    virtual void UpdateWindow();
    virtual int32_t OnPaintClient(Cy_Painter& painter);
    // WM_GETOBJECT: the accessible objects of the window's component and
    // of its caret.
    LRESULT OnGetObject(WPARAM wParam, LPARAM lParam, int& handled);
    virtual int InitSystemDragDrop();
    virtual int DestroySystemDragDrop();
    virtual int32_t DrawLayeredWindow(int flags);
    virtual void ClearWindowQueueMessageEx(const Cy_Object* object);
    virtual int32_t ReservedMethod(int kind, void* p, int a, void** out);

    // --- invalidation and painting (Cy_WindowPaint.cpp) --------------------------
    // Stores whether the back buffer is out of date; answers the previous
    // value. Canvas invalidation marks it with 1.
    int ExchangeUpdateBitmap(int outOfDate);
    // Grows the invalidate rectangle by rect (the all-zero rectangle means
    // nothing was invalidated yet).
    void ExpandInvalidateRect(const Cy_Rect& rect);
    // Merges rect into the dirty list.
    void AddInvalidateRect(const Cy_Rect& rect);
    Cy_Rect GetInvalidateRect();
    void ClearInvalidateRect();
    // A copy of the areas still to be rendered.
    std::vector<Cy_Rect> GetDirtyList();
    // Whether the whole window waits to be rendered already, and (notify 1)
    // to be painted: another InvalidateRect would add nothing, so a
    // canvas need not work out where it lies. Creating a tree of
    // components invalidates every canvas of it, each at the depth it
    // has; with the window wholly invalid, none of them walks up.
    bool IsWhollyInvalid(int notify);
    // Before the window's first paint nothing of it is on the screen, and
    // that paint renders all of it: a repaint request is widened to the
    // whole window here (answers true), so that the canvases of a tree
    // being created need not work out where they lie, level by level.
    // Answers false once the window was painted, or without a window.
    bool WidenBeforeFirstPaint(int notify);
    // The WM_PAINT and WM_SYNCPAINT road: renders what was invalidated into
    // the back buffer and presents it. Answers 0.
    LRESULT OnPaintWnd();
    // The paint lock, held by every paint of an engine window on whichever
    // thread: the painters share process-wide drawing state (the master
    // alpha of opacity groups, the glyph tables), so a layer that draws
    // with a painter of its own beside the engine's windows (the IDE's
    // framework) holds it too while it draws: CyPaintLock (Cy_Painter.h),
    // which such a layer takes without the window class. Re-entrant.
    static plat::CriticalSection& PaintLock();
    // The rendering worker's pass: under the paint lock, renders the whole
    // tree when the back buffer is out of date and copies the buffer to
    // target's client area.
    void RenderForRequest(HWND target);
    LRESULT OnEraseBKGND(HWND hwnd, HDC dc);

    // --- creation and the window procedure --------------------------------------
    // 1 when the system window exists (for a modal window: once its loop
    // ended), 0 when it or the input handler could not be made; with the
    // dialog flag, the dialog's answer.
    [[nodiscard]] int Create(DWORD flags, int x, int y, int width, int height, HWND parent);
    static LRESULT _CyWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT _CyDlgWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void SetDialogParam(void* param) { m_dialogParam = param; }
    // The proxy-authentication dialog's procedure (lParam of WM_INITDIALOG
    // is the window) and the state of the dialog the window runs.
    static INT_PTR _CyAuthDlgWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    Cy_AuthDialogState* GetAuthDialogState() const { return m_authDialog; }
    void* GetDialogParam() const { return m_dialogParam; }

    // --- lookup --------------------------------------------------------------------
    static Cy_Window* GetWindowObject(HWND hwnd);
    static Cy_Window* GetWindowObject(const Cy_Point& screenPoint);
    static Cy_Window* GetWindow(HWND hwnd, UINT cmd);
    static int GetWindowType(HWND hwnd);
    static Cy_Window* GetCapturedWindow();
    HWND GetWindowHandle() const { return m_hwnd; }
    HWND GetParentHandle() const { return m_parentHwnd; }
    HWND GetHostHandle() const { return m_hostHwnd; }
    void SetHostHandle(HWND host) { m_hostHwnd = host; }
    Cy_Canvas* GetAttachedCanvas() const { return m_rootCanvas; }
    Cy_Object* GetAttachedObject() const { return m_attachedObject; }
    Cy_Painter* GetPainter() const { return m_painter; }
    // The window of the parent (or owner) handle given at creation; none
    // when that handle has no window object or is gone.
    Cy_Window* GetParentWindow() const { return m_parentHwnd ? GetWindowObject(m_parentHwnd) : nullptr; }
    Cy_Canvas* GetDragSourceCanvas() const;
    const Cy_Rect& GetCanvasRect() const { return m_canvasRect; }
    Cy_InputHandler* GetInputHandler() const { return m_inputHandler; }
    const std::vector<Cy_Window*>& GetChildWindows() const { return m_childWindows; }
    int IsModal() const { return m_modal; }
    int IsLayered() const { return m_layered; }
    int HasCaptureOnFocusLossFlag() const { return m_flag20; }

    // --- attachment ----------------------------------------------------------------
    Cy_Canvas* AttachCanvas(Cy_Canvas* canvas, int checkCreated);
    Cy_Canvas* DetachCanvas();
    int AttachObject(Cy_Object* object);
    Cy_Object* DetachObject();
    void SetPlatformGlobal(Cy_PlatformGlobal* global);
    // The stored global, else the root canvas's component's (then stored).
    Cy_PlatformGlobal* GetPlatformGlobal();

    // --- timers and kinetic scrolling -------------------------------------------
    int AllKillTimer(Cy_Object* object);
    void AddKineticScrollCanvas(Cy_Canvas* canvas);
    void DelKineticScrollCanvas(Cy_Canvas* canvas);
    size_t GetKineticScrollCount();
    bool IsKineticScrollCanvas(const Cy_Canvas* canvas);

    // A canvas of this window is going away: every reference the window
    // keeps to it (pointer, key-down and pending focus canvas, timer
    // entries, kinetic-scroll entries) is dropped, and its timers killed.
    // The canvas's destruction calls this on its root window.
    void OnCanvasDestroyed(Cy_Canvas* canvas);

    // --- conversion (see ConvertToWindowMsg) ------------------------------------
    // Fills a record from a Windows message; 0 only for a control message
    // whose lParam is null (the record is then not usable), else 1.
    int ConvertToWindowMsg(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                           CY_WINDOW_MESSAGE_ARGUMENT* record);
    int ConverToMouseMessage(CY_WINDOW_MESSAGE_ARGUMENT* record);
    int ConvertToInputMessage(CY_WINDOW_MESSAGE_ARGUMENT* record);
    Cy_Canvas* GetKeyDownCanvas() const { return m_keyDownCanvas; }
    // 1 for the keys an IME keeps as VK_PROCESSKEY while composing.
    static int IsProcessKey(UINT virtualKey);

    // --- dispatch, pointer enter and leave ----------------------------------------
    Cy_Canvas* GetHitTestCanvases(Cy_Point point) const { return HitTestCanvases(point); }
    LRESULT ProcessMouseEnterLeave(CY_WINMSG_MOUSE_ARG* record, int checkCapture);
    int32_t ProcessMouseEnterLeave2(CY_WINMSG_MOUSE_ARG*) { return 0; }
    LRESULT FireMouseEnterLeave(Cy_Canvas* from, Cy_Canvas* to, CY_WINMSG_MOUSE_ARG* record, int leaving);
    int GetCommonBaseCanvas(Cy_Canvas* oldCanvas, Cy_Canvas* newCanvas, Cy_Canvas** common);
    int32_t ProcessMouseHover(CY_WINMSG_MOUSE_ARG* record);
    Cy_Canvas* GetPointerCanvas() const { return m_pointerCanvas; }
    void SetPointerCanvas(Cy_Canvas* canvas) { m_pointerCanvas = canvas; }
    // 1 while the system reports the left button down.
    static int CyGetKeyStateLButton();
    // 1 while Ctrl, Alt or the mode-change key is down.
    static int CyGetKeyStateCtrl();
    static int CyGetKeyStateMenu();
    static int CyGetKeyStateModeChange();
    // The key's state at this moment rather than at the current message:
    // negative while it is down. The mouse buttons are the logical ones, so
    // with the buttons swapped the left button reads the right one.
    static SHORT CyGetAsyncKeyState(int virtualKey);

    // --- focus and capture ---------------------------------------------------------
    Cy_Canvas* GetFocus();
    Cy_Canvas* SetFocus(int flag);
    void OnWinSetFocus(HWND hwnd, int& handled);
    void OnWinKillFocus(HWND newFocus, int& handled);
    int CanFireFocusEvent(Cy_Canvas* canvas, int kind);
    Cy_Canvas* GetCapture();
    Cy_Canvas* SetCapture();
    int ReleaseCapture();
    int GetFocusPhase() const { return m_focusPhase; }
    // Stores value unless the phase is still 0.
    void SetFocusPhase(int value);
    // Answers the phase and stores 1.
    int ResetFocusPhase();
    Cy_Canvas* GetPendingFocusCanvas() const { return m_pendingFocusCanvas; }
    void SetPendingFocusCanvas(Cy_Canvas* canvas) { m_pendingFocusCanvas = canvas; }

    // --- control messages --------------------------------------------------------
    [[nodiscard]] int PostWindowMessage(UINT code, int parameter, Cy_Variant* arguments,
                                        CY_WINDOW_MESSAGE_CALLBACK callback);
    [[nodiscard]] int PostWindowMessageEx(UINT code, int parameter, Cy_Variant* arguments,
                                          CY_WINDOW_MESSAGE_CALLBACK callback);
    int SendWindowMessage(UINT code, int parameter, Cy_Variant* arguments, Cy_Variant* result);
    int SendWindowMessageEx(UINT code, int parameter, Cy_Variant* arguments, Cy_Variant* result);
    static LRESULT PostMessageX(HWND hwnd, UINT message, UINT wParam, const char* text);
    static LRESULT SendMessageX(HWND hwnd, UINT message, UINT wParam, const char* text);
    static LRESULT PostMessageX(HWND hwnd, UINT message, UINT wParam, LPARAM lParam);
    static LRESULT SendMessageX(HWND hwnd, UINT message, UINT wParam, LPARAM lParam);
    LRESULT SetText(const Cy_XString& text);
    // Control records for a window handle, shared with the canvas's own
    // control messages. Create answers null when memory runs out. Post and
    // Send take the record over: 0 when it was delivered, -1 (record freed)
    // when there is no window or the post failed. A send from the window's
    // thread is a SendMessageW; from another thread it waits until the
    // window has dispatched the record, or died without taking it.
    static CY_WINDOW_CONTROL_RECORD* CreateControlRecord(Cy_Canvas* target, UINT code, int parameter,
                                                         Cy_Variant* arguments, Cy_Variant* result,
                                                         CY_WINDOW_MESSAGE_CALLBACK callback);
    static void FreeControlRecord(CY_WINDOW_CONTROL_RECORD* record);
    // A record for one SendControlRecord, to be kept in the sender's own
    // storage (senderOwned set).
    static CY_WINDOW_CONTROL_RECORD SenderRecord(Cy_Canvas* target, UINT code, int parameter, Cy_Variant* arguments,
                                                 Cy_Variant* result);
    [[nodiscard]] static int PostControlRecord(HWND hwnd, UINT message, CY_WINDOW_CONTROL_RECORD* record);
    // PostWindowMessage for a handle, for threads that must not touch the
    // window object: 0, or -1 (arguments left to the caller) when the
    // record could not be made or posted.
    [[nodiscard]] static int PostHandleMessage(HWND hwnd, UINT code, int parameter, Cy_Variant* arguments,
                                               CY_WINDOW_MESSAGE_CALLBACK callback);
    // SendWindowMessage for a handle, the same way: 0 once the window has
    // dispatched the record, -1 when there is no such window or it died
    // without taking it.
    static int SendHandleMessage(HWND hwnd, UINT code, int parameter, Cy_Variant* arguments, Cy_Variant* result);
    [[nodiscard]] static int SendControlRecord(HWND hwnd, UINT message, CY_WINDOW_CONTROL_RECORD* record);
    // The registered message numbers ("WM_Quintavela_CONTROL_MESSAGE" and
    // its "_EX" twin), registered on first use.
    static UINT GetControlMessage();
    static UINT GetControlMessageEx();
    // Asked of every message on its way in, so answered in place.
    static bool IsControlMessage(UINT message)
    {
        return message != 0 &&
               (message == Cy_Canvas::WM_WINDOW_MESSAGE || message == Cy_Canvas::WM_WINDOW_MESSAGE_EX);
    }
    // With fail set, a record sent from another thread that this window
    // completes without dispatching it (its queue cleared, the window
    // destroyed) answers -1 to its sender instead of 0.
    void SetFailUndispatchedSends(bool fail) { m_failUndispatchedSends = fail; }
    // On the window's thread: every control record still queued that
    // another thread sent and whose first argument holds object is
    // completed undispatched, its sender's call answering -1; the other
    // records stay queued in their order. For an object going away while a
    // worker waits on a send to it. The number of records given back.
    int CancelSentRecords(const Cy_Object* object);
    // Called while a converted control record is dispatched: its sender,
    // when it waits on another thread, gets -1. Other records are left
    // alone.
    static void RefuseControlRecord(const CY_WINDOW_MESSAGE_ARGUMENT* record);

    // --- modal registration and state used by the modal loops ---------------------
    int GetRefDisable() const { return m_modalDisableCount; }
    int GetRefDisableByModalAsync() const { return m_asyncDisableCount; }
    int IsModalLoopExit() const { return m_modalLoopExit; }
    int IsCanvasDispatchBlocked() const { return m_canvasDispatchBlocked; }
    void SetCanvasDispatchBlocked(int blocked) { m_canvasDispatchBlocked = blocked; }
    int IsDragDropWanted() const { return m_dragDropWanted; }
    void SetDragDropWanted(int wanted) { m_dragDropWanted = wanted; }
    int GetKeepFullWindowDrag() const { return m_keepFullWindowDrag; }
    void SetKeepFullWindowDrag(int keep) { m_keepFullWindowDrag = keep; }
    int IsLeftPressDispatching() const { return m_leftPressDispatching; }
    void SetReleaseCaptureAfterPress(int release) { m_releaseCaptureAfterPress = release; }
    void** GetExtensionSlots() { return m_extension; }
    int IsStrictModal() const { return m_strictModal; }
    int IsHotkeyConsumed() const { return m_hotkeyConsumed; }

    // --- modal windows and message loops (Cy_WindowModal.cpp) ---------------------
    // The loop of a window made with the modal flag; 1.
    int RunModalWindow();
    // The loop of a tracked popup: 0 when the window went away or a quit
    // arrived, -1 when a close-form or exit request (posted again) ended it.
    [[nodiscard]] int RunModalLoop(DWORD flags);
    // The engine's own look at a message before the system translates it:
    // canvas pre-translation and frame hotkeys; 1 when it was consumed.
    int WalkPreTranslateTree(MSG& msg);
    // The attached component's accelerators; -1 without a component.
    int TranslateAcceleratorW(MSG& msg);
    // Enabling counted per caller kind: modal windows and the asynchronous
    // modal forms each hold their own count, and the window is enabled
    // only when both are back to 0.
    void SetEnableByRef(int enable);
    int SetEnable(int enable);
    int GetEnable();
    // The window a modal window over this one disables and enables.
    Cy_Window* GetOwnerRoot();

    // --- window services (Cy_WindowServices.cpp) ------------------------------------
    int GetClientRect(Cy_Rect& rect);
    int GetWindowRect(Cy_Rect& rect);
    static int32_t GetWindowPos(HWND hwnd, Cy_Rect& rect);
    int ClientToScreen(Cy_Point& point);
    int ScreenToClient(Cy_Point& point);
    static int IsChild(HWND parent, HWND child);
    int GetShowStatus();
    // 90 normal, 91 minimised, 92 maximised.
    int GetWindowPlacement();
    int IsIconic();
    void MoveWindow(int x, int y, int cx, int cy);
    void MoveWindow(int x, int y);
    void ResizeWindow(int cx, int cy);
    int SetWindowPos(Cy_Window* after, int x, int y, int cx, int cy, UINT flags);
    // 0 when every window moved (or grew) in one batch, -1 when a step failed.
    static int MoveWindows(int dx, int dy, const std::vector<Cy_Window*>& windows);
    static int ResizeWindows(int dw, int dh, const std::vector<Cy_Window*>& windows);
    int BringWindowToTop();
    int SetBorderType(int, int, int, int) { return 0; }
    int IsVisible();
    int ShowWindow(int cmd);
    int ModifyStyle(DWORD remove, DWORD add, UINT swpFlags);
    void SendSysCommand(DWORD command);
    HMENU GetSystemMenu(int revert);
    BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
    BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id);
    BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
    static HWND FindWindowW(const Cy_XString& className, const Cy_XString& title);
    HICON SetIcon(HICON icon, UINT kind);
    HICON SetDefaultIcon(UINT kind);
    static HCURSOR SetCursor(HCURSOR cursor);
    static HCURSOR GetCursor();
    HCURSOR SetCursor(int cursorType);
    // Tells the cursor's accessible object, when clients have asked for it.
    void NotifyCursorAccessible(int cursorType);
    void SetNcHittestCursor(int hitTest);
    static int CyGetCurrentMousePoint(Cy_Point* point);
    // Text on the clipboard: format 13 (UTF-16) or 1 (the locale's code
    // page) from or into a Cy_XString; other formats answer 0.
    static int CySetClipBoardData(UINT format, void* text);
    static int CyGetClipBoardData(UINT format, void* text);
    static int GetSystemMetrics(int index);
    static DWORD GetSysColor(int index);
    int MessageBoxX(const char* text, const char* caption, UINT type);
    static int MessageBoxW(Cy_Window* owner, const char* text, const char* caption, UINT type);
    void SetWindowRegion(Cy_Rect area, int redraw);
    void RecalcWindowRegion(const Cy_Object* border, const Cy_Object* borderType);
    // The module instance the library's own icons and cursors load from;
    // none until the host records it.
    static void SetModuleInstance(HINSTANCE instance);

private:
    struct TimerEntry {
        UINT systemId;
        Cy_Canvas* canvas;
        UINT callerId;
    };

    void DetachAfterDestroy();
    static bool IsPrimaryButtonDown();
    void SetupDialog(HWND hwnd);
    void KillCanvasTimers(Cy_Canvas* canvas);
    bool FindTimer(UINT systemId, Cy_Canvas** canvas, UINT* callerId);
    LRESULT ConvertAndDispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int& handled);
    int RunWindowMessageMaps(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled);
    void KineticTick();
    void ModalRegistration();
    int ConvertControlMessage(CY_WINDOW_MESSAGE_ARGUMENT* record);
    void ConvertSize(CY_WINDOW_MESSAGE_ARGUMENT* record);
    Cy_Canvas* CapturedOrRoot();
    Cy_Canvas* CapturedCanvas();
    Cy_Canvas* FocusedCanvas();
    LRESULT SendToCanvas(Cy_Canvas* canvas, CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled);
    LRESULT SendEnterLeave(Cy_Canvas* canvas, CY_WINMSG_MOUSE_ARG* record, uint32_t code);
    void EndEngineDrag();
    int32_t ProcessMouseLeaveMessage(CY_WINMSG_MOUSE_ARG* record);
    Cy_Canvas* LocateDropCanvas(CY_WINMSG_MOUSE_ARG* record, Cy_Window** where);
    // Takes a canvas that is going away out of the control records still
    // queued for it.
    static void ForgetCanvasInQueuedRecords(Cy_Canvas* canvas);
    // Drops the text copies PostMessageX made for a window: the one at
    // text once its message was handled, or all of them (text null).
    static void ReleasePostedTexts(HWND hwnd, const void* text);
    void CompleteControlRecord(CY_WINDOW_CONTROL_RECORD* record, bool dispatched);
    void CompletePendingControlMessages();
    void UnlinkFromHandle(HWND hwnd);
    UINT HoverDelay(bool push);
    void DisableForModal(Cy_Window* except);
    void EnableForModal(Cy_Window* except);
    void LockAllFrames();
    void UndoModalDisabling();
    bool IsForeignToModal(HWND hwnd);
    int PreTranslateForLoop(MSG& msg);
    // A button press on this disabled window: 1 when a modal window was
    // activated in its place.
    int ActivateForDisabledClick();

    void* m_dialogParam = nullptr;
    int32_t m_hotkeyConsumed = 0;
    int32_t m_dragDropWanted = 1;
    int16_t m_modalDisableCount = 0;
    int16_t m_asyncDisableCount = 0;
    int32_t m_modalLoopExit = 0;
    std::vector<Cy_Window*> m_childWindows;
    int32_t m_dragStarted = 0;
    int32_t m_leftButtonDown = 0;
    uint32_t m_lastMouseLow = 0xFFFFFFFFu;  // no position yet
    uint32_t m_lastMouseHigh = 0xFFFFFFFFu;
    std::vector<TimerEntry> m_timers;
    plat::CriticalSection m_timerLock;
    int32_t m_leftPressDispatching = 0;
    int32_t m_releaseCaptureAfterPress = 0;
    plat::CriticalSection m_listLock;
    // Every repaint request takes this lock and every paint once more; it
    // guards plain values and is never taken again inside, so it is a
    // plain mutex rather than a section that may be entered twice.
    plat::Mutex m_dirtyLock;
    Cy_Rect m_invalidateRect LUM_GUARDED_BY(m_dirtyLock);
    std::vector<Cy_Rect> m_dirtyList LUM_GUARDED_BY(m_dirtyLock);
    // The window's own update region is the whole window: set by an
    // invalidation of it all that notified, cleared by the paint.
    bool m_wholeNotified LUM_GUARDED_BY(m_dirtyLock) = false;
    // Set by the first paint (see WidenBeforeFirstPaint); read by the
    // animation thread's requests too.
    std::atomic<bool> m_painted{false};
    HWND m_hwnd = nullptr;
    HWND m_parentHwnd = nullptr;
    HWND m_hostHwnd = nullptr;
    Cy_Rect m_canvasRect;
    int32_t m_layered = 0;
    int32_t m_modal = 0;
    int32_t m_flag20 = 0;
    // Set by canvases of any thread on every repaint request, read and reset
    // by the paint under the dirty lock: an atomic, so the request needs no
    // lock of its own.
    std::atomic<int32_t> m_backBufferOutOfDate{1};
    // The storage of the dirty list a paint took, kept for the next paint
    // to hand back (touched only under the paint lock).
    std::vector<Cy_Rect> m_spareAreas;
    int32_t m_canvasDispatchBlocked = 0;
    int32_t m_focusPhase = 0;
    Cy_Canvas* m_pendingFocusCanvas = nullptr;
    Cy_Canvas* m_rootCanvas = nullptr;
    Cy_Object* m_attachedObject = nullptr;
    Cy_Canvas* m_pointerCanvas = nullptr;
    int32_t m_keepSystemWindow = 0;
    Cy_Painter* m_painter = nullptr;  // counted
    int32_t m_layeredStyleApplied = 0;
    Cy_InputHandler* m_inputHandler = nullptr;  // counted
    int32_t m_keepFullWindowDrag = 0;
    Cy_Object* m_cursorAccessible = nullptr;
    Cy_AuthDialogState* m_authDialog = nullptr;
    // Runs the credentials dialog at (x, y) over the request set with
    // SetDialogParam: 1 for OK, 0 for Cancel or closed, -1 when it cannot
    // open.
    int RunAuthDialog(int x, int y);
    Cy_PlatformGlobal* m_global = nullptr;
    Cy_Canvas* m_keyDownCanvas = nullptr;
    std::vector<Cy_Canvas*> m_kineticList;
    int32_t m_strictModal = 0;
    // Slot 0 given by ReservedMethod kind 0, slot 1 the deferred-hide flag
    // (a Cy_Boolean), slot 2 the show state (a heap int), slot 3 free.
    void* m_extension[4] = {};
    // Set while WM_DESTROY tears the object down: the system window is
    // already on its way out and must not be destroyed again.
    bool m_systemWindowDying = false;
    // What RunModalWindow disabled, by handle, for Destroy to undo: the
    // owner root and the frame windows of the "all" lock.
    HWND m_modalOwnerRoot = nullptr;
    std::vector<HWND> m_lockedFrames;
    bool m_modalDisabled = false;
    bool m_failUndispatchedSends = false;

    // The last hit test and the eras it was made in (see HitTestCanvases);
    // the canvas is not held: while the eras stand it is in the tree.
    struct HitMemo {
        Cy_Point point;
        const Cy_Canvas* root = nullptr;
        Cy_Canvas* hit = nullptr;
        uint64_t bounds = 0, status = 0, style = 0;
        bool valid = false;
    };
    mutable HitMemo m_hitMemo;
    void ForgetHitTest();
};
