// Cy_MaskEdit: the masked single-line edit. The user types into a number
// mask (digits, grouping, a decimal point and a sign) or a string mask
// (fixed positions); the edit context (component kind 2) and its mask
// engine turn typed characters into the masked text and that text into a
// value. The component stores the mask options the context hands to the
// engine, fires the component-level events and owns the value and its
// binding.
//
// It shares the single-line edit's input, drawing and owner answers: it
// is built on Cy_Edit in C++, while its script identity, its rows and
// its instance tests are those of a component of its own ("MaskEdit",
// never an "Edit").
//
// The two masks: `mask` is kept as set (the display mask); the editing
// mask is a copy in which, for the number type, every "0" is a "#". The
// context asks for the mask whenever focus arrives or leaves, and is
// given the editing mask while the focus status is 12, so "0" positions
// show zeros only while the user is not editing.
#pragma once

#include "lumwidgets/Edit/Cy_Edit.h"

class Cy_MaskEdit : public Cy_Edit {
    CY_DECLARE_WIDGET_CLASS(Cy_MaskEdit, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MaskEdit();
    ~Cy_MaskEdit() override;

    // Creates the context of kind 2: the engine of the current type, the
    // mask options, the stored value shown.
    int32_t OnCreated() override;

    // --- what the edit context reads ------------------------------------------------------
    int GetEditProp(Cy_EditProp which, Cy_Variant& out) const override;
    void GetLocaleString(Cy_XString& out) override;

    // --- focus: onsetfocus and onkillfocus fire first; the focus status
    // changes before the context hears of it, so the context picks the
    // mask that goes with the new status. A refused focus loss takes the
    // focus back, after onkillfocus.
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The single-line edit's keys; only Backspace, Left, Right and Delete
    // count as navigation for the accessible name and role.
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int GetAccessibleRole(int child) override;

    // --- property accessors ---------------------------------------------------------------
    // The value is set through the single-line edit's setter.
    int32_t get_value(Cy_Variant& out);
    int32_t get_type(Cy_Variant& out);
    int32_t set_type(const Cy_Variant& value);
    int32_t get_mask(Cy_Variant& out);
    int32_t set_mask(const Cy_Variant& value);
    int32_t get_maskchar(Cy_Variant& out);
    int32_t set_maskchar(const Cy_Variant& value);
    int32_t get_clipmode(Cy_Variant& out);
    int32_t set_clipmode(const Cy_Variant& value);
    int32_t get_trimtype(Cy_Variant& out);
    int32_t set_trimtype(const Cy_Variant& value);
    int32_t get_limitbymask(Cy_Variant& out);
    int32_t set_limitbymask(const Cy_Variant& value);
    int32_t get_locale(Cy_Variant& out);
    int32_t set_locale(const Cy_Variant& value);
    // No rows: the spin and the grid call these.
    int32_t get_displaycomma(Cy_Variant& out);
    int32_t set_displaycomma(const Cy_Variant& value);

    // --- script natives (those the single-line edit has not) -------------------------------
    int32_t method_getLength(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- what the grid, the spin and the calendar call --------------------------------------
    int GetType() const { return m_type; }
    // The context's current value text, the stored value while not live.
    Cy_Variant GetValueString();

private:
    // The editing mask from the mask as set and the type of the moment.
    void ComputeEditingMask();

    int32_t m_type = 0;
    int32_t m_clipMode = 0;
    int32_t m_trimType = 0;
    int32_t m_limitByMask = 2;
    int32_t m_locale = -1;
    int32_t m_displayComma = 0;
    int32_t m_maskLock = 0;
    Cy_XString m_mask;
    Cy_XString m_editingMask;
    Cy_XString m_maskChar = Cy_XString("_");
};
