// Cy_MainFrame's class object, member tables and the frame's composition:
// building the menu and the content frame from the definition, laying out
// the bars, the script properties, activation, the wait cursor and
// closing. The native window is Cy_MainFrameWindow.cpp's.
#include "lumwidgets/Frame/Cy_MainFrame.h"

#include "lumwidgets/Form/Cy_CoverForm.h"
#include "Frame/Cy_FrameWait_p.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ActivateEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "platform/window/WinUser.h"

#include <strings.h>

CY_IMPLEMENT_WIDGET_CLASS(Cy_MainFrame, Cy_FrameBase, 1, 1)

namespace {

// The engine message that asks the platform window to destroy the
// application's main window.
constexpr uint32_t kDestroyMainWindow = 2856;
constexpr int kMenuBarHeight = 20;
constexpr int kBarHeight = 30;

// The content frame's class by its element's name; anything else is a
// child frame.
const char* ContentFrameClass(const char* element)
{
    static constexpr const char* kClasses[] = {"ChildFrame", "FrameSet", "TileFrameSet",
                                               "HFrameSet",  "VFrameSet", "TabFrame"};
    for (const char* name : kClasses)
        if (element && strcasecmp(element, name) == 0)
            return name;
    return "ChildFrame";
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_MainFrame> {
    static const _MAP_OBJPROP_INFO properties[29];
    static const _MAP_OBJMETHOD_INFO methods[9];
    static _MAP_OBJPSEUDO_INFO pseudo[3];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_MainFrame>::properties[29] = {
    CyFramePropRow<&Cy_FrameBase::get_frames>("frames"),
    CyFramePropRow<&Cy_MainFrame::get_mainopenstatus, &Cy_MainFrame::set_mainopenstatus>("openstatus",
                                                                                            &g_Enum_OpenStatus),
    CyFramePropRow<&Cy_Component::get_zorder, &Cy_Component::set_zorder>("zorder"),
    CyFramePropRow<&Cy_Component::get_position, &Cy_Component::set_position>("position", &g_Enum_PositionType),
    CyFramePropRow<&Cy_Component::get_left, &Cy_Component::set_left>("left", &g_Unit_Position2Type),
    CyFramePropRow<&Cy_Component::get_top, &Cy_Component::set_top>("top", &g_Unit_Position2Type),
    CyFramePropRow<&Cy_Component::get_right, &Cy_Component::set_right>("right", &g_Unit_Position2Type),
    CyFramePropRow<&Cy_Component::get_bottom, &Cy_Component::set_bottom>("bottom", &g_Unit_Position2Type),
    CyFramePropRow<&Cy_FrameBase::get_topmost, &Cy_FrameBase::set_topmost>("topmost"),
    CyFramePropRow<&Cy_FrameBase::get_minimizewidth, &Cy_FrameBase::set_minimizewidth>("minimizewidth",
                                                                                          &g_Unit_Size),
    CyFramePropRow<&Cy_FrameBase::get_minimizeheight, &Cy_FrameBase::set_minimizeheight>("minimizeheight",
                                                                                            &g_Unit_Size),
    CyFramePropRow<&Cy_MainFrame::get_defaultfont, &Cy_MainFrame::set_defaultfont>("defaultfont"),
    CyFramePropRow<&Cy_MainFrame::get_resizable, &Cy_MainFrame::set_resizable>("resizable"),
    CyFramePropRow<&Cy_MainFrame::get_openeffect, &Cy_MainFrame::set_openeffect>("openeffect"),
    CyFramePropRow<&Cy_Component::get_hideeffect, &Cy_Component::set_hideeffect>("hideeffect"),
    CyFramePropRow<&Cy_MainFrame::get_menubarheight, &Cy_MainFrame::set_menubarheight>("menubarheight"),
    CyFramePropRow<&Cy_MainFrame::get_layered, &Cy_MainFrame::set_layered>("layered"),
    CyFramePropRow<&Cy_MainFrame::get_openalign, &Cy_MainFrame::set_openalign>("openalign"),
    CyFramePropRow<&Cy_FrameBase::get_showtitlebar, &Cy_MainFrame::set_mainshowtitlebar>("showtitlebar", nullptr,
                                                                                            CyDesignedLook),
    CyFramePropRow<&Cy_FrameBase::get_showtitleicon, &Cy_FrameBase::set_showtitleicon>("showtitleicon"),
    CyFramePropRow<&Cy_FrameBase::get_showstatusbar, &Cy_MainFrame::set_mainshowstatusbar>("showstatusbar",
                                                                                              nullptr, CyDesignedLook),
    CyFramePropRow<&Cy_FormBase::get_all>("all"),
    CyFramePropRow<&Cy_MainFrame::get_applicationmenu>("applicationmenu"),
    CyFramePropRow<&Cy_MainFrame::get_frame>("frame"),
    CyFramePropRow<&Cy_FrameBase::get_icon, &Cy_FrameBase::set_icon>("icon"),
    CyFramePropRow<&Cy_FrameBase::get_showzoomcombo, &Cy_FrameBase::set_showzoomcombo>("showzoomcombo"),
    CyFramePropRow<&Cy_MainFrame::get_wheelzoomunit, &Cy_MainFrame::set_wheelzoomunit>("wheelzoomunit"),
    CyFramePropRow<&Cy_MainFrame::get_changekey, &Cy_MainFrame::set_changekey>("changekey"),
    CyFramePropRow<&Cy_MainFrame::get_onactivateapp>("onactivateapp"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_MainFrame>::methods[9] = {
    CyMethodRow<&Cy_FrameBase::method_getOwnerFrame>("getOwnerFrame", "getOwnerFrame()", 0, 1, 0, 0x0),
    CyMethodRow<&Cy_Component::method_saveToImageObject>("saveToImageObject", "saveToImageObject()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_Component::method_saveToImage>("saveToImage", "saveToImage(strFilePath, strImageType[,nQuality])",
                                                   0, 3, 0, 0x0),
    CyMethodRow<&Cy_Component::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 0, 2, 0, 0x0),
    CyMethodRow<&Cy_FormBase::method_alert>("alert", "alert(strText[, strCaption])", 0, 2, 0, 0x0),
    CyMethodRow<&Cy_FormBase::method_confirm>("confirm", "confirm(strText[, strCaption])", 0, 2, 0, 0x0),
    CyMethodRow<&Cy_Component::method_print>("print", "print([bPrintDefault[,strVAlign[,strHAlign]]])", 0, 3, 0, 0x0),
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_MainFrame::method_activate>("activate", "activate(strMessage)", 0, 1, 1, 0x0),
};

// Sorted by name in place on first use; the empty row ends the table.
_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_MainFrame>::pseudo[3] = {CY_PSEUDO_ROWS_DISABLE_DEACTIVATE};

CY_IMPLEMENT_MEMBER_MAPS(Cy_MainFrame, Cy_FrameBase, Cy_ScriptTable<Cy_MainFrame>::properties,
                         Cy_ScriptTable<Cy_MainFrame>::methods)
CY_IMPLEMENT_PSEUDO_MAP(Cy_MainFrame, Cy_ScriptTable<Cy_MainFrame>::pseudo)

// --- construction ------------------------------------------------------------------------

Cy_MainFrame::Cy_MainFrame() : m_defaultfont(new Cy_Font(this)), m_openalign(new Cy_Align(this))
{
    if (m_openalign)
        m_openalign->SetDefault();
    SetShowTitleBarFlag(1);
    SetShowStatusBarFlag(0);
}

Cy_MainFrame::~Cy_MainFrame() = default;

int Cy_MainFrame::IsHosted() const
{
    const Cy_AppWindowHost* host = Cy_AppWindowHostOf(const_cast<Cy_MainFrame*>(this)->GetPlatformGlobal());
    return host && host->GetHostMode() != 0 ? 1 : 0;
}

int Cy_MainFrame::InDesignMode()
{
    const Cy_AppState* state = Cy_AppStateOf(GetPlatformGlobal());
    return state && state->IsDesignMode() ? 1 : 0;
}

void Cy_MainFrame::ExitApplication()
{
    // The application's own exit asks every frame whether it may close;
    // the main frame answers the same whoever asks.
    Cy_AppSettings* settings = Cy_AppSettingsOf(GetPlatformGlobal());
    if (Cy_Object* application = settings ? settings->GetApplicationObject() : nullptr) {
        const Cy_ObjectPtr keep(application);
        Cy_Variant result;
        (void)application->CallMethod(Cy_XString("exit"), nullptr, 0, result);
    }
}

// --- creation from the definition ------------------------------------------------------

int32_t Cy_MainFrame::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (Cy_FrameBase::OnCreate(parent, node, args, argc) != 0)
        return -1;
    (void)Cy_FormBase::OnCreate(parent, node, args, argc);
    if (position)
        m_initPosition = position->GetRect();
    ListenToLoads(true);
    if (!node || node->IsNull())
        return 0;
    const int count = node->GetChildCount();
    for (int i = 0; i < count; ++i) {
        Cy_XmlNode element(node->GetChild(i));
        const char* name = element.GetName();
        if (name && strcasecmp(name, "ApplicationMenu") == 0) {
            if (!m_applicationmenu)
                CreateApplicationMenu(element);
        } else if (!m_frame) {
            CreateContentFrame(element);
        }
    }
    return 0;
}

// Every form definition load of the application shows on the status bar's
// busy display.
void Cy_MainFrame::ListenToLoads(bool listen)
{
    Cy_AppState* state = Cy_AppStateOf(GetPlatformGlobal());
    if (!state)
        return;
    if (!listen) {
        for (int32_t load : {1, 2})
            if (Cy_EventObject* event = state->GetAppLoadEvent(this, load))
                event->RemoveHandler(this);
        state->DropAppLoadEvents(this);
        return;
    }
    if (Cy_EventObject* started = state->GetAppLoadEvent(this, 1))
        (void)started->AddHandler(this, CyEventHandler(&Cy_MainFrame::OnAppLoadStarted));
    if (Cy_EventObject* ended = state->GetAppLoadEvent(this, 2))
        (void)ended->AddHandler(this, CyEventHandler(&Cy_MainFrame::OnAppLoadEnded));
}

int32_t Cy_MainFrame::TellStatusbar(const char* method)
{
    Cy_FormBase* bar = GetStatusbar();
    if (GetShowStatusBar() != 1 || !bar)
        return 0;
    Cy_Variant result;
    (void)bar->CallMethod(Cy_XString(method), nullptr, 0, result);
    return 0;
}

int32_t Cy_MainFrame::OnAppLoadStarted(const Cy_Object*, Cy_Object*)
{
    return TellStatusbar("startprogress");
}

int32_t Cy_MainFrame::OnAppLoadEnded(const Cy_Object*, Cy_Object*)
{
    return TellStatusbar("endprogress");
}

void Cy_MainFrame::CreateApplicationMenu(Cy_XmlNode& element)
{
    Cy_ObjectPtr made(CreateComponentObject(Cy_XString("ApplicationMenu")));
    if (!made || !made->IsInstanceOf(Cy_Component::_TypeCode()))
        return;
    Cy_ObjectPtrT<Cy_Component> menu(static_cast<Cy_Component*>(made.Get()));
    menu->SetName("applicationmenu");
    const Cy_Rect rect = position ? position->GetRect() : Cy_Rect();
    Cy_Variant args[5];
    args[0].SetObject(this, 0);
    args[1].Set(int32_t(0));
    args[2].Set(int32_t(0));
    args[3].Set(int32_t(rect.right - rect.left));
    args[4].Set(int32_t(GetMenuBarHeight()));
    if (menu->RunOnCreate(this, &element, args, 5) != 0)
        return;
    (void)AddChild("applicationmenu", menu.Get());
    (void)AddControl(menu.Get());
    m_applicationmenu = menu;
}

void Cy_MainFrame::CreateContentFrame(Cy_XmlNode& element)
{
    Cy_ObjectPtr made(CreateComponentObject(Cy_XString(ContentFrameClass(element.GetName()))));
    if (!made || !made->IsInstanceOf(Cy_FrameBase::_TypeCode()))
        return;
    m_frame = static_cast<Cy_FrameBase*>(made.Get());
    Cy_Variant argument;
    argument.SetObject(Cy_PlatformGlobalCast::AsObject(GetPlatformGlobal()), 0);
    // A frame that fails stays in place, only unnamed: the walk goes on so
    // that a later menu is still made.
    if (m_frame->RunOnCreate(this, &element, &argument, 1) < 0)
        return;
    const char* name = m_frame->GetName();
    (void)AddFrame(name ? name : "", m_frame.Get(), -1);
    (void)AddChild(name ? name : "", m_frame.Get());
}

int32_t Cy_MainFrame::OnCreated()
{
    const Cy_ObjectPtrT<Cy_MainFrame> keep(this);
    if (m_applicationmenu)
        (void)m_applicationmenu->RunOnCreated();
    if (m_frame)
        (void)m_frame->RunOnCreated();
    const int32_t result = Cy_FrameBase::OnCreated();
    (void)ApplyIcon();
    return result;
}

Cy_Canvas* Cy_MainFrame::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* third)
{
    if (!Cy_FrameBase::CreateComponentCanvas(owner, parentCanvas, third))
        return nullptr;
    if (m_applicationmenu)
        (void)m_applicationmenu->CreateComponentCanvas(m_applicationmenu.Get(), canvas.Get(), this);
    if (m_frame)
        (void)m_frame->CreateComponentCanvas(m_frame.Get(), canvas.Get(), this);
    return canvas.Get();
}

// --- names and events ----------------------------------------------------------------------

int Cy_MainFrame::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                  CY_OBJECT_RELATION relation) const
{
    const char* own = m_frame ? m_frame->GetName() : nullptr;
    if (own && name.GetString() && strcmp(own, name.GetString()) == 0) {
        if (holder)
            holder->SetObject(m_frame.Get(), 0);
        return 3;
    }
    return Cy_FrameBase::GetObjectByName(name, holder, info, relation);
}

int32_t Cy_MainFrame::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    const char* own = m_frame ? m_frame->GetName() : nullptr;
    if (own && name.GetString() && strcmp(own, name.GetString()) == 0) {
        out.SetObject(m_frame.Get(), 0);
        return 0;
    }
    return Cy_FrameBase::GetVariable(name, out, byReference);
}

Cy_EventObject* Cy_MainFrame::GetEventObject(const Cy_XString& name)
{
    if (!name.GetString() || strcasecmp(name.GetString(), "onmove") != 0)
        return nullptr;
    if (!onmove) {
        onmove = new Cy_EventObject();
        if (onmove)
            onmove->SetName("onmove");
    }
    return onmove.Get();
}

int32_t Cy_MainFrame::get_onactivateapp(Cy_Variant& out)
{
    out.SetObject(GetActivateAppEvent(1), 0);
    return 0;
}

// --- layout ------------------------------------------------------------------------------

int Cy_MainFrame::ScalarStyle(Cy_StyleProperty& property, const char* name, int fallback) const
{
    auto* self = const_cast<Cy_MainFrame*>(this);
    const auto* scalar = dynamic_cast<const Cy_Scalar*>(property.GetObject());
    Cy_Variant value;
    if (!scalar || scalar->ChkDefault()) {
        (void)self->GetStyleValue(property, Cy_XString(name), value, nullptr);
        scalar = dynamic_cast<const Cy_Scalar*>(value.ToObject());
    }
    if (!scalar || scalar->ChkDefault() || scalar->GetValue().IsEmptyOrNull())
        return fallback;
    return scalar->GetValue().ToInt32();
}

int Cy_MainFrame::GetTitleBarHeight()
{
    return GetShowTitleBar() == 1 ? ScalarStyle(TitleBarHeightProperty(), "titlebarheight", kBarHeight) : 0;
}

int Cy_MainFrame::GetStatusBarHeight()
{
    return GetShowStatusBar() == 1 ? ScalarStyle(StatusBarHeightProperty(), "statusbarheight", kBarHeight) : 0;
}

int Cy_MainFrame::GetMenuBarHeight()
{
    return ScalarStyle(m_menubarheight, "menubarheight", kMenuBarHeight);
}

void Cy_MainFrame::PlaceBar(Cy_Component* bar, const Cy_Rect* rect)
{
    if (!bar)
        return;
    if (rect) {
        (void)bar->MovePosition(*rect);
        if (!bar->IsVisible())
            (void)bar->SetVisible(1);
    } else if (bar->IsVisible()) {
        (void)bar->SetVisible(0);
    }
}

int32_t Cy_MainFrame::OnRecalcLayout()
{
    if (IsInit() || !canvas)
        return 0;
    const Cy_ObjectPtrT<Cy_MainFrame> keep(this);
    Cy_Rect client;
    (void)GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(1));
    int top = client.top;
    if (m_applicationmenu && m_applicationmenu->IsVisible()) {
        const Cy_Rect menu(client.left, client.top - GetMenuBarHeight(), client.right, client.top);
        (void)m_applicationmenu->MovePosition(menu);
        top = menu.top;
    }
    if (Cy_FormBase* title = GetTitlebar()) {
        if (GetShowTitleBar() == 1) {
            Cy_Variant left(Cy_XString("left"));
            (void)title->SetProperty(Cy_XString("titlealign"), left);
            const Cy_Rect band(client.left, top - GetTitleBarHeight(), client.right, top);
            PlaceBar(title, &band);
        } else {
            PlaceBar(title, nullptr);
        }
    }
    if (Cy_FormBase* status = GetStatusbar()) {
        const Cy_Rect band(client.left, client.bottom, client.right, client.bottom + GetStatusBarHeight());
        PlaceBar(status, GetShowStatusBar() == 1 ? &band : nullptr);
    }
    if (m_frame) {
        Cy_Rect own;
        (void)GetClientRect(own, static_cast<_CYCANVASCOORDINATE>(0));
        (void)m_frame->MovePosition(own);
    }
    if (Cy_Window* window = GetFormWindow()) {
        Cy_Variant border, borderType;
        (void)GetStyleValue(this->border, Cy_XString("border"), border, nullptr);
        (void)GetStyleValue(this->bordertype, Cy_XString("bordertype"), borderType, nullptr);
        window->RecalcWindowRegion(border.ToObject(), borderType.ToObject());
    }
    return 0;
}

int32_t Cy_MainFrame::SubPropertyRedraw(int flags)
{
    if (flags & 0x20)
        return RecalcLayout(4), 0;
    return Cy_FrameBase::SubPropertyRedraw(flags);
}

int32_t Cy_MainFrame::ApplyCSSObject(Cy_XString* classFilter)
{
    const int32_t result = Cy_FrameBase::ApplyCSSObject(classFilter);
    if (m_applicationmenu)
        (void)m_applicationmenu->ApplyCSSObject(classFilter);
    return result;
}

int32_t Cy_MainFrame::OnDrawClient(Cy_Object* painter)
{
    if (!painter)
        return -1;
    (void)Cy_Component::OnDrawClient(painter);
    if (!m_frame && !text.IsEmpty())
        (void)Cy_FrameBase::OnDrawClient(painter);
    return 0;
}

// --- titles --------------------------------------------------------------------------------

namespace {

// own, then " - " and the child's text when both are there.
void JoinTitle(Cy_XString& out, const Cy_XString& own, const Cy_XString& child)
{
    if (!own.IsEmpty())
        out = own;
    if (child.IsEmpty())
        return;
    out = own.IsEmpty() ? child : own + " - " + child;
}

}  // namespace

int32_t Cy_MainFrame::GetTitleText(Cy_XString& out, int withChild)
{
    Cy_XString child;
    if (withChild && m_frame)
        (void)m_frame->GetTitleText(child, 1);
    Cy_Variant own;
    (void)get_titletext(own);
    JoinTitle(out, own.ToString(), child);
    return 0;
}

int32_t Cy_MainFrame::GetStatusText(Cy_XString& out, int withChild)
{
    Cy_XString child;
    if (withChild && m_frame)
        (void)m_frame->GetStatusText(child, 1);
    Cy_Variant own;
    (void)get_statustext(own);
    JoinTitle(out, own.ToString(), child);
    return 0;
}

// --- properties ------------------------------------------------------------------------------

int32_t Cy_MainFrame::get_defaultfont(Cy_Variant& out)
{
    out.SetObject(m_defaultfont.Get(), 0);
    return 0;
}

int32_t Cy_MainFrame::set_defaultfont(const Cy_Variant& value)
{
    if (m_defaultfont)
        (void)m_defaultfont->Load(value.ToString());
    return 0;
}

int32_t Cy_MainFrame::get_resizable(Cy_Variant& out)
{
    out.SetBoolean(m_resizable);
    return 0;
}

int32_t Cy_MainFrame::set_resizable(const Cy_Variant& value)
{
    if (!GetPlatformGlobal())
        return 0;
    const int wanted = value.ToBoolean() ? 1 : 0;
    if (wanted && IsHosted())
        return 0;
    if (wanted != m_resizable && GetFormWindow())
        ApplyResizable(wanted);
    m_resizable = wanted;
    return 0;
}

int32_t Cy_MainFrame::get_openeffect(Cy_Variant& out)
{
    out.Set(m_openeffect);
    return 0;
}

int32_t Cy_MainFrame::set_openeffect(const Cy_Variant& value)
{
    m_openeffect = value.ToString();
    return 0;
}

int32_t Cy_MainFrame::get_hideeffect(Cy_Variant& out)
{
    out.Set(m_hideeffect);
    return 0;
}

int32_t Cy_MainFrame::set_hideeffect(const Cy_Variant& value)
{
    m_hideeffect = value.ToString();
    return 0;
}

int32_t Cy_MainFrame::get_menubarheight(Cy_Variant& out) const
{
    auto* self = const_cast<Cy_MainFrame*>(this);
    if (m_menubarheight.IsNull() && out.GetTag() != 66)
        (void)self->m_menubarheight.InitNewObject(self, Cy_XString("Scalar"));
    out.SetObject(m_menubarheight.GetObject(), 0);
    return 0;
}

int32_t Cy_MainFrame::set_menubarheight(const Cy_Variant& value)
{
    if (value.IsNull()) {
        m_menubarheight.SetNull();
    } else {
        if (m_menubarheight.IsNull())
            (void)m_menubarheight.InitNewObject(this, Cy_XString("Scalar"));
        (void)m_menubarheight.SetValue(value);
    }
    if (IsInit())
        return 0;
    if (m_applicationmenu && m_applicationmenu->position) {
        Cy_Rect rect = m_applicationmenu->position->GetRect();
        rect.bottom = rect.top + GetMenuBarHeight();
        (void)m_applicationmenu->MovePosition(rect);
    }
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_MainFrame::get_layered(Cy_Variant& out)
{
    out.SetBoolean(m_layered);
    return 0;
}

int32_t Cy_MainFrame::set_layered(const Cy_Variant& value)
{
    m_layered = value.ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_MainFrame::get_openalign(Cy_Variant& out)
{
    out.SetObject(m_openalign.Get(), 0);
    return 0;
}

int32_t Cy_MainFrame::set_openalign(const Cy_Variant& value)
{
    if (!m_openalign)
        return 0;
    // A hosted frame opens where its host puts it.
    if (IsHosted())
        m_openalign->SetDefault();
    else
        (void)m_openalign->Load(value.ToString());
    return 0;
}

int32_t Cy_MainFrame::set_mainshowtitlebar(const Cy_Variant& value)
{
    if (!GetPlatformGlobal())
        return RecalcLayout(4), 0;
    const int show = value.ToBoolean() && !IsHosted() ? 1 : 0;
    SetShowTitleBarFlag(show);
    if (show && !GetTitlebar() && !IsInit())
        CreateTitlebar();
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_MainFrame::set_mainshowstatusbar(const Cy_Variant& value)
{
    if (!GetPlatformGlobal() || IsHosted())
        return 0;
    const int show = value.ToBoolean() ? 1 : 0;
    SetShowStatusBarFlag(show);
    if (show && !GetStatusbar() && !IsInit())
        CreateStatusbar();
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_MainFrame::get_mainopenstatus(Cy_Variant& out)
{
    if (!InDesignMode()) {
        const int current = GetCurOpenStatus();
        m_openstatus = current == CY_OPENSTATUS_MINIMIZE || current == CY_OPENSTATUS_MAXIMIZE ? current
                                                                                               : CY_OPENSTATUS_NORMAL;
    }
    const char* name = g_Enum_OpenStatus.ConvToName(m_openstatus);
    out.Set(Cy_XString(name ? name : "normal"));
    return 0;
}

int32_t Cy_MainFrame::set_mainopenstatus(const Cy_Variant& value)
{
    m_openstatus = g_Enum_OpenStatus.ConvToValue(value.ToString().GetString(), CY_OPENSTATUS_NORMAL);
    if (!IsInit() && !IsDesign() && m_openstatus != GetCurOpenStatus())
        (void)ChangeOpenStatus(m_openstatus);
    return 0;
}

int32_t Cy_MainFrame::get_applicationmenu(Cy_Variant& out)
{
    out.SetObject(m_applicationmenu.Get(), 0);
    return 0;
}

int32_t Cy_MainFrame::get_frame(Cy_Variant& out)
{
    if (m_frame)
        out.SetObject(m_frame.Get(), 0);
    return 0;
}

int32_t Cy_MainFrame::get_wheelzoomunit(Cy_Variant& out)
{
    out.Set(int32_t(m_wheelzoomunit));
    return 0;
}

int32_t Cy_MainFrame::set_wheelzoomunit(const Cy_Variant& value)
{
    m_wheelzoomunit = value.ToInt32();
    return 0;
}

int32_t Cy_MainFrame::get_changekey(Cy_Variant& out)
{
    if (!m_changekey)
        return 0;
    Cy_XString text;
    (void)m_changekey->Save(text);
    out.Set(text);
    return 0;
}

int32_t Cy_MainFrame::set_changekey(const Cy_Variant& value)
{
    if (!m_changekey)
        m_changekey = new Cy_HotKey(this);
    if (!m_changekey)
        return 0;
    // The direction is Shift's business, not the key's.
    Cy_XString text = value.ToString();
    text.Replace("SHIFT+", "");
    (void)m_changekey->Load(text);
    return 0;
}

// --- activation --------------------------------------------------------------------------

int Cy_MainFrame::OnActivate(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    Cy_WaitWnd* wait = GetWaitWindow();
    if (wait && wait->IsVisible()) {
        (void)SetActiveWindow(wait->GetWindowHandle());
        return 1;
    }
    (void)Cy_FrameBase::OnActivate(target, info);
    if (Cy_Object* cover = GetCoverForm()) {
        Cy_Variant result;
        (void)cover->CallMethod(Cy_XString("activateDialog"), nullptr, 0, result);
        return 1;
    }
    if (m_frame)
        (void)m_frame->OnActivate(target, info);
    return 0;
}

int Cy_MainFrame::OnDeActivate(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (m_frame)
        (void)m_frame->OnDeActivate(target, info);
    (void)Cy_FrameBase::OnDeActivate(target, info);
    return 0;
}

int Cy_MainFrame::OnActivateApp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    (void)Cy_FrameBase::OnActivateApp(target, info);
    // The event lives in the base frame, where a menu bar finds it too.
    const Cy_ObjectPtrT<Cy_EventObject> event(GetActivateAppEvent(0));
    if (!cy_widget_events::CanFire(*this, event))
        return 0;
    const Cy_ObjectPtrT<Cy_ActivateEventInfo> activate(new Cy_ActivateEventInfo());
    if (!activate)
        return 0;
    const CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    activate->SetState(record && record->wParam != 0 ? 1 : 0);
    return event->FireEvent(this, activate.Get(), 0);
}

int32_t Cy_MainFrame::method_activate(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (args && argc > 0)
        (void)args[0].ToString();
    // Only our own window is raised and focused: the input of other
    // programs' threads is never attached.
    if (Cy_Window* window = GetFormWindow()) {
        (void)SetFocus();
        (void)window->BringWindowToTop();
    }
    return 0;
}

// --- open status ---------------------------------------------------------------------------

int32_t Cy_MainFrame::ChangeOpenStatus(int status)
{
    (void)Cy_FrameBase::ChangeOpenStatus(status);
    return 0;
}

namespace {

// The title-bar buttons: the base sends the system command; unless it
// answers 1 the status moves to status and the change is announced.
template <class Send>
int32_t MoveOpenStatus(Cy_MainFrame& frame, uint16_t status, Send send)
{
    if (send() == 1)
        return 0;
    frame.SetCurOpenStatus(status);
    (void)frame.onchange_openstatus(nullptr);
    return 0;
}

}  // namespace

int32_t Cy_MainFrame::onminimize(const Cy_Object* object, Cy_EventInfo* info)
{
    return MoveOpenStatus(*this, CY_OPENSTATUS_MINIMIZE,
                          [&] { return Cy_FrameBase::onminimize(object, info); });
}

int32_t Cy_MainFrame::onmaximize(const Cy_Object* object, Cy_EventInfo* info)
{
    return MoveOpenStatus(*this, CY_OPENSTATUS_MAXIMIZE,
                          [&] { return Cy_FrameBase::onmaximize(object, info); });
}

int32_t Cy_MainFrame::onrestore(const Cy_Object* object, Cy_EventInfo* info)
{
    return MoveOpenStatus(*this, CY_OPENSTATUS_RESTORED,
                          [&] { return Cy_FrameBase::onrestore(object, info); });
}

int32_t Cy_MainFrame::onclose(const Cy_Object*, Cy_EventInfo*)
{
    ExitApplication();
    return 0;
}

// --- the wait cursor ----------------------------------------------------------------------

Cy_WaitWnd* Cy_MainFrame::GetWaitWindow() const
{
    return cy_frame_wait::WaitWindowOf(*this);
}

int32_t Cy_MainFrame::GetWaitState() const
{
    return cy_frame_wait::WaitStateOf(*this);
}

void Cy_MainFrame::SetWaitState(int32_t state)
{
    cy_frame_wait::SetWaitState(*this, state);
}

void Cy_MainFrame::CreateWaitWindow(int showOnCreate)
{
    cy_frame_wait::CreateWaitWindow(*this, showOnCreate);
}

void Cy_MainFrame::BeginWaitCursor(Cy_FormBase*, Cy_FrameBase*)
{
    cy_frame_wait::BeginWait(*this);
}

void Cy_MainFrame::EndWaitCursor(Cy_FormBase*, Cy_FrameBase*)
{
    cy_frame_wait::EndWait(*this);
}

int Cy_MainFrame::ProcessPreTranslateMsg(void* message)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (record && GetWaitCursorCount() > 0) {
        const UINT code = record->message;
        if (code >= 0x100 && code <= 0x108)
            return record->wParam == 0x1B ? Cy_FrameBase::ProcessPreTranslateMsg(message) : 1;
        if (code >= 0x200 && code <= 0x20D) {
            Cy_WaitWnd* wait = GetWaitWindow();
            if (code != 0x200 && wait && wait->IsVisible())
                (void)SetActiveWindow(wait->GetWindowHandle());
            return 1;
        }
    }
    return Cy_FrameBase::ProcessPreTranslateMsg(message);
}

// --- closing and destruction --------------------------------------------------------------

int Cy_MainFrame::OnClose(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    Cy_AppSettings* settings = Cy_AppSettingsOf(GetPlatformGlobal());
    // A close of the frame's own window, asked for by the frame (1) or by
    // the desktop (0: its close box, Alt+F4), is the application's exit:
    // the exit asks every frame and destroys the window in its order. Left
    // to the default, the window would be destroyed under the frame.
    const bool ownWindow = record && GetFormWindow() && record->hwnd == GetFormWindow()->GetWindowHandle();
    if (record && (record->wParam == 1 || ownWindow) && settings && settings->GetApplicationObject()) {
        ExitApplication();
        return 1;
    }
    (void)Cy_FrameBase::OnClose(target, info);
    return 0;
}

int Cy_MainFrame::CanClose(Cy_Object*)
{
    if (m_frame && m_frame->CanClose(this) == 0)
        return 0;
    return Cy_FrameBase::CanClose(this) == 0 ? 0 : 1;
}

int32_t Cy_MainFrame::Close(Cy_Object*)
{
    if (m_frame)
        (void)m_frame->Close(this);
    (void)Cy_FrameBase::Close(this);
    return 0;
}

void Cy_MainFrame::FireCloseEvent2()
{
    if (m_frame)
        m_frame->FireCloseEvent2();
    Cy_FrameBase::FireCloseEvent2();
}

int32_t Cy_MainFrame::CloseFrame()
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(GetPlatformGlobal());
    Cy_Window* platform = host ? host->GetEngineWindow() : nullptr;
    if (!GetFormWindow() || !platform)
        return 0;
    (void)platform->PostWindowMessage(kDestroyMainWindow, 0, nullptr, &Cy_Canvas::ClearPostMessageArgs);
    return 0;
}

void Cy_MainFrame::DestroyAndDetach(Cy_Component* object)
{
    if (!object)
        return;
    object->Destroy();
    object->SetParentObject(nullptr);
}

int32_t Cy_MainFrame::DeleteFrame(const Cy_FrameBase* frame)
{
    if (!frame)
        return -1;
    const Cy_ObjectPtrT<Cy_MainFrame> keep(this);
    const Cy_ObjectPtrT<Cy_FrameBase> held(const_cast<Cy_FrameBase*>(frame));
    held->RemoveHandlerAxOnMove(this);
    Cy_FrameBaseArrayObject* frames = GetFrames();
    if (!frames || frames->GetCount() == 0) {
        if (Cy_Window* window = held->GetFormWindow())
            window->Destroy();
    }
    for (int i = 0; frames && i < frames->GetCount(); ++i) {
        if (frames->GetObjectAt(i) != held.Get())
            continue;
        DestroyAndDetach(held.Get());
        (void)frames->RemoveAt(i, 1);
        break;
    }
    if (held.Get() == m_frame.Get()) {
        DestroyAndDetach(held.Get());
        m_frame = nullptr;
    }
    Redraw(4);
    return 0;
}

int32_t Cy_MainFrame::OnDestroySubCanvas(Cy_Object* canvasObject)
{
    if (const Cy_ObjectPtrT<Cy_Component> menu = m_applicationmenu) {
        m_applicationmenu = nullptr;
        (void)DelControl(menu.Get());
        DestroyAndDetach(menu.Get());
    }
    if (const Cy_ObjectPtrT<Cy_FrameBase> frame = m_frame) {
        m_frame = nullptr;
        DestroyAndDetach(frame.Get());
    }
    return Cy_FrameBase::OnDestroySubCanvas(canvasObject);
}

int32_t Cy_MainFrame::OnDestroyCanvas(Cy_Object* canvasObject)
{
    if (Cy_FrameBaseArrayObject* frames = GetFrames()) {
        // Destroying a child may take it out of the list: walk a copy.
        std::vector<Cy_ObjectPtrT<Cy_FrameBase>> children;
        for (int i = 0; i < frames->GetCount(); ++i)
            if (Cy_Object* child = frames->GetObjectAt(i); child && child->IsInstanceOf(Cy_FrameBase::_TypeCode()))
                children.emplace_back(static_cast<Cy_FrameBase*>(child));
        for (const auto& child : children)
            DestroyAndDetach(child.Get());
        (void)frames->RemoveAt(0, frames->GetCount());
    }
    return Cy_Component::OnDestroyCanvas(canvasObject);
}

void Cy_MainFrame::OnDestroy()
{
    const Cy_ObjectPtrT<Cy_MainFrame> keep(this);
    ListenToLoads(false);
    if (const Cy_ObjectPtrT<Cy_HotKey> key = m_changekey) {
        m_changekey = nullptr;
        key->Destroy();
        key->SetParentObject(nullptr);
    }
    if (const Cy_ObjectPtrT<Cy_Align> align = m_openalign) {
        m_openalign = nullptr;
        align->Destroy();
        align->SetParentObject(nullptr);
    }
    const int endLoop = GetPlatformGlobal() && !IsHosted() && !InDesignMode();
    Cy_ObjectPtrT<Cy_Window> window(GetFormWindow());
    Cy_FrameBase::OnDestroy();
    if (onmove) {
        while (onmove->GetHandlerCount() > 0)
            (void)onmove->RemoveHandlerByIndex(0);
        onmove = nullptr;
    }
    ReleaseActivateAppEvent();
    if (window) {
        (void)window->DetachCanvas();
        (void)m_icons.DestroyIcon();
        window->Destroy();
        SetFormWindow(nullptr);
    }
    // Closing the stand-alone main frame ends the application.
    if (endLoop)
        PostQuitMessage(0);
}

Cy_Object* Cy_MainFrame::CreateCoverForm()
{
    return Cy_CoverForm::CreateFor(*this);
}
