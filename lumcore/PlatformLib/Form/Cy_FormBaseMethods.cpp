// The form as a window-like object to its scripts: zoom, timers, the wait
// cursor and wait message, alert and confirm boxes, the default and escape
// buttons, title and status texts, scrolling modes, locale, opener, the
// focused component and the owner frame; and the form's answers to the
// system-command and right-button-up messages, its deferred release, and
// the margin and move hooks.
//
// Boxes and the wait cursor are the application's: the form sends their
// engine messages to the platform window and waits for the answer.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SysCommandEventInfo.h"
#include "PlatformLib/Form/Cy_FormBaseWindow_p.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <chrono>
#include <string>
#include <vector>
#include <thread>

using namespace cy_form_window;

const Cy_StyleEnumInfo g_Enum_SelectScrollMode{
    {"scroll", 2, 0},
    {"select", 1, 0},
    {"default", 0, 0},
};

const Cy_StyleEnumInfo g_Enum_DragScrollType{
    {"none", 0, 0}, {"vert", 1, 0}, {"horz", 2, 0}, {"both", 3, 0}, {"all", 4, 0},
};

namespace {

constexpr int32_t kNoPlatformWindow = static_cast<int32_t>(0x80010030u);
constexpr int32_t kNoCanvas = static_cast<int32_t>(0x80010031u);
constexpr uint32_t kMaxTimerId = 0xFFFF;
// The wait cursor and the alert/confirm box of the platform window.
constexpr UINT kWaitCursorMessage = 2869;
constexpr UINT kAlertMessage = 2870;
constexpr UINT kReloadDefinitionMessage = 3083;
// The application object's deferred release of a form it opened.
constexpr int32_t kDeferredRelease = 3082;
// Parent walks end here whatever links a broken tree holds.
constexpr int kMaxWalk = 4096;

Cy_Window* CanvasWindow(const Cy_Component* component)
{
    Cy_Canvas* canvas = component ? component->GetComponentCanvas() : nullptr;
    return canvas ? canvas->GetRootWindow() : nullptr;
}

// The index of the locale name in the locale table (letter case ignored),
// or -1.
int32_t LocaleIndexOf(const Cy_XString& name)
{
    const Cy_NoCaseNamedRefItemHashArrayObject* items = g_Enum_LocaleCode.GetItems();
    if (!items || name.IsEmpty())
        return -1;
    const Cy_NoCaseNamedRefItem* found = items->Lookup(name.GetString());
    for (int i = 0; found && i < items->GetCount(); ++i)
        if (&items->GetAt(i) == found)
            return i;
    return -1;
}

Cy_XString LocaleNameAt(int32_t index)
{
    const Cy_NoCaseNamedRefItemHashArrayObject* items = g_Enum_LocaleCode.GetItems();
    if (!items || index < 0 || index >= items->GetCount())
        return Cy_XString();
    return items->GetAt(index).name;
}

// Clicks a default or escape button: the stored object, or the root of a
// composite instance, must be a component whose `enable` is set and whose
// parent's canvas is not disabled (a disabled container disables the canvases
// of everything inside it, so that one canvas answers for every ancestor).
int32_t ClickButton(Cy_Object* button)
{
    if (!button)
        return 0;
    Cy_Component* component = CyObjectAs<Cy_Component>(button);
    if (!component) {
        Cy_FormBase* composite = CyObjectAs<Cy_FormBase>(button);
        if (!composite || !composite->IsCompositeInstance())
            return 0;
        component = CyObjectAs<Cy_Component>(composite->GetRootObject());
        if (!component)
            return 0;
    }
    if (component->enable != 1 || !component->IsParentEnabled(1))
        return 0;
    const Cy_ObjectPtr keep(button);
    Cy_Variant result;
    return button->CallMethod(Cy_XString("click"), nullptr, 0, result) == 0 ? 1 : 0;
}

}  // namespace

// --- zoom ---------------------------------------------------------------------------------

void Cy_FormBase::SetZoom(int percent)
{
    if (percent <= 0)
        return;
    if (Cy_Canvas* formCanvas = GetComponentCanvas()) {
        formCanvas->SetScaleFactor(percent / 100.0);
        m_zoom = percent;
        (void)RecalcLayout(4);
    }
    Cy_FrameBase* frame = GetOwnerFrame(0);
    if (!frame || !frame->IsActiveFrame())
        return;
    // Every zoom selector up the owner chain shows the new value: a child
    // frame's own status bar as well as the topmost frame's (refreshing
    // the topmost one alone left a child frame's selector at the old
    // value).
    std::vector<Cy_ObjectPtrT<Cy_FormBase>> statusBars;
    for (int depth = 0; frame && depth < kMaxWalk; ++depth) {
        if (Cy_FormBase* statusBar = frame->GetStatusbar())
            statusBars.emplace_back(statusBar);
        Cy_FrameBase* above = frame->GetOwnerFrame(1);
        if (above == frame)
            break;
        frame = above;
    }
    for (const Cy_ObjectPtrT<Cy_FormBase>& statusBar : statusBars) {
        Cy_Variant ignored;
        (void)statusBar->CallMethod(Cy_XString("refreshZoomCombo"), nullptr, 0, ignored);
    }
}

int Cy_FormBase::GetZoom()
{
    return m_zoom;
}

void Cy_FormBase::DoZoom(int percent, int autoScroll, int x, int y)
{
    const int old = GetZoom();
    SetZoom(percent);
    if (autoScroll)
        AutoScrollByZoom(old, percent, x, y);
}

int32_t Cy_FormBase::method_setZoom(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1)
        return CY_COMPONENT_E_ARGCOUNT;
    std::string digits;
    const Cy_XString text = args[0].Deref().ToString();
    for (const char* p = text.GetString(); p && *p; ++p)
        if (*p != '%')
            digits += *p;
    const int32_t percent = Cy_Variant(Cy_XString(digits.c_str())).ToInt32();
    const int32_t previous = GetZoom();
    if (percent != previous)
        SetZoom(percent);
    result = Cy_Variant(previous);
    return 0;
}

int32_t Cy_FormBase::method_getZoom(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(int32_t(GetZoom()));
    return 0;
}

// --- timers ---------------------------------------------------------------------------------

int32_t Cy_FormBase::method_setTimer(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return CY_COMPONENT_E_ARGCOUNT;
    const uint32_t id = args[0].Deref().ToUInt32();
    const uint32_t elapse = args[1].Deref().ToUInt32();
    if (id > kMaxTimerId)
        return CY_COMPONENT_W_RANGE;
    Cy_Object* owner = this;
    Cy_Window* window = CanvasWindow(this);
    if (!window) {
        Cy_Component* derived = CyObjectAs<Cy_Component>(GetDerivedObject());
        window = CanvasWindow(derived);
        owner = derived;
    }
    if (!window)
        return CyReturnErrorInfo(result, kNoCanvas, Cy_XString(GetName()));
    (void)window->KillTimer(owner, id);
    result = Cy_Variant(double(window->SetTimer(owner, id, elapse)));
    return 0;
}

int32_t Cy_FormBase::method_killTimer(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_COMPONENT_E_ARGCOUNT;
    const uint32_t id = args[0].Deref().ToUInt32();
    Cy_Object* owner = this;
    Cy_Window* window = CanvasWindow(this);
    if (!window) {
        Cy_Component* derived = CyObjectAs<Cy_Component>(GetDerivedObject());
        window = CanvasWindow(derived);
        owner = derived;
    }
    if (!window)
        return CyReturnErrorInfo(result, kNoCanvas, Cy_XString(GetName()));
    result.SetBoolean(window->KillTimer(owner, id) ? 1 : 0);
    return 0;
}

int32_t Cy_FormBase::method_sleep(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc >= 1) {
        const int32_t ms = args[0].Deref().ToInt32();
        if (ms >= 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    return 0;
}

// --- wait cursor and wait message ---------------------------------------------------------

namespace {

void SendWaitCursor(Cy_FormBase* form, Cy_FrameBase* frame, int on)
{
    if (!frame)
        frame = form->GetOwnerFrame(1);
    Cy_Window* window = PlatformWindow(form->GetPlatformGlobal());
    if (!frame || !window)
        return;
    Cy_Variant args[3] = {ObjectValue(form), ObjectValue(frame), Cy_Variant(int32_t(on))};
    Cy_Variant result;
    (void)window->SendWindowMessage(kWaitCursorMessage, 3, args, &result);
}

}  // namespace

void Cy_FormBase::BeginWaitCursor(Cy_FormBase*, Cy_FrameBase* frame)
{
    SendWaitCursor(this, frame, 1);
}

void Cy_FormBase::EndWaitCursor(Cy_FormBase*, Cy_FrameBase* frame)
{
    SendWaitCursor(this, frame, 0);
}

int32_t Cy_FormBase::method_setWaitCursor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!CanvasWindow(this))
        return CyReturnErrorInfo(result, kNoCanvas, Cy_XString(GetName()));
    const int flag = argc > 0 ? args[0].Deref().ToBoolean() : 0;
    const int force = argc > 1 ? args[1].Deref().ToBoolean() : 0;
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!global || (!force && !global->UseWaitCursor()))
        return 0;
    if (flag == 1)
        BeginWaitCursor(this, nullptr);
    else
        EndWaitCursor(this, nullptr);
    return 0;
}

int32_t Cy_FormBase::method_form_reserved(const Cy_XString& name, const Cy_Variant* args, int argc,
                                          Cy_Variant& result)
{
    if (name == Cy_XString("setWaitMessage"))
        return method_setWaitMessage(args, argc, result);
    return 0;
}

int32_t Cy_FormBase::method_setWaitMessage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1)
        return CY_COMPONENT_E_ARGCOUNT;
    const Cy_XString text = args[0].Deref().ToString();
    result.SetBoolean(text.IsEmpty() ? 0 : (Cy_SystemUtil::SetWaitCursorMessage(text) ? 1 : 0));
    return 0;
}

int32_t Cy_FormBase::get_form_reserved(Cy_Variant&) const
{
    return 0;
}

int32_t Cy_FormBase::set_form_reserved(const Cy_Variant&)
{
    return 0;
}

// --- alert and confirm ---------------------------------------------------------------------

namespace {

// kind 1 alert, 0 confirm. The box's answer lands in result; the send's
// answer is given back in sent.
int32_t ShowBox(Cy_FormBase* form, int kind, const Cy_Variant* args, int argc, Cy_Variant& result, int& sent)
{
    sent = 0;
    if (argc < 1)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_PlatformGlobal* global = form->GetPlatformGlobal();
    Cy_Window* window = PlatformWindow(global);
    if (!window)
        return kNoPlatformWindow;
    if (global->IsDesignMode() == 1)
        return -1;
    Cy_XString caption;
    if (argc >= 2) {
        const Cy_Variant& given = args[1].Deref();
        caption = given.ToString();
        // An empty caption would give the box the system's own title.
        if (caption.IsEmpty() || given.IsEmptyOrNull())
            caption = Cy_XString(" ");
    }
    const Cy_XString type = argc > 2 ? args[2].Deref().ToString() : Cy_XString("default");
    Cy_Variant message[5] = {Cy_Variant(args[0].Deref().ToString()), Cy_Variant(caption), ObjectValue(form),
                             Cy_Variant(int32_t(kind)), Cy_Variant(type)};
    const Cy_ObjectPtrT<Cy_FormBase> keep(form);
    sent = window->SendWindowMessage(kAlertMessage, 5, message, &result);
    return 0;
}

}  // namespace

int32_t Cy_FormBase::method_alert(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int sent = 0;
    const int32_t code = ShowBox(this, 1, args, argc, result, sent);
    if (code == -1)
        return 0;
    if (code != 0)
        return code;
    if (result.Deref().ToInt32() == CY_SCRIPT_STOP)
        return CY_SCRIPT_STOP;
    result.SetNULL();
    return sent;
}

int32_t Cy_FormBase::method_confirm(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int sent = 0;
    const int32_t code = ShowBox(this, 0, args, argc, result, sent);
    if (code == -1)
        return 0;
    if (code != 0)
        return code;
    if (result.Deref().ToInt32() == CY_SCRIPT_STOP) {
        result.SetNULL();
        return CY_SCRIPT_STOP;
    }
    const int yes = result.Deref().ToInt32() != 0 ? 1 : 0;
    result.SetBoolean(yes);
    return 0;
}

// --- default and escape buttons --------------------------------------------------------------

int32_t Cy_FormBase::ClickDefaultButton()
{
    return ClickButton(m_defaultButton.Get());
}

int32_t Cy_FormBase::ClickEscapeButton()
{
    return ClickButton(m_escapeButton.Get());
}

// --- focus, frames and popups -------------------------------------------------------------

int32_t Cy_FormBase::method_getFocus(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    Cy_Canvas* focused = global ? global->GetGlobalFocusedWindow() : nullptr;
    Cy_Object* attached = focused ? focused->GetAttachedObject() : nullptr;
    if (!attached) {
        result.SetNULL();
        return 0;
    }
    // Sub-controls (a combo's edit) stand for the component that owns them.
    Cy_Object* answer = attached;
    Cy_Object* walk = attached;
    for (int depth = 0; walk && depth < kMaxWalk; ++depth, walk = walk->GetParentObject()) {
        Cy_Component* component = CyObjectAs<Cy_Component>(walk);
        if (component && !component->IsControl()) {
            answer = component;
            break;
        }
    }
    result.SetObject(answer, 0);
    return 0;
}

int32_t Cy_FormBase::method_getOwnerFrame(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_FrameBase* frame = GetOwnerFrame(1);
    Cy_Component* walk = this;
    for (int depth = 0; !frame && walk && depth < kMaxWalk; ++depth) {
        Cy_FormBase* form = CyObjectAs<Cy_FormBase>(walk->GetParentComponent());
        if (!form)
            break;
        frame = form->GetOwnerFrame(1);
        walk = form;
    }
    result = ObjectValue(frame);
    return 0;
}

int32_t Cy_FormBase::method_hasPopupFrame(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    Cy_PlatformWndHost* host = global ? global->GetPlatformWndHost() : nullptr;
    result.SetBoolean(host && host->HasApplicationObject() && host->HasPopupFrame(this) ? 1 : 0);
    return 0;
}

// --- properties ---------------------------------------------------------------------------------

int32_t Cy_FormBase::get_titletext(Cy_Variant& out) const
{
    out = Cy_Variant(m_titletext);
    return 0;
}

int32_t Cy_FormBase::set_titletext(const Cy_Variant& value)
{
    m_titletext = value.Deref().ToString();
    if (Cy_FrameBase* frame = GetOwnerFrame(0))
        frame->ApplyTitleText();
    if (m_platformEventHandler && !m_titletext.IsEmpty())
        m_platformEventHandler->ChangedTitle(m_titletext);
    return 0;
}

int32_t Cy_FormBase::get_statustext(Cy_Variant& out) const
{
    out = Cy_Variant(m_statustext);
    return 0;
}

int32_t Cy_FormBase::set_statustext(const Cy_Variant& value)
{
    m_statustext = value.Deref().ToString();
    if (Cy_FrameBase* frame = GetOwnerFrame(0))
        frame->ApplyStatusText();
    return 0;
}

int32_t Cy_FormBase::get_scrollbars(Cy_Variant& out) const
{
    out = ObjectValue(m_scrollbars.Get());
    return 0;
}

int32_t Cy_FormBase::set_scrollbars(const Cy_Variant& value)
{
    if (m_scrollbars)
        (void)m_scrollbars->Load(value.Deref().ToString(), Cy_XString());
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FormBase::get_classname(Cy_Variant& out) const
{
    out = Cy_Variant(m_classname);
    return 0;
}

int32_t Cy_FormBase::set_classname(const Cy_Variant& value)
{
    m_classname = value.Deref().ToString();
    return 0;
}

int32_t Cy_FormBase::get_inheritanceid(Cy_Variant& out) const
{
    out = Cy_Variant(m_inheritanceid);
    return 0;
}

int32_t Cy_FormBase::set_inheritanceid(const Cy_Variant& value)
{
    m_inheritanceid = value.Deref().ToString();
    return 0;
}

int32_t Cy_FormBase::get_locale(Cy_Variant& out) const
{
    out = Cy_Variant(LocaleNameAt(m_locale));
    return 0;
}

int32_t Cy_FormBase::set_locale(const Cy_Variant& value)
{
    m_locale = LocaleIndexOf(value.Deref().ToString());
    return 0;
}

int32_t Cy_FormBase::get_selectscrollmode(Cy_Variant& out) const
{
    out = Cy_Variant(Cy_XString(g_Enum_SelectScrollMode.ConvToName(m_selectscrollmode)));
    return 0;
}

int32_t Cy_FormBase::set_selectscrollmode(const Cy_Variant& value)
{
    m_selectscrollmode = g_Enum_SelectScrollMode.ConvToValue(value.Deref().ToString().GetString(), 0);
    return 0;
}

int32_t Cy_FormBase::get_dragscrolltype(Cy_Variant& out) const
{
    out = Cy_Variant(Cy_XString(g_Enum_DragScrollType.ConvToName(m_dragscrolltype)));
    return 0;
}

int32_t Cy_FormBase::set_dragscrolltype(const Cy_Variant& value)
{
    m_dragscrolltype = g_Enum_DragScrollType.ConvToValue(value.Deref().ToString().GetString(), 3);
    return 0;
}

int32_t Cy_FormBase::get_opener(Cy_Variant& out) const
{
    Cy_FrameBase* frame = const_cast<Cy_FormBase*>(this)->GetOwnerFrame(0);
    out = ObjectValue(frame ? frame->GetOpener() : nullptr);
    return 0;
}

void Cy_FormBase::GetLocaleString(Cy_XString& out)
{
    out = Cy_XString();
    if (m_locale >= 0)
        out = LocaleNameAt(m_locale);
}

int32_t Cy_FormBase::IsSystemLogMode()
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    return global ? global->IsSystemLogMode() : 0;
}

int32_t Cy_FormBase::SendToBrowser(void* first, void* second, void* third)
{
    if (m_platformEventHandler)
        (void)m_platformEventHandler->SendToBrowser(first, second, third);
    return 0;
}

// --- messages and hooks ------------------------------------------------------------------------

int32_t Cy_FormBase::MessageProc(int32_t id, const Cy_Variant*, int, Cy_Variant&)
{
    if (id != kDeferredRelease)
        return 0;
    OnDestroy();
    SetParentObject(nullptr);
    Release();
    return 0;
}

int Cy_FormBase::OnSysCommand(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record)
        return 0;
    Cy_FormBase* source = this;
    Cy_EventObject* event = Handled(this, "onsyscommand");
    if (!event) {
        source = CyObjectAs<Cy_FormBase>(GetSuperObject());
        event = source && source != this ? Handled(source, "onsyscommand") : nullptr;
    }
    if (!event)
        return 0;
    Cy_ObjectPtrT<Cy_SysCommandEventInfo> command(new Cy_SysCommandEventInfo());
    if (!command)
        return 0;
    command->SetCommand(static_cast<int32_t>(record->wParam));
    return event->FireEvent(source, command.Get(), 1) == 0 ? 1 : 0;
}

int Cy_FormBase::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!m_urlLoaded || !global || !global->GetQuickViewMode())
        return 0;
    auto* hostCanvas = static_cast<Cy_Canvas*>(global->GetExtensionSlot3());
    Cy_Canvas* formCanvas = GetComponentCanvas();
    if (!hostCanvas || !formCanvas || hostCanvas->GetRootWindow() != formCanvas->GetRootWindow())
        return 0;
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    Cy_PlatformWndHost* host = global->GetPlatformWndHost();
    if (!record || record->size < sizeof(CY_WINMSG_MOUSE_ARG) || !host || !host->HasApplicationObject())
        return 0;
    const auto* mouse = static_cast<const CY_WINMSG_MOUSE_ARG*>(record);
    int32_t x = mouse->x;
    int32_t y = mouse->y;
    (void)formCanvas->ConvertRootWindowCoord(mouse->x, mouse->y, &x, &y, static_cast<_CYCONVERTCOORDINATE>(2));
    host->OpenContextMenu(this, x, y);
    return 1;
}

int32_t Cy_FormBase::OnMovePosition(const Cy_Rect& rect)
{
    (void)Cy_Component::OnMovePosition(rect);
    RecalcWindowedAx();
    return 0;
}

int32_t Cy_FormBase::RecalcMargin()
{
    (void)Cy_Component::RecalcMargin();
    RecalcMargin_Helper();
    return 0;
}

void Cy_FormBase::RecalcMargin_Helper()
{
    for (int i = 0; i < m_childList.GetCount(); ++i)
        if (Cy_Component* child = CyObjectAs<Cy_Component>(m_childList.GetAt(i)); child && child != this)
            (void)child->RecalcMargin();
    for (int i = 0; i < GetControlCount(); ++i)
        if (Cy_Component* control = CyObjectAs<Cy_Component>(GetControl(i)); control && control != this)
            (void)control->RecalcMargin();
}

int Cy_FormBase::RequestReloadDefinition(Cy_FormBase* form, const Cy_XString& url, Cy_Object* definition, int post)
{
    if (!form)
        return 0;
    if (post == 0)
        return form->ReloadFromDocument(url, definition);
    Cy_PlatformGlobal* global = form->GetPlatformGlobal();
    if (!global || global->IsClosing())
        return 0;
    (void)Post(PlatformWindow(global), kReloadDefinitionMessage,
               {ObjectValue(form), Cy_Variant(url), ObjectValue(definition)});
    return 0;
}
