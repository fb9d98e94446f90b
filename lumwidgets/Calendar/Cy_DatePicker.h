// Cy_DatePicker: the month calendar, script class "DatePicker". It shows
// one month: a header with the month text ("yyyy-MM" unless headerformat
// says otherwise) in the non-client area, and a body of seven rows by
// seven columns, the week-day names over six rows of days, trailing days
// of the neighbouring months filling the other cells (the geometry is in
// Cy_DatePickerLayout.h). The user picks a day with the mouse or the
// arrow keys and steps the shown month with Control and the arrows; a
// Calendar uses one as its popup month calendar.
//
// Two dates are kept apart:
//
//   value        the selected date, of any date-time kind; picking a day
//                keeps the kind (a time stays a time);
//   shown month  the month on display, always held at its first day; it
//                follows the value when a day is picked or the value set,
//                and the month steps move it alone.
//
// Every month step offers onmonthchange first; a handler answering false
// keeps the shown month. onchanged reports a picked day and cannot refuse.
// A read-only picker ignores the mouse presses and the month steps; the
// arrow keys still move the value, as the Calendar relies on.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumwidgets/Calendar/Cy_DatePickerLayout.h"
#include "lumwidgets/Edit/Cy_Spin.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>
#include <string>

class Cy_Boolean;
class Cy_Canvas;
class Cy_Dataset;
class Cy_Painter;
class Cy_WinMsgEventInfo;

// The 52 style properties in the order their accessors stand among the
// virtual operations.
#define CY_DATEPICKER_STYLE_PROPERTIES(X)                                                                          \
    X(ncpadding, Padding) X(headerheight, Scalar) X(headercolor, Color) X(headerbackground, BackGround)              \
    X(headergradation, Gradations) X(headerborder, Border) X(headerbordertype, BorderType) X(headerfont, Font)      \
    X(bodybackground, BackGround) X(bodygradation, Gradations) X(bodyborder, Border) X(bodybordertype, BorderType) \
    X(daysize, Scalar2) X(daycolor, Color) X(daybackground, BackGround) X(daygradation, Gradations)                 \
    X(dayborder, Border) X(daybordertype, BorderType) X(dayfont, Font) X(weekcolor, Color)                          \
    X(weekbackground, BackGround) X(weekgradation, Gradations) X(weekfont, Font) X(saturdaycolor, Color)            \
    X(sundaycolor, Color) X(todaycolor, Color) X(headerformat, Text) X(weekformat, Text)                            \
    X(usetrailingday, Boolean) X(trailingdaycolor, Color) X(viewyearspin, Boolean) X(viewmonthspin, Boolean)        \
    X(todaybackground, BackGround) X(todaygradation, Gradations) X(todayborder, Border)                             \
    X(todaybordertype, BorderType) X(todayfont, Font) X(saturdaybackground, BackGround)                             \
    X(saturdaygradation, Gradations) X(saturdayborder, Border) X(saturdaybordertype, BorderType)                   \
    X(saturdayfont, Font) X(sundaybackground, BackGround) X(sundaygradation, Gradations) X(sundayborder, Border)    \
    X(sundaybordertype, BorderType) X(sundayfont, Font) X(trailingdaybackground, BackGround)                        \
    X(trailingdaygradation, Gradations) X(trailingdayborder, Border) X(trailingdaybordertype, BorderType)          \
    X(trailingdayfont, Font)

class Cy_DatePicker : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_DatePicker, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DatePicker();
    ~Cy_DatePicker() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    void OnDestroy() override;
    // The header's prevbutton and nextbutton are made with the canvas and
    // step the month on their onclick.
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnCreateCanvas(Cy_Object* created, Cy_Object* creator) override;
    int32_t OnDestroyCanvas(Cy_Object* destroyed) override;
    int32_t OnCreated() override;
    // The buttons as squares of headerheight at the header's ends: 0; -1
    // for an empty canvas; hidden (0) without ncpadding or headerheight.
    int32_t OnRecalcLayout() override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;

    // --- input (Cy_DatePickerInput.cpp) ----------------------------------------------------
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A focus that leaves for somewhere outside the picker and its spins
    // hides the spins.
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- accessibility and focus (Cy_DatePickerInput.cpp) -----------------------------------
    // 41, static text, for the picker and each of its items.
    int GetAccessibleRole(int child) override;
    // Item 1 steps to the previous month, item 2 to the next; 0.
    int AccessibleDoDefaultAction(int child) override;
    // The component's own text; without one the header text while no day
    // is under the mouse.
    Cy_XString GetAccessibleText(int child) override;
    // The picker has no in-place editor property: empty.
    void GetInplaceEditorPropID(Cy_XString& out) override;
    // Tells accessibility of the focus when the picker holds it; 0.
    int32_t onchange_focus(void* info) override;

    // --- painting (Cy_DatePickerPaint.cpp) -------------------------------------------------
    // 0 when it painted; -1 before creation, without a painter or with an
    // empty client area.
    int32_t OnDrawClient(Cy_Object* painter) override;
    // The frame and the header: -1 without a canvas or painter, 1 when the
    // header's padding or height is missing (only the frame drawn), else 0.
    int32_t OnDrawNC(Cy_Object* painter) override;
    // The non-client margins are ncpadding's (the header is its top);
    // without one, the component's own.
    void OnNcMeasure(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- the operations this class adds, in their fixed order ---------------------------
#define CY_DECLARE_DATEPICKER_STYLE_ACCESSORS(name, type) \
    virtual int32_t get_##name(Cy_Variant& out);          \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_DATEPICKER_STYLE_PROPERTIES(CY_DECLARE_DATEPICKER_STYLE_ACCESSORS)
#undef CY_DECLARE_DATEPICKER_STYLE_ACCESSORS
    // The month steps: 0 always (also when refused or read-only).
    virtual int32_t PrevMonth();
    virtual int32_t NextMonth();
    // The spins' onspin: the shown year or month follows the spin. 1 lets
    // the spin step; 0 (onmonthchange refused) keeps the spin where it was.
    virtual int32_t OnYearSpin(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnMonthSpin(const Cy_Object* sender, Cy_Object* info);

    void PrevYear();
    void NextYear();

    // --- script natives -----------------------------------------------------------------
    template <auto Getter>
    int32_t ScriptGet(Cy_Variant& out) const
    {
        return (const_cast<Cy_DatePicker*>(this)->*Getter)(out);
    }
    // Reading value from script yields nothing: the result stays as the
    // caller passed it.
    int32_t get_value(Cy_Variant& out);
    int32_t set_value(const Cy_Variant& value);
    int32_t get_readonly(Cy_Variant& out);
    int32_t set_readonly(const Cy_Variant& value);
    int32_t get_prevbutton(Cy_Variant& out);
    int32_t get_nextbutton(Cy_Variant& out);
    int32_t get_yearspin(Cy_Variant& out);
    int32_t get_monthspin(Cy_Variant& out);
    int32_t method_getCount(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- what the owning Calendar and the handlers use ------------------------------------
    // As setting value: stores it, shows its month at day 1; 0.
    int32_t AssignValue(Cy_Variant value);
    // Sets the day (month counted from 0; a day outside the month falls into
    // the neighbouring one) keeping the value's kind; a year above 9999
    // keeps the old value. 0 always.
    int32_t SetDateValue(int year, int month, int day);
    // SetDateValue, then onchanged (when the picker stands alone or source
    // is 1, Enter) and a redraw; 1.
    int SelectDate(int year, int month, int day, int source);
    // The spins over the header's year and month (Cy_DatePickerInput.cpp):
    // shown over their areas with the shown year or month, each at most
    // once; hidden together.
    void ShowYearSpin();
    void ShowMonthSpin();
    void HideSpins();
    int SpinsShown() const;
    void SetMouseOverDay(int day) { m_mouseOverDay = day; }
    int GetMouseOverDay() const { return m_mouseOverDay; }
    const Cy_DateTime& GetShownMonth() const { return m_shownMonth; }
    const Cy_Variant& GetValue() const { return m_value; }
    int IsReadonlyValue() const;
    // The date-time a value holds with its own kind; another value
    // converted to a date; null for none.
    static Cy_DateTimePtr DateTimeOf(const Cy_Variant& value);

    // The geometry of the shown month over the current client area; the day
    // size looked up in pseudo state (0 the current state).
    cy_datepicker_layout::MonthGrid GetMonthGrid(int pseudo);
    // The header text of the shown month by headerformat.
    cy_datepicker_layout::HeaderText GetHeaderText();
    // The name over column (0 Sunday): the parent's locale wins over
    // weekformat; without either the abbreviated name of the default locale
    // when there is a parent, else empty.
    Cy_XString GetWeekName(int column);
    // The bound dataset's row whose date column holds key (yyyymmdd); -1.
    int FindDateRow(int32_t key);
    // For each day of a month (1-31), the row FindDateRow gives for it; -1.
    void FindMonthRows(int year, int monthIndex, int rows[32]);
    int32_t GetRowDateKey(int row);
    // Text of bound column index 1 (colour), 2 (background), 3 (border).
    Cy_XString GetRowColumnText(int row, int index);
    // The bound dataset and its four column indexes (date, text colour,
    // background, border; negative unbound), set by the owning Calendar,
    // which keeps the indexes and clears both when it lets go of the picker.
    void BindDataset(Cy_Dataset* dataset, const int* columns);

    // The style value name of class T in pseudo state (0 the current
    // state), or null; a value of another class counts as none.
    template <class T>
    T* StyleValue(Cy_StyleProperty& holder, const char* name, int pseudo = 0);

#define CY_DATEPICKER_STYLE_MEMBER(name, type) Cy_StyleProperty name;
    CY_DATEPICKER_STYLE_PROPERTIES(CY_DATEPICKER_STYLE_MEMBER)
#undef CY_DATEPICKER_STYLE_MEMBER

    Cy_ObjectPtrT<Cy_EventObject> onchanged;
    Cy_ObjectPtrT<Cy_EventObject> onmonthchange;

    Cy_ObjectPtrT<Cy_Component> prevbutton;
    Cy_ObjectPtrT<Cy_Component> nextbutton;
    Cy_ObjectPtrT<Cy_Spin> yearspin;
    Cy_ObjectPtrT<Cy_Spin> monthspin;

    // When 0 (a Calendar handing keys over) arrow moves change the date
    // without onchanged and Enter does nothing.
    int insideCalendar = 1;

    // The header rectangles of the last non-client paint, canvas
    // coordinates.
    Cy_Rect headerTextRect, yearArea, monthArea, yearTextRect, monthTextRect;

private:
    void DrawFrame(Cy_Painter& painter, const Cy_Rect& whole);
    // The header rectangles from the header box and the month text's
    // extent in it, the areas grown to hold the spins (Cy_DatePickerPaint.cpp).
    void PlaceHeaderAreas(Cy_Painter& painter, const cy_datepicker_layout::HeaderText& header, const Cy_Rect& box,
                          const Cy_Rect& extent);
    Cy_Component* MakeSubButton(const char* name);
    Cy_Spin* MakeSubSpin(const char* name);
    // A header area grown to hold the spin's own font and padding around
    // text, towards the left or the right (Cy_DatePickerPaint.cpp).
    void FitAreaToSpin(Cy_Painter& painter, Cy_Spin* spin, const Cy_XString& text, bool growLeft, Cy_Rect& area);
    // Shows or hides a spin by its view style at a client paint.
    void ApplySpinStyle(Cy_StyleProperty& holder, const char* name, int& flag, bool year);
    void InstallHandlers(bool install);
    int32_t OnPrevButtonClick(const Cy_Object*, Cy_Object*);
    int32_t OnNextButtonClick(const Cy_Object*, Cy_Object*);
    enum Step { kPrevMonth, kNextMonth, kPrevYear, kNextYear };
    // The common path of the four steps: limits, onmonthchange, the move.
    int32_t StepMonth(Step step);
    // Fires onmonthchange for a move from the shown month to (year, month);
    // 1 when it may go ahead.
    // from: the old (year, month) the info shows, the shown month's when
    // negative.
    int OfferMonthChange(int year, int month, int next, int monthChange, int yearChange, int fromYear = -1,
                         int fromMonth = -1);
    void FireChanged(const Cy_Variant& before, const Cy_Variant& after);
    void ShowMonthOf(const Cy_Variant& value);
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int slot);
    int32_t GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value);
    // The day under a pointer message, or -99.
    int DayUnder(Cy_WinMsgEventInfo* info);
    void DrawBody(Cy_Painter& painter);

    Cy_Variant m_value;
    Cy_ObjectPtrT<Cy_Boolean> m_readonly;
    Cy_ObjectPtr m_dataset;
    const int* m_columns = nullptr;
    int m_mouseOverDay = -99;
    Cy_DateTime m_shownMonth;
    int m_controlKey = 0;
    // Set while viewyearspin or viewmonthspin keeps its spin shown.
    int m_yearSpinByStyle = 0;
    int m_monthSpinByStyle = 0;
};

template <class T>
T* Cy_DatePicker::StyleValue(Cy_StyleProperty& holder, const char* name, int pseudo)
{
    Cy_Variant value;
    if (pseudo)
        (void)GetStyleValue(holder, Cy_XString(name), value, pseudo, 0, 0, nullptr);
    else
        (void)GetStyleValue(holder, Cy_XString(name), value, nullptr);
    Cy_Object* object = value.ToObject();
    return object && object->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(object) : nullptr;
}
