// The check box's class, its script surface as rows, its style values,
// the value with its true and false values, the toggle, the binding to a
// dataset column, the select status and what accessibility clients ask.
// Input and the state machines are in Cy_CheckBoxInput.cpp, painting in
// Cy_CheckBoxPaint.cpp.
#include "lumwidgets/Button/Cy_CheckBox.h"

#include "lumwidgets/Common/Cy_ValueBinding.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"
#include "lumdata/Cy_Dataset.h"

// Holds the check box's value and keeps it in step with its true and false values, a bound dataset
// column and the onchanged event. A toggle goes through ChangeValue, which writes the column
// before it fires the event; set_value and the accessibility action both use it. Data from the
// dataset enters by NotifyBindColumn, which does not write it back. NormaliseValue brings the
// value to its configured form; the setters put it off while the component initialises, and
// OnCreate runs it afterwards. Style values live in the slots of Cy_ButtonBase, which asks
// MakeStyleValue for the object.
CY_IMPLEMENT_WIDGET_CLASS(Cy_CheckBox, Cy_Component, 0, 1)

namespace {

// These match the Windows object events EVENT_OBJECT_STATECHANGE and EVENT_OBJECT_NAMECHANGE, so
// the numbers cannot be chosen freely.
constexpr uint32_t kEventStateChange = 0x800A;
constexpr uint32_t kEventNameChange = 0x800C;
// The bit Windows accessibility clients know as STATE_SYSTEM_CHECKED; it is combined with the
// component's other state bits.
constexpr int kStateChecked = 0x10;
// The component's read-only status while not read-only.
constexpr int kNotReadonly = 131;

// Keys that tie an accessor to its case in MakeStyleValue. A new style value needs an entry here,
// a case there, a property row, an accessor line at the end and a place in the list OnDestroy
// walks.
enum StyleSlot {
    ButtonImage,
    ButtonAlign,
    TextPadding,
    ButtonBorder,
    ButtonBorderType,
    ButtonSize,
    ButtonBackground,
    ButtonGradation,
    ButtonBackgroundImageMode,
};

using namespace cy_widget_style_rows;

}  // namespace

// The property and method tables are constant and built at compile time, while status and pseudo
// stay writable.
template <>
struct Cy_ScriptTable<Cy_CheckBox> {
    static const _MAP_OBJPROP_INFO properties[28];
    static const _MAP_OBJMETHOD_INFO methods[3];
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

// The size is written out here and in the declaration, and both must follow the number of rows:
// one row too many does not compile, one too few leaves an empty row at the end. displaytext has a
// getter only.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_CheckBox>::properties[28] = {
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                  "TabOrder Property", 1),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", "true", kCategoryState,
                                                                "TabStop Property", 1),
    Row<&Cy_Component::get_expr, &Cy_Component::set_expr>("expr", 0, 1, "Expr", "", kCategoryText, "Expr Property", 1),
    Row<&Cy_Component::get_displaytext>("displaytext", 0x60, 28, "", "", kCategoryText, "DisplayText Property", 1),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", kStyleRow, 100, "LineType", "",
                                                                        kCategoryStyle, "FocusBorder Property", 0),
    Row<&Cy_CheckBox::get_text, &Cy_CheckBox::set_text>("text", 0, 1, "", "", kCategoryText, "Text Property", 1),
    Row<&Cy_CheckBox::get_value, &Cy_CheckBox::set_value>("value", 0, 5, "", "false", kCategoryText, "Value Property",
                                                          1),
    Row<&Cy_CheckBox::get_truevalue, &Cy_CheckBox::set_truevalue>("truevalue", 0, 5, "", "", kCategoryText,
                                                                  "TrueValue Property", 1),
    Row<&Cy_CheckBox::get_falsevalue, &Cy_CheckBox::set_falsevalue>("falsevalue", 0, 5, "", "", kCategoryText,
                                                                    "FalseValue Property", 1),
    Row<&Cy_CheckBox::get_readonly, &Cy_CheckBox::set_readonly>("readonly", 0, 2, "", "false", kCategoryBehaviour,
                                                                "Readonly Property", 1),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_CheckBox, buttonimage, 7, "Picture", "", "Button Image Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_CheckBox, buttonalign, 100, "Align", "left", "Button Align Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_CheckBox, textpadding, 100, "Padding", "8 2 8 2", "Text Padding Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_CheckBox, buttonborder, 100, "Border", "1px solid black",
                    "Button Border Property", 2, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_CheckBox, buttonbordertype, 100, "BorderType", "normal",
                    "Button Border Type Property", 2, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_CheckBox, buttonsize, 0, "Scalar", "13", "ButtonSize Property", 1,
                    &g_Unit_Size),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_CheckBox, buttonbackground, 100, "Background", "#00000000",
                    "Button Background Property", 2, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_CheckBox, buttongradation, 100, "Gradations", "", "Button Gradation Property",
                    1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_CheckBox, buttonbackgroundimagemode, 21, "Enum", "single",
                    "ButtonBackgroundImageMode Property", 1, &g_Enum_BackgroundImageMode),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onclick, "onclick">("onclick(obj:Object, e:lumetra.ClickEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_CheckBox::canchange, "canchange">("canchange( obj:Object, e:lumetra.ChangeEventInfo )"),
    EventRow<&Cy_CheckBox::onchanged, "onchanged">("onchanged(obj:Object,e:lumetra.CheckBoxChangeEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_CheckBox>::methods[3] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0),
    CyMethodRow<&Cy_CheckBox::method_isChecked>("isChecked", "isChecked()", 1, 0, 1, 0),
    CyMethodRow<&Cy_CheckBox::method_updateToDataset>("updateToDataset", "updateToDataset()", 0, 0, 1, 0),
};

// Sorted by name in place on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_CheckBox>::status[4] = {CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_CheckBox>::pseudo[6] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_PUSH_DISABLE_READONLY};

// The parent named is Cy_Component, not the direct C++ base Cy_ButtonBase, which declares no maps
// of its own.
CY_IMPLEMENT_MEMBER_MAPS(Cy_CheckBox, Cy_Component, Cy_ScriptTable<Cy_CheckBox>::properties,
                         Cy_ScriptTable<Cy_CheckBox>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_CheckBox, Cy_ScriptTable<Cy_CheckBox>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_CheckBox, Cy_ScriptTable<Cy_CheckBox>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_CheckBox::Cy_CheckBox() : Cy_ButtonBase(Cy_ButtonRules{.released = kReleased, .pressed = kPressed, .styleRedrawsWhileInit = 0})
{
    // Starts as a real false rather than an empty variant, which agrees with the default in the
    // "value" row.
    m_value.SetBoolean(0);
    // Both halves of the pair are set, so the first change saves a proper old status.
    readonlyStatus = previousReadonlyStatus = kNotReadonly;
}

Cy_CheckBox::~Cy_CheckBox()
{
    // The canvas goes first, while the members are still whole, and the parent link last. Inside a
    // destructor the OnDestroy call resolves to this class's version, so it must bear a second run
    // if it was called before.
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

int32_t Cy_CheckBox::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t result = Cy_Component::OnCreate(parent, node, args, argc);
    // The setters for value, truevalue and falsevalue skip normalising while initialising; this
    // pass settles the value after the base has finished creating.
    NormaliseValue();
    return result;
}

void Cy_CheckBox::OnDestroy()
{
    m_readonly.Clear();
    // Holds every slot of StyleSlot; a holder left out would not be destroyed here with the
    // others.
    for (Cy_StyleProperty* holder : {&buttonimage, &buttonalign, &textpadding, &buttonborder, &buttonbordertype,
                                     &buttonsize, &buttonbackground, &buttongradation, &buttonbackgroundimagemode})
        holder->Destroy();
    cy_widget_events::ReleaseEvents({&onchanged});
    // The base comes last, after this class has let go of what it added.
    Cy_Component::OnDestroy();
}

// --- the value -------------------------------------------------------------------------------

int Cy_CheckBox::IsCheckedValue(const Cy_Variant& value, bool falseValueCounts) const
{
    // A true value, once set, decides alone: with truevalue "Y", a value of 1 or true counts as
    // unchecked.
    if (!m_trueValue.IsEmpty())
        return value == m_trueValue ? 1 : 0;
    // Without a true value, a match with the false value means unchecked even where the value
    // would read as true: with falsevalue 1, the value 1 is unchecked. set_value passes false and
    // so leaves this test out.
    if (falseValueCounts && !m_falseValue.IsEmpty() && value == m_falseValue)
        return 0;
    return value.ToBoolean() == 1 || value.ToInt32() == 1 ? 1 : 0;
}

int Cy_CheckBox::WriteToColumn()
{
    // The call gets a copy, so m_value stays as it is whatever happens to the argument. Only -1
    // counts as a refusal.
    Cy_Variant written(m_value);
    return ChangePropertyValue(Cy_XString("value"), written) == -1 ? -1 : 0;
}

// Stores the true or false value that fits the present state, or a plain one where none is set. A
// number 1 or 0 and a boolean stay as they are, but text does not: a checked "1" becomes true.
void Cy_CheckBox::NormaliseValue()
{
    const Cy_Variant before(m_value);
    const bool isText = m_value.GetTag() == CY_VT_STRING;
    if (IsChecked()) {
        if (!m_trueValue.IsEmpty())
            m_value = m_trueValue;
        else if (!(m_value.ToInt32() == 1 && !isText))
            m_value.SetBoolean(1);
    } else {
        if (!m_falseValue.IsEmpty())
            m_value = m_falseValue;
        else if (!(m_value.ToInt32() == 0 && !isText))
            m_value.SetBoolean(0);
    }
    // While initialising, the value is settled but neither written to the column nor painted.
    if (IsInit())
        return;
    // A refused write brings back the value from before normalising, so the box does not show a
    // form the column did not take.
    if (WriteToColumn() == -1)
        m_value = before;
    Redraw(4);
}

void Cy_CheckBox::FireChanged(const Cy_Variant& before, const Cy_Variant& after)
{
    // Checked first, so that no info is built when the event cannot fire.
    if (!cy_widget_events::CanFire(*this, onchanged))
        return;
    // A handler may replace or clear onchanged while it runs; this reference keeps the event
    // object until FireEvent returns.
    const Cy_ObjectPtrT<Cy_EventObject> hold(onchanged);
    const Cy_ObjectPtrT<Cy_CheckBoxChangeEventInfo> info(new Cy_CheckBoxChangeEventInfo);
    if (!info)
        return;
    info->SetCheckValues(before, after);
    (void)hold->FireEvent(this, info.Get(), 0);
}

// Returns 1 when the toggle took effect, 0 when the box is read-only or the column refused. It
// does not repaint, so that is left to the caller.
int Cy_CheckBox::ChangeValue()
{
    if (IsReadonlyFlag())
        return 0;
    // An onchanged handler may drop the last other reference to the box, so one is held to the
    // end.
    const Cy_ObjectPtrT<Cy_CheckBox> keep(this);
    const Cy_Variant before(m_value);
    // With truevalue "Y" and falsevalue "N", "Y" turns to "N" and back; with neither set, the
    // value goes between true and false.
    if (IsChecked()) {
        if (!m_falseValue.IsEmpty())
            m_value = m_falseValue;
        else
            m_value.SetBoolean(0);
    } else {
        if (!m_trueValue.IsEmpty())
            m_value = m_trueValue;
        else
            m_value.SetBoolean(1);
    }
    // The column hears of the change first: onchanged tells of a value
    // that took effect, never of one the column refused.
    if (WriteToColumn() == -1) {
        // The old value returns before anything is fired, so a refused toggle leaves no trace in
        // the box.
        m_value = before;
        return 0;
    }
    FireChanged(before, m_value);
    return 1;
}

int32_t Cy_CheckBox::get_value(Cy_Variant& out)
{
    out = m_value;
    return 0;
}

int32_t Cy_CheckBox::set_value(const Cy_Variant& given)
{
    // Copied before the toggle: an onchanged handler could change the variable that given refers
    // to.
    const Cy_Variant value(given.Deref());
    // Only the checked state is compared. A value that means the same state is not stored: a box
    // holding true keeps true when 1 is written and no truevalue is set.
    if (IsCheckedValue(value, false) == IsChecked())
        return 0;
    (void)ChangeValue();
    // The toggle has fired onchanged with its own values; the value given now takes their place,
    // and outside initialisation NormaliseValue turns it into the configured form and writes the
    // column again.
    m_value = value;
    if (!IsInit())
        NormaliseValue();
    return 0;
}

int32_t Cy_CheckBox::get_truevalue(Cy_Variant& out)
{
    out = m_trueValue;
    return 0;
}

int32_t Cy_CheckBox::set_truevalue(const Cy_Variant& value)
{
    m_trueValue = value.Deref();
    // The stored value is judged anew at once: a box that reads as checked takes the new true
    // value and passes it to the column.
    if (!IsInit())
        NormaliseValue();
    return 0;
}

int32_t Cy_CheckBox::get_falsevalue(Cy_Variant& out)
{
    out = m_falseValue;
    return 0;
}

int32_t Cy_CheckBox::set_falsevalue(const Cy_Variant& value)
{
    m_falseValue = value.Deref();
    // An unchecked box holding false takes "N" when falsevalue becomes "N", and the column is
    // written too. No onchanged is fired.
    if (!IsInit())
        NormaliseValue();
    return 0;
}

int32_t Cy_CheckBox::method_isChecked(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(IsChecked());
    return 0;
}

int32_t Cy_CheckBox::method_updateToDataset(const Cy_Variant*, int, Cy_Variant& result)
{
    // Writes the present value again without toggling; the result is true unless the column
    // refused it.
    result.SetBoolean(WriteToColumn() == 0 ? 1 : 0);
    return 0;
}

// --- plain properties ----------------------------------------------------------------------------

int32_t Cy_CheckBox::get_text(Cy_Variant& out)
{
    out.Set(text);
    return 0;
}

int32_t Cy_CheckBox::set_text(const Cy_Variant& value)
{
    // "\n" written as two characters in a definition is a line break.
    std::string stored;
    // Must outlive chars, which points into it.
    const Cy_XString given = value.Deref().ToString();
    const char* chars = given.GetString();
    for (int i = 0; i < given.GetLength(); ++i) {
        // The length test keeps a lone backslash at the end as it is. There is no escape for the
        // pair: after two backslashes and an n, the first backslash is copied and the other two
        // characters become the break.
        if (chars[i] == '\\' && i + 1 < given.GetLength() && chars[i + 1] == 'n') {
            stored += "\r\n";
            // Skips the n as well, since both characters have been replaced.
            ++i;
        } else {
            stored += chars[i];
        }
    }
    text = Cy_XString(stored.data(), int(stored.size()));
    if (!IsInit())
        Redraw(4);
    // Sent during initialisation too, unlike the repaint.
    NotifyEvent(kEventNameChange, 0, 1);
    return 0;
}

int32_t Cy_CheckBox::set_visible(const Cy_Variant& value)
{
    (void)Cy_Component::set_visible(value);
    // Sent on every write, even when the value is the one already held; the base's result is not
    // passed on.
    NotifyEvent(kEventStateChange, 0, 1);
    return 0;
}

int32_t Cy_CheckBox::set_enable(const Cy_Variant& value)
{
    (void)Cy_Component::set_enable(value);
    NotifyEvent(kEventStateChange, 0, 1);
    return 0;
}

// --- binding -------------------------------------------------------------------------------------

Cy_Variant Cy_CheckBox::GetBindableProperties()
{
    return Cy_Variant(Cy_XString("value"));
}

// Takes a cell into the box. Names other than "value" get -1. With truevalue "Y" and falsevalue
// "N", a box at "N" given a "Y" cell ends at "Y" and fires onchanged from "N" to "Y".
int Cy_CheckBox::NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int)
{
    if (propertyName != "value")
        return -1;
    // pre and post are what onchanged will report as old and new; pre starts as the value held
    // before the cell replaces it.
    Cy_Variant pre(m_value);
    Cy_Variant cell = cy_value_binding::BoundCell(dataset, row, column);
    m_value = cell;
    Cy_Variant post(cell);
    // An unchanged cell ends here with no repaint and no event. During initialisation the raw cell
    // is stored and left as it is.
    if (IsInit() || CyVariantCompare(m_value, pre) == 0)
        return 0;
    if (IsChecked()) {
        if (!m_trueValue.IsEmpty()) {
            m_value = post = m_trueValue;
        } else if (m_value.ToInt32() != 1) {
            // The cell reads as checked but is not the number 1, so true is stored instead and the
            // event reports the cell itself as the old value.
            pre = cell;
            m_value.SetBoolean(1);
            post = m_value;
        }
    } else {
        if (!m_falseValue.IsEmpty()) {
            m_value = post = m_falseValue;
        } else if (m_value.ToInt32() != 0) {
            // The same for an unchecked cell that is not 0: false is stored, and the event goes
            // from the cell to false.
            pre = cell;
            m_value.SetBoolean(0);
            post = m_value;
        }
    }
    if (CyVariantCompare(pre, m_value) != 0)
        Redraw(4);
    // Fired for each cell that got this far, even when the repaint above was not needed.
    FireChanged(pre, post);
    return 0;
}

void Cy_CheckBox::SetForceEnable(int force, const Cy_XString& propertyName)
{
    cy_value_binding::ForceEnable(*this, force, propertyName);
}

// --- select status and accessibility ---------------------------------------------------------------

int Cy_CheckBox::SetSelectStatus(int status)
{
    // Stores a plain true or false, going past truevalue, falsevalue, the column and onchanged.
    m_value.SetBoolean(status ? 1 : 0);
    Redraw(4);
    return 0;
}

int Cy_CheckBox::GetAccessibleRole(int)
{
    return kRoleCheckButton;
}

int Cy_CheckBox::GetAccessibleState(int child)
{
    // Adds the checked bit to the base's states without disturbing them: a base state of 0x4
    // becomes 0x14 when checked.
    return Cy_Component::GetAccessibleState(child) | (IsChecked() ? kStateChecked : 0);
}

int Cy_CheckBox::GetAccessibleDefaultAction(int, Cy_XString& out)
{
    // Names what the action would do next, not the present state, in step with the toggle in
    // AccessibleDoDefaultAction.
    out = Cy_XString(IsChecked() ? "UnCheck" : "Check");
    return 0;
}

int Cy_CheckBox::AccessibleDoDefaultAction(int)
{
    (void)ChangeValue();
    // ChangeValue does not paint, so this call does; it runs as well when a read-only box or a
    // refusing column left the value alone.
    Redraw(4);
    return 0;
}

// --- style values ------------------------------------------------------------------------------

Cy_PropertyValue_Interface* Cy_CheckBox::MakeStyleValue(int slot)
{
    // Each slot must yield the type its property row names, as "Picture" for ButtonImage. The enum
    // value also needs its keyword table.
    switch (slot) {
    case ButtonImage: return new Cy_Picture(this);
    case ButtonAlign: return new Cy_Align(this);
    case TextPadding: return new Cy_Padding(this);
    case ButtonBorder: return new Cy_Border(this);
    case ButtonBorderType: return new Cy_BorderType(this);
    case ButtonSize: return new Cy_Scalar(this);
    case ButtonBackground: return new Cy_BackGround(this);
    case ButtonGradation: return new Cy_Gradations(this);
    case ButtonBackgroundImageMode: return new Cy_Enum(this, &g_Enum_BackgroundImageMode);
    }
    // A number outside StyleSlot makes nothing.
    return nullptr;
}

// Expands to the getter and setter the property rows point to, so name must be both the holder's
// and the property's name, and slot its entry in StyleSlot. A line with the wrong slot would still
// compile but make a value of another type.
#define CY_DEFINE_CHECKBOX_STYLE_ACCESSORS(name, slot)                                                 \
    int32_t Cy_CheckBox::get_##name(Cy_Variant& out) { return ReadStyleSlot(name, slot, out); }        \
    int32_t Cy_CheckBox::set_##name(const Cy_Variant& value) { return WriteStyleSlot(name, slot, value); }
CY_DEFINE_CHECKBOX_STYLE_ACCESSORS(buttonimage, ButtonImage)
CY_DEFINE_CHECKBOX_STYLE_ACCESSORS(buttonalign, ButtonAlign)
CY_DEFINE_CHECKBOX_STYLE_ACCESSORS(textpadding, TextPadding)
CY_DEFINE_CHECKBOX_STYLE_ACCESSORS(buttonborder, ButtonBorder)
CY_DEFINE_CHECKBOX_STYLE_ACCESSORS(buttonbordertype, ButtonBorderType)
CY_DEFINE_CHECKBOX_STYLE_ACCESSORS(buttonsize, ButtonSize)
CY_DEFINE_CHECKBOX_STYLE_ACCESSORS(buttonbackground, ButtonBackground)
CY_DEFINE_CHECKBOX_STYLE_ACCESSORS(buttongradation, ButtonGradation)
CY_DEFINE_CHECKBOX_STYLE_ACCESSORS(buttonbackgroundimagemode, ButtonBackgroundImageMode)
#undef CY_DEFINE_CHECKBOX_STYLE_ACCESSORS
