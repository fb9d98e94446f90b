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

enum StyleSlot {
#define CY_DATEPICKER_STYLE_SLOT(name, type) Slot_##name,
    CY_DATEPICKER_STYLE_PROPERTIES(CY_DATEPICKER_STYLE_SLOT)
#undef CY_DATEPICKER_STYLE_SLOT
};

enum : int32_t {
    kCategoryValue = 4,
    kCategoryStyle = 5,
    kCategoryEvent = 6,
    kCategoryState = 8,
    kCategorySubObject = 20,
};
constexpr uint32_t kStyleRow = 0x8;
constexpr uint32_t kSubObjectRow = 0x4020;
constexpr int32_t kEventType = 37;
constexpr int16_t kStateWritable = 131;
constexpr int16_t kStateReadonly = 132;
constexpr int kLastYear = 9999;
constexpr int kButtonCanvasFlags = 0x1002000;
constexpr int kSpinCanvasFlags = 0x2004;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO Row(const char* name, uint32_t flags, int32_t typeCode, const char* typeName,
                                const char* defaultText, int32_t category, const char* help,
                                const void* values = nullptr)
{
    _MAP_OBJPROP_INFO row{};
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(Getter)>, CY_PROP_GETTER>)
        row = CyPropRow<Getter, Setter>(name, -1, flags, help, defaultText, category);
    else
        row = CyPropRow<&Cy_DatePicker::ScriptGet<Getter>, Setter>(name, -1, flags, help, defaultText, category);
    row.info.typeCode = typeCode;
    row.info.typeName = typeName;
    row.info.valueTable = values;
    return row;
}

template <auto Slot, CyName Name>
constexpr _MAP_OBJPROP_INFO EventRow(const char* signature)
{
    return Row<CyReadEvent<Slot, Name>>(Name.text, CY_PROPFLAG_EVENT, kEventType, "", "", kCategoryEvent,
                                        signature);
}

}  // namespace

#define CY_DATEPICKER_STYLE_ROW(name, typeName, typeCode, unit, defaultText, help)                             \
    Row<&Cy_DatePicker::get_##name, &Cy_DatePicker::set_##name>(#name, kStyleRow, typeCode, typeName,          \
                                                                defaultText, kCategoryStyle, help, unit)
#define CY_DATEPICKER_SUB_ROW(name, getter, help) \
    Row<&Cy_DatePicker::getter>(name, kSubObjectRow, 0, "", "", kCategorySubObject, help)

template <>
struct Cy_ScriptTable<Cy_DatePicker> {
    static const _MAP_OBJPROP_INFO properties[60];
    static const _MAP_OBJMETHOD_INFO methods[1];
    static _MAP_OBJSTATUS_INFO status[4];
    static _MAP_OBJPSEUDO_INFO pseudo[5];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_DatePicker>::properties[60] = {
    Row<&Cy_DatePicker::get_value, &Cy_DatePicker::set_value>("value", 0, 5, "", "-1", kCategoryValue,
                                                              "Value Property"),
    Row<&Cy_DatePicker::get_readonly, &Cy_DatePicker::set_readonly>("readonly", 0, 2, "", "false", kCategoryState,
                                                                    "Readonly Property"),
    CY_DATEPICKER_STYLE_ROW(ncpadding, "Padding", 100, nullptr, "", "NC Padding Property"),
    CY_DATEPICKER_STYLE_ROW(usetrailingday, "Boolean", 2, nullptr, "true", "UseTrailingDay Property"),
    CY_DATEPICKER_STYLE_ROW(headerformat, "Text", 1, nullptr, "", "Header Format Property"),
    CY_DATEPICKER_STYLE_ROW(weekformat, "Text", 1, nullptr, "", "Week Format Property"),
    CY_DATEPICKER_STYLE_ROW(daysize, "Scalar2", 41, &g_Unit_Size, "26.0 26.0", "Day Size Property"),
    CY_DATEPICKER_STYLE_ROW(daycolor, "Color", 9, nullptr, "", "Day Color Property"),
    CY_DATEPICKER_STYLE_ROW(daybackground, "Background", 15, nullptr, "", "Day Background Property"),
    CY_DATEPICKER_STYLE_ROW(daygradation, "Gradations", 14, nullptr, "", "Day Gradation Property"),
    CY_DATEPICKER_STYLE_ROW(dayborder, "Border", 13, nullptr, "", "Day Border Property"),
    CY_DATEPICKER_STYLE_ROW(daybordertype, "BorderType", 13, nullptr, "", "Day BorderType Property"),
    CY_DATEPICKER_STYLE_ROW(dayfont, "Font", 8, nullptr, "", "Day Font Property"),
    CY_DATEPICKER_STYLE_ROW(headerheight, "Scalar", 0, &g_Unit_Size, "21.0", "Header Height Property"),
    CY_DATEPICKER_STYLE_ROW(headercolor, "Color", 9, nullptr, "", "Header Color Property"),
    CY_DATEPICKER_STYLE_ROW(headerbackground, "Background", 15, nullptr, "", "Header Background Property"),
    CY_DATEPICKER_STYLE_ROW(headergradation, "Gradations", 14, nullptr, "", "Header Gradation Property"),
    CY_DATEPICKER_STYLE_ROW(headerbordertype, "BorderType", 13, nullptr, "", "Header Border Type Property"),
    CY_DATEPICKER_STYLE_ROW(headerborder, "Border", 13, nullptr, "", "Header Border Property"),
    CY_DATEPICKER_STYLE_ROW(headerfont, "Font", 8, nullptr, "", "Header Font Property"),
    CY_DATEPICKER_STYLE_ROW(bodybackground, "Background", 15, nullptr, "", "Body Background Property"),
    CY_DATEPICKER_STYLE_ROW(bodygradation, "Gradations", 14, nullptr, "", "Body Gradation Property"),
    CY_DATEPICKER_STYLE_ROW(bodybordertype, "BorderType", 13, nullptr, "", "Body Border Type Property"),
    CY_DATEPICKER_STYLE_ROW(bodyborder, "Border", 13, nullptr, "", "Body Border Property"),
    CY_DATEPICKER_STYLE_ROW(weekcolor, "Color", 9, nullptr, "", "Week Color Property"),
    CY_DATEPICKER_STYLE_ROW(weekbackground, "Background", 15, nullptr, "", "Week Background Property"),
    CY_DATEPICKER_STYLE_ROW(weekgradation, "Gradations", 14, nullptr, "", "Week Gradation Property"),
    CY_DATEPICKER_STYLE_ROW(weekfont, "Font", 8, nullptr, "", "Week Font Property"),
    CY_DATEPICKER_STYLE_ROW(saturdaycolor, "Color", 9, nullptr, "", "Saturday Color Property"),
    CY_DATEPICKER_STYLE_ROW(sundaycolor, "Color", 9, nullptr, "", "Sunday Color Property"),
    CY_DATEPICKER_STYLE_ROW(todaycolor, "Color", 9, nullptr, "", "Today Color Property"),
    CY_DATEPICKER_STYLE_ROW(trailingdaycolor, "Color", 9, nullptr, "", "Trailing Day Color Property"),
    CY_DATEPICKER_STYLE_ROW(viewyearspin, "Boolean", 2, nullptr, "false", "viewyearspin Property"),
    CY_DATEPICKER_STYLE_ROW(viewmonthspin, "Boolean", 2, nullptr, "false", "viewmonthspin Property"),
    CY_DATEPICKER_STYLE_ROW(todaybackground, "Background", 15, nullptr, "", "ToDay Background Property"),
    CY_DATEPICKER_STYLE_ROW(todaygradation, "Gradations", 14, nullptr, "", "ToDay Gradation Property"),
    CY_DATEPICKER_STYLE_ROW(todayborder, "Border", 13, nullptr, "", "ToDay Border Property"),
    CY_DATEPICKER_STYLE_ROW(todaybordertype, "BorderType", 13, nullptr, "", "ToDay BorderType Property"),
    CY_DATEPICKER_STYLE_ROW(todayfont, "Font", 8, nullptr, "", "ToDay Font Property"),
    CY_DATEPICKER_STYLE_ROW(saturdaybackground, "Background", 15, nullptr, "", "SaturDay Background Property"),
    CY_DATEPICKER_STYLE_ROW(saturdaygradation, "Gradations", 14, nullptr, "", "SaturDay Gradation Property"),
    CY_DATEPICKER_STYLE_ROW(saturdayborder, "Border", 13, nullptr, "", "SaturDay Border Property"),
    CY_DATEPICKER_STYLE_ROW(saturdaybordertype, "BorderType", 13, nullptr, "", "SaturDay BorderType Property"),
    CY_DATEPICKER_STYLE_ROW(saturdayfont, "Font", 8, nullptr, "", "SaturDay Font Property"),
    CY_DATEPICKER_STYLE_ROW(sundaybackground, "Background", 15, nullptr, "", "SunDay Background Property"),
    CY_DATEPICKER_STYLE_ROW(sundaygradation, "Gradations", 14, nullptr, "", "SunDay Gradation Property"),
    CY_DATEPICKER_STYLE_ROW(sundayborder, "Border", 13, nullptr, "", "SunDay Border Property"),
    CY_DATEPICKER_STYLE_ROW(sundaybordertype, "BorderType", 13, nullptr, "", "SunDay BorderType Property"),
    CY_DATEPICKER_STYLE_ROW(sundayfont, "Font", 8, nullptr, "", "SunDay Font Property"),
    CY_DATEPICKER_STYLE_ROW(trailingdaybackground, "Background", 15, nullptr, "",
                            "TrailingDay Background Property"),
    CY_DATEPICKER_STYLE_ROW(trailingdaygradation, "Gradations", 14, nullptr, "", "TrailingDay Gradation Property"),
    CY_DATEPICKER_STYLE_ROW(trailingdayborder, "Border", 13, nullptr, "", "TrailingDay Border Property"),
    CY_DATEPICKER_STYLE_ROW(trailingdaybordertype, "BorderType", 13, nullptr, "",
                            "TrailingDay BorderType Property"),
    CY_DATEPICKER_STYLE_ROW(trailingdayfont, "Font", 8, nullptr, "", "TrailingDay Font Property"),
    EventRow<&Cy_DatePicker::onchanged, "onchanged">("onchanged(obj:Object,e:lumetra.ValueChangeEventInfo)"),
    EventRow<&Cy_DatePicker::onmonthchange, "onmonthchange">(
        "onmonthchange(obj:Object,e:lumetra.CalendarMonthChangeEventInfo)"),
    CY_DATEPICKER_SUB_ROW("prevbutton", get_prevbutton, "Prev Button Property"),
    CY_DATEPICKER_SUB_ROW("nextbutton", get_nextbutton, "Next Button Property"),
    CY_DATEPICKER_SUB_ROW("yearspin", get_yearspin, "Year Spin Property"),
    CY_DATEPICKER_SUB_ROW("monthspin", get_monthspin, "Month Spin Property"),
};

#undef CY_DATEPICKER_STYLE_ROW
#undef CY_DATEPICKER_SUB_ROW

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_DatePicker>::methods[1] = {
    CyMethodRow<&Cy_DatePicker::method_getCount>("getCount", "getCount()", 0, 1, 0, 0x0),
};

// Sorted by name in place on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_DatePicker>::status[4] = {
    cy_status_rows::kFocused,
    cy_status_rows::kMouseOver,
    cy_status_rows::kDisabled,
    cy_status_rows::kEnd,
};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_DatePicker>::pseudo[5] = {
    cy_pseudo_rows::kFocused,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kDisabled,
    cy_pseudo_rows::kReadOnly,
    cy_pseudo_rows::kEnd,
};

// Properties from Cy_ContainerComponent, methods from Cy_Component.
using Cy_DatePickerMapBases = CyMapBases<Cy_ContainerComponent, Cy_Component>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_DatePicker, Cy_DatePickerMapBases, Cy_ScriptTable<Cy_DatePicker>::properties,
                         Cy_ScriptTable<Cy_DatePicker>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_DatePicker, Cy_ScriptTable<Cy_DatePicker>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_DatePicker, Cy_ScriptTable<Cy_DatePicker>::pseudo)

// --- construction and lifecycle ------------------------------------------------------------

Cy_DatePicker::Cy_DatePicker() : m_readonly(new Cy_Boolean(this))
{
    const Cy_DateTime now = Cy_DateTime::GetCurrentLocalTime();
    m_value.SetDate(now.GetYear(), now.GetMonth(), now.GetDay());
    m_shownMonth.SetDate(now.GetYear(), now.GetMonth(), 1);
}

Cy_DatePicker::~Cy_DatePicker()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

void Cy_DatePicker::OnDestroy()
{
    m_readonly.Release();
    BindDataset(nullptr, nullptr);
    for (Cy_ObjectPtrT<Cy_EventObject>* event : {&onchanged, &onmonthchange}) {
        if (*event) {
            (void)(*event)->ClearScriptHandlers();
            while ((*event)->RemoveHandlerByIndex(0)) {
            }
        }
        event->Release();
    }
#define CY_DATEPICKER_STYLE_DESTROY(name, type) name.Destroy();
    CY_DATEPICKER_STYLE_PROPERTIES(CY_DATEPICKER_STYLE_DESTROY)
#undef CY_DATEPICKER_STYLE_DESTROY
    Cy_ContainerComponent::OnDestroy();
}

// --- the header's buttons ------------------------------------------------------------------------

Cy_Component* Cy_DatePicker::MakeSubButton(const char* name)
{
    Cy_ClassObjectBase* buttonClass = Cy_Button::GetClassObject();
    Cy_ObjectPtr made(buttonClass ? buttonClass->CreateInstanceObject() : nullptr);
    if (!made || !made->IsInstanceOf(Cy_Component::_TypeCode()))
        return nullptr;
    auto* button = static_cast<Cy_Component*>(made.Get());
    button->SetName(name);
    button->SetStyleUseType(2);
    (void)button->OnCreate(this, nullptr, nullptr, 0);
    if (button->CreateCanvas(button, canvas.Get(), this, Cy_Rect(0, 0, 17, 17), -2, kButtonCanvasFlags) != 0)
        return nullptr;
    (void)AddControl(button);
    return button;
}

// The spins start hidden: a press on the header's year or month, or the
// view styles, show them.
Cy_Spin* Cy_DatePicker::MakeSubSpin(const char* name)
{
    Cy_ClassObjectBase* spinClass = Cy_Spin::GetClassObject();
    Cy_ObjectPtr made(spinClass ? spinClass->CreateInstanceObject() : nullptr);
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
    const int32_t result = Cy_ContainerComponent::OnCreateCanvas(created, creator);
    InstallHandlers(true);
    return result;
}

int32_t Cy_DatePicker::OnDestroyCanvas(Cy_Object* destroyed)
{
    InstallHandlers(false);
    return Cy_ContainerComponent::OnDestroyCanvas(destroyed);
}

int32_t Cy_DatePicker::OnCreated()
{
    for (Cy_Component* control : {prevbutton.Get(), nextbutton.Get(), static_cast<Cy_Component*>(yearspin.Get()),
                                  static_cast<Cy_Component*>(monthspin.Get())})
        if (control)
            (void)control->OnCreated();
    return Cy_ContainerComponent::OnCreated();
}

int32_t Cy_DatePicker::OnRecalcLayout()
{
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
    if (whole.right - whole.left <= 0 || whole.bottom - whole.top <= 0)
        return -1;
    const auto side = [](const Cy_Scalar* scalar) {
        if (!scalar || scalar->GetValue().IsEmptyOrNull())
            return 0;
        const double d = scalar->GetValue().Deref().ToDouble();
        return std::isfinite(d) ? int(std::clamp(d, -100000.0, 100000.0)) : 0;
    };
    const int h = side(height);
    const int top = (side(nc->GetTop()) - h) / 2;
    const int left = side(nc->GetLeft());
    const int right = (whole.right - whole.left) - side(nc->GetRight());
    if (prevbutton)
        (void)prevbutton->MovePosition(Cy_Rect(left, top, left + h, top + h));
    if (nextbutton)
        (void)nextbutton->MovePosition(Cy_Rect(right - h, top, right, top + h));
    HideSpins();
    return 0;
}

Cy_Canvas* Cy_DatePicker::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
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
    m_value.SetValue(value);
    ShowMonthOf(m_value);
    return 0;
}

int Cy_DatePicker::IsReadonlyValue() const
{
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
    if (!m_readonly || on == (IsReadonlyValue() != 0))
        return 0;
    m_readonly->Init(Cy_Variant(on));
    previousReadonlyStatus = readonlyStatus;
    readonlyStatus = on ? kStateReadonly : kStateWritable;
    (void)onchange_readonly(nullptr);
    if (!IsInit())
        Redraw(1);
    return 0;
}

int32_t Cy_DatePicker::get_prevbutton(Cy_Variant& out)
{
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
    if (Cy_DateTime* own = value.Deref().GetDateTimeRaw())
        return Cy_DateTimePtr(own);
    return value.ToDate();
}

int32_t Cy_DatePicker::SetDateValue(int year, int month, int day)
{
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
    const Cy_DateTimePtr after = kind == Cy_DateTime::kTime ? Cy_DateTimePtr() : m_value.ToDate();
    const Cy_DateTime& shown = after ? *after : picked;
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
CY_DATEPICKER_STYLE_PROPERTIES(CY_DEFINE_DATEPICKER_STYLE_ACCESSORS)
#undef CY_DEFINE_DATEPICKER_STYLE_ACCESSORS

// --- the month grid and its texts --------------------------------------------------------------

cy_datepicker_layout::MonthGrid Cy_DatePicker::GetMonthGrid(int pseudo)
{
    Cy_Rect grid;
    (void)GetClientRect(grid, CY_COORD_CLIENT);
    (void)GetClientRectPadding(grid, StyleValue<Cy_Padding>(padding, "padding"));
    int dayWidth = -1, dayHeight = -1;
    if (const Cy_Scalar2* size = StyleValue<Cy_Scalar2>(daysize, "daysize", pseudo)) {
        const auto number = [](const Cy_Variant& v) {
            const double d = v.IsEmptyOrNull() ? 0 : v.Deref().ToDouble();
            return std::isfinite(d) ? int(std::clamp(d, 0.0, 100000.0)) : 0;
        };
        dayWidth = number(size->GetFirst());
        dayHeight = number(size->GetSecond());
    }
    return cy_datepicker_layout::MakeMonthGrid(grid, dayWidth, dayHeight, m_shownMonth.GetDayOfWeek(),
                                               Cy_DateTime::GetMonthDay(m_shownMonth.GetYear(),
                                                                        m_shownMonth.GetMonth()));
}

cy_datepicker_layout::HeaderText Cy_DatePicker::GetHeaderText()
{
    const Cy_Text* format = StyleValue<Cy_Text>(headerformat, "headerformat");
    return cy_datepicker_layout::MakeHeaderText(format ? format->GetText().GetString() : nullptr,
                                                m_shownMonth.GetYear(), m_shownMonth.GetMonth() + 1);
}

Cy_XString Cy_DatePicker::GetWeekName(int column)
{
    const Cy_Text* format = StyleValue<Cy_Text>(weekformat, "weekformat", 1);
    Cy_XStrArray items;
    if (format)
        (void)items.Parse(format->GetText().GetString(), format->GetText().GetLength(), " ", 92, 0, 0, 0, 1, 0);
    // The week day itself names the column in a locale; only the index into
    // the items falls back to the first one.
    const int weekday = column >= 0 && column <= 6 ? column : 0;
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
    m_dataset = dataset;
    m_columns = dataset ? columns : nullptr;
}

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
    if (!dataset || !m_columns || index < 1 || index > 3 || m_columns[index] < 0)
        return Cy_XString();
    Cy_Variant cell;
    if (dataset->GetColumn(row, m_columns[index], cell) <= 0 || cell.IsEmptyOrNull())
        return Cy_XString();
    return cell.ToString();
}
