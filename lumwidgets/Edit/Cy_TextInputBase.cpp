// The code the edit and the text area share: the stored input properties
// and their accessors, the value with its binding, the natives that only
// reach the context, and the focus, key-up, caret, mouse, pseudo-state and
// context-menu handling. Instantiated for the two component bases the
// text components stand on.
#include "lumwidgets/Edit/Cy_TextInputBase.h"

#include "lumwidgets/Common/Cy_ValueBinding.h"
#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetReadonly.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Edit/Cy_EditPointer.h"
#include "lumwidgets/Edit/Cy_EditPseudoState.h"
#include "lumwidgets/Edit/Cy_EditScriptMethods.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/Clipboard.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <strings.h>

namespace {

using namespace cy_widget_events;

constexpr uint32_t kEventFocus = 0x8005;
constexpr int32_t kNotReadonly = 131;
constexpr int32_t kClipboardUnicodeText = 13;
constexpr int kVirtualLButton = 1;

enum : int {
    kPseudoDisabled = 2,
    kPseudoFocused = 12,
};

// The menu entries, each enabled as code + 1.
struct MenuEntry {
    int32_t code;
    const char* text;
};
constexpr MenuEntry kMenu[] = {{10, "Cut"}, {20, "Copy"}, {30, "Paste"}, {40, "Delete"}, {100, "-"},
                               {111, "SelectAll"}};

}  // namespace

// --- construction and lifecycle ------------------------------------------------------------

template <class Base>
Cy_TextInputBase<Base>::Cy_TextInputBase(const Cy_TextInputRules& rules) : m_rules(rules)
{
    m_usecontextmenu.SetBoolean(1);
    m_useinputpanel.SetBoolean(1);
    this->readonlyStatus = this->previousReadonlyStatus = kNotReadonly;
}

template <class Base>
void Cy_TextInputBase<Base>::CreateEditContext(int kind)
{
    if (m_context)
        return;
    m_context = Cy_ObjectPtrT<Cy_EditCompCtx>(new Cy_EditCompCtx);
    if (m_context)
        (void)m_context->SetCompProp(this, kind, 0);
}

template <class Base>
void Cy_TextInputBase<Base>::ReleaseTextInputParts()
{
    if (m_context) {
        // A handler that runs while the context is busy may be what
        // destroys the component: the context is detached, never left
        // pointing at a freed owner.
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        m_context.Release();
        context->Detach();
    }
    for (Cy_StyleProperty* holder : {&caretcolor, &selectcolor, &selectbackground, &compositecolor, &tabindentsize})
        holder->Destroy();
    ReleaseEvents({&oneditclick, &onenterdown, &onchar, &ontextchange, &canchange, &cancharchange, &ontextchanged,
                   &oneditdblclick, &onsetselect, &onchanged});
}

template <class Base>
Cy_Canvas* Cy_TextInputBase<Base>::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Marked);
}

// --- what the edit context reads ------------------------------------------------------------

template <class Base>
int Cy_TextInputBase<Base>::AnswerInputProp(Cy_EditProp which, Cy_Variant& out) const
{
    auto flag = [&out](const Cy_Variant& held) {
        if (held.IsEmpty())
            return 0;
        out.SetBoolean(held.ToBoolean() == 1);
        return 1;
    };
    switch (which) {
    case Cy_EditProp::Value: out = m_value; return 1;
    case Cy_EditProp::DisplayNullText: out = Cy_Variant(m_displayNullText); return 1;
    case Cy_EditProp::ReadOnly: return flag(m_readonly);
    case Cy_EditProp::AutoSelect: return flag(m_autoselect);
    case Cy_EditProp::AutoSkip: return flag(m_autoskip);
    case Cy_EditProp::AcceptsEnter: return flag(m_acceptsenter);
    case Cy_EditProp::AcceptsTab: return flag(m_acceptstab);
    default: return m_input.Answer(which, out);
    }
}

template <class Base>
Cy_StyleProperty* Cy_TextInputBase<Base>::SharedStyleHolder(const char* name)
{
    Cy_StyleProperty* const held[] = {&caretcolor, &selectcolor, &selectbackground, &compositecolor, &tabindentsize};
    const char* const names[] = {"caretcolor", "selectcolor", "selectbackground", "compositecolor", "tabindentsize"};
    for (size_t i = 0; i < std::size(names); ++i)
        if (name && std::strcmp(name, names[i]) == 0)
            return held[i]->IsNotNull() ? held[i] : nullptr;
    return nullptr;
}

template <class Base>
Cy_EventObject* Cy_TextInputBase<Base>::SharedEditEvent(int eventId)
{
    switch (eventId) {
    case CY_EDITEVENT_CHAR: return onchar.Get();
    case CY_EDITEVENT_TEXTCHANGE: return ontextchange.Get();
    case CY_EDITEVENT_CANCHANGE: return canchange.Get();
    case CY_EDITEVENT_CANCHARCHANGE: return cancharchange.Get();
    case CY_EDITEVENT_TEXTCHANGED: return ontextchanged.Get();
    case CY_EDITEVENT_SELECTCHANGED: return onsetselect.Get();
    case CY_EDITEVENT_CHANGED: return onchanged.Get();
    default: return nullptr;
    }
}

template <class Base>
int Cy_TextInputBase<Base>::SetEditValue(const Cy_Variant& value)
{
    m_value = value;
    return 1;
}

template <class Base>
void Cy_TextInputBase<Base>::EditImeRequest(Cy_EditImeRequest request)
{
    Cy_TextInputProps::PassImeRequest(this->canvas.Get(), request);
}

template <class Base>
void Cy_TextInputBase<Base>::ChangeEditImeContext(int32_t useIme, int32_t imeMode)
{
    Cy_TextInputProps::ChangeImeContext(this->canvas.Get(), FlagOf(m_readonly), useIme, imeMode);
}

// --- stored properties ------------------------------------------------------------------------

// The keyword properties: the name of the stored value, and a new value
// told to the context as the class says.
#define CY_DEFINE_TEXT_INPUT_KEYWORD_ACCESSORS(name, table, field, change)              \
    template <class Base>                                                               \
    int32_t Cy_TextInputBase<Base>::get_##name(Cy_Variant& out)                         \
    {                                                                                   \
        out = Cy_TextInputProps::KeywordName(table, m_input.field);                     \
        return 0;                                                                       \
    }                                                                                   \
    template <class Base>                                                               \
    int32_t Cy_TextInputBase<Base>::set_##name(const Cy_Variant& value)                 \
    {                                                                                   \
        m_input.field = Cy_TextInputProps::KeywordValue(table, value);                  \
        InputPropertyChanged(Cy_TextInputChange::change);                               \
        return 0;                                                                       \
    }
CY_DEFINE_TEXT_INPUT_KEYWORD_ACCESSORS(useime, g_Enum_UseImeType, useIme, Ime)
CY_DEFINE_TEXT_INPUT_KEYWORD_ACCESSORS(imemode, g_Enum_ImeModeType, imeMode, Ime)
CY_DEFINE_TEXT_INPUT_KEYWORD_ACCESSORS(inputmode, g_Enum_InputModeType, inputMode, InputMode)
CY_DEFINE_TEXT_INPUT_KEYWORD_ACCESSORS(lengthunit, g_Enum_LengthUnit, lengthUnit, LengthUnit)
#undef CY_DEFINE_TEXT_INPUT_KEYWORD_ACCESSORS

// The keyword-set properties: a text naming no keyword is refused and
// changes nothing.
#define CY_DEFINE_TEXT_INPUT_KEYWORD_SET_ACCESSORS(name, table, field, change)                   \
    template <class Base>                                                                        \
    int32_t Cy_TextInputBase<Base>::get_##name(Cy_Variant& out)                                  \
    {                                                                                            \
        out = Cy_Variant(Cy_TextInputProps::KeywordSetText(table, m_input.field));               \
        return 0;                                                                                \
    }                                                                                            \
    template <class Base>                                                                        \
    int32_t Cy_TextInputBase<Base>::set_##name(const Cy_Variant& value)                          \
    {                                                                                            \
        const int32_t result = Cy_TextInputProps::LoadKeywordSet(table, value, m_input.field);   \
        if (result == 0)                                                                         \
            InputPropertyChanged(Cy_TextInputChange::change);                                    \
        return result;                                                                           \
    }
CY_DEFINE_TEXT_INPUT_KEYWORD_SET_ACCESSORS(inputfilter, g_Enum_InputFilterType, inputFilter, InputFilter)
CY_DEFINE_TEXT_INPUT_KEYWORD_SET_ACCESSORS(inputtype, g_Enum_InputType, inputType, InputType)
#undef CY_DEFINE_TEXT_INPUT_KEYWORD_SET_ACCESSORS

template <class Base>
int32_t Cy_TextInputBase<Base>::get_maxlength(Cy_Variant& out)
{
    out = Cy_Variant(m_input.maxLength);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::set_maxlength(const Cy_Variant& value)
{
    const int32_t length = value.Deref().ToInt32();
    m_input.maxLength = length < 1 ? 0 : length;
    InputPropertyChanged(Cy_TextInputChange::MaxLength);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::get_updatebindingvalue(Cy_Variant& out)
{
    out = Cy_TextInputProps::KeywordName(g_Enum_UpdateBindingValue, m_input.updateBindingValue);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::set_updatebindingvalue(const Cy_Variant& value)
{
    m_input.updateBindingValue = Cy_TextInputProps::KeywordValue(g_Enum_UpdateBindingValue, value);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::get_displaynulltext(Cy_Variant& out)
{
    out = Cy_Variant(m_displayNullText);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::set_displaynulltext(const Cy_Variant& value)
{
    m_displayNullText = value.Deref().ToString();
    if (IsLive())
        this->Redraw(1);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::get_readonly(Cy_Variant& out)
{
    out.SetBoolean(FlagOf(m_readonly));
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::set_readonly(const Cy_Variant& value)
{
    if (CyWriteReadonly(*this, m_readonly, value))
        InputPropertyChanged(Cy_TextInputChange::ReadOnly);
    return 0;
}

#define CY_DEFINE_TEXT_INPUT_FLAG_ACCESSORS(name)                          \
    template <class Base>                                                  \
    int32_t Cy_TextInputBase<Base>::get_##name(Cy_Variant& out)            \
    {                                                                      \
        out.SetBoolean(FlagOf(m_##name));                                  \
        return 0;                                                          \
    }                                                                      \
    template <class Base>                                                  \
    int32_t Cy_TextInputBase<Base>::set_##name(const Cy_Variant& value)    \
    {                                                                      \
        m_##name.SetBoolean(value.Deref().ToBoolean() == 1);               \
        return 0;                                                          \
    }
CY_TEXT_INPUT_FLAG_PROPERTIES(CY_DEFINE_TEXT_INPUT_FLAG_ACCESSORS)
#undef CY_DEFINE_TEXT_INPUT_FLAG_ACCESSORS

// --- style values ------------------------------------------------------------------------------

template <class Base>
Cy_Object* Cy_TextInputBase<Base>::HeldStyleValue(Cy_StyleProperty& holder, int scalar)
{
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = nullptr;
    if (scalar)
        value = new Cy_Scalar(this);
    else
        value = new Cy_Color(this);
    return holder.InitNewObject(this, value);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::ReadStyleValue(Cy_StyleProperty& holder, int scalar, Cy_Variant& out)
{
    out.SetObject(HeldStyleValue(holder, scalar), 0);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::WriteStyleValue(Cy_StyleProperty& holder, int scalar, const Cy_Variant& value)
{
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, scalar); });
    if (!IsLive())
        return 0;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    // A new tab width changes where every character after a tab lies.
    if (&holder == &tabindentsize) {
        context->SetTabIndentSize();
        context->RebuildLineInfo();
    } else {
        StyleValueChanged(*context, holder);
    }
    this->Redraw(1);
    return 0;
}

// --- the value ---------------------------------------------------------------------------------

template <class Base>
int32_t Cy_TextInputBase<Base>::get_value(Cy_Variant& out)
{
    out = GetValue(0);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::set_value(const Cy_Variant& value)
{
    (void)SetValue(value.Deref(), 1);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::get_text(Cy_Variant& out)
{
    out = Cy_Variant(GetText());
    return 0;
}

template <class Base>
int Cy_TextInputBase<Base>::SetValue(const Cy_Variant& value, int fire)
{
    m_value = value;
    if (!IsLive())
        return 1;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int result = context->SetValue(value, fire);
    if (result)
        this->Redraw(m_rules.redraw);
    return result;
}

template <class Base>
int Cy_TextInputBase<Base>::SetValue(const Cy_XString& text, int mode)
{
    m_value = Cy_Variant(text);
    if (!IsLive())
        return 1;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int result = mode ? context->SetText(text) : context->SetValue(text);
    if (result)
        this->Redraw(m_rules.redraw);
    return result;
}

template <class Base>
Cy_Variant Cy_TextInputBase<Base>::GetValue(int asText)
{
    if (asText)
        return Cy_Variant(GetText());
    return IsLive() ? m_context->GetValue() : m_value;
}

template <class Base>
Cy_XString Cy_TextInputBase<Base>::GetText()
{
    return IsLive() ? m_context->GetText() : Cy_XString();
}

template <class Base>
int Cy_TextInputBase<Base>::UpdateToDataset()
{
    if (!IsLive()) {
        Cy_Variant written(m_value);
        return this->ChangePropertyValue(Cy_XString("value"), written) == -1 ? 0 : 1;
    }
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int result = context->UpdateToDataset();
    if (!result)
        this->Redraw(m_rules.redraw);
    return result;
}

template <class Base>
int Cy_TextInputBase<Base>::UpdateToDataset(const Cy_Variant& value)
{
    if (!IsLive()) {
        Cy_Variant written(value);
        if (this->ChangePropertyValue(Cy_XString("value"), written) == -1)
            return 0;
        m_value = value;
        return 1;
    }
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int result = context->UpdateToDataset(value);
    if (result)
        this->Redraw(m_rules.redraw);
    return result;
}

// --- binding -------------------------------------------------------------------------------------

template <class Base>
Cy_Variant Cy_TextInputBase<Base>::GetBindableProperties()
{
    return Cy_Variant(Cy_XString("value"));
}

template <class Base>
int Cy_TextInputBase<Base>::NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int)
{
    if (propertyName != "value")
        return -1;
    Cy_Variant cell = cy_value_binding::BoundCell(dataset, row, column);
    (void)SetValue(cell, 0);
    return 0;
}

template <class Base>
void Cy_TextInputBase<Base>::SetForceEnable(int force, const Cy_XString& propertyName)
{
    cy_value_binding::ForceEnable(*this, force, propertyName);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::AmbientPropertyChange(const Cy_XString& name, const Cy_Variant&)
{
    if (name == "font" && IsLive())
        m_context->RebuildLineInfo();
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::set_padding(const Cy_Variant& value)
{
    const int32_t result = Cy_Component::set_padding(value);
    if (m_rules.layoutNeedsCanvas ? this->canvas != nullptr : !this->IsInit())
        (void)this->RecalcLayout(4);
    return result;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::set_align(const Cy_Variant& value)
{
    const int32_t result = Cy_Component::set_align(value);
    if (m_rules.layoutNeedsCanvas ? this->canvas != nullptr : !this->IsInit())
        (void)this->RecalcLayout(4);
    return result;
}

// --- exported operations and natives that reach the context ---------------------------------------

template <class Base>
int Cy_TextInputBase<Base>::GetCaretPos()
{
    return m_context ? m_context->Method_GetCaretPos() : -1;
}

template <class Base>
int Cy_TextInputBase<Base>::SetCaretPos(int pos)
{
    if (m_context)
        (void)m_context->Method_SetCaretPos(pos);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::method_getCaretPos(const Cy_Variant*, int, Cy_Variant& result)
{
    return cy_edit_script::GetCaretPos(m_context.Get(), result);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::method_setCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_edit_script::SetCaretPos(*this, m_context.Get(), m_rules.redraw, args, argc, result);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::method_getSelect(const Cy_Variant*, int, Cy_Variant& result)
{
    return cy_edit_script::GetSelect(m_context.Get(), result);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::method_getSelectedText(const Cy_Variant*, int, Cy_Variant& result)
{
    return cy_edit_script::GetSelectedText(m_context.Get(), result);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::method_setSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_edit_script::SetSelectedText(*this, m_context.Get(), m_rules.redraw, args, argc, result);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::method_isAboveSelected(const Cy_Variant*, int, Cy_Variant& result)
{
    return cy_edit_script::IsAboveSelected(m_context.Get(), result);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::method_getLength(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_edit_script::GetLength(m_context.Get(), m_input.lengthUnit, args, argc, result);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::method_updateToDataset(const Cy_Variant*, int, Cy_Variant& result)
{
    if (m_context)
        result.SetBoolean(UpdateToDataset() ? 1 : 0);
    return 0;
}

// --- pointer helpers and the key notes ------------------------------------------------------------

template <class Base>
int Cy_TextInputBase<Base>::PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return cy_edit_pointer::PointInside(*this, record);
}

template <class Base>
int Cy_TextInputBase<Base>::HoldsCapture()
{
    return cy_edit_pointer::HoldsCapture(*this);
}

template <class Base>
Cy_Point Cy_TextInputBase<Base>::ComponentPoint(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return cy_edit_pointer::ComponentPoint(*this, record);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::FireEditClick(Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record,
                                              int caret)
{
    return cy_edit_pointer::FireEditClick(*this, event, record, caret);
}

template <class Base>
void Cy_TextInputBase<Base>::NoteKeyNavigation(int on)
{
    m_keyNavigation = on;
    if (!on || !m_context) {
        m_caretBeforeKey = -1;
        return;
    }
    m_caretBeforeKey = m_context->Assist_Method_ToScriptPos(m_context->GetCaretPos().index);
    m_context->Method_GetSelect(m_selectBeforeKey[0], m_selectBeforeKey[1]);
}

// --- focus ------------------------------------------------------------------------------------

template <class Base>
void Cy_TextInputBase<Base>::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    if (!target || target->CanFireFocusEvent(1))
        (void)Fire<Cy_SetFocusEventInfo>(*this, this->onsetfocus, RecordOf(info));
    if (!this->canvas || this->GetFocus() != this->canvas.Get())
        return;
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->OnSetFocus(ArgumentOf<CY_WINMSG_FOCUS_ARG>(info));
    }
    if (this->canvas && this->GetFocus() == this->canvas.Get()) {
        Change(this->focusStatus, this->previousFocusStatus, CY_STATUS_FOCUSED);
        onchange_focus(info);
    }
}

template <class Base>
void Cy_TextInputBase<Base>::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    int letGo = 1;
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        // Only a canchange that refused a changed text keeps the focus; a
        // column that refuses the write (even of the unchanged value) has
        // the text put back but lets the user leave.
        const int asked = context->GetValueText() != context->GetBackupValueText() && CanFire(*this, canchange);
        letGo = context->OnKillFocus(ArgumentOf<CY_WINMSG_FOCUS_ARG>(info)) || !asked;
    }
    NoteKeyNavigation(0);
    if (!letGo) {
        // canchange refused the text: it has been put back and the focus
        // stays here, without onkillfocus.
        (void)this->SetFocus();
        return;
    }
    Cy_Component::OnKillFocus(target, info);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::onchange_focus(void*)
{
    if (this->focusStatus == CY_STATUS_FOCUSED) {
        this->ApplyPseudoClass(kPseudoFocused);
        this->Redraw(4);
        this->NotifyEvent(kEventFocus, 0, 1);
        return 0;
    }
    Change(pushStatus, previousPushStatus, kReleased);
    onchange_push(nullptr);
    this->ApplyPseudoClass(this->enableStatus == CY_STATUS_DISABLED ? kPseudoDisabled : 0);
    this->Redraw(4);
    return 0;
}

// --- keys, typed text and the caret --------------------------------------------------------------

template <class Base>
int Cy_TextInputBase<Base>::OnKeyUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    const int result = Fire<Cy_KeyEventInfo>(*this, this->onkeyup, RecordOf(info));
    CY_WINMSG_KEY_ARG* key = ArgumentOf<CY_WINMSG_KEY_ARG>(info);
    if (key && m_context && this->canvas && (!target || target == this->canvas.Get())) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->OnKeyUp(key);
        this->Redraw(m_rules.redraw);
    }
    return result;
}

template <class Base>
int Cy_TextInputBase<Base>::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    (void)this->SetFocus();
    return 1;
}

template <class Base>
int Cy_TextInputBase<Base>::TypingWaitsForMouse()
{
    if (!m_context)
        return 0;
    if (this->canvas && this->GetFocus() == this->canvas.Get() && m_context->GetMouseHeld() &&
        this->CheckKeyStatus(kVirtualLButton, 1))
        return 1;
    m_context->SetMouseHeld(0);
    return 0;
}

template <class Base>
int32_t Cy_TextInputBase<Base>::FireEnterDown(CY_WINMSG_CHARCHANGE_ARG& change, const Cy_XString& typed, int keyCode)
{
    const char first = typed.GetLength() > 0 ? typed.GetString()[0] : 0;
    if ((first != '\r' && first != '\n') || !CanFire(*this, onenterdown))
        return 0;
    CY_WINMSG_KEY_ARG key;
    static_cast<CY_WINDOW_MESSAGE_ARGUMENT&>(key) = change;
    key.size = sizeof key;
    key.virtualKey = keyCode < 0 ? first : keyCode;
    return Fire<Cy_KeyEventInfo>(*this, onenterdown, &key);
}

template <class Base>
void Cy_TextInputBase<Base>::OnCharChangeEnd(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_CHARCHANGE_END_ARG* change = ArgumentOf<CY_WINMSG_CHARCHANGE_END_ARG>(info);
    if (!change || !m_context)
        return;
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    change->reply = context->OnCharChangeEnd(change);
    if (change->reply != 0)
        this->Redraw(m_rules.redraw);
}

template <class Base>
void Cy_TextInputBase<Base>::OnCaretPos(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || !m_context)
        return;
    int x = 0, y = 0;
    (void)m_context->GetCompCaretPos(x, y);
    const Cy_Point at = this->Component2Window(Cy_Point(x, y));
    record->result = static_cast<LRESULT>((uint32_t(at.y) << 16) | (uint32_t(at.x) & 0xFFFF));
}

template <class Base>
void Cy_TextInputBase<Base>::OnCaretChar(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_CHAR_ARG* typed = ArgumentOf<CY_WINMSG_CHAR_ARG>(info);
    if (typed && typed->text && m_context)
        (void)m_context->GetCompCaretChar(typed->text);
}

// --- mouse ------------------------------------------------------------------------------------

template <class Base>
int Cy_TextInputBase<Base>::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    PressStarts();
    const int hadFocus = this->canvas && this->GetFocus() == this->canvas.Get();
    // The base fires onlbuttondown and takes the focus and the capture
    // (on a touch device the capture only) and starts the drag scroll.
    const int result = Cy_Component::OnLButtonDown(target, info);
    if (!this->canvas || (target && target != this->canvas.Get()) || !(mouse->buttons & CY_MOUSE_LBUTTON) ||
        !HoldsCapture())
        return result;
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->OnLButtonDown(mouse, ComponentPoint(mouse), hadFocus ? 0 : 1);
        context->SetMouseHeld(1);
    }
    Change(pushStatus, previousPushStatus, kPressed);
    onchange_push(info);
    return result;
}

template <class Base>
int Cy_TextInputBase<Base>::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    const int held = HoldsCapture();
    // The base fires onlbuttonup and lets the capture go.
    int result = Cy_Component::OnLButtonUp(target, info);
    if (held) {
        Change(pushStatus, previousPushStatus, kReleased);
        onchange_push(info);
        int clicked = 0, caret = 0;
        if (m_context) {
            const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
            (void)context->OnLButtonUp(mouse, ComponentPoint(mouse), &clicked, &caret);
        }
        // A tap (that did not scroll, where the rules ask so) has been
        // given the focus by the component's release: a component that
        // can be typed into shows the soft input panel.
        const int stillTap = !m_rules.panelAfterStillTap || this->touchScrollStatus == CY_STATUS_TOUCHSCROLL_NONE;
        if (Cy_SystemUtil::IsMobileDevice() && previousPushStatus == kPressed && stillTap && m_context &&
            m_context->HasFocus() && !FlagOf(m_readonly) && FlagOf(m_useinputpanel))
            (void)m_context->GetCaret().ShowSip(this, 1);
        if (clicked && (!m_rules.clickInsideOnly || (CanFire(*this, oneditclick) && PointInside(mouse))))
            result = FireEditClick(oneditclick, mouse, caret);
    }
    if (m_context)
        m_context->SetMouseHeld(0);
    return result;
}

template <class Base>
int Cy_TextInputBase<Base>::OnLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    int result = Cy_Component::OnLButtonDblClk(target, info);
    if (!m_context || !this->canvas || (target && target != this->canvas.Get()))
        return result;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    (void)context->OnLButtonDblClk(mouse, ComponentPoint(mouse));
    context->SetMouseHeld(1);
    if (CanFire(*this, oneditdblclick) && (!m_rules.clickInsideOnly || PointInside(mouse)))
        result = FireEditClick(oneditdblclick, mouse, context->Method_GetCaretPos());
    this->Redraw(m_rules.redraw);
    return result;
}

template <class Base>
int Cy_TextInputBase<Base>::OnRButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_edit_pointer::RButtonDown(*this, m_context.Get(), FlagOf(m_usecontextmenu), target, info);
}

template <class Base>
int Cy_TextInputBase<Base>::OnRButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_edit_pointer::RButtonUp(*this, m_context.Get(), FlagOf(m_usecontextmenu),
                                      this->GetUseContextMenuValue(), target, info);
}

template <class Base>
int Cy_TextInputBase<Base>::OnRButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return cy_edit_pointer::RButtonDblClk(*this, m_context.Get(), m_rules.redraw, info);
}

template <class Base>
int Cy_TextInputBase<Base>::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    const int result = Base::OnMouseMove(target, info);
    cy_edit_pointer::MouseMoved(*this, m_context.Get(), m_rules.redraw, target, info);
    return result;
}

template <class Base>
int Cy_TextInputBase<Base>::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    const int result = Base::OnMouseEnter(target, info);
    cy_edit_pseudo::OnHover(*this, target, kHoverInside, info);
    return result;
}

template <class Base>
int Cy_TextInputBase<Base>::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    const int result = Base::OnMouseLeave(target, info);
    cy_edit_pseudo::OnHover(*this, target, kHoverOutside, info);
    return result;
}

// --- the pseudo state ---------------------------------------------------------------------------

template <class Base>
int32_t Cy_TextInputBase<Base>::onchange_push(void* info)
{
    return cy_edit_pseudo::OnPush(*this, m_rules.redraw, info);
}

template <class Base>
int32_t Cy_TextInputBase<Base>::onchange_mouseover(void* info)
{
    return cy_edit_pseudo::OnMouseOver(*this, m_rules.redraw, info);
}

// --- the context menu -------------------------------------------------------------------------

template <class Base>
int Cy_TextInputBase<Base>::GetPopupMenuCommandList(std::vector<Cy_CodeStr>& list)
{
    if (!IsLive())
        return -1;
    int32_t start = 0, end = 0;
    m_context->Method_GetSelect(start, end);
    const bool selected = start != end;
    const bool clipText = IsClipboardFormatAvailable(kClipboardUnicodeText) != 0;
    for (const MenuEntry& entry : kMenu) {
        int32_t code = entry.code;
        if (code == 10 || code == 20)
            code += selected && !m_password ? 1 : 0;
        else if (code == 40)
            code += selected ? 1 : 0;
        else if (code == 30)
            code += clipText ? 1 : 0;
        list.push_back({code, Cy_XString(entry.text)});
    }
    return 0;
}

template <class Base>
int Cy_TextInputBase<Base>::SetPopupMenuCommand(Cy_XString& id)
{
    const int32_t code = Cy_Variant(id).ToInt32();
    if (code % 10 == 0 || !m_context || (m_password && (code / 10 == 1 || code / 10 == 2)))
        return 0;
    const Cy_ObjectPtrT<Cy_TextInputBase> keep(this);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    switch (code / 10) {
    case 1: (void)context->OnCut(); break;
    case 2: (void)context->OnCopy(); break;
    case 3: (void)context->OnPaste(); break;
    case 4: (void)context->OnDelete(); break;
    case 11: (void)context->Method_SetSelect(0, -1); break;
    default: break;
    }
    this->Redraw(m_rules.redraw);
    return 0;
}

// --- drawing and accessibility ---------------------------------------------------------------

template <class Base>
void Cy_TextInputBase<Base>::ApplyBoundExpression(Cy_EditCompCtx& context)
{
    if (!this->expr || this->expr->GetValue().IsEmpty())
        return;
    const Cy_XString result = this->expr->GetValueExec();
    Cy_XString held;
    if (!m_value.IsEmptyOrNull())
        m_value.ToString(held);
    if (strcasecmp(result.GetString(), held.GetString()) != 0) {
        m_value = Cy_Variant(result);
        (void)context.SetValue(result);
    }
}

template <class Base>
int32_t Cy_TextInputBase<Base>::OnDrawCaret(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!this->canvas || !painter || !m_context)
        return -1;
    m_context->PaintCaret(painter);
    return 0;
}

template <class Base>
int Cy_TextInputBase<Base>::AccessibilityMode()
{
    Cy_Object* application = this->GetApplicationObject();
    Cy_Variant mode;
    if (!application || application->GetProperty(Cy_XString("enableaccessibility"), mode) != 0)
        return 0;
    return mode.Deref().ToInt32() == 1 ? 1 : 0;
}

template <class Base>
Cy_XString Cy_TextInputBase<Base>::CharacterAt(int position)
{
    if (m_password)
        return Cy_XString("*");
    // The whole UTF-8 character that the UTF-16 position falls in.
    const Cy_XString shown = GetText();
    const int at = m_context->Assist_Method_ToXPos(position);
    if (at < 0 || at >= shown.GetLength())
        return Cy_XString();
    const int size = std::max(1, CyGetWCharRequireSize(shown.GetString()[at]));
    return shown.Mid(at, std::min(size, shown.GetLength() - at));
}

// --- helpers ----------------------------------------------------------------------------------------

template <class Base>
void Cy_TextInputBase<Base>::Change(int16_t& current, int16_t& previous, int value)
{
    previous = current;
    current = static_cast<int16_t>(value);
}

template <class Base>
int Cy_TextInputBase<Base>::IsDisabled() const
{
    return this->canvas ? !this->IsEnabled() : this->enable == 0;
}

template class Cy_TextInputBase<Cy_Component>;
template class Cy_TextInputBase<Cy_ContainerNcComponent>;
