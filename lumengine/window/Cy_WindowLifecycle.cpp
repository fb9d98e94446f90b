// The window's close and destroy sequences and its paint hand-shake.
//
// Close: "onclose", the script state goes, then 0xD01 destroys. Destroy:
// the timers and the native window go. OnDestroy (WM_DESTROY): the
// pre-render thread acknowledges that it holds nothing of the window, the
// painter and scene go, the handle map lets go, queued records are
// drained, and the main window ends the message loop (a modal window only
// its own loop).
#include "lumengine/window/Cy_Window.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/platform/Cy_TouchApiHandler.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_TooltipWindow.h"
#include "lumengine/window/Cy_WindowHandleManager.h"
#include "platform/sync/Wait.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <new>

namespace lumrt {

void CyWindowForgetRunBase(Cy_Window* window);

void Cy_Window::CloseWindow()
{
    if (eventTable) {
        if (Cy_ScriptFunction onclose = eventTable->FromHandle(Cy_XString(u"onclose"))) {
            const intptr_t argv[1] = {reinterpret_cast<intptr_t>(scriptObject)};
            CyCallScriptFunction(onclose, 1, argv);
        }
    }
    CyDisposeScriptFunction(scriptObject);
    delete eventTable;
    eventTable = nullptr;
    PostWindowMessage(kMsgDestroy, {}, {});
}

void Cy_Window::Destroy()
{
    CyWindowForgetRunBase(this);
    RemoveFromParent();
    ClearTimers();
    DropTooltipWindow();
    if (hwnd && IsWindow(hwnd)) {
        if (touchRegistered) {
            Cy_TouchApiHandler::UnregisterTouchWindow(hwnd);
            touchRegistered = 0;
        }
        if (modal == 1 && parentHwnd && GetActiveWindow() == hwnd) {
            closing = 1;
            SetActiveWindow(parentHwnd);
        }
        closing = 1;
        DestroyWindow(hwnd);
    }
    closing = 1;
}

void Cy_Window::DropTooltipWindow()
{
    if (Cy_TooltipWindow* tip = tooltipWindow) {
        tooltipWindow = nullptr;
        tip->Destroy();
        tip->Release();
    }
}

void Cy_Window::ReleaseScriptState()
{
    CyDisposeScriptFunction(scriptObject);
    CyDisposeScriptFunction(createCallback);
    delete eventTable;
    eventTable = nullptr;
}

void Cy_Window::OnDestroy()
{
    if (destroyDone)
        return;
    destroyDone = 1;
    DropIcons();
    if (GetRefCount() == 0 && !closing.load()) {
        // The last reference went before the window closed: the procedure
        // must no longer find the object while the native window goes.
        releasedOpen = 1;
        if (hwnd && IsWindow(hwnd)) {
            SetWindowLongW(hwnd, 0, 0);
            SetWindowLongPtrW(hwnd, kObjectLong, 0);
        }
    }
    TearDown();
}

void Cy_Window::TearDown()
{
    closing = 1;
    // A window without a painter may still have commands queued (a timer
    // tick's refresh): they too must go before the object does.
    if (painter || CySGReceiverRefs(this) > 0) {
        // The manager purges this window's commands and signals (at once
        // when no loop runs); the command stays this window's to destroy.
        if (auto* destroy = new (std::nothrow) Cy_SGCMD_DestroyWindow(this)) {
            const bool accepted = Cy_SGCommand::RequestToPreRander(destroy) == 0;
            if (accepted)
                destroy->GetDestroyEvent()->Wait(plat::INFINITE);
            delete destroy;
            // The loop dropped what was queued; a command another thread
            // still holds lets go of the window before it is torn down.
            if (accepted)
                CySGWaitReceiverFree(this, -1);
        }
    }
    // A window destroyed natively, without Destroy, lets its tooltip go
    // here.
    DropTooltipWindow();
    ReleaseScriptState();
    delete painter;
    painter = nullptr;
    // The map's reference is dropped only after the drain below, so the
    // records still queued never outlive the object they name.
    Cy_ObjectPtrT<Cy_Window> held;
    if (handleNumber) {
        if (Cy_ObjectPtrT<Cy_Window>* entry = Cy_WindowHandleManager::s_WindowHandleMap.Lookup(handleNumber))
            held = *entry;
        Cy_WindowHandleManager::s_WindowHandleMap.Remove(handleNumber);
        handleNumber = 0;
    }
    ClearWindowQueueMessage();
    // From here the procedure no longer finds the object: the last
    // reference may go before the native window has finished dying.
    SetWindowLongW(hwnd, 0, 0);
    SetWindowLongPtrW(hwnd, kObjectLong, 0);
    if (mainWindow == 1 && !parentHwnd) {
        PostQuitMessage(0);
        parentHwnd = nullptr;
    } else if (modal == 1) {
        // A quit addressed to a window ends the modal loop that runs for
        // it; the thread's own loop goes on. The dying window can take no
        // message, so it goes to the owner the modal loop disabled, or to
        // the thread when there is none.
        if (parentHwnd && IsWindow(parentHwnd))
            PostMessageW(parentHwnd, WM_QUIT, 0, 0);
        else
            PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 0, 0);
    }
}

}  // namespace lumrt
