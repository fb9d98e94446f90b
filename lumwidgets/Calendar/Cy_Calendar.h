// Cy_Calendar: the date edit. An edit part shows the value as text and
// takes typed dates through a mask; beside it a drop button opens a month
// calendar, or, for the type "spin", an up and a down button step the
// field under the caret. The type "monthonly" shows the month calendar
// alone.
//
// Where the members live:
//   Cy_Calendar.cpp         class, rows, properties, parts, layout, drawing
//   Cy_CalendarFormats.cpp  format letters, date types, the mask, printing
//                           and reading typed text
//   Cy_CalendarValue.cpp    the value, its normalisation, its binding and
//                           the expression
//   Cy_CalendarPopup.cpp    the drop-down and where the month calendar lives
//   Cy_CalendarInput.cpp    pointer states, relays, accessibility
//   Cy_CalendarKeys.cpp     keys, typed and pasted text, the spin
//
// Two values are kept: `value`, what the calendar holds (NULL or a date
// variant of the edit date type), and the committed value, what the last
// accepted change left; they differ only while a change is being asked
// for and while a refused value is restored.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>

class Cy_Accessible;
class Cy_Button;
class Cy_DatePicker;
class Cy_EditCompCtx;
class Cy_EnumInfo;
class Cy_MaskEdit;
class Cy_PopupComponent;
class Cy_TextChangeEventInfo;

// The calendar's "type" (default "normal").
extern Cy_StyledEnumInfo g_Enum_CalendarType;

class Cy_Calendar : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_Calendar, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int32_t { kTypeNormal = 0, kTypeMonthOnly = 1, kTypeSpin = 2 };
    // The date type of a format or a value.
    enum : int32_t { kDate = 0, kTime = 1, kDateTime = 2 };
    // Kinds of the field table, in its order.
    enum : int32_t { kYear = 0, kMonth, kDay, kHour, kMinute, kSecond, kFieldCount };

    // One field of the edit text: its kind (-1 absent), its width and
    // where it starts, counted in characters of the edit format.
    struct Field {
        int32_t kind = -1;
        int32_t length = -1;
        int32_t start = -1;
    };

    Cy_Calendar();
    ~Cy_Calendar() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle and parts (Cy_Calendar.cpp) -----------------------------------------------
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnCreateCanvas(Cy_Object* created, Cy_Object* creator) override;
    int32_t OnDestroyCanvas(Cy_Object* destroyed) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    void GetLocaleString(Cy_XString& out) override;
    void GetInplaceEditorPropID(Cy_XString& out) override { out = Cy_XString(); }

    // --- the pointer while the popup is open (Cy_CalendarPopup.cpp) --------------------------
    // Over the popup the pointer is the month calendar's; activation of the
    // popup's window keeps it open; a display change closes it.
    int32_t ProcessMessageMap(void* message, int& handled) override;
    // A press anywhere but on the popup while it is open closes it.
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- pointer states, relays, accessibility (Cy_CalendarInput.cpp) -------------------------
    int32_t onchange_focus(void* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    Cy_Accessible* GetAccessibleChild(int index) override;
    // "monthonly", and "normal" with its popup open, answer through the
    // month calendar.
    int AccessibleHitTest(int x, int y) override;
    int AccessibleLocation(int child, Cy_Rect& rect) override;
    // "monthonly": the accessible text, else the value as the edit would
    // show it.
    Cy_XString GetAccessibleText(int child) override;
    // The parent's name and the calendar's, once after the pointer left or
    // the focus came, so that a reader announces where it is.
    Cy_XString OnRequestParentAccessibleName(Cy_VisualObject* child) override;
    // The edit part acts as part of the calendar while no popup is open.
    int OnRequestOperationChildCtrl(Cy_VisualObject* child, int operation) override;
    virtual int32_t OnPushStateChange(void* info);
    virtual int32_t OnMouseOverStateChange(void* info);
    int32_t OnPartLButtonUp(const Cy_Object* sender, Cy_Object* info);
    int32_t OnEditCanCharChange(const Cy_Object* sender, Cy_Object* info);
    int32_t OnEditChar(const Cy_Object* sender, Cy_Object* info);
    int32_t OnEditTextChanged(const Cy_Object* sender, Cy_Object* info);
    int32_t OnEditClick(const Cy_Object* sender, Cy_Object* info);
    // With autoskip, the focus moves on once the caret passes the edit
    // format (any flag 0: at once).
    void CheckAutoSkip(int flag);

    // Press: 100 idle, 71 pressed on a part, 70 released on it. Hover: 80
    // inside, 81 outside.
    int16_t pressStatus = 100, previousPressStatus = 100;
    int16_t hoverStatus = 81, previousHoverStatus = 81;

    // --- keys and the spin (Cy_CalendarKeys.cpp) ----------------------------------------------
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int32_t OnEditSetFocus(const Cy_Object* sender, Cy_Object* info);
    int32_t OnEditTextChange(const Cy_Object* sender, Cy_Object* info);
    int32_t OnSpinUpClick(const Cy_Object* sender, Cy_Object* info);
    int32_t OnSpinDownClick(const Cy_Object* sender, Cy_Object* info);
    // One step of a field (kind of the field table) up or down, wrapping in
    // its range; a month step lowers the day into the new month.
    static void StepField(int kind, int up, int parts[kFieldCount]);
    // Whether a typed text's fields are all in range (month, the day of
    // its month, hour, minute, second).
    int IsTypedTextValid(const Cy_XString& text) const;
    // A paste whose fields are not all in range: the first bad field and
    // those below it are taken from the date shown before, and the result
    // is committed and shown.
    void MendPastedText(Cy_TextChangeEventInfo& change, const Cy_XString& pasted);
    Cy_EditCompCtx* GetEditContext() const;

    // --- layout, drawing, styles the parts ask for (Cy_Calendar.cpp) --------------------------
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnRecalcControls() override;
    using Cy_ContainerComponent::OnRequestRefStyleValue;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo, int a, int b) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo) override;
    int GetAccessibleRole(int child) override;
    int GetAccessibleChildCount() override;

    // --- binding (Cy_CalendarValue.cpp) ---------------------------------------------------------
    Cy_Variant GetBindableProperties() override;
    int NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int) override;
    // A binding that may not be written disables the calendar ("value" only).
    void SetForceEnable(int force, const Cy_XString& propertyName) override;

    // --- the style accessors, getter before setter, in their order -----------------------------
#define CY_CALENDAR_STYLE_PROPERTIES(X)                                                                    \
    X(buttonsize) X(daysize) X(daycolor) X(daybackground) X(daygradation) X(dayborder) X(daybordertype)    \
    X(dayfont) X(usetrailingday) X(trailingdaycolor) X(popupsize) X(popupbackground) X(popupgradation)     \
    X(popupborder) X(popupbordertype) X(popupalign) X(viewyearspin) X(viewmonthspin) X(popuptype)          \
    X(editcaretcolor)
#define CY_DECLARE_CALENDAR_STYLE_ACCESSORS(name) \
    virtual int32_t get_##name(Cy_Variant& out);  \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_CALENDAR_STYLE_PROPERTIES(CY_DECLARE_CALENDAR_STYLE_ACCESSORS)
#undef CY_DECLARE_CALENDAR_STYLE_ACCESSORS

    // --- property accessors ---------------------------------------------------------------------
#define CY_CALENDAR_PROPERTIES(X)                                                                          \
    X(value) X(readonly) X(autoselect) X(autoskip) X(displaynulltext) X(usecontextmenu) X(useinputpanel)   \
    X(type) X(dateformat) X(editformat) X(locale) X(imemode) X(useime) X(innerdataset) X(datecolumn)       \
    X(textcolorcolumn) X(backgroundcolumn) X(bordercolumn)
#define CY_DECLARE_CALENDAR_ACCESSORS(name)  \
    int32_t get_##name(Cy_Variant& out);     \
    int32_t set_##name(const Cy_Variant& value);
    CY_CALENDAR_PROPERTIES(CY_DECLARE_CALENDAR_ACCESSORS)
#undef CY_DECLARE_CALENDAR_ACCESSORS
    int32_t get_text(Cy_Variant& out);
    // No row: the text follows the value.
    int32_t set_text(const Cy_Variant&) { return -1; }
    int32_t set_dropformat(const Cy_Variant& value);
    int32_t get_popupcalendar(Cy_Variant& out);
    int32_t get_dropbutton(Cy_Variant& out);
    int32_t get_calendaredit(Cy_Variant& out);
    int32_t get_spinupbutton(Cy_Variant& out);
    int32_t get_spindownbutton(Cy_Variant& out);
    int32_t get_popupwindow(Cy_Variant& out);

    // --- script natives -------------------------------------------------------------------------
    int32_t method_getDay(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getDayOfWeek(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getMonth(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getYear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isDropdown(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Succeed and do nothing.
    int32_t method_getInnerDataset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setInnerDataset(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t method_isAboveSelected(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Writes the value to the bound column; true when the binding took it.
    int32_t method_updateToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);
    // A new expression runs at once (RunExpr).
    int32_t set_expr(const Cy_Variant& value);

    int32_t method_dropdown(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_closeDropdown(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- the drop-down (Cy_CalendarPopup.cpp) ----------------------------------------------------
    // Opens the month calendar under (or above) the calendar; 1 when it opened.
    int DropDown(int setFocus);
    // Closes it; oncloseup reports isselect 0.
    void CloseDrop();
    int IsPopupOpen() const;
    // After a change of type: the month calendar moves into the popup
    // window for "normal" and into the calendar itself for "monthonly". A
    // canvas made as "spin" has none and gets none.
    void ReattachPopupCalendar();
    // Where a popup of w × h opens for a calendar at c on screen s: align
    // holds the horizontal bits (8 right, 4 centre) and the vertical ones
    // (2 bottom, 1 middle); popupType 0 none, 1 normal, 2 centre.
    static Cy_Rect PlacePopup(const Cy_Rect& c, const Cy_Rect& s, int w, int h, int align, int popupType);
    // The native handlers on the parts' events: (sender, info) → result.
    int32_t OnDropButtonLButtonDown(const Cy_Object* sender, Cy_Object* info);
    int32_t OnEditLButtonDown(const Cy_Object* sender, Cy_Object* info);
    int32_t OnPopupCalendarChanged(const Cy_Object* sender, Cy_Object* info);
    int32_t OnPopupCalendarMonthChange(const Cy_Object* sender, Cy_Object* info);
    int32_t OnEditKillFocus(const Cy_Object* sender, Cy_Object* info);

    // --- formats (Cy_CalendarFormats.cpp) ---------------------------------------------------------
    // The date type of editformat (which non-zero) or dateformat (0).
    void SetType(int which);
    int32_t GetType(int which) const { return which ? m_editDateType : m_displayDateType; }
    // The date type a format text gives.
    static int32_t DateTypeOf(const Cy_XString& format);
    // Mask text, normalised edit format and field table from editformat.
    int32_t MakeMaskStr();
    // The value printed by a format; NULL prints the format with its
    // field letters blanked.
    Cy_XString MakeDateStr(const Cy_XString& format, const Cy_Variant& value);
    // The fields of a typed text, each added to the higher digits of the
    // reference passed in. Result 0.
    int32_t SplitDateText(const Cy_XString& text, int& year, int& month, int& day, int& hour, int& minute,
                          int& second) const;
    // A typed text as a value; -1 (out NULL) when no field holds anything.
    int32_t GetValueFromText(const Cy_XString& text, Cy_Variant& out) const;
    const Cy_XString& GetMaskText() const { return m_maskText; }
    const Cy_XString& GetNormalisedEditFormat() const { return m_normalEditFormat; }
    const Field& GetField(int kind) const { return m_fields[kind]; }

    // --- value (Cy_CalendarValue.cpp) -------------------------------------------------------------
    // Normalises v into the value and shows it; no event fires.
    int32_t SetValueInternal(const Cy_Variant& v);
    // Resolves innerdataset (a dataset object, or the name of one of the
    // form's) and the four column indexes the month calendar reads.
    int BindInnerDataset();
    // The edit part shows the value by the format of the moment.
    void UpdateEditText();
    void ShowNullValue();
    // A user's change: canchange may refuse it, then the binding; oncloseup
    // (with closeUp) and onchanged follow. 1 when the value is the new one.
    int ChangeValue(const Cy_Variant& newValue, int closeUp);
    // The edit part's typed text becomes the value.
    int UpdateValue();
    // The expression's result becomes the value, as script would set it: a
    // script Date as the local date and time of its instant, anything else
    // as its text. Result 0.
    int32_t RunExpr();

    Cy_ObjectPtrT<Cy_Button> dropbutton;
    Cy_ObjectPtrT<Cy_MaskEdit> calendaredit;
    Cy_ObjectPtrT<Cy_DatePicker> popupcalendar;
    Cy_ObjectPtrT<Cy_Button> spinupbutton;
    Cy_ObjectPtrT<Cy_Button> spindownbutton;
    // Made with the first drop-down of a calendar whose canvas was made as
    // "normal"; it carries the month calendar.
    Cy_ObjectPtrT<Cy_PopupComponent> popupwindow;

#define CY_DECLARE_CALENDAR_STYLE_ENTRY(name) Cy_StyleProperty name;
    CY_CALENDAR_STYLE_PROPERTIES(CY_DECLARE_CALENDAR_STYLE_ENTRY)
#undef CY_DECLARE_CALENDAR_STYLE_ENTRY

    Cy_ObjectPtrT<Cy_EventObject> onchanged;
    Cy_ObjectPtrT<Cy_EventObject> canchange;
    Cy_ObjectPtrT<Cy_EventObject> cancharchange;
    Cy_ObjectPtrT<Cy_EventObject> onchar;
    Cy_ObjectPtrT<Cy_EventObject> oncloseup;
    Cy_ObjectPtrT<Cy_EventObject> ondayclick;
    Cy_ObjectPtrT<Cy_EventObject> onspin;
    Cy_ObjectPtrT<Cy_EventObject> ontextchange;
    Cy_ObjectPtrT<Cy_EventObject> ontextchanged;
    Cy_ObjectPtrT<Cy_EventObject> ondropdown;
    Cy_ObjectPtrT<Cy_EventObject> oneditclick;
    Cy_ObjectPtrT<Cy_EventObject> onmonthchange;
    int32_t altHeld = 0;
    int32_t ctrlHeld = 0;
    // 1 while the parent's name is to be announced with the calendar's.
    int32_t announceName = 1;

private:
    static int FlagOf(const Cy_Variant& held) { return !held.IsEmptyOrNull() && held.ToBoolean() == 1 ? 1 : 0; }
    Cy_Button* MakeButton(const char* name);
    void MakeEdit();
    void MakeMonthCalendar(int styled, Cy_Canvas* parent);
    void ConfigureEdit();
    void LinkMonthCalendar();
    void ReleasePart(Cy_Component* part);
    int EditHasFocus() const;
    // The value as a date, or null when it holds none.
    Cy_DateTimePtr ValueDate() const;
    int32_t DatePart(Cy_Variant& result, int (*part)(const Cy_DateTime&)) const;
    // The committed value as the reference date-time of typed text.
    Cy_DateTimePtr Reference() const;
    // The chunks of a text for the six fields, trimmed; empty flags.
    void ReadFields(const Cy_XString& text, int values[kFieldCount], int empty[kFieldCount],
                const int reference[kFieldCount]) const;

    // The popup window with the month calendar in it; 1 when both exist.
    int MakePopup();
    Cy_VisualObject* AccessibleDelegate() const;
    int MakePopupWindow();
    // Gives the month calendar a new canvas inside host; 0 when that failed
    // and the month calendar was let go.
    int RehostMonthCalendar(Cy_Canvas* host);
    int ProcessOpenMouse(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled);
    void ReleasePopup();
    void InstallHandlers(bool install);
    // The month calendar shows the value, or today (midnight for a time).
    void ShowValueInMonth();
    int Spin(int up);
    static void Change(int16_t& current, int16_t& previous, int value);
    int32_t Relay(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int query, int otherwise);
    void FireCloseUp(const Cy_Variant& prevalue, const Cy_Variant& postvalue, int isselect);

    int32_t m_type = kTypeNormal;
    // The type the canvas was made as: it decides the parts that exist.
    int32_t m_createdType = -1;
    // 1 while the month calendar's canvas is inside the popup window.
    int32_t m_monthInPopup = 0;
    // The press on the drop button that opened the popup, while it still
    // bubbles up to the calendar; compared, never read through.
    const CY_WINDOW_MESSAGE_ARGUMENT* m_openingPress = nullptr;
    int32_t m_locale = -1;
    Cy_Variant m_value;
    Cy_Variant m_committed;
    Cy_Variant m_readonly;
    Cy_Variant m_autoselect;
    Cy_Variant m_autoskip;
    Cy_Variant m_usecontextmenu;
    Cy_Variant m_useinputpanel;
    Cy_XString m_displayNullText;
    // Stored for the month calendar's coloured days.
    Cy_Variant m_innerdataset;
    Cy_XString m_datecolumn, m_textcolorcolumn, m_backgroundcolumn, m_bordercolumn;
    Cy_ObjectPtrT<Cy_Object> m_resolvedDataset;
    // Date, text colour, background and border columns; -1 unbound. The
    // month calendar borrows this block while the calendar holds it.
    int32_t m_columns[4] = {-1, -1, -1, -1};
    Cy_XString m_dateformat = Cy_XString("yyyy-MM-dd ddd");
    Cy_XString m_editformat = Cy_XString("yyyy-MM-dd");
    int32_t m_editDateType = kDate;
    int32_t m_displayDateType = kDate;
    Cy_XString m_maskText;
    Cy_XString m_normalEditFormat;
    Field m_fields[kFieldCount];
};
