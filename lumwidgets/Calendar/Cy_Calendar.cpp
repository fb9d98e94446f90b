// Cy_Calendar's class, keyword tables and script rows, the properties it
// stores and hands to its parts, its style entries, the parts themselves
// (made when the canvas is made), their layout by type, the background,
// and the style values the parts ask of the calendar.
//
// Which parts a type has, made once per canvas:
//   normal     edit part and drop button (the month calendar comes with
//              the popup window)
//   monthonly  the month calendar alone
//   spin       edit part, up and down buttons
// A later change of type shows and hides what was made and moves the month
// calendar between the popup window and the calendar (Cy_CalendarPopup.cpp).
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <cmath>

CY_IMPLEMENT_WIDGET_CLASS(Cy_Calendar, Cy_ContainerComponent, 0, 1)

// The calendar's "type" (default "normal").
Cy_StyledEnumInfo g_Enum_CalendarType(3, "normal", 0, 0, "monthonly", 1, 0, "spin", 2, 0);

namespace {

using namespace cy_widget_style_rows;

// Where the calendar's popup opens ("popuptype", default "normal").
Cy_StyledEnumInfo g_Enum_PopupType(3, "none", 0, 0, "normal", 1, 0, "center", 2, 0);
// The same three keywords and numbers as g_Enum_PopupType. That table serves the script property
// row, this one the Cy_Enum objects held by the style entry, so a keyword added to one has to be
// added to the other.
const Cy_StyleEnumInfo g_popupTypeStyle{{"none", 0, 0}, {"normal", 1, 0}, {"center", 2, 0}};
// The two keyword sets that only the design tools read.
Cy_StyledEnumInfo g_calendarImeMode(9, "none", 0, 0, "alpha", 1, 0, "alpha,full", 2, 0, "hangul", 3, 0, "hangul,full",
                                    4, 0, "katakana", 5, 0, "katakana,full", 6, 0, "hiragana", 7, 0, "direct", 8, 0);
Cy_StyledEnumInfo g_calendarUseIme(4, "none", 0, 0, "global", 1, 0, "local", 2, 0, "local,keep", 3, 0);

constexpr int32_t kCodeInteger = 0, kCodeText = 1, kCodeBoolean = 2, kCodeValue = 5, kCodeColor = 9,
                  kCodeKeyword = 21, kCodeKeywordSet = 35, kCodeColumn = 38, kCodeScalar2 = 41,
                  kCodeDisplayText = 28, kCodeObject = 100, kCodeDataset = 107;
constexpr int32_t kCategoryBind = 4, kCategoryObject = 20;
constexpr int32_t kNotReadonly = 131, kReadonly = 132;
constexpr int kButtonCanvasFlags = 0x2000, kPartCanvasFlags = 0x2004;

// The value object of each style entry.
#define CY_CALENDAR_STYLE_TYPES(X)                                                                         \
    X(buttonsize, Scalar) X(daysize, Scalar2) X(daycolor, Color) X(daybackground, BackGround)              \
    X(daygradation, Gradations) X(dayborder, Border) X(daybordertype, BorderType) X(dayfont, Font)         \
    X(usetrailingday, Boolean) X(trailingdaycolor, Color) X(popupsize, Scalar2) X(popupbackground, BackGround) \
    X(popupgradation, Gradations) X(popupborder, Border) X(popupbordertype, BorderType) X(popupalign, Align) \
    X(viewyearspin, Boolean) X(viewmonthspin, Boolean) X(popuptype, Enum) X(editcaretcolor, Color)

// Makes an empty value object of the entry's type. The macro lists name the type, and HeldValue
// calls this the first time an entry needs an object.
template <class T>
Cy_PropertyValue_Interface* NewStyleValue(Cy_VisualObject* owner)
{
    return new T(owner);
}
// Cy_Enum needs its keyword table at construction, which the general template cannot supply. This
// version gives every Cy_Enum the popup keywords, which is right while "popuptype" is the one Enum
// entry in the list. A second Enum entry would need its own way to choose a table.
template <>
Cy_PropertyValue_Interface* NewStyleValue<Cy_Enum>(Cy_VisualObject* owner)
{
    return new Cy_Enum(owner, &g_popupTypeStyle);
}

// The entry's value object, made on first use.
template <class T>
Cy_Object* HeldValue(Cy_Calendar* owner, Cy_StyleProperty& holder)
{
    // An existing object is handed out again, so references to it that script already holds keep
    // pointing at the entry's current object.
    if (holder.IsNotNull())
        return holder.GetObject();
    return holder.InitNewObject(owner, NewStyleValue<T>(owner));
}

}  // namespace

// The array sizes are written out and must match the rows below. Too many rows fail to compile,
// but too few leave zeroed rows at the end without a word, so change the number together with the
// rows. The status and pseudo tables are not const because they are sorted in place.
template <>
struct Cy_ScriptTable<Cy_Calendar> {
    static const _MAP_OBJPROP_INFO properties[70];
    static const _MAP_OBJMETHOD_INFO methods[17];
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[5];
};

// Each row ties a script name to its getter and setter at compile time; a row with just a getter,
// such as "text" or the parts, cannot be written. The default texts here are separate from the
// members' real starting values. For example, "usecontextmenu" and "useinputpanel" say "true" here
// and are set to true again in the constructor, so change both places.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Calendar>::properties[70] = {
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, kCodeInteger, "", "-9999",
                                                                  kCategoryState, "TabOrder Property", 1),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, kCodeBoolean, "", "true", kCategoryState,
                                                                "TabStop Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, autoselect, 0x2000, kCodeBoolean, "", "false", kCategoryState,
                    "AutoSelect Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, autoskip, 0x2000, kCodeBoolean, "", "false", kCategoryState, "AutoSkip Property",
                    1, nullptr),
    Row<&Cy_Component::get_expr, &Cy_Calendar::set_expr>("expr", 0, kCodeText, "Expr", "", kCategoryText,
                                                         "Expr Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, value, 0x100, kCodeValue, "", "", kCategoryText, "Value Property", 1, nullptr),
    Row<&Cy_Calendar::get_text>("text", 0x40, kCodeText, "", "", kCategoryText, "Text Property", 1),
    Row<&Cy_Component::get_displaytext>("displaytext", 0x60, kCodeDisplayText, "", "", kCategoryText,
                                        "DisplayText Property", 1),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, readonly, 0, kCodeBoolean, "", "false", kCategoryBehaviour, "Readonly Property",
                    1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, imemode, 0, kCodeKeyword, "Enum", "none", kCategoryBehaviour, "IMEMode Property",
                    1, &g_calendarImeMode),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, useime, 0, kCodeKeyword, "Enum", "global", kCategoryBehaviour, "UseIME Property",
                    1, &g_calendarUseIme),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, displaynulltext, 0, kCodeText, "", "", kCategoryText,
                    "Display Null Text Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, usecontextmenu, 0, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "UsePopupMenu Property", 1, nullptr),
    Row<&Cy_Component::get_dropformat, &Cy_Calendar::set_dropformat>("dropformat", 0x1, kCodeKeywordSet, "Enum", "",
                                                                     kCategoryState, "DropFormat Property", 1,
                                                                     &g_Enum_DropFormatType),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, useinputpanel, 0, kCodeBoolean, "", "true", kCategoryBehaviour,
                    "Software-based Input Panel Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, innerdataset, 0x2000, kCodeDataset, "", "", kCategoryBind,
                    "Innerdataset Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, datecolumn, 0, kCodeColumn, "", "", kCategoryBind, "InnerBind Dataset Property",
                    1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, textcolorcolumn, 0, kCodeColumn, "", "", kCategoryBind,
                    "InnerBind Dataset Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, backgroundcolumn, 0, kCodeColumn, "", "", kCategoryBind,
                    "InnerBind Dataset Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, bordercolumn, 0, kCodeColumn, "", "", kCategoryBind,
                    "InnerBind Dataset Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, type, 0, kCodeKeyword, "Enum", "normal", kCategoryText, "Calendar Type Property",
                    1, &g_Enum_CalendarType),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, dateformat, 0x100, kCodeText, "", "yyyy-MM-dd ddd", kCategoryBehaviour,
                    "Date Format Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, editformat, 0, kCodeText, "", "yyyy-MM-dd", kCategoryBehaviour,
                    "Edit Format Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, locale, 0x100, kCodeKeyword, "Enum", "", kCategoryBehaviour, "Locale Property",
                    1, &g_Enum_LocaleCodeStyle),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, daysize, kCodeScalar2, "Scalar2", "26.0 26.0", "Day Size Property",
                    1, &g_Unit_Size),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, daycolor, kCodeColor, "Color", "", "Day Color Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, daybackground, kCodeText, "Background", "",
                    "Day Background Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, daygradation, kCodeText, "Gradations", "", "Day Gradation Property",
                    1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, dayborder, kCodeText, "Border", "", "Day Border Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, daybordertype, kCodeText, "BorderType", "",
                    "Day BorderType Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, dayfont, kCodeText, "Font", "", "Day Font Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, popupsize, kCodeScalar2, "Scalar2", "192.0 192.0",
                    "Popup Size Property", 1, &g_Unit_Size),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, popupbackground, kCodeText, "Background", "",
                    "Popup Background Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, popupgradation, kCodeText, "Gradations", "",
                    "Popup Gradation Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, popupborder, kCodeText, "Border", "", "Popup Border Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, popupbordertype, kCodeText, "BorderType", "",
                    "Popup BorderType Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, popupalign, kCodeText, "Align", "", "Popup Align Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, usetrailingday, kCodeBoolean, "Boolean", "true",
                    "Use Trailing Day Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, trailingdaycolor, kCodeColor, "Color", "",
                    "Trailing Day Color Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, buttonsize, kCodeInteger, "Scalar", "-1", "buttonsize Property", 1,
                    nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, viewyearspin, kCodeBoolean, "Boolean", "false",
                    "Preview year spin Property", 1, nullptr),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, viewmonthspin, kCodeBoolean, "Boolean", "false",
                    "Preview month spin Property", 1, nullptr),
    CY_ACCESSOR_ROW(Row, Cy_Calendar, popuptype, 0x9, kCodeKeyword, "Enum", "normal", kCategoryStyle,
                    "PopupType Property", 1, &g_Enum_PopupType),
    CY_ACCESSOR_ROW(StylePropertyRow, Cy_Calendar, editcaretcolor, kCodeColor, "Color", "#00000080",
                    "Edit Caret Color Property", 1, nullptr),
    Row<&Cy_Component::get_focusborder, &Cy_Component::set_focusborder>("focusborder", 0x88, kCodeText, "LineType", "",
                                                                        kCategoryStyle, "FocusBorder Property", 1),
    CY_GETTER_ROW(Row, Cy_Calendar, popupcalendar, 0x4020, kCodeObject, "", "", kCategoryObject,
                  "Popup Calendar Property", 1),
    CY_GETTER_ROW(Row, Cy_Calendar, dropbutton, 0x4020, kCodeObject, "", "", kCategoryObject, "Drop Button Property",
                  1),
    CY_GETTER_ROW(Row, Cy_Calendar, calendaredit, 0x4020, kCodeObject, "", "", kCategoryObject,
                  "Calendar Edit Property", 1),
    CY_GETTER_ROW(Row, Cy_Calendar, spinupbutton, 0x4020, kCodeObject, "", "", kCategoryObject,
                  "Spin Up Button Property", 1),
    CY_GETTER_ROW(Row, Cy_Calendar, spindownbutton, 0x4020, kCodeObject, "", "", kCategoryObject,
                  "Spin Down Button Property", 1),
    CY_GETTER_ROW(Row, Cy_Calendar, popupwindow, 0x4020, kCodeObject, "", "", kCategoryObject,
                  "Calendar Popup Property", 1),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Calendar::onchanged, "onchanged">("onchanged(obj:Object,e:lumetra.ChangeEventInfo)"),
    EventRow<&Cy_Calendar::canchange, "canchange">("canchange(obj:Object,e:lumetra.ChangeEventInfo)"),
    EventRow<&Cy_Calendar::cancharchange, "cancharchange">("cancharchange(obj:Object,e:lumetra.CanCharEventInfo)"),
    EventRow<&Cy_Calendar::onchar, "onchar">("onchar(obj:Object,e:lumetra.CharEventInfo)"),
    EventRow<&Cy_Calendar::ondropdown, "ondropdown">("ondropdown(obj:Object,e:lumetra.EventInfo)"),
    EventRow<&Cy_Calendar::oncloseup, "oncloseup">("oncloseup(obj:Object,e:lumetra.CalendarCloseUpEventInfo)"),
    EventRow<&Cy_Calendar::ondayclick, "ondayclick">("ondayclick(obj:Object,e:lumetra.CalendarDayClickEventInfo)"),
    EventRow<&Cy_Calendar::onspin, "onspin">("onspin(obj:Object,e:lumetra.CalendarSpinEventInfo)"),
    EventRow<&Cy_Calendar::oneditclick, "oneditclick">("oneditclick( obj:Object, e:lumetra.EditClickEventInfo )"),
    EventRow<&Cy_Calendar::ontextchange, "ontextchange">("ontextchange(obj:Object,e:lumetra.TextChangeEventInfo)"),
    EventRow<&Cy_Calendar::ontextchanged, "ontextchanged">("ontextchanged(obj:Object,e:lumetra.TextChangedEventInfo)"),
    EventRow<&Cy_Calendar::onmonthchange, "onmonthchange">(
        "onmonthchange(obj:Object,e:lumetra.CalendarMonthChangeEventInfo)"),
    EventRow<&Cy_Component::oncontextmenu, "oncontextmenu">("oncontextmenu(obj:Object,e:lumetra.ContextEventInfo)"),
};

// "setFocus" is served by the base component and the other sixteen by the calendar. The text
// methods among them are passed on to the edit part.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Calendar>::methods[17] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_getDay>("getDay", "getDay()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_getDayOfWeek>("getDayOfWeek", "getDayOfWeek()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_getMonth>("getMonth", "getMonth()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_getYear>("getYear", "getYear()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_dropdown>("dropdown", "dropdown()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_getCaretPos>("getCaretPos", "getCaretPos()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_setCaretPos>("setCaretPos", "setCaretPos(nIndex)", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_getSelect>("getSelect", "getSelect()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_setSelect>("setSelect", "setSelect(nStart,nEnd)", 0, 2, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_getSelectedText>("getSelectedText", "getSelectedText()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_isAboveSelected>("isAboveSelected", "isAboveSelected()", 0, 0, 0, 0x0),
    CyMethodRow<&Cy_Calendar::method_updateToDataset>("updateToDataset", "updateToDataset()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_getInnerDataset>("getInnerDataset", "getInnerDataset()", 0, 1, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_setInnerDataset>("setInnerDataset", "setInnerDataset(objDataset)", 1, 0, 1,
                                                      0x0),
    CyMethodRow<&Cy_Calendar::method_isDropdown>("isDropdown", "isDropdown()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Calendar::method_closeDropdown>("closeDropdown", "closeDropdown()", 0, 0, 0, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Calendar>::status[4] = {CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Calendar>::pseudo[5] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE_READONLY};

using Cy_CalendarMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_Calendar, Cy_CalendarMapBases, Cy_ScriptTable<Cy_Calendar>::properties,
                         Cy_ScriptTable<Cy_Calendar>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Calendar, Cy_ScriptTable<Cy_Calendar>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Calendar, Cy_ScriptTable<Cy_Calendar>::pseudo)

// --- construction ----------------------------------------------------------------------------

Cy_Calendar::Cy_Calendar()
{
    // The value starts as NULL, not as an empty text, so the date getters find no date until one
    // is set. Both readonly statuses start equal, so no change appears to have happened yet.
    m_value.SetNULL();
    m_committed.SetNULL();
    m_usecontextmenu.SetBoolean(1);
    m_useinputpanel.SetBoolean(1);
    readonlyStatus = previousReadonlyStatus = kNotReadonly;
    (void)MakeMaskStr();
}

Cy_Calendar::~Cy_Calendar()
{
    // The canvas goes first, while the style entries and the dataset still exist. OnDestroy then
    // drops those, and the link to the parent is cut last.
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

// --- the parts ---------------------------------------------------------------------------------

Cy_Canvas* Cy_Calendar::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Marked);
}

// Shared by the drop button and both spin buttons. `made` holds the new button until the method
// returns, so on any failure it is let go and the caller stores null. On success the caller puts
// the pointer into its own member. The rectangle is a placeholder until OnRecalcControls places
// the button.
Cy_Button* Cy_Calendar::MakeButton(const char* name)
{
    Cy_ClassObjectBase* buttonClass = Cy_Button::GetClassObject();
    Cy_ObjectPtr made(buttonClass ? buttonClass->CreateInstanceObject() : nullptr);
    auto* button = dynamic_cast<Cy_Button*>(made.Get());
    if (!button)
        return nullptr;
    button->SetName(name);
    button->SetStyleUseType(2);
    (void)button->OnCreate(this, nullptr, nullptr, 0);
    if (button->CreateCanvas(button, canvas.Get(), this, Cy_Rect(0, 0, 17, 17), 0, kButtonCanvasFlags) != 0)
        return nullptr;
    (void)AddControl(button);
    return button;
}

// The same steps as MakeButton, with other canvas flags. calendaredit is assigned last, after the
// canvas exists and the part has been added as a control, so a non-null calendaredit is one that
// was fully made. Code elsewhere relies on that single test.
void Cy_Calendar::MakeEdit()
{
    Cy_ClassObjectBase* editClass = Cy_MaskEdit::GetClassObject();
    Cy_ObjectPtr made(editClass ? editClass->CreateInstanceObject() : nullptr);
    auto* edit = dynamic_cast<Cy_MaskEdit*>(made.Get());
    if (!edit)
        return;
    edit->SetName("calendaredit");
    edit->SetStyleUseType(2);
    (void)edit->OnCreate(this, nullptr, nullptr, 0);
    if (edit->CreateCanvas(edit, canvas.Get(), this, Cy_Rect(0, 0, 17, 17), 0, kPartCanvasFlags) != 0)
        return;
    (void)AddControl(edit);
    calendaredit = edit;
}

// The parent canvas is an argument because the month calendar may live in the calendar itself or
// in another window, such as the popup. `styled` decides whether the part gets the same style use
// type as the other parts.
void Cy_Calendar::MakeMonthCalendar(int styled, Cy_Canvas* parent)
{
    Cy_ClassObjectBase* pickerClass = Cy_DatePicker::GetClassObject();
    Cy_ObjectPtr made(pickerClass ? pickerClass->CreateInstanceObject() : nullptr);
    auto* picker = dynamic_cast<Cy_DatePicker*>(made.Get());
    if (!picker)
        return;
    picker->SetName("popupcalendar");
    if (styled)
        picker->SetStyleUseType(2);
    (void)picker->OnCreate(this, nullptr, nullptr, 0);
    if (picker->CreateCanvas(picker, parent, this, Cy_Rect(0, 0, 17, 17), 0, kPartCanvasFlags) != 0)
        return;
    (void)AddControl(picker);
    popupcalendar = picker;
    // Keys reach the month calendar through the calendar, which moves the
    // value itself.
    picker->insideCalendar = 0;
}

// Hands the stored settings to a new edit part. Setters that ran before the part existed could not
// reach it, so their values arrive here.
void Cy_Calendar::ConfigureEdit()
{
    Cy_MaskEdit* edit = calendaredit.Get();
    if (!edit)
        return;
    // From now on these four entries ask the calendar for their values, which arrive in
    // OnRequestRefStyleValue. The names have to match its `toEdit` table; an entry linked here but
    // missing there would get no answer.
    for (Cy_StyleProperty* held : {&edit->color, &edit->font, &edit->align, &edit->caretcolor})
        (void)held->InitRefComponent(this);
    (void)edit->set_type(Cy_Variant(Cy_XString("string")));
    (void)edit->set_maskchar(Cy_Variant(Cy_XString(" ")));
    Cy_Variant readonly;
    // FlagOf turns the stored variant into a plain 0 or 1, so a variant that was never set still
    // gives the part a proper boolean.
    readonly.SetBoolean(FlagOf(m_readonly));
    (void)edit->set_readonly(readonly);
    (void)edit->set_usecontextmenu(m_usecontextmenu);
    (void)edit->set_useinputpanel(m_useinputpanel);
    (void)edit->set_displaynulltext(Cy_Variant(m_displayNullText));
    Cy_Variant autoselect;
    autoselect.SetBoolean(FlagOf(m_autoselect));
    (void)edit->set_autoselect(autoselect);
}

// The month calendar's counterpart to ConfigureEdit. It has to run again for each month calendar
// that is made, since the links and the dataset binding belong to that one object.
void Cy_Calendar::LinkMonthCalendar()
{
    Cy_DatePicker* picker = popupcalendar.Get();
    if (!picker)
        return;
    // These fifteen entries correspond one to one with the `toMonth` table in
    // OnRequestRefStyleValue. Add or remove a name in both places.
    for (Cy_StyleProperty* held :
         {&picker->daysize, &picker->daycolor, &picker->dayfont, &picker->dayborder, &picker->daybordertype,
          &picker->daybackground, &picker->daygradation, &picker->usetrailingday, &picker->trailingdaycolor,
          &picker->border, &picker->bordertype, &picker->background, &picker->gradation, &picker->viewyearspin,
          &picker->viewmonthspin})
        (void)held->InitRefComponent(this);
    Cy_Variant readonly;
    readonly.SetBoolean(FlagOf(m_readonly));
    (void)picker->set_readonly(readonly);
    // The cast holds because BindInnerDataset stores nothing but datasets in this member. It may
    // still be null at this point; OnCreated binds again once the form's datasets exist, and the
    // month calendar gets the result then.
    picker->BindDataset(static_cast<Cy_Dataset*>(m_resolvedDataset.Get()), m_columns);
}

int32_t Cy_Calendar::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    // Remembers the type the parts were made for, because m_type can change afterwards while the
    // parts stay.
    m_createdType = m_type;
    // The edit and the three buttons are made whatever the type, so a later change of type only
    // has to show or hide them. OnRecalcControls does that on each layout.
    MakeEdit();
    dropbutton = MakeButton("dropbutton");
    spinupbutton = MakeButton("spinupbutton");
    spindownbutton = MakeButton("spindownbutton");
    // The month calendar is made here when it belongs inside the calendar from the start, and in
    // design mode, where the type may still change. Otherwise popupcalendar stays null, and the
    // rest of the code has to allow for that.
    if (IsDesign() || m_type == kTypeMonthOnly) {
        MakeMonthCalendar(1, canvas.Get());
        LinkMonthCalendar();
    }
    if (m_type != kTypeMonthOnly || IsDesign())
        ConfigureEdit();
    // set_dropformat does not forward to the parts during initialisation, so a format set earlier
    // is passed on here to whichever parts were made.
    Cy_Variant dropFormat;
    (void)get_dropformat(dropFormat);
    for (Cy_Component* part : {static_cast<Cy_Component*>(calendaredit.Get()),
                               static_cast<Cy_Component*>(spinupbutton.Get()),
                               static_cast<Cy_Component*>(spindownbutton.Get()),
                               static_cast<Cy_Component*>(dropbutton.Get()),
                               static_cast<Cy_Component*>(popupcalendar.Get())})
        if (part)
            (void)part->set_dropformat(dropFormat);
    return 0;
}

// Accepts null, for parts that were never made. The part leaves the control list before it is
// destroyed and loses its parent last. The caller's member still holds a reference during all
// this, which keeps the object valid until the last call returns.
void Cy_Calendar::ReleasePart(Cy_Component* part)
{
    if (!part)
        return;
    (void)DelControl(part);
    part->OnDestroy();
    part->SetParentObject(nullptr);
}

int32_t Cy_Calendar::OnDestroySubCanvas(Cy_Object*)
{
    // The popup goes first, because the month calendar may be sitting in its window at this
    // moment.
    ReleasePopup();
    // The month calendar borrows the calendar's style entries; script may
    // hold it past the calendar's end, so it lets go of them here.
    if (Cy_DatePicker* picker = popupcalendar.Get())
        picker->BindDataset(nullptr, nullptr);
    for (Cy_Component* part : {static_cast<Cy_Component*>(dropbutton.Get()),
                               static_cast<Cy_Component*>(calendaredit.Get()),
                               static_cast<Cy_Component*>(popupcalendar.Get()),
                               static_cast<Cy_Component*>(spinupbutton.Get()),
                               static_cast<Cy_Component*>(spindownbutton.Get())})
        ReleasePart(part);
    // Released after the loop, not inside it: the loop works on raw pointers, and these members
    // are what keeps the objects alive. Emptying them also makes the later null tests, such as the
    // one in OnDestroy, skip parts that are gone.
    dropbutton.Release();
    calendaredit.Release();
    popupcalendar.Release();
    spinupbutton.Release();
    spindownbutton.Release();
    return 0;
}

// The handlers go in after the base class has finished creating the canvas, and OnDestroyCanvas
// takes them out before the base class starts to take it down. They are installed whatever the
// base class returns.
int32_t Cy_Calendar::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    const int32_t result = Cy_ContainerComponent::OnCreateCanvas(created, creator);
    InstallHandlers(true);
    return result;
}

int32_t Cy_Calendar::OnDestroyCanvas(Cy_Object* destroyed)
{
    InstallHandlers(false);
    return Cy_ContainerComponent::OnDestroyCanvas(destroyed);
}

int32_t Cy_Calendar::OnCreated()
{
    (void)SetValueInternal(Cy_Variant(m_value));
    // A failure here ends the start-up before the dataset is bound and before the parts are told
    // that they are created.
    const int32_t result = Cy_ContainerComponent::OnCreated();
    if (result != 0)
        return result;
    // The form's datasets exist now.
    (void)BindInnerDataset();
    // The parts get their own OnCreated after the calendar's base class has succeeded and the
    // dataset is bound, so the month calendar starts with its columns known.
    for (Cy_Component* part : {static_cast<Cy_Component*>(popupcalendar.Get()),
                               static_cast<Cy_Component*>(calendaredit.Get()),
                               static_cast<Cy_Component*>(dropbutton.Get()),
                               static_cast<Cy_Component*>(spinupbutton.Get()),
                               static_cast<Cy_Component*>(spindownbutton.Get())})
        if (part)
            (void)part->OnCreated();
    if (m_type == kTypeMonthOnly) {
        if (popupcalendar) {
            // A local copy. With no value set, the month calendar opens at the current date, but
            // the calendar's own value stays NULL, so script does not see a date that nobody
            // chose. A time format starts at 0:00 instead of the current time.
            Cy_Variant shown(m_value);
            if (shown.IsEmptyOrNull()) {
                const Cy_DateTime now = Cy_DateTime::GetCurrentLocalTime();
                if (m_editDateType == kDate)
                    shown.SetDate(now.GetYear(), now.GetMonth(), now.GetDay());
                else if (m_editDateType == kTime)
                    shown.SetTime(0, 0, 0, 0);
                else
                    shown.SetDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute(),
                                     now.GetSecond(), now.GetMilliSeconds());
            }
            (void)popupcalendar->set_value(shown);
        }
    } else {
        // A calendar that is first in the tab order puts the focus straight into its edit part,
        // since that is where typing goes.
        if (calendaredit && GetTabOrder() == 0)
            (void)calendaredit->SetFocus();
        UpdateEditText();
        ShowNullValue();
    }
    (void)RunExpr();
    // The parts were made with placeholder rectangles.
    (void)RecalcLayout(4);
    return 0;
}

// May run with or without parts, hence the test on popupcalendar. The month calendar drops the
// dataset and the column array before the calendar releases them, so it is not left with pointers
// to them. The base class's clean-up comes last.
void Cy_Calendar::OnDestroy()
{
#define CY_CALENDAR_STYLE_DESTROY(name) name.Destroy();
    CY_CALENDAR_STYLE_PROPERTIES(CY_CALENDAR_STYLE_DESTROY)
#undef CY_CALENDAR_STYLE_DESTROY
    if (popupcalendar)
        popupcalendar->BindDataset(nullptr, nullptr);
    m_resolvedDataset.Release();
    cy_widget_events::ReleaseEvents({&onchanged, &canchange, &cancharchange, &onchar, &oncloseup, &ondayclick, &onspin,
                                     &ontextchange, &ontextchanged, &ondropdown, &oneditclick, &onmonthchange});
    Cy_ContainerComponent::OnDestroy();
}

// The calendar's own locale comes first. When it is -1, or its number has no name in the table,
// the text is empty and the base component's locale is used instead.
void Cy_Calendar::GetLocaleString(Cy_XString& out)
{
    out = m_locale != -1 ? g_Enum_LocaleCode.ConvToName(m_locale) : Cy_XString();
    if (out.IsEmpty())
        Cy_Component::GetLocaleString(out);
}

int Cy_Calendar::EditHasFocus() const
{
    return calendaredit && calendaredit->focusStatus == 12 ? 1 : 0;
}

// --- stored and forwarded properties -------------------------------------------------------------

int32_t Cy_Calendar::get_type(Cy_Variant& out)
{
    out = Cy_Variant(g_Enum_CalendarType.ConvToName(m_type));
    return 0;
}

// An unknown keyword counts as "normal". Setting the type it already has returns before anything
// is moved or redrawn. During initialisation only m_type is stored, and OnCreateSubCanvas later
// makes the parts to suit it.
int32_t Cy_Calendar::set_type(const Cy_Variant& value)
{
    const int type = g_Enum_CalendarType.ConvToValue(value.ToString().GetString(), kTypeNormal);
    if (type == m_type)
        return 0;
    const int32_t previous = m_type;
    m_type = type;
    if (!IsInit()) {
        // A month calendar wants room of its own; an edit goes back to an
        // edit's height, a fifth of its width.
        const Cy_Rect at = GetRect();
        // From normal to monthonly, a calendar of 100 by 20 with a popup size of 192 by 192
        // becomes 192 by 192, with its top left corner unmoved. Changing back from a width of 192
        // gives a height of 192 / 5 = 38. A change between normal and spin leaves the size alone.
        if (type == kTypeMonthOnly) {
            int w = at.Width(), h = at.Height();
            // An empty size, or one that is not a finite number, keeps the current measure. The
            // clamp comes before the conversion because turning a double outside int's range into
            // an int is undefined.
            const auto sized = [](const Cy_Variant& v, int otherwise) {
                const double d = v.IsEmptyOrNull() ? NAN : v.Deref().ToDouble();
                return std::isfinite(d) ? int(std::clamp(d, 0.0, 100000.0)) : otherwise;
            };
            if (const Cy_Scalar2* size = CyStyleValueOf<Cy_Scalar2>(*this, popupsize, "popupsize")) {
                w = sized(size->GetFirst(), w);
                h = sized(size->GetSecond(), h);
            }
            (void)OnMovePosition(Cy_Rect(at.left, at.top, at.left + w, at.top + h));
        } else if (previous == kTypeMonthOnly) {
            (void)OnMovePosition(Cy_Rect(at.left, at.top, at.right, at.top + at.Width() / 5));
        }
        // The month calendar has to be in its new parent before the layout runs, because
        // OnRecalcControls places it in the calendar's own coordinates when the type is monthonly.
        ReattachPopupCalendar();
        (void)RecalcLayout(4);
        UpdateEditText();
        Redraw(4);
    }
    return 0;
}

int32_t Cy_Calendar::get_readonly(Cy_Variant& out)
{
    out.SetBoolean(FlagOf(m_readonly));
    return 0;
}

// Anything that does not convert to exactly 1 counts as false. An unchanged flag returns early, so
// no change is reported and nothing is redrawn.
int32_t Cy_Calendar::set_readonly(const Cy_Variant& value)
{
    const int flag = value.ToBoolean() == 1 ? 1 : 0;
    if (flag == FlagOf(m_readonly))
        return 0;
    m_readonly.SetBoolean(flag);
    // The old status is saved before the new one is set, so code that reacts to the notification
    // can compare the two. The notification comes before the parts are told.
    previousReadonlyStatus = readonlyStatus;
    readonlyStatus = flag ? kReadonly : kNotReadonly;
    (void)onchange_readonly(nullptr);
    Cy_Variant held;
    held.SetBoolean(flag);
    // The parts may not exist yet. In that case ConfigureEdit and LinkMonthCalendar pass the
    // stored flag on when they are made.
    if (calendaredit)
        (void)calendaredit->set_readonly(held);
    if (popupcalendar)
        (void)popupcalendar->set_readonly(held);
    if (!IsInit())
        Redraw(1);
    return 0;
}

int32_t Cy_Calendar::get_autoselect(Cy_Variant& out)
{
    out.SetBoolean(FlagOf(m_autoselect));
    return 0;
}

// Stored first and then sent to the edit part if there is one. For an edit made later,
// ConfigureEdit sends the stored flag.
int32_t Cy_Calendar::set_autoselect(const Cy_Variant& value)
{
    const int flag = value.ToBoolean() == 1 ? 1 : 0;
    if (flag == FlagOf(m_autoselect))
        return 0;
    m_autoselect.SetBoolean(flag);
    if (calendaredit)
        (void)calendaredit->set_autoselect(m_autoselect);
    return 0;
}

int32_t Cy_Calendar::get_autoskip(Cy_Variant& out)
{
    out.SetBoolean(FlagOf(m_autoskip));
    return 0;
}

int32_t Cy_Calendar::set_autoskip(const Cy_Variant& value)
{
    const int flag = value.ToBoolean() == 1 ? 1 : 0;
    if (flag == FlagOf(m_autoskip))
        return 0;
    m_autoskip.SetBoolean(flag);
    if (calendaredit)
        (void)calendaredit->set_autoskip(m_autoskip);
    return 0;
}

int32_t Cy_Calendar::get_usecontextmenu(Cy_Variant& out)
{
    out.SetBoolean(FlagOf(m_usecontextmenu));
    return 0;
}

// Held back during initialisation, even if an edit part exists; ConfigureEdit passes the value on
// when it sets that part up.
int32_t Cy_Calendar::set_usecontextmenu(const Cy_Variant& value)
{
    m_usecontextmenu.SetBoolean(value.ToBoolean() == 1 ? 1 : 0);
    if (!IsInit() && calendaredit)
        (void)calendaredit->set_usecontextmenu(m_usecontextmenu);
    return 0;
}

int32_t Cy_Calendar::get_useinputpanel(Cy_Variant& out)
{
    out.SetBoolean(FlagOf(m_useinputpanel));
    return 0;
}

// Stored here, and given to the edit part by ConfigureEdit.
int32_t Cy_Calendar::set_useinputpanel(const Cy_Variant& value)
{
    m_useinputpanel.SetBoolean(value.ToBoolean() == 1 ? 1 : 0);
    return 0;
}

int32_t Cy_Calendar::get_displaynulltext(Cy_Variant& out)
{
    out = Cy_Variant(m_displayNullText);
    return 0;
}

int32_t Cy_Calendar::set_displaynulltext(const Cy_Variant& value)
{
    // NULL becomes an empty text, so the member and the edit part do not have to deal with a NULL.
    m_displayNullText = value.IsEmptyOrNull() ? Cy_XString() : value.ToString();
    if (calendaredit)
        (void)calendaredit->set_displaynulltext(Cy_Variant(m_displayNullText));
    return 0;
}

// The base class judges the value first, and one it refuses does not reach the parts. During
// initialisation nothing is forwarded; OnCreateSubCanvas reads the stored format when it makes the
// parts.
int32_t Cy_Calendar::set_dropformat(const Cy_Variant& value)
{
    const int32_t result = Cy_Component::set_dropformat(value);
    if (result != 0 || IsInit())
        return result;
    for (Cy_Component* part : {static_cast<Cy_Component*>(dropbutton.Get()),
                               static_cast<Cy_Component*>(spindownbutton.Get()),
                               static_cast<Cy_Component*>(spinupbutton.Get()),
                               static_cast<Cy_Component*>(calendaredit.Get()),
                               static_cast<Cy_Component*>(popupcalendar.Get())})
        if (part)
            (void)part->set_dropformat(value);
    return 0;
}

int32_t Cy_Calendar::get_dateformat(Cy_Variant& out)
{
    out = Cy_Variant(m_dateformat);
    return 0;
}

// The format has to be stored before SetType runs, and the text is rebuilt last, so that it
// follows the new format. NULL becomes an empty format.
int32_t Cy_Calendar::set_dateformat(const Cy_Variant& value)
{
    m_dateformat = value.IsEmptyOrNull() ? Cy_XString() : value.ToString();
    SetType(0);
    UpdateEditText();
    return 0;
}

int32_t Cy_Calendar::get_editformat(Cy_Variant& out)
{
    out = Cy_Variant(m_editformat);
    return 0;
}

// The edit format also shapes the input mask, so the mask is made again after the type is worked
// out. Its result is what the caller gets back, unlike set_dateformat, which returns 0.
int32_t Cy_Calendar::set_editformat(const Cy_Variant& value)
{
    m_editformat = value.IsEmptyOrNull() ? Cy_XString() : value.ToString();
    SetType(1);
    return MakeMaskStr();
}

int32_t Cy_Calendar::get_locale(Cy_Variant& out)
{
    // With no locale of its own the calendar leaves `out` as the caller passed it.
    if (m_locale != -1)
        out = Cy_Variant(g_Enum_LocaleCode.ConvToName(m_locale));
    return 0;
}

// NULL, an empty text and an unknown name all end as -1, which sends GetLocaleString to the base
// component. The shown text is rebuilt before the redraw, since the locale can change it.
int32_t Cy_Calendar::set_locale(const Cy_Variant& value)
{
    const Cy_XString name = value.IsEmptyOrNull() ? Cy_XString() : value.ToString();
    m_locale = name.IsEmpty() ? -1 : g_Enum_LocaleCode.ConvToValue(name.GetString(), -1);
    UpdateEditText();
    Redraw(4);
    return 0;
}

// The inner dataset and its column names are kept for the month
// calendar's coloured days.
int32_t Cy_Calendar::get_innerdataset(Cy_Variant& out)
{
    out = m_innerdataset;
    return 0;
}

int32_t Cy_Calendar::set_innerdataset(const Cy_Variant& value)
{
    // Rebinding is skipped when the value compares equal, so setting the same dataset or name
    // again does nothing. To pick up a dataset that appeared later under the same name,
    // BindInnerDataset has to be called some other way, as OnCreated does.
    if (CyVariantCompare(m_innerdataset, value) != 0) {
        m_innerdataset = value;
        (void)BindInnerDataset();
        Redraw(1);
    }
    return 0;
}

// Makes the getter and setter for one column name. Each setter resolves the dataset and all four
// columns again, so the properties can be set in any order: a name that cannot be resolved yet is
// tried again on the next change or in OnCreated.
#define CY_CALENDAR_COLUMN_ACCESSORS(name)                              \
    int32_t Cy_Calendar::get_##name(Cy_Variant& out)                    \
    {                                                                   \
        out = Cy_Variant(m_##name);                                     \
        return 0;                                                       \
    }                                                                   \
    int32_t Cy_Calendar::set_##name(const Cy_Variant& value)            \
    {                                                                   \
        m_##name = value.IsEmptyOrNull() ? Cy_XString() : value.ToString(); \
        (void)BindInnerDataset();                                       \
        return 0;                                                       \
    }
CY_CALENDAR_COLUMN_ACCESSORS(datecolumn)
CY_CALENDAR_COLUMN_ACCESSORS(textcolorcolumn)
CY_CALENDAR_COLUMN_ACCESSORS(backgroundcolumn)
CY_CALENDAR_COLUMN_ACCESSORS(bordercolumn)
#undef CY_CALENDAR_COLUMN_ACCESSORS

int Cy_Calendar::BindInnerDataset()
{
    // Everything is cleared first, so each way of failing ends in the same state: no dataset and
    // all columns -1. An old column index can never be used with a new dataset.
    m_resolvedDataset.Release();
    for (int32_t& column : m_columns)
        column = -1;
    // The property may hold a dataset object or a name. An object of another class is ignored, and
    // a name is looked up in the form the calendar belongs to. Before the form is there, or when
    // the value is empty, the result is simply no dataset.
    const Cy_Variant& source = m_innerdataset.Deref();
    Cy_Dataset* dataset = nullptr;
    if (Cy_Object* object = source.IsEmptyOrNull() ? nullptr : source.ToObject()) {
        if (object->IsInstanceOf(Cy_Dataset::_TypeCode()))
            dataset = static_cast<Cy_Dataset*>(object);
    } else if (!source.IsEmptyOrNull()) {
        Cy_Object* form = GetBaseForm();
        if (form && form->IsInstanceOf(Cy_FormBase::_TypeCode()))
            dataset = static_cast<Cy_FormBase*>(form)->GetDatasetObject(source.ToString());
    }
    if (dataset) {
        m_resolvedDataset = dataset;
        // The order is fixed: date, text colour, background, border. The month calendar receives
        // the same array, so both sides depend on it. With just the date column named, the result
        // is its index followed by -1, -1, -1.
        const Cy_XString* names[4] = {&m_datecolumn, &m_textcolorcolumn, &m_backgroundcolumn, &m_bordercolumn};
        for (int i = 0; i < 4; ++i)
            m_columns[i] = names[i]->IsEmpty() ? -1 : dataset->GetColIndex(*names[i]);
    }
    // Called with null as well, which is how a month calendar that was bound before is told to
    // forget its dataset.
    if (popupcalendar)
        popupcalendar->BindDataset(dataset, m_columns);
    return 0;
}

// The input-method keywords are the design tools' alone.
int32_t Cy_Calendar::get_imemode(Cy_Variant&) { return 0; }
int32_t Cy_Calendar::set_imemode(const Cy_Variant&) { return 0; }
int32_t Cy_Calendar::get_useime(Cy_Variant&) { return 0; }
int32_t Cy_Calendar::set_useime(const Cy_Variant&) { return 0; }

// A part that was not made is returned as a null object, so script can test for it, for example
// popupcalendar before a normal calendar has made its popup.
#define CY_CALENDAR_PART_GETTER(name)                 \
    int32_t Cy_Calendar::get_##name(Cy_Variant& out) \
    {                                                 \
        out.SetObject(name.Get(), 0);                 \
        return 0;                                     \
    }
CY_CALENDAR_PART_GETTER(popupcalendar)
CY_CALENDAR_PART_GETTER(dropbutton)
CY_CALENDAR_PART_GETTER(calendaredit)
CY_CALENDAR_PART_GETTER(spinupbutton)
CY_CALENDAR_PART_GETTER(spindownbutton)
#undef CY_CALENDAR_PART_GETTER

int32_t Cy_Calendar::get_popupwindow(Cy_Variant& out)
{
    out.SetObject(popupwindow.Get(), 0);
    return 0;
}

// --- style entries ---------------------------------------------------------------------------------
//
// A write of NULL empties the entry; any other value goes into the entry's
// value object, made on first use. What is redrawn afterwards depends on
// what the entry changes.

namespace {

// What a setter does once the value is stored: nothing, redraw at level 1, redraw at level 4, or
// lay the parts out again. The button size and the popup border use Layout. The popup's size and
// alignment use Nothing, as they do not change what the calendar itself shows.
enum class After { Nothing, Client, Whole, Layout };

}  // namespace

// `out` is also an input here. If it arrives with tag 66, an empty entry is reported as a null
// object. Otherwise the value object is made on the spot, so a plain read turns an empty entry
// into one that holds an object, and script can then write to its parts.
#define CY_CALENDAR_STYLE_GETTER(name, type)                                            \
    int32_t Cy_Calendar::get_##name(Cy_Variant& out)                                    \
    {                                                                                   \
        if (out.Deref().GetTag() == 66) {                                               \
            out.SetObject(name.IsNotNull() ? name.GetObject() : nullptr, 0);            \
            return 0;                                                                   \
        }                                                                               \
        out.SetObject(HeldValue<Cy_##type>(this, name), 0);                             \
        return 0;                                                                       \
    }
// Makes twenty getters from the type list. The setter macro below is used for seventeen of the
// entries; viewyearspin, viewmonthspin and editcaretcolor have setters written by hand because
// they do something extra. A new entry needs a line in the type list and a setter.
CY_CALENDAR_STYLE_TYPES(CY_CALENDAR_STYLE_GETTER)
#undef CY_CALENDAR_STYLE_GETTER

#define CY_CALENDAR_STYLE_SETTER(name, type, after)                                                \
    int32_t Cy_Calendar::set_##name(const Cy_Variant& value)                                       \
    {                                                                                              \
        CyWriteStyleValue(name, value, [&] { return HeldValue<Cy_##type>(this, name); });          \
        switch (After::after) {                                                                    \
        case After::Client: Redraw(1); break;                                                      \
        case After::Whole: Redraw(4); break;                                                       \
        case After::Layout: (void)RecalcLayout(4); break;                                          \
        case After::Nothing: break;                                                                \
        }                                                                                          \
        return 0;                                                                                  \
    }
CY_CALENDAR_STYLE_SETTER(buttonsize, Scalar, Layout)
CY_CALENDAR_STYLE_SETTER(daysize, Scalar2, Client)
CY_CALENDAR_STYLE_SETTER(daycolor, Color, Whole)
CY_CALENDAR_STYLE_SETTER(daybackground, BackGround, Whole)
CY_CALENDAR_STYLE_SETTER(daygradation, Gradations, Whole)
CY_CALENDAR_STYLE_SETTER(dayborder, Border, Whole)
CY_CALENDAR_STYLE_SETTER(daybordertype, BorderType, Whole)
CY_CALENDAR_STYLE_SETTER(dayfont, Font, Whole)
CY_CALENDAR_STYLE_SETTER(usetrailingday, Boolean, Whole)
CY_CALENDAR_STYLE_SETTER(trailingdaycolor, Color, Client)
CY_CALENDAR_STYLE_SETTER(popupsize, Scalar2, Nothing)
CY_CALENDAR_STYLE_SETTER(popupbackground, BackGround, Whole)
CY_CALENDAR_STYLE_SETTER(popupgradation, Gradations, Whole)
CY_CALENDAR_STYLE_SETTER(popupborder, Border, Layout)
CY_CALENDAR_STYLE_SETTER(popupbordertype, BorderType, Whole)
CY_CALENDAR_STYLE_SETTER(popupalign, Align, Nothing)
CY_CALENDAR_STYLE_SETTER(popuptype, Enum, Whole)
#undef CY_CALENDAR_STYLE_SETTER

int32_t Cy_Calendar::set_viewyearspin(const Cy_Variant& value)
{
    // The value is kept in the calendar's entry, which the month calendar asks for through its
    // link, and it is also set on the month calendar directly when there is one. set_viewmonthspin
    // works the same way.
    CyWriteStyleValue(viewyearspin, value, [&] { return HeldValue<Cy_Boolean>(this, viewyearspin); });
    if (popupcalendar)
        (void)popupcalendar->set_viewyearspin(value);
    Redraw(4);
    return 0;
}

int32_t Cy_Calendar::set_viewmonthspin(const Cy_Variant& value)
{
    CyWriteStyleValue(viewmonthspin, value, [&] { return HeldValue<Cy_Boolean>(this, viewmonthspin); });
    if (popupcalendar)
        (void)popupcalendar->set_viewmonthspin(value);
    Redraw(4);
    return 0;
}

int32_t Cy_Calendar::set_editcaretcolor(const Cy_Variant& value)
{
    // Nothing is sent to the edit part: its caretcolor entry is linked to the calendar and
    // receives this value through OnRequestRefStyleValue under the name "caretcolor".
    CyWriteStyleValue(editcaretcolor, value, [&] { return HeldValue<Cy_Color>(this, editcaretcolor); });
    if (!IsInit())
        Redraw(1);
    return 0;
}

// --- script natives ----------------------------------------------------------------------------------

Cy_DateTimePtr Cy_Calendar::ValueDate() const
{
    // A value that is empty or cannot be read as a date gives a null pointer, and callers test
    // that instead of checking the value themselves.
    const Cy_Variant& v = m_value.Deref();
    if (v.IsEmptyOrNull() || !v.IsCompatibleToDateTime())
        return Cy_DateTimePtr();
    return v.ToDate();
}

int32_t Cy_Calendar::DatePart(Cy_Variant& result, int (*part)(const Cy_DateTime&)) const
{
    // Shared by the four date getters, each of which passes a small function that picks one
    // number. Without a date `result` is left untouched and the call still returns 0, so script
    // gets no number rather than an error.
    if (const Cy_DateTimePtr date = ValueDate())
        result = Cy_Variant(int32_t(part(*date)));
    return 0;
}

int32_t Cy_Calendar::method_getDay(const Cy_Variant*, int, Cy_Variant& result)
{
    return DatePart(result, [](const Cy_DateTime& d) { return d.GetDay(); });
}

int32_t Cy_Calendar::method_getDayOfWeek(const Cy_Variant*, int, Cy_Variant& result)
{
    return DatePart(result, [](const Cy_DateTime& d) { return d.GetDayOfWeek(); });
}

int32_t Cy_Calendar::method_getMonth(const Cy_Variant*, int, Cy_Variant& result)
{
    // Cy_DateTime counts months from 0, so January is 0 there and 1 in script. OnCreated passes
    // months from one date straight into another and must not add this 1.
    return DatePart(result, [](const Cy_DateTime& d) { return d.GetMonth() + 1; });
}

int32_t Cy_Calendar::method_getYear(const Cy_Variant*, int, Cy_Variant& result)
{
    return DatePart(result, [](const Cy_DateTime& d) { return d.GetYear(); });
}

int32_t Cy_Calendar::method_getCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Without an edit part the caret position is -1. The related methods answer in their own way:
    // getSelect and getSelectedText give NULL, isAboveSelected gives false, and setCaretPos and
    // setSelect do nothing and return 0.
    if (!calendaredit) {
        result = Cy_Variant(int32_t(-1));
        return 0;
    }
    return calendaredit->method_getCaretPos(args, argc, result);
}

int32_t Cy_Calendar::method_setCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return calendaredit ? calendaredit->method_setCaretPos(args, argc, result) : 0;
}

int32_t Cy_Calendar::method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!calendaredit) {
        result.SetNULL();
        return 0;
    }
    return calendaredit->method_getSelect(args, argc, result);
}

int32_t Cy_Calendar::method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The arguments go to the edit part unchanged, so their number and range are for that part to
    // judge.
    return calendaredit ? calendaredit->method_setSelect(args, argc, result) : 0;
}

int32_t Cy_Calendar::method_getSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!calendaredit) {
        result.SetNULL();
        return 0;
    }
    return calendaredit->method_getSelectedText(args, argc, result);
}

int32_t Cy_Calendar::method_isAboveSelected(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!calendaredit) {
        result.SetBoolean(0);
        return 0;
    }
    return calendaredit->method_isAboveSelected(args, argc, result);
}

int32_t Cy_Calendar::method_isDropdown(const Cy_Variant*, int, Cy_Variant& result)
{
    // Judged by whether the month calendar is visible, not by a flag of its own. This works for
    // the normal type because OnRecalcControls hides the month calendar whenever the popup is not
    // open.
    result.SetBoolean(popupcalendar && popupcalendar->IsVisible() ? 1 : 0);
    return 0;
}

int32_t Cy_Calendar::method_getInnerDataset(const Cy_Variant*, int, Cy_Variant&) { return 0; }
int32_t Cy_Calendar::method_setInnerDataset(const Cy_Variant*, int, Cy_Variant&) { return 0; }

// --- layout and drawing ----------------------------------------------------------------------------

int32_t Cy_Calendar::OnRecalcControls()
{
    Cy_Rect area;
    GetClientCoord(area, CY_COORD_CLIENT);
    (void)GetClientRectPadding(area, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"));
    // The height less 2 serves as the button's size unit. An area of 100 by 20 gives h = 18, and a
    // button of that width is nearly square.
    const int h = area.Height() - 2;
    int w = h;
    // Without a style value the button keeps the width h. A value object that is empty gives 0, -1
    // or something that is not a finite number gives h again, and any other number is used as the
    // width in pixels.
    if (Cy_Scalar* size = CyStyleValueOf<Cy_Scalar>(*this, buttonsize, "buttonsize")) {
        const Cy_Variant& held = size->GetValue();
        if (held.IsEmptyOrNull()) {
            w = 0;
        } else {
            const double d = held.Deref().ToDouble();
            const int n = std::isfinite(d) ? int(std::clamp(d, -1.0, 100000.0)) : -1;
            w = n == -1 ? h : n;
        }
    }
    // With no room left inside the padding, the parts keep the places and visibility they had.
    if (area.Width() < 1 || area.Height() < 1)
        return 0;
    auto show = [](Cy_Component* part, int visible) {
        if (part)
            (void)part->set_visible(Cy_Variant(int32_t(visible)));
    };
    // The right and bottom edges are held at or beyond the left and top. In an area 10 wide with a
    // button of 18 the edit's right edge would be 10 - 18 - 2 = -10; it becomes 0, a width of zero
    // instead of a rectangle turned inside out.
    auto place = [](Cy_Component* part, int l, int t, int r, int b) {
        if (part)
            (void)part->MovePosition(Cy_Rect(l, t, std::max(l, r), std::max(t, b)));
    };
    const bool normal = m_type == kTypeNormal, spin = m_type == kTypeSpin, month = m_type == kTypeMonthOnly;
    // The open drop-down keeps its month calendar shown.
    if (!normal || !IsPopupOpen())
        show(popupcalendar.Get(), month ? 1 : 0);
    // Which part shows depends on the type alone, and this is set on each layout. That is what
    // makes a change of type take effect on parts that were made long before.
    show(dropbutton.Get(), normal ? 1 : 0);
    show(calendaredit.Get(), month ? 0 : 1);
    show(spinupbutton.Get(), spin ? 1 : 0);
    show(spindownbutton.Get(), spin ? 1 : 0);
    if (normal) {
        // In the 100 by 20 area with w = 18 the button runs from 81 to 100 over the full height,
        // and the edit from 0 to 80, which leaves one pixel between them.
        place(dropbutton.Get(), area.right - w - 1, area.top, area.right, area.top + h + 2);
        place(calendaredit.Get(), area.left, area.top, area.right - w - 2, area.bottom);
    } else if (month) {
        place(popupcalendar.Get(), area.left, area.top, area.right, area.bottom);
    } else if (spin) {
        // With h = 18 each half is 9: the upper button runs from 1 to 9 and the lower from 11 to
        // 19, both from 81 to 99 across. The lower one is measured from the bottom edge, so an odd
        // height widens the gap in the middle and the two buttons stay equally high.
        const int half = h / 2;
        place(spinupbutton.Get(), area.right - w - 1, area.top + 1, area.right - 1, area.top + half);
        place(spindownbutton.Get(), area.right - w - 1, area.bottom - half, area.right - 1, area.bottom - 1);
        place(calendaredit.Get(), area.left, area.top, area.right - w - 2, area.bottom);
    }
    return 0;
}

int32_t Cy_Calendar::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    // Returns -1 when there is nothing to draw on or the calendar is still being set up, and also
    // for an empty client area further down.
    if (!painter || IsInit())
        return -1;
    // The month calendar fills the area and paints itself, so a background here would be covered.
    // This counts as a finished draw, not a failure.
    if (m_type == kTypeMonthOnly)
        return 0;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    // The image is drawn when DrawBackGround returns 0; any other result ends the background
    // there.
    if (DrawBackGround(painter, client, back, gradient) == 0)
        (void)DrawBackGroundImage(painter, client, back, 0);
    return 0;
}

// --- styles the parts ask for ------------------------------------------------------------------------

int32_t Cy_Calendar::OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                            Cy_Variant& out, int pseudo)
{
    // The shorter form passes fixed values for the two extra arguments, which the longer one
    // ignores, so both give the same answer.
    return OnRequestRefStyleValue(requester, cache, name, out, pseudo, -1, 0);
}

int32_t Cy_Calendar::OnRequestRefStyleValue(const Cy_Object* requester, unsigned&, const Cy_XString& name,
                                            Cy_Variant& out, int, int, int)
{
    // One line of a translation table: the name the part asks for, the calendar's entry that
    // answers, and the name under which that entry is looked up in the calendar's own styles.
    struct Lent {
        const char* asked;
        Cy_StyleProperty Cy_Calendar::*holder;
        const char* own;
    };
    // Most names are the same on both sides. The month calendar's border, border type, background
    // and gradation are answered from the calendar's popup entries, so a month calendar shown
    // without a popup takes its frame from them too.
    static const Lent toMonth[] = {
        {"daysize", &Cy_Calendar::daysize, "daysize"},
        {"daycolor", &Cy_Calendar::daycolor, "daycolor"},
        {"dayfont", &Cy_Calendar::dayfont, "dayfont"},
        {"dayborder", &Cy_Calendar::dayborder, "dayborder"},
        {"daybordertype", &Cy_Calendar::daybordertype, "daybordertype"},
        {"daybackground", &Cy_Calendar::daybackground, "daybackground"},
        {"daygradation", &Cy_Calendar::daygradation, "daygradation"},
        {"border", &Cy_Calendar::popupborder, "popupborder"},
        {"bordertype", &Cy_Calendar::popupbordertype, "popupbordertype"},
        {"background", &Cy_Calendar::popupbackground, "popupbackground"},
        {"gradation", &Cy_Calendar::popupgradation, "popupgradation"},
        {"usetrailingday", &Cy_Calendar::usetrailingday, "usetrailingday"},
        {"trailingdaycolor", &Cy_Calendar::trailingdaycolor, "trailingdaycolor"},
        {"viewyearspin", &Cy_Calendar::viewyearspin, "viewyearspin"},
        {"viewmonthspin", &Cy_Calendar::viewmonthspin, "viewmonthspin"},
    };
    // The calendar's own text colour, alignment and font also serve the edit. The caret colour has
    // an entry of its own, because the calendar itself has no caret.
    static const Lent toEdit[] = {
        {"color", &Cy_Calendar::color, "color"},
        {"align", &Cy_Calendar::align, "align"},
        {"font", &Cy_Calendar::font, "font"},
        {"caretcolor", &Cy_Calendar::editcaretcolor, "editcaretcolor"},
    };
    // The answer is looked up through the calendar's GetStyleValue, so a value can come from the
    // entry or from the styles that apply to the calendar. A name that is not in the table returns
    // 0 and leaves `out` as it was.
    auto answer = [&](const auto& table) -> int32_t {
        for (const Lent& entry : table)
            if (name == entry.asked)
                return GetStyleValue(this->*entry.holder, Cy_XString(entry.own), out, nullptr);
        return 0;
    };
    // The asker's identity chooses the table, because the same name means different things to the
    // two parts. Any other component gets 0 and no value, so a new linked part needs a table and a
    // test of its own here.
    if (popupcalendar && requester == popupcalendar.Get())
        return answer(toMonth);
    if (calendaredit && requester == calendaredit.Get())
        return answer(toEdit);
    return 0;
}

// --- accessibility -----------------------------------------------------------------------------------

int Cy_Calendar::GetAccessibleRole(int)
{
    return 41;
}

int Cy_Calendar::GetAccessibleChildCount()
{
    // -1 from the base class is turned into 0 children. Otherwise the count follows the type and
    // not the parts that exist: 1 for the month calendar alone, 3 for the other two types.
    if (Cy_ContainerComponent::GetAccessibleChildCount() == -1)
        return 0;
    return m_type == kTypeMonthOnly ? 1 : 3;
}
