// Cy_TextContext: the multi-line display-text model of the label and the
// grid's cells. A decorated text (plain UTF-8 with optional markup runs) is
// cut into lines at line feeds and each line into sub-lines by the word-wrap
// kind inside a text rectangle; the model keeps per sub-line its length,
// height, ascent, descent and width, the caret and the selection as text
// positions, and the two scroll states. Painting and hit testing ask it
// where lines start, which sub-line holds a position, how tall the text is
// and which position lies under an x.
//
// The model measures nothing itself: every measurement goes through the
// hooks below, which answer 0 here; the text component context supplies
// them. Layout is lazy: setting a text lays out the lines that reach into
// the rectangle (and one more); later lines get a record without layout
// that painting lays out when it reaches them.
//
// Invariants, kept by every operation that changes the text:
// 1. The text holds its line breaks as CR LF; a line's length counts the
//    pair that ends it; a text ending in a break has a final empty line and
//    an empty text one empty line.
// 2. The line-length table has one entry per line and adds up to the text's
//    byte length; the line index has one record per line.
// 3. A laid-out record's sub-line lengths add up to its line's length, in
//    order, so the sub-lines cover the line without gap or overlap.
//
// The class, binding and text are here; the line layout is in
// Cy_TextContextLayout.cpp, positions, words, alignment and scrolling to
// the caret in Cy_TextContextPositions.cpp.
#pragma once

#include "lumwidgets/TextEdit/Cy_EditRecords.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_DecoratedXString.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_Color;
class Cy_Component;
class Cy_EventInfo;
class Cy_Font;
class Cy_Painter;
class Cy_ScrollEventInfo;
class Cy_StaticFontRender;
class Cy_StyleProperty;

// The horizontal alignment code that spreads a sub-line's blanks over the
// rectangle (beside left 0, center 4 and right 8).
enum : uint32_t { CY_TEXT_HALIGN_JUSTIFY = 16 };

// What a text context asks of the component that owns it beyond what every
// component answers (its text, client rectangle, styles and decoration
// flag). The label derives from it beside Cy_Component; a component that
// does not is read with the defaults (no word wrap, no own styles).
class Cy_TextOwner {
public:
    // The owner's "wordwrap" (16 none, 32 word, 64 english, 128 both, 256
    // char).
    virtual uint32_t GetTextWordWrap() const = 0;

    // The holder of a text style the owner keeps beside the component's own
    // ("linespace"): null when it keeps none, and the style sheets answer.
    virtual Cy_StyleProperty* GetTextStyleHolder(const char* name) { return nullptr; }

    // An owner with scroll bars shows a scroll position the context moved
    // to keep the caret in view (vertical 0 the horizontal bar).
    virtual void SetTextScrollInfo(int vertical, const Cy_ScrollEventInfo& state) {}

protected:
    virtual ~Cy_TextOwner() = default;
};

// The layout of one line: its sub-lines, each with its byte length and
// metrics. built 0 marks a record that has not been laid out yet.
struct _CY_LINE_INDEX_INFO {
    int32_t built = 0;
    int32_t subLineCount = 0;
    std::vector<int32_t> subLineLength;
    std::vector<double> subLineHeight;
    std::vector<double> subLineAscent;
    std::vector<double> subLineDescent;
    std::vector<double> subLineWidth;
};

class Cy_TextContext : public Cy_DecoratedXString {
    CY_DECLARE_TYPE()
public:
    // The height a line without layout counts for.
    static constexpr double kUnbuiltLineHeight = 24.0;

    Cy_TextContext();
    ~Cy_TextContext() override;
    Cy_TextContext(const Cy_TextContext&) = delete;
    Cy_TextContext& operator=(const Cy_TextContext&) = delete;

    const char* GetTypeName() const override;
    // From another text context: its three positions, its line table and
    // its decorated text; the line index is left for the next layout.
    void FromObject(const Cy_Object* source) override;

    // --- hooks, in their fixed order ----------------------------------------------
    // The scroll hooks and the measuring hooks do nothing here and answer
    // 0; the text component context measures with its painter or the font
    // measurer.
    virtual int UpdateScroll(int kind);
    virtual int CheckHScroll(Cy_Rect& rect, Cy_EventInfo* info, int keep);
    virtual int CheckVScroll(Cy_Rect& rect, Cy_EventInfo* info, int keep);
    // Replaces the text; decorate non-zero reads it as markup.
    virtual void SetString(const Cy_XString& text, int decorate);
    // The width of length bytes at text (negative: up to the zero byte).
    virtual double GetCharSize(Cy_StaticFontRender* measurer, const char* text, int length);
    virtual double GetCharSize(Cy_StaticFontRender* measurer, const Cy_XString& text);
    // The extent of the text in out: 0 when nothing was measured.
    virtual int GetCharSize(Cy_StaticFontRender* measurer, const char* text, int length, Cy_RectF& out);
    virtual int GetCharSize(Cy_StaticFontRender* measurer, const Cy_XString& text, Cy_RectF& out);
    virtual double GetCharSize(Cy_Painter* painter, const char* text, int length);
    virtual double GetCharSize(Cy_Painter* painter, const Cy_XString& text);
    virtual int GetCharSize(Cy_Painter* painter, const char* text, int length, Cy_RectF& out);
    virtual int GetCharSize(Cy_Painter* painter, const Cy_XString& text, Cy_RectF& out);
    // The line metrics of the current font.
    virtual int GetTextLineHeight(Cy_StaticFontRender* measurer, double* height, double* ascent, double* descent);
    virtual int GetTextLineHeight(Cy_Painter* painter, double* height, double* ascent, double* descent);
    // Selects the owner's font (and, on a painter, its colour).
    virtual void ApplyDefaultToCanvas(Cy_StaticFontRender* measurer);
    virtual void ApplyDefaultToCanvas(Cy_Painter* painter);
    // Selects the font of the decoration at index; fetch non-zero reads the
    // decoration values there into runs first.
    virtual void ApplyDecorateToCanvas(Cy_StaticFontRender* measurer, Cy_VariantArray& runs, int index, int fetch);
    virtual void ApplyDecorateToCanvas(Cy_Painter* painter, Cy_VariantArray& runs, int index, int fetch);

    // --- life cycle and binding -------------------------------------------------
    // An empty text: one line of length 0 with one record without layout,
    // the positions and both scroll positions at 0.
    void Clear();
    // Binds to a label (or another component) of the given kind and loads
    // its text rectangle and text. 0.
    int32_t SetCompProp(Cy_Component* owner, uint32_t kind);
    // Binds to explicit values (the grid's cells): no owner; the text comes
    // through SetString. The last argument is not used. 0.
    int32_t SetCompProp(const Cy_Rect& rect, uint32_t align, const Cy_Font* font, const Cy_Color* color,
                        uint32_t wordWrap, uint32_t unused);
    void SetPropRect(const Cy_Rect& rect);
    Cy_RectF GetPropRect() const { return m_rect; }
    Cy_PointF GetCanvasStartPos() const { return Cy_PointF(m_rect.left, m_rect.top); }
    double GetCanvasWidth() const { return m_rect.right - m_rect.left; }
    double GetCanvasHeight() const { return m_rect.bottom - m_rect.top; }
    // 0 when the owner's client rectangle already has rect's size; else the
    // text rectangle becomes rect less the owner's padding and 1. Without
    // an owner the rectangle stays and the result is 1. The owner lays the
    // text out again itself; rebuild is not used.
    int OnResizeRect(Cy_Rect rect, int rebuild);
    void SetLineSpace(int space) { m_lineSpace = space; }
    int GetLineSpace() const { return m_lineSpace; }
    // The blank widths a tab counts for in layout, hit testing and painting;
    // below 0 counts as 0, so no character narrows a sub-line.
    void SetTabSize(int size) { m_tabSize = size < 0 ? 0 : size; }
    int GetTabSize() const { return m_tabSize; }
    Cy_Component* GetOwnerComponent() const { return m_owner; }
    uint32_t GetOwnerKind() const { return m_ownerKind; }
    int IsBound() const { return m_bound; }
    int IsSelecting() const { return m_selecting; }
    void SetSelecting(int selecting) { m_selecting = selecting; }

    // --- property getters ---------------------------------------------------------
    // With an owner each reads the owner now (a style value of the wrong
    // class counts as absent); without one it answers the explicit value.
    uint32_t GetPropWordWrap() const;
    uint32_t GetPropHAlign() const;
    uint32_t GetPropVAlign() const;
    Cy_ObjectPtrT<Cy_Font> GetPropFont() const;
    Cy_ObjectPtrT<Cy_Color> GetPropColor() const;
    int GetProplineSpace() const;
    int GetPropUseDecorate() const;
    // The selection highlight: black at alpha 136, a new colour each call.
    Cy_ObjectPtrT<Cy_Color> GetPropSelectColor() const;

    // --- text -----------------------------------------------------------------------
    // The plain text for markup 0, the text with its decoration as markup
    // otherwise.
    Cy_XString GetString(int markup) const;
    // out = the line's bytes with its line break, undecorated: 1; 0 for a
    // line outside the text.
    int GetLine(int line, Cy_DecoratedXString& out) const;
    // The offset where line starts; -1 (or a line past the last) the text's
    // length; 0 or less 0.
    int GetStartLineLength(int line) const;
    // The lengths of lines 0 to line together; -1 means the last line.
    int GetTotalLineLength(int line) const;
    static int CountReturnChar(const Cy_XString& text);
    // 1 when the text has more than one line or its one line wraps.
    int CheckMultiLine() const;
    // 0 for the same text; the sign of the byte-wise comparison otherwise.
    int Compare(const Cy_TextContext* other) const;
    int GetLineCount() const { return static_cast<int>(m_lineLengths.size()); }
    int GetLineLength(int line) const;
    const std::vector<int32_t>& GetLineLengths() const { return m_lineLengths; }
    const _CY_LINE_INDEX_INFO* GetLineIndexInfo(int line) const;
    int GetLineIndexCount() const { return static_cast<int>(m_lineIndex.size()); }

    // --- layout (Cy_TextContextLayout.cpp) ----------------------------------------
    void BuildIndexInfo(int line, Cy_StaticFontRender* measurer, Cy_RectF& rect);
    void RebuildLineIndex(int line);
    void InsertLineIndex(int line, int layout);
    void DeleteLineIndex(int line);
    // Lays out every line that has a record and the new ones that reach
    // into the rectangle (all non-zero: every line).
    void RebuildLineIndexAll(int all);
    void RebuildLineIndexAfter(int line, int all);
    // delta records removed (negative) or inserted (positive) at line, then
    // count lines from line on laid out.
    void RebuildLineIndexAfter(int line, int delta, int count);
    // Rebuilds the line-length table from the line that holds index on.
    void UpdateLineLengthAfter(int index);
    // After inserted was put into the text at index on line: the tables,
    // the positions (after the insertion) and the scroll position follow.
    void UpdateLineLengthAndIndex(int line, int index, const Cy_XString& inserted);

    // --- sub-lines and heights ------------------------------------------------------
    int GetSubLineCount(int line) const;
    int GetSubLineLength(int line, int sub) const;
    double GetSubLineHeight(int line, int sub) const;
    double GetSubLineHeightAsc(int line, int sub) const;
    double GetSubLineHeightDes(int line, int sub) const;
    double GetSubLineWidth(int line, int sub) const;
    // The descent of the sub-line above (line, sub); line 0's first
    // sub-line answers its own.
    double GetSubBeforeLineHeightDes(int line, int sub) const;
    // The line's height: its sub-lines together, 24 without layout.
    double GetSubLineHeight(int line) const;
    // Lines first to last - 1, each with the line space; last -1 is the
    // line count.
    double GetSubLineHeightSum(int first, int last) const;
    // The bottom of (line, sub) below the first line's top.
    double GetSubLineHeightSum2(int line, int sub) const;
    void GetSubLineFromHeight(int& line, int& sub, double y) const;
    double GetSubLineMaxWidth() const;
    double GetNextLineHeightFromPos(int y) const;
    double GetPrevLineHeightFromPos(int y) const;

    // --- positions and selection (Cy_TextContextPositions.cpp) -----------------------
    // Completes a position: index -1 from line and col (col counting
    // characters), line -1 from index; the result lies inside the text.
    void FitIndex(_CY_TEXT_INDEX& pos) const;
    _CY_TEXT_INDEX GetTextIndex(const int& index) const;
    // -1 is the text's end; anchor and end collapse on the caret.
    void SetCaretPos(const int& index);
    void SetCaretPos(const _CY_TEXT_INDEX& pos);
    // The caret goes to end.
    void SetSelect(int anchor, int end);
    void SetSelect(const _CY_TEXT_INDEX& anchor, const _CY_TEXT_INDEX& end);
    void GetSelect(int& start, int& end) const;
    // Ordered by offset, the anchor first on a tie.
    void GetSelect(_CY_TEXT_INDEX& first, _CY_TEXT_INDEX& second) const;
    void GetSelect(_CY_TEXT_INDEX& anchor, _CY_TEXT_INDEX& end, _CY_TEXT_INDEX& caret) const;
    // Anchor, end and caret offsets.
    void GetSelect(int* three) const;
    int GetSelectSize(int unused) const;
    void GetCaretPos(int& out) const { out = m_caret.index; }
    void GetCaretPos(_CY_TEXT_INDEX& out) const { out = m_caret; }
    _CY_TEXT_INDEX GetCaretPos() const { return m_caret; }
    // out = the selected bytes with their decoration: their length, 0 (out
    // empty) for an empty selection.
    int GetSelected(Cy_DecoratedXString& out) const;

    // --- words ------------------------------------------------------------------------
    // The separators: the zero byte, tab, line feed, carriage return, blank.
    static int IsCharSpaceAndDelemeter(const char& c);
    int GetPrevWordIndex(int pos, int& crossed) const;
    int GetNextWordIndex(int pos, int& crossed) const;
    void GetWordIndex(int pos, int& start, int& end) const;

    // --- alignment, hit testing and scrolling ----------------------------------------
    // The sub-line of line that holds index: a position at a wrap belongs
    // to the sub-line after it.
    void GetSubLineFromIndex(int index, int line, int& sub) const;
    // Moves origin.x by the sub-line's horizontal alignment; under justify
    // blankExtra is what each blank of the sub-line grows by.
    void LineHAlign(double width, Cy_PointF& origin, const Cy_DecoratedXString& line, int end, int start,
                    double& blankExtra);
    // From the text block's top to the y painting steps down from.
    void LineVAlign(double& y);
    // Within one sub-line: toIndex non-zero gives *index under *x, else *x
    // of *index.
    void SearchIndexInfo(int line, Cy_StaticFontRender* measurer, Cy_RectF& rect, int toIndex, int sub, double* x,
                         int* index);
    void GetLineIndexFromWidth(double x, int line, int sub, int& index);
    void GetWidthFromLineIndex(double& x, int line, int sub, int index);
    int IsHScroll() const;
    int IsVScroll() const;
    Cy_PointF GetScrollPoint() const;
    Cy_RectF GetScrollRect() const;
    // Scrolls so that the caret's sub-line and x lie in the visible area.
    void FitScrollPos();
    Cy_ScrollEventInfo* GetHScrollState() const { return m_hScroll.Get(); }
    Cy_ScrollEventInfo* GetVScrollState() const { return m_vScroll.Get(); }
    uint32_t GetScrollBarMode() const { return m_scrollBarMode; }
    void SetScrollBarMode(uint32_t mode) { m_scrollBarMode = mode; }

protected:
    Cy_StaticFontRender* GetMeasurer() const { return m_measurer.get(); }
    Cy_TextOwner* GetTextOwner() const { return m_textOwner; }
    // The owner's client rectangle less its "padding".
    Cy_RectF OwnerTextRect(const Cy_Rect& client) const;

private:
    // The owner's resolved style value of name when it is of class
    // typeCode; null without an owner.
    Cy_ObjectPtr ReadOwnerStyle(const char* name, uintptr_t typeCode) const;
    // Lays line out into its record; lineStart is where it starts.
    void LayoutLine(int line, int lineStart, Cy_StaticFontRender* measurer, const Cy_RectF& rect);
    // One record per line: records past the last line go, missing ones
    // come without layout.
    void MatchIndexToLines();
    // The width of the character of bytes bytes at text, a tab counted as
    // tab size blanks' worth of its own width.
    double MeasureAdvance(Cy_StaticFontRender* measurer, const char* text, int bytes);
    // The first line whose range holds index (its end counts to the next
    // line); the last line for the text's end.
    int LineOfIndex(int index) const;
    // Sums of sub-line lengths before sub, the sub-line's end inside line.
    int SubLineStart(int line, int sub) const;
    void ShowScroll(int vertical);

    // --- fields, in their order -------------------------------------------------------
    // Used before any binding, the context has tabs of four blanks, no
    // owner kind, left and top alignment, no word wrap and no line space.
    _CY_TEXT_INDEX m_anchor;
    _CY_TEXT_INDEX m_end;
    _CY_TEXT_INDEX m_caret;
    Cy_XString m_textCopy;
    std::vector<int32_t> m_lineLengths;
    std::vector<_CY_LINE_INDEX_INFO> m_lineIndex;
    std::unique_ptr<Cy_StaticFontRender> m_measurer;
    Cy_RectF m_rect;
    Cy_Component* m_owner = nullptr;
    Cy_TextOwner* m_textOwner = nullptr;
    uint32_t m_ownerKind = 0;
    int32_t m_tabSize = 4;
    uint32_t m_scrollBarMode = 0;
    Cy_ObjectPtrT<Cy_ScrollEventInfo> m_hScroll;
    Cy_ObjectPtrT<Cy_ScrollEventInfo> m_vScroll;
    uint32_t m_align = 0;
    Cy_ObjectPtrT<Cy_Font> m_font;
    Cy_ObjectPtrT<Cy_Color> m_color;
    uint32_t m_wordWrap = 16;
    int32_t m_bound = 0;
    int32_t m_lineSpace = 0;
    int32_t m_selecting = 0;
};
