// Cy_Edit: the single-line edit. It shows one line of text inside its
// border and padding, lets the user type, select, copy and paste, and holds
// a value that may be bound to a dataset column. All text editing (caret,
// selection, undo, composition, clipboard, filters, painting of the text)
// is done by its edit context (Cy_EditCompCtx, component kind 1), which it
// creates in OnCreated and to which it forwards its input; the edit keeps
// the properties the context reads (Cy_EditOwner), fires the
// component-level events and draws the frame and background.
//
// Live: once the edit context exists. Before that every setter only
// stores and every script native answers 0 with its result untouched.
//
// Where the members live:
//   Cy_Edit.cpp        class, rows, properties, value, binding, natives
//   Cy_EditInput.cpp   focus, keys, typed text, mouse, pseudo states, menu
//   Cy_EditPaint.cpp   drawing, layout, accessibility
//
// Its push state: 70 released ──press──▶ 71 ──pointer leaves──▶ 72, back
// to 71 when it returns, 70 on release or focus loss. Hover: 81 outside,
// 80 inside.
#pragma once

#include "lumwidgets/Edit/Cy_TextInputProps.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/TextEdit/Cy_EditOwner.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>
#include <vector>

class Cy_Canvas;
class Cy_EditCompCtx;
class Cy_WinMsgEventInfo;

class Cy_Edit : public Cy_Component, public Cy_EditOwner {
    CY_DECLARE_WIDGET_CLASS(Cy_Edit, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int16_t {
        kReleased = 70,
        kPressed = 71,
        kPressedOutside = 72,
        kHoverInside = 80,
        kHoverOutside = 81,
    };

    Cy_Edit();
    ~Cy_Edit() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle -------------------------------------------------------------------
    // Creates and binds the edit context; from here on the edit is live.
    int32_t OnCreated() override;
    void OnDestroy() override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;

    // --- binding ------------------------------------------------------------------------
    Cy_Variant GetBindableProperties() override;
    // The bound column changed: shown and taken as the backup, nothing
    // written; -1 for any property but "value".
    int NotifyBindColumn(Cy_XString propertyName, Cy_Object* dataset, int row, int column, int) override;
    void SetForceEnable(int force, const Cy_XString& propertyName) override;
    int32_t AmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value) override;
    // The padding, the font and the alignment move the text: a created
    // edit lays itself out again (a new font also rebuilds the lines).
    int32_t set_padding(const Cy_Variant& value) override;
    int32_t set_font(const Cy_Variant& value) override;
    int32_t set_align(const Cy_Variant& value) override;

    // --- what the edit context asks of its owner -------------------------------------------
    int GetEditProp(Cy_EditProp which, Cy_Variant& out) const override;
    Cy_StyleProperty* GetEditStyleHolder(const char* name) override;
    Cy_EventObject* GetEditEvent(int eventId) override;
    int SetEditValue(const Cy_Variant& value) override;
    // The requests go to the input controller of the edit's canvas. A new
    // IME state brings the input-enabled flag in line with "readonly"
    // first, so a read-only edit holds the IME off.
    void EditImeRequest(Cy_EditImeRequest request) override;
    void ChangeEditImeContext(int32_t useIme, int32_t imeMode) override;

    // --- input (Cy_EditInput.cpp) ------------------------------------------------------------
    int32_t onchange_focus(void* info) override;
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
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
    // A drag of the selected text; a password edit's selection is never
    // dragged.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The I-beam.
    int GetDefaultCursor() override { return 32513; }

    // --- the context menu (Cy_EditInput.cpp) ------------------------------------------------
    // Cut, Copy, Paste, Delete, a separator and SelectAll; a code ending
    // in 1 is enabled. -1 while not live.
    int GetPopupMenuCommandList(std::vector<Cy_CodeStr>& list) override;
    int SetPopupMenuCommand(Cy_XString& id) override;

    // --- painting, layout, accessibility (Cy_EditPaint.cpp) -----------------------------------
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnRecalcClient() override;
    int GetAccessibleRole(int child) override;
    int GetAccessibleState(int child) override;
    Cy_XString GetAccessibleValue(int child) override;
    // What a screen reader announces: after a key, the character the
    // caret or the selection moved over; else the parent's name, the
    // edit's own and its text. A password is "*" a character.
    Cy_XString GetAccessibleName(int child) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    // The caret layer: the context paints the caret. 0, -1 when not
    // created or without a painter.
    virtual int32_t OnDrawCaret(Cy_Object* painter);
    virtual int32_t onchange_push(void* info);
    virtual int32_t onchange_mouseover(void* info);
    virtual int32_t ReservedMethod2(void*, void*) { return 0; }
#define CY_EDIT_STYLE_PROPERTIES(X) X(caretcolor) X(selectcolor) X(selectbackground) X(compositecolor) X(tabindentsize)
#define CY_DECLARE_EDIT_STYLE_ACCESSORS(name)     \
    virtual int32_t get_##name(Cy_Variant& out); \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_EDIT_STYLE_PROPERTIES(CY_DECLARE_EDIT_STYLE_ACCESSORS)
#undef CY_DECLARE_EDIT_STYLE_ACCESSORS

    // --- property accessors -------------------------------------------------------------
    int32_t get_value(Cy_Variant& out);
    int32_t set_value(const Cy_Variant& value);
    int32_t get_text(Cy_Variant& out);
    int32_t get_useime(Cy_Variant& out);
    int32_t set_useime(const Cy_Variant& value);
    int32_t get_imemode(Cy_Variant& out);
    int32_t set_imemode(const Cy_Variant& value);
    int32_t get_password(Cy_Variant& out);
    int32_t set_password(const Cy_Variant& value);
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
#define CY_EDIT_FLAG_PROPERTIES(X) X(autoselect) X(autoskip) X(usecontextmenu) X(useinputpanel) X(acceptstab) X(acceptsenter)
#define CY_DECLARE_EDIT_FLAG_ACCESSORS(name) \
    int32_t get_##name(Cy_Variant& out);     \
    int32_t set_##name(const Cy_Variant& value);
    CY_EDIT_FLAG_PROPERTIES(CY_DECLARE_EDIT_FLAG_ACCESSORS)
#undef CY_DECLARE_EDIT_FLAG_ACCESSORS

    // --- script natives -----------------------------------------------------------------
    int32_t method_getCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setCaretPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isAboveSelected(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getLength(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getViewText(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- what the grid, the combo and the designer call ------------------------------------
    Cy_EditCompCtx* GetEditContext() const { return m_context.Get(); }
    int GetCaretPos();
    int SetCaretPos(int pos);
    void SetInputFlag(uint32_t flags) { m_input.SetInputFlag(flags); }
    void GetSelect(int& start, int& end, int& caret);
    void SetSelect(int start, int end, int caret);
    void InsertText(const Cy_XString& text, int pos);
    Cy_XString GetSelectedText(int start, int end);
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

    int IsLive() const { return m_context ? 1 : 0; }
    int IsFocused() const { return focusStatus == CY_STATUS_FOCUSED ? 1 : 0; }
    int IsDisabled() const;

    int16_t pushStatus = kReleased, previousPushStatus = kReleased;
    int16_t hoverStatus = kHoverOutside, previousHoverStatus = kHoverOutside;

    Cy_StyleProperty caretcolor;
    Cy_StyleProperty selectcolor;
    Cy_StyleProperty selectbackground;
    Cy_StyleProperty compositecolor;
    Cy_StyleProperty tabindentsize;

    // In the order the edit context knows them; the selection notice has
    // no row (a combo names it "onsetselect" on its inner edit).
    Cy_ObjectPtrT<Cy_EventObject> oneditclick;
    Cy_ObjectPtrT<Cy_EventObject> onenterdown;
    Cy_ObjectPtrT<Cy_EventObject> oncharend;
    Cy_ObjectPtrT<Cy_EventObject> onchar;
    Cy_ObjectPtrT<Cy_EventObject> ontextchange;
    Cy_ObjectPtrT<Cy_EventObject> canchange;
    Cy_ObjectPtrT<Cy_EventObject> cancharchange;
    Cy_ObjectPtrT<Cy_EventObject> ontextchanged;
    Cy_ObjectPtrT<Cy_EventObject> oneditdblclick;
    Cy_ObjectPtrT<Cy_EventObject> onsetselect;
    Cy_ObjectPtrT<Cy_EventObject> onchanged;

    // The masked edit builds on these.
protected:
    static void Change(int16_t& current, int16_t& previous, int value);
    int PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    int HoldsCapture();
    // The point of a pointer record in the component's coordinates.
    Cy_Point ComponentPoint(const CY_WINDOW_MESSAGE_ARGUMENT* record);
    // The record of the key that was handled, for the accessible name.
    void NoteKeyNavigation(int on);
    // The application's accessibility mode: 1 on, 0 off or without one.
    int AccessibilityMode();
    // The text as accessibility clients hear it.
    Cy_XString SpokenText();
    Cy_XString CharacterAt(int position);
    Cy_XString KeyAnnouncement();
    void TouchRelease();
    int32_t FireEditClick(Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record, int caret);
    Cy_Object* HeldStyleValue(Cy_StyleProperty& holder, int slot);
    int32_t GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out);
    int32_t SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value);
    // A boolean row: false while unset (empty), else the flag.
    static int FlagOf(const Cy_Variant& held) { return !held.IsEmpty() && held.ToBoolean() == 1 ? 1 : 0; }

    Cy_Variant m_value;
    Cy_XString m_displayNullText;
    Cy_TextInputProps m_input;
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
