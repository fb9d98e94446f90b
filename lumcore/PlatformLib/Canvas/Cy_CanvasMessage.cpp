// Canvas messages, focus and capture: handing a message to the canvas's
// receiver, the message-map dispatcher with its bubbling, sending and
// posting through the root window's control messages, the focus change
// with its notifications along the canvas chains, pointer capture and its
// hand-back to a capturing dialog, and the caret queries of the input code.
//
// Focus and capture are application-wide: the platform global of the
// canvas's component holds one focused and one captured canvas.
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include "PlatformLib/Canvas/Cy_CanvasLinks_p.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Input/Cy_InputController.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lummempool/CyMemPool.h"
#include "platform/window/WinUser.h"

#include <cstring>
#include <new>
#include <vector>

// --- dispatch ------------------------------------------------------------------------

namespace {

constexpr uint8_t kRouteKnown = 1;
constexpr uint8_t kRoutePlatformWindow = 2;
constexpr uint8_t kRouteFormWindow = 4;
constexpr uint8_t kRouteFormWindowToTarget = 8;

}  // namespace

// Every message a canvas takes asks these, and a name test compares the
// name class by class up the chain: the answers are kept with the canvas.
uint8_t Cy_Canvas::DispatchRoute() const
{
    uint8_t route = m_dispatchRoute.load(std::memory_order_relaxed);
    if (route)
        return route;
    route = kRouteKnown;
    if (IsInstanceOf("PlatformWnd"))
        route |= kRoutePlatformWindow;
    if (IsInstanceOf("PIDFormBaseWnd"))
        route |= kRouteFormWindow;
    if (IsInstanceOf("CtseFormBaseWnd"))
        route |= kRouteFormWindowToTarget;
    m_dispatchRoute.store(route, std::memory_order_relaxed);
    return route;
}

// A canvas hands the message to its attached object; a form window canvas
// runs its own message map (after the target's object, for the one kind
// that asks for it), and so does a detached platform window canvas.
int32_t Cy_Canvas::DispatchWindowMessage(CY_WINDOW_MESSAGE_ARGUMENT* message, int& handled)
{
    const uint8_t route = DispatchRoute();
    if (!m_attachedObject) {
        if (route & kRoutePlatformWindow)
            return ProcessMessageMap(message, handled);
        handled = 0;
        return 0;
    }
    if (!(route & kRouteFormWindow))
        return m_attachedObject->ProcessMessageMap(message, handled);
    if ((route & kRouteFormWindowToTarget) && message && message->target && message->target->m_attachedObject)
        message->target->m_attachedObject->ProcessMessageMap(message, handled);
    return ProcessMessageMap(message, handled);
}

namespace {

const CY_CANVAS_MSGMAP_ROW* FindRow(const void* table, uint32_t code)
{
    if (!table || code < CY_CANVAS_MSGMAP_FIRST || code > CY_CANVAS_MSGMAP_LAST)
        return nullptr;
    const auto* row = static_cast<const CY_CANVAS_MSGMAP_ROW*>(table) + (code - CY_CANVAS_MSGMAP_FIRST);
    return row->used && row->handler ? row : nullptr;
}

}  // namespace

int32_t Cy_Canvas::ProcessMessageMap(void* argument, int& handled)
{
    handled = 0;
    auto* message = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(argument);
    if (!message)
        return 0;
    const uint32_t code = message->code;

    if (const CY_CANVAS_MSGMAP_ROW* row = FindRow(_GetMessageMap(), code)) {
        const Cy_WinMsgEventInfoLease info(message);
        handled = 1;
        if (GetRefCount() > 0 && info) {
            AddRef();
            (this->*row->handler)(message->target, info.Get());
            Release();
        }
        return 0;
    }

    if (const CY_CANVAS_MSGMAP_ROW* row = FindRow(_GetMessageMap2(), code)) {
        const Cy_WinMsgEventInfoLease info(message);
        if (GetRefCount() <= 0 || !info)
            return 0;
        AddRef();
        const int answer = (this->*row->handler)(message->target, info.Get());
        handled = answer;
        if (Release() <= 0)
            return 0;  // the handler let the canvas go: nothing of it is touched
        if (handled)
            return handled;
        if (message->target) {
            if (!message->bubbleCanvas)
                message->bubbleCanvas = message->target;
            Cy_ContainerCanvas* parent = message->bubbleCanvas->GetContainerParent();
            if (!parent || !parent->m_attachedObject) {
                handled = 0;
                return 0;
            }
            message->bubbleCanvas = parent;
            return parent->m_attachedObject->ProcessMessageMap(message, handled);
        }
    }

    if (Cy_Object* super = GetSuperObject())
        return super->ProcessMessageMap(message, handled);
    handled = 0;
    return 0;
}

// --- control messages ---------------------------------------------------------------------

namespace {

UINT ControlMessageFor(UINT code)
{
    Cy_Canvas::RegisterControlMessages();
    return code >= 2848 && code <= 2852 ? Cy_Canvas::WM_WINDOW_MESSAGE_EX : Cy_Canvas::WM_WINDOW_MESSAGE;
}

// The window the canvas's messages go through, or null when it has none
// or the window has no system window.
Cy_Window* DeliveringWindow(Cy_Canvas* canvas)
{
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    return window && window->GetWindowHandle() ? window : nullptr;
}

}  // namespace

int32_t Cy_Canvas::SendWindowMessage(Cy_Canvas* canvas, UINT code, int parameter, Cy_Variant* arguments,
                                     Cy_Variant* result)
{
    const UINT message = ControlMessageFor(code);
    Cy_Window* window = DeliveringWindow(canvas);
    if (!window)
        return -1;
    CY_WINDOW_CONTROL_RECORD record = Cy_Window::SenderRecord(canvas, code, parameter, arguments, result);
    return Cy_Window::SendControlRecord(window->GetWindowHandle(), message, &record) < 0 ? -1 : 0;
}

int32_t Cy_Canvas::PostWindowMessage(Cy_Canvas* canvas, UINT code, int parameter, Cy_Variant* arguments,
                                     void (*callback)(int, Cy_Variant*))
{
    const UINT message = ControlMessageFor(code);
    Cy_Window* window = DeliveringWindow(canvas);
    if (!window)
        return -1;
    CY_WINDOW_CONTROL_RECORD* record =
        Cy_Window::CreateControlRecord(canvas, code, parameter, arguments, nullptr, callback);
    if (!record)
        return -1;
    return Cy_Window::PostControlRecord(window->GetWindowHandle(), message, record) < 0 ? -1 : 0;
}

Cy_Variant* Cy_Canvas::CreatePostMessageArgs(int count)
{
    if (count <= 0 || size_t(count) > SIZE_MAX / sizeof(Cy_Variant))
        return nullptr;
    void* block = CyMemAlloc(size_t(count) * sizeof(Cy_Variant));
    if (!block)
        return nullptr;
    // All bytes 0 is the empty value.
    std::memset(block, 0, size_t(count) * sizeof(Cy_Variant));
    return static_cast<Cy_Variant*>(block);
}

void Cy_Canvas::ClearPostMessageArgs(int count, Cy_Variant* arguments)
{
    if (!arguments)
        return;
    for (int i = 0; i < count; ++i)
        arguments[i].Clear();
    CyMemFree(arguments);
}

// --- focus --------------------------------------------------------------------------------

namespace {

// The process-wide guard of focus changes: a focus change that starts
// while another one runs (from a handler of its messages) stops the loops
// of every enclosing change when it completes.
//
//   1. A change sets the flag when it is clear, else counts one nesting.
//   2. Its notification loops run only while the flag is set.
//   3. A change that completes with the flag set and nesting above 0 clears
//      both, which stops the loops of the changes around it.
uint8_t g_focusChanging = 0;
int32_t g_focusNesting = 0;

bool HoldsCreationObject(const Cy_Canvas* canvas)
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    return canvas && components.HoldsCreationObject(components.AsObject(canvas->GetComponent()));
}

// CanAcceptFocus of every parent, in one walk: a parent hidden or disabled
// fails itself, so none needs to look further up than the walk already has.
bool EveryAncestorAcceptsFocus(const Cy_Canvas& canvas)
{
    constexpr uint32_t kBlocking = CY_CANVAS_HIDDEN | CY_CANVAS_DISABLED;
    for (const Cy_Canvas* p = canvas.GetParent(); p; p = p->GetParent())
        if (!p->IsCreated() || !(p->GetStatus() & CY_CANVAS_FOCUSACCEPT) || (p->GetStatus() & kBlocking))
            return false;
    return true;
}

// From canvas upward while the canvas in hand belongs to a component that
// holds a creation object (a sub-control) and has a parent.
Cy_Canvas* BoundaryOf(Cy_Canvas* canvas)
{
    while (canvas && HoldsCreationObject(canvas) && canvas->GetParent())
        canvas = canvas->GetParent();
    return canvas;
}

// Calls visit for canvas (when includeSelf) and each container canvas above
// it, nearest first.
template <class Visit>
void ForEachParent(Cy_Canvas* canvas, int includeSelf, Visit visit)
{
    if (!canvas)
        return;
    if (includeSelf)
        visit(canvas);
    for (Cy_Canvas* p = canvas->GetParent(); p && p->ContainerCanvas(); p = p->GetParent())
        visit(p);
}

// The canvases of a focus change's chain: one canvas and the containers
// above it, nearest first. Each is held while the chain stands, even once
// the change has left it out of its walks: the focus handlers may destroy
// and let go of canvases of either chain, which stay walkable until the
// change is done. Every focus change makes two, so an ordinary nesting
// fits in place and only a deeper one goes on in a vector.
class CanvasChain {
public:
    explicit CanvasChain(Cy_Canvas* canvas)
    {
        ForEachParent(canvas, 1, [this](Cy_Canvas* entry) { Add(entry); });
    }
    ~CanvasChain()
    {
        for (size_t i = 0; i < kInPlace && i < m_added; ++i)
            if (m_nearHeld & (1u << i))
                m_near[i]->Release();
    }
    CanvasChain(const CanvasChain&) = delete;
    CanvasChain& operator=(const CanvasChain&) = delete;

    int GetCount() const { return m_count; }
    Cy_Canvas* At(int index) const
    {
        return size_t(index) < kInPlace ? m_near[size_t(index)] : m_far[size_t(index) - kInPlace];
    }
    // Leaves the outermost canvas out of the walks; it stays held.
    void DropOutermost() { --m_count; }

private:
    static constexpr size_t kInPlace = 16;

    // Only the entries in use are written: the in-place ones are held by
    // hand (a bit each), so that a chain costs what it holds.
    void Add(Cy_Canvas* canvas)
    {
        const size_t index = m_added++;
        const bool held = canvas->GetRefCount() > 0;
        if (index < kInPlace) {
            m_near[index] = canvas;
            if (held) {
                canvas->AddRef();
                m_nearHeld |= 1u << index;
            }
        } else {
            m_far.push_back(canvas);
            if (held)
                m_farHold.emplace_back(canvas);
        }
        ++m_count;
    }

    int m_count = 0;
    size_t m_added = 0;
    uint32_t m_nearHeld = 0;
    Cy_Canvas* m_near[kInPlace];
    std::vector<Cy_Canvas*> m_far;
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> m_farHold;
};

Cy_Canvas* ChainAt(const CanvasChain& chain, int index) { return chain.At(index); }

// What a running focus change still owes its new chain: the canvases it
// made part of the focus but has not yet told so (1536). A change nested
// in the handlers of another takes the focus (1537) only from canvases
// that heard of it; the records of the changes running form a stack, the
// innermost on top.
class FocusAnnouncement {
public:
    explicit FocusAnnouncement(const CanvasChain& chain) : m_chain(chain), m_outer(s_top) { s_top = this; }
    ~FocusAnnouncement() { s_top = m_outer; }
    FocusAnnouncement(const FocusAnnouncement&) = delete;
    FocusAnnouncement& operator=(const FocusAnnouncement&) = delete;

    // Entries [0, count) of the chain, the lower end, are still untold;
    // until the first call the whole chain is.
    void SetUntold(int count) { m_untold = count; }

    // Whether a change running around this one has still to tell canvas.
    bool ToldByEnclosing(const Cy_Canvas* canvas) const
    {
        for (const FocusAnnouncement* change = m_outer; change; change = change->m_outer) {
            const int untold = change->m_untold < 0 ? change->m_chain.GetCount() : change->m_untold;
            for (int i = 0; i < untold; ++i)
                if (ChainAt(change->m_chain, i) == canvas)
                    return false;
        }
        return true;
    }

private:
    static thread_local FocusAnnouncement* s_top;
    const CanvasChain& m_chain;
    int m_untold = -1;
    FocusAnnouncement* m_outer;
};

thread_local FocusAnnouncement* FocusAnnouncement::s_top = nullptr;

}  // namespace

void Cy_Canvas::MakeParentList(Cy_Canvas* canvas, Cy_PVOIDArray& list, int includeSelf)
{
    ForEachParent(canvas, includeSelf, [&list](Cy_Canvas* entry) { (void)list.Add(entry); });
}

int Cy_Canvas::CanFireFocusEvent(int kind)
{
    Cy_Window* window = GetRootWindow();
    return window ? window->CanFireFocusEvent(this, kind) : 1;
}

Cy_Canvas* Cy_Canvas::SetFocus(int focusSelf)
{
    if (m_parent && !EveryAncestorAcceptsFocus(*this))
        return nullptr;
    const bool accepts = CanAcceptFocus() != 0;
    if (!m_parent && !accepts)
        return nullptr;

    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
    Cy_Window* window = GetRootWindow();

    if (!accepts) {
        if (IsVisibleState() && IsEnabledState() && !(m_status & CY_CANVAS_FOCUSACCEPT) && m_parent)
            return m_parent->SetFocus(0);
        return focusState ? focusState->GetGlobalFocusedWindow() : nullptr;
    }

    Cy_Canvas* old = focusState ? focusState->GetGlobalFocusedWindow() : nullptr;
    if (old == this)
        return old;
    // A composition in progress on the old canvas is committed while it
    // still has the focus.
    if (old) {
        Cy_ObjectPtrT<Cy_Canvas> holdOld(old);
        Cy_InputController* controller = old->GetInputController();
        if (controller && controller->GetCharInfo().composing)
            Cy_InputController::EndCompositeChar(old);
    }

    Cy_Canvas* target = focusSelf ? this : SearchFocusedWindow();
    if (focusState && target == focusState->GetGlobalFocusedWindow())
        return target;
    if (focusState)
        focusState->SetGlobalFocusedWindow(target);
    if (window)
        window->SetPendingFocusCanvas(target);

    if (!g_focusChanging)
        g_focusChanging = 1;
    else
        ++g_focusNesting;

    // The messages below are sent, never posted: the arguments live here
    // until the last handler is done with them. The two canvases are held
    // by them before the chains are made; the boundaries are set once
    // known.
    Cy_Variant arguments[4];
    if (old)
        arguments[0].SetObject(old, 0);
    arguments[1].SetObject(this, 0);
    CanvasChain oldChain(old), newChain(target);
    FocusAnnouncement announcement(newChain);

    if (old)
        arguments[2].SetObject(BoundaryOf(old), 0);
    Cy_Canvas* boundary = target;
    if (HoldsCreationObject(target)) {
        boundary = BoundaryOf(target);
        while (boundary && !boundary->CanAcceptFocus() && boundary->m_parent)
            boundary = boundary->m_parent;
    }
    arguments[3].SetObject(boundary, 0);

    // The shared top of both chains: only containers that keep focus
    // themselves hear of it.
    while (oldChain.GetCount() > 0 && newChain.GetCount() > 0 &&
           ChainAt(oldChain, oldChain.GetCount() - 1) == ChainAt(newChain, newChain.GetCount() - 1)) {
        Cy_Canvas* shared = ChainAt(newChain, newChain.GetCount() - 1);
        if (Cy_ComponentLookup::Get().CanHaveContainerOnlyFocus(shared->GetComponent()) && g_focusChanging)
            SendWindowMessage(shared, CYWM_SETFOCUS, 2, arguments, nullptr);
        oldChain.DropOutermost();
        newChain.DropOutermost();
    }

    for (int i = newChain.GetCount() - 1; i >= 0; --i) {
        Cy_Canvas* canvas = ChainAt(newChain, i);
        if (Cy_ContainerCanvas* parent = canvas->GetContainerParent())
            parent->m_lastFocusedChild = canvas;
    }

    Cy_Window* oldWindow = old ? old->GetRootWindow() : nullptr;
    Cy_Window* newWindow = target ? target->GetRootWindow() : nullptr;
    const bool windowsDiffer = oldWindow != newWindow;
    if (windowsDiffer) {
        if (oldWindow)
            oldWindow->SetFocusPhase(3);
        if (newWindow && newWindow->GetFocusPhase() != 0)
            newWindow->SetFocusPhase(2);
    }
    auto restPhases = [&] {
        if (!windowsDiffer)
            return;
        if (oldWindow)
            oldWindow->SetFocusPhase(1);
        if (newWindow)
            newWindow->SetFocusPhase(1);
    };

    for (int i = 0; i < oldChain.GetCount() && g_focusChanging; ++i)
        if (announcement.ToldByEnclosing(ChainAt(oldChain, i)))
            SendWindowMessage(ChainAt(oldChain, i), CYWM_KILLFOCUS, 2, arguments, nullptr);

    if (!focusState || focusState->GetGlobalFocusedWindow() != target) {
        // A handler moved the focus meanwhile: its change has told everyone.
        restPhases();
        return old;
    }

    for (int i = newChain.GetCount() - 1; i >= 0 && g_focusChanging; --i) {
        Cy_Canvas* canvas = ChainAt(newChain, i);
        announcement.SetUntold(i);
        if (Cy_ContainerCanvas* parent = canvas->GetContainerParent())
            parent->m_lastFocusedChild = canvas;
        if (canvas->CanAcceptFocus())
            SendWindowMessage(canvas, CYWM_SETFOCUS, 2, arguments, nullptr);
    }
    announcement.SetUntold(0);
    restPhases();

    if (window && CheckSetFocusToRootWindow() && window->GetWindowHandle())
        ::SetFocus(window->GetWindowHandle());

    if (g_focusChanging && g_focusNesting > 0) {
        g_focusChanging = 0;
        g_focusNesting = 0;
    }
    return old;
}

// --- capture --------------------------------------------------------------------------------

Cy_Canvas* Cy_Canvas::SetCapture()
{
    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
    if (!focusState)
        return nullptr;
    Cy_Canvas* previous = focusState->GetGlobalCapturedWindow();
    if (previous == this)
        return previous;
    // The window is looked up through the parents: a canvas added below a
    // window after it was attached has no window member of its own.
    if (Cy_Window* window = GetRootWindow(); window && window->GetWindowHandle())
        ::SetCapture(window->GetWindowHandle());
    focusState->SetGlobalCapturedWindow(this);
    return previous;
}

int Cy_Canvas::ReleaseCapture()
{
    if (Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal())) {
        if (!focusState->GetGlobalCapturedWindow())
            return 0;
        focusState->SetGlobalCapturedWindow(nullptr);
    }
    ::ReleaseCapture();
    if (Cy_Canvas* dialog = m_capturingDialog) {
        Cy_ComponentLookup::Get().ResetMouseCursor(dialog->GetComponent());
        dialog->SetCapture();
    }
    return 1;
}

namespace {

// Who names whom as capturing dialog, so that a dialog going away can be
// forgotten by every canvas that would hand the capture back to it.
Cy_CanvasLinks& DialogLinks()
{
    static Cy_CanvasLinks* links = new Cy_CanvasLinks;  // outlives every canvas
    return *links;
}

}  // namespace

void Cy_Canvas::SetCapturingDialog(Cy_Canvas* canvas, Cy_Canvas* dialog)
{
    if (canvas->m_capturingDialog == dialog)
        return;
    DialogLinks().Set(canvas, &Cy_Canvas::m_capturingDialog, dialog);
}

void Cy_Canvas::ForgetCapturingDialog()
{
    DialogLinks().Forget(this, &Cy_Canvas::m_capturingDialog);
}

int Cy_Canvas::RunDialogCapturing(Cy_Canvas* dialog)
{
    if (!dialog)
        return 0;
    std::vector<Cy_Canvas*> pending{this};
    while (!pending.empty()) {
        Cy_Canvas* canvas = pending.back();
        pending.pop_back();
        SetCapturingDialog(canvas, dialog);
        for (int i = 0; i < canvas->GetChildCount(); ++i)
            if (Cy_Canvas* child = canvas->GetChildCanvas(i))
                pending.push_back(child);
    }
    return 1;
}

// --- input controller and caret queries -------------------------------------------------

Cy_InputController* Cy_Canvas::GetInputController()
{
    if (!m_inputController) {
        auto* controller = new Cy_InputController();
        if (!controller)
            return nullptr;
        m_inputController = controller;
    }
    auto* controller = static_cast<Cy_InputController*>(m_inputController.Get());
    Cy_Window* window = GetRootWindow();
    controller->Init(window ? window->GetWindowHandle() : nullptr);
    return controller;
}

int Cy_Canvas::GetCompCaretPos(int& x, int& y)
{
    int32_t pair[2] = {0, 0};
    int handled = 0;
    int32_t result = -1;
    if (m_attachedObject)
        SendNotify(CYWM_CARETPOS, reinterpret_cast<intptr_t>(pair), &handled, &result);
    x = pair[0];
    y = pair[1];
    return handled == 1 && result >= 0 ? 1 : 0;
}

int Cy_Canvas::GetCompCaretChar(Cy_XString& text)
{
    Cy_XString caret;
    int handled = 0;
    int32_t result = -1;
    if (m_attachedObject)
        SendNotify(CYWM_CARETCHAR, reinterpret_cast<intptr_t>(&caret), &handled, &result);
    text = caret;
    return handled == 1 && result >= 0 ? 1 : 0;
}
