// Cy_AppletComp's life: its class object, construction and teardown,
// creation from a form definition or from script, the start-up that loads
// and starts the applet, the routing of script access to the applet's own
// members, and the messages it answers itself.
#include "lumjavahost/Component/Cy_AppletComp.h"

#include "lumjavahost/Control/Cy_AppletReload.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"
#include "lumjavahost/LiveConnect/Cy_AppletWindowThread.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Input/Cy_CanvasIme.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <new>
#include <strings.h>

namespace {

CY_WINDOW_MESSAGE_ARGUMENT* RecordOf(Cy_WinMsgEventInfo* info)
{
    return info ? info->GetMessageArgument() : nullptr;
}

// The value a canvas notice carries (a scroll position, the visible state).
intptr_t MessageValue(Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    return record ? record->lParam : 0;
}

// The frame disposed and the applet unloaded (its registry record and
// references let go), stopped first when it may still run.
void DropApplet(Cy_AppletCtrl& control, bool running)
{
    if (running) {
        (void)CyAppletDropApplet(control);
        return;
    }
    JNIEnv* env = Cy_AppletJni::Env();
    if (env && control.m_jFrame) {
        jclass type = env->GetObjectClass(control.m_jFrame);
        jmethodID dispose = type ? env->GetMethodID(type, "dispose", "()V") : nullptr;
        if (dispose)
            env->CallVoidMethod(control.m_jFrame, dispose);
        if (type)
            env->DeleteLocalRef(type);
        (void)Cy_AppletCtrl::JavaExceptionOccurred(env);
    }
    (void)control.UnloadApplet();
}

}  // namespace

// --- the class object ------------------------------------------------------------------------

Cy_AppletComp::Cy_AppletCompClassObject::Cy_AppletCompClassObject()
{
    SetClassName("Cy_AppletComp");
    m_classFlags = 0;
    m_status = 1;
    (void)Cy_Object::OnCreate(nullptr, nullptr, nullptr, 0);
}

CY_IMPLEMENT_TYPE(Cy_AppletComp::Cy_AppletCompClassObject, Cy_ClassObject, "Cy_AppletCompClassObject")

const char* Cy_AppletComp::Cy_AppletCompClassObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_AppletComp::Cy_AppletCompClassObject::GetCloneObj()
{
    auto* clone = new Cy_AppletCompClassObject;
    if (clone)
        clone->FromObject(this);
    return clone;
}

Cy_Object* Cy_AppletComp::Cy_AppletCompClassObject::CreateInstanceObject() const
{
    auto* instance = new Cy_AppletComp;
    if (instance)
        instance->SetClassObjectBase(this);
    return instance;
}

const Cy_ObjectMapPtr& Cy_AppletComp::Cy_AppletCompClassObject::GetInstanceObjPropertyMap() const
{
    return Cy_Component::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_AppletComp::Cy_AppletCompClassObject::GetInstanceObjMethodMap() const
{
    return Cy_Component::GetMethodMapList();
}

CY_IMPLEMENT_CLASS_OBJECT_SINGLETON(Cy_AppletComp)
CY_IMPLEMENT_TYPE_WITH(Cy_AppletComp, Cy_Component,
                       Cy_ClassObjectBase::NameOf(Cy_AppletComp::GetClassObject(), "Cy_AppletComp"))

const char* Cy_AppletComp::GetTypeName() const
{
    return _TypeName();
}

// --- construction and teardown ------------------------------------------------------------------

Cy_AppletComp::Cy_AppletComp()
    : m_pCodeBase(new Cy_Text(this)),
      m_pCode(new Cy_Text(this)),
      m_pAppletCtrl(new (std::nothrow) Cy_AppletCtrl(this))
{
    m_dispatch.SetComponent(this);
    if (m_pAppletCtrl)
        m_dispatch.SetOwnerLink(m_pAppletCtrl->GetOwnerLink());
}

Cy_AppletComp::~Cy_AppletComp()
{
    // The controller first, its applet dropped before it (stopped, its
    // frame disposed, its registry record and references let go): the
    // registry would otherwise keep this component for the LiveConnect
    // natives to reach after it has gone, and the frame would run on.
    // A canvas that went has stopped the applet already.
    if (m_pAppletCtrl)
        DropApplet(*m_pAppletCtrl, GetComponentCanvas() != nullptr);
    m_pAppletCtrl.reset();
    OnDestroy();
    SetParentObject(nullptr);
    ClearAppletMaps();
    DestroyAppletWindow();
    if (Cy_AppletCtrl::ControlCount() == 0)
        Cy_AppletWindowThread::Uninstall();
}

void Cy_AppletComp::OnDestroy()
{
    m_pCode = nullptr;
    m_pCodeBase = nullptr;
    ClearAppletMaps();
    DestroyAppletWindow();
    Cy_Component::OnDestroy();
}

void Cy_AppletComp::AddFlags(uint16_t flags)
{
    previousStatusFlags = statusFlags;
    statusFlags = static_cast<uint16_t>(statusFlags | flags);
}

Cy_XString Cy_AppletComp::GetCodeText() const
{
    return m_pCode ? m_pCode->GetText() : Cy_XString();
}

Cy_XString Cy_AppletComp::GetCodeBaseText() const
{
    return m_pCodeBase ? m_pCodeBase->GetText() : Cy_XString();
}

// The application's component folder, from its settings; empty without
// an application.
Cy_XString Cy_AppletComp::GetAppletComponentPath()
{
    const Cy_AppSettings* settings = Cy_AppSettingsOf(GetPlatformGlobal());
    return settings ? settings->GetComponentPath() : Cy_XString();
}

Cy_XString Cy_AppletComp::DefinitionAttribute(const Cy_XString& name) const
{
    for (const auto& [attribute, value] : m_definitionAttributes)
        if (attribute == name)
            return value;
    return Cy_XString();
}

// --- creation ---------------------------------------------------------------------------------------

int32_t Cy_AppletComp::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (node) {
        m_definitionAttributes.clear();
        const int count = node->GetAttrCount();
        for (int i = 0; i < count; ++i) {
            const char* name = node->GetAttrID(i);
            const char* text = node->GetAttrStr(i);
            m_definitionAttributes.emplace_back(Cy_XString(name ? name : ""), Cy_XString(text ? text : ""));
            if (name && strcasecmp(name, "progid") == 0)
                (void)SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text ? text : "")));
        }
    }
    const int32_t result = Cy_Component::OnCreate(parent, node, args, argc);
    if (m_pAppletCtrl) {
        m_pAppletCtrl->m_strArchive = m_strArchive;
        m_pAppletCtrl->m_strCodeBase = GetCodeBaseText();
        m_pAppletCtrl->m_strCode = GetCodeText();
        if (node) {
            if (_xmlNode* contents = node->GetChild("Contents", 0)) {
                Cy_XmlNode element(contents);
                (void)m_pAppletCtrl->LoadContents(element);
            }
        }
    }
    return result;
}

int32_t Cy_AppletComp::LoadPropertyItem(const char* name, const char* value)
{
    return SetProperty(Cy_XString(name ? name : ""), Cy_Variant(Cy_XString(value ? value : "")));
}

int32_t Cy_AppletComp::SetInit(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (!IsInit()) {
        const Cy_FmtArg name[] = {Cy_FmtArg(GetName())};
        OnSystemError(0, CY_COMPONENT_E_ALREADYCREATED, "Cy_AppletComp", 633, name);
        return 0;
    }
    if (argc < 1 || !args)
        return -1;
    const Cy_XString name = args[0].ToString();
    if (!name.IsEmpty())
        SetName(name.GetString());
    if (argc == 5 && position) {
        Cy_Rect rect;
        rect.left = args[1].ToInt32();
        rect.top = args[2].ToInt32();
        rect.right = args[3].ToInt32();
        rect.bottom = args[4].ToInt32();
        position->SetValueRect(rect);
    }
    if (statusFlags == 0) {
        (void)OnCreate(nullptr, nullptr, nullptr, 0);
        (void)CreateComponentCanvas(this, nullptr, nullptr);
        AddFlags(kFlagInitialised);
    }
    return 0;
}

void Cy_AppletComp::ResolveDocumentBase()
{
    if (!m_pAppletCtrl)
        return;
    Cy_XString& folder = m_pAppletCtrl->m_strFormFolderUrl;
    folder = "";
    auto* form = dynamic_cast<Cy_FormBase*>(GetBaseForm());
    if (!form || form->GetUrl().IsEmpty())
        return;
    const Cy_XString& url = form->GetUrl();
    int cut = url.ReverseFind('\\');
    if (cut < 0)
        cut = url.ReverseFind('/');
    if (cut >= 0)
        folder = url.Left(cut + 1);
}

// The base lays the component out first: its rectangle is known only
// once the base has resolved its position, and the applet window and the
// applet's frame are made at that rectangle.
int32_t Cy_AppletComp::OnCreated()
{
    if (!m_pAppletCtrl)
        return -1;
    Cy_AppletCtrl& control = *m_pAppletCtrl;
    ResolveDocumentBase();
    if (control.m_strCode.IsEmpty())
        control.m_strCode = GetCodeText();
    if (control.m_strCodeBase.IsEmpty())
        control.m_strCodeBase = GetCodeBaseText();
    if (control.m_strArchive.IsEmpty() && !m_strArchive.IsEmpty())
        control.m_strArchive = m_strArchive;
    const int32_t result = Cy_Component::OnCreated();
    if (control.m_strCode.IsEmpty())
        return result;
    ClearAppletMaps();
    if (!control.PrepareVM())
        return result;
    if (Cy_Window* window = GetWindow())
        Cy_AppletWindowThread::InstallWindow(window->GetWindowHandle());
    if (!IsDesign() && !CreateAppletWindow())
        return -1;
    if (control.OpenApplet() == 1) {
        SnapshotMemberMaps();
        if (!IsDesign())
            (void)control.StartApplet();
    }
    AddFlags(kFlagLoaded);
    return result;
}

// --- reload after "code", "codebase" or "archive" changed -----------------------------------------

int32_t Cy_AppletComp::ReloadApplet(const char* setter)
{
    Cy_AppletCtrl& control = *m_pAppletCtrl;
    ClearAppletMaps();
    if (!CyAppletPrepareReload(control, setter))
        return 0;
    if (Cy_Window* window = GetWindow())
        Cy_AppletWindowThread::InstallWindow(window->GetWindowHandle());
    if (!IsDesign() && !CreateAppletWindow())
        return -1;
    if (control.OpenApplet() == 1) {
        SnapshotMemberMaps();
        if (!IsDesign())
            (void)control.StartApplet();
    }
    AddFlags(kFlagLoaded);
    return 0;
}

// --- script access -------------------------------------------------------------------------------

int Cy_AppletComp::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                   CY_OBJECT_RELATION relation) const
{
    const int found = Cy_Component::GetObjectByName(name, holder, info, relation);
    info.any = nullptr;
    if (found != -1)
        return found;
    const char* text = name.GetString();
    if (CyObjMapCount(m_pInstancePropMap) > 0 && CyObjMapFindProp(m_pInstancePropMap, text))
        return CY_MAP_PROPERTY;
    if (CyObjMapCount(m_pInstanceMethodMap) > 0 && CyObjMapFindMethod(m_pInstanceMethodMap, text))
        return CY_MAP_METHOD;
    // The applet's own members: the instance maps copy the class's rows
    // only, so the reflected members are asked for here.
    const Cy_AppletTypeInfo& type = m_dispatch.GetTypeInfo();
    if (type.FindProperty(name))
        return CY_MAP_PROPERTY;
    if (type.FindMethod(name))
        return CY_MAP_METHOD;
    return -1;
}

int32_t Cy_AppletComp::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (m_dispatch.GetTypeInfo().FindProperty(name))
        return m_dispatch.GetProperty(name, out);
    return Cy_Component::GetProperty(name, out);
}

// The component's own rows first; then the applet's properties, before
// the base is asked: the base keeps any other name as a variable of the
// component, which would hide the applet's property of that name.
int32_t Cy_AppletComp::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    if (FindObjPropInfo(name.GetString()) || !m_dispatch.GetTypeInfo().FindProperty(name))
        return Cy_Component::SetProperty(name, value);
    const int32_t result = m_dispatch.SetProperty(name, value);
    if (!IsDesign() && m_pAppletCtrl) {
        (void)m_pAppletCtrl->StopApplet();
        (void)m_pAppletCtrl->PushPropValues();
        (void)m_pAppletCtrl->StartApplet();
    }
    return result;
}

int32_t Cy_AppletComp::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (m_dispatch.GetTypeInfo().FindMethod(name))
        return m_dispatch.CallMethod(name, args, argc, result);
    return Cy_Component::CallMethod(name, args, argc, result);
}

// --- layout, messages and drawing -----------------------------------------------------------------

int Cy_AppletComp::IsWindowed()
{
    return GetComponentCanvas() ? 1 : 0;
}

int32_t Cy_AppletComp::OnMovePosition(const Cy_Rect& rect)
{
    const int32_t result = Cy_Component::OnMovePosition(rect);
    if (!IsDesign() && m_pAppletWindow)
        RepositionAppletWindow();
    return result;
}

int32_t Cy_AppletComp::OnRecalcLayout()
{
    (void)MovePosition(GetRect());
    RepositionAppletWindow();
    return 0;
}

void Cy_AppletComp::OnSize(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    (void)RecalcLayout(4);
    Redraw(1);
}

int32_t Cy_AppletComp::OnActivatedForm()
{
    (void)RecalcLayout(4);
    Redraw(1);
    return 0;
}

int32_t Cy_AppletComp::OnDeActivatedForm()
{
    (void)RecalcLayout(4);
    Redraw(1);
    return 0;
}

void Cy_AppletComp::OnVisible(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    Cy_Component::OnVisible(canvas, info);
    if (!m_pAppletWindow)
        return;
    Cy_Canvas* own = GetComponentCanvas();
    (void)m_pAppletWindow->ShowWindow(own && own->IsVisibleState() ? SW_SHOW : SW_HIDE);
    // Hidden too: the applet's own frame is shaped by the reposition, and
    // on X11 it would stay showing until the next one.
    RepositionAppletWindow();
}

void Cy_AppletComp::OnHScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (RecordOf(info))
        m_nHScrollPos = static_cast<int32_t>(MessageValue(info));
    if (m_pAppletWindow)
        RepositionAppletWindow();
}

void Cy_AppletComp::OnVScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (RecordOf(info))
        m_nVScrollPos = static_cast<int32_t>(MessageValue(info));
    if (m_pAppletWindow)
        RepositionAppletWindow();
}

// The canvas's input controller keeps the IME state across the focus
// change; a canvas without one is left alone.
void Cy_AppletComp::OnSetFocus(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (RecordOf(info))
        (void)CyImeLoadContext(GetComponentCanvas());
}

void Cy_AppletComp::OnKillFocus(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (RecordOf(info))
        (void)CyImeSaveContext(GetComponentCanvas());
}

void Cy_AppletComp::OnEnable(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    Cy_Component::OnEnable(canvas, info);
}

void Cy_AppletComp::OnNcMeasure(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    // The base stores the four sizes into the message's measure record.
    if (canvas && RecordOf(info))
        Cy_Component::OnNcMeasure(canvas, info);
}

int32_t Cy_AppletComp::OnDrawNC(Cy_Object* painter)
{
    (void)Cy_Component::OnDrawNC(painter);
    return 0;
}

int32_t Cy_AppletComp::OnSetRegion(Cy_Object* painter)
{
    auto* target = dynamic_cast<Cy_Painter*>(painter);
    if (!GetComponentCanvas() || !target)
        return -1;
    Cy_Rect rect;
    (void)GetClientRect(rect, static_cast<_CYCANVASCOORDINATE>(0));
    (void)MakeClientRegion(target, rect, nullptr, nullptr);
    return 0;
}

int32_t Cy_AppletComp::OnSetNCRegion(Cy_Object* painter)
{
    auto* target = dynamic_cast<Cy_Painter*>(painter);
    if (!GetComponentCanvas() || !target)
        return -1;
    Cy_Rect rect;
    (void)GetCanvasRect(rect, static_cast<_CYCANVASCOORDINATE>(1));
    (void)MakeNCRegion(target, rect, nullptr, nullptr);
    return 0;
}

int32_t Cy_AppletComp::OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent)
{
    const int32_t result = Cy_Component::OnCreateCanvas(canvas, parent);
    HookFrameMoveEvents();
    return result;
}

int Cy_AppletComp::GetAccessibleRole(int)
{
    return 10;
}

int Cy_AppletComp::GetCommandList(std::vector<Cy_CodeStr>&)
{
    return -1;
}

int Cy_AppletComp::SetCommand(int32_t)
{
    return -1;
}
