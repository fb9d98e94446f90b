// The inside of CLumcodeedit: the document with its styler, the view's
// state (caret, selection, scrolling, modes, margins, colours) and the
// roads every message takes. One core a window; the window object forwards
// every message to Message, and the named members call the core directly.
//
// After every change the core keeps these in step:
// 1. caret and anchor lie on character starts inside the text;
// 2. the vertical scroll bar shows [0, line count) with a page of the
//    lines on screen, the horizontal one the widest line measured so far;
// 3. the parent hears 2008 for every text change, 2007 once the change is
//    done (then 20008 for the brace highlight), 2001 for each typed
//    character; 4027 when a delete drops a breakpoint's line, 4026 when it
//    drops a bookmark's.
#pragma once

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/buffer/Document.h"
#include "lumcodeedit/lexers/Styler.h"
#include "lumcodeedit/view/CodeEditRecords.h"
#include "lumcodeedit/view/EditorAssistant.h"
#include "lumcodeedit/view/StyleTable.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CWnd.h"

#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace codeedit {

// A piece of one line as laid out: a run of bytes of one style (at most
// kPieceBytes), or one tab.
struct LinePiece {
    int32_t start = 0;
    int32_t end = 0;
    uint8_t style = 0;
    bool tab = false;
    int x = 0;  // from the text's left edge, before horizontal scrolling
    int width = 0;
    std::u16string text;
    // Per character: its first byte (from start), first UTF-16 unit and x
    // (from x); one more entry closes the piece (end, text size, width).
    std::vector<int32_t> charByte;
    std::vector<int32_t> charUnit;
    std::vector<int> charX;
    int Chars() const { return static_cast<int>(charByte.size()) - 1; }
};

class EditorCore : public DocumentWatcher {
public:
    // Bytes in one drawn piece; a longer style run is cut.
    static constexpr int32_t kPieceBytes = 256;
    // How far a line is laid out past the visible right edge, and the widest
    // line the horizontal scroll bar reaches: a minified script's line is
    // drawn by its visible part only.
    static constexpr int kMaxLineWidth = 1 << 20;

    explicit EditorCore(CWnd& window);
    ~EditorCore() override;
    EditorCore(const EditorCore&) = delete;
    EditorCore& operator=(const EditorCore&) = delete;

    // Every message of the window; false leaves it to CWnd.
    bool Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    Document& Doc() { return doc_; }
    const Document& Doc() const { return doc_; }
    Styler& Lexing() { return styler_; }
    StyleTable& Styles() { return styles_; }

    // ---- text (owner's edits; never refused for read-only) ----
    void SetText(std::string_view text);
    void AppendText(std::string_view text);
    void InsertAt(int32_t position, std::string_view text);
    void ReplaceSelection(std::string_view text);
    // ---- user edits (refused while read-only) ----
    bool UserTyped(std::u16string_view units);
    bool UserDelete(bool forward);
    bool UserNewLine();
    bool UserTab();
    void Undo();
    void Redo();
    void Cut();
    bool Copy();
    void Paste();
    void Clear();

    // ---- caret and selection ----
    int32_t Caret() const { return caret_; }
    int32_t Anchor() const { return anchor_; }
    int32_t SelStart() const { return std::min(caret_, anchor_); }
    int32_t SelEnd() const { return std::max(caret_, anchor_); }
    void SetSelection(int32_t anchor, int32_t caret, bool scroll = true);
    void MoveCaret(int32_t position, bool extend);
    void SetSelectionMode(int mode);
    int SelectionMode() const { return selectionMode_; }
    int CaretColumn() const;
    CPoint CaretPoint();

    // ---- scrolling ----
    int32_t TopLine() const { return topLine_; }
    int LinesOnScreen();
    void ScrollTo(int32_t line, int x);
    void ScrollToLine(int32_t line) { ScrollTo(line, xOffset_); }
    void EnsureCaretVisible();
    void UpdateScrollBars();
    void RefreshHorizontalRange();

    // The member list and tips, when the assist folder installed them.
    std::unique_ptr<EditorAssistant> assistant;

    // ---- modes and look ----
    bool readOnly = false;
    bool autoIndent = false;
    bool messageWindow = false;
    bool overwrite = false;
    bool autoCompleteIgnoreCase = false;
    bool indentationGuides = false;
    uint32_t availabilityOptions = 0;
    uint32_t codePage = 65001;
    uint32_t searchFlags = 0;
    int tabWidth = 4;
    int indentWidth = 0;  // 0: the tab width
    bool useTabs = true;
    COLORREF caretFore = RGB(0, 0, 0);
    int caretWidth = 1;
    bool selectionForeSet = false;
    COLORREF selectionFore = RGB(0, 0, 0);
    COLORREF selectionBack = RGB(192, 192, 192);
    // -1: the line-number margin sized for lineNumberDigits digits.
    std::array<int, 3> marginWidth = {-1, 16, 0};
    int lineNumberDigits = 4;
    void SetDrawing(bool draw);
    void Restyle();
    void SetLexer(int32_t lexer);
    void SetKeywords(int list, std::string_view words);

    // ---- availability marks (EditorAvailability.cpp) ----
    // Availability options (20010); bit 1 asks the owner about the names of
    // the visible lines 500 ms after edits (20011) and marks those answered
    // 0 in style 20.
    static constexpr UINT_PTR kAvailabilityTimer = 0x4C41;
    static constexpr uint32_t kAvailabilityMarks = 0x1;
    void SetAvailabilityOptions(uint32_t options);
    void AvailabilityDue();
    void QueryAvailability();
    // [start, end) of the names answered unavailable, in text order.
    std::vector<std::pair<int32_t, int32_t>> unavailable;

    // ---- markers ----
    void AddMarker(int32_t line, int32_t marker);
    void DeleteMarker(int32_t line, int32_t marker);
    // Only the line's row of the margin and its text repaint.
    void InvalidateLine(int32_t line);
    void Invalidate();

    // ---- notifications ----
    // Fills and sends a WM_NOTIFY to the parent; answers SendMessage's.
    LRESULT Notify(UINT code, CodeEditNotify& record);
    LRESULT Notify(UINT code);
    void SendOwner(UINT message, WPARAM wParam, LPARAM lParam);
    // 2007, then 20008; held until the outermost change ends.
    void UpdateUi();
    // The brace highlight at the caret (the 20008 follow-up).
    void HighlightBraces();

    // ---- layout (EditorPaint.cpp) ----
    int LineHeight();
    int TextLeft();  // the margins' width
    // Lays out the line's bytes up to maxX (text coordinates), stopAt or
    // its end, whichever comes first.
    void LayOut(CDC& dc, int32_t line, int maxX, std::vector<LinePiece>* pieces, int32_t stopAt = INT32_MAX);
    int XOfPosition(CDC& dc, int32_t position);
    int32_t PositionFromPoint(CDC& dc, CPoint point);
    void Paint();
    // Composition text of the input method shown at the caret.
    std::u16string composition;

    // ---- input (EditorInput.cpp) ----
    bool KeyDown(UINT key);
    bool Char(UINT unit);
    void MouseDown(CPoint point, bool doubleClick);
    void MouseMove(CPoint point);
    void MouseUp();
    void Wheel(int delta);
    void Scroll(int bar, UINT code);
    void ImeComposition(LPARAM what);
    bool focused = false;

    // DocumentWatcher
    void DocumentChanged(const DocumentChange& change) override;
    void MarkersDropped(int32_t line, uint32_t mask) override;

private:
    struct ChangeScope;
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    void PaintLine(CDC& dc, int32_t line, int top, const CRect& client, std::vector<LinePiece>& pieces);
    void PaintSpan(CDC& dc, const LinePiece& piece, int first, int last, int top, int style, COLORREF fore,
                   COLORREF back);
    void PaintIndentGuides(CDC& dc, const std::vector<LinePiece>& pieces, int top, const CRect& client);
    void PaintMargins(CDC& dc, int32_t line, int top);
    bool Editable();
    void BeginChange() { ++changeDepth_; }
    void EndChange();
    int MarginTotal();
    std::string EndOfLine() const;
    void KeepCaretInText();
    std::string Utf8FromUnits(std::u16string_view units);

    CWnd& window_;
    Document doc_;
    Styler styler_;
    StyleTable styles_;
    int32_t caret_ = 0;
    int32_t anchor_ = 0;
    int selectionMode_ = kSelectStream;
    int32_t topLine_ = 0;
    int xOffset_ = 0;
    int widestLine_ = 0;
    bool drawing_ = true;
    bool dragging_ = false;
    int changeDepth_ = 0;
    bool uiPending_ = false;
    char16_t pendingHigh_ = 0;  // a high surrogate waiting for its low one
    // The keyword lists the owner sent; a lexer set later gets them too.
    std::array<std::string, Lexer::kKeywordLists> keywords_;
    int32_t braceA_ = -1;
    int32_t braceB_ = -1;

    friend struct ChangeScope;
};

// A change made of several steps sends 2007 once, at its end.
struct EditorCore::ChangeScope {
    explicit ChangeScope(EditorCore& core) : core_(core) { core_.BeginChange(); }
    ~ChangeScope() { core_.EndChange(); }
    EditorCore& core_;
};

}  // namespace codeedit
