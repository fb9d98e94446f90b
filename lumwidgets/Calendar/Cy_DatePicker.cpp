// The month calendar's class, its script surface as rows, the value with
// its kind-keeping day setter, read-only, the style values and what the
// painter and the handlers share: the month grid, the header text, the
// week names and the bound dataset's per-day rows. Input and the month
// steps are in Cy_DatePickerInput.cpp, painting in Cy_DatePickerPaint.cpp.
#include "lumwidgets/Calendar/Cy_DatePicker.h"

#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <type_traits>

CY_IMPLEMENT_WIDGET_CLASS(Cy_DatePicker, Cy_ContainerComponent, 0, 1)

namespace {

using cy_widget_style_rows::EventRow;

// Each style in the list takes its position as its slot number. The same list feeds the switch in
// HeldStyleValue, the accessors and the cleanup in OnDestroy, so reordering it renumbers all of
// them together.
enum StyleSlot {
#define CY_DATEPICKER_STYLE_SLOT(name, type) Slot_##name,
    CY_DATEPICKER_STYLE_PROPERTIES(CY_DATEPICKER_STYLE_SLOT)
#undef CY_DATEPICKER_STYLE_SLOT
};

enum : int32_t {
    kCategoryValue = 4,
    kCategoryStyle = 5,
    kCategoryState = 8,
    kCategorySubObject = 20,
};
constexpr uint32_t kStyleRow = 0x8;
constexpr uint32_t kSubObjectRow = 0x4020;
// The two values readonlyStatus takes in set_readonly; the one it replaces is kept in
// previousReadonlyStatus.
constexpr int16_t kStateWritable = 131;
constexpr int16_t kStateReadonly = 132;
// The last year the calendar accepts from a picked day: SetDateValue keeps 9999 and turns 10000
// down.
constexpr int kLastYear = 9999;
constexpr int kButtonCanvasFlags = 0x1002000;
constexpr int kSpinCanvasFlags = 0x2004;

using Rows = cy_widget_style_rows::OwnerRows<Cy_DatePicker>;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_DatePicker> {
    // The sizes are written out here and again at the definitions. A new style in the macro list
    // gets its slot, accessors and cleanup by itself, but its script row has to be added by hand
    // and the 60 raised in both places.
    static const _MAP_OBJPROP_INFO properties[60];
    static const _MAP_OBJMETHOD_INFO methods[1];
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[5];
};

// The style rows reach the generated get_ and set_ pairs, which all end in GetStyleSlot and
// SetStyleSlot. The four sub-control rows at the end name a getter only, so a script can reach a
// button or spin but cannot put another in its place.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_DatePicker>::properties[60] = {
    Rows::Row<&Cy_DatePicker::get_value, &Cy_DatePicker::set_value>("value", 0, 5, "", "-1", kCategoryValue,
                                                                    "Value Property", 0),
    Rows::Row<&Cy_DatePicker::get_readonly, &Cy_DatePicker::set_readonly>("readonly", 0, 2, "", "false",
                                                                          kCategoryState, "Readonly Property", 0),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, ncpadding, kStyleRow, 100, "Padding", "", kCategoryStyle,
                    "NC Padding Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, usetrailingday, kStyleRow, 2, "Boolean", "true", kCategoryStyle,
                    "UseTrailingDay Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, headerformat, kStyleRow, 1, "Text", "", kCategoryStyle,
                    "Header Format Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, weekformat, kStyleRow, 1, "Text", "", kCategoryStyle,
                    "Week Format Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, daysize, kStyleRow, 41, "Scalar2", "26.0 26.0", kCategoryStyle,
                    "Day Size Property", 0, &g_Unit_Size),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, daycolor, kStyleRow, 9, "Color", "", kCategoryStyle,
                    "Day Color Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, daybackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                    "Day Background Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, daygradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                    "Day Gradation Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, dayborder, kStyleRow, 13, "Border", "", kCategoryStyle,
                    "Day Border Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, daybordertype, kStyleRow, 13, "BorderType", "", kCategoryStyle,
                    "Day BorderType Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, dayfont, kStyleRow, 8, "Font", "", kCategoryStyle, "Day Font Property",
                    0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, headerheight, kStyleRow, 0, "Scalar", "21.0", kCategoryStyle,
                    "Header Height Property", 0, &g_Unit_Size),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, headercolor, kStyleRow, 9, "Color", "", kCategoryStyle,
                    "Header Color Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, headerbackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                    "Header Background Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, headergradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                    "Header Gradation Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, headerbordertype, kStyleRow, 13, "BorderType", "", kCategoryStyle,
                    "Header Border Type Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, headerborder, kStyleRow, 13, "Border", "", kCategoryStyle,
                    "Header Border Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, headerfont, kStyleRow, 8, "Font", "", kCategoryStyle,
                    "Header Font Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, bodybackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                    "Body Background Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, bodygradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                    "Body Gradation Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, bodybordertype, kStyleRow, 13, "BorderType", "", kCategoryStyle,
                    "Body Border Type Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, bodyborder, kStyleRow, 13, "Border", "", kCategoryStyle,
                    "Body Border Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, weekcolor, kStyleRow, 9, "Color", "", kCategoryStyle,
                    "Week Color Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, weekbackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                    "Week Background Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, weekgradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                    "Week Gradation Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, weekfont, kStyleRow, 8, "Font", "", kCategoryStyle, "Week Font Property",
                    0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, saturdaycolor, kStyleRow, 9, "Color", "", kCategoryStyle,
                    "Saturday Color Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, sundaycolor, kStyleRow, 9, "Color", "", kCategoryStyle,
                    "Sunday Color Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, todaycolor, kStyleRow, 9, "Color", "", kCategoryStyle,
                    "Today Color Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, trailingdaycolor, kStyleRow, 9, "Color", "", kCategoryStyle,
                    "Trailing Day Color Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, viewyearspin, kStyleRow, 2, "Boolean", "false", kCategoryStyle,
                    "viewyearspin Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, viewmonthspin, kStyleRow, 2, "Boolean", "false", kCategoryStyle,
                    "viewmonthspin Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, todaybackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                    "ToDay Background Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, todaygradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                    "ToDay Gradation Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, todayborder, kStyleRow, 13, "Border", "", kCategoryStyle,
                    "ToDay Border Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, todaybordertype, kStyleRow, 13, "BorderType", "", kCategoryStyle,
                    "ToDay BorderType Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, todayfont, kStyleRow, 8, "Font", "", kCategoryStyle,
                    "ToDay Font Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, saturdaybackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                    "SaturDay Background Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, saturdaygradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                    "SaturDay Gradation Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, saturdayborder, kStyleRow, 13, "Border", "", kCategoryStyle,
                    "SaturDay Border Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, saturdaybordertype, kStyleRow, 13, "BorderType", "", kCategoryStyle,
                    "SaturDay BorderType Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, saturdayfont, kStyleRow, 8, "Font", "", kCategoryStyle,
                    "SaturDay Font Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, sundaybackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                    "SunDay Background Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, sundaygradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                    "SunDay Gradation Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, sundayborder, kStyleRow, 13, "Border", "", kCategoryStyle,
                    "SunDay Border Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, sundaybordertype, kStyleRow, 13, "BorderType", "", kCategoryStyle,
                    "SunDay BorderType Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, sundayfont, kStyleRow, 8, "Font", "", kCategoryStyle,
                    "SunDay Font Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, trailingdaybackground, kStyleRow, 15, "Background", "", kCategoryStyle,
                    "TrailingDay Background Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, trailingdaygradation, kStyleRow, 14, "Gradations", "", kCategoryStyle,
                    "TrailingDay Gradation Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, trailingdayborder, kStyleRow, 13, "Border", "", kCategoryStyle,
                    "TrailingDay Border Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, trailingdaybordertype, kStyleRow, 13, "BorderType", "", kCategoryStyle,
                    "TrailingDay BorderType Property", 0, nullptr),
    CY_ACCESSOR_ROW(Rows::Row, Cy_DatePicker, trailingdayfont, kStyleRow, 8, "Font", "", kCategoryStyle,
                    "TrailingDay Font Property", 0, nullptr),
    EventRow<&Cy_DatePicker::onchanged, "onchanged">("onchanged(obj:Object,e:lumetra.ValueChangeEventInfo)", 0),
    EventRow<&Cy_DatePicker::onmonthchange, "onmonthchange">(
        "onmonthchange(obj:Object,e:lumetra.CalendarMonthChangeEventInfo)", 0),
    Rows::Row<&Cy_DatePicker::get_prevbutton>("prevbutton", kSubObjectRow, 0, "", "", kCategorySubObject,
                                              "Prev Button Property", 0),
    Rows::Row<&Cy_DatePicker::get_nextbutton>("nextbutton", kSubObjectRow, 0, "", "", kCategorySubObject,
                                              "Next Button Property", 0),
    Rows::Row<&Cy_DatePicker::get_yearspin>("yearspin", kSubObjectRow, 0, "", "", kCategorySubObject,
                                            "Year Spin Property", 0),
    Rows::Row<&Cy_DatePicker::get_monthspin>("monthspin", kSubObjectRow, 0, "", "", kCategorySubObject,
                                             "Month Spin Property", 0),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_DatePicker>::methods[1] = {
    CyMethodRow<&Cy_DatePicker::method_getCount>("getCount", "getCount()", 0, 1, 0, 0x0),
};

// Sorted by name in place on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_DatePicker>::status[4] = {CY_STATUS_ROWS_FOCUS_MOUSE_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_DatePicker>::pseudo[5] = {CY_PSEUDO_ROWS_FOCUS_MOUSE_DISABLE_READONLY};

// Properties from Cy_ContainerComponent, methods from Cy_Component.
using Cy_DatePickerMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_DatePicker, Cy_DatePickerMapBases, Cy_ScriptTable<Cy_DatePicker>::properties,
                         Cy_ScriptTable<Cy_DatePicker>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_DatePicker, Cy_ScriptTable<Cy_DatePicker>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_DatePicker, Cy_ScriptTable<Cy_DatePicker>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_DatePicker::Cy_DatePicker() : m_readonly(new Cy_Boolean(this))
{
    // The clock is read once, so the value and the shown month agree even when midnight at a
    // month's end falls between the two lines. The month is held as its first day: on 17 March
    // 2024 the value is that day and m_shownMonth is 1 March.
    const Cy_DateTime now = Cy_DateTime::GetCurrentLocalTime();
    m_value.SetDate(now.GetYear(), now.GetMonth(), now.GetDay());
    m_shownMonth.SetDate(now.GetYear(), now.GetMonth(), 1);
}

Cy_DatePicker::~Cy_DatePicker()
{
    // The canvas goes first, while the members are still alive. OnDestroy is called from a
    // destructor, so it is this class's version that runs, even if a derived class overrides it.
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

// The destructor calls this as well, so it has to bear running on a control that was already taken
// down: the events are tested before use, and IsReadonlyValue accepts a released m_readonly.
void Cy_DatePicker::OnDestroy()
{
    m_readonly.Release();
    // Drops the dataset and the column array together, so the row readers below answer "no row"
    // from here on.
    BindDataset(nullptr, nullptr);
    for (Cy_ObjectPtrT<Cy_EventObject>* event : {&onchanged, &onmonthchange}) {
        if (*event) {
            (void)(*event)->ClearScriptHandlers();
            // Takes the handler at index 0 until the call answers zero, so no count is needed that
            // would go stale as handlers leave.
            while ((*event)->RemoveHandlerByIndex(0)) {
            }
        }
        event->Release();
    }
// Expands to one Destroy call for each style in the list, so a style added there is cleaned up
// without a change here. It runs before the base class's own teardown.
#define CY_DATEPICKER_STYLE_DESTROY(name, type) name.Destroy();
    CY_DATEPICKER_STYLE_PROPERTIES(CY_DATEPICKER_STYLE_DESTROY)
#undef CY_DATEPICKER_STYLE_DESTROY
    Cy_ContainerComponent::OnDestroy();
}

// --- the header's buttons ------------------------------------------------------------------------

Cy_Component* Cy_DatePicker::MakeSubButton(const char* name)
{
    // Builds a button in the order create, name, OnCreate, canvas, control list. A failure at any
    // step that is checked answers null, and the member in OnCreateSubCanvas then stays empty,
    // which the other methods allow for.
    Cy_ClassObjectBase* buttonClass = Cy_Button::GetClassObject();
    Cy_ObjectPtr made(buttonClass ? buttonClass->CreateInstanceObject() : nullptr);
    if (!made || !made->IsInstanceOf(Cy_Component::_TypeCode()))
        return nullptr;
    // The cast is unchecked, which the IsInstanceOf test just above makes valid.
    auto* button = static_cast<Cy_Component*>(made.Get());
    button->SetName(name);
    button->SetStyleUseType(2);
    (void)button->OnCreate(this, nullptr, nullptr, 0);
    // The 17 by 17 rectangle is only a starting size; OnRecalcLayout moves the button to its place
    // in the header and makes its sides equal to headerheight.
    if (button->CreateCanvas(button, canvas.Get(), this, Cy_Rect(0, 0, 17, 17), -2, kButtonCanvasFlags) != 0)
        return nullptr;
    (void)AddControl(button);
    // The result is a plain pointer and made lets go of the button on return. The caller has to
    // store it in an owning member at once, and until then it lives by what else holds it, such as
    // the control list.
    return button;
}

// The spins start hidden: a press on the header's year or month, or the
// view styles, show them.
Cy_Spin* Cy_DatePicker::MakeSubSpin(const char* name)
{
    Cy_ClassObjectBase* spinClass = Cy_Spin::GetClassObject();
    Cy_ObjectPtr made(spinClass ? spinClass->CreateInstanceObject() : nullptr);
    // dynamic_cast gives null for a null pointer too, so this one test covers a missing class
    // object, a failed creation and an object of another class.
    auto* spin = dynamic_cast<Cy_Spin*>(made.Get());
    if (!spin)
        return nullptr;
    spin->SetName(name);
    spin->SetStyleUseType(2);
    (void)spin->OnCreate(this, nullptr, nullptr, 0);
    if (spin->CreateCanvas(spin, canvas.Get(), this, Cy_Rect(0, 0, 17, 17), -2, kSpinCanvasFlags) != 0)
        return nullptr;
    (void)AddControl(spin);
    (void)spin->SetVisible(0);
    return spin;
}

// Makes the four header controls. One that cannot be made leaves its member null and the answer is
// still 0, so code that uses these members has to test them first.
int32_t Cy_DatePicker::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    prevbutton = MakeSubButton("prevbutton");
    nextbutton = MakeSubButton("nextbutton");
    yearspin = MakeSubSpin("yearspin");
    monthspin = MakeSubSpin("monthspin");
    return 0;
}

int32_t Cy_DatePicker::OnDestroySubCanvas(Cy_Object*)
{
    // The list holds plain pointers, so the members must keep the controls alive through the whole
    // loop; that is why they are released only after it. Each control leaves the control list
    // before it is destroyed and loses its parent last.
    for (Cy_Component* control : {prevbutton.Get(), nextbutton.Get(), static_cast<Cy_Component*>(yearspin.Get()),
                                  static_cast<Cy_Component*>(monthspin.Get())}) {
        if (control) {
            (void)DelControl(control);
            control->OnDestroy();
            control->SetParentObject(nullptr);
        }
    }
    prevbutton.Release();
    nextbutton.Release();
    yearspin.Release();
    monthspin.Release();
    return 0;
}

// Adds or removes the same handler pairs from one table each for buttons and spins, so what was
// hooked up is also what gets unhooked. A control that is null is passed over.
void Cy_DatePicker::InstallHandlers(bool install)
{
    const std::pair<Cy_Component*, int32_t (Cy_DatePicker::*)(const Cy_Object*, Cy_Object*)> bindings[] = {
        {prevbutton.Get(), &Cy_DatePicker::OnPrevButtonClick},
        {nextbutton.Get(), &Cy_DatePicker::OnNextButtonClick},
    };
    for (const auto& [control, handler] : bindings) {
        if (!control)
            continue;
        if (install) {
            // Installing asks the button for its onclick event object, while removing only looks
            // at the one already there: without an event object there is no handler to take off.
            if (Cy_EventObject* event = control->RequestEventObject(&Cy_Component::onclick, "onclick"))
                (void)event->AddHandler(this, CyEventHandler(handler));
        } else if (Cy_EventObject* event = control->onclick.Get()) {
            (void)event->RemoveHandler(this, CyEventHandler(handler));
        }
    }
    const std::pair<Cy_Spin*, int32_t (Cy_DatePicker::*)(const Cy_Object*, Cy_Object*)> spins[] = {
        {yearspin.Get(), &Cy_DatePicker::OnYearSpin},
        {monthspin.Get(), &Cy_DatePicker::OnMonthSpin},
    };
    for (const auto& [spin, handler] : spins) {
        if (!spin)
            continue;
        if (install) {
            // A spin may have no onspin object yet, so one is made and named here before the
            // handler is added. An existing one is kept, along with the handlers it already has.
            if (!spin->onspin) {
                spin->onspin = new Cy_EventObject;
                if (spin->onspin)
                    spin->onspin->SetName("onspin");
            }
            if (spin->onspin)
                (void)spin->onspin->AddHandler(this, CyEventHandler(handler));
        } else if (spin->onspin) {
            (void)spin->onspin->RemoveHandler(this, CyEventHandler(handler));
        }
    }
}

// A click on either button also puts the spins away.
int32_t Cy_DatePicker::OnPrevButtonClick(const Cy_Object*, Cy_Object*)
{
    HideSpins();
    (void)PrevMonth();
    return 1;
}

int32_t Cy_DatePicker::OnNextButtonClick(const Cy_Object*, Cy_Object*)
{
    HideSpins();
    (void)NextMonth();
    return 1;
}

int32_t Cy_DatePicker::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    // The base call comes first. InstallHandlers skips controls that do not exist, so a button or
    // spin made after it would get no handler.
    const int32_t result = Cy_ContainerComponent::OnCreateCanvas(created, creator);
    InstallHandlers(true);
    return result;
}

int32_t Cy_DatePicker::OnDestroyCanvas(Cy_Object* destroyed)
{
    // The handlers come off while the controls still exist. After OnDestroySubCanvas has released
    // the members, InstallHandlers would find nothing to unhook.
    InstallHandlers(false);
    return Cy_ContainerComponent::OnDestroyCanvas(destroyed);
}

int32_t Cy_DatePicker::OnCreated()
{
    // The sub-controls are told first, so they have finished their own creation by the time the
    // base class handles that of the calendar.
    for (Cy_Component* control : {prevbutton.Get(), nextbutton.Get(), static_cast<Cy_Component*>(yearspin.Get()),
                                  static_cast<Cy_Component*>(monthspin.Get())})
        if (control)
            (void)control->OnCreated();
    return Cy_ContainerComponent::OnCreated();
}

int32_t Cy_DatePicker::OnRecalcLayout()
{
    // The buttons sit in the strip that the top padding leaves for the header: previous at the
    // left padding, next at the right. Without a padding or a header height there is no such
    // place, and both buttons are hidden.
    const Cy_Padding* nc = StyleValue<Cy_Padding>(ncpadding, "ncpadding");
    const Cy_Scalar* height = StyleValue<Cy_Scalar>(headerheight, "headerheight");
    if (!nc || !height) {
        for (Cy_Component* control : {prevbutton.Get(), nextbutton.Get()})
            if (control)
                (void)control->set_visible(Cy_Variant(int32_t(0)));
        return 0;
    }
    Cy_Rect whole;
    (void)GetCanvasRect(whole, CY_COORD_CANVAS);
    // An empty canvas gives no width to place the next button from, so nothing is moved and the
    // answer is -1.
    if (whole.right - whole.left <= 0 || whole.bottom - whole.top <= 0)
        return -1;
    // Turns a padding side or the height into whole pixels. A missing, empty or non-finite number
    // counts as 0. The clamp comes before the cast because converting a double that does not fit
    // an int is undefined; the cast then drops the fraction, so 21.9 gives 21.
    const auto side = [](const Cy_Scalar* scalar) {
        if (!scalar || scalar->GetValue().IsEmptyOrNull())
            return 0;
        const double d = scalar->GetValue().Deref().ToDouble();
        return std::isfinite(d) ? int(std::clamp(d, -100000.0, 100000.0)) : 0;
    };
    const int h = side(height);
    // Centres a square button of side h in the top padding. With padding 31 and height 21, top is
    // 5. In a canvas 200 wide with side paddings of 4, the previous button spans 4 to 25 and the
    // next one 175 to 196. A height above the padding makes top negative.
    const int top = (side(nc->GetTop()) - h) / 2;
    const int left = side(nc->GetLeft());
    const int right = (whole.right - whole.left) - side(nc->GetRight());
    if (prevbutton)
        (void)prevbutton->MovePosition(Cy_Rect(left, top, left + h, top + h));
    if (nextbutton)
        (void)nextbutton->MovePosition(Cy_Rect(right - h, top, right, top + h));
    // A spin on show would keep the place it had under the old layout, so both are put away and
    // the user opens them again.
    HideSpins();
    return 0;
}

Cy_Canvas* Cy_DatePicker::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    // The form is set before the canvas is created, so it is known to whatever creation calls. The
    // calendar's own flag lets the canvas take the focus. Null comes back when creation fails;
    // without a parent canvas the container is simply null.
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    const int flags = GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT;
    if (CreateCanvas(owner, container, nullptr, GetRect(), 0, flags) != 0)
        return nullptr;
    return canvas.Get();
}

// --- value and read-only ------------------------------------------------------------------------

void Cy_DatePicker::ShowMonthOf(const Cy_Variant& value)
{
    // A value that gives no date, such as NULL, leaves the month on show as it was. Otherwise only
    // year and month are taken: 17 March 2024 shows the month starting on 1 March 2024.
    const Cy_DateTimePtr date = value.ToDate();
    if (date)
        m_shownMonth.SetDate(date->GetYear(), date->GetMonth(), 1);
}

int32_t Cy_DatePicker::get_value(Cy_Variant&)
{
    return 0;
}

int32_t Cy_DatePicker::set_value(const Cy_Variant& value)
{
    return AssignValue(value);
}

int32_t Cy_DatePicker::AssignValue(Cy_Variant value)
{
    // The value is stored as it comes, with no check that it is a date, and no event is fired. The
    // owning calendar sets it through set_value on each of its own changes, so a notice from here
    // would echo that change back.
    m_value.SetValue(value);
    ShowMonthOf(m_value);
    return 0;
}

int Cy_DatePicker::IsReadonlyValue() const
{
    // Read-only holds only when the property was set and reads as exactly 1. A property still at
    // its default, or one already released, counts as writable.
    return m_readonly && !m_readonly->ChkDefault() && m_readonly->GetValue().ToBoolean() == 1 ? 1 : 0;
}

int32_t Cy_DatePicker::get_readonly(Cy_Variant& out)
{
    out = Cy_Variant(IsReadonlyValue() != 0);
    return 0;
}

int32_t Cy_DatePicker::set_readonly(const Cy_Variant& value)
{
    const bool on = value.Deref().ToBoolean() == 1;
    // Setting the state it already has does nothing, so no state change is reported and nothing is
    // repainted. This also leaves a property at its default untouched when a script sets it to
    // false.
    if (!m_readonly || on == (IsReadonlyValue() != 0))
        return 0;
    m_readonly->Init(Cy_Variant(on));
    // The old status has to be saved before it is overwritten, and both must be in place before
    // onchange_readonly runs.
    previousReadonlyStatus = readonlyStatus;
    readonlyStatus = on ? kStateReadonly : kStateWritable;
    (void)onchange_readonly(nullptr);
    if (!IsInit())
        Redraw(1);
    return 0;
}

int32_t Cy_DatePicker::get_prevbutton(Cy_Variant& out)
{
    // The object is null before the sub-controls are made, after OnDestroySubCanvas, and when the
    // button could not be made. The same goes for the three getters that follow.
    out.SetObject(prevbutton.Get(), 0);
    return 0;
}

int32_t Cy_DatePicker::get_nextbutton(Cy_Variant& out)
{
    out.SetObject(nextbutton.Get(), 0);
    return 0;
}

int32_t Cy_DatePicker::get_yearspin(Cy_Variant& out)
{
    out.SetObject(yearspin.Get(), 0);
    return 0;
}

int32_t Cy_DatePicker::get_monthspin(Cy_Variant& out)
{
    out.SetObject(monthspin.Get(), 0);
    return 0;
}

int32_t Cy_DatePicker::method_getCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(int32_t(0));
    return 0;
}

Cy_DateTimePtr Cy_DatePicker::DateTimeOf(const Cy_Variant& value)
{
    if (value.IsEmptyOrNull())
        return Cy_DateTimePtr();
    // The held object is taken directly because it keeps its kind; ToDate would turn a time or a
    // date and time into a plain date. The conversion serves only values that hold no date object,
    // such as texts, and may itself come back null.
    if (Cy_DateTime* own = value.Deref().GetDateTimeRaw())
        return Cy_DateTimePtr(own);
    return value.ToDate();
}

// Puts a picked day into the value without changing its kind. A date and time of 5 March 13:30
// with the 9th picked becomes 9 March 13:30, a date just takes the day, and a time stays as it is.
// The month is an index from 0, so March is 2. An empty value becomes a date.
int32_t Cy_DatePicker::SetDateValue(int year, int month, int day)
{
    // Kept for the way back: the value is written before the year can be checked on it.
    const Cy_Variant before(m_value);
    const Cy_DateTimePtr old = DateTimeOf(m_value);
    const int kind = old ? old->GetKind() : Cy_DateTime::kDate;
    if (kind == Cy_DateTime::kTime)
        m_value.SetTime(old->GetHour(), old->GetMinute(), old->GetSecond(), old->GetMilliSeconds());
    else if (kind == Cy_DateTime::kDateTime)
        m_value.SetDateTime(year, month, day, old->GetHour(), old->GetMinute(), old->GetSecond(),
                            old->GetMilliSeconds());
    else
        m_value.SetDate(year, month, day);
    // A time holds no date to show: the picked day's month is shown.
    Cy_DateTime picked;
    picked.SetDate(year, month, day);
    // For a time, after is left null on purpose, so the picked day decides the month. The same
    // fallback serves a value that cannot be read back as a date.
    const Cy_DateTimePtr after = kind == Cy_DateTime::kTime ? Cy_DateTimePtr() : m_value.ToDate();
    const Cy_DateTime& shown = after ? *after : picked;
    // Past the last year the old value returns, and m_shownMonth has not been touched yet, so
    // value and grid still match. The answer is 0 here too, so a caller learns of the refusal only
    // by looking at the value.
    if (shown.GetYear() > kLastYear || picked.GetYear() > kLastYear) {
        m_value = before;
        return 0;
    }
    m_shownMonth.SetDate(shown.GetYear(), shown.GetMonth(), 1);
    return 0;
}

// --- style values ------------------------------------------------------------------------------

Cy_Object* Cy_DatePicker::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    // The value object is made on first need and kept in the holder; later calls return that same
    // object. The switch gets one case per style from the list, each making the class named there,
    // and a slot outside the list gives null.
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = nullptr;
    switch (slot) {
#define CY_DATEPICKER_STYLE_NEW(name, type) \
    case Slot_##name: value = new Cy_##type(this); break;
        CY_DATEPICKER_STYLE_PROPERTIES(CY_DATEPICKER_STYLE_NEW)
#undef CY_DATEPICKER_STYLE_NEW
    }
    return value ? holder.InitNewObject(this, value) : nullptr;
}

int32_t Cy_DatePicker::GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out)
{
    // The style lookup reads the holder itself, so only a script or the
    // design tools come here: they get a value object, the same one on every
    // read. One made here holds its class's default, which the lookup passes
    // over, so a read changes nothing on screen.
    out.SetObject(HeldStyleValue(holder, slot), 0);
    return 0;
}

int32_t Cy_DatePicker::SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, slot); });
    // The grid is painted from the current values; nothing is laid out anew.
    Redraw(1);
    return 0;
}

#define CY_DEFINE_DATEPICKER_STYLE_ACCESSORS(name, type)                                                  \
    int32_t Cy_DatePicker::get_##name(Cy_Variant& out) { return GetStyleSlot(name, Slot_##name, out); } \
    int32_t Cy_DatePicker::set_##name(const Cy_Variant& value) { return SetStyleSlot(name, Slot_##name, value); }
// Writes out a getter and a setter for each style in the list; each passes its own holder and slot
// to the two shared methods above.
CY_DATEPICKER_STYLE_PROPERTIES(CY_DEFINE_DATEPICKER_STYLE_ACCESSORS)
#undef CY_DEFINE_DATEPICKER_STYLE_ACCESSORS

// --- the month grid and its texts --------------------------------------------------------------

cy_datepicker_layout::MonthGrid Cy_DatePicker::GetMonthGrid(int pseudo)
{
    // The grid takes the client area less the padding, and is worked out anew on each call, so
    // painting and hit tests that pass the same pseudo agree on the cells.
    Cy_Rect grid;
    (void)GetClientRect(grid, CY_COORD_CLIENT);
    (void)GetClientRectPadding(grid, StyleValue<Cy_Padding>(padding, "padding"));
    // -1 stays when no daysize applies at all, which MakeMonthGrid can tell from a size that was
    // given as 0. A number that is empty or not finite becomes 0, a negative one is raised to 0,
    // and "26.0 26.0" gives 26 by 26.
    int dayWidth = -1, dayHeight = -1;
    if (const Cy_Scalar2* size = StyleValue<Cy_Scalar2>(daysize, "daysize", pseudo)) {
        const auto number = [](const Cy_Variant& v) {
            const double d = v.IsEmptyOrNull() ? 0 : v.Deref().ToDouble();
            return std::isfinite(d) ? int(std::clamp(d, 0.0, 100000.0)) : 0;
        };
        dayWidth = number(size->GetFirst());
        dayHeight = number(size->GetSecond());
    }
    // GetDayOfWeek gives the week day of the month's first day because m_shownMonth is kept on day
    // 1. A write that left another day in it would shift the whole grid.
    return cy_datepicker_layout::MakeMonthGrid(grid, dayWidth, dayHeight, m_shownMonth.GetDayOfWeek(),
                                               Cy_DateTime::GetMonthDay(m_shownMonth.GetYear(),
                                                                        m_shownMonth.GetMonth()));
}

cy_datepicker_layout::HeaderText Cy_DatePicker::GetHeaderText()
{
    const Cy_Text* format = StyleValue<Cy_Text>(headerformat, "headerformat");
    // The month is held from 0 and the header counts from 1, so March goes in as 3. Without a
    // headerformat the format passed is null.
    return cy_datepicker_layout::MakeHeaderText(format ? format->GetText().GetString() : nullptr,
                                                m_shownMonth.GetYear(), m_shownMonth.GetMonth() + 1);
}

Cy_XString Cy_DatePicker::GetWeekName(int column)
{
    // A locale on the parent wins over weekformat. Without one, the format is split at spaces and
    // the column picks its item: "S M T W T F S" gives "M" for column 1. If that item is empty,
    // the week day's own name is used, but only when there is a parent; otherwise the name stays
    // empty.
    const Cy_Text* format = StyleValue<Cy_Text>(weekformat, "weekformat", 1);
    Cy_XStrArray items;
    if (format)
        (void)items.Parse(format->GetText().GetString(), format->GetText().GetLength(), " ", 92, 0, 0, 0, 1, 0);
    // The week day itself names the column in a locale; only the index into
    // the items falls back to the first one.
    const int weekday = column >= 0 && column <= 6 ? column : 0;
    // With a format of three items, column 5 has none of its own and takes item 0. An empty list
    // also gives 0, which is why the index is tested again before the item is read.
    const int item = column >= 0 && column < items.GetCount() ? column : 0;
    Cy_Component* parent = GetParentComponent();
    if (parent) {
        Cy_XString locale;
        parent->GetLocaleString(locale);
        if (!locale.IsEmpty())
            return Cy_DateTime::GetWeekString(weekday, 0, locale.GetString());
    }
    Cy_XString name = item < items.GetCount() ? items.GetAt(item) : Cy_XString();
    if (name.IsEmpty() && parent)
        return Cy_DateTime::GetWeekString(weekday, 0, "");
    return name;
}

// --- the bound dataset --------------------------------------------------------------------------

void Cy_DatePicker::BindDataset(Cy_Dataset* dataset, const int* columns)
{
    // The column array is not copied, so its owner must keep it alive and in place while the
    // dataset is bound. It needs four entries: 0 is the date column and 1 to 3 are the texts
    // GetRowColumnText reads, with a negative entry for a column that is absent.
    m_dataset = dataset;
    m_columns = dataset ? columns : nullptr;
}

// Packs the row's date into one comparable number: 5 March 2024, month index 2, gives 2024 * 10000
// + 3 * 100 + 5 = 20240305. The answer is 0 when there is no dataset, no date column, no cell or
// no date in it.
int32_t Cy_DatePicker::GetRowDateKey(int row)
{
    auto* dataset = static_cast<Cy_Dataset*>(m_dataset.Get());
    if (!dataset || !m_columns || m_columns[0] < 0)
        return 0;
    Cy_Variant cell;
    if (dataset->GetColumn(row, m_columns[0], cell) <= 0)
        return 0;
    const Cy_DateTimePtr date = cell.ToDate();
    if (!date || cell.IsEmptyOrNull())
        return 0;
    return date->GetYear() * 10000 + (date->GetMonth() + 1) * 100 + date->GetDay();
}

// Gives the first row with this date, or -1. The key has to be that of a real date, since 0 would
// match the first row that has none. Each call reads from row 0 on, so for a whole month
// FindMonthRows is the cheaper way.
int Cy_DatePicker::FindDateRow(int32_t key)
{
    auto* dataset = static_cast<Cy_Dataset*>(m_dataset.Get());
    if (!dataset)
        return -1;
    for (int row = 0, count = dataset->GetRowCount(); row < count; ++row)
        if (GetRowDateKey(row) == key)
            return row;
    return -1;
}

void Cy_DatePicker::FindMonthRows(int year, int monthIndex, int rows[32])
{
    // All entries are set before the early return, so a caller without a bound date column still
    // gets -1 throughout. The array is indexed by the day itself, 1 to 31, and entry 0 is never
    // filled.
    std::fill(rows, rows + 32, -1);
    auto* dataset = static_cast<Cy_Dataset*>(m_dataset.Get());
    if (!dataset || !m_columns || m_columns[0] < 0)
        return;
    // One pass over the rows however many days are shown: each row's date
    // is read once, and the first row of a day is the one FindDateRow
    // would give.
    const int32_t monthKey = year * 100 + monthIndex + 1;
    const int days = Cy_DateTime::GetMonthDay(year, monthIndex);
    int missing = days;
    // The pass ends early once each day of the month has its row. For March 2024 monthKey is
    // 202403, so key 20240305 splits into that month and day 5. A second row for the 5th is passed
    // over, and key 0 matches no month.
    for (int row = 0, count = dataset->GetRowCount(); row < count && missing > 0; ++row) {
        const int32_t key = GetRowDateKey(row);
        const int day = key % 100;
        if (key / 100 == monthKey && day >= 1 && day <= days && rows[day] < 0) {
            rows[day] = row;
            --missing;
        }
    }
}

Cy_XString Cy_DatePicker::GetRowColumnText(int row, int index)
{
    auto* dataset = static_cast<Cy_Dataset*>(m_dataset.Get());
    // Index 0 is the date column and is refused here; 1 to 3 are the text columns. A column that
    // is absent, a failed read and an empty cell all give an empty text, so the caller cannot tell
    // them apart.
    if (!dataset || !m_columns || index < 1 || index > 3 || m_columns[index] < 0)
        return Cy_XString();
    Cy_Variant cell;
    if (dataset->GetColumn(row, m_columns[index], cell) <= 0 || cell.IsEmptyOrNull())
        return Cy_XString();
    return cell.ToString();
}
