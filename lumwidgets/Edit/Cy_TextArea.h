// Cy_TextArea: the multi-line edit. It shows text of any number of lines
// inside its border and padding, wraps long lines by its "wordwrap" rule,
// scrolls the text with the horizontal and vertical bars of its non-client
// area, lets the user type (Enter starts a new line), select, copy, paste
// and undo, and holds a value that may be bound to a dataset column. All
// text editing is done by its edit context (Cy_EditCompCtx, component kind
// 3: line breaks kept, lines laid out by the wrap rule, undo grouped by
// "undotype"), which it creates in OnCreated; the text area keeps the
// properties the context reads (Cy_EditOwner), fires the component-level
// events, handles Tab and Enter and keeps the bars in step with the
// context.
//
// Live: once the edit context exists and the component is no longer
// initialising. Before that every setter only stores and every script
// native but setFocus answers 0 with its result untouched.
//
// Where the members live:
//   Cy_TextArea.cpp        class, rows, properties, value, binding, natives
//   Cy_TextAreaInput.cpp   focus, keys with Tab and Enter, typed text,
//                          mouse, pseudo states, menu, the bars' scrolling
//   Cy_TextAreaPaint.cpp   drawing, layout and the bars, accessibility
//
// Its push state: 70 released ──press──▶ 71 ──pointer leaves──▶ 72, back
// to 71 when it returns, 70 on release or focus loss. Hover: 81 outside,
// 80 inside.
#pragma once

#include "lumwidgets/Edit/Cy_TextInputProps.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/TextEdit/Cy_EditOwner.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>
#include <vector>

class Cy_Canvas;
class Cy_EditCompCtx;
class Cy_WinMsgEventInfo;

class Cy_TextArea : public Cy_ContainerNcComponent, public Cy_EditOwner {
    CY_DECLARE_WIDGET_CLASS(Cy_TextArea, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int16_t {
        kReleased = 70,
        kPressed = 71,
        kPressedOutside = 72,
        kHoverInside = 80,
        kHoverOutside = 81,
    };
    // The wrap rules, as "wordwrap" stores them.
    enum : int32_t { kWrapNone = 16, kWrapEnglish = 64, kWrapChar = 256 };

    Cy_TextArea();
    ~Cy_TextArea() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    // Creates the edit context and binds it as kind 3, then lays out.
    int32_t OnCreated() override;
    void OnDestroy() override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    // The bars' "onscroll" reach OnHScroll and OnVScroll from here on.
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;

    // --- binding ------------------------------------------------------------------------
    Cy_Variant GetBindableProperties() override;
    // The bound column changed: shown and taken as the backup, nothing
    // written; -1 for any property but "value".
    int NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int) override;
    void SetForceEnable(int force, const Cy_XString& propertyName) override;
    int32_t AmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value) override;
    // The padding, the font and the alignment move the text: a created
    // text area lays itself out again (a new font also rebuilds the lines).
    int32_t set_padding(const Cy_Variant& value) override;
    int32_t set_font(const Cy_Variant& value) override;
    int32_t set_align(const Cy_Variant& value) override;

    // --- what the edit context asks of its owner -------------------------------------------
    int GetEditProp(Cy_EditProp which, Cy_Variant& out) const override;
    Cy_StyleProperty* GetEditStyleHolder(const char* name) override;
    Cy_EventObject* GetEditEvent(int eventId) override;
    int SetEditValue(const Cy_Variant& value) override;
    // The context moved a scroll position (the caret went out of view):
    // the bar shows it.
    void SetEditScrollInfo(int vertical, const Cy_ScrollEventInfo& state) override;
    // The requests go to the input controller of the text area's canvas,
    // as the Edit's do; a read-only text area holds the IME off.
    void EditImeRequest(Cy_EditImeRequest request) override;
    void ChangeEditImeContext(int32_t useIme, int32_t imeMode) override;

    // --- input (Cy_TextAreaInput.cpp) --------------------------------------------------------
    int32_t onchange_focus(void* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // Typed text arrives through OnCharChange.
    void OnChar(Cy_Canvas*, Cy_WinMsgEventInfo*) override {}
    void OnCharChange(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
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
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The I-beam over the text.
    int GetDefaultCursor() override { return 32513; }
    // It keeps Tab (0x2) and Enter (0x4000) for itself: the form moves no
    // focus and presses no default button on them.
    int GetDlgCode() override { return 0x4002; }
    // 1 when the character is not the first key of the hot key.
    int CanIgnoreWinMsgChar(Cy_WinMsgEventInfo* info) override;
    int IsUseCtrlKey() const { return m_useControlKey; }

    // --- the context menu (Cy_TextAreaInput.cpp) -----------------------------------------------
    // Cut, Copy, Paste, Delete, a separator and SelectAll; a code ending
    // in 1 is enabled. -1 while not live.
    int GetPopupMenuCommandList(std::vector<Cy_CodeStr>& list) override;
    int SetPopupMenuCommand(Cy_XString& id) override;

    // --- painting, layout, bars, accessibility (Cy_TextAreaPaint.cpp) ---------------------------
    int32_t OnDrawClient(Cy_Object* painter) override;
    // The context takes the text rectangle, then the bars are decided.
    int32_t OnRecalcNcControls() override;
    int32_t GetScrollType() override;
    int32_t CheckHScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal) override;
    int32_t CheckVScroll(Cy_Rect& client, Cy_ScrollEventInfo& vertical) override;
    int32_t CheckNScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal, Cy_ScrollEventInfo& vertical) override;
    int GetAccessibleRole(int child) override;
    int GetAccessibleState(int child) override;
    // After a key, the character or display line the caret or the
    // selection moved over; else the label and the text.
    Cy_XString GetAccessibleName(int child) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    // The caret layer: the context paints the caret. 0, -1 when not
    // created or without a painter.
    virtual int32_t OnDrawCaret(Cy_Object* painter);
    virtual int32_t onchange_push(void* info);
    virtual int32_t onchange_mouseover(void* info);
    virtual int32_t ReservedMethod2(void*, void*) { return 0; }
#define CY_TEXTAREA_STYLE_PROPERTIES(X) \
    X(linespace) X(caretcolor) X(selectcolor) X(selectbackground) X(compositecolor) X(tabindentsize)
#define CY_DECLARE_TEXTAREA_STYLE_ACCESSORS(name) \
    virtual int32_t get_##name(Cy_Variant& out);   \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_TEXTAREA_STYLE_PROPERTIES(CY_DECLARE_TEXTAREA_STYLE_ACCESSORS)
#undef CY_DECLARE_TEXTAREA_STYLE_ACCESSORS
    // The handlers of the bars' "onscroll": the script event, then the
    // text moves to the bar's position.
    using Cy_ContainerNcComponent::OnHScroll;
    using Cy_ContainerNcComponent::OnVScroll;
    virtual int32_t OnHScroll(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnVScroll(const Cy_Object* sender, Cy_Object* info);

    // --- property accessors -------------------------------------------------------------
    int32_t get_value(Cy_Variant& out);
    int32_t set_value(const Cy_Variant& value);
    int32_t get_text(Cy_Variant& out);
    int32_t get_scrollbars(Cy_Variant& out);
    int32_t set_scrollbars(const Cy_Variant& value);
    int32_t get_wordwrap(Cy_Variant& out);
    int32_t set_wordwrap(const Cy_Variant& value);
    int32_t get_undotype(Cy_Variant& out);
    int32_t set_undotype(const Cy_Variant& value);
    int32_t get_usecontrolkey(Cy_Variant& out);
    int32_t set_usecontrolkey(const Cy_Variant& value);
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
#define CY_TEXTAREA_FLAG_PROPERTIES(X) \
    X(autoselect) X(autoskip) X(usecontextmenu) X(useinputpanel) X(acceptstab) X(acceptsenter)
#define CY_DECLARE_TEXTAREA_FLAG_ACCESSORS(name) \
    int32_t get_##name(Cy_Variant& out);         \
    int32_t set_##name(const Cy_Variant& value);
    CY_TEXTAREA_FLAG_PROPERTIES(CY_DECLARE_TEXTAREA_FLAG_ACCESSORS)
#undef CY_DECLARE_TEXTAREA_FLAG_ACCESSORS

    // --- script natives -----------------------------------------------------------------
    int32_t method_getCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isAboveSelected(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getLength(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_find(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_replace(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- what the grid and the designer call ------------------------------------------------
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

    // Moves the focus to the next (or previous) component of the form's
    // tab order. 1.
    int MoveFocusByTab(int forward);
    // Ctrl+Tab: types a tab (acceptstab false) or moves the focus. 1 when
    // it handled the key.
    int HandleTabKey(CY_WINMSG_KEY_ARG* key);
    // Tab inside a host, which hands the text area no tab character.
    int EmbededTabKey(CY_WINMSG_KEY_ARG* key);

    int IsLive() const { return m_context && !IsInit() ? 1 : 0; }
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }
    int IsDisabled() const;

    int16_t pushStatus = kReleased, previousPushStatus = kReleased;
    int16_t hoverStatus = kHoverOutside, previousHoverStatus = kHoverOutside;

    Cy_StyleProperty linespace;
    Cy_StyleProperty caretcolor;
    Cy_StyleProperty selectcolor;
    Cy_StyleProperty selectbackground;
    Cy_StyleProperty compositecolor;
    Cy_StyleProperty tabindentsize;

    // In the order the edit context knows them; the selection notice has
    // no row and never fires.
    Cy_ObjectPtrT<Cy_EventObject> oneditclick;
    Cy_ObjectPtrT<Cy_EventObject> onenterdown;
    Cy_ObjectPtrT<Cy_EventObject> onchar;
    Cy_ObjectPtrT<Cy_EventObject> ontextchange;
    Cy_ObjectPtrT<Cy_EventObject> canchange;
    Cy_ObjectPtrT<Cy_EventObject> cancharchange;
    Cy_ObjectPtrT<Cy_EventObject> ontextchanged;
    Cy_ObjectPtrT<Cy_EventObject> oneditdblclick;
    Cy_ObjectPtrT<Cy_EventObject> onhscroll;
    Cy_ObjectPtrT<Cy_EventObject> onvscroll;
    Cy_ObjectPtrT<Cy_EventObject> onsetselect;
    Cy_ObjectPtrT<Cy_EventObject> onchanged;

private:
    static void Change(int16_t& current, int16_t& previous, int value);
    int PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    int HoldsCapture();
    Cy_Point ComponentPoint(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    // The caret, selection and display lines before a key, for the
    // accessible name.
    void NoteKey(int virtualKey);
    int AccessibilityMode();
    Cy_XString CharacterAt(int position);
    Cy_XString KeyAnnouncement();
    // A tab typed as a character message to the context, as a key would.
    void TypeTab(CY_WINMSG_KEY_ARG* key);
    int ShiftDown();
    int32_t FireEditClick(Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record, int caret);
    int32_t FireScroll(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int vertical);
    void ShowBarPosition(Cy_ScrollBar* bar, int position);
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int scalar);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, int scalar, const Cy_Variant& value);
    // A boolean row: false while unset (empty), else the flag.
    static int FlagOf(const Cy_Variant& held) { return !held.IsEmpty() && held.ToBoolean() == 1 ? 1 : 0; }

    Cy_Variant m_value;
    Cy_XString m_displayNullText;
    Cy_TextInputProps m_input;
    Cy_Variant m_readonly;
    Cy_Variant m_autoselect;
    Cy_Variant m_autoskip;
    Cy_Variant m_usecontextmenu;
    Cy_Variant m_useinputpanel;
    Cy_Variant m_acceptstab;
    Cy_Variant m_acceptsenter;
    int32_t m_wordWrap = kWrapNone;
    int32_t m_undoType = 0;
    int32_t m_useControlKey = 1;
    Cy_ObjectPtrT<Cy_EditCompCtx> m_context;
    int32_t m_keyNavigation = 0;
    int32_t m_caretBeforeKey = -1;
    int32_t m_selectBeforeKey[2] = {0, 0};
    int32_t m_lineBeforeKey = -1, m_lineAfterKey = -1;
    int32_t m_lineCountAtKey = 0;
    int32_t m_lineMoved = 0;
    // A host hands over no tab character; when one comes after the key
    // that already acted on it, it is dropped.
    int32_t m_tabActed = 0;
};
