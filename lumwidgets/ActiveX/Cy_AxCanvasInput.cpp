// The ActiveX canvas's messages: what reaches a windowless control and
// how, the subclassing of a control's own window, the capture holder and
// the input controller.
//
// Routed to a windowless control: focus, cancel mode, cursor, key down and
// up, the mouse range 512-522 and capture changes. WM_PAINT draws it into
// the message's device context. Everything else, WM_CHAR included, is not
// routed (-1): characters reach the control through its own window, if it
// has one.
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <map>
#include <mutex>

namespace {

std::atomic<Cy_AxCanvas*> g_captureHolder {nullptr};

// The windows canvases have subclassed, and by whom: the window layer has
// no window properties, so this map stands for the canvas's "PROP_WND".
struct SubclassTable {
    std::mutex lock;
    std::map<HWND, Cy_AxCanvas*> canvases;
};

SubclassTable& Subclassed()
{
    static SubclassTable table;
    return table;
}

Cy_AxCanvas* SubclassOwner(HWND window)
{
    SubclassTable& table = Subclassed();
    std::lock_guard<std::mutex> held(table.lock);
    const auto found = table.canvases.find(window);
    return found == table.canvases.end() ? nullptr : found->second;
}

bool IsRouted(UINT message)
{
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_SETCURSOR:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED:
        return true;
    default:
        return message >= 512 && message <= 522;
    }
}

}  // namespace

Cy_AxCanvas* Cy_AxCanvas::GetCaptureHolder()
{
    return g_captureHolder.load();
}

Cy_AxCanvas* Cy_AxCanvas::ExchangeCaptureHolder(Cy_AxCanvas* canvas)
{
    return g_captureHolder.exchange(canvas);
}

int32_t Cy_AxCanvas::ProcessMessageMap(void* argument, int& handled)
{
    handled = 1;
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(argument);
    if (!record)
        return -1;
    if (record->message == WM_COMMAND) {
        IOleInPlaceActiveObject* active = nullptr;
        if (m_controlObject &&
            SUCCEEDED(m_controlObject->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(&active)))) {
            HWND window = nullptr;
            if (SUCCEEDED(active->GetWindow(&window)) && window)
                (void)::SendMessageW(window, 0x2111, record->wParam, record->lParam);
            active->Release();
        }
        return 0;
    }
    return int32_t(RouteMessage(record->message, record->wParam, record->lParam));
}

LRESULT Cy_AxCanvas::RouteMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        return DrawInto(reinterpret_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    if (!IsRouted(message))
        return -1;
    return DeliverWindowless(message, wParam, lParam);
}

LRESULT Cy_AxCanvas::DeliverWindowless(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_inPlaceActive || !m_windowlessObject)
        return 0;
    if (message >= 512 && message <= 525) {
        Cy_Size scroll;
        GetScrollPosRootWindow(scroll);
        (void)m_site.Scroll(SIZE {scroll.cx, scroll.cy});
        if (m_component) {
            const Cy_Point window(int32_t(uint16_t(lParam & 0xFFFF)), int32_t(uint16_t((lParam >> 16) & 0xFFFF)));
            Cy_Point point = m_component->Window2Component(window);
            Cy_Rect canvas;
            (void)GetCanvasRect(canvas, CY_COORD_ROOTPLAIN);
            point.x += canvas.left;
            point.y += canvas.top;
            lParam = LPARAM((uint32_t(uint16_t(point.y)) << 16) | uint16_t(point.x));
        }
    }
    LRESULT result = 0;
    // The control may release this canvas's last holder from inside.
    const Cy_ObjectPtr self(GetRefCount() > 0 ? this : nullptr);
    IOleInPlaceObjectWindowless* windowless = m_windowlessObject;
    windowless->AddRef();
    (void)windowless->OnWindowMessage(message, wParam, lParam, &result);
    windowless->Release();
    return result;
}

void Cy_AxCanvas::SubclassControlWindow(HWND window)
{
    if (m_subclassedWindow || !::IsWindow(window))
        return;
    SubclassTable& table = Subclassed();
    {
        std::lock_guard<std::mutex> held(table.lock);
        if (!table.canvases.emplace(window, this).second)
            return;
    }
    m_subclassedWindow = window;
    m_previousWndProc =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
}

void Cy_AxCanvas::UndoSubclass()
{
    if (!m_subclassedWindow)
        return;
    SubclassTable& table = Subclassed();
    bool ours = false;
    {
        std::lock_guard<std::mutex> held(table.lock);
        const auto found = table.canvases.find(m_subclassedWindow);
        ours = found != table.canvases.end() && found->second == this;
        if (ours)
            table.canvases.erase(found);
    }
    if (ours && ::IsWindow(m_subclassedWindow))
        (void)::SetWindowLongPtrW(m_subclassedWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousWndProc));
    m_subclassedWindow = nullptr;
    m_previousWndProc = nullptr;
}

LRESULT Cy_AxCanvas::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Cy_AxCanvas* canvas = SubclassOwner(hwnd);
    if (!canvas)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    const WNDPROC previous = canvas->m_previousWndProc;
    if (message == WM_DESTROY)
        canvas->UndoSubclass();
    return previous ? ::CallWindowProcW(previous, hwnd, message, wParam, lParam)
                    : ::DefWindowProcW(hwnd, message, wParam, lParam);
}

// The base canvas's controller; its input context stays the root window's.
Cy_InputController* Cy_AxCanvas::GetInputController()
{
    return Cy_ContainerCanvas::GetInputController();
}
