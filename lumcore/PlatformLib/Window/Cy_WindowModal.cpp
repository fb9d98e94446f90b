// Cy_Window: modal windows and the engine's own message loops. A modal
// window disables the windows that own it, runs a loop that keeps mouse
// activation away from them and lets the engine look at keyboard messages
// before the system translates them, and undoes the disabling when it is
// destroyed. Popup menus run the lighter loop while they are tracked.
//
// Disabling is counted so that nested modal windows and the asynchronous
// modal forms overlap:
//   1. a modal window adds 1 to its owner root's modal count (and to each
//      child window's below it, other than itself);
//   2. an asynchronous modal form adds 1 to the asynchronous count;
//   3. a window is disabled when the first count is taken and enabled
//      again only when both counts are back to 0.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace {

// The canvases a pre-translated message walks, held for the walk: every
// key and pointer message makes one, so the canvases of an ordinary form
// fit in place, held by hand (only the entries in use are written), and a
// deeper nesting goes on in the vector.
class HeldCanvasChain {
public:
    HeldCanvasChain() = default;
    ~HeldCanvasChain()
    {
        for (size_t i = 0; i < kInPlace && i < m_length; ++i)
            m_near[i]->Release();
    }
    HeldCanvasChain(const HeldCanvasChain&) = delete;
    HeldCanvasChain& operator=(const HeldCanvasChain&) = delete;

    void Add(Cy_Canvas* canvas)
    {
        if (m_length < kInPlace) {
            canvas->AddRef();
            m_near[m_length] = canvas;
        } else {
            m_far.emplace_back(canvas);
        }
        ++m_length;
    }
    size_t Length() const { return m_length; }
    Cy_Canvas* At(size_t index) const { return index < kInPlace ? m_near[index] : m_far[index - kInPlace].Get(); }

private:
    static constexpr size_t kInPlace = 16;
    size_t m_length = 0;
    Cy_Canvas* m_near[kInPlace];
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> m_far;
};

// The frame a canvas's component belongs to: the component itself or its
// nearest ancestor that is a frame.
Cy_FrameBase* FrameOf(Cy_Object* object)
{
    for (Cy_Object* o = object; o; o = o->GetParentObject())
        if (o->IsInstanceOf(Cy_FrameBase::_TypeCode()))
            return static_cast<Cy_FrameBase*>(o);
    return nullptr;
}

Cy_FrameBase* FrameOfCanvas(Cy_Canvas* canvas)
{
    Cy_Object* object = canvas ? canvas->GetAttachedObject() : nullptr;
    return object && object->IsInstanceOf(Cy_Component::_TypeCode()) ? FrameOf(object) : nullptr;
}

Cy_Component* ComponentOf(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(object) : nullptr;
}

// Keys a hotkey may take without swallowing the character after them:
// they make none.
bool KeyKeepsCharacter(WPARAM key)
{
    return (key >= VK_F1 && key <= 0x87) || (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_PAUSE ||
           key == VK_PRINT || key == VK_SCROLL;
}

// Mouse activation and hover traffic a modal loop keeps from the windows
// it disabled.
bool IsActivationMessage(UINT message)
{
    switch (message) {
    case WM_ACTIVATE:
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_NCACTIVATE:
    case WM_ACTIVATEAPP:
    case WM_MOUSEACTIVATE:
    case WM_NCMOUSEHOVER:
    case WM_MOUSEHOVER:
    case WM_NCMOUSELEAVE:
    case WM_MOUSELEAVE:
    case WM_MOUSEWHEEL:
        return true;
    default:
        return message >= 0xA0 && message <= 0xA9;
    }
}

// A modal state reaches the window itself and, for an embedded window, the
// top-level window of its host.
void EnableNative(HWND hwnd, HWND host, BOOL enable)
{
    if (hwnd)
        ::EnableWindow(hwnd, enable);
    if (host)
        ::EnableWindow(::GetAncestor(host, GA_ROOT), enable);
}

}  // namespace

// ---------------------------------------------------------------------------
// Counted enabling

Cy_Window* Cy_Window::GetOwnerRoot()
{
    Cy_Window* window = this;
    // A cycle of parent handles cannot arise from the system, but a bound
    // keeps the walk finite all the same.
    for (int depth = 0; window && depth < 1024; ++depth) {
        if (window->m_hostHwnd || !window->m_parentHwnd)
            return window;
        window = GetWindowObject(window->m_parentHwnd);
    }
    return nullptr;
}

void Cy_Window::DisableForModal(Cy_Window* except)
{
    if (m_modalDisableCount == 0 && m_asyncDisableCount == 0)
        EnableNative(m_hwnd, m_hostHwnd, FALSE);
    const std::vector<Cy_Window*> children = m_childWindows;
    for (Cy_Window* child : children)
        if (child != except && child->IsInstanceOf("Window"))
            child->DisableForModal(except);
    ++m_modalDisableCount;
}

void Cy_Window::EnableForModal(Cy_Window* except)
{
    if (m_modalDisableCount > 0)
        --m_modalDisableCount;
    if (m_modalDisableCount == 0 && m_asyncDisableCount == 0)
        EnableNative(m_hwnd, m_hostHwnd, TRUE);
    const std::vector<Cy_Window*> children = m_childWindows;
    for (Cy_Window* child : children)
        if (child != except && child->IsInstanceOf("Window"))
            child->EnableForModal(except);
}

void Cy_Window::SetEnableByRef(int enable)
{
    if (enable == 1) {
        if (m_asyncDisableCount <= 0)
            return;  // nothing of ours to undo
        if (--m_asyncDisableCount == 0 && m_modalDisableCount == 0 && m_hwnd)
            ::EnableWindow(m_hwnd, TRUE);
        return;
    }
    if (m_modalDisableCount == 0 && m_asyncDisableCount == 0 && m_hwnd)
        ::EnableWindow(m_hwnd, FALSE);
    ++m_asyncDisableCount;
}

int Cy_Window::SetEnable(int enable)
{
    if (!m_hwnd)
        return 0;
    return ::EnableWindow(m_hwnd, enable == 1) ? 1 : 0;
}

int Cy_Window::GetEnable()
{
    return m_hwnd && ::IsWindowEnabled(m_hwnd) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// The modal window's loop

void Cy_Window::LockAllFrames()
{
    Cy_FrameState* frameState = Cy_FrameStateOf(GetPlatformGlobal());
    if (!frameState)
        return;
    std::vector<Cy_FrameBase*> frames;
    if (frameState->GetMainFrame())
        frames.push_back(frameState->GetMainFrame());
    for (Cy_FrameBase* frame : frameState->GetFrameList())
        if (frame && frame != frameState->GetMainFrame())
            frames.push_back(frame);
    for (Cy_FrameBase* frame : frames) {
        Cy_Window* window = frame->GetWindow();
        if (!window || window == this || !window->m_hwnd || window->m_modal)
            continue;
        bool aboveThis = false;
        for (HWND h = m_parentHwnd; h && !aboveThis; h = ::GetParent(h))
            aboveThis = h == window->m_hwnd;
        if (aboveThis)
            continue;
        if (window->m_parentHwnd && ::GetParent(window->m_parentHwnd))
            continue;
        if (std::find(m_lockedFrames.begin(), m_lockedFrames.end(), window->m_hwnd) != m_lockedFrames.end())
            continue;
        window->DisableForModal(this);
        m_lockedFrames.push_back(window->m_hwnd);
    }
}

void Cy_Window::UndoModalDisabling()
{
    if (!m_modalDisabled)
        return;
    m_modalDisabled = false;
    // By handle: a window that died meanwhile has nothing left to enable.
    if (Cy_Window* root = GetWindowObject(m_modalOwnerRoot))
        root->EnableForModal(this);
    m_modalOwnerRoot = nullptr;
    for (HWND hwnd : m_lockedFrames)
        if (Cy_Window* window = GetWindowObject(hwnd))
            window->EnableForModal(this);
    m_lockedFrames.clear();
}

bool Cy_Window::IsForeignToModal(HWND hwnd)
{
    if (hwnd == m_hwnd)
        return false;
    for (HWND h = hwnd; h; h = ::GetParent(h))
        if (h == m_hwnd)
            return false;
    Cy_Window* window = GetWindowObject(hwnd);
    if (window && std::find(m_childWindows.begin(), m_childWindows.end(), window) != m_childWindows.end())
        return false;
    if (window && ::IsWindowEnabled(hwnd))
        return false;
    return true;
}

int Cy_Window::PreTranslateForLoop(MSG& msg)
{
    if (Cy_Window* window = GetWindowObject(msg.hwnd))
        return window->WalkPreTranslateTree(msg);
    if (msg.message != WM_KEYDOWN)
        return 0;
    Cy_Window* window = nullptr;
    for (HWND h = ::GetParent(msg.hwnd); h && !window; h = ::GetParent(h))
        window = GetWindowObject(h);
    while (window) {
        const int taken = window->TranslateAcceleratorW(msg);
        if (taken == 1)
            return 1;
        if (taken != 0)
            break;
        Cy_Window* up = GetWindowObject(window->m_parentHwnd);
        if (!up)
            break;
        window = up;
    }
    return window ? window->WalkPreTranslateTree(msg) : 0;
}

int Cy_Window::RunModalWindow()
{
    Cy_ObjectPtrT<Cy_Window> hold(this);
    if (!m_modalDisabled) {
        m_modalDisabled = true;
        if (Cy_Window* root = GetOwnerRoot(); root && root != this) {
            root->DisableForModal(this);
            m_modalOwnerRoot = root->m_hwnd;
        }
        Cy_FrameState* frameState = Cy_FrameStateOf(GetPlatformGlobal());
        Cy_FrameBase* frame = FrameOfCanvas(m_rootCanvas);
        if (frame && frame->IsLockAll())
            m_strictModal = 1;
        if ((frameState && frameState->GetModalLockMode() == 1) || m_strictModal)
            LockAllFrames();
    }
    if (::GetCapture() && ::GetCapture() != m_hwnd)
        ::ReleaseCapture();

    MSG msg{};
    while (!m_modalLoopExit) {
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1)
            break;  // the queue failed: a loop that cannot wait must not spin
        if (!m_hwnd) {
            m_modalLoopExit = 1;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
            break;
        }
        if (msg.message == WM_QUIT) {
            m_modalLoopExit = 1;
            ::PostMessageW(nullptr, WM_QUIT, 0, 0);
            break;
        }
        if (msg.hwnd) {
            if (IsForeignToModal(msg.hwnd) && IsActivationMessage(msg.message))
                continue;
            if (PreTranslateForLoop(msg))
                continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    ::PostMessageW(nullptr, WM_NULL, 0, 0);
    return 1;
}

// ---------------------------------------------------------------------------
// The popup loop

int Cy_Window::RunModalLoop(DWORD)
{
    Cy_ObjectPtrT<Cy_Window> hold(this);
    MSG msg{};
    while (m_hwnd && ::IsWindowVisible(m_hwnd)) {
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) {
            // A quit ends the loop and is left for the outer one.
            if (msg.message == WM_QUIT)
                ::PostQuitMessage(static_cast<int>(msg.wParam));
            return 0;
        }
        if (!msg.hwnd)
            continue;
        if (PreTranslateForLoop(msg))
            continue;
        if (msg.message == GetControlMessage() && msg.lParam) {
            const auto* record = reinterpret_cast<const CY_WINDOW_CONTROL_RECORD*>(msg.lParam);
            bool ends = record->code == CYWM_EXITAPPLICATION;
            if (record->code == CYWM_CLOSEFORM && record->arguments) {
                Cy_Object* closing = record->arguments->GetObjectRaw();
                Cy_Object* root = m_rootCanvas ? m_rootCanvas->GetAttachedObject() : nullptr;
                for (Cy_Object* o = root; o && closing && !ends; o = o->GetParentObject()) {
                    if (o->IsInstanceOf(Cy_FrameBase::_TypeCode()))
                        break;
                    ends = o == closing;
                }
            }
            if (ends) {
                // Handled once this loop has unwound.
                ::PostMessageW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
                return -1;
            }
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Pre-translation and hotkeys

int Cy_Window::TranslateAcceleratorW(MSG& msg)
{
    Cy_Component* component = ComponentOf(m_attachedObject);
    return component ? component->TranslateAcceleratorW(msg) : -1;
}

int Cy_Window::WalkPreTranslateTree(MSG& msg)
{
    if (!m_rootCanvas)
        return 0;
    CY_WINDOW_MESSAGE_BUFFER buffer;
    CY_WINDOW_MESSAGE_ARGUMENT* record = &buffer.header;
    if (!ConvertToWindowMsg(msg.hwnd, msg.message, msg.wParam, msg.lParam, record))
        return 0;

    Cy_ObjectPtrT<Cy_Window> hold(this);
    HeldCanvasChain chain;
    for (Cy_Canvas* canvas = record->target; canvas; canvas = Cy_Canvas::QueryCanvas(canvas, CY_QRY_PARENT)) {
        chain.Add(canvas);
        if (canvas == m_rootCanvas)
            break;
    }

    if (!IsDesign() && record->code == CYWM_KEYDOWN && record->target) {
        Cy_Component* component = ComponentOf(record->target->GetAttachedObject());
        Cy_FrameBase* rootFrame = FrameOfCanvas(m_rootCanvas);
        if (component && !(rootFrame && rootFrame->IsWaitWindowShown())) {
            int handled = 0;
            bool taken = false;
            Cy_FrameBase* frame = FrameOf(component);
            if (frame) {
                if (Cy_FormBase* form = frame->GetMainForm())
                    taken = form->ProcessHotKey(record, handled) == 1 && handled == 1;
                for (int depth = 0; frame && !taken && depth < 1024; ++depth) {
                    handled = 0;
                    taken = frame->ProcessHotKey(record, handled) == 1 && handled == 1;
                    if (taken || (frame->GetWindow() && frame->GetWindow()->m_modal))
                        break;
                    frame = frame->GetOwnerFrame(1);
                }
            }
            if (taken && !KeyKeepsCharacter(msg.wParam))
                m_hotkeyConsumed = 1;
        }
    }

    if (record->code == CYWM_CHAR && m_hotkeyConsumed) {
        m_hotkeyConsumed = 0;
        return 1;
    }

    for (size_t i = 0; i < chain.Length(); ++i) {
        Cy_Canvas* canvas = chain.At(i);
        Cy_Object* object = canvas->GetAttachedObject();
        if (object && object->ProcessPreTranslateMsg(record)) {
            if (IsControlMessage(msg.message) && msg.lParam)
                CompleteControlRecord(reinterpret_cast<CY_WINDOW_CONTROL_RECORD*>(msg.lParam), true);
            return 1;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// A press on a disabled window

int Cy_Window::ActivateForDisabledClick()
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_FocusState* focusState = Cy_FocusStateOf(global);
    Cy_FrameState* frameState = Cy_FrameStateOf(global);
    if (!focusState || !frameState)
        return 0;
    Cy_Window* modal = nullptr;
    if (Cy_Canvas* focused = focusState->GetGlobalFocusedWindow())
        modal = focused->GetRootWindow();
    if (!modal)
        modal = frameState->GetModalWindow();
    if (!modal) {
        std::vector<Cy_FrameBase*> frames;
        if (frameState->GetMainFrame())
            frames.push_back(frameState->GetMainFrame());
        for (Cy_FrameBase* frame : frameState->GetFrameList())
            if (frame && frame != frameState->GetMainFrame())
                frames.push_back(frame);
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            if ((*it)->GetNewFrameType() != 8)
                continue;
            Cy_Window* window = (*it)->GetWindow();
            if (window && window->m_modalDisableCount == 0 && window->m_asyncDisableCount == 0)
                modal = window;
            break;
        }
    }
    if (!modal)
        return 0;
    if (frameState->GetModalLockMode() == 1 || modal->m_strictModal) {
        if (modal->m_hwnd)
            ::SetActiveWindow(modal->m_hwnd);
        return 1;
    }
    if (Cy_Window* popup = GetWindowObject(::GetLastActivePopup(m_hwnd)))
        ::SetActiveWindow(popup->m_hwnd);
    return 1;
}
