// The edit model behind every editable text node: the value, the text
// shown for it, its lines, the caret and the selection, scrolling, padding,
// colours, and the editing operations. It does not draw: after a change it
// fills its draw-info record and queues a copy for its node.
//
// Two texts, two kinds of position. The value is the text as set and
// edited; the display text is what is laid out and drawn: the value with
// each carriage-return line-feed pair shown as one line feed (or one "*"
// per unit for a password). Caret, selection and line positions index the
// display text; every edit maps them to the value first (ValuePos,
// DisplayPos), so an edit after a pair changes the units it was meant for.
//
// The members are split by topic: the properties and the draw-info
// update (Cy_InputContextModel.cpp), insertion, deletion, selection and the
// clipboard (...Edit.cpp), lines, alignment, scrolling and hit tests
// (...Layout.cpp), the caret rectangle and the blink loop (...Caret.cpp).
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/text/Cy_Caret.h"
#include "lumengine/text/Cy_ImeController.h"
#include "lumengine/text/Cy_InputDrawInfo.h"
#include "lumv8base/core/Cy_ArrayT.h"
#include "lumengine/window/Cy_ScriptFunction.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace lumrt {

class Cy_EventHandler;
class Cy_SGNode;
class Cy_Painter;
class Cy_Window;

class LUMRT_API Cy_InputContext {
public:
    // The IME composition state.
    struct Cy_CompositeContext {
        int32_t composing = 0;
        int32_t imeCursor = 0;
        int32_t width = 0;
        int32_t length = 0;
        int32_t start = -1;
        int32_t end = -1;
        int32_t targetStart = -1;
        int32_t targetEnd = -1;
        int32_t counters[3] = {0, 0, 0};
        void Reset() { *this = Cy_CompositeContext{}; }
    };

    // Wrap flags.
    static constexpr uint32_t kWrapNone = 0;
    static constexpr uint32_t kWrapLines = 0x10;
    static constexpr uint32_t kWrapChar = 0x30;
    static constexpr uint32_t kWrapEnglish = 0x50;
    static constexpr uint32_t kWrapWord = 0x90;

    Cy_InputContext();
    virtual ~Cy_InputContext();
    Cy_InputContext(const Cy_InputContext&) = delete;
    Cy_InputContext& operator=(const Cy_InputContext&) = delete;

    // Measuring, overridable: widths are the extent's right - left (0 when
    // measuring fails); the extent of an empty string fails (-1).
    virtual int32_t GetTextWidth(const char16_t* text, int32_t length);
    virtual int32_t GetStringWidth(const Cy_XString& text);
    virtual int GetTextExtent(const char16_t* text, int32_t length, Cy_Rect& out);
    virtual int GetStringExtent(const Cy_XString& text, Cy_Rect& out);

    // The node attaches itself: stores the node, lays out and posts the
    // whole draw info.
    void AttachNode(Cy_SGNode* node);
    Cy_SGNode* GetNode() const { return m_node; }

    // Properties (Cy_InputContextModel.cpp).
    void SetValue(const Cy_XString& value, int showUnmasked);
    void SetText(const Cy_XString& text);
    const Cy_XString& GetValue() const { return m_value; }
    const Cy_XString& GetDisplayText() const { return m_display; }
    void SetUseMultiline(int multiline);
    void SetWordWrap(uint32_t flags);
    void SetPassword(int password);
    void SetReadOnly(int readOnly);
    int IsReadOnly() const { return m_readOnly; }
    void SetMaxLength(int32_t length) { m_maxLength = length; }
    void SetMaskEdit(int mask) { m_maskEdit = mask; }
    void SetCursor(int32_t cursor) { m_cursor = cursor; }
    int32_t GetCursor() const { return m_cursor; }
    void SetCompositeTextColor(Cy_Colorref colour) { m_compositeTextColour = colour; }
    void SetTabSize(int32_t size);
    int32_t GetTabSize() const { return m_tabSize; }
    void SetLineSpace(int32_t space);
    void SetTextAlign(uint32_t align);
    void SetFontInfo(const Cy_VGFontInfo& font);
    void SetTextColor(Cy_Colorref colour);
    void SetSelectedTextcolor(Cy_Colorref colour);
    void SetSelectedBackgroundColor(Cy_Colorref colour);
    void SetSelectedBrush(const Cy_Brush& brush);
    void SetSelectedBlock(const Cy_Rect& block);
    void SetCaretColor(const Cy_Brush& brush);
    void SetClientRect(const Cy_Rect& rect);
    void SetClientRect(int32_t width, int32_t height) { SetClientRect(Cy_Rect{0, 0, width, height}); }
    void SetPadding(int32_t top, int32_t right, int32_t bottom, int32_t left);
    void GetPadding(Cy_Rect& out) const;
    Cy_Rect GetClientRect() const { return m_clientRect; }
    Cy_Rect GetClientPaddingRect() const;

    // Scrolling and the caret (Cy_InputContextLayout.cpp, ...Caret.cpp).
    int32_t GetHScrollPos() const { return m_hScroll; }
    int32_t GetVScrollPos() const { return m_vScroll; }
    void SetHScrollPos(int32_t pos);
    void SetVScrollPos(int32_t pos);
    int32_t GetCaretPos() const { return m_caretPos; }
    void GetCaretPos(int32_t& out) const { out = m_caretPos; }
    int GetCaretPos(int32_t& x, int32_t& y);
    int32_t GetCaretLine() const { return m_caretLine + 1; }
    void SetCaretPos(const int32_t& pos);
    void SetCaretRect(const int32_t& pos);
    Cy_Rect SetCaretRect(const Cy_Point& point);
    int32_t GetLineByteLength(int32_t line) const;

    // Selection, editing and the clipboard (Cy_InputContextEdit.cpp).
    void SetSelect(const int32_t& anchor, const int32_t& end, int keepCaretRect = 0, int notify = 0,
                   int keepSelection = 0);
    void GetSelect(int32_t& start, int32_t& end) const;
    int32_t GetSelectSize() const;
    Cy_XString GetSelectedString() const;
    int32_t GetSelectedString(Cy_XString& out) const;
    // Inserts t at the caret in the current mode (insert or overwrite);
    // the units inserted (fewer than t's under a max length), which start
    // at the display position GetLastInsertStart gives.
    int32_t InsertText(const Cy_XString& t);
    int32_t InsertText(const char16_t* t, int32_t length);
    int32_t GetLastInsertStart() const { return m_lastInsertStart; }
    // Forward (Delete) and backward (Backspace) deletion; 1 when a range
    // was removed.
    int DeleteForward();
    int DeleteBackward();
    int OnCopy();
    int OnCut();
    int OnPaste();
    int OnDelete();
    void PasteTab();

    // The display position of a value position (inside a pair: the pair's
    // line feed) and the value position of a display position.
    int32_t DisplayPos(int32_t valuePos) const;
    int32_t ValuePos(int32_t displayPos) const;

    // Lays out again with the update flags (the relayout of every change).
    void Relayout(uint32_t flags);
    // Fills the draw-info record for the flags and queues a copy.
    void UpdateDrawInfo(uint32_t flags);
    // Queues a refresh of the node's window and marks it requested.
    void RefreshWindow();
    // Brackets a change that updates the draw info several times: one
    // record goes out at the outermost EndUpdate.
    void BeginUpdate() { ++m_updateDepth; }
    void EndUpdate();

    // Line-layout state, read by the node, the tests and the benchmark.
    int32_t GetLineCount() const { return m_lineStarts.GetSize() > 0 ? m_lineStarts.GetSize() - 1 : 0; }
    const Cy_ArrayT<int32_t>& GetLineStarts() const { return m_lineStarts; }
    const Cy_ArrayT<Cy_Rect>& GetLineRects() const { return m_lineRects; }
    Cy_Rect GetTextExtentRect() const { return m_textExtent; }
    Cy_Rect GetCaretRect() const { return m_caretRect; }
    Cy_Rect GetSelectionBlock() const { return m_selectionBlock; }
    int32_t GetFirstVisibleLine() const { return m_firstVisible; }
    int32_t GetLastVisibleLine() const { return m_lastVisible; }
    int32_t GetLineHeight() const { return m_lineHeight; }
    int32_t GetAscent() const { return m_ascent; }
    int32_t GetDescent() const { return m_descent; }
    int32_t GetInsertMode() const { return m_insertMode; }
    uint32_t GetWrapFlags() const { return m_wrapFlags; }
    void SetInsertMode(int32_t mode) { m_insertMode = mode ? 1 : 0; }
    int32_t GetAnchor() const { return m_selAnchor; }
    int32_t GetSelEnd() const { return m_selEnd; }
    // Characters measured by line layout since the model was made: the
    // work a relayout did.
    int64_t GetMeasuredCount() const { return m_measured; }
    const Cy_InputDrawInfo& GetDrawInfo() const { return m_drawInfo; }
    // Records queued for the node since the model was made.
    int64_t GetDrawInfoPosts() const { return m_drawInfoPosts; }
    Cy_Caret& GetCaret() { return m_caret; }
    Cy_CompositeContext& GetComposition() { return m_composition; }
    int IsFocused() const { return m_focused; }
    int IsEnabled() const { return m_enabled; }

    // The blink thread's routine; its argument is the caret's shared
    // state.
    static uint32_t CaretBlinkProc(void* shared);

    // Input (Cy_InputContextKeys.cpp, ...Mouse.cpp): the handler's result
    // for the messages the model takes, else 0; a disabled model takes
    // only WM_MOUSEMOVE.
    int PreTranslateMessage(MSG& msg);
    int OnKeyDown(WPARAM key, LPARAM lParam);
    int OnKeyUp(WPARAM key, LPARAM lParam);
    int OnChar(WPARAM code, LPARAM lParam);
    int OnInput(WPARAM wParam, LPARAM lParam);
    int OnCommand(WPARAM wParam, LPARAM lParam);
    int OnLButtonDown(WPARAM wParam, LPARAM lParam);
    int OnLButtonUp(WPARAM wParam, LPARAM lParam);
    int OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
    int OnRButtonDown(WPARAM wParam, LPARAM lParam);
    int OnRButtonUp(WPARAM wParam, LPARAM lParam);
    int OnMouseMove(WPARAM wParam, LPARAM lParam);
    int OnSetFocus();
    // Focus (Cy_InputContextEvents.cpp).
    void SetFocus();
    void KillFocus();
    void SetEnable(int enable);
    Cy_EventHandler* GetEventHandler() { return m_events; }

    // The IME (Cy_InputContextIme.cpp).
    void InitIMEController();
    int OnImeNotify(WPARAM wParam, LPARAM lParam);
    int OnImeKeepEnglish();
    int OnImeStartComposition(WPARAM wParam, LPARAM lParam);
    int OnImeComposition(WPARAM wParam, LPARAM lParam);
    int OnImeEndComposition(WPARAM wParam, LPARAM lParam);
    int GetImeUse(Cy_XString& text) const;
    int GetImeMode(Cy_XString& text) const;
    void SetImeUse(const Cy_XString& use, int apply);
    void SetImeUse(int use, int apply);
    void SetImeMode(const Cy_XString& mode, int apply);
    void SetImeMode(int mode, int apply);
    void SetIme(const Cy_XString& use, const Cy_XString& mode);
    Cy_ImeController& GetImeController() { return m_ime; }
    // How often the edit menu was asked for, and its last disabled bits.
    int32_t GetEditMenuRequests() const { return m_editMenuRequests; }
    uint32_t GetEditMenuDisabled() const { return m_editMenuDisabled; }
    // Commits a running composition (a mouse press) and resets its state.
    void CommitComposition();

protected:
    // The hit position of a point in node coordinates, and the position
    // under x (node coordinates, before scrolling) within a line.
    int32_t HitTest(const Cy_Point& point) const;
    int32_t PositionInLine(int32_t line, int32_t x) const;
    // The line holding a display position.
    int32_t LineOf(int32_t pos) const;
    // The x of a display position, alignment included.
    int32_t CaretX(int32_t pos) const;
    // Scrolls the caret into view (bringCaret) or only clamps the scroll,
    // then recomputes visible lines and the caret rectangle.
    void ScrollToCaret(bool bringCaret);
    void ComputeVisibleLines();
    static bool KeyIsDown(int key);
    Cy_EventResult FireKeyEvent(const char16_t* name, WPARAM key);
    Cy_EventResult FireCharEvent(const char16_t* name, WPARAM wParam, LPARAM lParam);
    Cy_EventResult FireMouseEvent(const char16_t* name, LPARAM lParam);
    bool MoveForKey(WPARAM key, bool ctrl);
    Cy_Point NodePoint(LPARAM lParam) const;
    // Shows the window's edit menu with the disabled bits (1 cut, 2 copy).
    virtual void ShowEditMenu(uint32_t disabled);
    // The IME settings on focus and blur, and the system caret that
    // follows the caret rectangle while focused.
    void LoadImeSettings();
    void SaveImeSettings();
    void UpdateSystemCaret(bool focused);
    // Ends a running composition keeping its text; with events, fires
    // "oncompositionend" with it (and "oninput" when it is not empty).
    void EndRunningComposition(bool withEvents);
    int32_t SnapOutOfPair(int32_t pos, bool forward) const;

    // A script event of the model's own table; the empty result without a
    // handler (nothing cancelled, nothing true).
    virtual Cy_EventResult FireEvent(const char16_t* name, std::initializer_list<Cy_EventArg> args);
    Cy_EventResult FireEvent(const char16_t* name) { return FireEvent(name, {}); }

    Cy_Painter* GetPainter() const;
    Cy_Window* GetWindow() const;
    // Rebuilds the display text from the value.
    void RebuildDisplay();
    // Notes that the display text changed from display position pos on,
    // or that every line must be laid out again (geometry changed).
    void MarkDirtyFrom(int32_t pos);
    void MarkAllDirty();

    // What the property setters and a new value mean for the IME
    // (Cy_InputContextIme.cpp).
    void FinishComposition();
    void OnPasswordChanged();
    void OnReadOnlyChanged();

private:
    void LayoutLines();
    // Builds lines from display position from; a paragraph that begins in
    // the unchanged end of the text takes the old lines from there on,
    // moved by delta.
    void BuildLines(int32_t from, const std::vector<int32_t>& oldStarts, const std::vector<int32_t>& oldWidths,
                    int32_t cleanFrom, int32_t delta);
    void AlignLines();
    int32_t HorizontalOffset(int32_t line) const;
    int32_t VerticalOffset(bool onlyWhenFits) const;
    int32_t CharWidth(int32_t pos, int32_t x) const;
    void SelectionBlockFor(int32_t start, int32_t end, int32_t caretLine);
    // Removes display range [start, end) from the value.
    void RemoveDisplayRange(int32_t start, int32_t end);
    int DeleteRange(bool forward);
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;

protected:
    Cy_EventHandler* m_events = nullptr;
    Cy_SGNode* m_node = nullptr;
    Cy_InputDrawInfo m_drawInfo;
    Cy_ArrayT<int32_t> m_lineStarts;
    Cy_ArrayT<Cy_Rect> m_lineRects;
    Cy_XString m_value;
    Cy_XString m_previousValue;
    Cy_XString m_display;
    Cy_Rect m_clientRect;
    Cy_Rect m_textExtent;
    Cy_Caret m_caret;
    int32_t m_caretPos = 0;
    int32_t m_caretLine = 0;
    int32_t m_selAnchor = 0;
    int32_t m_selEnd = 0;
    int32_t m_firstVisible = 0;
    int32_t m_lastVisible = 0;
    int32_t m_tabSize = 4;
    int32_t m_lineHeight = -1;
    int32_t m_fontHeight = 0;
    int32_t m_ascent = 0;
    int32_t m_descent = 0;
    int32_t m_caretCharWidth = 0;
    int32_t m_insertMode = 1;
    int32_t m_mouseState = 0;
    int32_t m_focused = 0;
    int32_t m_enabled = 1;
    int32_t m_multiline = 0;
    int32_t m_password = 0;
    int32_t m_readOnly = 0;
    int32_t m_lineSpace = 0;
    int32_t m_maxLength = 0;
    int32_t m_imeUse = 0;
    int32_t m_imeMode = 0;
    int32_t m_alignment = -1;
    Cy_VGFontInfo m_font;
    Cy_Colorref m_textColour;
    uint32_t m_wrapFlags = 0;
    int32_t m_cursor = 32513;
    Cy_Colorref m_selectedTextColour;
    Cy_Colorref m_selectionBackground;
    Cy_Brush m_selectionBrush;
    Cy_Rect m_selectionBlock;
    Cy_Brush m_caretBrush;
    Cy_Rect m_caretRect;
    Cy_ImeController m_ime;
    Cy_Colorref m_compositeTextColour;
    int32_t m_hScroll = 0;
    int32_t m_vScroll = 0;
    Cy_Point m_lastMouse;
    Cy_CompositeContext m_composition;
    int32_t m_padTop = 0;
    int32_t m_padRight = 0;
    int32_t m_padBottom = 0;
    int32_t m_padLeft = 0;
    int32_t m_showUnmasked = 0;
    Cy_Point m_mouseDown;
    int32_t m_keepSelection = 0;
    int32_t m_maskEdit = 0;
    // Set while the model itself commits the IME's composition: what the
    // IME sends back then is already in the value.
    int32_t m_finishingComposition = 0;
    int32_t m_lastInsertStart = 0;
    // The value holds a carriage-return line-feed pair (the display then
    // differs from it); without one, positions map one to one.
    bool m_valueHasPairs = false;
    int32_t m_editMenuRequests = 0;
    uint32_t m_editMenuDisabled = 0;

    // Line layout keeps the lines before the paragraph holding this
    // display position (INT32_MAX: nothing changed; 0: all).
    int32_t m_dirtyFrom = 0;
    // How many units at the end of the display are as they were at the
    // last layout, and the display length then.
    int32_t m_cleanSuffix = 0;
    int32_t m_laidOutLength = 0;
    int64_t m_measured = 0;
    // Each line's width before alignment.
    Cy_ArrayT<int32_t> m_lineWidths;
    int64_t m_drawInfoPosts = 0;
    // While positive, draw-info updates only gather their flags; the
    // outermost change posts one record for all of them.
    int32_t m_updateDepth = 0;
    uint32_t m_pendingFlags = 0;
};

}  // namespace lumrt
