// Cy_Edit's class, its script surface as rows, the properties it stores
// for its edit context, its style values, the value with its binding, and
// the script natives and exported operations that reach the context.
// Input is in Cy_EditInput.cpp, drawing in Cy_EditPaint.cpp.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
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

Cy_Edit::Cy_Edit() : Cy_TextInputBase(Cy_TextInputRules{})
{
}

Cy_Edit::~Cy_Edit()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

int32_t Cy_Edit::OnCreated()
{
    CreateEditContext(CY_EDITKIND_EDIT);
    return Cy_Component::OnCreated();
}

void Cy_Edit::OnDestroy()
{
    ReleaseTextInputParts();
    cy_widget_events::ReleaseEvents({&oncharend});
    Cy_Component::OnDestroy();
}

// --- what the edit context reads ------------------------------------------------------------

int Cy_Edit::GetEditProp(Cy_EditProp which, Cy_Variant& out) const
{
    if (which == Cy_EditProp::Password) {
        out.SetBoolean(m_password);
        return 1;
    }
    return AnswerInputProp(which, out);
}

Cy_StyleProperty* Cy_Edit::GetEditStyleHolder(const char* name)
{
    return SharedStyleHolder(name);
}

Cy_EventObject* Cy_Edit::GetEditEvent(int eventId)
{
    return eventId == CY_EDITEVENT_CHAREND ? oncharend.Get() : SharedEditEvent(eventId);
}

// Every stored input property reaches the context at once.
void Cy_Edit::InputPropertyChanged(Cy_TextInputChange which)
{
    if (!m_context)
        return;
    switch (which) {
    case Cy_TextInputChange::Ime: (void)m_context->PropSetIme(1); break;
    case Cy_TextInputChange::InputMode: (void)m_context->PropSetInputMode(1); break;
    case Cy_TextInputChange::InputFilter: (void)m_context->PropSetInputFilter(1); break;
    case Cy_TextInputChange::InputType: (void)m_context->PropSetInputType(1); break;
    case Cy_TextInputChange::LengthUnit: (void)m_context->PropSetLengthUnit(1); break;
    case Cy_TextInputChange::MaxLength: (void)m_context->PropSetMaxLength(1); break;
    case Cy_TextInputChange::ReadOnly:
        (void)m_context->PropSetIme(1);
        Redraw(1);
        break;
    }
}

// --- stored properties ------------------------------------------------------------------------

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

// --- style values ------------------------------------------------------------------------------

#define CY_DEFINE_EDIT_STYLE_ACCESSORS(name, slot)                                                              \
    int32_t Cy_Edit::get_##name(Cy_Variant& out) { return ReadStyleValue(name, slot == TabIndentSize, out); }   \
    int32_t Cy_Edit::set_##name(const Cy_Variant& value) { return WriteStyleValue(name, slot == TabIndentSize, value); }
CY_DEFINE_EDIT_STYLE_ACCESSORS(caretcolor, CaretColor)
CY_DEFINE_EDIT_STYLE_ACCESSORS(selectcolor, SelectColor)
CY_DEFINE_EDIT_STYLE_ACCESSORS(selectbackground, SelectBackground)
CY_DEFINE_EDIT_STYLE_ACCESSORS(compositecolor, CompositeColor)
CY_DEFINE_EDIT_STYLE_ACCESSORS(tabindentsize, TabIndentSize)
#undef CY_DEFINE_EDIT_STYLE_ACCESSORS

// --- binding ---------------------------------------------------------------------------------------

int32_t Cy_Edit::set_font(const Cy_Variant& value)
{
    const int32_t result = Cy_Component::set_font(value);
    if (!IsInit()) {
        (void)AmbientPropertyChange(Cy_XString("font"), value);
        (void)RecalcLayout(4);
    }
    return result;
}

// --- exported operations that reach the context --------------------------------------------------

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

int32_t Cy_Edit::method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    using cy_edit_script::LoneStartBelowRange;
    return cy_edit_script::SetSelect(*this, m_context.Get(), 1, LoneStartBelowRange::SelectsNothing, args, argc,
                                     result);
}

int32_t Cy_Edit::method_getViewText(const Cy_Variant*, int, Cy_Variant& result)
{
    if (m_context)
        result = GetValue(1);
    return 0;
}
