// The host core's creation and teardown: loading the control's class,
// creating, siting and activating the control, its own window in windowed
// mode, script initialisation and the destruction order.
//
// The road from a form definition: OnCreate records every attribute of the
// element in the argument list (the control reads them as its property
// bag when it is activated) and sets the class text at once; the base's
// loading then applies the attributes through the member map and hands on
// the child elements, and LoadContents takes the "Contents" child. The
// canvas is an ActiveX canvas; OnCreated creates the control once the form
// has made all its components. A class text set later on a created
// component (or any in design mode) loads the class and creates the control
// at once.
#include "lumolehost/Host/Cy_AxHost.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/ComBase.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/OleAuto.h"
#include "platform/module/Module.h"
#include "platform/registry/Registry.h"
#include "platform/window/WinUser.h"

#include <cstring>
#include <new>

namespace {

// The two controls whose hosting differs (drawing and composition).
constexpr const char* kWebBrowserClassId = "{8856F961-340A-11D0-A96B-00C04FD705A2}";
constexpr const char* kMediaPlayerClassId = "{6BF52A52-394A-11D3-B153-00C04F79FAA6}";

// The warning that a component is initialised already (each class says
// where it reports it from).
constexpr int32_t kAlreadyInitialised = 0x00010004;

// The status bit of a component being created.
constexpr uint16_t kStatusCreating = 0x02;

// The creation flags of the control's canvas.
constexpr int kCanvasFocus = 0x04;
constexpr int kCanvasHidden = 0x01;
constexpr int kCanvasDisabled = 0x02;
constexpr int kCanvasTabStop = 0x08;

// The stock properties a created control is given.
constexpr DISPID kDispIdEnabled = -514;
constexpr DISPID kDispIdBackColor = -501;
constexpr int kColorButtonFace = 15;

// The longest Internet Explorer version text read.
constexpr uint32_t kVersionChars = 260;

void AddStatus(Cy_Component& component, uint16_t bits)
{
    component.previousStatusFlags = component.statusFlags;
    component.statusFlags = static_cast<uint16_t>(component.statusFlags | bits);
}

bool SameText(const Cy_XString& a, const char* b)
{
    return a.CompareNoCase(b ? b : "") == 0;
}

std::u16string Utf16(const Cy_XString& text)
{
    const Cy_WString wide(text.GetString(), text.GetLength());
    return std::u16string(wide.GetString(), size_t(wide.GetLength()));
}

// The installed Internet Explorer's version text, from the machine's part
// of the registry; empty when it is not there.
Cy_XString InstalledBrowserVersion()
{
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(plat::HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Internet Explorer", 0, plat::KEY_READ,
                            &key) != 0u)
        return Cy_XString();
    char16_t buffer[kVersionChars] = {};
    uint32_t type = 0;
    uint32_t size = sizeof buffer - sizeof(char16_t);
    const uint32_t read = plat::RegQueryValueExW(key, u"Version", nullptr, &type, reinterpret_cast<uint8_t*>(buffer), &size);
    plat::RegCloseKey(key);
    if (read != 0u || type != plat::REG_SZ)
        return Cy_XString();
    buffer[kVersionChars - 1] = 0;
    return Cy_XString(buffer);
}

// The system's composition query, looked up once a process: every
// component created asks, and each search of the library folders costs
// more than the rest of the question. A library that has the query stays
// loaded for it.
using CompositionQuery = int32_t (*)(int32_t*);

CompositionQuery FindCompositionQuery()
{
    static const CompositionQuery query = [] {
        plat::ModuleHandle module = plat::LoadModule("dwmapi.dll");
        if (!module)
            return CompositionQuery(nullptr);
        auto found = reinterpret_cast<CompositionQuery>(plat::GetProcAddress(module, "DwmIsCompositionEnabled"));
        if (!found)
            plat::FreeModule(module);
        return found;
    }();
    return query;
}

// Whether desktop composition is on, asked of the system's composition
// library when the module loader has it; nothing changes otherwise.
void AskComposition(int32_t& composition)
{
    const CompositionQuery query = FindCompositionQuery();
    int32_t enabled = 0;
    if (query && query(&enabled) >= 0)
        composition = enabled ? 1 : 0;
}

// A stock property of the control: through the class wrapper where the
// control's type information describes it, else by dispatch id straight
// to the control (stock properties are often left out of type libraries).
void PutStockProperty(Cy_AxClassWrap& wrap, IDispatch* dispatch, DISPID id, const Cy_Variant& value,
                      const VARIANT& raw)
{
    if (!wrap.HasTypeInfo() || wrap.GetTypeDescription().GetProperty(id)) {
        (void)wrap.SetProperty(id, nullptr, 0, value);
        return;
    }
    if (!dispatch)
        return;
    VARIANT argument = raw;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params {&argument, &named, 1, 1};
    try {
        (void)dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
    } catch (...) {
        // A control's failure stays with the control.
    }
}

// The container object a windowed control's window follows: the object
// attached to the canvas's parent container.
Cy_Object* FollowedContainer(Cy_Canvas* canvas)
{
    Cy_ContainerCanvas* parent = canvas ? canvas->GetContainerParent() : nullptr;
    return parent ? parent->GetAttachedObject() : nullptr;
}

// A popup lies in screen coordinates: the canvas's place in its root
// window's client area, moved by where that area lies on the screen and
// by the origin offset of the canvas the popup's component belongs to
// (a sub-control's canvas answers its owner's).
Cy_Rect PopupScreenRect(Cy_Canvas& canvas, Cy_Window* root)
{
    Cy_Rect at;
    (void)canvas.GetCanvasRect(at, CY_COORD_ROOTWINDOW);
    Cy_Point origin(0, 0);
    if (root)
        (void)root->ClientToScreen(origin);
    if (const Cy_Canvas* base = canvas.GetParentBaseCanvas()) {
        const Cy_Point offset = base->GetRootCanvasOffset();
        origin.x += offset.x;
        origin.y += offset.y;
    }
    at.Offset(origin.x, origin.y);
    return at;
}

}  // namespace

Cy_AxHost::Cy_AxHost() : m_AxClass(new Cy_AxClassWrap) {}

Cy_AxHost::~Cy_AxHost() = default;

Cy_AxCanvas* Cy_AxHost::AxCanvas() const
{
    return dynamic_cast<Cy_AxCanvas*>(Owner().canvas.Get());
}

// --- the class ---------------------------------------------------------------------------

int32_t Cy_AxHost::SetClassText(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    if (SameText(text, m_strProgId.GetString()))
        return 0;
    if (SameText(text, kWebBrowserClassId)) {
        const Cy_XString version = InstalledBrowserVersion();
        m_bIE9 = std::strncmp(version.GetString(), "9.0", 3) == 0 ? 1 : 0;
        if (m_bIE9)
            AskComposition(m_bDwmComposition);
    }
    if (SameText(text, kMediaPlayerClassId))
        m_bMediaPlayer = 1;
    m_strProgId = text;
    (void)LoadAxClass();
    if (Owner().IsDesign() || !Owner().IsInit())
        (void)CreateAxObject();
    return 0;
}

int32_t Cy_AxHost::LoadAxClass()
{
    (void)ClearClassInfo();
    (void)ClearAxObject();
    if (m_strProgId.IsEmpty())
        return 0;
    m_AxClass->DetachObject();
    m_AxClass->ClearTypeInfo();
    if (ReadClassInfo(*m_AxClass, m_strProgId) < 0)
        return 0;
    FillInstanceMaps();
    m_bClassLoaded = 1;
    return 0;
}

// The ActiveX component's instance maps are copies of its class maps; the
// Plugin builds rows for the control's members here instead.
void Cy_AxHost::FillInstanceMaps()
{
    const auto copy = [](Cy_ObjectMapPtr& instance, const Cy_ObjectMapPtr& classMap, int32_t& count) {
        if (instance.Get() == classMap.Get())
            return;
        instance = new Cy_ObjectMapObject;
        if (instance && classMap)
            (void)instance->MergeMap(*classMap);
        count = CyObjMapCount(instance);
    };
    copy(m_mapInstProp, ClassPropertyMap(), m_nPropRows);
    copy(m_mapInstMethod, ClassMethodMap(), m_nMethodRows);
}

_MAP_OBJPROP_INFO* Cy_AxHost::NewPropRows(int count)
{
    return count >= 0 ? new (std::nothrow) _MAP_OBJPROP_INFO[size_t(count) + 1]() : nullptr;
}

_MAP_OBJMETHOD_INFO* Cy_AxHost::NewMethodRows(int count)
{
    return count >= 0 ? new (std::nothrow) _MAP_OBJMETHOD_INFO[size_t(count) + 1]() : nullptr;
}

void Cy_AxHost::FillControlEventRow(_MAP_OBJPROP_INFO& row, const char* name, const char* helpText,
                                    const Cy_AxMethodInfo& event, CY_PROP_NAMED_GETTER getter)
{
    constexpr uint32_t kEventRowKind = 0x13;
    constexpr int32_t kCallByName = 2;
    constexpr int32_t kShownInDesign = 1;
    constexpr uint32_t kFlagEvent = 0x1000;
    constexpr int32_t kEditNone = 37;
    constexpr int32_t kGroupEvent = 6;
    row.item = {kEventRowKind, name};
    row.info.callKind = kCallByName;
    row.info.getter.byName = getter;
    row.info.propertyId = event.dispId;
    row.info.reserved7 = event.GetParamCount();
    row.info.designFlag = kShownInDesign;
    row.info.flags = kFlagEvent;
    row.info.typeCode = kEditNone;
    row.info.helpText = helpText;
    row.info.category = kGroupEvent;
}

Cy_ObjectMapPtr Cy_AxHost::CopyOfClassMap(const Cy_ObjectMapPtr& classMap)
{
    Cy_ObjectMapPtr map(new Cy_ObjectMapObject);
    if (map && classMap && !map->MergeMap(*classMap))
        map = Cy_ObjectMapPtr();
    return map;
}

int32_t Cy_AxHost::ClearClassInfo()
{
    if (m_pPropRows) {
        for (_MAP_OBJPROP_INFO* row = m_pPropRows; row->item.kind != 0; ++row)
            if (row->info.typeCode == 21)
                delete static_cast<const Cy_EnumInfo*>(row->info.valueTable);
        delete[] m_pPropRows;
        m_pPropRows = nullptr;
    }
    delete[] m_pMethodRows;
    m_pMethodRows = nullptr;
    m_mapInstProp.Release();
    m_mapInstMethod.Release();
    if (m_arAxEvent) {
        for (int i = 0; i < m_arAxEvent->GetCount(); ++i)
            if (Cy_Object* event = m_arAxEvent->GetObjectAt(i)) {
                event->Destroy();
                event->SetParentObject(nullptr);
            }
        m_arAxEvent.Release();
    }
    return 0;
}

// --- the control ---------------------------------------------------------------------------

CLSID Cy_AxHost::ClassIdOf(const Cy_XString& classText)
{
    CLSID clsid {};
    const std::u16string wide = Utf16(classText);
    const HRESULT converted = classText.GetString()[0] == '{' ? CLSIDFromString(wide.c_str(), &clsid)
                                                              : CLSIDFromProgID(wide.c_str(), &clsid);
    return SUCCEEDED(converted) ? clsid : CLSID {};
}

int32_t Cy_AxHost::ReadClassInfo(Cy_AxClassWrap& wrap, const Cy_XString& classText)
{
    const char* text = classText.GetString();
    return text[0] == '{' ? wrap.GetClassInfoFromCLSID(text) : wrap.GetClassInfoFromProgID(text);
}

int32_t Cy_AxHost::ProbeClassInfo(const Cy_XString& classText)
{
    Cy_ObjectPtrT<Cy_AxClassWrap> wrap(new Cy_AxClassWrap);
    return ReadClassInfo(*wrap, classText);
}

int32_t Cy_AxHost::CreateAxObject()
{
    Cy_AxCanvas* canvas = AxCanvas();
    if (!canvas)
        return 1;
    if (m_strProgId.IsEmpty())
        return 0;
    const bool ownWindow = m_bWindowed && !Owner().IsDesign();
    // A name that is no class leaves the class id empty: creation fails.
    const CLSID clsid = ClassIdOf(m_strProgId);
    if (ownWindow && CreateAxWindow() == -1)
        return -1;
    if (!MakeSite(*canvas, ownWindow))
        return -1;
    const HRESULT created = canvas->CreateAxObject(&Owner(), clsid, m_pContainer);
    if (FAILED(created))
        return -1;
    const Cy_Rect at = InPlaceRect(*canvas, ownWindow);
    (void)canvas->ActivateAx(RECT {at.left, at.top, at.right, at.bottom}, 0, nullptr);
    (void)AttachCreatedControl(*canvas);
    m_bCreated = 1;
    TakeDefaultTexts();
    if (created == S_OK)
        ApplyArgumentList();
    if (m_bUsePersistData)
        (void)LoadPersistData();
    HookNavigateComplete();
    return 0;
}

// A new container site for the control: in its own window's handle, else
// (the usual case) the handle of the window that shows the component's
// parent. A control still in the canvas goes before its old site does.
bool Cy_AxHost::MakeSite(Cy_AxCanvas& canvas, bool ownWindow)
{
    (void)ClearAxObject();
    if (canvas.GetControlObject())
        (void)canvas.DeleteAxObject();
    delete m_pContainer;
    m_pContainer = new (std::nothrow) Cy_AXContainerImpl;
    if (!m_pContainer)
        return false;
    Cy_Component& component = Owner();
    HWND site = ownWindow && m_pAxWindow ? m_pAxWindow->GetWindowHandle() : nullptr;
    if (auto* parent = dynamic_cast<Cy_Component*>(component.GetParentObject()); parent && parent->canvas) {
        Cy_Window* root = parent->canvas->GetRootWindow();
        site = m_pAxWindow ? m_pAxWindow->GetWindowHandle() : root ? root->GetWindowHandle() : nullptr;
    }
    if (site) {
        m_pContainer->windowHandle = site;
        (void)m_pContainer->SetForm(dynamic_cast<Cy_FormBase*>(component.GetBaseForm()));
    }
    return true;
}

// Where the control is activated: the canvas's client area in the
// coordinates of the form's window, or all of its own window.
Cy_Rect Cy_AxHost::InPlaceRect(Cy_AxCanvas& canvas, bool ownWindow) const
{
    Cy_Rect client;
    Cy_Rect placed;
    (void)canvas.GetClientRect(client, CY_COORD_CLIENT);
    (void)canvas.GetCanvasRect(placed, CY_COORD_ABSOLUTE);
    const Cy_Rect at(client.left + placed.left, client.top + placed.top, client.right + placed.left,
                     client.bottom + placed.top);
    return ownWindow ? Cy_Rect(0, 0, at.right - at.left, at.bottom - at.top) : at;
}

// The created control's dispatch interface for the class wrapper (which
// connects its events), and the stock values an enabled component gives.
int32_t Cy_AxHost::AttachCreatedControl(Cy_AxCanvas& canvas)
{
    int32_t attached = -1;
    if (SUCCEEDED(canvas.QueryObject(IID_IDispatch, reinterpret_cast<void**>(&m_pAxDispatch)))) {
        attached = m_AxClass->AttachObject(&Owner(), m_pAxDispatch, 1);
        canvas.SetClassWrap(m_AxClass.Get());
    }
    if (!Owner().enable)
        return attached;
    VARIANT enabled;
    VariantInit(&enabled);
    enabled.vt = VT_BOOL;
    enabled.boolVal = VARIANT_TRUE;
    PutStockProperty(*m_AxClass, m_pAxDispatch, kDispIdEnabled, Cy_Variant(true), enabled);
    const int32_t face = int32_t(GetSysColor(kColorButtonFace));
    VARIANT colour;
    VariantInit(&colour);
    colour.vt = VT_I4;
    colour.lVal = face;
    PutStockProperty(*m_AxClass, m_pAxDispatch, kDispIdBackColor, Cy_Variant(face), colour);
    return attached;
}

// The control's navigation end redraws its snapshot: the handler goes on
// the event object once for this component.
void Cy_AxHost::HookNavigateComplete()
{
    if (!m_arAxEvent || !m_navigateHandler)
        return;
    int index = m_arAxEvent->IndexOfName("NavigateComplete2");
    if (index < 0)
        index = m_arAxEvent->IndexOfName("NavigateComplete");
    auto* event = dynamic_cast<Cy_EventObject*>(index >= 0 ? m_arAxEvent->GetObjectAt(index) : nullptr);
    // A pair already registered is kept in its place, not added again.
    if (event)
        (void)event->AddHandler(&Owner(), m_navigateHandler, CY_EVENT_MEMBER);
}

int32_t Cy_AxHost::ClearAxObject()
{
    if (!m_bCreated)
        return -1;
    Cy_AxCanvas* canvas = AxCanvas();
    if (!canvas || canvas->DeleteAxObject() >= 0) {
        if (m_pAxDispatch) {
            m_pAxDispatch->Release();
            m_pAxDispatch = nullptr;
        }
        m_AxClass->DetachObject();
    }
    m_bCreated = 0;
    return 0;
}

int32_t Cy_AxHost::HostGetOleControl(void** out)
{
    if (!out)
        return -1;
    *out = nullptr;
    Cy_AxCanvas* canvas = AxCanvas();
    IUnknown* control = canvas ? canvas->GetControlObject() : nullptr;
    if (!control || FAILED(control->QueryInterface(IID_IOleObject, out)))
        return -1;
    return 0;
}

int32_t Cy_AxHost::HostGetArgumentList(Cy_NamedStrArray& out)
{
    out = Cy_NamedStrArray();
    if (!m_pArgList)
        return 0;
    for (int i = 0; i < m_pArgList->GetCount(); ++i) {
        const Cy_NamedStr& pair = m_pArgList->GetAt(i);
        (void)out.SetAt(pair.name.GetString(), pair.value.GetString());
    }
    return 0;
}

// --- the control's own window ----------------------------------------------------------------

int32_t Cy_AxHost::CreateAxWindow()
{
    (void)DestroyAxWindow();
    Cy_Component& component = Owner();
    Cy_Canvas* canvas = component.canvas.Get();
    Cy_Window* root = canvas ? canvas->GetRootWindow() : nullptr;
    const HWND parent = root ? root->GetWindowHandle() : nullptr;
    DWORD style = m_bPopupStyle ? WS_POPUP : WS_CHILD;
    if (!component.enable)
        style |= WS_DISABLED;
    if (component.visible)
        style |= WS_VISIBLE;

    Cy_Rect at;
    if (canvas && !m_bPopupStyle)
        (void)canvas->GetCanvasRect(at, CY_COORD_ABSOLUTE);
    else if (canvas)
        at = PopupScreenRect(*canvas, root);

    m_pAxWindow = new Cy_Window();
    if (!m_pAxWindow)
        return -1;
    const int made = m_pAxWindow->Create(style, at.left, at.top, at.right - at.left, at.bottom - at.top, parent);
    (void)m_pAxWindow->AttachObject(&component);
    if (m_bPopupStyle)
        (void)m_pAxWindow->ShowWindow(component.IsVisible() ? SW_SHOW : SW_HIDE);
    if (Cy_Object* container = FollowedContainer(canvas))
        component.AddHandlerAxOnMove(container);
    return made > 0 ? 0 : -1;
}

int32_t Cy_AxHost::DestroyAxWindow()
{
    if (!m_pAxWindow)
        return 0;
    Cy_Component& component = Owner();
    if (Cy_Object* container = FollowedContainer(component.canvas.Get()))
        component.RemoveHandlerAxOnMove(container);
    Cy_ObjectPtrT<Cy_Window> window = m_pAxWindow;
    m_pAxWindow.Release();
    window->DetachCanvas();
    window->Destroy();
    return 0;
}

int32_t Cy_AxHost::SetPropertyWindowed(int32_t windowed)
{
    m_bWindowed = windowed;
    return 0;
}

int32_t Cy_AxHost::SetPropertyPopupstyle(int32_t popup)
{
    m_bPopupStyle = popup;
    return 0;
}

int32_t Cy_AxHost::GetCyVarType(short type)
{
    switch (static_cast<uint16_t>(type)) {
    case 2: case 3: case 10: case 16: case 17: case 18: case 19: case 22: case 23:
    case 0x4002: case 0x4003: case 0x400A: case 0x4011:
        return 0;
    case 4: case 5: case 6: case 0x4004: case 0x4005:
        return 4;
    case 7: case 8: case 0x4007: case 0x4008: case 0x400C:
        return 1;
    case 9: case 13: case 0x4009: case 0x400D:
        return 100;
    case 11: case 0x400B:
        return 2;
    case 0x8000:
        return 21;
    case 0x8001:
        return 9;
    case 0x8002:
        return 8;
    case 0x8004:
        return 7;
    default:
        return 37;
    }
}

// --- loading from a form definition -------------------------------------------------------------

void Cy_AxHost::RecordAttribute(const char* name, const char* text)
{
    if (!name)
        return;
    if (!m_pArgList)
        m_pArgList = new Cy_NamedStrArrayObject;
    if (m_pArgList)
        (void)m_pArgList->SetAt(name, text ? text : "");
    if (Cy_XString(name).CompareNoCase("progid") == 0)
        (void)Owner().SetProperty(Cy_XString("progid"), Cy_Variant(Cy_XString(text ? text : "")));
}

int32_t Cy_AxHost::HostOnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (node)
        for (int i = 0; i < node->GetAttrCount(); ++i)
            RecordAttribute(node->GetAttrID(i), node->GetAttrStr(i));
    const int32_t result = Owner().Cy_Component::OnCreate(parent, node, args, argc);
    if (node)
        (void)Owner().LoadContents(*node);
    return result;
}

int32_t Cy_AxHost::HostLoadProperties(const Cy_XString& attribute, Cy_XmlNode* node)
{
    if (node) {
        const int count = node->GetAttrCount();
        int start = 0;
        while (start < count && attribute.Compare(node->GetAttrID(start)) != 0)
            ++start;
        if (start == count)
            start = 0;
        for (int step = 0; step < count; ++step) {
            const int i = (start + step) % count;
            RecordAttribute(node->GetAttrID(i), node->GetAttrStr(i));
        }
    }
    return Owner().Cy_Component::LoadProperties(attribute, node);
}

// The contents take the "Contents" element, and the control's saved state
// is read from it; without one they are empty.
int32_t Cy_AxHost::LoadContentsElement(Cy_XmlNode element)
{
    Cy_Component& component = Owner();
    if (component.contents)
        component.contents->SetDefault();
    if (element.IsNull() || Cy_XString(element.GetName()).CompareNoCase("Contents") != 0)
        return 0;
    if (!component.contents)
        component.contents = new Cy_Contents(&component);
    if (!component.contents)
        return -1;
    const int32_t loaded = component.contents->Load(element, Cy_XString());
    if (loaded < 0)
        return loaded;
    (void)SavePersistDataToBuffer();
    return 0;
}

int32_t Cy_AxHost::HostLoadChildItem(const char*, Cy_XmlNode& node)
{
    (void)LoadContentsElement(node);
    return 0;
}

int32_t Cy_AxHost::HostLoadContents(Cy_XmlNode& node)
{
    return LoadContentsElement(Cy_XmlNode(node.GetFirstChild()));
}

Cy_Canvas* Cy_AxHost::HostCreateComponentCanvas(Cy_Object* parent, Cy_Canvas* parentCanvas, Cy_Object* baseForm)
{
    Cy_Component& component = Owner();
    component.SetBaseFormObject(baseForm);
    Cy_ObjectPtrT<Cy_AxCanvas> canvas(NewComponentCanvas());
    if (!canvas)
        return nullptr;
    component.canvas = canvas.Get();
    int flags = kCanvasFocus;
    if (!component.visible)
        flags |= kCanvasHidden;
    if (!component.enable)
        flags |= kCanvasDisabled;
    if (component.GetTabStop())
        flags |= kCanvasTabStop;
    if (m_bWindowed && !component.IsDesign())
        flags |= int(Cy_AxCanvas::kWindowedBit);
    Cy_Object* owner = parent == &component ? nullptr : parent;
    if (component.ownerObject != owner)
        CyNoteBaseFormLinkChange(&component);
    component.ownerObject = owner;
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    (void)canvas->Create(&component, container, owner, component.GetRect(), 0, flags);
    (void)component.ApplyCSSObject(nullptr);
    return canvas.Get();
}

// --- end of creation --------------------------------------------------------------------------

int32_t Cy_AxHost::HostOnCreated()
{
    Cy_Component& component = Owner();
    if (MarksInitialisedFirst())
        AddStatus(component, CY_COMPONENT_CREATED);
    if (!m_bCreated && !m_strProgId.IsEmpty())
        (void)CreateAxObject();
    // The base makes the component's place: root window, position, anchor
    // reference, tab order, the initialised bit and the layout pass.
    (void)component.Cy_Component::OnCreated();
    if (!component.IsDesign() && component.canvas)
        (void)component.canvas->SetFocus(0);
    AskComposition(m_bDwmComposition);
    return 0;
}

int32_t Cy_AxHost::HostSetInit(const Cy_Variant* args, int argc, Cy_Variant&)
{
    Cy_Component& component = Owner();
    if (!component.IsInit()) {
        if (Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(component.GetPlatformGlobal())) {
            const Cy_FmtArg name[] = {Cy_FmtArg(component.GetName())};
            reporter->OnSystemError(0, kAlreadyInitialised, &component, InitWarningUnit(), InitWarningLine(), name);
        }
        return 0;
    }
    if (argc < 1 || !args)
        return -1;
    const Cy_XString name = args[0].Deref().ToString();
    if (!name.IsEmpty())
        component.SetName(name.GetString());
    if (argc == 5 && component.position) {
        const Cy_Rect rect(args[1].Deref().ToInt32(), args[2].Deref().ToInt32(), args[3].Deref().ToInt32(),
                           args[4].Deref().ToInt32());
        (void)component.position->SetValueRect(rect);
    }
    if (component.statusFlags == 0) {
        (void)component.OnCreate(nullptr, nullptr, nullptr, 0);
        (void)component.CreateComponentCanvas(&component, nullptr, nullptr);
        AddStatus(component, kStatusCreating);
    }
    return 0;
}

// --- properties with side effects -------------------------------------------------------------

int32_t Cy_AxHost::HostSetEnable(const Cy_Variant& value)
{
    const int enable = value.Deref().ToBoolean() ? 1 : 0;
    if (Cy_AxCanvas* canvas = AxCanvas())
        canvas->SetEnable(enable);
    if (m_pAxWindow)
        (void)m_pAxWindow->SetEnable(enable);
    return Owner().Cy_Component::set_enable(value);
}

int32_t Cy_AxHost::HostSetVisible(const Cy_Variant& value)
{
    if (!Owner().IsDesign()) {
        const int visible = value.Deref().ToBoolean() ? 1 : 0;
        if (Cy_AxCanvas* canvas = AxCanvas())
            canvas->SetVisible(visible);
        if (m_pAxWindow)
            (void)m_pAxWindow->SetVisible(visible);
    }
    return Owner().Cy_Component::set_visible(value);
}

int32_t Cy_AxHost::HostOnNavigateComplete(const Cy_Object*, Cy_Object*)
{
    Cy_Variant result;
    (void)Owner().CallMethod(Cy_XString("refreshBitmap"), nullptr, 0, result);
    return 0;
}

// --- teardown -------------------------------------------------------------------------------

void Cy_AxHost::HostOnDestroy()
{
    // A component destroyed while it waits in the download list leaves it,
    // or the list would keep it, and hand it every later download of the
    // same control. The list's may be the last reference: it is kept to the
    // end of the teardown. (A component being deleted is in no list.)
    Cy_ObjectPtr keep;
    const Cy_ObjectArray& waiting = DownloadList();
    for (int i = 0; i < waiting.GetSize() && !keep; ++i)
        if (waiting.GetAt(i) == &Owner())
            keep = &Owner();
    if (keep)
        (void)RemoveFromDownloadList();
    (void)ClearClassInfo();
    (void)ClearAxObject();
    if (Cy_AxCanvas* canvas = AxCanvas(); canvas && canvas->GetControlObject())
        (void)canvas->DeleteAxObject();
    m_pArgList.Release();
    delete m_pContainer;
    m_pContainer = nullptr;
    (void)DestroyAxWindow();
    Owner().Cy_Component::OnDestroy();
}

void Cy_AxHost::HostDestruct()
{
    LeaveDownloadList();
    Cy_Component& component = Owner();
    (void)component.Cy_Component::OnDestroySubCanvas(component.canvas.Get());
    (void)component.Cy_Component::OnDestroyCanvas(component.canvas.Get());
    component.Destroy();
    component.SetParentObject(nullptr);
    (void)DestroyAxWindow();
    (void)ClearClassInfo();
    if (m_pAxDispatch) {
        m_pAxDispatch->Release();
        m_pAxDispatch = nullptr;
    }
    m_AxClass->DetachObject();
    delete m_pContainer;
    m_pContainer = nullptr;
}
