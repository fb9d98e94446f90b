// Cy_PlatformWnd: the hidden window of one platform global, where work
// started on other threads and steps that must leave their caller's stack
// come back to the UI thread as numbered engine messages.
//
// Senders use Cy_Window::SendWindowMessage (blocks until the handler has
// returned; the sender owns the argument array) or PostWindowMessage (the
// arguments come from Cy_Canvas::CreatePostMessageArgs and are released
// after dispatch). ProcessMessageMap hands each code to one handler:
//
//   0x0701 OnDestroy             0x0B30 OnCloseForm        0x0B3F OnAxStopDoubleBuffering
//   0x0B20 OnGoUrl               0x0B31 OnExitDialog       0x0B43 OnFrameKeyMessage
//   0x0B21 OnLoadForm            0x0B32 OnExitApp          0x0B60 OnRecalcSip
//   0x0B22 OnUserAttachMain      0x0B33 OnTray             0x0C0B OnUserAttachSub
//   0x0B23 OnDatasetCallback     0x0B35 OnWaitCursor       0x0F01 OnAxFireEvent
//   0x0B24 OnTransactionCallback 0x0B36 OnAlert            0x0F11 OnHttpOnProcess
//   0x0B25 OnTransactionProcess  0x0B37 OnMakeFrameWindow  0x0F12 OnHttpOnLoad
//   0x0B26 OnTransactionEnd      0x0B38 OnAxGetClassObjFromUrl
//   0x0B27 OnCommunication       0x0B39 OnAxStopBinding    registered: OnFindPreMainWindow
//   0x0B28 OnDestroyMainWindow   0x0B3A OnCopyData
//   0x0B29 OnDeleteFrame
//
// Any other code of 0x0C00 or above goes to the object in its first
// argument (TranslateObjectMessage). A handler that finds the wrong
// argument count, a missing or wrongly typed argument, or no platform
// global or application layer, does nothing; the message still counts as
// handled.
//
// A send from another thread never outlives the window or its global:
// once the window is destroyed or let go of by its global, every send
// still waiting, and every one that arrives, answers -1.
#pragma once

#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <cstdint>

class Cy_PlatformGlobal;
class Cy_PlatformWndHost;
class Cy_WinMsgEventInfo;

// The codes of the platform window's message table.
enum : uint32_t {
    CY_PWM_DESTROY = 0x0701,
    CY_PWM_GOURL = 0x0B20,
    CY_PWM_LOADFORM = 0x0B21,
    CY_PWM_USERATTACHMAIN = 0x0B22,
    CY_PWM_DATASETCALLBACK = 0x0B23,
    CY_PWM_TRANSACTIONCALLBACK = 0x0B24,
    CY_PWM_TRANSACTIONPROCESS = 0x0B25,
    CY_PWM_TRANSACTIONEND = 0x0B26,
    CY_PWM_COMMUNICATION = 0x0B27,
    CY_PWM_DESTROYMAINWINDOW = 0x0B28,
    CY_PWM_DELETEFRAME = 0x0B29,
    CY_PWM_CLOSEFORM = 0x0B30,
    CY_PWM_EXITDIALOG = 0x0B31,
    CY_PWM_EXITAPP = 0x0B32,
    CY_PWM_TRAY = 0x0B33,
    CY_PWM_WAITCURSOR = 0x0B35,
    CY_PWM_ALERT = 0x0B36,
    CY_PWM_MAKEFRAMEWINDOW = 0x0B37,
    CY_PWM_AXGETCLASSOBJFROMURL = 0x0B38,
    CY_PWM_AXSTOPBINDING = 0x0B39,
    CY_PWM_COPYDATA = 0x0B3A,
    CY_PWM_AXSTOPDOUBLEBUFFERING = 0x0B3F,
    CY_PWM_FRAMEKEYMESSAGE = 0x0B43,
    CY_PWM_RECALCSIP = 0x0B60,
    // A form's deferred release, handed back to the form itself.
    CY_PWM_RELEASEFORM = 0x0C0A,
    CY_PWM_USERATTACHSUB = 0x0C0B,
    CY_PWM_AXFIREEVENT = 0x0F01,
    CY_PWM_HTTPONPROCESS = 0x0F11,
    CY_PWM_HTTPONLOAD = 0x0F12,
    // From here up, codes the table does not name go to their target object.
    CY_PWM_OBJECT_MESSAGE_FIRST = 0x0C00,
};

class Cy_PlatformWnd : public Cy_Window {
    CY_DECLARE_TYPE()
public:
    Cy_PlatformWnd();
    const char* GetTypeName() const override;

    // The owning platform global; not counted (the global owns the window).
    // Once it is let go of (null) or closing, control messages are refused.
    Cy_PlatformGlobal* GetOwner() const { return m_owner; }
    void SetOwner(Cy_PlatformGlobal* owner) { m_owner = owner; }

    // Paints nothing.
    int32_t OnPaint(Cy_Painter& painter) override;
    // Queued messages stay queued for a form: nothing to clear.
    void ClearWindowQueueMessage(const Cy_Object* form) { (void)form; }

    // Dispatches one engine message; answers 0. handled is 0 for no
    // message, a window being destroyed, or a code nobody takes.
    int32_t ProcessMessageMap(void* message, int& handled) override;

    // --- the handlers, in slot order -----------------------------------------------------
    virtual int32_t OnUserAttachMain(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnGoUrl(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnCommunication(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnDeleteFrame(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnCloseForm(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnExitApp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnTray(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnDestroy(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnDatasetCallback(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnTransactionCallback(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnWaitCursor(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnAlert(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnMakeFrameWindow(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnAxGetClassObjFromUrl(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnAxStopBinding(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnLoadForm(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnDestroyMainWindow(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnTransactionProcess(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnTransactionEnd(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnFindPreMainWindow(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnExitDialog(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnCopyData(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnAxFireEvent(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnAxStopDoubleBuffering(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnHttpOnProcess(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnHttpOnLoad(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnUserAttachSub(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnFrameKeyMessage(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    virtual int32_t OnRecalcSip(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);

protected:
    using Cy_Window::OnDestroy;

private:
    // The application layer of the owner, or null.
    Cy_PlatformWndHost* Host() const;
    // The owner is gone or closing: no handler may reach it.
    bool OwnerGone() const;

    Cy_PlatformGlobal* m_owner = nullptr;
};
