// The drop target of an engine window and the carriers of an engine drag
// (see Cy_DropTarget.h).
#include "lumcore/PlatformLib/DragDrop/Cy_DropTarget.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/DragDrop/Cy_IDataObject.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Clipboard.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <new>

namespace {

// The canvas and its containers up to (not including) stop, innermost
// first.
std::vector<Cy_Canvas*> ChainUpTo(Cy_Canvas* canvas, const Cy_Canvas* stop)
{
    // For a canvas C in B in A, stopping at A gives C, then B. The depth limit ends the walk
    // should the parents ever form a ring.
    std::vector<Cy_Canvas*> chain;
    for (int depth = 0; canvas && canvas != stop && depth < 4096; ++depth, canvas = canvas->GetParent())
        chain.push_back(canvas);
    return chain;
}

// The nearest canvas that holds both (either may be it); null when none.
Cy_Canvas* CommonContainer(Cy_Canvas* a, Cy_Canvas* b)
{
    // IsChild takes the container first. Climbing outwards from a makes the first hit the
    // innermost common container.
    for (Cy_Canvas* up = a; up; up = up->GetParent())
        if (up == b || Cy_Canvas::IsChild(up, b))
            return up;
    return nullptr;
}

}  // namespace

// --- Cy_DropTarget -------------------------------------------------------------------------

Cy_DropTarget::Cy_DropTarget(Cy_Window* window) : m_window(window)
{
    try {
        // The order matters: DragEnter takes the first of these that the data offers, so a source
        // with both kinds of text is accepted as CF_TEXT.
        m_formats = {CLIPFORMAT(CF_TEXT), CLIPFORMAT(CF_UNICODETEXT),
                     CLIPFORMAT(g_DragDropMgr.RegisterFormats(__DRAGFORMAT_CSV)), CLIPFORMAT(CF_HDROP)};
    } catch (const std::bad_alloc&) {
        // Without its formats the target accepts nothing.
    }
}

Cy_DropTarget::~Cy_DropTarget()
{
    ReleaseForeign();
}

void Cy_DropTarget::Detach()
{
    // The system can hold the target longer than the window lives. Without a window CanvasAt finds
    // no canvas, so later calls send nothing.
    m_window = nullptr;
    ReleaseForeign();
}

void Cy_DropTarget::ReleaseForeign()
{
    // The manager's pointer does not own the object, so it is cleared before the object goes, and
    // only when it still points to this one.
    if (m_foreign && g_DragDropMgr.GetDragDataObject() == m_foreign.Get())
        g_DragDropMgr.SetDragDataObject(nullptr);
    m_foreign = nullptr;
    delete m_foreignValue;
    m_foreignValue = nullptr;
}

// Ctrl asks for copy, Shift for move, both for link. A key's wish is not replaced by another
// effect: with copy and move allowed, Ctrl gives copy but Ctrl with Shift gives none. Without keys
// the first allowed of copy, move and link wins, so move and link give move.
DWORD Cy_DropTarget::EffectFromKeys(bool accept, DWORD keyState, DWORD allowed)
{
    if (!accept)
        return DROPEFFECT_NONE;
    const bool ctrl = keyState & MK_CONTROL;
    const bool shift = keyState & MK_SHIFT;
    DWORD asked = DROPEFFECT_NONE;
    if (ctrl && shift)
        asked = DROPEFFECT_LINK;
    else if (ctrl)
        asked = DROPEFFECT_COPY;
    else if (shift)
        asked = DROPEFFECT_MOVE;
    if (asked)
        return (allowed & asked) ? asked : DROPEFFECT_NONE;
    for (DWORD effect : {DWORD(DROPEFFECT_COPY), DWORD(DROPEFFECT_MOVE), DWORD(DROPEFFECT_LINK)})
        if (allowed & effect)
            return effect;
    return DROPEFFECT_NONE;
}

Cy_DragDataObject* Cy_DropTarget::DragData() const
{
    // In a system drag started here, handlers see the same object the source filled; a drag from
    // elsewhere is seen through the wrapper made in DragEnter.
    return g_DragDropMgr.IsInternalDragging() ? g_DragDropMgr.GetDragDataObject() : m_foreign.Get();
}

bool Cy_DropTarget::Accepts(Cy_Canvas* canvas) const
{
    // Send makes this test before each delivery, so a component without a dropFormat gets no drag
    // events from this target.
    Cy_Component* component = canvas ? canvas->GetComponent() : nullptr;
    Cy_DragDataObject* data = DragData();
    if (!component || !data || !component->dropFormat)
        return false;
    return data->ChkDataMulti(int(component->dropFormat->GetBits())) != 0;
}

Cy_Canvas* Cy_DropTarget::CanvasAt(POINTL screen, Cy_Point& client) const
{
    if (!m_window)
        return nullptr;
    // client is set once there is a window, even when no canvas is hit. A hit canvas without a
    // component counts as none because events are delivered to components.
    client = Cy_Point(screen.x, screen.y);
    (void)m_window->ScreenToClient(client);
    Cy_Canvas* canvas = m_window->GetHitTestCanvases(client);
    return canvas && canvas->GetComponent() ? canvas : nullptr;
}

void Cy_DropTarget::Fill(Cy_Canvas* canvas, POINTL screen, const Cy_Point& client, DWORD keyState)
{
    m_record = CY_WINMSG_DRAG_ARG{};
    m_record.size = sizeof(CY_WINMSG_DRAG_ARG);
    m_record.window = m_window;
    m_record.target = canvas;
    m_record.hwnd = m_window ? m_window->GetWindowHandle() : nullptr;
    m_record.x = client.x;
    m_record.y = client.y;
    m_record.screenX = screen.x;
    m_record.screenY = screen.y;
    // These are the record's own bits, not the MK_ values: left 1, right 2, middle 4, so left and
    // right held together give 3.
    m_record.buttons = int32_t((keyState & MK_LBUTTON ? 1 : 0) | (keyState & MK_RBUTTON ? 2 : 0) |
                               (keyState & MK_MBUTTON ? 4 : 0));
    m_record.keys = int32_t((keyState & MK_CONTROL ? CY_KEY_CTRL : 0) | (keyState & MK_SHIFT ? CY_KEY_SHIFT : 0) |
                            (keyState & MK_ALT ? CY_KEY_ALT : 0));
    if (g_DragDropMgr.IsInternalDragging()) {
        // A drag of this engine's: the values its start put in place.
        g_DragDropMgr.EnsureDragValues();
        m_record.dragSource = g_DragDropMgr.GetDragCanvas();
        m_record.dragData = g_DragDropMgr.GetDragData();
        m_record.dragUserData = g_DragDropMgr.GetDragUserData();
    } else {
        m_record.dragData = m_foreignValue;
    }
}

// True means the event was passed to a component, not that a handler took it.
bool Cy_DropTarget::Send(Cy_Canvas* canvas, uint32_t code)
{
    if (!canvas || !Accepts(canvas))
        return false;
    Cy_Component* component = canvas->GetComponent();
    // A handler may bring about the end of the canvas; the extra reference keeps it alive until
    // the call returns.
    Cy_ObjectPtrT<Cy_Canvas> hold(canvas);
    m_record.code = code;
    m_record.target = canvas;
    m_record.bubbleCanvas = nullptr;
    m_record.result = 0;
    int handled = 0;
    (void)component->ProcessMessageMap(&m_record, handled);
    return true;
}

HRESULT Cy_DropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    if (!data || !effect)
        return E_INVALIDARG;
    // On entry effect holds what the source allows, on return what this target chose, so the
    // allowed set is saved before it is overwritten.
    const DWORD allowed = *effect;
    m_accept = false;
    m_acceptedFormat = 0;
    for (CLIPFORMAT format : m_formats) {
        const FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        if (format && data->QueryGetData(&wanted) == S_OK) {
            m_accept = true;
            m_acceptedFormat = format;
            break;
        }
    }
    *effect = EffectFromKeys(m_accept, keyState, allowed);

    Cy_Point client;
    Cy_Canvas* canvas = CanvasAt(point, client);
    if (!canvas)
        return S_OK;
    m_window->SetPointerCanvas(canvas);
    if (!g_DragDropMgr.IsInternalDragging()) {
        // A drag from elsewhere: its data wrapped for the scripts.
        ReleaseForeign();
        m_foreign = new Cy_DragDataObject();
        if (!m_foreign)
            return E_OUTOFMEMORY;
        m_foreign->InitForeign(data);
        m_foreignValue = new (std::nothrow) Cy_Variant();
        if (m_foreignValue)
            m_foreignValue->SetObject(m_foreign.Get(), 0);
        g_DragDropMgr.SetDragMode(CY_DRAGMODE_EXTERNAL);
        g_DragDropMgr.SetDragDataObject(m_foreign.Get());
        g_DragDropMgr.SetDragCanvas(nullptr);
    }
    Fill(canvas, point, client, keyState);
    // Leaves the count at 0 for the entry point, so a DragOver at the same place counts 1 and
    // sends no extra event.
    g_DragDropMgr.ResetDragHover();
    (void)g_DragDropMgr.SetDragHover(client);
    if (!Send(canvas, CYWM_DRAGENTER)) {
        // Only the answer for this canvas is withdrawn. m_acceptedFormat stays, so DragOver can
        // accept again over another canvas.
        m_accept = false;
        *effect = DROPEFFECT_NONE;
    }
    return S_OK;
}

HRESULT Cy_DropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect)
{
    if (!effect)
        return E_INVALIDARG;
    const DWORD allowed = *effect;
    Cy_Point client;
    Cy_Canvas* next = CanvasAt(point, client);
    Cy_Canvas* pointer = m_window ? m_window->GetPointerCanvas() : nullptr;
    const bool offered = m_acceptedFormat != 0;
    if (next)
        Fill(next, point, client, keyState);
    if (next && next == pointer) {
        // The same spot again says nothing new.
        if (g_DragDropMgr.SetDragHover(client) == 0)
            (void)Send(next, CYWM_DRAGOVER);
    } else if (next != pointer) {
        g_DragDropMgr.ResetDragHover();
        (void)g_DragDropMgr.SetDragHover(client);
        // Leave events go from the inside out, enter events from the outside in, and a container
        // that holds both canvases gets neither. With B and C in A, and D in B, moving from D to C
        // sends leave to D and B, then enter to C. Moving from A into D sends only enters, to B
        // and then D.
        std::vector<Cy_Canvas*> leaves;
        std::vector<Cy_Canvas*> enters;
        if (pointer && next && Cy_Canvas::IsChild(pointer, next)) {
            enters = ChainUpTo(next, pointer);
        } else if (pointer && next && Cy_Canvas::IsChild(next, pointer)) {
            leaves = ChainUpTo(pointer, next);
        } else {
            // Without a common container, or with no canvas on one side, just the canvas itself
            // leaves or enters and its containers are not told.
            Cy_Canvas* common = pointer && next ? CommonContainer(pointer, next) : nullptr;
            if (pointer)
                leaves = common ? ChainUpTo(pointer, common) : std::vector<Cy_Canvas*>{pointer};
            if (next)
                enters = common ? ChainUpTo(next, common) : std::vector<Cy_Canvas*>{next};
        }
        std::reverse(enters.begin(), enters.end());  // outermost first
        // Send and the handlers can write into m_record, so each canvas starts from this copy.
        const CY_WINMSG_DRAG_ARG filled = m_record;
        for (Cy_Canvas* canvas : leaves) {
            m_record = filled;
            m_accept = false;
            (void)Send(canvas, CYWM_DRAGLEAVE);
        }
        for (Cy_Canvas* canvas : enters) {
            m_record = filled;
            m_accept = offered;
            (void)Send(canvas, CYWM_DRAGENTER);
        }
        if (m_window)
            m_window->SetPointerCanvas(next);
    }
    // What the pointer is over now decides the answer.
    m_accept = offered && next && Accepts(next);
    *effect = EffectFromKeys(m_accept, keyState, allowed);
    return S_OK;
}

HRESULT Cy_DropTarget::DragLeave()
{
    Cy_Canvas* pointer = m_window ? m_window->GetPointerCanvas() : nullptr;
    // The event goes out while the wrapped data is still there: Send tests the canvas's formats
    // against it and would drop the event once it was released.
    if (pointer) {
        m_record.target = pointer;
        (void)Send(pointer, CYWM_DRAGLEAVE);
        m_window->SetPointerCanvas(nullptr);
    }
    // A drag started here has only left this window and may come back, so its mode and data stay
    // in place for DoDragDrop to clear.
    if (g_DragDropMgr.IsExternalDragging()) {
        g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
        g_DragDropMgr.SetDragDataObject(nullptr);
        g_DragDropMgr.SetDragCanvas(nullptr);
        ReleaseForeign();
    }
    m_accept = false;
    m_acceptedFormat = 0;
    return S_OK;
}

HRESULT Cy_DropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    if (!data || !effect)
        return E_INVALIDARG;
    if (m_accept && m_acceptedFormat) {
        const FORMATETC wanted{m_acceptedFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        // The drop is sent only if the source really delivers the data. The bytes are not used
        // here: handlers read through the data object, and the medium is released again.
        if (data->GetData(&wanted, &medium) == S_OK) {
            Cy_Point client;
            if (Cy_Canvas* canvas = CanvasAt(point, client)) {
                m_window->SetPointerCanvas(canvas);
                Fill(canvas, point, client, keyState);
                (void)Send(canvas, CYWM_DROP);
            }
            ReleaseStgMedium(&medium);
        }
    }
    g_DragDropMgr.SetDragDataObject(nullptr);
    g_DragDropMgr.SetDragCanvas(nullptr);
    // The mode of a drag started here is left alone, since DoDragDrop is still running and clears
    // it when the loop returns.
    if (g_DragDropMgr.IsExternalDragging())
        g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
    if (!g_DragDropMgr.IsInternalDragging())
        ReleaseForeign();
    m_accept = false;
    m_acceptedFormat = 0;
    // The drop's consequences are the component's: the source is told of
    // no effect.
    *effect = DROPEFFECT_NONE;
    return S_OK;
}

// --- the carriers of an engine drag ------------------------------------------------------------

namespace {

// The engine's description of the format the platform asks for.
CY_DRAGFORMATETC EngineFormat(const FORMATETC& format)
{
    CY_DRAGFORMATETC entry;
    entry.format = format.cfFormat;
    entry.aspect = format.dwAspect;
    entry.tymed = format.tymed;
    return entry;
}

}  // namespace

HRESULT Cy_DragCarrier::GetData(const FORMATETC* format, STGMEDIUM* medium)
{
    if (!format || !medium)
        return E_INVALIDARG;
    Cy_IDataObject* carrier = m_data ? m_data->GetDataObject() : nullptr;
    if (!carrier)
        return DV_E_FORMATETC;
    CY_DRAGFORMATETC entry = EngineFormat(*format);
    CY_DRAGMEDIUM held;
    const int32_t hr = carrier->GetData(&entry, &held);
    // On success the block passes to the caller: with no release object in the medium,
    // ReleaseStgMedium frees the global memory itself.
    if (hr != CY_DD_S_OK)
        return HRESULT(hr);
    *medium = STGMEDIUM{TYMED_HGLOBAL, held.block, nullptr};
    return S_OK;
}

HRESULT Cy_DragCarrier::QueryGetData(const FORMATETC* format)
{
    if (!format)
        return E_INVALIDARG;
    Cy_IDataObject* carrier = m_data ? m_data->GetDataObject() : nullptr;
    if (!carrier)
        return DV_E_FORMATETC;
    CY_DRAGFORMATETC entry = EngineFormat(*format);
    return HRESULT(carrier->QueryGetData(&entry));
}

HRESULT Cy_DragCarrier::GetCanonicalFormatEtc(const FORMATETC* in, FORMATETC* out)
{
    if (!in || !out)
        return E_INVALIDARG;
    *out = *in;
    out->ptd = nullptr;
    // Tells the caller that the format it asked about gives the same data as the one returned, so
    // it need not ask for both.
    return DATA_S_SAMEFORMATETC;
}

HRESULT Cy_DragCarrier::EnumFormatEtc(DWORD, IEnumFORMATETC** out)
{
    if (out)
        *out = nullptr;
    // The formats cannot be listed, so a target has to ask for each one with QueryGetData, as
    // Cy_DropTarget::DragEnter does.
    return E_NOTIMPL;
}

HRESULT Cy_DragCarrier::EnumDAdvise(IEnumSTATDATA** out)
{
    if (out)
        *out = nullptr;
    return OLE_E_ADVISENOTSUPPORTED;
}

Cy_DragSourceAdapter::Cy_DragSourceAdapter(Cy_DropSource* source) : m_source(source)
{
    if (m_source)
        m_source->AddRef();
}

Cy_DragSourceAdapter::~Cy_DragSourceAdapter()
{
    if (m_source)
        m_source->Release();
}

HRESULT Cy_DragSourceAdapter::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    // Without a source the usual rules apply: Escape cancels even with a button down, a held left
    // or right button continues the drag, and letting go of both drops.
    if (!m_source)
        return escapePressed ? DRAGDROP_S_CANCEL : ((keyState & (MK_LBUTTON | MK_RBUTTON)) ? S_OK : DRAGDROP_S_DROP);
    return HRESULT(m_source->QueryContinueDrag(escapePressed ? 1 : 0, keyState));
}

HRESULT Cy_DragSourceAdapter::GiveFeedback(DWORD effect)
{
    return m_source ? HRESULT(m_source->GiveFeedback(effect)) : DRAGDROP_S_USEDEFAULTCURSORS;
}
