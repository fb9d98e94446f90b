// Cy_Spin's class, its keyword tables and script rows, the properties it
// stores and forwards to its edit, the value with its formats and its
// binding, and the script natives (most reach the edit's). The children,
// the steps, input, layout and drawing are in Cy_SpinParts.cpp.
#include "lumwidgets/Edit/Cy_Spin.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_ValueBinding.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

// Keeps one numeric value within a minimum and a maximum and shows it through a child mask edit.
// Script writes and bound cells both arrive in SetValue, which checks the range, stores the value
// and refreshes the edit; typed text comes back through EditValue, read by get_value and settled
// by UpdateToDataset. Three fields carry the state between them: m_value is the value of the
// moment, m_savedValue the one to return to when a change is refused, and m_editAtFocus the edit
// content against which typing is detected. Many setters store first and touch the child parts
// only once the spin is live.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Spin, Cy_ContainerComponent, 0, 1)

namespace {

using namespace cy_widget_style_rows;

// The keywords of "buttonalign".
Cy_StyledEnumInfo g_spinButtonAlign(2, "left", 0, 0, "right", 1, 0);
// The same as the style value's table.
const Cy_StyleEnumInfo g_spinButtonAlignStyle{{"left", 0, 0}, {"right", 1, 0}};
// The keywords of "type".
Cy_StyledEnumInfo g_spinType(3, "normal", 0, 0, "spinonly", 1, 0, "noneditable", 2, 0);

constexpr int32_t kCodeInteger = 0, kCodeText = 1, kCodeBoolean = 2, kCodeNumber = 3, kCodeColor = 9,
                  kCodeKeyword = 21, kCodeKeywordSet = 35, kCodeObject = 100;
constexpr int32_t kCategoryObject = 20;
// The status held while the spin is not read-only. The constructor and set_readonly must use the
// same number, or the first switch to read-only would record a wrong previous status.
constexpr int32_t kNotReadonly = 131;

// Tells HeldStyleValue which kind of style value to create. Whatever is neither ButtonAlign nor
// ButtonSize becomes a colour there, so a new slot of another kind needs its own branch.
enum StyleSlot { ButtonAlign, ButtonSize, EditCaretColor };

}  // namespace

// The array sizes are fixed here and the rows are given below, so both change together: one row
// too many does not compile, one too few leaves a blank row at the end. The status and pseudo
// tables are not const because they are sorted in place.
template <>
struct Cy_ScriptTable<Cy_Spin> {
    static const _MAP_OBJPROP_INFO properties[41];
    static const _MAP_OBJMETHOD_INFO methods[8];
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

// A row with one accessor, such as "text" or the three part rows, has no setter to call.
// "dropformat" mixes classes: it reads through the base getter but writes through the spin's
// setter, which hands the format on to the child parts.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Spin>::properties[41] = {
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, kCodeInteger, "", "-9999",
                                                                  kCategoryState, "TabOrder Property", 1),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, kCodeBoolean, "", "true", kCategoryState,
                                                                "TabStop Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Spin, value, 0, kCodeNumber, "", "", kCategoryText, "Value Property", 1, nullptr),
    Row<&Cy_Spin::get_text>("text", 0x40, kCodeText, "", "", kCategoryText, "Text Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Spin, type, 0, kCodeKeyword, "Enum", "normal", kCategoryBehaviour, "Type Property", 1,
                    &g_spinType),
    CY_ACCESSOR_ROW(Row, Cy_Spin, readonly, 0, kCodeBoolean, "", "false", kCategoryBehaviour, "Readonly Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Spin, usecontextmenu, 0, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "UseContextMenu Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Spin, inputpanel, 0x80, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "InputPanel Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Spin, displaynulltext, 0, kCodeText, "", "", kCategoryText, "DisplayNullText Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Spin, useinputpanel, 0, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "Software-based Input Panel Property", 1, nullptr),
    Row<&Cy_Component::get_dropformat, &Cy_Spin::set_dropformat>("dropformat", 0x1, kCodeKeywordSet, "EnumMulti", "",
                                                                 kCategoryState, "DropFormat Property", 1,
                                                                 &g_Enum_DropFormatType),
    CY_ACCESSOR_ROW(Row, Cy_Spin, increment, 0, kCodeNumber, "", "1", kCategoryState, "Increment Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Spin, max, 0, kCodeNumber, "", "10000", kCategoryState, "Max Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Spin, min, 0, kCodeNumber, "", "0", kCategoryState, "Min Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Spin, displaycomma, 0, kCodeBoolean, "", "false", kCategoryText, "DisplayComma Property",
                    1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Spin, circulation, 0, kCodeBoolean, "", "false", kCategoryState, "Circulation Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Spin, buttonalign, kCodeKeyword, "Enum", "right", "ButtonAlign Property", 1,
                    &g_spinButtonAlign),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Spin, buttonsize, kCodeInteger, "Scalar", "-1", "buttonsize Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Spin, locale, 0x100, kCodeKeyword, "Enum", "", kCategoryBehaviour, "Locale Property", 1,
                    &g_Enum_LocaleCodeStyle),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Spin, editcaretcolor, kCodeColor, "Color", "#00000080",
                    "Edit Caret Color Property", 1, nullptr),
    EventRow<&Cy_Spin::oneditclick, "oneditclick">("oneditclick(obj:Object,e:lumetra.EditClickEventInfo)"),
    EventRow<&Cy_Spin::onchanged, "onchanged">("onchanged(obj:Object,e:lumetra.ChangeEventInfo)"),
    EventRow<&Cy_Spin::canchange, "canchange">("canchange(obj:Object,e:lumetra.ChangeEventInfo)"),
    EventRow<&Cy_Spin::onchar, "onchar">("onchar(obj:Object,e:lumetra.CharEventInfo)"),
    EventRow<&Cy_Spin::cancharchange, "cancharchange">("cancharchange(obj:Object,e:lumetra.CanCharEventInfo)"),
    EventRow<&Cy_Spin::ontextchange, "ontextchange">("ontextchange(obj:Object,e:lumetra.TextChangeEventInfo)"),
    EventRow<&Cy_Spin::ontextchanged, "ontextchanged">("ontextchanged(obj:Object,e:lumetra.TextChangedEventInfo)"),
    EventRow<&Cy_Spin::onspin, "onspin">("onspin(obj:Object,e:lumetra.SpinEventInfo)"),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onmouseenter, "onmouseenter">("onmouseenter(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onmousemove, "onmousemove">("onmousemove(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onmouseleave, "onmouseleave">("onmouseleave(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    CY_GETTER_ROW(Row, Cy_Spin, spinupbutton, 0x4020, kCodeObject, "", "", kCategoryObject, "Spin Up Button Property",
                  1),
    CY_GETTER_ROW(Row, Cy_Spin, spindownbutton, 0x4020, kCodeObject, "", "", kCategoryObject,
                  "Spin Down Button Property", 1),
    CY_GETTER_ROW(Row, Cy_Spin, spinedit, 0x4020, kCodeObject, "", "", kCategoryObject, "Spin Edit Button Property",
                  1),
    EventRow<&Cy_Component::oncontextmenu, "oncontextmenu">("oncontextmenu(obj:Object,e:lumetra.ContextEventInfo)"),
};

// setFocus is the base component's. The caret and selection rows lead to one-line forwards to the
// edit, while setRange and updateToDataset work on the spin's own fields.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Spin>::methods[8] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_Spin::method_getCaretPos>("getCaretPos", "getCaretPos()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Spin::method_setCaretPos>("setCaretPos", "setCaretPos(nPos)", 1, 1, 1, 0x0),
    CyMethodRow<&Cy_Spin::method_getSelect>("getSelect", "getSelect()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Spin::method_setSelect>("setSelect", "setSelect([nbegin[,nend]])", 1, 1, 1, 0x0),
    CyMethodRow<&Cy_Spin::method_getSelectedText>("getSelectedText", "getSelectedText()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Spin::method_setRange>("setRange", "setRange(nMin,nMax)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Spin::method_updateToDataset>("updateToDataset", "updateToDataset()", 0, 1, 1, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Spin>::status[4] = {CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Spin>::pseudo[6] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_PUSH_DISABLE_READONLY};

using Cy_SpinMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Spin, Cy_SpinMapBases, Cy_ScriptTable<Cy_Spin>::properties,
                         Cy_ScriptTable<Cy_Spin>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Spin, Cy_ScriptTable<Cy_Spin>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Spin, Cy_ScriptTable<Cy_Spin>::pseudo)

// --- construction ----------------------------------------------------------------------------

Cy_Spin::Cy_Spin()
{
    // Null, not 0: get_value answers null until a value has been stored, and NumberOf turns that
    // null into 0 where a number is needed.
    m_value.SetNULL();
    m_savedValue.SetNULL();
    m_inputpanel.SetBoolean(1);
    m_usecontextmenu.SetBoolean(1);
    m_useinputpanel.SetBoolean(1);
    // Both statuses start equal, so the first Change in set_readonly has a valid status to keep as
    // the previous one.
    readonlyStatus = previousReadonlyStatus = kNotReadonly;
}

Cy_Spin::~Cy_Spin()
{
    // Runs while the spin's own members still exist. Within a destructor a virtual call reaches
    // this class's version or an inherited one, never that of a class derived from it. The parent
    // is detached last, after OnDestroy has run.
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

// --- the value and its formats -----------------------------------------------------------------
//
// The decimals shown are the most any of min, max, increment and the
// value has, each printed with eleven decimals; so is the count of
// integer characters (the sign included).

double Cy_Spin::NumberOf(const Cy_Variant& value)
{
    // Null, empty, NaN and infinite input all give 0, so callers can do arithmetic and formatting
    // on the result without a check. IsAcceptable therefore does its own conversion: with this one
    // a NaN would pass as 0.
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull())
        return 0.0;
    const double number = v.ToDouble();
    return std::isfinite(number) ? number : 0.0;
}

int Cy_Spin::IsAcceptable(const Cy_Variant& value) const
{
    // Null or empty passes whatever the range, which is how a value can be cleared. Both limits
    // belong to the range: with 0 and 100, the value 100 is taken and 100.5 is not.
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull())
        return 1;
    // A NaN compares false and is never taken.
    const double number = v.ToDouble();
    // The test must stay in this positive form. Written as "below the minimum or above the
    // maximum, then refuse", it would let a NaN through.
    return number >= m_min && number <= m_max ? 1 : 0;
}

namespace {

// Room for any finite double in fixed notation (309 integer digits at
// most) with its decimals.
constexpr size_t kFixedRoom = 400;

// The format must take the decimals through a star and then the double, in that order. A
// non-finite number is printed as 0. A failed or cut-off print yields "0" rather than a partial
// number; with eleven decimals the longest text is 1 + 309 + 1 + 11 = 322 characters, which fits.
std::string Fixed(const char* format, int decimals, double x)
{
    char text[kFixedRoom];
    const int written = std::snprintf(text, sizeof text, format, decimals, std::isfinite(x) ? x : 0.0);
    return written > 0 && size_t(written) < sizeof text ? std::string(text, size_t(written)) : std::string("0");
}

// Eleven decimals round away the noise of binary fractions: 0.1 prints as 0.10000000000, so it
// counts as one decimal. The width of 40 pads short numbers with leading spaces, which
// IntegerCharacters has to skip.
std::string Printed(double x)
{
    return Fixed("%40.*f", 11, x);
}

// Finds the position of the last decimal that is not 0. For 1.05 the decimals are 05000000000:
// position 1 is a zero, position 2 is the 5, so the answer is 2. A whole number gives 0.
int SignificantDecimals(double x)
{
    const std::string text = Printed(x);
    const size_t point = text.find('.');
    int last = 0;
    if (point == std::string::npos)
        return 0;
    // Position counts from 1 at the first decimal, so it is directly the number of decimals
    // needed. The scan may not stop at the first zero, since a later digit can still count, as in
    // 1.05.
    for (size_t i = point + 1, position = 1; i < text.size(); ++i, ++position)
        if (text[i] != '0')
            last = int(position);
    return last;
}

// Counts what stands before the point without the padding: -12.5 gives 3, for the sign and two
// digits.
int IntegerCharacters(double x)
{
    const std::string text = Printed(x);
    // Without a point find returns npos, the largest size_t, and min turns that into the end of
    // the text, so the whole text is counted.
    const size_t point = std::min(text.find('.'), text.size());
    return int(std::count_if(text.begin(), text.begin() + long(point), [](char c) { return c != ' '; }));
}

}  // namespace

// Taking the widest of the four keeps the number of decimals steady while the value steps. With
// limits 0 and 100 and an increment of 0.25, the value 3 needs two decimals, as 3.25 does.
int Cy_Spin::Decimals(double value) const
{
    return std::max({SignificantDecimals(m_min), SignificantDecimals(m_max), SignificantDecimals(value),
                     SignificantDecimals(m_increment)});
}

// The widest whole part of the four: limits of -100 and 50 with a value of 7 and an increment of 1
// give 4, because the sign of -100 counts.
int Cy_Spin::IntegerWidth(double value) const
{
    return std::max({IntegerCharacters(m_min), IntegerCharacters(m_max), IntegerCharacters(value),
                     IntegerCharacters(m_increment)});
}

// The kind of the result depends on the decimals: with whole limits and an increment of 1, the
// value 3 stays a number; with an increment of 0.5 it becomes the text "3.0". Callers must cope
// with both.
Cy_Variant Cy_Spin::ValueOfNumber(double number) const
{
    const int decimals = Decimals(number);
    if (decimals < 1)
        return Cy_Variant(number);
    // Fixed decimals, without the padding of a field width: the text is
    // the value scripts read and the column is given.
    const std::string text = Fixed("%.*f", decimals, number);
    return Cy_Variant(Cy_XString(text.data(), int(text.size())));
}

Cy_XString Cy_Spin::TextOfValue(const Cy_Variant& value) const
{
    // Null gives an empty text, so a cleared spin shows nothing rather than 0.
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull())
        return Cy_XString();
    return m_displayComma ? FormatWithComma(v) : v.ToString();
}

// Works on the text rather than on a double, so decimals such as the zeros of "1234.50" survive.
// Traced for "-1234567.5": the sign is set aside, "1234567" becomes "1,234,567", ".5" is added
// back, and the result is "-1,234,567.5".
Cy_XString Cy_Spin::FormatWithComma(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    const Cy_XString given = v.IsEmptyOrNull() ? Cy_XString() : v.ToString();
    std::string text(given.GetString(), size_t(given.GetLength()));
    std::string sign;
    // The sign has to go before grouping. Counted as a digit, it would make "-123" four characters
    // long and put a comma right after the minus.
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    // With no point, substr up to npos takes the whole text as digits and the rest stays empty.
    const size_t point = text.find('.');
    std::string digits = text.substr(0, point);
    std::string rest = point == std::string::npos ? "" : text.substr(point);
    // A rest of one character is a bare point with no decimals, so "12." is shown as "12".
    if (rest.size() < 2)
        rest.clear();
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three. In "1234567"
        // that holds at index 1 (six left) and index 4 (three left); index 0 is excluded, or "123"
        // would begin with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    const std::string all = sign + grouped + rest;
    return Cy_XString(all.data(), int(all.size()));
}

int32_t Cy_Spin::get_value(Cy_Variant& out)
{
    // Lets a script see a number that is being typed before it is stored. Typing means a live spin
    // whose edit is not empty and differs from m_editAtFocus; an emptied edit does not count, and
    // the stored value is returned. Nothing is written to m_value here.
    const Cy_Variant edited = EditValue();
    const bool typing = IsLive() && spinedit && !edited.IsEmptyOrNull() &&
                        edited.ToString() != (m_editAtFocus.IsEmptyOrNull() ? Cy_XString() : m_editAtFocus.ToString());
    // Needed before NumberOf, which would turn the null into 0.
    if (!typing && m_value.IsEmptyOrNull()) {
        out.SetNULL();
        return 0;
    }
    const double number = typing ? NumberOf(edited) : NumberOf(m_value);
    out = ValueOfNumber(number);
    return 0;
}

// The answer of SetValue is dropped, so a script gets the same return code whether the value was
// stored or refused. Reading the property back shows which.
int32_t Cy_Spin::set_value(const Cy_Variant& value)
{
    (void)SetValue(value.Deref(), 1);
    return 0;
}

int32_t Cy_Spin::get_text(Cy_Variant& out)
{
    out = Cy_Variant(spinedit ? spinedit->GetText() : Cy_XString());
    return 0;
}

int Cy_Spin::SetValue(const Cy_Variant& value, int fromScript)
{
    // Decides only whether m_value is overwritten. A live spin with an out-of-range value still
    // refreshes the edit and answers 1, so 1 does not mean that the value was stored.
    const int acceptable = IsAcceptable(value);
    if (!IsLive()) {
        if (acceptable)
            m_value = value;
        return 1;
    }
    // Compares as text, so a stored "1.5" and a new "1.50" differ and go through the full path.
    // Null is handled apart: null equals null, but never an existing value.
    const bool bothNull = value.IsEmptyOrNull() && m_value.IsEmptyOrNull();
    if (bothNull || (!value.IsEmptyOrNull() && !m_value.IsEmptyOrNull() && value.ToString() == m_value.ToString()))
        return 1;
    // While the spin or its edit has the focus, m_savedValue and m_editAtFocus stay as they are.
    // The new value is thus still pending: UpdateToDataset can compare it with the state at focus
    // and go back to the saved value.
    if ((canvas && GetFocus() == canvas.Get()) || EditHasFocus()) {
        if (acceptable)
            m_value = value;
        ShowInEdit();
    } else if (fromScript) {
        Cy_Variant written(value);
        // Asked before anything is stored: on -1 the fields and the edit keep the old value, and
        // there is nothing to undo.
        if (ChangePropertyValue(Cy_XString("value"), written) == -1)
            return 0;
        if (acceptable)
            m_value = m_savedValue = value;
        ShowInEdit();
        TakeEditAtFocus();
    } else {
        // The route of a bound cell. It stores and shows like the script route but makes no
        // ChangePropertyValue call, as the value has just come from the dataset.
        if (acceptable)
            m_value = m_savedValue = value;
        ShowInEdit();
        TakeEditAtFocus();
    }
    UpdateButtonState();
    ApplyEditMask();
    Redraw(4);
    return 1;
}

// Settles what was typed. Unchanged text writes m_savedValue again; changed text goes through
// TakeTypedValue, and m_value is then offered to ChangePropertyValue. Answers 0 when that call
// refuses with -1, otherwise 1.
int Cy_Spin::UpdateToDataset()
{
    const Cy_Variant edited = EditValue();
    auto sameAsAtFocus = [&] {
        // Two empty contents are the same, but empty against "0" is a change, so clearing a zero
        // is written as well.
        if (edited.IsEmptyOrNull() || m_editAtFocus.IsEmptyOrNull())
            return edited.IsEmptyOrNull() && m_editAtFocus.IsEmptyOrNull();
        return edited.ToString() == m_editAtFocus.ToString();
    };
    if (sameAsAtFocus()) {
        m_value = m_savedValue;
        Cy_Variant written(m_value);
        return ChangePropertyValue(Cy_XString("value"), written) == -1 ? 0 : 1;
    }
    TakeTypedValue(edited);
    Cy_Variant written(m_value);
    // On refusal m_value falls back to m_savedValue; on acceptance m_savedValue moves up to
    // m_value. Either way the two agree again afterwards.
    const int accepted = ChangePropertyValue(Cy_XString("value"), written) != -1;
    if (!accepted)
        m_value = m_savedValue;
    else
        m_savedValue = m_value;
    // Done for both outcomes, after the fields are settled: a refused text gives way to the saved
    // value, and the next round of typing starts from a fresh m_editAtFocus.
    ShowInEdit();
    TakeEditAtFocus();
    return accepted ? 1 : 0;
}

// --- binding ----------------------------------------------------------------------------------

Cy_Variant Cy_Spin::GetBindableProperties()
{
    return Cy_Variant(Cy_XString("value"));
}

int Cy_Spin::NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int)
{
    // "value" is the only bindable property, as GetBindableProperties reports; another name is
    // answered with -1 and changes nothing. The 0 given to SetValue below marks the value as not
    // coming from a script.
    if (propertyName != "value")
        return -1;
    Cy_Variant cell = cy_value_binding::BoundCell(dataset, row, column);
    (void)SetValue(cell, 0);
    return 0;
}

void Cy_Spin::SetForceEnable(int force, const Cy_XString& propertyName)
{
    cy_value_binding::ForceEnable(*this, force, propertyName);
}

void Cy_Spin::GetLocaleString(Cy_XString& out)
{
    // The spin's own locale wins. The base is asked when none is set or when the stored code has
    // no name.
    out = m_locale != -1 ? g_Enum_LocaleCode.ConvToName(m_locale) : Cy_XString();
    if (out.IsEmpty())
        Cy_Component::GetLocaleString(out);
}

// --- stored and forwarded properties -------------------------------------------------------------

int32_t Cy_Spin::get_type(Cy_Variant& out)
{
    out = Cy_Variant(g_spinType.ConvToName(m_type));
    return 0;
}

int32_t Cy_Spin::set_type(const Cy_Variant& value)
{
    const Cy_XString name = value.Deref().ToString();
    // An unknown keyword falls back to the normal type. The parts are adapted only if the type
    // really changes and the spin is live; before that the type is just stored.
    const int32_t type = g_spinType.ConvToValue(name.GetString(), kTypeNormal);
    if (type == m_type)
        return 0;
    m_type = type;
    if (IsLive())
        ApplyType();
    return 0;
}

int32_t Cy_Spin::get_readonly(Cy_Variant& out)
{
    out.SetBoolean(FlagOf(m_readonly));
    return 0;
}

int32_t Cy_Spin::set_readonly(const Cy_Variant& value)
{
    // Only a conversion to exactly 1 turns the flag on; other results count as off. Setting the
    // same state again returns early, so the previous status is not overwritten with the current
    // one.
    const int on = value.Deref().ToBoolean() == 1 ? 1 : 0;
    if (on == FlagOf(m_readonly))
        return 0;
    m_readonly.SetBoolean(on);
    // The flag and the status are both up to date before onchange_readonly runs, so whatever it
    // reads already matches the new state.
    Change(readonlyStatus, previousReadonlyStatus, on ? int(CY_STATUS_READONLY) : kNotReadonly);
    onchange_readonly(nullptr);
    UpdateButtonState();
    if (IsLive() && spinedit) {
        // A non-editable spin's edit stays read-only whatever is set here.
        if (m_type != kTypeNonEditable)
            (void)spinedit->set_readonly(m_readonly);
        Redraw(4);
    }
    return 0;
}

// The name is pasted into both the method and the field: usecontextmenu makes get_usecontextmenu,
// reading m_usecontextmenu. A field must therefore be spelled exactly like its property.
#define CY_DEFINE_SPIN_FLAG_GETTER(name)         \
    int32_t Cy_Spin::get_##name(Cy_Variant& out) \
    {                                            \
        out.SetBoolean(FlagOf(m_##name));        \
        return 0;                                \
    }
CY_DEFINE_SPIN_FLAG_GETTER(usecontextmenu)
CY_DEFINE_SPIN_FLAG_GETTER(inputpanel)
CY_DEFINE_SPIN_FLAG_GETTER(useinputpanel)
#undef CY_DEFINE_SPIN_FLAG_GETTER

int32_t Cy_Spin::set_usecontextmenu(const Cy_Variant& value)
{
    m_usecontextmenu.SetBoolean(value.Deref().ToBoolean() == 1);
    if (spinedit && !IsInit())
        (void)spinedit->set_usecontextmenu(m_usecontextmenu);
    return 0;
}

int32_t Cy_Spin::set_inputpanel(const Cy_Variant& value)
{
    m_inputpanel.SetBoolean(value.Deref().ToBoolean() == 1);
    if (spinedit && IsLive())
        (void)spinedit->set_useinputpanel(m_inputpanel);
    return 0;
}

int32_t Cy_Spin::set_useinputpanel(const Cy_Variant& value)
{
    m_useinputpanel.SetBoolean(value.Deref().ToBoolean() == 1);
    return 0;
}

int32_t Cy_Spin::get_displaynulltext(Cy_Variant& out)
{
    out = Cy_Variant(m_displayNullText);
    return 0;
}

int32_t Cy_Spin::set_displaynulltext(const Cy_Variant& value)
{
    m_displayNullText = value.Deref().ToString();
    if (spinedit && IsLive())
        (void)spinedit->set_displaynulltext(Cy_Variant(m_displayNullText));
    return 0;
}

int32_t Cy_Spin::get_increment(Cy_Variant& out)
{
    out = Cy_Variant(m_increment);
    return 0;
}

int32_t Cy_Spin::set_increment(const Cy_Variant& value)
{
    // A negative increment is kept. Its decimals also shape the value: with whole limits, an
    // increment of 0.01 makes 5 read as "5.00".
    const double increment = value.Deref().ToDouble();
    // No step of 0, and none that is no number.
    m_increment = increment == 0.0 || !std::isfinite(increment) ? 1.0 : increment;
    return 0;
}

int32_t Cy_Spin::get_max(Cy_Variant& out)
{
    out = Cy_Variant(m_max);
    return 0;
}

int32_t Cy_Spin::set_max(const Cy_Variant& value)
{
    // NaN and infinity are ignored, keeping the old limit. A maximum below the minimum pulls the
    // minimum down: from 20 to 100, a maximum of 10 leaves 10 to 10. Otherwise the range would be
    // reversed and IsAcceptable would refuse every number. The stored value is not changed here.
    const double limit = value.Deref().ToDouble();
    if (limit == m_max || !std::isfinite(limit))
        return 0;
    m_max = limit;
    if (m_min > m_max)
        m_min = m_max;
    UpdateButtonState();
    return 0;
}

int32_t Cy_Spin::get_min(Cy_Variant& out)
{
    out = Cy_Variant(m_min);
    return 0;
}

int32_t Cy_Spin::set_min(const Cy_Variant& value)
{
    // The mirror of set_max: a minimum above the maximum pushes the maximum up, so from 0 to 50, a
    // minimum of 80 leaves 80 to 80.
    const double limit = value.Deref().ToDouble();
    if (limit == m_min || !std::isfinite(limit))
        return 0;
    m_min = limit;
    if (m_max < m_min)
        m_max = m_min;
    UpdateButtonState();
    return 0;
}

int32_t Cy_Spin::get_displaycomma(Cy_Variant& out)
{
    out.SetBoolean(m_displayComma);
    return 0;
}

int32_t Cy_Spin::set_displaycomma(const Cy_Variant& value)
{
    // Changes how the value is shown, not the value: m_value stays, and a live spin applies the
    // mask of its edit again.
    m_displayComma = value.Deref().ToBoolean() == 1 ? 1 : 0;
    if (IsLive())
        ApplyEditMask();
    return 0;
}

int32_t Cy_Spin::get_circulation(Cy_Variant& out)
{
    out.SetBoolean(m_circulation);
    return 0;
}

int32_t Cy_Spin::set_circulation(const Cy_Variant& value)
{
    const int32_t on = value.Deref().ToBoolean() == 1 ? 1 : 0;
    if (on == m_circulation)
        return 0;
    m_circulation = on;
    UpdateButtonState();
    return 0;
}

int32_t Cy_Spin::get_locale(Cy_Variant& out)
{
    if (m_locale != -1)
        out = Cy_Variant(g_Enum_LocaleCode.ConvToName(m_locale));
    return 0;
}

int32_t Cy_Spin::set_locale(const Cy_Variant& value)
{
    const Cy_XString name = value.Deref().ToString();
    // An empty or unknown name gives -1, the mark for no locale of its own, which sends
    // GetLocaleString to the base.
    m_locale = name.IsEmpty() ? -1 : g_Enum_LocaleCode.ConvToValue(name.GetString(), -1);
    Redraw(4);
    return 0;
}

int32_t Cy_Spin::set_dropformat(const Cy_Variant& value)
{
    // The base goes first, and a result other than 0 ends the call, so the parts never get a
    // format that the spin itself did not take.
    const int32_t result = Cy_Component::set_dropformat(value);
    if (result != 0 || !IsLive())
        return result;
    // The casts give the three parts one common type, which the braced list needs. A part that
    // does not exist is skipped.
    for (Cy_Component* part : {static_cast<Cy_Component*>(spinupbutton.Get()),
                               static_cast<Cy_Component*>(spindownbutton.Get()),
                               static_cast<Cy_Component*>(spinedit.Get())})
        if (part)
            (void)part->set_dropformat(value);
    return 0;
}

int32_t Cy_Spin::get_spinupbutton(Cy_Variant& out)
{
    out.SetObject(spinupbutton.Get(), 0);
    return 0;
}

int32_t Cy_Spin::get_spindownbutton(Cy_Variant& out)
{
    out.SetObject(spindownbutton.Get(), 0);
    return 0;
}

int32_t Cy_Spin::get_spinedit(Cy_Variant& out)
{
    out.SetObject(spinedit.Get(), 0);
    return 0;
}

// --- style values --------------------------------------------------------------------------------

Cy_Object* Cy_Spin::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    // The style value is made on first use and the same object is returned from then on. The
    // holder and the slot must belong together, since the slot alone decides the class of a new
    // value.
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = nullptr;
    if (slot == ButtonAlign)
        value = new Cy_Enum(this, &g_spinButtonAlignStyle);
    else if (slot == ButtonSize)
        value = new Cy_Scalar(this);
    else
        value = new Cy_Color(this);
    return holder.InitNewObject(this, value);
}

int32_t Cy_Spin::get_buttonalign(Cy_Variant& out)
{
    out.SetObject(HeldStyleValue(buttonalign, ButtonAlign), 0);
    return 0;
}

int32_t Cy_Spin::set_buttonalign(const Cy_Variant& value)
{
    // The lambda defers creation: the style value comes into being only if the writer calls it.
    // The layout follows the write, so that it works with the new alignment.
    CyWriteStyleValue(buttonalign, value, [&] { return HeldStyleValue(buttonalign, ButtonAlign); });
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_Spin::get_buttonsize(Cy_Variant& out)
{
    out.SetObject(HeldStyleValue(buttonsize, ButtonSize), 0);
    return 0;
}

int32_t Cy_Spin::set_buttonsize(const Cy_Variant& value)
{
    CyWriteStyleValue(buttonsize, value, [&] { return HeldStyleValue(buttonsize, ButtonSize); });
    (void)OnRecalcLayout();
    Redraw(4);
    return 0;
}

int32_t Cy_Spin::get_editcaretcolor(Cy_Variant& out)
{
    out.SetObject(HeldStyleValue(editcaretcolor, EditCaretColor), 0);
    return 0;
}

int32_t Cy_Spin::set_editcaretcolor(const Cy_Variant& value)
{
    CyWriteStyleValue(editcaretcolor, value, [&] { return HeldStyleValue(editcaretcolor, EditCaretColor); });
    if (IsLive())
        Redraw(4);
    return 0;
}

// --- script natives: the edit's, called on the edit ------------------------------------------------

#define CY_SPIN_EDIT_NATIVE(name)                                                            \
    int32_t Cy_Spin::method_##name(const Cy_Variant* args, int argc, Cy_Variant& result)   \
    {                                                                                        \
        return spinedit ? spinedit->method_##name(args, argc, result) : 0;                   \
    }
// Each line makes a method that passes its arguments unchanged to the method of the same name on
// the edit. Without an edit it returns 0 and leaves the result as it was.
CY_SPIN_EDIT_NATIVE(getCaretPos)
CY_SPIN_EDIT_NATIVE(setCaretPos)
CY_SPIN_EDIT_NATIVE(getSelect)
CY_SPIN_EDIT_NATIVE(setSelect)
CY_SPIN_EDIT_NATIVE(getSelectedText)
#undef CY_SPIN_EDIT_NATIVE

int32_t Cy_Spin::method_setRange(const Cy_Variant* args, int argc, Cy_Variant&)
{
    // Fewer than two arguments give -1, while a limit that is not finite returns 0 and leaves the
    // range alone.
    if (argc < 2)
        return -1;
    const double low = args[0].Deref().ToDouble(), high = args[1].Deref().ToDouble();
    if (!std::isfinite(low) || !std::isfinite(high))
        return 0;
    // The order of the arguments does not matter: setRange(10, 0) gives 0 to 10. This keeps the
    // minimum at or below the maximum, as set_min and set_max do.
    m_min = std::min(low, high);
    m_max = std::max(low, high);
    return 0;
}

int32_t Cy_Spin::method_updateToDataset(const Cy_Variant*, int, Cy_Variant& result)
{
    // Whether the value was accepted is told in the result; the return code is 0 in both cases.
    result.SetBoolean(UpdateToDataset() ? 1 : 0);
    return 0;
}

void Cy_Spin::Change(int16_t& current, int16_t& previous, int value)
{
    // The old status must be copied before it is overwritten, or both fields would hold the new
    // one.
    previous = current;
    current = static_cast<int16_t>(value);
}
