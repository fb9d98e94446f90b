// The frame as a window among windows: its open status and the transitions
// between normal, minimised and maximised, the system commands that drive
// them, activation and its events, keyboard handling, device buttons and
// the cover lock that disables a frame while a modal frame is open above
// it.
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ActivateEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DeviceButtonEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SysCommandEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinMessages.h"

#include "lumbase/object/Cy_EventObject.h"

#include <new>
#include <vector>

namespace {

constexpr uint32_t kMsgSysCommand = 1810;
constexpr uint32_t kMsgKeyDown = 1280;
constexpr int kVkTab = 9;
constexpr int kVkEscape = 27;
// Pseudo classes a frame applies.
constexpr int kPseudoNormal = 0;
constexpr int kPseudoFocused = 12;
constexpr int kPseudoDeactivate = 19;

Cy_FrameBase* FrameOf(Cy_Canvas* canvas)
{
    Cy_Component* component = canvas ? canvas->GetComponent() : nullptr;
    return component && component->IsInstanceOf(Cy_FrameBase::_TypeCode()) ? static_cast<Cy_FrameBase*>(component)
                                                                          : nullptr;
}

// The frames whose windows the window owns.
std::vector<Cy_ObjectPtrT<Cy_FrameBase>> OwnedFrames(Cy_Window* window)
{
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> frames;
    void* out = nullptr;
    if (!window)
        return frames;
    (void)window->ReservedMethod(1, nullptr, 0, &out);
    if (const auto* children = static_cast<const std::vector<Cy_Window*>*>(out))
        for (Cy_Window* child : *children)
            if (Cy_FrameBase* frame = FrameOf(child ? child->GetAttachedCanvas() : nullptr))
                frames.emplace_back(frame);
    return frames;
}

}  // namespace

void Cy_FrameBase::SetCurOpenStatus(uint16_t status)
{
    m_prevOpenStatus = m_curOpenStatus;
    m_curOpenStatus = status;
}

void Cy_FrameBase::SetExtraStatus(uint16_t status)
{
    m_prevExtraStatus = m_extraStatus;
    m_extraStatus = status;
}

void Cy_FrameBase::SetActivateStatus(uint16_t status)
{
    m_prevActivateStatus = m_activateStatus;
    m_activateStatus = status;
}

void Cy_FrameBase::EmptyTitlebarBoundText()
{
    // The title bar shows the frame's title while the frame is minimised;
    // its text is the bar's own once the frame is back.
    SetBarProperty(m_titlebar.Get(), "text", Cy_Variant(Cy_XString()));
}

// --- open status ------------------------------------------------------------------------

int32_t Cy_FrameBase::ChangeOpenStatus(int status)
{
    if (status == CY_OPENSTATUS_NORMAL || status == CY_OPENSTATUS_MINIMIZE || status == CY_OPENSTATUS_MAXIMIZE)
        SetTitlebarOpenStatus(status);
    if (status == CY_OPENSTATUS_MAXIMIZE)
        (void)onmaximize(this, nullptr);
    else if (status == CY_OPENSTATUS_MINIMIZE)
        (void)onminimize(this, nullptr);
    else if (status == CY_OPENSTATUS_NORMAL)
        (void)onrestore(this, nullptr);
    return 0;
}

int32_t Cy_FrameBase::SendSysCommandMessage(int32_t command)
{
    alignas(CY_WINMSG_VALUE_ARG) unsigned char buffer[512] = {};
    static_assert(sizeof(CY_WINMSG_VALUE_ARG) <= sizeof(buffer), "message records fit the engine's buffer");
    auto* record = new (buffer) CY_WINMSG_VALUE_ARG();
    record->size = sizeof(CY_WINMSG_VALUE_ARG);
    record->code = kMsgSysCommand;
    record->wParam = WPARAM(command);
    Cy_FormBase* target = GetMainForm();
    if (!target)
        target = this;
    record->target = target->GetComponentCanvas();
    const Cy_ObjectPtrT<Cy_FormBase> keep(target);
    int handled = 0;
    return target->ProcessMessageMap(record, handled);
}

int32_t Cy_FrameBase::onminimize(const Cy_Object*, Cy_EventInfo*)
{
    return SendSysCommandMessage(CY_SC_MINIMIZE);
}

int32_t Cy_FrameBase::onmaximize(const Cy_Object*, Cy_EventInfo*)
{
    return SendSysCommandMessage(CY_SC_MAXIMIZE);
}

int32_t Cy_FrameBase::onrestore(const Cy_Object*, Cy_EventInfo*)
{
    return SendSysCommandMessage(CY_SC_RESTORE);
}

int Cy_FrameBase::OnSysCommand(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record)
        return 0;
    const int32_t command = int32_t(record->wParam);
    // The window layer marks a command that came from the window system.
    const int fromWindow = record->size >= sizeof(CY_WINMSG_VALUE_ARG) &&
                                   static_cast<const CY_WINMSG_VALUE_ARG*>(record)->value == 1
                               ? 1
                               : 0;
    if (command == CY_SC_KEYMENU && fromWindow)
        return 1;
    if (command != CY_SC_MINIMIZE && command != CY_SC_MAXIMIZE && command != CY_SC_RESTORE)
        return 0;
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    if (fromWindow) {
        if (command == CY_SC_MINIMIZE) {
            SetCurOpenStatus(CY_OPENSTATUS_MINIMIZE);
            SetTitlebarOpenStatus(CY_OPENSTATUS_MINIMIZE);
        } else if (command == CY_SC_MAXIMIZE) {
            SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
            SetTitlebarOpenStatus(CY_OPENSTATUS_MAXIMIZE);
        } else {
            const uint16_t before = m_prevOpenStatus;
            SetCurOpenStatus(CY_OPENSTATUS_RESTORED);
            SetTitlebarOpenStatus(CY_OPENSTATUS_RESTORED);
            EmptyTitlebarBoundText();
            if (before == CY_OPENSTATUS_MAXIMIZE) {
                SetTitlebarOpenStatus(CY_OPENSTATUS_MAXIMIZE);
                m_curOpenStatus = CY_OPENSTATUS_MAXIMIZE;
            }
            // Owned frames that have no task-bar button of their own come
            // back with their owner. A frame without the property has none.
            for (const auto& child : OwnedFrames(GetFormWindow())) {
                const uint16_t status = child->m_curOpenStatus;
                if (status != CY_OPENSTATUS_MINIMIZE && status != CY_OPENSTATUS_MAXIMIZE)
                    continue;
                Cy_Variant onTaskbar;
                if (child->GetProperty(Cy_XString("showontaskbar"), onTaskbar) == 0 && onTaskbar.ToBoolean())
                    continue;
                child->SetCurOpenStatus(CY_OPENSTATUS_RESTORED);
                (void)child->onchange_openstatus(nullptr);
                if (Cy_Window* childWindow = child->GetFormWindow())
                    childWindow->SendSysCommand(SC_RESTORE);
                child->Redraw(4);
                if (child->m_titlebar)
                    child->m_titlebar->Redraw(4);
            }
        }
    }
    Cy_EventObject* event = GetFormEvent("onsyscommand", 0);
    if (!enableEvent || !event || event->GetHandlerCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_SysCommandEventInfo> commandInfo(new Cy_SysCommandEventInfo());
    commandInfo->SetCommand(command);
    return event->FireEvent(this, commandInfo.Get(), 1) == 0 ? 1 : 0;
}

int32_t Cy_FrameBase::onchange_openstatus(void* change)
{
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    Cy_FrameBase* owner = GetOwnerFrameField();
    const bool nested = IsNestedFrame() == 1 && owner && owner != this;
    if (m_prevOpenStatus == CY_OPENSTATUS_MAXIMIZE && m_curOpenStatus == CY_OPENSTATUS_MAXIMIZE) {
        m_curOpenStatus = CY_OPENSTATUS_RESTORED;
        (void)onchange_openstatus(nullptr);
    } else if (m_prevOpenStatus == CY_OPENSTATUS_MINIMIZE && m_curOpenStatus == CY_OPENSTATUS_MINIMIZE) {
        m_curOpenStatus = CY_OPENSTATUS_RESTORED;
        (void)onchange_openstatus(nullptr);
        SetExtraStatus(10);
        (void)onchange_extrastatus(nullptr);
    } else {
        switch (m_curOpenStatus) {
        case CY_OPENSTATUS_MAXIMIZE:
            SetTitlebarOpenStatus(CY_OPENSTATUS_MAXIMIZE);
            if (m_prevOpenStatus != CY_OPENSTATUS_MINIMIZE && position)
                m_restoreRect = position->GetRect();
            SetExtraStatus(10);
            (void)onchange_extrastatus(nullptr);
            if (nested) {
                owner->OnChildOpenStatusChanged(this);
                Cy_FrameBase* former = owner->m_maximizedChild;
                if (former && former != this && former->m_curOpenStatus != CY_OPENSTATUS_CLOSED) {
                    former->m_openStatusChanged = 1;
                    former->SetCurOpenStatus(CY_OPENSTATUS_RESTORED);
                }
                if (change) {
                    // The maximise info holds the frame being maximised.
                    Cy_Object* info = static_cast<Cy_Object*>(change);
                    Cy_Variant held;
                    if (info->GetProperty(Cy_XString("frame"), held) == 0)
                        if (Cy_Object* frame = held.ToObject();
                            frame && frame->IsInstanceOf(Cy_FrameBase::_TypeCode()))
                            owner->m_maximizedChild = static_cast<Cy_FrameBase*>(frame);
                }
                (void)owner->OnRecalcFrameLayout();
            }
            if (Cy_Window* window = GetFormWindow())
                (void)window->ShowWindow(SW_SHOWMAXIMIZED);
            break;
        case CY_OPENSTATUS_MINIMIZE:
            SetTitlebarOpenStatus(CY_OPENSTATUS_MINIMIZE);
            if (m_titlebar) {
                Cy_XString title;
                (void)GetTitleText(title, 1);
            }
            if (m_prevOpenStatus != CY_OPENSTATUS_MAXIMIZE && position)
                m_restoreRect = position->GetRect();
            if (nested) {
                owner->OnChildOpenStatusChanged(this);
                if (owner->m_maximizedChild == this)
                    owner->m_maximizedChild = nullptr;
                (void)owner->OnRecalcFrameLayout();
            }
            if (Cy_Window* window = GetFormWindow())
                (void)window->ShowWindow(SW_MINIMIZE);
            break;
        case CY_OPENSTATUS_RESTORED:
            SetTitlebarOpenStatus(CY_OPENSTATUS_RESTORED);
            if (nested) {
                if (m_prevOpenStatus != CY_OPENSTATUS_RESTORED)
                    owner->OnChildOpenStatusChanged(this);
                SetExtraStatus(10);
                (void)onchange_extrastatus(nullptr);
                owner->m_maximizedChild = nullptr;
                (void)owner->OnRecalcFrameLayout();
            }
            if (Cy_Window* window = GetFormWindow())
                (void)window->ShowWindow(SW_RESTORE);
            break;
        case CY_OPENSTATUS_CLOSED:
            if (owner && owner != this) {
                (void)owner->SetActivate(nullptr);
                owner->OnChildOpenStatusChanged(this);
                owner->RedrawTitlebar(1);
                owner->RedrawStatusbar(1);
            }
            break;
        default:
            break;
        }
    }
    if (m_prevOpenStatus == CY_OPENSTATUS_MINIMIZE && m_curOpenStatus != CY_OPENSTATUS_MINIMIZE)
        EmptyTitlebarBoundText();
    m_openstatus = m_curOpenStatus;
    if (nested)
        owner->RecalcWindowedAx();
    return 0;
}

int32_t Cy_FrameBase::get_openstatus(Cy_Variant& out)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!global || !global->IsDesignMode())
        m_openstatus = m_curOpenStatus == CY_OPENSTATUS_MINIMIZE || m_curOpenStatus == CY_OPENSTATUS_MAXIMIZE
                           ? int32_t(m_curOpenStatus)
                           : int32_t(CY_OPENSTATUS_NORMAL);
    const char* name = m_openstatus == CY_OPENSTATUS_MINIMIZE   ? "minimize"
                       : m_openstatus == CY_OPENSTATUS_MAXIMIZE ? "maximize"
                                                                : "normal";
    out.Set(Cy_XString(name));
    return 0;
}

int32_t Cy_FrameBase::set_openstatus(const Cy_Variant& value)
{
    const Cy_XString text = value.ToString();
    int status = CY_OPENSTATUS_NORMAL;
    if (text == Cy_XString("minimize"))
        status = CY_OPENSTATUS_MINIMIZE;
    else if (text == Cy_XString("maximize"))
        status = CY_OPENSTATUS_MAXIMIZE;
    m_openstatus = status;
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!IsInit()) {
        if (global && global->IsDesignMode())
            return 0;
        if (m_curOpenStatus != status)
            (void)ChangeOpenStatus(status);
        return 0;
    }
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (status == CY_OPENSTATUS_MAXIMIZE && owner && owner != this) {
        Cy_FrameBase* former = owner->m_maximizedChild;
        if (former && former != this)
            former->SetCurOpenStatus(CY_OPENSTATUS_NORMAL);
        owner->m_maximizedChild = this;
    }
    SetCurOpenStatus(uint16_t(status));
    return 0;
}

// --- activation -------------------------------------------------------------------------

int32_t Cy_FrameBase::FireActivateEvent(const char* name, int state)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (global && global->GetMessageDialogFlag())
        return 0;
    Cy_EventObject* event = GetFormEvent(name, 0);
    if (!enableEvent || !event || event->GetHandlerCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_ActivateEventInfo> activateInfo(new Cy_ActivateEventInfo());
    activateInfo->SetState(state);
    return event->FireEvent(this, activateInfo.Get(), 0);
}

int Cy_FrameBase::OnActivate(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (m_coverForm) {
        Cy_Variant result;
        (void)m_coverForm->CallMethod(Cy_XString("activateDialog"), nullptr, 0, result);
        return 1;
    }
    if (m_titlebar)
        (void)m_titlebar->OnActivate(target, info);
    if (GetFormWindow() && m_auxWindow && m_auxWindow->IsVisible())
        (void)m_auxWindow->ReservedMethod(2, nullptr, 0, nullptr);
    SetActivateStatus(CY_ACTIVATE_ACTIVE);
    (void)onchange_activatestatus(info);
    return 0;
}

int Cy_FrameBase::OnDeActivate(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (m_titlebar)
        (void)m_titlebar->OnDeActivate(target, info);
    if (GetFormWindow() && m_auxWindow && m_auxWindow->IsVisible())
        (void)m_auxWindow->ReservedMethod(3, nullptr, 0, nullptr);
    SetActivateStatus(CY_ACTIVATE_INACTIVE);
    (void)onchange_activatestatus(info);
    return 0;
}

int Cy_FrameBase::OnActivateApp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (m_titlebar)
        (void)m_titlebar->OnActivateApp(target, info);
    return 0;
}

Cy_EventObject* Cy_FrameBase::GetActivateAppEvent(int create)
{
    if (!m_onactivateapp && create) {
        m_onactivateapp = new Cy_EventObject();
        if (m_onactivateapp)
            m_onactivateapp->SetName("onactivateapp");
    }
    return m_onactivateapp.Get();
}

int32_t Cy_FrameBase::onchange_activatestatus(void*)
{
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    Cy_FrameBase* owner = GetOwnerFrameField();
    const bool nested = IsNestedFrame() == 1 && owner && owner != this;
    if (m_prevActivateStatus == CY_ACTIVATE_INACTIVE && m_activateStatus == CY_ACTIVATE_ACTIVE) {
        if (nested && owner->m_activateStatus != CY_ACTIVATE_ACTIVE) {
            owner->SetActivateStatus(CY_ACTIVATE_ACTIVE);
            (void)owner->onchange_activatestatus(this);
        }
        if (GetMainForm() && owner) {
            for (Cy_FrameBase* above = owner->GetOwnerFrameField(); above; above = above->GetOwnerFrameField()) {
                if (above->m_statusbar && above->GetWindow()) {
                    Cy_Variant result;
                    (void)above->m_statusbar->CallMethod(Cy_XString("refreshZoomCombo"), nullptr, 0, result);
                    break;
                }
                if (above->GetOwnerFrameField() == above)
                    break;
            }
        }
        RedrawTitlebar(1);
        RedrawStatusbar(1);
        (void)FireActivateEvent("onactivate", 1);
        if (Cy_FormBase* main = GetMainForm())
            (void)main->OnActivate(nullptr, nullptr);
        if (owner)
            owner->RecalcWindowedAx();
    } else if (m_prevActivateStatus == CY_ACTIVATE_ACTIVE && m_activateStatus == CY_ACTIVATE_INACTIVE) {
        if (Cy_FormBase* main = GetMainForm())
            (void)main->OnDeActivate(nullptr, nullptr);
        (void)FireActivateEvent("ondeactivate", 0);
        if (owner)
            owner->RecalcWindowedAx();
    }
    if (m_activateStatus == CY_ACTIVATE_ACTIVE) {
        if (m_titlebar)
            (void)m_titlebar->OnActivate(nullptr, nullptr);
        (void)ApplyPseudoClass(kPseudoNormal);
    } else {
        if (m_titlebar)
            (void)m_titlebar->OnDeActivate(nullptr, nullptr);
        (void)ApplyPseudoClass(kPseudoDeactivate);
    }
    return 0;
}

int32_t Cy_FrameBase::onchange_pseudo(void* info)
{
    const int current = GetCurPseudo();
    if (current != GetPreviousPseudo()) {
        if (current == kPseudoFocused && canvas) {
            (void)canvas->BringToFront();
            if (m_activateStatus != CY_ACTIVATE_ACTIVE) {
                SetActivateStatus(CY_ACTIVATE_ACTIVE);
                (void)onchange_activatestatus(nullptr);
            }
        }
        if ((current == kPseudoNormal || current == kPseudoDeactivate) && m_titlebar)
            (void)m_titlebar->ApplyPseudoClass(current);
    }
    return Cy_FormBase::onchange_pseudo(info);
}

int32_t Cy_FrameBase::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        if (m_coverForm) {
            Cy_Variant result;
            (void)m_coverForm->CallMethod(Cy_XString("activateDialog"), nullptr, 0, result);
        } else {
            (void)ApplyPseudoClass(kPseudoFocused);
            NotifyEvent(32773, 0, 1);
        }
    } else if (focusStatus == CY_STATUS_UNFOCUSED) {
        (void)ApplyPseudoClass(kPseudoDeactivate);
    }
    return 0;
}

int Cy_FrameBase::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    return 1;
}

// --- keyboard ---------------------------------------------------------------------------

int Cy_FrameBase::OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record || record->code != kMsgKeyDown)
        return 0;
    const auto* key = static_cast<const CY_WINMSG_KEY_ARG*>(record);
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    const bool ctrl = (key->keys & CY_KEY_CTRL) != 0;
    const bool shift = (key->keys & CY_KEY_SHIFT) != 0;
    if (key->virtualKey == kVkTab && ctrl && IsFrameSet()) {
        (void)ActivateNextFrame(shift ? 0 : 1);
        if (global)
            global->tabKeyDownHandled = 1;
        return 1;
    }
    if (key->virtualKey == kVkEscape) {
        if (global && StopTransactionsByEscape(*global))
            return 0;
        Cy_FormBase* main = GetMainForm();
        Cy_Component* focused = GetFocusComponent();
        if (main && focused && !(focused->GetDlgCode() & 0x8000)) {
            const int32_t clicked = main->ClickEscapeButton();
            if (global)
                global->escapeKeyDownHandled = clicked;
            return clicked;
        }
    }
    return 0;
}

Cy_FormBase* Cy_FrameBase::EscapeTargetForm()
{
    if (Cy_FormBase* main = GetMainForm())
        return main;
    Cy_Component* focused = GetFocusComponent();
    Cy_FormBase* form = focused ? CyObjectAs<Cy_FormBase>(focused->GetBaseForm()) : nullptr;
    if (!form)
        return nullptr;
    if (Cy_FrameBase* owner = form->GetOwnerFrame(1))
        if (Cy_FormBase* main = owner->GetMainForm())
            return main;
    return form;
}

// Escape stops the transactions of the target form. An application that
// listens to "onerror" is asked first and keeps them by answering true;
// one that listens but has nothing pending is left alone. True when
// pending requests were stopped: the key is then used up.
bool Cy_FrameBase::StopTransactionsByEscape(Cy_PlatformGlobal& global)
{
    constexpr uint32_t kStoppedByEscape = 0x80010049u;
    Cy_ObjectPtrT<Cy_FormBase> target(EscapeTargetForm());
    if (target && target->IsInstanceOf(Cy_FrameBase::_TypeCode()))
        return false;
    const Cy_XString message = global.GetErrorMsg(kStoppedByEscape, target.Get(), __FILE__, __LINE__, {});
    const int pending = global.HasRequestForStop(target.Get(), 1);
    Cy_ObjectPtrT<Cy_ApplicationObject> application(global.GetApplication());
    Cy_EventObject* onerror =
        application ? application->GetEventObject(Cy_ApplicationObject::kOnError, 0) : nullptr;
    if (onerror && onerror->GetHandlerCount() > 0) {
        if (!pending)
            return false;
        Cy_ObjectPtrT<Cy_ErrorEventInfo> info(new Cy_ErrorEventInfo());
        info->SetClassObjectBase(Cy_ErrorEventInfo::GetClassObject());
        info->SetErrorObject(application.Get());
        info->SetErrorCode(int32_t(kStoppedByEscape));
        info->SetErrorMsg(message);
        if (onerror->FireEvent(application.Get(), info.Get(), 0) == 1)
            return false;
    }
    global.Stop(target.Get(), 1);
    return pending != 0;
}

int Cy_FrameBase::ProcessPreTranslateMsg(void* message)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (!record || record->code != kMsgKeyDown || static_cast<CY_WINMSG_KEY_ARG*>(record)->virtualKey != kVkTab)
        return 0;
    if (Cy_PlatformGlobal* global = GetPlatformGlobal(); global && global->GetGlobalFocusedWindow())
        return 0;
    if (!canvas)
        return 0;
    Cy_Canvas* last = canvas.Get();
    for (int guard = 0; last->GetLastFocusedChild() && guard < 4096; ++guard)
        last = last->GetLastFocusedChild();
    if (last == canvas.Get()) {
        (void)SetFocus();
        return 1;
    }
    Cy_Component* component = last->GetComponent();
    Cy_Object* form = component ? component->GetBaseForm() : nullptr;
    if (!form || form == this)
        return 0;
    if (Cy_Object* derived = form->GetDerivedObject())
        form = derived;
    return form->ProcessPreTranslateMsg(message);
}

// --- device buttons and copied data ----------------------------------------------------

int32_t Cy_FrameBase::FireDeviceButton(const char* name, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    Cy_EventObject* event = GetFormEvent(name, 0);
    if (!record || !enableEvent || !event || event->GetHandlerCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_DeviceButtonEventInfo> buttonInfo(new Cy_DeviceButtonEventInfo());
    buttonInfo->SetButton(int32_t(record->wParam));
    return event->FireEvent(this, buttonInfo.Get(), 0);
}

int Cy_FrameBase::OnDeviceButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return FireDeviceButton("ondevicebuttondown", info);
}

int Cy_FrameBase::OnDeviceButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return FireDeviceButton("ondevicebuttonup", info);
}

int Cy_FrameBase::OnDeviceButtonPush(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return FireDeviceButton("ondevicebuttonpush", info);
}

void Cy_FrameBase::OnCopyData(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_PlatformWnd* window = global ? global->GetPlatformWnd() : nullptr;
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!window || !record)
        return;
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(3);
    if (!args)
        return;
    args[0].SetObject(this, 0);
    // The copied data is wide text; its length counts units, not bytes.
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(record->lParam);
    if (data && data->lpData) {
        const int units = int(data->cbData / 2);
        args[1].Set(Cy_XString(static_cast<const char16_t*>(data->lpData), units));
        args[2].Set(int32_t(units));
    }
    if (window->PostWindowMessage(CY_PWM_COPYDATA, 3, args, &Cy_Canvas::ClearPostMessageArgs) != 0)
        Cy_Canvas::ClearPostMessageArgs(3, args);
}

// --- top-most ---------------------------------------------------------------------------

int32_t Cy_FrameBase::get_topmost(Cy_Variant& out)
{
    out.SetBoolean(m_topmost);
    return 0;
}

int32_t Cy_FrameBase::set_topmost(const Cy_Variant& value)
{
    m_topmost = value.ToBoolean() ? 1 : 0;
    if (Cy_Window* window = GetFormWindow()) {
        (void)window->ReservedMethod(m_topmost ? 2 : 3, nullptr, 0, nullptr);
        return 0;
    }
    Cy_FrameBase* owner = GetOwnerFrameField();
    Cy_Canvas* parent = canvas ? canvas->GetParent() : nullptr;
    if (!owner || !owner->IsFrameSet() || !parent || !parent->IsInstanceOf("ContainerCanvas"))
        return 0;
    auto* container = static_cast<Cy_ContainerCanvas*>(parent);
    if (m_topmost) {
        (void)container->BringChildToTopMost(canvas.Get());
    } else {
        (void)container->BringChildToClient(canvas.Get());
        if (IsActiveFrame())
            (void)canvas->BringToFront();
    }
    return 0;
}

// --- cover lock -------------------------------------------------------------------------

Cy_Object* Cy_FrameBase::CreateCoverForm()
{
    return CreateComponentObject(Cy_XString("CoverForm"));
}

int32_t Cy_FrameBase::CoverLock(Cy_FrameBase* modal)
{
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    if (!m_coverForm) {
        Cy_ObjectPtr made(CreateCoverForm());
        if (made && made->IsInstanceOf(Cy_FormBase::_TypeCode())) {
            auto* cover = static_cast<Cy_FormBase*>(made.Get());
            cover->SetName("coverform");
            Cy_Variant args[4];
            args[0].SetObject(this, 0);
            args[1].Set(int32_t(100));
            args[2].Set(int32_t(100));
            args[3].SetObject(modal, 0);
            if (cover->RunOnCreate(this, nullptr, args, 4) == 0) {
                m_coverForm = cover;
                (void)AddChild("coverform", cover);
                (void)cover->CreateComponentCanvas(cover, canvas.Get(), this);
                (void)cover->RunOnCreated();
                Cy_Canvas* coverCanvas = cover->GetComponentCanvas();
                if (canvas && coverCanvas && canvas->IsInstanceOf("ContainerCanvas")) {
                    auto* container = static_cast<Cy_ContainerCanvas*>(canvas.Get());
                    (void)container->BringChildToClient(coverCanvas);
                    (void)container->BringChildToFront(coverCanvas);
                    (void)container->BringChildToTopMost(coverCanvas);
                }
            }
        }
    }
    if (Cy_Window* window = GetFrameWindow()) {
        window->SetEnableByRef(0);
        for (const auto& frame : OwnedFrames(window))
            if (frame.Get() != this)
                (void)frame->CoverLock(modal);
    }
    return 0;
}

int32_t Cy_FrameBase::CoverUnlock()
{
    Cy_Window* window = GetFrameWindow();
    if (!window)
        return 0;
    const Cy_ObjectPtrT<Cy_FrameBase> keep(this);
    window->SetEnableByRef(1);
    for (const auto& frame : OwnedFrames(window))
        if (frame.Get() != this)
            (void)frame->CoverUnlock();
    if (window->GetRefDisableByModalAsync() > 0)
        return 0;
    if (const Cy_ObjectPtr cover = m_coverForm) {
        m_coverForm = nullptr;
        (void)DeleteChild(cover.Get());
        cover->Destroy();
        cover->SetParentObject(nullptr);
        Redraw(4);
    }
    return 0;
}
