// Cy_Edit's class, its script surface as rows, the properties it stores
// for its edit context, its style values, the value with its binding, and
// the script natives and exported operations that reach the context.
// Input is in Cy_EditInput.cpp, drawing in Cy_EditPaint.cpp.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Edit/Cy_EditScriptMethods.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"

#include <cstring>

CY_IMPLEMENT_WIDGET_CLASS(Cy_Edit, Cy_Component, 0, 1)

namespace {

using namespace cy_widget_style_rows;

// Flags of the rows that the design tools read; what they mean is theirs.
constexpr uint32_t kToolFlag2000 = 0x2000;
constexpr uint32_t kToolFlag80 = 0x80;
constexpr int32_t kCodeInteger = 0, kCodeText = 1, kCodeBoolean = 2, kCodeColor = 9, kCodeKeyword = 21,
                  kCodeKeywordSet = 35, kCodeLineType = 100;
constexpr int32_t kNotReadonly = 131;

enum StyleSlot { CaretColor, SelectColor, SelectBackground, CompositeColor, TabIndentSize };

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Edit> {
    static const _MAP_OBJPROP_INFO properties[44];
    static const _MAP_OBJMETHOD_INFO methods[10];
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[5];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Edit>::properties[44] = {
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, kCodeInteger, "", "-9999",
                                                                  kCategoryState, "TabOrder Property", 1),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, kCodeBoolean, "", "true", kCategoryState,
                                                                "TabStop Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Edit, value, 0, kCodeText, "", "", kCategoryText, "Value Property", 1, nullptr),
    Row<&Cy_Edit::get_text>("text", 0x40, kCodeText, "", "", kCategoryText, "Text Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Edit, useime, kToolFlag2000, kCodeKeyword, "Enum", "global", kCategoryBehaviour,
                    "UseIME Property", 1, &g_Enum_UseImeType),
    CY_ACCESSOR_ROW(Row, Cy_Edit, imemode, kToolFlag2000, kCodeKeyword, "Enum", "none", kCategoryBehaviour,
                    "IMEMode Property", 1, &g_Enum_ImeModeType),
    CY_ACCESSOR_ROW(Row, Cy_Edit, password, 0, kCodeBoolean, "", "false", kCategoryBehaviour, "PassWord Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, inputmode, kToolFlag2000, kCodeKeyword, "Enum", "normal", kCategoryBehaviour,
                    "InputMode Property", 1, &g_Enum_InputModeType),
    CY_ACCESSOR_ROW(Row, Cy_Edit, inputfilter, 0x1, kCodeKeywordSet, "EnumMulti", "none", kCategoryBehaviour,
                    "InputFilter Property", 1, &g_Enum_InputFilterType),
    CY_ACCESSOR_ROW(Row, Cy_Edit, inputtype, 0x1, kCodeKeywordSet, "EnumMulti", "normal", kCategoryBehaviour,
                    "InputType Property", 1, &g_Enum_InputType),
    CY_ACCESSOR_ROW(Row, Cy_Edit, useinputpanel, 0, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "Software-based Input Panel Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, displaynulltext, 0, kCodeText, "", "", kCategoryText, "DisplayNullText Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, readonly, kToolFlag2000, kCodeBoolean, "", "false", kCategoryBehaviour,
                    "ReadOnly Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, lengthunit, kToolFlag2000, kCodeKeyword, "Enum", "utf16", kCategoryBehaviour,
                    "LengthUnit Property", 1, &g_Enum_LengthUnit),
    CY_ACCESSOR_ROW(Row, Cy_Edit, maxlength, 0, kCodeInteger, "", "0", kCategoryBehaviour, "MaxLength Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, autoselect, kToolFlag2000, kCodeBoolean, "", "false", kCategoryState,
                    "AutoSelect Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, autoskip, kToolFlag2000, kCodeBoolean, "", "false", kCategoryState,
                    "AutoSkip Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, usecontextmenu, kToolFlag2000, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "UseContextMenu Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, updatebindingvalue, kToolFlag2000, kCodeKeyword, "Enum", "default",
                    kCategoryBehaviour, "UseUpdatingDatset Property", 1, &g_Enum_UpdateBindingValue),
    CY_ACCESSOR_ROW(Row, Cy_Edit, acceptstab, kToolFlag2000 | kToolFlag80, kCodeBoolean, "", "false", kCategoryState,
                    "AcceptsTab Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, acceptsenter, kToolFlag2000 | kToolFlag80, kCodeBoolean, "", "false", kCategoryState,
                    "AcceptsEnter Property", 1, nullptr),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", kStyleRow | kToolFlag80,
                                                                        kCodeLineType, "LineType", "", kCategoryStyle,
                                                                        "FocusBorder Property", 0),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Edit, caretcolor, kCodeColor, "Color", "#00000080", "Caret Color Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Edit, selectcolor, kCodeColor, "Color", "", "Select Color Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Edit, selectbackground, kCodeColor, "Color", "", "Select Background Property",
                    1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Edit, compositecolor, kCodeColor, "Color", "#ffffff80",
                    "Composite Color Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Edit, tabindentsize, 0, "Scalar", "4", "Tab Indent Size Property", 1,
                    &g_Unit_CharSize),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Edit::oneditclick, "oneditclick">("oneditclick( obj:Object, e:lumetra.EditClickEventInfo )"),
    EventRow<&Cy_Edit::onenterdown, "onenterdown">("onenterdown( obj:Object, e:lumetra.KeyEventInfo )", 1,
                                                   kToolFlag80),
    EventRow<&Cy_Edit::oncharend, "oncharend">("oncharend( obj:Object, e:lumetra.EventInfo )", 1, kToolFlag80),
    EventRow<&Cy_Edit::onchar, "onchar">("onchar( obj:Object, e:lumetra.CharEventInfo )"),
    EventRow<&Cy_Edit::canchange, "canchange">("canchange( obj:Object, e:lumetra.ChangeEventInfo )"),
    EventRow<&Cy_Edit::cancharchange, "cancharchange">("cancharchange( obj:Object, e:lumetra.CanCharEventInfo )"),
    EventRow<&Cy_Edit::ontextchange, "ontextchange">("ontextchange( obj:Object, e:lumetra.TextChangeEventInfo )"),
    EventRow<&Cy_Edit::ontextchanged, "ontextchanged">("ontextchanged( obj:Object, e:lumetra.TextChangedEventInfo )"),
    // The description names a change info; the info fired is a select
    // info (begin, end, caret, value), as the edit context fires it.
    EventRow<&Cy_Edit::onchanged, "onchanged">("onchanged(obj:Object,e:lumetra.ChangeEventInfo)"),
    EventRow<&Cy_Edit::oneditdblclick, "oneditdblclick">("oneditdblclick( obj:Object, e:lumetra.EditClickEventInfo )"),
    EventRow<&Cy_Component::oncontextmenu, "oncontextmenu">("oncontextmenu(obj:Object,e:lumetra.ContextEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Edit>::methods[10] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0),
    CyMethodRow<&Cy_Edit::method_getCaretPos>("getCaretPos", "getCaretPos([nPos])", 0, 0, 1, 0),
    CyMethodRow<&Cy_Edit::method_setCaretPos>("setCaretPos", "setCaretPos(nIndex)", 0, 1, 1, 0),
    CyMethodRow<&Cy_Edit::method_getSelect>("getSelect", "getSelect([nBegin[,nEnd]])", 0, 0, 1, 0),
    CyMethodRow<&Cy_Edit::method_setSelect>("setSelect", "setSelect([[nStart][,nEnd]])", 0, 2, 1, 0),
    CyMethodRow<&Cy_Edit::method_getSelectedText>("getSelectedText", "getSelectedText()", 0, 0, 1, 0),
    CyMethodRow<&Cy_Edit::method_setSelectedText>("setSelectedText", "setSelectedText(strText)", 0, 1, 1, 0),
    CyMethodRow<&Cy_Edit::method_isAboveSelected>("isAboveSelected", "isAboveSelected()", 0, 0, 0, 0),
    CyMethodRow<&Cy_Edit::method_getLength>("getLength", "getLength([strLengthunit])", 0, 1, 1, 0),
    CyMethodRow<&Cy_Edit::method_updateToDataset>("updateToDataset", "updateToDataset()", 0, 1, 1, 0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Edit>::status[4] = {CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Edit>::pseudo[5] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE_READONLY};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Edit, Cy_Component, Cy_ScriptTable<Cy_Edit>::properties,
                         Cy_ScriptTable<Cy_Edit>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Edit, Cy_ScriptTable<Cy_Edit>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Edit, Cy_ScriptTable<Cy_Edit>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_Edit::Cy_Edit()
{
    m_usecontextmenu.SetBoolean(1);
    m_useinputpanel.SetBoolean(1);
    readonlyStatus = previousReadonlyStatus = kNotReadonly;
}

Cy_Edit::~Cy_Edit()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

int32_t Cy_Edit::OnCreated()
{
    if (!m_context) {
        m_context = Cy_ObjectPtrT<Cy_EditCompCtx>(new Cy_EditCompCtx);
        if (m_context)
            (void)m_context->SetCompProp(this, CY_EDITKIND_EDIT, 0);
    }
    return Cy_Component::OnCreated();
}

void Cy_Edit::OnDestroy()
{
    if (m_context) {
        // A handler that runs while the context is busy may be what
        // destroys the edit: the context is detached, never left pointing
        // at a freed owner.
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        m_context.Release();
        context->Detach();
    }
    for (Cy_StyleProperty* holder : {&caretcolor, &selectcolor, &selectbackground, &compositecolor, &tabindentsize})
        holder->Destroy();
    for (Cy_ObjectPtrT<Cy_EventObject>* event : {&oneditclick, &onenterdown, &oncharend, &onchar, &ontextchange,
                                                 &canchange, &cancharchange, &ontextchanged, &oneditdblclick,
                                                 &onsetselect, &onchanged}) {
        if (*event) {
            (void)(*event)->ClearScriptHandlers();
            event->Release();
        }
    }
    Cy_Component::OnDestroy();
}

Cy_Canvas* Cy_Edit::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    Cy_Object* madeFor = owner == this ? nullptr : owner;
    const int flags = GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT | (madeFor ? int(CY_CANVAS_SUBWINDOW) : 0);
    if (CreateCanvas(owner, container, madeFor, GetRect(), 0, flags) != 0)
        return nullptr;
    return canvas.Get();
}

// --- what the edit context reads ------------------------------------------------------------

int Cy_Edit::GetEditProp(Cy_EditProp which, Cy_Variant& out) const
{
    auto flag = [&out](const Cy_Variant& held) {
        if (held.IsEmpty())
            return 0;
        out.SetBoolean(held.ToBoolean() == 1);
        return 1;
    };
    switch (which) {
    case Cy_EditProp::Value: out = m_value; return 1;
    case Cy_EditProp::DisplayNullText:
        out = Cy_Variant(m_displayNullText);
        return 1;
    case Cy_EditProp::Password: out.SetBoolean(m_password); return 1;
    case Cy_EditProp::ReadOnly: return flag(m_readonly);
    case Cy_EditProp::AutoSelect: return flag(m_autoselect);
    case Cy_EditProp::AutoSkip: return flag(m_autoskip);
    case Cy_EditProp::AcceptsEnter: return flag(m_acceptsenter);
    case Cy_EditProp::AcceptsTab: return flag(m_acceptstab);
    default: return m_input.Answer(which, out);
    }
}

Cy_StyleProperty* Cy_Edit::GetEditStyleHolder(const char* name)
{
    Cy_StyleProperty* const held[] = {&caretcolor, &selectcolor, &selectbackground, &compositecolor, &tabindentsize};
    const char* const names[] = {"caretcolor", "selectcolor", "selectbackground", "compositecolor", "tabindentsize"};
    for (size_t i = 0; i < std::size(names); ++i)
        if (name && std::strcmp(name, names[i]) == 0)
            return held[i]->IsNotNull() ? held[i] : nullptr;
    return nullptr;
}

Cy_EventObject* Cy_Edit::GetEditEvent(int eventId)
{
    switch (eventId) {
    case CY_EDITEVENT_CHAREND: return oncharend.Get();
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

int Cy_Edit::SetEditValue(const Cy_Variant& value)
{
    m_value = value;
    return 1;
}

// --- stored properties ------------------------------------------------------------------------

int32_t Cy_Edit::get_useime(Cy_Variant& out)
{
    out = Cy_TextInputProps::KeywordName(g_Enum_UseImeType, m_input.useIme);
    return 0;
}

int32_t Cy_Edit::set_useime(const Cy_Variant& value)
{
    m_input.useIme = Cy_TextInputProps::KeywordValue(g_Enum_UseImeType, value);
    if (m_context)
        (void)m_context->PropSetIme(1);
    return 0;
}

int32_t Cy_Edit::get_imemode(Cy_Variant& out)
{
    out = Cy_TextInputProps::KeywordName(g_Enum_ImeModeType, m_input.imeMode);
    return 0;
}

int32_t Cy_Edit::set_imemode(const Cy_Variant& value)
{
    m_input.imeMode = Cy_TextInputProps::KeywordValue(g_Enum_ImeModeType, value);
    if (m_context)
        (void)m_context->PropSetIme(1);
    return 0;
}

int32_t Cy_Edit::get_inputmode(Cy_Variant& out)
{
    out = Cy_TextInputProps::KeywordName(g_Enum_InputModeType, m_input.inputMode);
    return 0;
}

int32_t Cy_Edit::set_inputmode(const Cy_Variant& value)
{
    m_input.inputMode = Cy_TextInputProps::KeywordValue(g_Enum_InputModeType, value);
    if (m_context)
        (void)m_context->PropSetInputMode(1);
    return 0;
}

int32_t Cy_Edit::get_inputfilter(Cy_Variant& out)
{
    out = Cy_Variant(Cy_TextInputProps::KeywordSetText(g_Enum_InputFilterType, m_input.inputFilter));
    return 0;
}

int32_t Cy_Edit::set_inputfilter(const Cy_Variant& value)
{
    const int32_t result = Cy_TextInputProps::LoadKeywordSet(g_Enum_InputFilterType, value, m_input.inputFilter);
    if (result == 0 && m_context)
        (void)m_context->PropSetInputFilter(1);
    return result;
}

int32_t Cy_Edit::get_inputtype(Cy_Variant& out)
{
    out = Cy_Variant(Cy_TextInputProps::KeywordSetText(g_Enum_InputType, m_input.inputType));
    return 0;
}

int32_t Cy_Edit::set_inputtype(const Cy_Variant& value)
{
    const int32_t result = Cy_TextInputProps::LoadKeywordSet(g_Enum_InputType, value, m_input.inputType);
    if (result == 0 && m_context)
        (void)m_context->PropSetInputType(1);
    return result;
}

int32_t Cy_Edit::get_lengthunit(Cy_Variant& out)
{
    out = Cy_TextInputProps::KeywordName(g_Enum_LengthUnit, m_input.lengthUnit);
    return 0;
}

int32_t Cy_Edit::set_lengthunit(const Cy_Variant& value)
{
    m_input.lengthUnit = Cy_TextInputProps::KeywordValue(g_Enum_LengthUnit, value);
    if (m_context)
        (void)m_context->PropSetLengthUnit(1);
    return 0;
}

int32_t Cy_Edit::get_maxlength(Cy_Variant& out)
{
    out = Cy_Variant(m_input.maxLength);
    return 0;
}

int32_t Cy_Edit::set_maxlength(const Cy_Variant& value)
{
    const int32_t length = value.Deref().ToInt32();
    m_input.maxLength = length < 1 ? 0 : length;
    if (m_context)
        (void)m_context->PropSetMaxLength(1);
    return 0;
}

int32_t Cy_Edit::get_updatebindingvalue(Cy_Variant& out)
{
    out = Cy_TextInputProps::KeywordName(g_Enum_UpdateBindingValue, m_input.updateBindingValue);
    return 0;
}

int32_t Cy_Edit::set_updatebindingvalue(const Cy_Variant& value)
{
    m_input.updateBindingValue = Cy_TextInputProps::KeywordValue(g_Enum_UpdateBindingValue, value);
    return 0;
}

int32_t Cy_Edit::get_password(Cy_Variant& out)
{
    out.SetBoolean(m_password);
    return 0;
}

int32_t Cy_Edit::set_password(const Cy_Variant& value)
{
    const int32_t on = value.Deref().ToBoolean() == 1 ? 1 : 0;
    if (on == m_password)
        return 0;
    m_password = on;
    if (m_context) {
        (void)m_context->PropSetPassWord(1);
        Redraw(1);
    }
    return 0;
}

int32_t Cy_Edit::get_displaynulltext(Cy_Variant& out)
{
    out = Cy_Variant(m_displayNullText);
    return 0;
}

int32_t Cy_Edit::set_displaynulltext(const Cy_Variant& value)
{
    m_displayNullText = value.Deref().ToString();
    if (m_context)
        Redraw(1);
    return 0;
}

int32_t Cy_Edit::get_readonly(Cy_Variant& out)
{
    out.SetBoolean(FlagOf(m_readonly));
    return 0;
}

int32_t Cy_Edit::set_readonly(const Cy_Variant& value)
{
    const int on = value.Deref().ToBoolean() == 1 ? 1 : 0;
    if (on == FlagOf(m_readonly))
        return 0;
    m_readonly.SetBoolean(on);
    Change(readonlyStatus, previousReadonlyStatus, on ? int(CY_STATUS_READONLY) : kNotReadonly);
    onchange_readonly(nullptr);
    if (m_context) {
        (void)m_context->PropSetIme(1);
        Redraw(1);
    }
    return 0;
}

#define CY_DEFINE_EDIT_FLAG_ACCESSORS(name)                   \
    int32_t Cy_Edit::get_##name(Cy_Variant& out)              \
    {                                                         \
        out.SetBoolean(FlagOf(m_##name));                     \
        return 0;                                             \
    }                                                         \
    int32_t Cy_Edit::set_##name(const Cy_Variant& value)      \
    {                                                         \
        m_##name.SetBoolean(value.Deref().ToBoolean() == 1);  \
        return 0;                                             \
    }
CY_EDIT_FLAG_PROPERTIES(CY_DEFINE_EDIT_FLAG_ACCESSORS)
#undef CY_DEFINE_EDIT_FLAG_ACCESSORS

// --- style values ------------------------------------------------------------------------------

Cy_Object* Cy_Edit::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = nullptr;
    if (slot == TabIndentSize)
        value = new Cy_Scalar(this);
    else
        value = new Cy_Color(this);
    return holder.InitNewObject(this, value);
}

int32_t Cy_Edit::GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out)
{
    out.SetObject(HeldStyleValue(holder, slot), 0);
    return 0;
}

int32_t Cy_Edit::SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, slot); });
    if (!m_context)
        return 0;
    // A new tab width changes where every character after a tab lies.
    if (slot == TabIndentSize) {
        m_context->SetTabIndentSize();
        m_context->RebuildLineInfo();
    }
    Redraw(1);
    return 0;
}

#define CY_DEFINE_EDIT_STYLE_ACCESSORS(name, slot)                                                 \
    int32_t Cy_Edit::get_##name(Cy_Variant& out) { return GetStyleSlot(name, slot, out); }        \
    int32_t Cy_Edit::set_##name(const Cy_Variant& value) { return SetStyleSlot(name, slot, value); }
CY_DEFINE_EDIT_STYLE_ACCESSORS(caretcolor, CaretColor)
CY_DEFINE_EDIT_STYLE_ACCESSORS(selectcolor, SelectColor)
CY_DEFINE_EDIT_STYLE_ACCESSORS(selectbackground, SelectBackground)
CY_DEFINE_EDIT_STYLE_ACCESSORS(compositecolor, CompositeColor)
CY_DEFINE_EDIT_STYLE_ACCESSORS(tabindentsize, TabIndentSize)
#undef CY_DEFINE_EDIT_STYLE_ACCESSORS

// --- the value ---------------------------------------------------------------------------------

int32_t Cy_Edit::get_value(Cy_Variant& out)
{
    out = GetValue(0);
    return 0;
}

int32_t Cy_Edit::set_value(const Cy_Variant& value)
{
    (void)SetValue(value.Deref(), 1);
    return 0;
}

int32_t Cy_Edit::get_text(Cy_Variant& out)
{
    out = Cy_Variant(GetText());
    return 0;
}

int Cy_Edit::SetValue(const Cy_Variant& value, int fire)
{
    m_value = value;
    if (!m_context)
        return 1;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int result = context->SetValue(value, fire);
    if (result)
        Redraw(1);
    return result;
}

int Cy_Edit::SetValue(const Cy_XString& text, int mode)
{
    m_value = Cy_Variant(text);
    if (!m_context)
        return 1;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int result = mode ? context->SetText(text) : context->SetValue(text);
    if (result)
        Redraw(1);
    return result;
}

Cy_Variant Cy_Edit::GetValue(int asText)
{
    if (asText)
        return Cy_Variant(GetText());
    return m_context ? m_context->GetValue() : m_value;
}

Cy_XString Cy_Edit::GetText()
{
    return m_context ? m_context->GetText() : Cy_XString();
}

int Cy_Edit::UpdateToDataset()
{
    if (!m_context) {
        Cy_Variant written(m_value);
        return ChangePropertyValue(Cy_XString("value"), written) == -1 ? 0 : 1;
    }
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int result = context->UpdateToDataset();
    if (!result)
        Redraw(1);
    return result;
}

int Cy_Edit::UpdateToDataset(const Cy_Variant& value)
{
    if (!m_context) {
        Cy_Variant written(value);
        if (ChangePropertyValue(Cy_XString("value"), written) == -1)
            return 0;
        m_value = value;
        return 1;
    }
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int result = context->UpdateToDataset(value);
    if (result)
        Redraw(1);
    return result;
}

// --- binding -------------------------------------------------------------------------------------

Cy_Variant Cy_Edit::GetBindableProperties()
{
    return Cy_Variant(Cy_XString("value"));
}

int Cy_Edit::NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int)
{
    if (propertyName != "value")
        return -1;
    Cy_Variant cell;
    if (dataset && dataset->IsInstanceOf(Cy_Dataset::_TypeCode()))
        (void)static_cast<Cy_Dataset*>(dataset)->GetColumn(row, column, cell, -1);
    (void)SetValue(cell, 0);
    return 0;
}

void Cy_Edit::SetForceEnable(int force, const Cy_XString& propertyName)
{
    if (propertyName != "value")
        return;
    enableGate = force;
    (void)SetEnable(IsParentEnabled(force) ? force : 0);
}

int32_t Cy_Edit::AmbientPropertyChange(const Cy_XString& name, const Cy_Variant&)
{
    if (name == "font" && m_context)
        m_context->RebuildLineInfo();
    return 0;
}

int32_t Cy_Edit::set_padding(const Cy_Variant& value)
{
    const int32_t result = Cy_Component::set_padding(value);
    if (!IsInit())
        (void)RecalcLayout(4);
    return result;
}

int32_t Cy_Edit::set_font(const Cy_Variant& value)
{
    const int32_t result = Cy_Component::set_font(value);
    if (!IsInit()) {
        (void)AmbientPropertyChange(Cy_XString("font"), value);
        (void)RecalcLayout(4);
    }
    return result;
}

int32_t Cy_Edit::set_align(const Cy_Variant& value)
{
    const int32_t result = Cy_Component::set_align(value);
    if (!IsInit())
        (void)RecalcLayout(4);
    return result;
}

// --- exported operations that reach the context --------------------------------------------------

int Cy_Edit::GetCaretPos()
{
    return m_context ? m_context->Method_GetCaretPos() : -1;
}

int Cy_Edit::SetCaretPos(int pos)
{
    if (m_context)
        (void)m_context->Method_SetCaretPos(pos);
    return 0;
}

void Cy_Edit::GetSelect(int& start, int& end, int& caret)
{
    start = end = caret = 0;
    if (!m_context)
        return;
    m_context->Method_GetSelect(start, end);
    caret = m_context->Assist_Method_ToScriptPos(m_context->GetCaretPos().index);
}

void Cy_Edit::SetSelect(int start, int end, int caret)
{
    if (!m_context)
        return;
    (void)m_context->Method_SetSelect(start, end);
    if (caret >= 0)
        (void)m_context->Method_SetCaretPos(caret);
}

void Cy_Edit::InsertText(const Cy_XString& text, int pos)
{
    if (m_context)
        (void)m_context->Method_InsetText(text, pos);
}

Cy_XString Cy_Edit::GetSelectedText(int start, int end)
{
    if (!m_context)
        return Cy_XString();
    if (start >= 0 && end >= 0)
        (void)m_context->Method_SetSelect(start, end);
    return m_context->Method_GetSelectedText();
}

// --- script natives ------------------------------------------------------------------------------
// Each answers 0 with the result untouched while the edit is not live.

int32_t Cy_Edit::method_getCaretPos(const Cy_Variant*, int, Cy_Variant& result)
{
    return cy_edit_script::GetCaretPos(m_context.Get(), result);
}

int32_t Cy_Edit::method_setCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_edit_script::SetCaretPos(*this, m_context.Get(), 1, args, argc, result);
}

int32_t Cy_Edit::method_getSelect(const Cy_Variant*, int, Cy_Variant& result)
{
    return cy_edit_script::GetSelect(m_context.Get(), result);
}

int32_t Cy_Edit::method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    using cy_edit_script::LoneStartBelowRange;
    return cy_edit_script::SetSelect(*this, m_context.Get(), 1, LoneStartBelowRange::SelectsNothing, args, argc,
                                     result);
}

int32_t Cy_Edit::method_getSelectedText(const Cy_Variant*, int, Cy_Variant& result)
{
    return cy_edit_script::GetSelectedText(m_context.Get(), result);
}

int32_t Cy_Edit::method_setSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_edit_script::SetSelectedText(*this, m_context.Get(), 1, args, argc, result);
}

int32_t Cy_Edit::method_isAboveSelected(const Cy_Variant*, int, Cy_Variant& result)
{
    return cy_edit_script::IsAboveSelected(m_context.Get(), result);
}

int32_t Cy_Edit::method_getLength(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_edit_script::GetLength(m_context.Get(), m_input.lengthUnit, args, argc, result);
}

int32_t Cy_Edit::method_updateToDataset(const Cy_Variant*, int, Cy_Variant& result)
{
    if (m_context)
        result.SetBoolean(UpdateToDataset() ? 1 : 0);
    return 0;
}

int32_t Cy_Edit::method_getViewText(const Cy_Variant*, int, Cy_Variant& result)
{
    if (m_context)
        result = GetValue(1);
    return 0;
}

// --- helpers ----------------------------------------------------------------------------------------

void Cy_Edit::Change(int16_t& current, int16_t& previous, int value)
{
    previous = current;
    current = static_cast<int16_t>(value);
}

int Cy_Edit::IsDisabled() const
{
    return canvas ? !IsEnabled() : enable == 0;
}
