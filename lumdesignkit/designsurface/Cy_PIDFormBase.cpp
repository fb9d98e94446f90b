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

#include <string>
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
    // What is dropped on the design window (a toolbox item, a file, a
    // dataset from the explorer) is the host view's to take: a drop target
    // of the window's own would stand in front of the host's.
    window->SetDragDropWanted(0);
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
    m_loadError = Cy_XString();
    m_keepingLoadError = true;
    const int32_t built = LoadDirect(doc, nullptr, 0);
    m_keepingLoadError = false;
    if (built != 0) {
        // What the engine did not build is no form: the caller is told so,
        // with the engine's own words where it gave any.
        if (m_loadError.IsEmpty())
            m_loadError = Cy_XString("the engine did not build the form");
        plat::OutputDebugStringA((std::string("PIDFormBase: ") + m_loadError.GetString() + "\n").c_str());
        return 0;
    }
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

void Cy_PIDFormBase::OnSystemError(int fire, int32_t code, const char* file, int line,
                                   std::initializer_list<Cy_FmtArg> args)
{
    if (m_keepingLoadError && m_loadError.IsEmpty()) {
        Cy_XString text;
        int level = 0;
        if (FormatErrorText(code, file, line, std::span<const Cy_FmtArg>(args.begin(), args.size()), text, level))
            m_loadError = text;
    }
    Cy_FormBase::OnSystemError(fire, code, file, line, args);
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
    if (Cy_CSSObject* sheet = GetFormCSSObject()) {
        // The form outlives its sheet's rules: it lets go of every rule it
        // was matched with before they are freed (a reload styles it anew).
        (void)ClearStyleTree();
        (void)ClearStyleParent();
        (void)ClearStyleLink();
        sheet->ClearStyleSheet();
    }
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
    // An in-place editor still open is a component of this form.
    if (m_pInplaceEditorLayout)
        m_pInplaceEditorLayout->EndCancelEdit();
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
    NoteTrackerListEmpty();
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
