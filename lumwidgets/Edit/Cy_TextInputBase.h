// Cy_TextInputBase: what the single-line edit and the text area have in
// common under their script surfaces. Both keep the input properties
// their edit context reads (Cy_EditOwner), the value with its binding,
// the push and hover state words, five style values and ten of their
// events, and both forward focus, mouse, menu and caret messages to the
// context in the same way. The base sits between each class and its
// component base (Cy_Component for the Edit, Cy_ContainerNcComponent for
// the TextArea), so it is a template over that base, instantiated for the
// two in Cy_TextInputBase.cpp.
//
// What the two do differently is told once, at construction
// (Cy_TextInputRules), or by the hooks below: which context call a stored
// property makes, and what a style value other than the tab width
// changes. The classes keep their names, tables and remaining behaviour.
#pragma once

#include "lumwidgets/Edit/Cy_EditPseudoState.h"
#include "lumwidgets/Edit/Cy_TextInputProps.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/TextEdit/Cy_EditOwner.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>
#include <vector>

class Cy_Canvas;
class Cy_EditCompCtx;
class Cy_WinMsgEventInfo;

// How a text component differs where the shared code runs.
struct Cy_TextInputRules {
    // The repaint kind after an edit: 1 the client, 4 the component.
    int redraw = 1;
    // Live only once the component is no longer initialising (else as
    // soon as the context exists).
    int liveAfterInit = 0;
    // The edit-click events fire only for a point inside the component.
    int clickInsideOnly = 1;
    // A tap shows the soft input panel only when it did not scroll.
    int panelAfterStillTap = 1;
    // A new padding or alignment lays out once there is a canvas (else
    // once initialising is over).
    int layoutNeedsCanvas = 0;
};

// The stored properties whose change the edit context may need to hear.
enum class Cy_TextInputChange { Ime, InputMode, InputFilter, InputType, LengthUnit, MaxLength, ReadOnly };

template <class Base>
class Cy_TextInputBase : public Base, public Cy_EditOwner {
public:
    // The push and hover states' values.
    using enum cy_edit_pseudo::StatusWord;

    explicit Cy_TextInputBase(const Cy_TextInputRules& rules);

    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;

    // --- binding ------------------------------------------------------------------------
    Cy_Variant GetBindableProperties() override;
    // The bound column changed: shown and taken as the backup, nothing
    // written; -1 for any property but "value".
    int NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int) override;
    void SetForceEnable(int force, const Cy_XString& propertyName) override;
    int32_t AmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value) override;
    // The padding and the alignment move the text: the component lays
    // itself out again.
    int32_t set_padding(const Cy_Variant& value) override;
    int32_t set_align(const Cy_Variant& value) override;

    // --- what the edit context asks of its owner -------------------------------------------
    int SetEditValue(const Cy_Variant& value) override;
    // The requests go to the input controller of the component's canvas.
    // A new IME state brings the input-enabled flag in line with
    // "readonly" first, so a read-only component holds the IME off.
    void EditImeRequest(Cy_EditImeRequest request) override;
    void ChangeEditImeContext(int32_t useIme, int32_t imeMode) override;

    // --- input ------------------------------------------------------------------------------
    int32_t onchange_focus(void* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // Typed text arrives through OnCharChange.
    void OnChar(Cy_Canvas*, Cy_WinMsgEventInfo*) override {}
    void OnCharChangeEnd(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnCaretPos(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnCaretChar(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The I-beam.
    int GetDefaultCursor() override { return 32513; }

    // --- the context menu ------------------------------------------------------------------
    // Cut, Copy, Paste, Delete, a separator and SelectAll; a code ending
    // in 1 is enabled. -1 while not live. A password is never cut or
    // copied out.
    int GetPopupMenuCommandList(std::vector<Cy_CodeStr>& list) override;
    int SetPopupMenuCommand(Cy_XString& id) override;

    // --- the operations the text components add, in their fixed order --------------------
    // The caret layer: the context paints the caret. 0, -1 when not
    // created or without a painter.
    virtual int32_t OnDrawCaret(Cy_Object* painter);
    virtual int32_t onchange_push(void* info);
    virtual int32_t onchange_mouseover(void* info);
    virtual int32_t ReservedMethod2(void*, void*) { return 0; }

    // --- property accessors -------------------------------------------------------------
    int32_t get_value(Cy_Variant& out);
    int32_t set_value(const Cy_Variant& value);
    int32_t get_text(Cy_Variant& out);
    int32_t get_useime(Cy_Variant& out);
    int32_t set_useime(const Cy_Variant& value);
    int32_t get_imemode(Cy_Variant& out);
    int32_t set_imemode(const Cy_Variant& value);
    int32_t get_inputmode(Cy_Variant& out);
    int32_t set_inputmode(const Cy_Variant& value);
    int32_t get_inputfilter(Cy_Variant& out);
    int32_t set_inputfilter(const Cy_Variant& value);
    int32_t get_inputtype(Cy_Variant& out);
    int32_t set_inputtype(const Cy_Variant& value);
    int32_t get_displaynulltext(Cy_Variant& out);
    int32_t set_displaynulltext(const Cy_Variant& value);
    int32_t get_readonly(Cy_Variant& out);
    int32_t set_readonly(const Cy_Variant& value);
    int32_t get_lengthunit(Cy_Variant& out);
    int32_t set_lengthunit(const Cy_Variant& value);
    int32_t get_maxlength(Cy_Variant& out);
    int32_t set_maxlength(const Cy_Variant& value);
    int32_t get_updatebindingvalue(Cy_Variant& out);
    int32_t set_updatebindingvalue(const Cy_Variant& value);
    // The flags that are only stored: false while unset.
#define CY_TEXT_INPUT_FLAG_PROPERTIES(X) \
    X(autoselect) X(autoskip) X(usecontextmenu) X(useinputpanel) X(acceptstab) X(acceptsenter)
#define CY_DECLARE_TEXT_INPUT_FLAG_ACCESSORS(name) \
    int32_t get_##name(Cy_Variant& out);           \
    int32_t set_##name(const Cy_Variant& value);
    CY_TEXT_INPUT_FLAG_PROPERTIES(CY_DECLARE_TEXT_INPUT_FLAG_ACCESSORS)
#undef CY_DECLARE_TEXT_INPUT_FLAG_ACCESSORS

    // --- script natives -----------------------------------------------------------------
    // Each answers 0 with the result untouched while there is no context.
    int32_t method_getCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isAboveSelected(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getLength(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- what the grid, the combo and the designer call ------------------------------------
    Cy_EditCompCtx* GetEditContext() const { return m_context.Get(); }
    int GetCaretPos();
    int SetCaretPos(int pos);
    void SetInputFlag(uint32_t flags) { m_input.SetInputFlag(flags); }
    // fire 0: a binding's value, shown and taken as the backup; else the
    // value goes through the binding first ("default") or is only shown
    // ("nosetvalue").
    int SetValue(const Cy_Variant& value, int fire);
    // mode 0: the text as it is; else filtered and cut as typed text is.
    int SetValue(const Cy_XString& text, int mode);
    Cy_Variant GetValue(int asText);
    // The displayed text; the null string while not live.
    Cy_XString GetText();
    int UpdateToDataset();
    int UpdateToDataset(const Cy_Variant& value);

    int IsLive() const { return m_context && !(m_rules.liveAfterInit && this->IsInit()) ? 1 : 0; }
    int IsFocused() const { return this->focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }
    int IsDisabled() const;

    int16_t pushStatus = kReleased, previousPushStatus = kReleased;
    int16_t hoverStatus = kHoverOutside, previousHoverStatus = kHoverOutside;

    Cy_StyleProperty caretcolor;
    Cy_StyleProperty selectcolor;
    Cy_StyleProperty selectbackground;
    Cy_StyleProperty compositecolor;
    Cy_StyleProperty tabindentsize;

    // In the order the edit context knows them; the classes add their own.
    Cy_ObjectPtrT<Cy_EventObject> oneditclick;
    Cy_ObjectPtrT<Cy_EventObject> onenterdown;
    Cy_ObjectPtrT<Cy_EventObject> onchar;
    Cy_ObjectPtrT<Cy_EventObject> ontextchange;
    Cy_ObjectPtrT<Cy_EventObject> canchange;
    Cy_ObjectPtrT<Cy_EventObject> cancharchange;
    Cy_ObjectPtrT<Cy_EventObject> ontextchanged;
    Cy_ObjectPtrT<Cy_EventObject> oneditdblclick;
    // The selection notice has no row: a combo names it "onsetselect" on
    // its inner edit, and a text area's never fires.
    Cy_ObjectPtrT<Cy_EventObject> onsetselect;
    Cy_ObjectPtrT<Cy_EventObject> onchanged;

protected:
    // Which context call a stored property's change makes.
    virtual void InputPropertyChanged(Cy_TextInputChange which) = 0;
    // A live component's style value other than the tab width changed.
    virtual void StyleValueChanged(Cy_EditCompCtx&, Cy_StyleProperty&) {}
    // Just before a left press reaches the component base.
    virtual void PressStarts() {}

    // Creates the context as `kind` and binds it; nothing when it exists.
    void CreateEditContext(int kind);
    // Detaches the context and lets the shared style values and events
    // go; the class releases its own.
    void ReleaseTextInputParts();
    // The shared answers of GetEditProp; 0 for one the class answers.
    int AnswerInputProp(Cy_EditProp which, Cy_Variant& out) const;
    // The shared events of GetEditEvent; null for one the class knows.
    Cy_EventObject* SharedEditEvent(int eventId);
    // The shared style value called `name`, when it is set.
    Cy_StyleProperty* SharedStyleHolder(const char* name);
    // A bound expression decides the text: a result that differs (case
    // ignored) from the value's text becomes the value.
    void ApplyBoundExpression(Cy_EditCompCtx& context);

    static void Change(int16_t& current, int16_t& previous, int value);
    int PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    int HoldsCapture();
    // The point of a pointer record in the component's coordinates.
    Cy_Point ComponentPoint(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    int32_t FireEditClick(Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record, int caret);
    // 1 while the left button that pressed in the text is still held:
    // typed text waits for it. Else the context forgets the press.
    int TypingWaitsForMouse();
    // onenterdown for typed text that starts with a line break: the
    // handler's answer, 0 for other text or without a handler. keyCode -1
    // names the key by the character typed.
    int32_t FireEnterDown(CY_WINMSG_CHARCHANGE_ARG& change, const Cy_XString& typed, int keyCode);
    // The caret and the selection before a key (on) or none (off), for
    // the accessible name.
    void NoteKeyNavigation(int on);
    // The application's accessibility mode: 1 on, 0 off or without one.
    int AccessibilityMode();
    // The whole character at a UTF-16 position ("*" for a password).
    Cy_XString CharacterAt(int position);
    // The style value of a holder, made on first use (a scalar or a color).
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int scalar);
    int32_t ReadStyleValue(Cy_StyleProperty& holder, int scalar, Cy_Variant& out);
    int32_t WriteStyleValue(Cy_StyleProperty& holder, int scalar, const Cy_Variant& value);
    // A boolean row: false while unset (empty), else the flag.
    static int FlagOf(const Cy_Variant& held) { return !held.IsEmpty() && held.ToBoolean() == 1 ? 1 : 0; }

    const Cy_TextInputRules m_rules;
    Cy_Variant m_value;
    Cy_XString m_displayNullText;
    Cy_TextInputProps m_input;
    // Only the edit sets it: a text area never hides its text.
    int32_t m_password = 0;
    Cy_Variant m_readonly;
    Cy_Variant m_autoselect;
    Cy_Variant m_autoskip;
    Cy_Variant m_usecontextmenu;
    Cy_Variant m_useinputpanel;
    Cy_Variant m_acceptstab;
    Cy_Variant m_acceptsenter;
    Cy_ObjectPtrT<Cy_EditCompCtx> m_context;
    int32_t m_keyNavigation = 0;
    int32_t m_caretBeforeKey = -1;
    int32_t m_selectBeforeKey[2] = {0, 0};
};

extern template class Cy_TextInputBase<Cy_Component>;
extern template class Cy_TextInputBase<Cy_ContainerNcComponent>;
