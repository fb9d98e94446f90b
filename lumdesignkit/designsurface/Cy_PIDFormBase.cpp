// The design surface: its fields, set-up, loading, teardown, settings, the
// selection list and the host hooks' own bodies.
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"
#include "platform/debug/DebugOutput.h"
#include "platform/window/WinUser.h"

#include <strings.h>

CY_IMPLEMENT_TYPE(Cy_PIDFormBase, Cy_FormBase, "PIDFormBase")

namespace {

// The window style of the design window: a visible child of the host's.
constexpr DWORD kDesignWindowStyle = 0x50000000;  // WS_CHILD | WS_VISIBLE
// Root-canvas creation flags of the design form.
constexpr int kRootCanvasFlags = 4;

template <class T>
Cy_ObjectPtrT<T> Made(T* object)
{
    return Cy_ObjectPtrT<T>::Fresh(object);
}

// The root element of a form definition, or null when the document is
// none (root "FDL" in any letter case).
Cy_XmlNode FdlRoot(Cy_XmlDoc* doc)
{
    _xmlNode* root = doc ? doc->GetRootNode() : nullptr;
    if (!root)
        return Cy_XmlNode();
    Cy_XmlNode node(root);
    const char* name = node.GetName();
    return name && strcasecmp(name, "FDL") == 0 ? node : Cy_XmlNode();
}

}  // namespace

Cy_PIDFormBase::Cy_PIDFormBase()
    : m_brushBackground(Cy_Colorref(225, 225, 225)),
      m_brushGhost(Cy_Colorref(252, 176, 64)),
      m_penGhost(Cy_Colorref(158, 11, 15), CY_PS_DOT),
      m_penResize(Cy_Colorref(5, 5, 5))
{
    m_penResize.SetWidth(2);
}

Cy_PIDFormBase::~Cy_PIDFormBase() = default;

int Cy_PIDFormBase::GetNCSize(int& left, int& top, int& right, int& bottom) const
{
    left = top = right = bottom = 0;
    return 1;
}

int32_t Cy_PIDFormBase::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    constexpr int32_t kNotFound = -2;
    const int32_t found = Cy_FormBase::GetVariable(name, out, flags);
    if (found != kNotFound)
        return found;
    Cy_PlatformGlobal* global = const_cast<Cy_PIDFormBase*>(this)->GetPlatformGlobal();
    Cy_ApplicationObject* application = global ? global->GetApplication() : nullptr;
    return application ? application->GetVariable(name, out, flags) : found;
}

// --- set-up -----------------------------------------------------------------------
//
// Init builds, in order: the overlay stack and the eleven overlays (each
// given the surface and, all but the graphic-path overlay, the base
// rectangle), stacked bottom to top as grid, tab order, resize, bind,
// invisible objects, step, sub-edit, in-place editor, transform, graphic
// path, ruler; the design window and the root canvas; the zero position
// (right of and below the rulers); the form instance from the registry's
// "Form" class; the registration with the platform global; the number
// glyph strip from the host.

int Cy_PIDFormBase::Init(HWND parent, _CYPIDLAYOUTKIND kind, int x, int y, int width, int height, int a, int b,
                         int, int)
{
    if (m_bInitialized)
        return 1;
    if (!parent || x < 0 || y < 0 || a < 0 || b < 0)
        return 0;
    m_rcBase = Cy_Rect(x, y, x + width, y + height);
    m_nLayoutKind = kind;
    BuildOverlays();
    SetFocusFormLayout();

    auto window = Made(new Cy_PIDFormBaseWnd());
    m_pFormWnd = window.Get();
    SetFormWindow(window.Get());
    // The form's own canvas is the root canvas: no parent canvas, no owner.
    (void)Cy_Component::CreateCanvas(nullptr, nullptr, nullptr, m_rcBase, 0, kRootCanvasFlags);
    Cy_ContainerCanvas* root = GetRootCanvas();
    window->SetPIDFormBase(this);
    (void)window->Create(kDesignWindowStyle, x, y, width, height, parent);

    ApplyZeroPos();

    // Without a window or a platform global nothing can be shown. The host
    // holds the surface and releases it itself, so the surface's own count
    // stays as it is.
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!window->GetWindowHandle() || !global) {
        ReleaseRootCanvas();
        return 0;
    }
    if (!CreateFormInstance(global))
        return 0;
    (void)global->AddBaseForm(this, nullptr, parent, window->GetWindowHandle());
    if (global->GetApplication())
        if (auto* instance = CyObjectAs<Cy_FormBase>(m_pFormInstance.Get()))
            instance->TakeApplicationStyleSheets(global);
    (void)window->AttachCanvas(root, 1);
    m_pNumberStrip = LoadMFCResourceImage(kNumberStripResource);
    s_numberStrip = m_pNumberStrip;
    return 1;
}

void Cy_PIDFormBase::ApplyZeroPos()
{
    if (!m_pRulerLayout)
        return;
    const Cy_Point zero = m_pRulerLayout->GetStartPos(0);
    if (m_pFormWnd)
        m_pFormWnd->SetZeroPos(zero.x, zero.y);
    if (m_pGridLayout)
        m_pGridLayout->SetZeroPos(zero.x, zero.y);
    if (Cy_Canvas* root = GetComponentCanvas())
        root->SetRootCanvasOffset(zero);
}

void Cy_PIDFormBase::BuildOverlays()
{
    m_pLayoutControl = Made(new Cy_LayoutControl());
    m_pLayoutControl->SetPIDFormBase(this);
    m_pGridLayout = Made(new Cy_GridLayout());
    m_pRulerLayout = Made(new Cy_RulerLayout());
    m_pInvCompLayout = Made(new Cy_InvCompLayout());
    m_pInplaceEditorLayout = Made(new Cy_InplaceEditorLayout());
    m_pTabOrderLayout = Made(new Cy_TabOrderLayout());
    m_pBindLayout = Made(new Cy_BindLayout());
    m_pTransformLayout = Made(new Cy_TransformLayout());
    m_pGraphicPathLayout = Made(new Cy_GraphicPathLayout());
    m_pStepLayout = Made(new Cy_StepLayout());
    m_pResizeLayout = Made(new Cy_ResizeLayout());
    m_pSubEditLayout = Made(new Cy_SubEditLayout());
    Cy_PIDLayout* const created[] = {
        m_pGridLayout.Get(),        m_pRulerLayout.Get(),       m_pInvCompLayout.Get(), m_pInplaceEditorLayout.Get(),
        m_pTabOrderLayout.Get(),    m_pBindLayout.Get(),        m_pTransformLayout.Get(),
        m_pGraphicPathLayout.Get(), m_pStepLayout.Get(),        m_pResizeLayout.Get(),  m_pSubEditLayout.Get(),
    };
    for (Cy_PIDLayout* layout : created)
        layout->SetPIDFormBase(this);
    // The graphic-path overlay takes its rectangle from the path it edits.
    for (Cy_PIDLayout* layout : created) {
        if (layout == m_pGraphicPathLayout.Get())
            continue;
        Cy_Rect rect = m_rcBase;
        layout->InitLayout(rect);
    }
    Cy_PIDLayout* const stacked[] = {
        m_pGridLayout.Get(),         m_pTabOrderLayout.Get(),  m_pResizeLayout.Get(),
        m_pBindLayout.Get(),         m_pInvCompLayout.Get(),   m_pStepLayout.Get(),
        m_pSubEditLayout.Get(),      m_pInplaceEditorLayout.Get(), m_pTransformLayout.Get(),
        m_pGraphicPathLayout.Get(),  m_pRulerLayout.Get(),
    };
    for (Cy_PIDLayout* layout : stacked)
        (void)m_pLayoutControl->AddLayout(layout);
}

int Cy_PIDFormBase::CreateFormInstance(Cy_PlatformGlobal* global)
{
    Cy_ClassObjectManager& classes = global->GetClassObjectManager();
    Cy_ClassObjectBase* formClass = classes.Request("Form", GetTypeDefinitionName().GetString(), 0);
    if (!formClass)
        return 0;
    // The form's definition is read into the surface's class object on
    // every load, so the surface works on a copy of the registry's class.
    Cy_ObjectPtrT<Cy_ClassObjectBase> own(formClass->GetCloneObj());
    Cy_ClassObjectBase* classObject = own ? own.Get() : formClass;
    m_pFormInstance = Made(classObject->CreateInstanceObject());
    if (!m_pFormInstance)
        return 0;
    SetClassObjectBase(m_pFormInstance->GetClassObjectBase());
    if (auto* instance = CyObjectAs<Cy_FormBase>(m_pFormInstance.Get())) {
        instance->SetPlatformGlobal(global);
        instance->SetUrl(GetUrl());
    }
    return 1;
}

void Cy_PIDFormBase::ReleaseRootCanvas()
{
    if (GetComponentCanvas())
        (void)DestroyCanvas();
}

// --- loading ------------------------------------------------------------------------

int Cy_PIDFormBase::LoadFDL(Cy_XmlDoc* doc)
{
    if (GetComponentObjectCount() > 0) {
        plat::OutputDebugStringA("PIDFormBase: components already exist, the form definition cannot be loaded\n");
        return 0;
    }
    Cy_XmlNode root = FdlRoot(doc);
    if (root.IsNull())
        return 0;
    Cy_XmlNode formNode(root.GetChild("Form", 0));
    if (formNode.IsNull())
        return 0;
    if (m_pFormInstance)
        (void)m_pFormInstance->LoadObject(nullptr, formNode);
    (void)LoadDirect(doc, nullptr, 0);
    if (Cy_Canvas* canvas = GetComponentCanvas()) {
        (void)CreateChildCanvas(canvas, this);
        (void)OnCreated();
        canvas->InvalidateWindow();
    }
    if (m_pFormWnd)
        m_pFormWnd->UpdatePIDFormPosition();
    if (m_pGridLayout) {
        m_pGridLayout->SetFormRect(GetRectRoot(this, CYGETRECT_ROOT, CYGETSTEPRECT_OWN));
        (void)AddTracker(Cy_Tracker::kForm, m_pGridLayout.Get(), nullptr, 0);
    }
    return 1;
}

int Cy_PIDFormBase::LoadFDL(Cy_Buffer& buffer)
{
    if (GetComponentObjectCount() > 0)
        return 0;
    // LoadXML reads through CyXmlReadMemory: no network, no DTD, nesting
    // bounded.
    const auto doc = Made(new Cy_XmlDoc());
    if (!doc->LoadXML(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetLength()))
        return 0;
    return LoadFDL(doc.Get());
}

int Cy_PIDFormBase::LoadFDL(Cy_XString& path)
{
    if (GetComponentObjectCount() > 0)
        return 0;
    Cy_Buffer buffer;
    if (Cy_File::ReadFile(path.GetString(), buffer) < 0)
        return 0;
    return LoadFDL(buffer);
}

long Cy_PIDFormBase::ReloadFDL2(Cy_XmlDoc* doc)
{
    if (FdlRoot(doc).IsNull())
        return -1;
    if (const int32_t failed = LoadDirect(doc, nullptr, 1))
        return failed;
    if (Cy_Canvas* canvas = GetComponentCanvas())
        (void)CreateChildCanvas(canvas, this);
    (void)OnCreated();
    return 0;
}

long Cy_PIDFormBase::ClearFDL()
{
    if (GetComponentCanvas() && m_pFormWnd)
        m_pFormWnd->RemoveChildCanvases();
    DestroyAll(GetComponentList());
    GetChildList() = Cy_ObjectHashArray();
    GetBindList() = Cy_ObjectHashArray();
    if (Cy_CSSObject* sheet = GetFormCSSObject())
        sheet->ClearStyleSheet();
    DestroyAll(GetObjectList());
    if (Cy_ClassObjectBase* classObject = GetClassObjectBase())
        classObject->ClearData();
    return 0;
}

void Cy_PIDFormBase::DestroyAll(Cy_ObjectHashArray& list)
{
    // The list is taken first: a component's teardown may look at the form.
    const Cy_ObjectHashArray taken = list;
    list = Cy_ObjectHashArray();
    for (int i = 0; i < taken.GetCount(); ++i) {
        Cy_Object* object = taken.GetAt(i);
        if (!object)
            continue;
        object->Destroy();
        object->SetParentObject(nullptr);
    }
}

// --- teardown -------------------------------------------------------------------------

void Cy_PIDFormBase::OnDestroy()
{
    if (Cy_PlatformGlobal* global = GetPlatformGlobal())
        (void)global->DelBaseForm(this);
    if (Cy_ClassObjectBase* classObject = GetClassObjectBase())
        classObject->ClearData();
    if (m_pFormInstance) {
        const Cy_ObjectPtr instance = m_pFormInstance;
        m_pFormInstance = nullptr;
        instance->Destroy();
    }
    if (m_pLayoutControl) {
        m_pLayoutControl->ClearLayouts();
        m_pLayoutControl = nullptr;
    }
    m_pGridLayout = nullptr;
    m_pRulerLayout = nullptr;
    m_pInvCompLayout = nullptr;
    m_pInplaceEditorLayout = nullptr;
    m_pTabOrderLayout = nullptr;
    m_pBindLayout = nullptr;
    m_pTransformLayout = nullptr;
    m_pGraphicPathLayout = nullptr;
    m_pStepLayout = nullptr;
    m_pResizeLayout = nullptr;
    m_pSubEditLayout = nullptr;
    Cy_FormBase::OnDestroy();
    DestroyDesignWindow();
}

// The design window and the root canvas go with the surface: no frame
// owns them.
void Cy_PIDFormBase::DestroyDesignWindow()
{
    // The strip is the host's picture; it does not outlive the host.
    if (s_numberStrip == m_pNumberStrip)
        s_numberStrip = nullptr;
    m_pNumberStrip = nullptr;
    m_trackerList = Cy_ObjectArray();
    m_pPressedTracker = nullptr;
    if (m_pFormWnd) {
        const Cy_ObjectPtrT<Cy_PIDFormBaseWnd> window(m_pFormWnd);
        m_pFormWnd = nullptr;
        (void)window->DetachCanvas();
        window->SetPIDFormBase(nullptr);
        if (const HWND handle = window->GetWindowHandle())
            (void)DestroyWindow(handle);
        SetFormWindow(nullptr);
    }
    ReleaseRootCanvas();
}

// --- queries and settings --------------------------------------------------------

int Cy_PIDFormBase::IsPIDFormBase(const Cy_Object* object)
{
    if (!object || !object->IsInstanceOf(Cy_FormBase::_TypeCode()) || object->GetParentObject())
        return 0;
    const char* name = object->GetTypeName();
    return cy_strcmp(name, "QdForm") == 0 || cy_strcmp(name, "PIDFormBase") == 0 ? 1 : 0;
}

HWND Cy_PIDFormBase::GetWindowHandle() const
{
    const Cy_Window* window = GetFormWindow();
    return window && GetComponentCanvas() ? window->GetWindowHandle() : nullptr;
}

Cy_ContainerCanvas* Cy_PIDFormBase::GetRootCanvas() const
{
    return CyObjectAs<Cy_ContainerCanvas>(GetComponentCanvas());
}

void Cy_PIDFormBase::SetFormAreaSize(int width, int height)
{
    m_nFormAreaWidth = width < 0 ? kDefaultFormAreaSize : width;
    m_nFormAreaHeight = height < 0 ? kDefaultFormAreaSize : height;
}

void Cy_PIDFormBase::SetGridUnit(unsigned int x, unsigned int y)
{
    if (!m_pGridLayout)
        return;
    m_nGridUnitX = x < 2 ? 2 : int(x);
    m_nGridUnitY = y < 2 ? 2 : int(y);
    m_pGridLayout->InvalidateLayout(1, 1, 1, 1);
}

void Cy_PIDFormBase::ShowGrid(int show)
{
    if (!m_pGridLayout)
        return;
    m_bShowGrid = show;
    m_pGridLayout->InvalidateLayout(1, 1, 1, 1);
}

long Cy_PIDFormBase::SetWidgetBackground(Cy_XString& text)
{
    m_pWidgetBackground = Made(new Cy_BackGround(this));
    m_pWidgetBackground->Init(text, this);
    m_bWidgetBackgroundSet = 1;
    Redraw(4);
    return 0;
}

long Cy_PIDFormBase::UnSetWidgetBackground()
{
    m_bWidgetBackgroundSet = 0;
    return 0;
}

void Cy_PIDFormBase::SetCompositeCompForm(int flag, Cy_XString& id)
{
    m_bCompositeCompForm = flag;
    m_strCompositeCompID = flag == 1 ? id : Cy_XString();
}

// --- overlays and selection ---------------------------------------------------------

Cy_Object* Cy_PIDFormBase::GetInplaceEdit() const
{
    return m_pInplaceEditorLayout ? m_pInplaceEditorLayout->GetInplaceEdit() : nullptr;
}

int Cy_PIDFormBase::IsSubEdit() const { return m_pSubEditLayout ? m_pSubEditLayout->IsSubEdit() : 0; }
int Cy_PIDFormBase::IsResizing() const { return 0; }

// --- input ---------------------------------------------------------------------------
//
// Every handler offers the event to the overlay stack first (from the top);
// what no overlay takes is the surface's own. The gestures on the form
// itself (selecting, moving, resizing, inserting) build on these entries.

int Cy_PIDFormBase::OnFormRButtonDown(Cy_Point point)
{
    (void)RequestStopAnimation();
    if (m_pLayoutControl && m_pLayoutControl->RouteRButtonDown(point) == 0)
        return 0;
    m_ptRButtonDown = point;
    ConvertToBasePoint(m_ptRButtonDown, 1, 1);
    return 0;
}

int Cy_PIDFormBase::OnFormRButtonUp(Cy_Point) { return 0; }
int Cy_PIDFormBase::OnFormRButtonDblClk(Cy_Point) { return 0; }
int Cy_PIDFormBase::OnFormTimer(unsigned int) { return 0; }

int Cy_PIDFormBase::OnFormKeyDown(unsigned int& key)
{
    (void)RequestStopAnimation();
    if (m_pLayoutControl && m_pLayoutControl->RouteKeyDown(key) == 0)
        return 0;
    return KeyCommand(key);
}

// The keys the surface knows itself once no overlay took them; the rest
// go to the host's OnKeyDown.
int Cy_PIDFormBase::KeyCommand(unsigned int key)
{
    constexpr unsigned kTab = 9, kEsc = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kDelete = 46;
    constexpr unsigned kShift = 16, kCtrl = 17, kAlt = 18, kF4 = 115;
    const int idle = m_nInputMode == 0 && m_nClickType == 0 && m_nMouseTrackerMode == 0 && m_nKeyStatus == 0;
    switch (key) {
    case kTab:
        if (IsKeyPressed(kShift))
            SelectNextComponent(1);
        else if (IsKeyPressed(kCtrl)) {
            (void)ForwardSpecialAction(CYPIDSPECACT_CTRLTAB);
            return -1;
        } else
            SelectNextComponent(0);
        return 0;
    case kShift:
    case kCtrl: {
        const int shift = IsKeyPressed(kShift), ctrl = IsKeyPressed(kCtrl);
        m_nKeyStatus = shift && ctrl && m_nClickType == 6 ? CYKEYSTATUS_CTRLSHIFT
                       : shift                           ? CYKEYSTATUS_SHIFT
                       : ctrl                            ? CYKEYSTATUS_CTRL
                                                         : CYKEYSTATUS_NONE;
        if (m_nClickType == 6)
            InvalidateMouseTracker();
        return 0;
    }
    case kAlt:
        if (m_nClickType == 3 || m_nClickType == 6) {
            InvalidateMouseTracker();
            return 0;
        }
        (void)ForwardSpecialAction(CYPIDSPECACT_ALT);
        return -1;
    case kEsc:
        if (idle)
            SelectParentOfMain();
        else {
            m_nInputMode = 0;
            m_nClickType = 0;
            m_nMouseTrackerMode = 0;
            m_nKeyStatus = CYKEYSTATUS_NONE;
            m_pPressedTracker = nullptr;
            (void)OnCanceledInsertComp();
            InvalidateForm();
        }
        return 0;
    case kF4:
        if (IsKeyPressed(kCtrl) && !IsKeyPressed(kShift) && !IsKeyPressed(kAlt)) {
            (void)ForwardSpecialAction(CYPIDSPECACT_CTRLF4);
            return 0;
        }
        return -1;
    default:
        break;
    }
    if (key >= kLeft && key <= kDown) {
        // Shift and Ctrl change only the key status: they do not end idling.
        if (m_nInputMode != 0 || m_nClickType != 0 || m_nMouseTrackerMode != 0 || m_bReadOnly)
            return 0;
        const int step = IsKeyPressed(kCtrl) ? 1 : m_nKeyMoveAmount;
        Cy_Point delta(key == kLeft ? -step : key == kRight ? step : 0, key == kUp ? -step : key == kDown ? step : 0);
        if (MovePositionSelected(delta, IsKeyPressed(kShift))) {
            m_bRedrawAllComp = 1;
            (void)OnUndoPoint();
        }
        return 0;
    }
    if (key == kDelete && m_bReadOnly)
        return -1;
    return int(OnKeyDown(key));
}

// Esc: the last mark of a component gives way to its parent's (the form's
// for a top-level component).
void Cy_PIDFormBase::SelectParentOfMain()
{
    for (int i = GetTrackerCount() - 1; i >= 0; --i) {
        Cy_Object* component = GetTracker(i)->GetComponent();
        if (!component || !component->GetCanvas())
            continue;
        Cy_Object* parent = component->GetParentObject();
        if (!parent || parent == this || IsPIDFormBase(parent))
            (void)AddTracker(CYTRCK_FORM, m_pGridLayout.Get(), nullptr, 0);
        else
            (void)AddTracker(CYTRCK_COMPONENT, nullptr, parent, 0);
        break;
    }
    (void)OnUpdateSelection();
}

int Cy_PIDFormBase::OnFormKeyUp(unsigned int& key)
{
    if (m_pLayoutControl && m_pLayoutControl->RouteKeyUp(key) == 0)
        return 0;
    if (key < 16 || key > 18)
        (void)OnKeyUp(key);
    else if (key != 18) {
        const int shift = IsKeyPressed(16), ctrl = IsKeyPressed(17);
        m_nKeyStatus = shift && ctrl && m_nClickType == 6 ? CYKEYSTATUS_CTRLSHIFT
                       : shift                           ? CYKEYSTATUS_SHIFT
                       : ctrl                            ? CYKEYSTATUS_CTRL
                                                         : CYKEYSTATUS_NONE;
    }
    return 0;
}

int Cy_PIDFormBase::OnFormChar(CY_WINMSG_CHARCHANGE_ARG* arg)
{
    return m_pLayoutControl ? m_pLayoutControl->RouteChar(arg) : -1;
}

void Cy_PIDFormBase::OnFormKillFocus()
{
    if (IsFocusInplaceEditLayout())
        m_pInplaceEditorLayout->EndCancelEdit();
}

int Cy_PIDFormBase::ForwardExecKeyDown(unsigned int& key)
{
    const bool handled = key == 9 || key == 27 || (key >= 37 && key <= 40) || key == 46;
    return handled ? OnFormKeyDown(key) : 0;
}

// --- the hooks' own bodies -------------------------------------------------------------

long Cy_PIDFormBase::OnChangeCursor(_CYPIDCURSORTYPE) { return 0; }
long Cy_PIDFormBase::OnUpdateSelection() { return 0; }
long Cy_PIDFormBase::OnUpdateInvSelection() { return 0; }
long Cy_PIDFormBase::OnUpdateProperty(Cy_XString, Cy_XString) { return 0; }
long Cy_PIDFormBase::OnUpdateInvProperty(Cy_XString) { return 0; }
long Cy_PIDFormBase::OnCreatedComponent(Cy_Object*, Cy_XmlNode*) { return 0; }
long Cy_PIDFormBase::OnDeletedComponent(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnDblClkdComponent(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnCreatedInvObject(Cy_Object*, Cy_XmlNode*) { return 0; }
long Cy_PIDFormBase::OnDeletedInvObject(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnDblClkdInvObject(Cy_Object*) { return 0; }
long Cy_PIDFormBase::OnKeyDown(unsigned int) { return 0; }
long Cy_PIDFormBase::OnKeyUp(unsigned int) { return 0; }
int Cy_PIDFormBase::IsKeyPressed(unsigned int) { return 0; }
long Cy_PIDFormBase::OnMouseWheel(unsigned int, short, Cy_Point) { return 0; }
long Cy_PIDFormBase::OnUndoPoint() { return 0; }
long Cy_PIDFormBase::OnPopupMenu(_CYPIDLAYOUTKIND, int) { return 0; }
long Cy_PIDFormBase::OnCanceledInsertComp() { return 0; }
long Cy_PIDFormBase::OnCanvasScrollChanged() { return 0; }
long Cy_PIDFormBase::OnClickedBindInfo(Cy_Object*, _CYPIDBINDINFOTYPE) { return 0; }
long Cy_PIDFormBase::OnZOrderChanged(Cy_Object*, _CYPIDORDERTYPE) { return 0; }
void Cy_PIDFormBase::OnMouseMove(Cy_Point) {}
void Cy_PIDFormBase::OnResetProperty() {}
void Cy_PIDFormBase::SetSubLayoutChange(int) {}
Cy_Object* Cy_PIDFormBase::CopyCreateComponent(Cy_Object*, Cy_Object*) { return nullptr; }
int Cy_PIDFormBase::CanInsertInto(Cy_Object*) { return 1; }
int Cy_PIDFormBase::PtInFormWindow(Cy_Point) { return 0; }
void Cy_PIDFormBase::SetCompProperty(Cy_XString, Cy_XString, Cy_XString, Cy_XString) {}
void Cy_PIDFormBase::SetInvContents(Cy_XString, Cy_XmlNode*) {}
void Cy_PIDFormBase::OnScroll(int, unsigned int, unsigned int) {}
int Cy_PIDFormBase::ForwardSpecialAction(_CYPIDSPECACT) { return 0; }
int Cy_PIDFormBase::OnDropDataset(Cy_Object*, Cy_Object*) { return 1; }
int Cy_PIDFormBase::HasBoundSimpleBind(Cy_Object*) { return 0; }
Cy_ImageLoadInfoList* Cy_PIDFormBase::LoadMFCResourceImage(int) { return nullptr; }
void Cy_PIDFormBase::SetFocusFormLayout()
{
    if (!m_pLayoutControl)
        return;
    m_pLayoutControl->SetFocus(nullptr);
    if (IsSubEdit())
        m_pLayoutControl->SetFocus(m_pSubEditLayout.Get());
}
void Cy_PIDFormBase::SetFocusInvLayout()
{
    if (m_pLayoutControl)
        m_pLayoutControl->SetFocus(m_pInvCompLayout.Get());
}
int Cy_PIDFormBase::IsFocusInvLayout() { return m_pInvCompLayout ? m_pInvCompLayout->IsLayoutFocus() : 0; }
// The step and sub-edit overlays never take the input from the form.
int Cy_PIDFormBase::IsFocusFormLayout()
{
    const Cy_PIDLayout* const looked[] = {
        m_pGridLayout.Get(),   m_pRulerLayout.Get(),    m_pInvCompLayout.Get(),
        m_pInplaceEditorLayout.Get(), m_pTabOrderLayout.Get(), m_pBindLayout.Get(),
        m_pTransformLayout.Get(),     m_pGraphicPathLayout.Get(), m_pResizeLayout.Get(),
    };
    for (const Cy_PIDLayout* layout : looked)
        if (!layout || layout->IsLayoutFocus())
            return 0;
    return 1;
}
int Cy_PIDFormBase::IsFocusInplaceEditLayout()
{
    return m_pInplaceEditorLayout ? m_pInplaceEditorLayout->IsLayoutFocus() : 0;
}
int Cy_PIDFormBase::IsFocusGraphicpathLayout()
{
    return m_pGraphicPathLayout ? m_pGraphicPathLayout->IsLayoutFocus() : 0;
}
int Cy_PIDFormBase::GetDefaultCompWidth(Cy_XString) { return 100; }
int Cy_PIDFormBase::GetDefaultCompHeight(Cy_XString) { return 40; }
int Cy_PIDFormBase::IsCompositeCompForm() { return m_bCompositeCompForm == 1 ? 1 : 0; }
int Cy_PIDFormBase::GetHandledWndClientRect(Cy_Rect&) { return 0; }
int Cy_PIDFormBase::RequestStopAnimation() { return 0; }
int Cy_PIDFormBase::IsGraphicpathComp(Cy_Object*) { return 0; }
int Cy_PIDFormBase::GetFixedResize(Cy_Object*) { return 0; }
void Cy_PIDFormBase::SetFixedResize(Cy_Object*, int) {}
int Cy_PIDFormBase::IsTabPage(Cy_Object*) { return 0; }
int Cy_PIDFormBase::IsLockMessage(unsigned int) { return 0; }
int Cy_PIDFormBase::OnPopupMiniToolbar(Cy_Point, void*) { return 0; }
int Cy_PIDFormBase::GetLayoutWidth(int) { return 0; }
int Cy_PIDFormBase::GetStepcount(int) { return 0; }

