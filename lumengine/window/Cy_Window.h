// The script runtime's native window: one system window of the engine's
// own class, with its scene graph, its 32-bit back buffer and painter, its
// script event table and timers, and its child windows.
//
// Other threads reach a window only through PostWindowMessage and
// SendWindowMessage: a record (CY_WNDMSG_RECORD) travels under the
// registered message "WM_ZOVERUZEDO14_CONTROL_MESSAGE" and is dispatched
// on the window's thread. A window is counted; the handle map, queued
// commands and message parameters hold references, so the object outlives
// every record and command that names it.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"
#include "lumengine/platform/Cy_HandleMapT.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_CallbackTimer.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumengine/window/Cy_ScriptFunction.h"
#include "lumengine/window/Cy_WndMsgParam.h"
#include "platform/sync/CriticalSection.h"
#include "platform/window/WinDef.h"

#include <atomic>
#include <initializer_list>
#include <cstdint>
#include <vector>

namespace lumrt {

class Cy_EventHandler;
class Cy_Painter;
class Cy_PlatformGlobal;
class Cy_SGNode;
class Cy_SGWrapperNode;
class Cy_TooltipWindow;
struct Cy_SGElement;

class LUMRT_API Cy_Window : public Cy_Object {
public:
    // Engine codes of WindowMessageProc.
    static constexpr uint32_t kMsgHover = 0x700;
    static constexpr uint32_t kMsgRendered = 0x701;
    static constexpr uint32_t kMsgDataResult = 0x702;
    static constexpr uint32_t kMsgNodeNotify = 0x703;
    static constexpr uint32_t kMsgSetCursor = 0x704;
    static constexpr uint32_t kMsgLoadFailure = 0x705;
    static constexpr uint32_t kMsgCreated = 0xC00;
    static constexpr uint32_t kMsgClose = 0xC01;
    static constexpr uint32_t kMsgDestroy = 0xD01;
    static constexpr uint32_t kMsgMoveWindow = 0xD0C;
    static constexpr uint32_t kMsgSetRegion = 0xD0D;

    // Window long 0 of every engine window; the object sits at byte 8.
    static constexpr uint32_t kMarker = 0x20140903;
    static constexpr int kObjectLong = 8;
    static constexpr int kExtraBytes = 16;

    // Engine style bits of Create.
    static constexpr unsigned long kStyleOverlapped = 0x1;
    static constexpr unsigned long kStyleSubPopup = 0x8;
    static constexpr unsigned long kStyleNoActivate = 0x80;
    static constexpr unsigned long kStyleLayered = 0x1000;

    Cy_Window();
    ~Cy_Window() override;

    // Creates the native window; 1, or 0 when it could not be made.
    // Without withPainter the window has no back buffer and no scene size.
    int Create(unsigned long style, int x, int y, int width, int height, HWND parent, int withPainter);
    // What a main window's creation (with its painter) calls with the new
    // handle: the platform global installs the report to the IDE's
    // debugger here, as windows sit below it. Null: nothing.
    using MainWindowHook = void (*)(HWND hwnd);
    static void SetMainWindowHook(MainWindowHook hook);

    // The engine window behind hwnd: null for a null or dead handle, a
    // window of another process, or a window whose long 0 is not the
    // marker.
    static Cy_Window* GetWindowObject(HWND hwnd);
    // The nearest window, this one first, up the native parent chain, that
    // is not a sub-popup.
    Cy_Window* GetRootWindow();
    static Cy_Window* GetRunBaseWnd();

    // Marks r of the client area for repainting, without erasing.
    int Invalidate(const Cy_Rect& r);

    // Queues a record and returns at once: 0, or -1 (a closing window, a
    // failed post; nothing is kept).
    int PostWindowMessage(uint32_t code, const Cy_WndMsgParam& p1, const Cy_WndMsgParam& p2,
                          Cy_WndMsgTarget* target = nullptr);
    // Delivers and waits until the call ran (or the record was drained by
    // ClearWindowQueueMessage): 0, or -1 when 101 posts failed.
    int SendWindowMessage(uint32_t code, const Cy_WndMsgParam& p1, const Cy_WndMsgParam& p2,
                          Cy_WndMsgTarget* target = nullptr);
    // Dispatches the record in lParam (the window procedure's part); 0.
    int ProcessWindowMessage(HWND hwnd, WPARAM wParam, LPARAM lParam);
    // Drops every record still queued for this window, waking senders.
    void ClearWindowQueueMessage();
    // SendMessageW on the window's own thread; from another thread the
    // message is posted and the caller waits until it was handled.
    LRESULT SendSystemMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    // The registered message number records travel under.
    static UINT EngineMessageId();
    // The record of a received engine message (lParam); the caller deletes
    // it. Null for a null lParam.
    static CY_WNDMSG_RECORD* TakeEngineMessage(LPARAM lParam);
    // The window class name, registered on the first Create.
    static const char16_t* ClassName();

    void CloseWindow();
    void Destroy();

    // Script timers: the new id, or 0; KillTimer answers 1.
    uint32_t SetTimer(uint32_t interval, Cy_ScriptFunction fn);
    int KillTimer(uint32_t id);
    Cy_CallbackTimer* FindTimer(uint32_t id);
    static void TimerProc(HWND hwnd, UINT msg, UINT_PTR id, DWORD time);

    Cy_EventHandler* GetEventHandler() { return eventTable; }
    // The application instance the window belongs to; null for none.
    Cy_PlatformGlobal* GetPlatformGlobal() const { return platformGlobalOwner; }
    void SetPlatformGlobal(Cy_PlatformGlobal* global) { platformGlobalOwner = global; }
    // WM_GETOBJECT: the accessible object of the scene a client asks for
    // by object id, as an exchange handle; 0 for none
    // (accessibility/Cy_WindowGetObject.cpp).
    LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);

    // Virtual operations in the window's slot order. OnDestroy handles
    // WM_DESTROY and is also the counted object's last-release step: its
    // work is done once, whichever comes first.
    void OnDestroy() override;
    virtual void OnPaintWnd(const Cy_Rect& paintRect);
    virtual int RequestResize(int32_t width, int32_t height);
    virtual int SetVisible(int visible);
    virtual int WindowMessageProc(uint32_t code, Cy_WndMsgParam p1, Cy_WndMsgParam p2);
    virtual int GetClientRect(Cy_Rect* rect);

    static LRESULT _CyWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // Input and script events (Cy_WindowInput*.cpp). Engine timer ids,
    // reserved on every window.
    static constexpr UINT_PTR kTimerHover = 65537;
    static constexpr UINT_PTR kTimerTooltipHide = 65538;
    static constexpr UINT_PTR kTimerWrapperTick = 65539;
    static constexpr UINT kTooltipHideMs = 5000;

    // Handles an input or window-state message: true with *result set,
    // false for the default handling.
    bool HandleInputMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Slots 9 to 12: left button down and up, key down and up.
    virtual void OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
    virtual void OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam);
    virtual void OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
    virtual void OnKeyUp(HWND hwnd, WPARAM wParam, LPARAM lParam);
    // WM_CLOSE: "onbeforeclose", then the close sequence; -1 when the
    // script refused.
    LRESULT OnCloseMessage();
    // Code 0x700: the hovered element again at a client point.
    void ReevaluateHover(int x, int y);

    // "lbutton", "rbutton", "mbutton", "xbutton1", "xbutton2" or "none".
    Cy_XString GetMouseButtonState() const;
    void SetLastFocusedElement(long handle) { lastFocusedElement = handle; }
    // The element of the last focused handle; null when its node is gone.
    Cy_SGElement* GetLastFocusedElement() const;
    int ShowTooltipWnd(Cy_SGNode* node, int, int);
    int HideTooltipWnd(HWND);
    // Makes the cursor of id current; the previous cursor.
    static HCURSOR SetCursor(int cursorType);
    static HCURSOR SetCursor(HCURSOR cursor);
    static HCURSOR GetCursor();
    static void SetNcHittestCursor(int hitTest);
    static BOOL GetCurrentMousePoint(Cy_Point* point);

    // Pre-translation for the focused element (Cy_WindowPreTranslate.cpp),
    // from the host's loop and the modal loop: nonzero when consumed.
    int WalkPreTranslateTree(MSG& msg);
    // The nested loop of a modal popup (Cy_WindowModal.cpp): runs until the
    // quit its own OnDestroy posts; 1.
    int RunModalWindow();
    // Accelerators of the embedded controls, from the program's loop: the
    // first windowless control's answer, or a windowed one's whose host
    // window holds the message's target; -1 when no control took it.
    int TranslateAcceleratorW(MSG& msg);

    // The embedded controls' wrapper nodes of this window
    // (Cy_WindowWrappers.cpp). Nodes of another kind are not taken; a node
    // leaves as its hosted object is destroyed, before the node goes, so
    // a node found in the list under the scene's lock is alive.
    void AppendWrapperList(Cy_SGNode* node);
    // Removes the first occurrence; nothing when absent.
    void DeleteWrapperList(Cy_SGNode* node);
    // A copy, in the order appended.
    std::vector<Cy_SGWrapperNode*> GetWrapperList() const;
    bool HasWrapper(const Cy_SGNode* node) const;
    // Timer 0x10003 on a control window: ends the drag snapshot of every
    // wrapper of the engine window it sits in.
    void TickParentWrappers();
    // WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE: windowed controls hide behind
    // their snapshot while the window moves.
    void SuspendWrappersForMove(bool entering);
    // The focus-loss rule: a wrapper marked to restore the window's focus
    // takes it back unless the focused element is a wrapper; true when so.
    bool RestoreFocusFromWrapper();
    // WM_PARENTNOTIFY of a press inside a hosted control's own window: the
    // engine window above fires "onlbuttondown" when a wrapper lies under
    // the pointer, unless the focus is already here or below.
    void OnParentNotify(WPARAM wParam);

    // Popup menus and the centred message box (Cy_WindowMenus.cpp). The
    // menus answer TrackPopupMenu's result, 0 without their menu.
    int ShowQuickviewMenu(int x, int y);
    int ShowEditContextMenu(int x, int y, unsigned int disabled);
    // Command 40003: toggles the always-on-top mark and the window's place.
    void ToggleAlwaysOnTop();
    int MessageBoxW(const char16_t* text, const char16_t* caption, unsigned int type);

    // Window services (Cy_WindowServices.cpp). Lock kinds: 1 is the
    // modal popup's; every other kind shares the second count.
    void SetEnableByRef(int enable, Cy_Window* except, int recurse, int kind);
    void LockWindows(int lock, Cy_Window* except, int kind);
    // The eight values: min, three ignored, enable, rx, ry, corners.
    void RecalcWindowRegion(unsigned int min, unsigned int, unsigned int, unsigned int, unsigned int enable,
                            unsigned int rx, unsigned int ry, unsigned int corners);
    // 0, or -1 for a type other than 0-3.
    static int FlashWindow(HWND target, int type, int count, int timeout);
    void SetSystemMenuResizable(int on);
    void ProcSysCommand(int command);
    int ShowWindow(int cmd);
    int SetEnable(int enable);
    int GetEnable();
    void SetFocus(int focus);
    bool IsActive() const;
    bool IsVisible() const;
    int MoveWindow(int x, int y);
    int MoveWindow(int x, int y, int w, int h);
    int ResizeWindow(int w, int h);
    // Callers pass HWND_TOPMOST or HWND_NOTOPMOST as insertAfter.
    int SetWindowPos(HWND insertAfter, int x, int y, int w, int h, unsigned int flags);
    void ZoomSceneGraph(int percent);
    int ClientToScreen(Cy_Point& point);
    int ScreenToClient(Cy_Point& point);
    void GetWindowRect(Cy_Rect* rect);
    static void GetWindowRect(HWND target, Cy_Rect* rect);
    void SetResizeArea(int a, int b, int c, int d);
    void GetResizeArea(int* a, int* b, int* c, int* d) const;
    // The window takes the icon over: the made icon it replaces, and the
    // last one when the window goes, are destroyed.
    void SetIcon(HICON icon);
    // Takes the window's icons back from the window layer and destroys the
    // made ones.
    void DropIcons();
    // 0 when the title was set, 1 otherwise.
    int SetText(const Cy_XString& text);
    uint16_t lockCount[2] = {0, 0};
    int32_t resizeArea[4] = {0, 0, 0, 0};

    // Mouse state of every window of the process: 1 after a left press,
    // 3 after its release, 2 while dragging, 4 for other moves.
    static int32_t s_mouseState;

    Cy_SceneGraph scene{this};
    HWND hwnd = nullptr;
    HWND parentHwnd = nullptr;
    Cy_WindowImageBitmap backBuffer;
    Cy_Rect windowRect{};
    Cy_Painter* painter = nullptr;  // owned; null until created
    Cy_ScriptFunction scriptObject = nullptr;
    intptr_t lastFocusedElement = 0;
    Cy_ScriptFunction createCallback = nullptr;
    Cy_EventHandler* eventTable = nullptr;  // owned
    Cy_PlatformGlobal* platformGlobalOwner = nullptr;  // not counted
    int32_t handleNumber = 0;
    int32_t mainWindow = 0;
    std::vector<Cy_Window*> childWindows;
    int32_t zoom = 100;
    int32_t layered = 0;
    int32_t modal = 0;
    int32_t subPopup = 0;
    int32_t activatable = 1;
    // Set as destruction starts; no script event and no post after it.
    std::atomic<int32_t> closing{0};
    std::atomic<int32_t> refreshPending{1};
    // The commands that name this window as their receiver
    // (Cy_SGReceiverRefs): changed by every command made, so kept off the
    // cache lines the pre-render thread reads for each command it runs.
    // (Padding, not alignment: the object comes from the shared heap.)
    char commandRefsLead[64] = {};
    std::atomic<int32_t> commandRefs{0};
    char commandRefsTrail[60] = {};
    int32_t tooltipDelay = 500;
    int32_t mouseButton = -1;
    int32_t touchRegistered = 0;
    Cy_HandleMapT<Cy_ObjectPtrT<Cy_CallbackTimer>> timers;

    // Pointer state of the input handlers. Elements are kept by their
    // handle (0 is none), so a node that went meanwhile reads as null.
    int32_t hoveredElement = 0;
    int32_t pressedElement = 0;
    POINT lastMousePoint{-0x10000, -0x10000};  // no packed point is here
    int32_t doubleClick = 0;
    int32_t tooltipVisible = 0;
    // Made on the first ShowTooltipWnd; counted here, destroyed with this
    // window.
    Cy_TooltipWindow* tooltipWindow = nullptr;
    int32_t minTrackWidth = 0;
    int32_t minTrackHeight = 0;

private:
    // Input helpers (Cy_WindowInput.cpp and its siblings).
    void Refresh();
    bool FiresEvents() const;
    Cy_ScriptFunction Handler(const char16_t* name) const;
    Cy_EventResult Fire(const char16_t* name, std::initializer_list<Cy_EventArg> args, bool globalReceiver = false);
    Cy_EventResult FireMouse(const char16_t* name, int32_t element, POINT client);
    void FireEnterLeave(const char16_t* name, int32_t element, int32_t related, POINT client);
    int32_t ElementAt(POINT client);
    Cy_EventArg ElementArg(int32_t handle) const;
    void ButtonDown(int32_t button, const char16_t* name, POINT client, bool left, bool contextMenu);
    void ButtonUp(const char16_t* name, POINT client);
    void MouseMove(WPARAM wParam, POINT client);
    void MouseWheel(WPARAM wParam, LPARAM lParam);
    void KeyEvent(UINT msg, const char16_t* name, WPARAM wParam, LPARAM lParam);
    void OnSetFocus(HWND lost);
    void OnKillFocus(HWND gaining);
    void OnTouch(WPARAM wParam, LPARAM lParam);
    void OnTimerMessage(UINT_PTR id);
    LRESULT OnSetCursorMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    POINT ScreenToClientPoint(LPARAM lParam) const;

    void TearDown();
    void DropTooltipWindow();
    void ClearTimers();
    // The paint road's step for the wrapper nodes (Cy_WindowPaint.cpp).
    void UpdateWrappersInPaint(const Cy_Rect& paintRect);

    mutable plat::CriticalSection m_wrapperLock;
    std::vector<Cy_SGWrapperNode*> m_wrapperList;
    void ReleaseScriptState();
    void RemoveFromParent();

    int32_t destroyDone = 0;
    // The last reference went while the window was still open: the
    // destructor destroys the native window.
    int32_t releasedOpen = 0;
};

}  // namespace lumrt
