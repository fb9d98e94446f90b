// Cy_MaskEdit's class, its script surface as rows, the mask options it
// stores for its edit context, the value as a script reads it, and the
// focus handlers that keep the engine's mask in step with the focus. The
// rest (keys, typed text, mouse, menu, drawing, binding, the caret and
// selection natives) is the single-line edit's.
#include "lumwidgets/Edit/Cy_MaskEdit.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <cmath>
#include <string>

CY_IMPLEMENT_WIDGET_CLASS(Cy_MaskEdit, Cy_Component, 0, 1)

namespace {

using namespace cy_widget_style_rows;

constexpr uint32_t kToolFlag2000 = 0x2000;
constexpr uint32_t kToolFlag80 = 0x80;
// A row with kCodeKeyword also carries its keyword table as the last argument; the rows of the
// other kinds written with the accessor macro pass nullptr there.
constexpr int32_t kCodeInteger = 0, kCodeText = 1, kCodeBoolean = 2, kCodeColor = 9, kCodeKeyword = 21,
                  kCodeLineType = 100;

// A keyword's value from a text; a name the table does not know gives
// fallback.
int32_t KeywordOf(const Cy_EnumInfo& table, const Cy_Variant& value, int32_t fallback)
{
    // An empty text takes the fallback without a look-up. The fallback differs by property:
    // clearing limitbymask stores 2, clearing locale stores -1, and clearing type, clipmode or
    // trimtype stores 0.
    const Cy_XString name = value.Deref().ToString();
    return name.IsEmpty() ? fallback : table.ConvToValue(name.GetString(), fallback);
}

Cy_XString TextOrNull(const Cy_Variant& value)
{
    // An empty variant becomes an empty string here and does not go through ToString, so clearing
    // mask or maskchar from a script does not depend on how an empty value converts to text.
    const Cy_Variant& v = value.Deref();
    return v.IsEmpty() ? Cy_XString() : v.ToString();
}

}  // namespace

// Its rows reach accessors of its own and, for what it takes from the
// single-line edit as it is, the edit's.
template <>
struct Cy_ScriptTable<Cy_MaskEdit> {
    // The bounds here and at the definitions must change together with the rows. One row too many
    // does not compile, but one too few would leave a blank row at the end of the table.
    static const _MAP_OBJPROP_INFO properties[41];
    static const _MAP_OBJMETHOD_INFO methods[9];
};

// The getter and the setter of a row may come from different classes: value is read through the
// mask edit, which turns numbers into doubles, and written through the edit's set_value. The text
// row has a getter alone and is read-only. A row naming Cy_Edit or Cy_Component runs that class's
// accessor as it is, so changing such an accessor also changes the mask edit.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_MaskEdit>::properties[41] = {
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, kCodeInteger, "", "-9999",
                                                                  kCategoryState, "TabOrder Property", 1),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, kCodeBoolean, "", "true", kCategoryState,
                                                                "TabStop Property", 1),
    Row<&Cy_MaskEdit::get_value, &Cy_Edit::set_value>("value", 0, kCodeText, "", "", kCategoryText, "Value Property",
                                                      1),
    Row<&Cy_Edit::get_text>("text", 0x40, kCodeText, "", "", kCategoryText, "Text Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Edit, displaynulltext, 0, kCodeText, "", "", kCategoryText, "DisplayNullText Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, readonly, kToolFlag2000, kCodeBoolean, "", "false", kCategoryBehaviour,
                    "ReadOnly Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_MaskEdit, type, kToolFlag2000, kCodeKeyword, "Enum", "number", kCategoryState,
                    "Type Property", 1, &g_Enum_MaskEditType),
    CY_ACCESSOR_ROW(Row, Cy_MaskEdit, mask, 0, kCodeText, "", "", kCategoryState, "Mask Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_MaskEdit, maskchar, 0, kCodeText, "", "_", kCategoryState, "MaskChar Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_MaskEdit, clipmode, kToolFlag2000, kCodeKeyword, "Enum", "includespace", kCategoryState,
                    "ClipMode Property", 1, &g_Enum_ClipModeType),
    CY_ACCESSOR_ROW(Row, Cy_MaskEdit, trimtype, kToolFlag2000, kCodeKeyword, "Enum", "none", kCategoryState,
                    "TrimType Property", 1, &g_Enum_TrimType),
    CY_ACCESSOR_ROW(Row, Cy_Edit, autoselect, kToolFlag2000, kCodeBoolean, "", "false", kCategoryState,
                    "AutoSelect Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, autoskip, kToolFlag2000, kCodeBoolean, "", "false", kCategoryState,
                    "AutoSkip Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, usecontextmenu, kToolFlag2000, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "UseContextMenu Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, updatebindingvalue, kToolFlag2000, kCodeKeyword, "Enum", "default",
                    kCategoryBehaviour, "UseUpdatingDatset Property", 1, &g_Enum_UpdateBindingValue),
    CY_ACCESSOR_ROW(Row, Cy_MaskEdit, limitbymask, kToolFlag2000, kCodeKeyword, "Enum", "decimal", kCategoryBehaviour,
                    "Limit By Mask Property", 1, &g_Enum_LimitByMask),
    CY_ACCESSOR_ROW(Row, Cy_Edit, acceptstab, kToolFlag2000 | kToolFlag80, kCodeBoolean, "", "false", kCategoryState,
                    "AcceptsTab Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Edit, acceptsenter, kToolFlag2000 | kToolFlag80, kCodeBoolean, "", "false", kCategoryState,
                    "AcceptsEnter Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_MaskEdit, locale, 0x100, kCodeKeyword, "Enum", "", kCategoryBehaviour, "Locale Property",
                    1, &g_Enum_LocaleCodeStyle),
    CY_ACCESSOR_ROW(Row, Cy_Edit, useinputpanel, 0, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "Software-based Input Panel Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Edit, caretcolor, kCodeColor, "Color", "#00000080", "CaretColor Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Edit, selectcolor, kCodeColor, "Color", "", "SelectColor Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Edit, selectbackground, kCodeColor, "Color", "#00000080",
                    "SelectBackground Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Edit, compositecolor, kCodeColor, "Color", "#ffffff80",
                    "CompositeColor Property", 1, nullptr),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", kStyleRow | kToolFlag80,
                                                                        kCodeLineType, "LineType", "", kCategoryStyle,
                                                                        "FocusBorder Property", 0),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Edit::oneditclick, "oneditclick">("oneditclick( obj:Object, e:lumetra.EditClickEventInfo )"),
    EventRow<&Cy_Edit::onenterdown, "onenterdown">("onenterdown( obj:Object, e:lumetra.KeyEventInfo )", 1,
                                                   kToolFlag80),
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

// getLength is the one method here with a body of its own; setFocus is the component's and the
// others are the edit's. In setSelect([nBegin[,nEnd]]) the 0 and 2 after the signature match the
// least and the most arguments it takes.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_MaskEdit>::methods[9] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Edit::method_getCaretPos>("getCaretPos", "getCaretPos()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Edit::method_setCaretPos>("setCaretPos", "setCaretPos([nIndex])", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Edit::method_getSelect>("getSelect", "getSelect()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Edit::method_setSelect>("setSelect", "setSelect([nBegin[,nEnd]])", 0, 2, 1, 0x0),
    CyMethodRow<&Cy_Edit::method_getSelectedText>("getSelectedText", "getSelectedText()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Edit::method_isAboveSelected>("isAboveSelected", "isAboveSelected()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_MaskEdit::method_getLength>("getLength", "getLength([strType])", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Edit::method_updateToDataset>("updateToDataset", "updateToDataset()", 0, 1, 1, 0x0),
};

// The maps name Cy_Component as the parent although the code builds on Cy_Edit. The tables above
// therefore list the edit's properties, events and methods one by one; a row added to the edit has
// to be added there too if the mask edit is to offer it.
CY_IMPLEMENT_MEMBER_MAPS(Cy_MaskEdit, Cy_Component, Cy_ScriptTable<Cy_MaskEdit>::properties,
                         Cy_ScriptTable<Cy_MaskEdit>::methods)

// --- construction and lifecycle ------------------------------------------------------------

Cy_MaskEdit::Cy_MaskEdit() = default;

Cy_MaskEdit::~Cy_MaskEdit() = default;

int32_t Cy_MaskEdit::OnCreated()
{
    // A context that already exists is kept, together with the text it holds. The new one is tied
    // to this component and given the mask edit kind before the base class runs its own creation.
    if (!m_context) {
        m_context = Cy_ObjectPtrT<Cy_EditCompCtx>(new Cy_EditCompCtx);
        if (m_context)
            (void)m_context->SetCompProp(this, CY_EDITKIND_MASKEDIT, 0);
    }
    // This goes straight to Cy_Component and passes over Cy_Edit's OnCreated, so anything added to
    // the edit's version has to be repeated here if the mask edit needs it.
    return Cy_Component::OnCreated();
}

// --- what the edit context reads ------------------------------------------------------------

int Cy_MaskEdit::GetEditProp(Cy_EditProp which, Cy_Variant& out) const
{
    // The setters further down tell the context that an option changed without handing it the new
    // value, and the context reads that value here. A setter must therefore store its member
    // before it calls the context. The answer 1 means that `out` was filled; options not listed go
    // to the edit.
    switch (which) {
    case Cy_EditProp::MaskType: out = Cy_Variant(m_type); return 1;
    case Cy_EditProp::Mask:
        // The same question has two answers. While focused, the context gets the editing mask, in
        // which a number's 0 places are #; otherwise it gets the mask as set. With type number and
        // mask "#,##0.00" that is "#,###.##" against "#,##0.00". The focus handlers rely on this
        // and change focusStatus before they call the context.
        out = Cy_Variant(focusStatus == CY_STATUS_FOCUSED ? m_editingMask : m_mask);
        return 1;
    case Cy_EditProp::MaskChar: out = Cy_Variant(m_maskChar); return 1;
    // The clip mode goes out as a boolean, unlike the trim type and the mask limit, which go out
    // as their numbers.
    case Cy_EditProp::ClipMode: out.SetBoolean(m_clipMode); return 1;
    case Cy_EditProp::TrimType: out = Cy_Variant(m_trimType); return 1;
    case Cy_EditProp::LimitByMask: out = Cy_Variant(m_limitByMask); return 1;
    case Cy_EditProp::LocaleCode: out = Cy_Variant(m_locale); return 1;
    case Cy_EditProp::Locale: {
        Cy_XString locale;
        // GetLocaleString is not const, hence the cast. It gets a fresh empty string, which its
        // fallback to the component's locale depends on.
        const_cast<Cy_MaskEdit*>(this)->GetLocaleString(locale);
        out = Cy_Variant(locale);
        return 1;
    }
    case Cy_EditProp::DisplayComma: out = Cy_Variant(m_displayComma); return 1;
    default: return Cy_Edit::GetEditProp(which, out);
    }
}

void Cy_MaskEdit::GetLocaleString(Cy_XString& out)
{
    // -1 means that no locale was set on this component. In that case, or when the code has no
    // name in the table, the component's own look-up fills the string. The emptiness test also
    // sees what the caller passed in: with no locale set, a string that is already filled comes
    // back unchanged, so callers should hand over an empty one.
    if (m_locale != -1)
        out = g_Enum_LocaleCode.ConvToName(m_locale);
    if (out.IsEmpty())
        Cy_Component::GetLocaleString(out);
}

// --- focus -------------------------------------------------------------------------------------

void Cy_MaskEdit::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    using namespace cy_widget_events;
    // The onsetfocus handler may release the component, and everything after the event still uses
    // its members.
    const Cy_ObjectPtrT<Cy_MaskEdit> keep(this);
    // Without a target the event fires unconditionally; with one, the canvas decides. It fires
    // before the focus is checked, so a handler can still send the focus elsewhere.
    if (!target || target->CanFireFocusEvent(1))
        (void)Fire<Cy_SetFocusEventInfo>(*this, onsetfocus, RecordOf(info));
    // If the handler moved the focus or the canvas is gone, the component must not mark itself
    // focused, or it would go on answering with the editing mask.
    if (!canvas || GetFocus() != canvas.Get())
        return;
    // The status changes before the context hears of the focus, because GetEditProp picks the
    // editing mask by it.
    Change(focusStatus, previousFocusStatus, CY_STATUS_FOCUSED);
    onchange_focus(info);
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        // The record is cast to the focus argument only when it is at least that large; a missing
        // or shorter one reaches the context as null.
        CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
        (void)context->OnSetFocus(record && record->size >= sizeof(CY_WINMSG_FOCUS_ARG)
                                      ? static_cast<CY_WINMSG_FOCUS_ARG*>(record)
                                      : nullptr);
    }
}

void Cy_MaskEdit::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    using namespace cy_widget_events;
    // The component is held because onkillfocus, the context's work and SetFocus below can all run
    // code that lets it go.
    const Cy_ObjectPtrT<Cy_MaskEdit> keep(this);
    if (!target || target->CanFireFocusEvent(0))
        (void)Fire<Cy_KillFocusEventInfo>(*this, onkillfocus, RecordOf(info));
    // The component counts as unfocused only once the focus is really off its canvas. This comes
    // before the context's OnKillFocus, so the context then reads the mask as set, with its 0
    // places, and no longer the editing mask.
    if (!canvas || GetFocus() != canvas.Get()) {
        Change(focusStatus, previousFocusStatus, CY_STATUS_UNFOCUSED);
        onchange_focus(info);
    }
    // Without a context there is nothing to commit or refuse, so the focus may leave.
    int letGo = 1;
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        // As for the single-line edit: only a canchange that refused a
        // changed text keeps the focus; a column that refuses the write
        // has the text put back but lets the user leave.
        const int asked = context->GetValueText() != context->GetBackupValueText() && CanFire(*this, canchange);
        CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
        // The focus is kept only when the context answers 0 and canchange was asked. With 0 and an
        // unchanged text, `asked` is 0 and letGo becomes 1. `asked` has to be worked out before
        // this call, which may change the texts it compares.
        letGo = context->OnKillFocus(record && record->size >= sizeof(CY_WINMSG_FOCUS_ARG)
                                         ? static_cast<CY_WINMSG_FOCUS_ARG*>(record)
                                         : nullptr) ||
                !asked;
    }
    // The key navigation note is cleared even when the focus is about to be taken back.
    NoteKeyNavigation(0);
    if (!letGo) {
        (void)SetFocus();
        // Returning here leaves a held capture in place, since the component goes on being edited.
        return;
    }
    // A capture kept past the loss of focus would go on drawing pointer messages to this canvas.
    if (HoldsCapture())
        canvas->ReleaseCapture();
}

int Cy_MaskEdit::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // The edit's key handling fires script events, and the key is noted on this component after
    // they return.
    const Cy_ObjectPtrT<Cy_MaskEdit> keep(this);
    const int result = Cy_Edit::OnKeyDown(target, info);
    const int key = cy_widget_events::VirtualKeyOf(cy_widget_events::RecordOf(info));
    // 8, 37, 39 and 46 are the virtual-key codes of Backspace, Left, Right and Delete. After any
    // other key the navigation note is cleared, which lets GetAccessibleRole answer text again.
    // This runs after the edit's handler, so it overrides a note made there for such a key.
    if (key != 8 && key != 37 && key != 39 && key != 46)
        NoteKeyNavigation(0);
    return result;
}

int Cy_MaskEdit::GetAccessibleRole(int)
{
    // The condition groups as (not navigating and not static) ? text : static text, so either one
    // alone makes it static text. Unlike the edit's version, this one does not ask whether the
    // component is part of a combo box.
    return !m_keyNavigation && !RequestOperationChildCtrl(this, 1) ? kRoleText : kRoleStaticText;
}

// --- the value ---------------------------------------------------------------------------------

int32_t Cy_MaskEdit::get_value(Cy_Variant& out)
{
    // The value is fetched once and stored in `out` before any conversion, so each early return
    // leaves the unconverted value with the caller.
    const Cy_Variant value = GetValue(0);
    out = value;
    // An emptied number field reads as empty text and is not sent through the conversion, so a
    // script can tell it from a number that was typed.
    const bool emptyText = value.GetTag() == CY_VT_STRING && value.ToString().IsEmpty();
    if (m_type != CY_MASKEDIT_NUMBER || value.IsEmptyOrNull() || emptyText)
        return 0;
    // A number reads as a DOUBLE; a text that is no number stays text.
    const double number = value.ToDouble();
    // A text that does not convert shows up as NaN. With type number, "12.5" reads as the double
    // 12.5, while a text that gives NaN is returned as it stands.
    if (!std::isnan(number))
        out = Cy_Variant(number);
    return 0;
}

Cy_Variant Cy_MaskEdit::GetValueString()
{
    // Until OnCreated has made the context, the value lives in m_value; from then on the context's
    // text is the one that counts.
    return m_context ? Cy_Variant(m_context->GetValueText()) : m_value;
}

// --- the mask options ----------------------------------------------------------------------------

void Cy_MaskEdit::ComputeEditingMask()
{
    // The work is done on a copy, so m_mask keeps the mask as the script set it. For type number
    // each 0 becomes #, as in "#,##0.00" to "#,###.##"; for the other types the editing mask
    // equals the mask.
    std::string mask(m_mask.GetString(), size_t(m_mask.GetLength()));
    if (m_type == CY_MASKEDIT_NUMBER)
        for (char& c : mask)
            if (c == '0')
                c = '#';
    m_editingMask = Cy_XString(mask.data(), int(mask.size()));
}

int32_t Cy_MaskEdit::get_type(Cy_Variant& out)
{
    // Scripts see the keyword's name, while the member holds its number.
    out = Cy_Variant(g_Enum_MaskEditType.ConvToName(m_type));
    return 0;
}

int32_t Cy_MaskEdit::set_type(const Cy_Variant& value)
{
    // The old type is kept for two uses: to skip the context when nothing changed, and to tell
    // PropSetType which type it is leaving.
    const int32_t previous = m_type;
    m_type = KeywordOf(g_Enum_MaskEditType, value, 0);
    if (m_context && previous != m_type) {
        // This local reference keeps the context alive through the call even if the component
        // drops its own meanwhile.
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->PropSetType(previous, 1);
        Redraw(1);
    }
    return 0;
}

int32_t Cy_MaskEdit::get_mask(Cy_Variant& out)
{
    // A script gets the mask as it was set, also while the field is focused and the context works
    // with the editing mask.
    out = Cy_Variant(m_mask);
    return 0;
}

int32_t Cy_MaskEdit::set_mask(const Cy_Variant& value)
{
    // There is no test for an unchanged mask: setting the same one again still reaches the context
    // and repaints, unlike maskchar.
    m_mask = TextOrNull(value);
    // While m_maskLock is nonzero the editing mask keeps its earlier content, although m_mask has
    // already changed. When it is recomputed, that must happen before PropSetMask, because a
    // focused context reads the editing mask.
    if (!m_maskLock)
        ComputeEditingMask();
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->PropSetMask(1);
        Redraw(1);
    }
    return 0;
}

int32_t Cy_MaskEdit::get_maskchar(Cy_Variant& out)
{
    out = Cy_Variant(m_maskChar);
    return 0;
}

int32_t Cy_MaskEdit::set_maskchar(const Cy_Variant& value)
{
    const Cy_XString text = TextOrNull(value);
    // Setting the same character again ends here, so the context does not rebuild its text and
    // nothing is repainted.
    if (text == m_maskChar)
        return 0;
    m_maskChar = text;
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->PropSetMaskChar(1);
        Redraw(1);
    }
    return 0;
}

int32_t Cy_MaskEdit::get_clipmode(Cy_Variant& out)
{
    out = Cy_Variant(g_Enum_ClipModeType.ConvToName(m_clipMode));
    return 0;
}

int32_t Cy_MaskEdit::set_clipmode(const Cy_Variant& value)
{
    const int32_t previous = m_clipMode;
    m_clipMode = KeywordOf(g_Enum_ClipModeType, value, 0);
    // Before creation the keyword is just stored, and the context can read it later through
    // GetEditProp. A change made afterwards is passed on without a repaint from here.
    if (m_context && previous != m_clipMode)
        (void)m_context->PropSetClipMode(0);
    return 0;
}

int32_t Cy_MaskEdit::get_trimtype(Cy_Variant& out)
{
    out = Cy_Variant(g_Enum_TrimType.ConvToName(m_trimType));
    return 0;
}

int32_t Cy_MaskEdit::set_trimtype(const Cy_Variant& value)
{
    const int32_t previous = m_trimType;
    // An empty or unknown name stores 0, so a misspelt keyword replaces the earlier setting
    // instead of leaving it.
    m_trimType = KeywordOf(g_Enum_TrimType, value, 0);
    if (m_context && previous != m_trimType)
        (void)m_context->PropSetTrimType(0);
    return 0;
}

int32_t Cy_MaskEdit::get_limitbymask(Cy_Variant& out)
{
    out = Cy_Variant(g_Enum_LimitByMask.ConvToName(m_limitByMask));
    return 0;
}

int32_t Cy_MaskEdit::set_limitbymask(const Cy_Variant& value)
{
    const int32_t previous = m_limitByMask;
    // The fallback is 2 here, not the 0 that type, clipmode and trimtype use.
    m_limitByMask = KeywordOf(g_Enum_LimitByMask, value, 2);
    if (m_context && previous != m_limitByMask)
        (void)m_context->PropSetLimitByMask(1);
    return 0;
}

int32_t Cy_MaskEdit::get_locale(Cy_Variant& out)
{
    // Unset, the result is left as the caller gave it.
    if (m_locale != -1)
        out = Cy_Variant(g_Enum_LocaleCode.ConvToName(m_locale));
    return 0;
}

int32_t Cy_MaskEdit::set_locale(const Cy_Variant& value)
{
    const int32_t previous = m_locale;
    // An empty or unknown name gives -1, which takes the component back to the locale that
    // Cy_Component::GetLocaleString finds.
    m_locale = KeywordOf(g_Enum_LocaleCode, value, -1);
    if (m_context && previous != m_locale) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->PropSetLocale(1);
        Redraw(1);
    }
    return 0;
}

int32_t Cy_MaskEdit::get_displaycomma(Cy_Variant& out)
{
    out.SetBoolean(m_displayComma);
    return 0;
}

int32_t Cy_MaskEdit::set_displaycomma(const Cy_Variant& value)
{
    // The value is brought to exactly 0 or 1, so the comparison below works on like values. A
    // conversion that answers anything but 1 counts as off.
    const int32_t on = value.Deref().ToBoolean() == 1 ? 1 : 0;
    if (on == m_displayComma)
        return 0;
    m_displayComma = on;
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->PropSetDisplayComma(1);
        Redraw(1);
    }
    return 0;
}

// --- script natives -------------------------------------------------------------------------------

int32_t Cy_MaskEdit::method_getLength(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!m_context)
        return 0;
    // The unit's name goes to the context unresolved, and without exactly one argument an empty
    // name is sent. This differs from cy_edit_script::GetLength, which looks the name up itself
    // and measures the context's GetText.
    const Cy_XString unit = argc == 1 ? args[0].Deref().ToString() : Cy_XString();
    result = Cy_Variant(m_context->Method_GetLength(unit));
    return 0;
}
