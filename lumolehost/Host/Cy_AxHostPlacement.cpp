// The host core's placement of a windowed control: the control window kept
// over the component's place and clipped to what the containing components
// and frames leave visible, bitmap drawing while the engine draws over it,
// and the component's answers to moves, sizes, scrolling, focus, activation
// and window messages.
//
// Bitmap drawing nests: forms, frames and the component itself (around a
// scroll) wrap their work in Begin/End pairs, and only the outermost pair
// hides and shows the window.
//   depth 0 --Begin--> 1: snapshot taken, window composited and hidden,
//                         the canvas shows the snapshot
//   depth n --Begin--> n + 1, --End--> n - 1 (nothing else)
//   depth 1 --End----> 0: window placed and shown again; its composited
//                         style goes at once when the component painted
//                         meanwhile, else after the paints already queued
//                         (0x0B3F to the platform window, which calls
//                         "stopdoublebuffering")
// When bitmap drawing is impossible (CanBitmapDrawing 0) both calls do
// nothing, the depth included.
#include "lumolehost/Host/Cy_AxHost.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Input/Cy_CanvasIme.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <vector>

namespace {

// The platform window's request to end double buffering; one argument,
// the component.
constexpr UINT kStopDoubleBuffering = 0x0B3F;
// The stock property "enabled" of a control.
constexpr DISPID kDispidEnabled = -514;
// Walks up object chains end here even if a chain loops.
constexpr int kMaxDepth = 4096;

HRGN RegionOf(const Cy_Rect& rect)
{
    return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
}

// region op= rect; failures leave the region as it was.
void CombineWith(HRGN region, const Cy_Rect& rect, int mode)
{
    if (!region)
        return;
    if (HRGN other = RegionOf(rect)) {
        (void)CombineRgn(region, region, other, mode);
        (void)DeleteObject(other);
    }
}

Cy_Rect Normalized(const Cy_Rect& rect)
{
    return Cy_Rect(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                   std::max(rect.top, rect.bottom));
}

Cy_Rect ClientInWindow(const Cy_Canvas& canvas)
{
    Cy_Rect rect;
    (void)canvas.GetClientRect(rect, CY_COORD_ROOTWINDOW);
    return rect;
}

Cy_Rect CanvasInWindow(const Cy_Canvas& canvas)
{
    Cy_Rect rect;
    (void)canvas.GetCanvasRect(rect, CY_COORD_ROOTWINDOW);
    return rect;
}

Cy_Window* RootWindowOf(const Cy_Component& component)
{
    return component.canvas ? component.canvas->GetRootWindow() : nullptr;
}

void SetExStyleBit(Cy_Window& window, LONG bit, bool on)
{
    HWND handle = window.GetWindowHandle();
    if (!handle)
        return;
    const LONG style = GetWindowLongW(handle, GWL_EXSTYLE);
    const LONG wanted = on ? (style | bit) : (style & ~bit);
    if (wanted != style)
        (void)SetWindowLongW(handle, GWL_EXSTYLE, wanted);
}

const CY_WINDOW_MESSAGE_ARGUMENT* RecordOf(const Cy_WinMsgEventInfo* info)
{
    return info ? info->GetMessageArgument() : nullptr;
}

// The activation form of a record, when the record is one.
const CY_WINMSG_ACTIVATE_ARG* ActivationOf(const Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || record->size < sizeof(CY_WINMSG_ACTIVATE_ARG))
        return nullptr;
    return static_cast<const CY_WINMSG_ACTIVATE_ARG*>(record);
}

// The containing components of the component, up to the first whose canvas
// lies in another root window than the parent's: visit sees each one in
// the same window; the answer is the last one reached (the top component),
// and sameWindow says whether the walk ended at the top of the chain.
template <class Visit>
Cy_Component* WalkContainers(const Cy_Component& self, bool& sameWindow, Visit&& visit)
{
    sameWindow = true;
    Cy_Component* parent = self.GetParentComponent();
    Cy_Window* root = parent ? RootWindowOf(*parent) : nullptr;
    Cy_Component* top = nullptr;
    int depth = 0;
    for (Cy_Component* at = parent; at && depth < kMaxDepth; at = at->GetParentComponent(), ++depth) {
        if (RootWindowOf(*at) != root) {
            sameWindow = false;
            break;
        }
        visit(*at);
        top = at;
    }
    return top;
}

// The frames of a frame set by stacking: a larger index lies higher.
std::vector<Cy_FrameBase*> StackingOf(Cy_FrameBase& set)
{
    std::vector<Cy_FrameBase*> order;
    for (Cy_FrameBase* frame = set.GetTopOrderFrame(1); frame && int(order.size()) < kMaxDepth;
         frame = set.GetNextOrderFrame(frame, 1)) {
        if (std::find(order.begin(), order.end(), frame) != order.end())
            break;
        order.insert(order.begin(), frame);
    }
    return order;
}

int StackIndex(const std::vector<Cy_FrameBase*>& order, const Cy_FrameBase* frame)
{
    const auto at = std::find(order.begin(), order.end(), frame);
    return at == order.end() ? -1 : int(at - order.begin());
}

// The owner frame a frame walk goes on to, or null at its end.
Cy_FrameBase* OwnerOf(Cy_FrameBase& frame)
{
    Cy_FrameBase* owner = frame.GetOwnerFrame(1);
    return owner == &frame ? nullptr : owner;
}

// The frame of a form the walk over frames starts with: the owner frame of
// the top component when that is a form.
Cy_FrameBase* StartFrameOf(Cy_Component* top)
{
    auto* form = dynamic_cast<Cy_FormBase*>(top);
    return form ? form->GetOwnerFrame(1) : nullptr;
}

// The canvases a frame below the control's frame is cut for: the focused
// canvas and every canvas above it.
bool InFocusChain(const Cy_Canvas* focused, const Cy_Canvas* canvas)
{
    int depth = 0;
    for (const Cy_Canvas* at = focused; at && depth < kMaxDepth; at = at->GetParent(), ++depth)
        if (at == canvas)
            return true;
    return false;
}

// Asks the platform window to end double buffering after the paints
// already queued: true when the request was posted.
bool PostStopDoubleBuffering(Cy_Component& component)
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(component.GetPlatformGlobal());
    Cy_Window* window = host ? host->GetEngineWindow() : nullptr;
    if (!window)
        return false;
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(1);
    if (!args)
        return false;
    args[0].SetObject(&component, 0);
    if (window->PostWindowMessage(kStopDoubleBuffering, 1, args, &Cy_Canvas::ClearPostMessageArgs) != 0) {
        Cy_Canvas::ClearPostMessageArgs(1, args);
        return false;
    }
    return true;
}

// The "onmove" events a windowed control follows from start: the
// component's own, then, while the component is a form, its owner frames'
// in the same window.
template <class Visit>
void WalkMoveSources(Cy_Component* start, Visit&& visit)
{
    int depth = 0;
    for (Cy_Component* at = start; at && depth < kMaxDepth; ++depth) {
        Cy_EventObject* event = at->GetEventObject(Cy_XString("onmove"));
        if (!event)
            event = at->RequestEventObject(&Cy_Component::onmove, "onmove");
        if (event)
            visit(*event);
        auto* form = dynamic_cast<Cy_FormBase*>(at);
        Cy_FrameBase* owner = form ? form->GetOwnerFrame(1) : nullptr;
        if (!owner || owner == at || owner->GetWindow() != form->GetWindow())
            break;
        at = owner;
    }
}

}  // namespace

// The object the containing components' "onmove" events call: the events
// keep a plain pointer to it, so it holds each event it is on and takes
// itself off them all when the host lets it go.
class Cy_AxMoveRelay : public Cy_Object {
public:
    explicit Cy_AxMoveRelay(Cy_AxHost& host) : m_host(host) {}
    ~Cy_AxMoveRelay() override
    {
        for (const Cy_ObjectPtrT<Cy_EventObject>& event : m_events)
            (void)event->RemoveHandler(this, Handler());
    }

    int32_t OnMove(const Cy_Object* sender, Cy_Object* info) { return m_host.CallOnMove(sender, info); }

    // Ahead of the scripts, once per event.
    void Attach(Cy_EventObject& event)
    {
        (void)event.InsertHandler(0, this, Handler());
        if (std::find(m_events.begin(), m_events.end(), &event) == m_events.end())
            m_events.emplace_back(&event);
    }
    void Detach(Cy_EventObject& event)
    {
        (void)event.RemoveHandler(this, Handler());
        std::erase(m_events, &event);
    }

private:
    static CY_EVENT_HANDLER Handler() { return CyEventHandler(&Cy_AxMoveRelay::OnMove); }

    Cy_AxHost& m_host;
    std::vector<Cy_ObjectPtrT<Cy_EventObject>> m_events;
};

// --- the window's place and region -------------------------------------------------------

int32_t Cy_AxHost::ReSetWindowPos()
{
    Cy_Canvas* canvas = Owner().canvas.Get();
    if (!canvas || !m_pAxWindow)
        return 0;
    HWND window = m_pAxWindow->GetWindowHandle();
    // A popup lies in screen coordinates: offset by where the root
    // window's client area lies on the screen, as at its creation (the
    // window's outer place would put it off by a caption).
    int32_t offsetX = 0, offsetY = 0;
    if (m_bPopupStyle) {
        Cy_Point origin(0, 0);
        if (Cy_Window* root = canvas->GetRootWindow(); root && root->GetWindowHandle()) {
            (void)root->ClientToScreen(origin);
            offsetX = origin.x;
            offsetY = origin.y;
        }
    }
    const Cy_Rect client = ClientInWindow(*canvas);
    HRGN clip = m_bWindowed ? RegionOf(client) : nullptr;
    Cy_Rect windowRect, clientRect;
    (void)ReCalcPosition(windowRect, clientRect, clip);
    windowRect.Offset(offsetX, offsetY);

    const bool shown = canvas->IsVisibleState() != 0;
    UINT flags = m_bBitmapDrawing ? SWP_NOZORDER : (SWP_NOZORDER | SWP_SHOWWINDOW);
    if (!shown && (flags & SWP_SHOWWINDOW))
        flags = (flags & ~UINT(SWP_SHOWWINDOW)) | SWP_HIDEWINDOW;
    if (m_bPopupStyle)
        flags |= SWP_NOACTIVATE;

    Cy_Rect before;
    (void)Cy_Window::GetWindowPos(window, before);
    (void)m_pAxWindow->SetWindowPos(nullptr, windowRect.left, windowRect.top, int(windowRect.Width()),
                                    int(windowRect.Height()), flags);
    if (shown) {
        if (clip) {
            (void)OffsetRgn(clip, -client.left, -client.top);
            // Nothing visible shows one pixel rather than, with no region,
            // the whole window.
            RECT box {};
            const int kind = GetRgnBox(clip, &box);
            if (kind == RGN_ERROR || kind == NULLREGION) {
                (void)DeleteObject(clip);
                clip = CreateRectRgn(0, 0, 1, 1);
            }
            if (clip && SetWindowRgn(window, clip, TRUE))
                clip = nullptr;
        } else {
            m_pAxWindow->SetWindowRegion(clientRect, 1);
        }
    }
    // A new snapshot only when the window changed both ways.
    if (windowRect.Width() != before.Width() && windowRect.Height() != before.Height() && !m_bBitmapDrawing &&
        HostCanBitmapDrawing() == 1) {
        if (Cy_AxCanvas* ax = AxCanvas()) {
            ax->ReCreateBitmap(RECT {windowRect.left, windowRect.top, windowRect.right, windowRect.bottom});
            (void)ax->CreateDeactivateBitmap(nullptr);
        }
    }
    if (clip)
        (void)DeleteObject(clip);
    return 0;
}

int32_t Cy_AxHost::ReCalcPosition(Cy_Rect& windowRect, Cy_Rect& clientRect, HRGN clip)
{
    Cy_Component& self = Owner();
    Cy_Canvas* canvas = self.canvas.Get();
    if (!canvas)
        return 0;
    const Cy_Rect client = ClientInWindow(*canvas);
    HRGN visible = RegionOf(client);

    bool sameWindow = true;
    Cy_Component* top = WalkContainers(self, sameWindow, [&](Cy_Component& container) {
        if (container.canvas)
            CombineWith(visible, ClientInWindow(*container.canvas), RGN_AND);
    });

    // The frames around the top form, up to the frame with the window: each
    // clips, and in a frame set the frames stacked above (and the one
    // holding the focus) cut their part away.
    Cy_FrameBase* frame = sameWindow ? StartFrameOf(top) : nullptr;
    for (int depth = 0; frame && frame->canvas && depth < kMaxDepth; ++depth) {
        HRGN own = RegionOf(ClientInWindow(*frame->canvas));
        Cy_FrameBase* owner = OwnerOf(*frame);
        if (!owner) {
            if (own && visible)
                (void)CombineRgn(visible, visible, own, RGN_AND);
            (void)DeleteObject(own);
            break;
        }
        if (owner->GetWindow() != frame->GetWindow()) {
            (void)DeleteObject(own);
            break;
        }
        if (owner->IsFrameSet()) {
            const std::vector<Cy_FrameBase*> order = StackingOf(*owner);
            const int frameIndex = StackIndex(order, frame);
            const Cy_Canvas* focused = self.GetFocus();
            for (int i = 0; i < owner->GetFrameAllCount(); ++i) {
                Cy_FrameBase* sibling = owner->GetFrame(i);
                if (!sibling || sibling == frame || !sibling->canvas || sibling->GetWindow() != frame->GetWindow() ||
                    !sibling->IsVisible())
                    continue;
                if (StackIndex(order, sibling) >= frameIndex || InFocusChain(focused, sibling->canvas.Get()))
                    CombineWith(own, CanvasInWindow(*sibling->canvas), RGN_DIFF);
            }
        }
        if (own && visible)
            (void)CombineRgn(visible, visible, own, RGN_AND);
        (void)DeleteObject(own);
        frame = owner;
    }

    if (clip && visible)
        (void)CombineRgn(clip, clip, visible, RGN_AND);
    if (visible)
        (void)DeleteObject(visible);

    const Cy_Point corner = self.Window2Component(Cy_Point(client.left, client.top));
    clientRect = Cy_Rect(corner.x, corner.y, int32_t(corner.x + client.Width()), int32_t(corner.y + client.Height()));

    // The window follows the parent's scroll from the canvas's place in it.
    Cy_Rect inParent;
    (void)canvas->GetClientRect(inParent, CY_COORD_PARENT);
    Cy_Rect parentClient;
    int32_t scrollH = 0, scrollV = 0;
    if (Cy_Component* parent = self.GetParentComponent(); parent && parent->canvas) {
        parentClient = ClientInWindow(*parent->canvas);
        scrollH = parent->canvas->GetHScrollPos();
        scrollV = parent->canvas->GetVScrollPos();
    }
    Cy_Rect placed = client;
    if (scrollH > 0) {
        placed.left = inParent.left - scrollH + parentClient.left;
        placed.right = int32_t(placed.left + inParent.Width());
    }
    if (scrollV > 0) {
        placed.top = inParent.top - scrollV + parentClient.top;
        placed.bottom = int32_t(placed.top + inParent.Height());
    }
    windowRect = Normalized(placed);
    return 0;
}

int32_t Cy_AxHost::IsCoveredByFrame()
{
    Cy_Component& self = Owner();
    if (!self.canvas || m_bWindowed || m_bPopupStyle)
        return 0;
    const Cy_Rect client = ClientInWindow(*self.canvas);
    bool sameWindow = true;
    Cy_Component* top = WalkContainers(self, sameWindow, [](Cy_Component&) {});
    if (!sameWindow)
        return 0;
    Cy_FrameBase* frame = StartFrameOf(top);
    for (int depth = 0; frame && depth < kMaxDepth; ++depth) {
        Cy_FrameBase* owner = OwnerOf(*frame);
        if (!owner || owner->GetWindow() != frame->GetWindow())
            return 0;
        if (owner->IsFrameSet()) {
            const std::vector<Cy_FrameBase*> order = StackingOf(*owner);
            const int frameIndex = StackIndex(order, frame);
            for (int i = 0; i < owner->GetFrameAllCount(); ++i) {
                Cy_FrameBase* sibling = owner->GetFrame(i);
                if (!sibling || sibling == frame || !sibling->canvas || sibling->GetWindow() != frame->GetWindow() ||
                    !sibling->IsVisible() || StackIndex(order, sibling) < frameIndex)
                    continue;
                const Cy_Rect over = CanvasInWindow(*sibling->canvas);
                if (over.left <= client.left && over.top <= client.top && over.right >= client.right &&
                    over.bottom >= client.bottom)
                    return 1;
            }
        }
        frame = owner;
    }
    return 0;
}

int32_t Cy_AxHost::HostRecalcWindowedAx()
{
    if (m_bWindowed && m_pAxWindow && (m_pAxWindow->IsVisible() || Owner().IsVisible()) &&
        m_nBitmapDrawingDepth == 0)
        (void)ReSetWindowPos();
    return 0;
}

// --- bitmap drawing ------------------------------------------------------------------------------

int Cy_AxHost::HostCanBitmapDrawing()
{
    if (Owner().IsDesign() || !m_bWindowed || (m_bDwmComposition && m_bIE9) || m_bMediaPlayer)
        return 0;
    Cy_Window* window = Owner().GetWindow();
    if (window && (window->IsLayered() || GetRootWindowProperty("layered")))
        return 0;
    return 1;
}

void Cy_AxHost::HostBeginAxBitmapDrawing()
{
    if (HostCanBitmapDrawing() != 1)
        return;
    if (m_nBitmapDrawingDepth++ > 0)
        return;
    m_bBitmapDrawing = 1;
    if (Cy_AxCanvas* ax = AxCanvas())
        (void)ax->CreateDeactivateBitmap(nullptr);
    Owner().Redraw(4);
    m_bPaintedSinceBegin = 0;
    if (m_pAxWindow) {
        // Double-buffered for when it is shown again.
        SetExStyleBit(*m_pAxWindow, LONG(WS_EX_COMPOSITED), true);
        (void)m_pAxWindow->SetVisible(0);
    }
}

void Cy_AxHost::HostEndAxBitmapDrawing()
{
    if (HostCanBitmapDrawing() != 1)
        return;
    if (m_nBitmapDrawingDepth == 1) {
        (void)ReSetWindowPos();
        m_bBitmapDrawing = 0;
        if (m_pAxWindow) {
            Cy_Component& self = Owner();
            (void)self.Cy_Component::RecalcLayout(4);
            const bool shown = self.canvas && self.canvas->IsVisibleState() && self.visible;
            if (m_pAxWindow)
                (void)m_pAxWindow->SetVisible(shown ? 1 : 0);
            if (m_pAxWindow && !(m_bPaintedSinceBegin == 0 && PostStopDoubleBuffering(self)))
                SetExStyleBit(*m_pAxWindow, LONG(WS_EX_COMPOSITED), false);
        }
    }
    if (m_nBitmapDrawingDepth > 0)
        --m_nBitmapDrawingDepth;
}

int Cy_AxHost::HostIsWindowed()
{
    return Owner().canvas && m_bWindowed ? 1 : 0;
}

int32_t Cy_AxHost::GetRootWindowProperty(const char* name)
{
    Cy_Window* window = Owner().GetWindow();
    Cy_Canvas* attached = window ? window->GetAttachedCanvas() : nullptr;
    Cy_Object* root = attached ? attached->GetAttachedObject() : nullptr;
    Cy_FrameBase* frame = dynamic_cast<Cy_FrameBase*>(root);
    if (!frame)
        if (auto* form = dynamic_cast<Cy_FormBase*>(root))
            frame = form->GetOwnerFrame(1);
    Cy_Variant value;
    if (!frame || !name || frame->GetProperty(Cy_XString(name), value) != 0)
        return 0;
    return value.Deref().ToBoolean() ? 1 : 0;
}

int32_t Cy_AxHost::method_stopdoublebuffering(const Cy_Variant*, int, Cy_Variant&)
{
    if (m_pAxWindow)
        SetExStyleBit(*m_pAxWindow, LONG(WS_EX_COMPOSITED), false);
    return 0;
}

// --- the in-place rectangle and moves ----------------------------------------------------------

int32_t Cy_AxHost::HostMoveCanvasPosition(const Cy_Rect& rect)
{
    Cy_Component& self = Owner();
    // The component's own placement keeps a "fixed" component where it is
    // in the visible area of its scrolled container.
    (void)self.Cy_Component::MoveCanvasPosition(rect);
    Cy_AxCanvas* ax = AxCanvas();
    if (!ax || self.IsDesign())
        return 0;
    // Given after the move, so the control's rectangle is the new one.
    Cy_Rect at, client;
    (void)ax->GetCanvasRect(at, CY_COORD_ABSOLUTE);
    (void)ax->GetClientRect(client, CY_COORD_CLIENT);
    client.Offset(at.left, at.top);
    if (m_pAxWindow && !m_bBitmapDrawing)
        client = Cy_Rect(0, 0, int32_t(client.Width()), int32_t(client.Height()));
    (void)ax->SetRect(RECT {client.left, client.top, client.right, client.bottom});
    return 0;
}

int32_t Cy_AxHost::HostOnMovePosition(const Cy_Rect& rect)
{
    Cy_Component& self = Owner();
    (void)self.Cy_Component::OnMovePosition(rect);
    if (!self.IsDesign() && m_pAxWindow && !m_bBitmapDrawing)
        (void)ReSetWindowPos();
    return 0;
}

int32_t Cy_AxHost::HostOnRecalcLayout()
{
    if (m_bBitmapDrawing) {
        if (m_pAxWindow)
            (void)m_pAxWindow->SetVisible(0);
        return 0;
    }
    Cy_Component& self = Owner();
    (void)self.Cy_Component::MovePosition(self.GetRect());
    (void)ReSetWindowPos();
    if (Cy_AxCanvas* ax = AxCanvas()) {
        Cy_Rect client;
        (void)ax->GetClientRect(client, CY_COORD_CLIENT);
        ax->ReCreateBitmap(RECT {client.left, client.top, client.right, client.bottom});
    }
    return 0;
}

void Cy_AxHost::HostOnSize(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    (void)Owner().Cy_Component::RecalcLayout(4);
    Owner().Redraw(1);
}

int32_t Cy_AxHost::HostOnMoveHandler(const Cy_Object*, Cy_Object*)
{
    if (m_bBitmapDrawing) {
        if (m_pAxWindow)
            (void)m_pAxWindow->SetVisible(0);
        return 0;
    }
    Cy_Component& self = Owner();
    (void)self.Cy_Component::MovePosition(self.GetRect());
    (void)ReSetWindowPos();
    return 0;
}

int32_t Cy_AxHost::HostOnSizeHandler(const Cy_Object*, Cy_Object*)
{
    if (!m_bBitmapDrawing)
        (void)ReSetWindowPos();
    return 0;
}

void Cy_AxHost::HostAddHandlerAxOnMove(Cy_Object* target)
{
    auto* start = dynamic_cast<Cy_Component*>(target);
    if (!m_pAxWindow || !start)
        return;
    if (!m_pMoveRelay)
        m_pMoveRelay = new Cy_AxMoveRelay(*this);
    auto* relay = static_cast<Cy_AxMoveRelay*>(m_pMoveRelay.Get());
    WalkMoveSources(start, [relay](Cy_EventObject& event) { relay->Attach(event); });
}

void Cy_AxHost::HostRemoveHandlerAxOnMove(Cy_Object* target)
{
    auto* start = dynamic_cast<Cy_Component*>(target);
    if (!start || !m_pMoveRelay)
        return;
    auto* relay = static_cast<Cy_AxMoveRelay*>(m_pMoveRelay.Get());
    WalkMoveSources(start, [relay](Cy_EventObject& event) { relay->Detach(event); });
}

// --- scrolling, visibility, enabling, measuring --------------------------------------------------

void Cy_AxHost::HostOnHScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int32_t position = record ? int32_t(record->lParam) : 0;
    if (position == m_nLastHScrollPos)
        return;
    m_nLastHScrollPos = position;
    ReplaceAroundScroll();
}

void Cy_AxHost::HostOnVScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int32_t position = record ? int32_t(record->lParam) : 0;
    if (position == m_nLastVScrollPos)
        return;
    m_nLastVScrollPos = position;
    ReplaceAroundScroll();
}

void Cy_AxHost::ReplaceAroundScroll()
{
    if (!m_pAxWindow)
        return;
    HostBeginAxBitmapDrawing();
    (void)ReSetWindowPos();
    HostEndAxBitmapDrawing();
}

void Cy_AxHost::HostOnVisible(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    Cy_Component& self = Owner();
    self.Cy_Component::OnVisible(canvas, info);
    if (!m_pAxWindow)
        return;
    (void)m_pAxWindow->SetVisible(self.canvas && self.canvas->IsVisibleState() ? 1 : 0);
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (record && record->lParam == 1)
        (void)ReSetWindowPos();
}

void Cy_AxHost::HostOnEnable(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    Cy_Variant enabled;
    if (record)
        enabled = Cy_Variant(record->lParam != 0);
    if (m_AxClass)
        (void)m_AxClass->SetProperty(DISPID(kDispidEnabled), nullptr, 0, enabled);
    Owner().Cy_Component::OnEnable(canvas, info);
}

void Cy_AxHost::HostOnNcMeasure(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    auto* block = record ? reinterpret_cast<int32_t*>(record->lParam) : nullptr;
    if (!canvas || !block)
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    (void)Owner().GetNCSize(left, top, right, bottom);
    const Cy_Rect sizes = Normalized(Cy_Rect(left, top, right, bottom));
    block[0] = sizes.left;
    block[1] = sizes.top;
    block[2] = sizes.right;
    block[3] = sizes.bottom;
}

// --- focus and activation ------------------------------------------------------------------------

void Cy_AxHost::HostOnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    Cy_Component& self = Owner();
    if (info && self.canvas)
        (void)CyImeLoadContext(self.canvas.Get());
    if (!self.IsInit() && m_pAxWindow)
        if (Cy_AxCanvas* ax = AxCanvas())
            (void)ax->SetFocusAxWindow();
    self.Cy_Component::OnSetFocus(canvas, info);
}

void Cy_AxHost::HostOnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    Cy_Component& self = Owner();
    if (info && self.canvas)
        (void)CyImeSaveContext(self.canvas.Get());
    self.Cy_Component::OnKillFocus(canvas, info);
}

int Cy_AxHost::HostOnActivate(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const CY_WINMSG_ACTIVATE_ARG* activation = ActivationOf(info);
    if (!m_bPopupStyle || !m_bWindowed || !m_pAxWindow || !activation || activation->one != 1 ||
        activation->otherCanvas)
        return 0;
    // A popup activated over its minimised owner brings the owner back.
    if (Cy_Window* parent = m_pAxWindow->GetParentWindow()) {
        if (parent->IsIconic())
            (void)SetActiveWindow(parent->GetWindowHandle());
    } else if (HWND owner = GetParent(m_pAxWindow->GetWindowHandle())) {
        if (IsIconic(owner))
            (void)SetActiveWindow(owner);
    }
    return 0;
}

int Cy_AxHost::HostOnDeActivate(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    Cy_Component& self = Owner();
    Cy_Component* parent = self.GetParentComponent();
    if (!m_bPopupStyle || !m_pAxWindow || !self.IsVisible() || !parent)
        return 0;
    // Losing the activation to the form's own window is no deactivation of
    // the popup as the form sees it.
    const CY_WINMSG_ACTIVATE_ARG* activation = ActivationOf(info);
    const Cy_Canvas* other = activation ? activation->otherCanvas : nullptr;
    if (other && other->GetRootWindow() && other->GetRootWindow() == RootWindowOf(*parent))
        return 0;
    if (Cy_EventObject* event = parent->GetEventObject(Cy_XString("popupcomp.ondeactivate"))) {
        const Cy_ObjectPtrT<Cy_EventObject> held(event);
        (void)held->FireEvent(parent, info, 0);
    }
    return 0;
}

int32_t Cy_AxHost::HostOnActivatedForm()
{
    (void)HostRecalcWindowedAx();
    return 0;
}

int32_t Cy_AxHost::HostOnDeActivatedForm()
{
    (void)HostRecalcWindowedAx();
    return 0;
}

// --- messages --------------------------------------------------------------------------------

int32_t Cy_AxHost::HostProcessMessageMap(void* message, int& handled)
{
    Cy_Component& self = Owner();
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    handled = 0;
    const bool mouse = record && record->message >= 0x200 && record->message <= 0x20D;
    if (m_bWindowed && record && record->message == WM_PARENTNOTIFY && self.canvas) {
        // A press inside the control's own window focuses the component.
        const UINT event = LOWORD(record->wParam);
        if (event == WM_LBUTTONDOWN || event == WM_MBUTTONDOWN || event == WM_RBUTTONDOWN)
            (void)self.canvas->SetFocus(0);
    }
    if (!m_bWindowed || !record || !mouse) {
        (void)self.Cy_Component::ProcessMessageMap(message, handled);
        if (handled)
            return handled;
    }
    // The control's window gets its own mouse input.
    if (m_bWindowed && mouse) {
        handled = 0;
        return 0;
    }
    Cy_Canvas* canvas = self.canvas.Get();
    if (!canvas) {
        handled = 0;
        return 0;
    }
    Cy_ContainerCanvas* container = canvas->GetContainerParent();
    if (container && container->GetAttachedObject())
        (void)canvas->ProcessMessageMap(message, handled);
    return 0;
}

int Cy_AxHost::HostTranslateAcceleratorW(MSG& msg)
{
    Cy_AxCanvas* ax = AxCanvas();
    return ax ? ax->TranslateAcceleratorW(msg) : -1;
}

int Cy_AxHost::HostOnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    return info ? Owner().Cy_Component::OnLButtonDown(canvas, info) : 0;
}

int Cy_AxHost::HostOnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    return info ? Owner().Cy_Component::OnLButtonUp(canvas, info) : 0;
}
