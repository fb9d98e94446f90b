// Cy_EditCompCtx: the edit component context, the controller that binds one
// edit-type component (Edit, MaskEdit, TextArea, and the edit parts of the
// combo, spin and calendar) to its text model. It is the edit context
// itself (text, caret, selection, undo, composition) plus the glue to the
// owner: the owner forwards its key, character, IME, focus and mouse
// handlers and its property changes here; the context edits the model,
// fires the owner's script events, paints and commits the value.
//
// Where the members live:
//   Cy_EditCompCtx.cpp         construction, binding, events, the caret owner
//   Cy_EditCompCtxKeys.cpp     keys, caret moves, deletes, focus entry, IME ops
//   Cy_EditCompCtxChar.cpp     typed characters and IME messages, previews
//   Cy_EditCompCtxProps.cpp    input filters and property hooks
//   Cy_EditCompCtxMouse.cpp    mouse and clipboard
//   Cy_EditCompCtxValue.cpp    value, commit, focus loss
//   Cy_EditCompCtxMethods.cpp  the script methods of the edit family
//   Cy_EditCompCtxPaint.cpp    painting and scrolling
//
// The owner may be destroyed by a script handler that the context fires
// (a canchange handler that closes its form). The owner then detaches the
// context (Cy_EditContext::Detach); every road that fires an event
// checks IsAttached afterwards and stops, and the input handlers keep the
// context itself alive (counted) until they return.
#pragma once

#include "lumwidgets/TextEdit/Cy_Caret.h"
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <atomic>
#include <cstdint>

class Cy_ChangeEventInfo;
class Cy_EventObject;
class Cy_MaskEditLogic;
class Cy_Painter;

// The texts of one character or text-change event as the context fills
// them; FireEditEvent shows the pair each event publishes (pretext,
// posttext) to the handlers and reads back what they may change.
//
//   field           shown as
//   chartext        "chartext" of onchar, cancharchange, ontextchange
//   preimetext      "preimetext" of ontextchange
//   postimetext     "postimetext" of ontextchange
//   charpretext     "pretext" of onchar and cancharchange
//   charposttext    "posttext" of onchar and cancharchange
//   changedpretext  "pretext" of ontextchanged
//   changeposttext  "posttext" of ontextchange
//   changepretext   "pretext" of ontextchange, "posttext" of ontextchanged
struct Cy_EditCharObject {
    Cy_XString chartext;
    Cy_XString preimetext;
    Cy_XString postimetext;
    Cy_XString charpretext;
    Cy_XString charposttext;
    Cy_XString changedpretext;
    Cy_XString changeposttext;
    Cy_XString changepretext;
};

class Cy_EditCompCtx : public Cy_EditContext, public Cy_CaretOwner {
    CY_DECLARE_TYPE()
public:
    // The event numbers of the text-edit core (Cy_EditOwner.h names them
    // for the owners too).
    static constexpr int kEventCharEnd = CY_EDITEVENT_CHAREND;
    static constexpr int kEventChar = CY_EDITEVENT_CHAR;
    static constexpr int kEventCanChange = CY_EDITEVENT_CANCHANGE;
    static constexpr int kEventCanCharChange = CY_EDITEVENT_CANCHARCHANGE;
    static constexpr int kEventSelectChanged = CY_EDITEVENT_SELECTCHANGED;
    static constexpr int kEventChanged = CY_EDITEVENT_CHANGED;

    Cy_EditCompCtx();
    ~Cy_EditCompCtx() override;

    const char* GetTypeName() const override;
    void FromObject(const Cy_Object* other) override;
    // The edit context's binding, the context's own state cleared first.
    int32_t SetCompProp(Cy_Component* component, uint32_t kind, int nullTextMode);
    // Leaves the caret, then lets the component go. The blink thread calls
    // the caret owner's virtual members: the caret must be left while the
    // context is still whole, before a holder's release starts its
    // destructors (the destructor's own leave comes too late for them).
    void Detach();

    // --- hooks of the edit context, in their order -------------------------------
    int ApplyFontToRender(Cy_StaticFontRender* render) override;
    int ApplyStyleToPaint(int flag) override;
    int ApplyStyleToPaint(Cy_Painter* painter);
    // Asks the owner to recalculate its layout (mode 4). 1.
    int UpdateScroll(int kind, int flag) override;
    int CheckHScroll(const Cy_Rect& rect, Cy_ScrollEventInfo* info, int keepPos) override;
    int CheckVScroll(const Cy_Rect& rect, Cy_ScrollEventInfo* info, int keepPos) override;
    int GetCharRunWidth(Cy_StaticFontRender* render, const char* chars, int bytes) override;
    int GetTextWidth(Cy_StaticFontRender* render, const Cy_XString& text) override;
    int GetCharRunExtent(Cy_StaticFontRender* render, const char* chars, int bytes, Cy_Rect& out) override;
    int GetTextExtent(Cy_StaticFontRender* render, const Cy_XString& text, Cy_Rect& out) override;
    int GetCharRunWidth(Cy_Painter* painter, const char* chars, int bytes) override;
    int GetTextWidth(Cy_Painter* painter, const Cy_XString& text) override;
    int GetCharRunExtent(Cy_Painter* painter, const char* chars, int bytes, Cy_Rect& out) override;
    int GetTextExtent(Cy_Painter* painter, const Cy_XString& text, Cy_Rect& out) override;
    int GetLineMetrics(Cy_StaticFontRender* render, int& height, int& ascent, int& descent) override;
    int GetLineHeight(Cy_StaticFontRender* render) override;
    int GetLineMetrics(Cy_Painter* painter, int& height, int& ascent, int& descent) override;
    int GetLineHeight(Cy_Painter* painter) override;
    int BackupValue(const Cy_Variant& value) override;
    // The three text filters SetText applies, one property each; in may be
    // out. 1 when the property is set, 0 (out = in) when it is not.
    int Assist_PropSetInputMode(const Cy_XString& in, Cy_XString& out) override;
    int Assist_PropSetInputFilter(const Cy_XString& in, Cy_XString& out) override;
    int Assist_PropSetInputType(const Cy_XString& in, Cy_XString& out) override;
    // The property hooks: the owner stores the property, then calls its
    // hook; the argument says whether the text is re-applied now.
    int PropSetPassWord(int apply) override;
    int PropSetWordWrap(int apply) override;
    int PropSetIme(int apply) override;
    int PropSetType(int previousType, int apply) override;
    int PropSetDisplayComma(int apply) override;
    int PropSetInputMode(int apply) override;
    int PropSetInputFilter(int apply) override;
    int PropSetInputType(int apply) override;
    int PropSetLengthUnit(int apply) override;
    int PropSetMaxLength(int apply) override;
    int PropSetMask(int apply) override;
    int PropSetMaskChar(int apply) override;
    int PropSetClipMode(int apply) override;
    int PropSetTrimType(int apply) override;
    int PropSetLimitByMask(int apply) override;
    int PropSetLocale(int apply) override;
    // 1 when the owner's events are enabled and its event object for id
    // holds a handler; 0 for an unknown id or a kind other than 1-3.
    int HasEventHandler(int eventId) override;
    int FireKeyEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info) override;
    int FireSizeEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info) override;
    // The edit context's own firing road: the text-change events of its
    // edit operations, and the mouse events.
    int FireEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info) override;
    int FireMouseEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info);
    int FireSelectChanged(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info) override;
    // The selection-notification event with the selection as it is now.
    int FireSelectChanged();

    // --- the operations this class adds ------------------------------------------
    // The text as it will be after the edit, the model unchanged; empty for
    // the TextArea kind.
    // The shown composition (of previousComposition's length), or else the
    // selection or the overwritten character, becomes committed followed
    // by the new composition.
    virtual Cy_XString PreviewImeText(const Cy_XString& committed, const Cy_XString& previousComposition,
                                      const Cy_XString& newComposition);
    virtual Cy_XString PreviewDeleteChar(int backward);
    virtual Cy_XString PreviewCharInput(const Cy_XString& ch);
    virtual int CheckNScroll(Cy_Rect& rect, Cy_EventInfo* horizontal, Cy_EventInfo* vertical, int keepPos);
    // Fires event id over record's texts (stop on false) and reads back
    // what a handler may have written. 1 without an event object (0 for
    // ontextchanged and oncharend).
    virtual int FireEditEvent(int eventId, Cy_EditCharObject* record);
    // "onchanged" after a successful commit.
    virtual int FireChangedEvent(int reserved, int reserved2);
    // canchange, fired with the info the commit filled.
    int FireCanChange(Cy_ChangeEventInfo* info);
    // The preview of a paste: text, cut to the room left, in place of the
    // selection.
    Cy_XString PreviewPasteText(const Cy_XString& text);

    // --- keys, characters, IME (Cy_EditCompCtxKeys.cpp, Cy_EditCompCtxChar.cpp) ---
    int OnKeyDown(CY_WINMSG_KEY_ARG* key);
    int OnKeyUp(CY_WINMSG_KEY_ARG* key);
    // -1 when the message was ignored or fully handled, 0 when nothing was
    // to be inserted, else the ontextchange result (1 without a handler).
    int32_t OnCharChange(CY_WINMSG_CHARCHANGE_ARG* change);
    // One character: 0 when refused; full set when the maximum was reached.
    int OnChar(Cy_XString& ch, int& full);
    int OnCharChangeEnd(CY_WINMSG_CHARCHANGE_END_ARG* change);
    // Backspace (1) or Delete (0).
    int OnDeleteChar(int backward);
    int OnDelete();
    int PasteTab();
    int OnSetFocus(CY_WINMSG_FOCUS_ARG* focus);
    void AcceptImeEvent(int accept);
    void BackupImeCharInfo();
    void RestoreImeCharInfo();
    void CancelImeCharInfo();
    void CompositeCancel();
    void CompositeCompleteFire();
    void CompositeCompleteNoFire();
    void ChangeInsertMode();

    // The six caret moves of the keys; shift keeps the anchor, ctrl moves
    // by word (Left, Right) or to the text's ends (Home, End).
    void MoveCaretLeft(int shift, int ctrl);
    void MoveCaretRight(int shift, int ctrl);
    void MoveCaretHome(int shift, int ctrl);
    void MoveCaretEnd(int shift, int ctrl);
    void MoveCaretUp(int shift);
    void MoveCaretDown(int shift);

    // --- mouse and clipboard (Cy_EditCompCtxMouse.cpp) ----------------------------
    int OnLButtonDown(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point, int focusClick);
    int OnMouseMove(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point, int& selectionMoved);
    int OnMouseLeave(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point);
    int OnDrag(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point, int state);
    int OnLButtonUp(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point, int* clicked, int* caretPos);
    int OnLButtonDblClk(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point);
    int OnLButtonClick(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point);
    int OnRButtonDown(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point);
    int OnRButtonUp(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point);
    int OnRButtonClick(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point);
    int OnRButtonDblClk(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point);
    void SetCaretPosFromComponentPoint(const Cy_Point& point);
    int Method_IsAboveSelected();
    int OnCopy();
    int OnCut();
    int OnPaste();

    // --- value and commit (Cy_EditCompCtxValue.cpp) -------------------------------
    // The text the value is made of: the mask engine's value text for the
    // MaskEdit kind, the value text otherwise.
    Cy_XString GetValueText() const;
    Cy_XString GetText() const;
    Cy_Variant GetValue() const;
    int SetValue(const Cy_Variant& value, int fire);
    int SetValue(const Cy_XString& text);
    int SetText(const Cy_XString& text);
    int UpdateToDataset(const Cy_Variant& value);
    int UpdateToDataset();
    int OnKillFocus(CY_WINMSG_FOCUS_ARG* focus);

    // --- script methods (Cy_EditCompCtxMethods.cpp) -------------------------------
    int Method_GetCaretPos();
    int32_t Method_SetCaretPos(int32_t pos);
    void Method_GetSelect(int32_t& start, int32_t& end);
    int32_t Method_SetSelect(int32_t start, int32_t end);
    Cy_XString Method_GetSelectedText();
    void Method_SetSelectedText(const Cy_XString& text, Cy_XString* old);
    int32_t Method_Find(const Cy_XString& text, int32_t from);
    Cy_XString Method_Replace(const Cy_XString& find, const Cy_XString& replace);
    int32_t Method_InsetText(const Cy_XString& text, int32_t pos);
    int32_t Method_DeleteText(int32_t start, int32_t count);
    int32_t Method_GetLength(const Cy_XString& unit);
    int Assist_Method_ToScriptPos(int bytes);
    int Assist_Method_ToXPos(int chars);

    // --- painting and scrolling (Cy_EditCompCtxPaint.cpp) -------------------------
    void PaintText(Cy_Painter* painter, const Cy_Rect& rect);
    void PaintNullText(Cy_Painter* painter, const Cy_Rect& rect);
    void PaintCaret(Cy_Painter* painter);
    void PaintTextForSearchCombo(Cy_Painter* painter, const Cy_Rect& rect);
    void SetSearchText(Cy_XString text);
    int GetCompCaretPos(int& x, int& y);
    int GetCompCaretChar(Cy_XString* out);
    void UpdateLineSpace();
    int OnResize(Cy_Rect rect);
    int OnHScroll(const Cy_Object* sender, Cy_EventInfo* info);
    int OnVScroll(const Cy_Object* sender, Cy_EventInfo* info);
    void OnReDraw();
    void OnReDrawNCControl();

    // --- the caret's owner ---------------------------------------------------------
    Cy_Caret& GetCaret() override { return m_caretObject; }
    int IsCaretFocused() override { return m_hasFocus.load(std::memory_order_relaxed); }
    HWND GetCaretWindow() override;
    void RedrawCaret() override;
    Cy_Component* GetCaretComponent() override { return GetComponent(); }
    Cy_CaretImeInput GetCaretImeInput() override;

    // --- state the owner and the parts read ---------------------------------------
    int HasFocus() const { return m_hasFocus.load(std::memory_order_relaxed); }
    int IsImeEventsRefused() const { return m_imeEventsRefused; }
    int GetCommitOnEnter() const { return m_commitOnEnter; }
    // An owner that wants Enter to commit sets it.
    void SetCommitOnEnter(int on) { m_commitOnEnter = on ? 1 : 0; }
    int GetMouseHeld() const { return m_mouseHeld; }
    // Set by the owner while its left button is down inside the edit.
    void SetMouseHeld(int held) { m_mouseHeld = held ? 1 : 0; }
    int IsAutoSelected() const { return m_autoSelected; }
    const Cy_Variant& GetBackupValue() const { return m_backupValue; }
    const Cy_XString& GetBackupValueText() const { return m_backupValueText; }
    const Cy_XString& GetBackupText() const { return m_backupText; }
    const Cy_XString& GetSearchText() const { return m_searchText; }
    Cy_EditCompCtx* GetNullTextContext() const { return m_nullTextContext; }
    // The IME's text of the running composition, empty without one.
    const Cy_XString& GetCompositionText() const { return m_compositionText; }

protected:
    // The caret held for a text change, released on every way out.
    class CaretHold {
    public:
        explicit CaretHold(Cy_EditCompCtx& context);
        ~CaretHold();
        CaretHold(const CaretHold&) = delete;
        CaretHold& operator=(const CaretHold&) = delete;
        void Release();

    private:
        Cy_EditCompCtx* m_context;
    };
    // A counted reference that keeps this context alive while a handler
    // that may destroy the owner runs; empty for an uncounted context.
    Cy_ObjectPtr KeepAlive();
    // The owner's event object for id, by kind; null when it has none.
    Cy_EventObject* FindEventObject(int eventId) const;
    // The accessibility notice of a value change (0x800E).
    void NotifyValueChange();
    // The owner's parent moves the focus on (autoskip).
    void OperateAutoSkip();
    // The input controller of the owner's window.
    void RequestIme(Cy_EditImeRequest request);
    // ontextchanged (when it has handlers) with old as the text before,
    // then the value-change notice either way.
    void FireTextChanged(Cy_EditCharObject& record, const Cy_XString& old);
    // The display text, or the empty text for the TextArea kind, as the
    // text-change events show the text before a change.
    Cy_XString ChangedPreText() const;
    // After a delete, paste or tab: oncharend on an Edit.
    void FireCharEnd();
    // ontextchange before text replaces the selection: 1 to go on.
    int AskTextChange(const Cy_XString& text);
    // The composition text out of the display text, what it replaced back.
    void RemoveComposition();
    void CancelShownInput();
    void CaretToCompositionEnd();
    // The Ctrl keys of the key table; undo or redo; key 25.
    void OnControlKey(int virtualKey);
    void StepHistory(int undo);
    void SelectForConversion(int asked);
    // One caret move: the new position, the anchor kept with shift.
    void MoveCaretTo(int index, int shift);
    void MoveCaretVertically(int delta, int shift);
    // Character and word steps over the text the caret moves in (a CR LF
    // pair is one step).
    const Cy_XString& StepText() const;
    int NextCharEnd(int pos) const;
    int PrevCharStart(int pos) const;
    int NextWordStart(int pos) const;
    int PrevWordStart(int pos) const;
    // The steps of a character-change message (Cy_EditCompCtxChar.cpp).
    void ResumeConversion();
    // raw 1: typed with a clause layout, the characters pass unfiltered.
    int TypeCommitted(const Cy_XString& typed, int& full, int raw);
    int TypeEachCharacter(const Cy_XString& typed, int& full);
    int32_t EndFullCharChange(CY_WINMSG_CHARCHANGE_ARG* change, const Cy_XString& next, int32_t result);
    void ShowComposition(CY_WINMSG_CHARCHANGE_ARG* change, const Cy_XString& previous, const Cy_XString& next,
                         int clause, int& full);
    Cy_XString ShownText(const Cy_XString& text) const;
    // InputText with its change record, as typed text goes in.
    int InputTyped(const Cy_XString& text);
    Cy_MaskEditLogic* CloneMaskEngineAtSelection() const;
    // The mask hooks' steps (Cy_EditCompCtxProps.cpp): the engine's value
    // set and its text shown; an owner's property as text; the engine
    // when the mask type is the one named (-1 either, 0 number, 1 string).
    void ApplyMaskValue(const Cy_XString& text);
    Cy_XString ReadPropText(Cy_EditProp which) const;
    Cy_MaskEditLogic* MaskEngineOfType(int stringType) const;
    void SetHasFocus(int on) { m_hasFocus.store(on ? 1 : 0, std::memory_order_relaxed); }

    // --- shared by the mouse, value and paint parts --------------------------------
    // The owner's value (a non-edit owner's text), and its write; 0 when
    // there is none.
    int GetComponentValue(Cy_Variant& out) const;
    void SetComponentValue(const Cy_Variant& value);
    // A value's text shown: through the mask engine for a MaskEdit.
    void ShowValueText(const Cy_XString& text);
    // The binding told value ("value"); 0 when it refuses.
    int AskBinding(const Cy_Variant& value);
    // What the commit of a focus loss does once canchange let it: the
    // binding, then the owner's value read back. The commit's result.
    int CommitToOwner();
    // The MaskEdit's engine back in display format at focus loss or after
    // an unfocused paste, the selection kept within the text.
    void ShowMaskDisplay();
    // 1 when the owner's canvas has the application's focus (without a
    // canvas: when the context was given the focus).
    int IsCanvasFocused() const;
    // A component point in text coordinates (the scroll offsets added).
    Cy_Point TextPoint(const Cy_Point& point) const;
    // A TextArea whose "selectscrollmode" makes dragging scroll.
    int DragScrolls() const;
    // The selection extended from its anchor to hit.
    void ExtendSelection(const _CY_TEXT_INDEX& hit);
    // The lines of PaintText, each line's text or, for the search combo,
    // shown instead of every line.
    void PaintLines(Cy_Painter* painter, const Cy_Rect& rect, const Cy_XString* shownText);
    // Bytes [from, to) of one line of the display text from x on.
    void DrawRun(Cy_Painter& painter, const Cy_VGFontInfo& font, const Cy_Colorref& colour, int from, int to, int x,
                 int baseline);

private:
    // Whether the focus already belongs to another canvas (Cy_EditCompCtxValue.cpp).
    bool FocusHasMovedOn();

    // --- fields, in their order -----------------------------------------------------
    int32_t m_imeEventsRefused = 0;
    Cy_Variant m_backupValue;
    Cy_XString m_backupValueText;
    Cy_XString m_backupText;
    // Read by the caret's blink thread.
    std::atomic<int32_t> m_hasFocus{0};
    int32_t m_mouseSelecting = 0;
    int32_t m_pressX = 0;
    int32_t m_pressY = 0;
    int32_t m_autoSelected = 0;
    int32_t m_dragState = 0;
    int32_t m_commitOnEnter = 0;
    int32_t m_mouseHeld = 0;
    // 1 while the characters of one message typed with a Chinese or
    // Japanese keyboard layout go in: the input mode and the filters pass
    // them unchanged, a handler's replacement too.
    int32_t m_typedRaw = 0;
    Cy_EditCompCtx* m_nullTextContext = nullptr;  // owned
    Cy_Caret m_caretObject;
    Cy_XString m_searchText;

    // The x Up and Down aim at over a run of them; -1 after any other key.
    int32_t m_verticalX = -1;
    // The IME's text of the running composition (a password Edit shows
    // "*"s in its place).
    Cy_XString m_compositionText;
    // The caret rectangle as PaintText last placed it, in the painter's
    // coordinates; PaintCaret draws there.
    Cy_Rect m_paintCaretRect;
};
