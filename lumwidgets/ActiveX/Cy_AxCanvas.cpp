// The ActiveX canvas: creating the control, loading its first state,
// activating it in place, its geometry, and releasing it.
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxClassWrap.h"
#include "platform/com/ClassRegistry.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cmath>

namespace {

// The screen's pixels per inch, across and down: the window layer's
// screen has the usual 96 both ways.
constexpr int kPixelsPerInch = 96;

// number * numerator / denominator, rounded half away from zero.
int MulDiv(int number, int numerator, int denominator)
{
    // The product is formed in double, so it cannot overflow an int. For example 2540 * 100 / 96
    // is 2645.83 and gives 2646; a zero denominator gives -1.
    return denominator == 0 ? -1 : int(std::lround(double(number) * numerator / denominator));
}

// The field is emptied before Release runs, so code that the release calls back into finds null
// and not a pointer on its way out.
template <class Interface>
void ReleaseInto(Interface*& pointer)
{
    if (pointer) {
        Interface* held = pointer;
        pointer = nullptr;
        held->Release();
    }
}

// Null when there is no object or it lacks the interface; otherwise the caller owns the reference.
// The pointer is cast from void*, so Interface must be the type that iid names or a base at the
// same address, as IViewObject is for IID_IViewObjectEx.
template <class Interface>
Interface* QueryOf(IUnknown* object, const IID& iid)
{
    void* out = nullptr;
    if (!object || FAILED(object->QueryInterface(iid, &out)))
        return nullptr;
    return static_cast<Interface*>(out);
}

}  // namespace

CY_IMPLEMENT_TYPE(Cy_AxCanvas, Cy_ContainerCanvas, "AxCanvas")

Cy_AxCanvas::Cy_AxCanvas()
    : m_foreColor(::GetSysColor(COLOR_WINDOWTEXT)), m_backColor(::GetSysColor(COLOR_WINDOW)),
      m_memoryDC(::CreateCompatibleDC(nullptr))
{
}

Cy_AxCanvas::~Cy_AxCanvas()
{
    // The control goes first, while the class wrap that ReleaseControl detaches is still held; the
    // wrap itself is released last.
    if (m_releasing != 1)
        ReleaseControl();
    DeleteBitmaps();
    if (m_memoryDC)
        ::DeleteDC(m_memoryDC);
    m_classWrap.Release();
}

const char* Cy_AxCanvas::GetTypeName() const
{
    return _TypeName();
}

// Takes the first reference to the control and asks it once for the interfaces used later. Each of
// them may be null when the control lacks it, so users test them. A failed creation leaves only
// m_component set.
HRESULT Cy_AxCanvas::CreateAxObject(Cy_Component* component, REFCLSID clsid, Cy_AXContainerImpl* container)
{
    m_component = component;
    void* created = nullptr;
    const HRESULT result = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, &created);
    if (FAILED(result))
        return result;
    m_controlObject = static_cast<IUnknown*>(created);
    m_container = container;
    m_oleObject = QueryOf<IOleObject>(m_controlObject, IID_IOleObject);
    m_inPlaceObject = QueryOf<IOleInPlaceObject>(m_controlObject, IID_IOleInPlaceObject);
    m_windowlessObject = QueryOf<IOleInPlaceObjectWindowless>(m_controlObject, IID_IOleInPlaceObjectWindowless);
    m_activeObject = QueryOf<IOleInPlaceActiveObject>(m_controlObject, IID_IOleInPlaceActiveObject);
    // The flag records the site reference taken here, so ReleaseControl gives it back exactly
    // once.
    m_ownSiteReference = true;
    m_site.AddRef();
    return result;
}

// With no component the canvas counts as running, not as in design.
bool Cy_AxCanvas::ComponentIsDesign() const
{
    return m_component && m_component->IsDesign() == 1;
}

// Needs a successful CreateAxObject before it. The order is status bits, early site, state, then
// in-place activation. A nonzero loaded skips the state step. A failed site or state step returns
// its own HRESULT, a failed activation -1.
int32_t Cy_AxCanvas::ActivateAx(const RECT& rect, int loaded, IStream* stream)
{
    if (!m_oleObject)
        return E_UNEXPECTED;
    m_userMode = ComponentIsDesign() ? 0 : 1;
    // Cleared first because the outcome of GetMiscStatus is ignored: a control that does not
    // answer has no special bits.
    m_miscStatus = 0;
    (void)m_oleObject->GetMiscStatus(DVASPECT_CONTENT, &m_miscStatus);
    const bool siteFirst = m_miscStatus & OLEMISC_SETCLIENTSITEFIRST;
    if (siteFirst) {
        const HRESULT set = m_oleObject->SetClientSite(m_site.ClientSite());
        if (FAILED(set))
            return set;
    }
    if (!loaded) {
        const HRESULT state = LoadState(stream, siteFirst);
        if (FAILED(state))
            return state;
    }
    const HRESULT inPlace = InPlaceStep(rect);
    // A windowed component's control is shown regardless of the hidden status; a windowless one
    // only when CY_CANVAS_HIDDEN is not set.
    if (m_component && !ComponentIsDesign())
        SetVisible(m_component->IsWindowed() || !(GetStatus() & CY_CANVAS_HIDDEN) ? 1 : 0);
    // S_FALSE is positive, so a control that skipped activation still counts as success.
    return inPlace >= 0 ? 0 : -1;
}

// The arguments through the bag (its outcome does not matter), then the
// stream; a stream that could not be loaded takes an early site back.
HRESULT Cy_AxCanvas::LoadState(IStream* stream, bool siteSetFirst)
{
    m_arguments = Cy_NamedStrArray();
    if (m_component)
        (void)m_component->GetArgumentList(m_arguments);
    (void)m_bag.Load(m_controlObject, &m_arguments);

    // This stands when there is no stream and the control has no IPersistStreamInit, or when there
    // is a stream and it has neither interface; ActivateAx then stops.
    HRESULT result = E_POINTER;
    if (auto* init = QueryOf<IPersistStreamInit>(m_controlObject, IID_IPersistStreamInit)) {
        // Exactly one of Load and InitNew is called, as IPersistStreamInit requires.
        result = stream ? init->Load(stream) : init->InitNew();
        init->Release();
    } else if (stream) {
        if (auto* persist = QueryOf<IPersistStream>(m_oleObject, IID_IPersistStream)) {
            result = persist->Load(stream);
            persist->Release();
        }
    }
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    ReCreateBitmap(RECT {0, 0, int32_t(client.Width()), int32_t(client.Height())});
    if (FAILED(result) && siteSetFirst)
        (void)m_oleObject->SetClientSite(nullptr);
    return result;
}

// Does not test m_oleObject, so callers must. The verb sees m_siteRect as it stands at the call.
HRESULT Cy_AxCanvas::DoVerbOf(LONG verb)
{
    const HWND parent = m_container ? m_container->windowHandle : nullptr;
    return m_oleObject->DoVerb(verb, nullptr, m_site.ClientSite(), 0, parent, &m_siteRect);
}

HRESULT Cy_AxCanvas::InPlaceStep(const RECT& rect)
{
    // The old view is dropped first, so a repeated activation does not leak it. The richest
    // interface is tried first, and m_viewKind records which one answered, since m_view is typed
    // as the common base.
    m_viewKind = kNoView;
    ReleaseInto(m_view);
    if ((m_view = QueryOf<IViewObject>(m_controlObject, IID_IViewObjectEx)))
        m_viewKind = kViewObjectEx;
    else if ((m_view = QueryOf<IViewObject>(m_controlObject, IID_IViewObject2)))
        m_viewKind = kViewObject2;
    else if ((m_view = QueryOf<IViewObject>(m_controlObject, IID_IViewObject)))
        m_viewKind = kViewObject;

    HRESULT result = S_FALSE;
    if (!(m_miscStatus & (OLEMISC_INVISIBLEATRUNTIME | OLEMISC_NOUIACTIVATE))) {
        if (SUCCEEDED(DoVerbOf(OLEIVERB_INPLACEACTIVATE)))
            m_inPlaceActive = 1;
        else
            result = E_UNEXPECTED;
    }
    if (ComponentIsDesign())
        result = VerbStep(OLEIVERB_HIDE);
    // SetRect returns at once for such a control, so its rectangle and extent are set here
    // directly.
    if (m_miscStatus & OLEMISC_INVISIBLEATRUNTIME) {
        m_siteRect = rect;
        result = ExtentStep(rect.right - rect.left, rect.bottom - rect.top);
    } else {
        (void)SetRect(rect);
    }
    return result;
}

HRESULT Cy_AxCanvas::VerbStep(LONG verb)
{
    if (m_miscStatus & (OLEMISC_INVISIBLEATRUNTIME | OLEMISC_NOUIACTIVATE))
        return S_FALSE;
    if (!m_oleObject)
        return E_FAIL;
    const HRESULT result = DoVerbOf(verb);
    if (verb == OLEIVERB_INPLACEACTIVATE && result >= 0) {
        // ReleaseControl reads this flag to decide whether the control must be deactivated.
        m_inPlaceActive = 1;
        return result;
    }
    return E_UNEXPECTED;
}

HRESULT Cy_AxCanvas::ExtentStep(int width, int height)
{
    if (!m_oleObject)
        return E_UNEXPECTED;
    // OLE extents are in hundredths of a millimetre, 2540 to the inch: 200 pixels become 5292, and
    // 5292 comes back as 200. The size is then read back, so a control that keeps its own size
    // wins: an extent of 2540 makes the site 96 pixels wide, whatever was asked. Left and top
    // stay.
    SIZE extent {MulDiv(2540, width, kPixelsPerInch), MulDiv(2540, height, kPixelsPerInch)};
    (void)m_oleObject->SetExtent(DVASPECT_CONTENT, &extent);
    const HRESULT result = m_oleObject->GetExtent(DVASPECT_CONTENT, &extent);
    m_siteRect.right = m_siteRect.left + MulDiv(kPixelsPerInch, extent.cx, 2540);
    m_siteRect.bottom = m_siteRect.top + MulDiv(kPixelsPerInch, extent.cy, 2540);
    return result;
}

HRESULT Cy_AxCanvas::SetRect(const RECT& rect)
{
    if (m_miscStatus & OLEMISC_INVISIBLEATRUNTIME)
        return S_OK;
    // Stored before ExtentStep, which measures right and bottom from this left and top. The same
    // rectangle serves as position and clip, so nothing is cut off.
    m_siteRect = rect;
    if (m_inPlaceObject)
        (void)m_inPlaceObject->SetObjectRects(&m_siteRect, &m_siteRect);
    return ExtentStep(rect.right - rect.left, rect.bottom - rect.top);
}

void Cy_AxCanvas::SetVisible(int visible)
{
    // The wish is recorded even when the control cannot be sent a verb.
    m_visible = visible;
    if (m_oleObject && !(m_miscStatus & (OLEMISC_INVISIBLEATRUNTIME | OLEMISC_NOUIACTIVATE)))
        (void)DoVerbOf(visible ? OLEIVERB_SHOW : OLEIVERB_HIDE);
}

// The control's own window, asked of the in-place object every in-place
// control has: a windowed control's window is disabled with its
// component too, not only a windowless control's.
void Cy_AxCanvas::SetEnable(int enable)
{
    // Either pointer will do, since the windowless interface derives from IOleInPlaceObject. A
    // control that reports no live window is left alone.
    IOleInPlaceObject* object = m_windowlessObject ? m_windowlessObject : m_inPlaceObject;
    HWND window = nullptr;
    if (object && SUCCEEDED(object->GetWindow(&window)) && ::IsWindow(window))
        ::EnableWindow(window, enable ? TRUE : FALSE);
}

int32_t Cy_AxCanvas::SetFocusAxWindow()
{
    if (IsWindowedCanvas() && m_oleObject && !(m_miscStatus & (OLEMISC_INVISIBLEATRUNTIME | OLEMISC_NOUIACTIVATE)))
        (void)DoVerbOf(OLEIVERB_UIACTIVATE);
    return 0;
}

int Cy_AxCanvas::TranslateAcceleratorW(MSG& message)
{
    // Three answers: -1 without an active object, 1 when the control used the key, 0 when it did
    // not.
    if (!m_activeObject)
        return -1;
    return m_activeObject->TranslateAccelerator(&message) == S_OK ? 1 : 0;
}

HRESULT Cy_AxCanvas::QueryObject(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // True before creation and again after ReleaseControl. On success the caller owns the
    // reference it gets.
    if (!m_controlObject) {
        *object = nullptr;
        return OLE_E_NOCONNECTION;
    }
    return m_controlObject->QueryInterface(iid, object);
}

void Cy_AxCanvas::SetClassWrap(Cy_AxClassWrap* wrap)
{
    // ReleaseControl casts m_classWrap back to Cy_AxClassWrap without a check, so nothing of
    // another type may be stored in it.
    m_classWrap = wrap;
}

int32_t Cy_AxCanvas::DeleteAxObject()
{
    // Keeps a call made from within the release from starting a second one. A later call finds no
    // control and does little more than UndoSubclass.
    if (m_releasing != 1)
        ReleaseControl();
    return 0;
}

void Cy_AxCanvas::OnDestroy()
{
    (void)DeleteAxObject();
    Cy_ContainerCanvas::OnDestroy();
}

void Cy_AxCanvas::Destroy()
{
    (void)DeleteAxObject();
    // This asks for the release again, which finds m_controlObject null and stops early.
    OnDestroy();
    SetParentObject(nullptr);
}

void Cy_AxCanvas::ReleaseControl()
{
    UndoSubclass();
    if (!m_controlObject)
        return;
    // Set before the first call into the control, because that code can come back to
    // DeleteAxObject.
    m_releasing = 1;
    // Held for the release: the last site reference may go with it.
    const Cy_ObjectPtr self(GetRefCount() > 0 ? this : nullptr);
    // The events first: a control that fires while it is taken down finds
    // no sink advised.
    if (auto* wrap = static_cast<Cy_AxClassWrap*>(m_classWrap.Get()))
        wrap->DetachObject();
    // Deactivation needs the in-place interface, so it comes before the pointers are released.
    if (m_inPlaceActive && m_inPlaceObject)
        (void)m_inPlaceObject->InPlaceDeactivate();
    m_inPlaceActive = 0;
    // The null sink ends view notifications before the view is let go.
    if (m_view) {
        (void)m_view->SetAdvise(DVASPECT_CONTENT, 0, nullptr);
        ReleaseInto(m_view);
    }
    ReleaseInto(m_windowlessObject);
    ReleaseInto(m_inPlaceObject);
    if (m_oleObject) {
        (void)m_oleObject->SetClientSite(nullptr);
        (void)m_oleObject->Close(OLECLOSE_NOSAVE);
        ReleaseInto(m_oleObject);
    }
    ReleaseInto(m_activeObject);
    if (Cy_AxCanvas::GetCaptureHolder() == this)
        (void)m_site.SetCapture(FALSE);
    // Only forgotten, not freed: the container belongs to its owner.
    m_container = nullptr;
    m_component = nullptr;
    m_viewKind = kNoView;
    if (m_ownSiteReference) {
        // Cleared before the call, so a nested release cannot give the reference back twice.
        m_ownSiteReference = false;
        m_site.Release();
    }
    ReleaseInto(m_controlObject);
    // Lets a later CreateAxObject use this canvas again; self keeps the object alive for this
    // write when it was counted.
    m_releasing = 0;
}

void Cy_AxCanvas::SetRootWindow(Cy_Window* window)
{
    // Only the canvas's own field: the canvases below a windowed control's
    // canvas are not the control's.
    Cy_Canvas::SetRootWindow(window);
    if (!IsWindowedCanvas() || !m_container)
        return;
    if (m_component) {
        Cy_Variant popup;
        // The property decides when it can be read; otherwise the component's reserved method 3 is
        // asked. A popup keeps the parent it has.
        const int32_t answer = m_component->GetProperty(Cy_XString("popupstyle"), popup) == 0
                                   ? (popup.Deref().ToBoolean() ? 1 : 0)
                                   : m_component->ReservedMethod(3, nullptr, 0, nullptr);
        if (answer == 1)
            return;
    }
    // Only a handle that belongs to a Cy_Window is moved. With a null window, SetParent makes the
    // desktop the parent.
    if (Cy_Window::GetWindowObject(m_container->windowHandle))
        ::SetParent(m_container->windowHandle, window ? window->GetWindowHandle() : nullptr);
}

int32_t Cy_AxCanvas::MovePosition(const Cy_Rect& rect)
{
    const Cy_Rect current = GetCanvasRect();
    if (rect.Width() != current.Width() || rect.Height() != current.Height()) {
        Cy_Rect client;
        (void)GetClientRect(client, CY_COORD_CLIENT);
        // The client area grows by as much as the canvas does. With a canvas 100 wide, a client 96
        // wide and a new width of 120, the bitmap is 96 + 120 - 100 = 116 wide. This relies on the
        // old geometry, so the base class moves the canvas last.
        const RECT size {0, 0, int32_t(client.Width() + rect.Width() - current.Width()),
                         int32_t(client.Height() + rect.Height() - current.Height())};
        ReCreateBitmap(size);
        if (m_component && m_component->IsBitmapDrawing())
            (void)CreateDeactivateBitmap(&size);
    }
    return Cy_Canvas::MovePosition(rect);
}

int Cy_AxCanvas::CheckSetFocusToRootWindow()
{
    // 0 only for a windowed canvas that still has its component; after ReleaseControl the answer
    // is 1.
    return m_component && IsWindowedCanvas() ? 0 : 1;
}
