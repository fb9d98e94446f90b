// Cy_Spin: a number in a masked edit part with an up and a down button
// beside it. A click on a button (or the release of the Up or Down key)
// adds or subtracts `increment`, held within `min` and `max` or wrapping
// round with `circulation`; `onspin` may veto each step. A number the user
// types becomes the value once the edit reports a finished change and it
// lies within the limits; the value reaches the bound column when the
// focus leaves, after `canchange`.
//
// The children are made by the spin itself: "spinupbutton" and
// "spindownbutton" (Cy_Button) and "spinedit" (Cy_MaskEdit of type
// number). The spin listens to their events through native handlers and
// fires them again as its own.
//
// Where the members live:
//   Cy_Spin.cpp       class, rows, properties, value and its formats, binding
//   Cy_SpinParts.cpp  children, wiring, relays, steps, focus, keys, mouse,
//                     layout, drawing, accessibility
//
// Three values are kept apart:
//   value          what the spin holds: NULL, a DOUBLE or, when a limit
//                  or the increment has decimals, a fixed-decimal text
//   saved value    the value when the focus arrived or when it was last
//                  written: canchange's "prevalue"
//   edit at focus  the edit's value when the focus arrived or the spin
//                  last set it; a different edit value means the user typed
#pragma once

#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>

class Cy_Button;
class Cy_EditCompCtx;
class Cy_MaskEdit;
class Cy_WinMsgEventInfo;

class Cy_Spin : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_Spin, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int16_t {
        kReleased = 100,
        kPressed = 101,
        kPressedOutside = 72,
        kHoverInside = 80,
        kHoverOutside = 81,
    };
    enum : int32_t { kTypeNormal = 0, kTypeSpinOnly = 1, kTypeNonEditable = 2 };

    Cy_Spin();
    ~Cy_Spin() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle (Cy_SpinParts.cpp) ---------------------------------------------------
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnCreateCanvas(Cy_Object* created, Cy_Object* creator) override;
    int32_t OnDestroyCanvas(Cy_Object* destroyed) override;
    int32_t OnCreated() override;
    void OnDestroy() override;

    // --- binding --------------------------------------------------------------------------
    Cy_Variant GetBindableProperties() override;
    int NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int) override;
    void SetForceEnable(int force, const Cy_XString& propertyName) override;
    void GetLocaleString(Cy_XString& out) override;
    // The spin has no in-place editor property: empty.
    void GetInplaceEditorPropID(Cy_XString& out) override { out = Cy_XString(); }

    // --- input (Cy_SpinParts.cpp) ---------------------------------------------------------
    int32_t onchange_focus(void* info) override;
    // Besides what the component does for a new state, a new buttonsize
    // lays the parts out again.
    int32_t onchange_pseudo(void* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 0; }
    int OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 0; }
    int OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return 0; }
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A drag over the edit is the edit's (its ondrag reaches OnEditDrag);
    // over the rest of the spin, the component's.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- drawing, layout, accessibility (Cy_SpinParts.cpp) ----------------------------------
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnRecalcControls() override;
    // What the edit asks of the spin: its "color", "align" and "font", and
    // "editcaretcolor" as the edit's "caretcolor"; 0 for any other name or
    // requester.
    using Cy_ContainerComponent::OnRequestRefStyleValue;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo, int a, int b) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo) override;
    int GetAccessibleRole(int child) override;
    int GetAccessibleChildCount() override;
    int GetAccessibleState(int child) override;
    int AccessibleDoDefaultAction(int child) override;

    // --- the operations this class adds, in their order ---------------------------------
    virtual int32_t onchange_push(void* info);
    virtual int32_t onchange_mouseover(void* info);
#define CY_SPIN_STYLE_PROPERTIES(X) X(buttonalign) X(buttonsize) X(editcaretcolor)
#define CY_DECLARE_SPIN_STYLE_ACCESSORS(name)     \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_SPIN_STYLE_PROPERTIES(CY_DECLARE_SPIN_STYLE_ACCESSORS)
#undef CY_DECLARE_SPIN_STYLE_ACCESSORS
    // The native handlers on the children's events: (sender, info) → result.
    virtual int32_t OnSpinUp(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnSpinDown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnEditCanCharChange(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnEditChar(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnEditSetFocus(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnEditClick(const Cy_Object* sender, Cy_Object* info);
    // The spin's ondrag over the edit's drag; its answer is the edit's.
    virtual int32_t OnEditDrag(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnEditTextChange(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnEditTextChanged(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnEditSetSelect(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnChildLButtonDown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnChildLButtonUp(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnChildRButtonDown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnChildRButtonUp(const Cy_Object* sender, Cy_Object* info);

    // --- property accessors (Cy_Spin.cpp) ---------------------------------------------------
#define CY_SPIN_PROPERTIES(X)                                                                                  \
    X(value) X(type) X(readonly) X(usecontextmenu) X(inputpanel) X(displaynulltext) X(useinputpanel)        \
    X(increment) X(max) X(min) X(displaycomma) X(circulation) X(locale)
#define CY_DECLARE_SPIN_ACCESSORS(name)      \
    int32_t get_##name(Cy_Variant& out);     \
    int32_t set_##name(const Cy_Variant& value);
    CY_SPIN_PROPERTIES(CY_DECLARE_SPIN_ACCESSORS)
#undef CY_DECLARE_SPIN_ACCESSORS
    int32_t get_text(Cy_Variant& out);
    // The component's drop formats; while live the parts take them too.
    int32_t set_dropformat(const Cy_Variant& value);
    int32_t get_spinupbutton(Cy_Variant& out);
    int32_t get_spindownbutton(Cy_Variant& out);
    int32_t get_spinedit(Cy_Variant& out);

    // --- script natives -----------------------------------------------------------------------
    int32_t method_getCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setRange(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- what the date picker and the grid call ----------------------------------------------
    Cy_EditCompCtx* GetEditContext() const;
    // fromScript 1: written through the binding first; 0: a binding's
    // value, shown and kept.
    int SetValue(const Cy_Variant& value, int fromScript);
    int UpdateToDataset();
    // The digits grouped in threes with ","; a "." part stays when it
    // holds a digit. A leading "-" stays in front of the groups.
    static Cy_XString FormatWithComma(const Cy_Variant& value);

    int IsLive() const { return IsInit() ? 0 : 1; }

    Cy_ObjectPtrT<Cy_Button> spinupbutton;
    Cy_ObjectPtrT<Cy_Button> spindownbutton;
    Cy_ObjectPtrT<Cy_MaskEdit> spinedit;

    int16_t pushStatus = kReleased, previousPushStatus = kReleased;
    int16_t hoverStatus = kHoverOutside, previousHoverStatus = kHoverOutside;

    Cy_StyleProperty buttonalign;
    Cy_StyleProperty buttonsize;
    Cy_StyleProperty editcaretcolor;

    // In their order; the last has no row and relays the edit's
    // selection notice.
    Cy_ObjectPtrT<Cy_EventObject> oneditclick;
    Cy_ObjectPtrT<Cy_EventObject> onchanged;
    Cy_ObjectPtrT<Cy_EventObject> canchange;
    Cy_ObjectPtrT<Cy_EventObject> onchar;
    Cy_ObjectPtrT<Cy_EventObject> ontextchange;
    Cy_ObjectPtrT<Cy_EventObject> ontextchanged;
    Cy_ObjectPtrT<Cy_EventObject> cancharchange;
    Cy_ObjectPtrT<Cy_EventObject> onspin;
    Cy_ObjectPtrT<Cy_EventObject> onsetselect;

private:
    static void Change(int16_t& current, int16_t& previous, int value);
    static int FlagOf(const Cy_Variant& held) { return !held.IsEmpty() && held.ToBoolean() == 1 ? 1 : 0; }
    // A NULL value, or a number within [min, max].
    int IsAcceptable(const Cy_Variant& value) const;
    // The value as a double, 0 for NULL or what is no number.
    static double NumberOf(const Cy_Variant& value);
    // The value a number becomes: a DOUBLE, or a fixed-decimal text while
    // the limits, the increment or the value have decimals.
    Cy_Variant ValueOfNumber(double number) const;
    int Decimals(double value) const;
    int IntegerWidth(double value) const;
    Cy_XString TextOfValue(const Cy_Variant& value) const;
    // The edit shows the value (no events, nothing written).
    void ShowInEdit();
    // The value a finished typing gives: the typed number within the
    // limits, else the value from before the typing.
    void TakeTypedValue(const Cy_Variant& edited);
    Cy_Variant EditValue() const;
    void TakeEditAtFocus();
    int EditHasFocus() const;
    void ApplyEditMask();
    void ApplyType();
    void UpdateButtonState();
    int Step(int up);
    int PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    int32_t Relay(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int stopOnFalse, int otherwise);
    int32_t RelayChild(Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot, Cy_Object* info);
    Cy_Button* MakeButton(const char* name);
    void InstallHandlers(bool install);
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int slot);

    int32_t m_type = kTypeNormal;
    Cy_Variant m_value;
    Cy_Variant m_readonly;
    Cy_Variant m_inputpanel;
    Cy_Variant m_usecontextmenu;
    Cy_XString m_displayNullText;
    Cy_Variant m_useinputpanel;
    double m_increment = 1.0;
    double m_max = 10000.0;
    double m_min = 0.0;
    int32_t m_displayComma = 0;
    int32_t m_circulation = 0;
    int32_t m_locale = -1;
    Cy_Variant m_savedValue;
    Cy_Variant m_editAtFocus;
    // The value before the user began typing: what stays when the typed
    // number ends outside the limits (the digits typed on the way there
    // may have been taken one by one).
    Cy_Variant m_beforeTyping;
    int32_t m_typing = 0;
};
