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
//   Cy_TextInputBase       what it shares with the edit: the stored input
//                          properties, the value and its binding, focus,
//                          mouse, pseudo states, the menu
//   Cy_TextArea.cpp        class, rows, its own properties and natives
//   Cy_TextAreaInput.cpp   keys with Tab and Enter, typed text, drags, the
//                          bars' scrolling
//   Cy_TextAreaPaint.cpp   drawing, layout and the bars, accessibility
//
// Its push state: 70 released ──press──▶ 71 ──pointer leaves──▶ 72, back
// to 71 when it returns, 70 on release or focus loss. Hover: 81 outside,
// 80 inside.
#pragma once

#include "lumwidgets/Edit/Cy_TextInputBase.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>

class Cy_Canvas;
class Cy_EditCompCtx;
class Cy_WinMsgEventInfo;

class Cy_TextArea : public Cy_TextInputBase<Cy_ContainerNcComponent> {
    CY_DECLARE_WIDGET_CLASS(Cy_TextArea, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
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
    // The bars' "onscroll" reach OnHScroll and OnVScroll from here on.
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;

    // A new font rebuilds the lines of a live text area.
    int32_t set_font(const Cy_Variant& value) override;

    // --- what the edit context asks of its owner -------------------------------------------
    int GetEditProp(Cy_EditProp which, Cy_Variant& out) const override;
    Cy_StyleProperty* GetEditStyleHolder(const char* name) override;
    Cy_EventObject* GetEditEvent(int eventId) override;
    // The context moved a scroll position (the caret went out of view):
    // the bar shows it.
    void SetEditScrollInfo(int vertical, const Cy_ScrollEventInfo& state) override;

    // --- input (Cy_TextAreaInput.cpp) --------------------------------------------------------
    void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnCharChange(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // It keeps Tab (0x2) and Enter (0x4000) for itself: the form moves no
    // focus and presses no default button on them.
    int GetDlgCode() override { return 0x4002; }
    // 1 when the character is not the first key of the hot key.
    int CanIgnoreWinMsgChar(Cy_WinMsgEventInfo* info) override;
    int IsUseCtrlKey() const { return m_useControlKey; }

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

    // --- the operations this class adds, after the text input base's --------------------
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
    int32_t get_scrollbars(Cy_Variant& out);
    int32_t set_scrollbars(const Cy_Variant& value);
    int32_t get_wordwrap(Cy_Variant& out);
    int32_t set_wordwrap(const Cy_Variant& value);
    int32_t get_undotype(Cy_Variant& out);
    int32_t set_undotype(const Cy_Variant& value);
    int32_t get_usecontrolkey(Cy_Variant& out);
    int32_t set_usecontrolkey(const Cy_Variant& value);

    // --- script natives -----------------------------------------------------------------
    int32_t method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_find(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_replace(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteText(const Cy_Variant* args, int argc, Cy_Variant& result);

    // Moves the focus to the next (or previous) component of the form's
    // tab order. 1.
    int MoveFocusByTab(int forward);
    // Ctrl+Tab: types a tab (acceptstab false) or moves the focus. 1 when
    // it handled the key.
    int HandleTabKey(CY_WINMSG_KEY_ARG* key);
    // Tab inside a host, which hands the text area no tab character.
    int EmbededTabKey(CY_WINMSG_KEY_ARG* key);

    Cy_StyleProperty linespace;

    // The bars' scrolling.
    Cy_ObjectPtrT<Cy_EventObject> onhscroll;
    Cy_ObjectPtrT<Cy_EventObject> onvscroll;

private:
    void InputPropertyChanged(Cy_TextInputChange which) override;
    void StyleValueChanged(Cy_EditCompCtx& context, Cy_StyleProperty& holder) override;
    void PressStarts() override { m_lineMoved = 0; }
    // The caret, selection and display lines before a key, for the
    // accessible name.
    void NoteKey(int virtualKey);
    Cy_XString KeyAnnouncement();
    // A tab typed as a character message to the context, as a key would.
    void TypeTab(CY_WINMSG_KEY_ARG* key);
    int ShiftDown();
    int32_t FireScroll(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int vertical);
    void ShowBarPosition(Cy_ScrollBar* bar, int position);

    int32_t m_wordWrap = kWrapNone;
    int32_t m_undoType = 0;
    int32_t m_useControlKey = 1;
    int32_t m_lineBeforeKey = -1, m_lineAfterKey = -1;
    int32_t m_lineCountAtKey = 0;
    int32_t m_lineMoved = 0;
    // A host hands over no tab character; when one comes after the key
    // that already acted on it, it is dropped.
    int32_t m_tabActed = 0;
};
