// Cy_CheckBox: the check box. A small square beside a text, checked or
// not; the value it holds stands for one state or the other through
// `truevalue` and `falsevalue` (BOOLEAN true and false when they are not
// set), and can be bound to a dataset column. Forms create it from their
// definitions; the grid makes it for its check-box cells.
//
// Checked: the value equals `truevalue` when that is set; otherwise it is
// not checked when it equals `falsevalue`; otherwise it is checked when it
// reads as true or as the number 1.
//
// Every user action toggles through ChangeValue: the new value is written
// to the bound column first, and `onchanged` fires only when the write
// took it; a refused write leaves the old value. A script's `value` write
// toggles the same way when it changes the state and then stores what it
// was given; a column that changes arrives through NotifyBindColumn and
// fires `onchanged` without writing back.
//
// Its push state: 100 released ──press──▶ 101 ──pointer found outside──▶ 72,
// back to 101 when it returns, and 100 on release or focus loss (a toggle
// and onclick when the release lands over the box). Hover: 81 outside,
// 80 inside.
#pragma once

#include "lumwidgets/Button/Cy_ButtonBase.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_Canvas;
class Cy_WinMsgEventInfo;

class Cy_CheckBox : public Cy_ButtonBase {
    CY_DECLARE_WIDGET_CLASS(Cy_CheckBox, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int16_t {
        kReleased = 100,
        kPressed = 101,
        kPressedOutside = 72,
    };

    Cy_CheckBox();
    ~Cy_CheckBox() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    // Loads the properties, then normalises the value (which writes it to
    // the bound column).
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;

    // --- binding ------------------------------------------------------------------------
    Cy_Variant GetBindableProperties() override;
    // The bound column changed: its value at row, fitted to the box's
    // state, and onchanged; -1 for any property but "value".
    int NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int) override;
    void SetForceEnable(int force, const Cy_XString& propertyName) override;

    // --- accessibility -----------------------------------------------------------------
    int GetAccessibleRole(int child) override;
    int GetAccessibleState(int child) override;
    int GetAccessibleDefaultAction(int child, Cy_XString& text) override;
    int AccessibleDoDefaultAction(int child) override;

    // --- select status: the panel container groups check boxes by it ---------------------
    int GetSelectCode() override { return 1; }
    // 1 when not checked, 0 when checked.
    int GetSelectStatus() override { return IsChecked() ? 0 : 1; }
    // The value becomes BOOLEAN status, without events or dataset writes.
    int SetSelectStatus(int status) override;

    // --- input and change hooks (Cy_CheckBoxInput.cpp) ------------------------------------
    int32_t onchange_focus(void* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- painting (Cy_CheckBoxPaint.cpp) -------------------------------------------------
    // 0 when it painted, -1 without a canvas, a painter or an inner area.
    int32_t OnDrawClient(Cy_Object* painter) override;

    // --- the family's pair hooks, then the operations this class adds ------------------
    int32_t onchange_push(void* info) override;
    int32_t onchange_mouseover(void* info) override;
#define CY_CHECKBOX_STYLE_PROPERTIES(X)                                                                    \
    X(buttonimage) X(buttonalign) X(textpadding) X(buttonborder) X(buttonbordertype) X(buttonsize)           \
    X(buttonbackground) X(buttongradation) X(buttonbackgroundimagemode)
#define CY_DECLARE_CHECKBOX_STYLE_ACCESSORS(name) \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_CHECKBOX_STYLE_PROPERTIES(CY_DECLARE_CHECKBOX_STYLE_ACCESSORS)
#undef CY_DECLARE_CHECKBOX_STYLE_ACCESSORS
    virtual int32_t ReservedMethod2(void*, void*) { return 0; }

    // --- script natives -----------------------------------------------------------------
    int32_t get_value(Cy_Variant& out);
    int32_t set_value(const Cy_Variant& value);
    int32_t get_truevalue(Cy_Variant& out);
    int32_t set_truevalue(const Cy_Variant& value);
    int32_t get_falsevalue(Cy_Variant& out);
    int32_t set_falsevalue(const Cy_Variant& value);
    int32_t get_text(Cy_Variant& out);
    int32_t set_text(const Cy_Variant& value);
    int32_t set_visible(const Cy_Variant& value);
    int32_t set_enable(const Cy_Variant& value);
    int32_t method_isChecked(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Toggles the value: 1 when it changed; 0 when read-only or when the
    // bound column refused the new value.
    int ChangeValue();
    int IsChecked() const { return IsCheckedValue(m_value, true); }
    const Cy_Variant& GetValue() const { return m_value; }

    Cy_StyleProperty buttonimage;
    Cy_StyleProperty buttonalign;
    Cy_StyleProperty textpadding;
    Cy_StyleProperty buttonborder;
    Cy_StyleProperty buttonbordertype;
    Cy_StyleProperty buttonsize;
    Cy_StyleProperty buttonbackground;
    Cy_StyleProperty buttongradation;
    Cy_StyleProperty buttonbackgroundimagemode;

    Cy_ObjectPtrT<Cy_EventObject> canchange;
    Cy_ObjectPtrT<Cy_EventObject> onchanged;

private:
    // The cell of a four-cell square image for the box's state.
    int SquareCell();
    // Whether value checks the box; falseValueCounts: consult falsevalue
    // (a candidate value is judged without it).
    int IsCheckedValue(const Cy_Variant& value, bool falseValueCounts) const;
    // Fits the value to the box's state and writes it to the bound column
    // (outside initialisation); a refused write restores it.
    void NormaliseValue();
    // Writes the value to the bound column: 0, or -1 when refused.
    int WriteToColumn();
    void FireChanged(const Cy_Variant& before, const Cy_Variant& after);
    Cy_PropertyValue_Interface* MakeStyleValue(int slot) override;

    Cy_Variant m_value;
    Cy_Variant m_falseValue;
    Cy_Variant m_trueValue;
};
