// Cy_TextCompCtx: the text component context of labels and grid cells. It
// makes the multi-line text model measurable and paintable: the measuring
// hooks of Cy_TextContext answer through a painter or the context's font
// measurer in the current font, decorated text resolves into fonts and
// colours character by character, and the text paints line by line with
// its selection highlight. It also measures the laid-out text for its
// owner, turns mouse points into text positions, keeps the scroll states
// and copies the selection to the clipboard.
//
// The current font and colour are the state of the last character measured
// or painted: every paint and every extent measurement starts from the
// owner's font and colour (ApplyDefaultToCanvas), and each decorated
// character selects its own on top (ApplyDecorateToCanvas).
//
// Binding, hooks and input are in Cy_TextCompCtx.cpp; painting, runs,
// highlights and the text's extent in Cy_TextCompCtxPaint.cpp.
#pragma once

#include "lumwidgets/TextEdit/Cy_TextContext.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"

#include <cstdint>

// One highlight span of a sub-line while it is painted.
struct _CY_EDIT_ZONE {
    int32_t flag = 0;  // 1 while a span is open
    double startX = -1;
    double endX = -1;
};

class Cy_TextCompCtx : public Cy_TextContext {
    CY_DECLARE_TYPE()
public:
    // The font painting falls back to when the owner gives none.
    static constexpr const char* kDefaultFace = "arial";
    static constexpr int32_t kDefaultSize = 9;
    // What a horizontal scroll step moves, in pixels.
    static constexpr int32_t kHScrollLine = 36;

    Cy_TextCompCtx();
    ~Cy_TextCompCtx() override;

    const char* GetTypeName() const override;
    // From another text component context: positions, line table and text;
    // the current font and colour stay this context's own.
    void FromObject(const Cy_Object* source) override;

    // --- hooks ---------------------------------------------------------------------
    // Recomputes the vertical state, and the horizontal one for a word wrap
    // of 0; the kind is not used. 1.
    int UpdateScroll(int kind) override;
    int CheckHScroll(Cy_Rect& rect, Cy_EventInfo* info, int keep) override;
    int CheckVScroll(Cy_Rect& rect, Cy_EventInfo* info, int keep) override;
    // Extents in the current font (the measurer's own for the measurer
    // forms): 0 for an empty text, else 1 with out filled; the double forms
    // answer the extent's width.
    double GetCharSize(Cy_StaticFontRender* measurer, const char* text, int length) override;
    double GetCharSize(Cy_StaticFontRender* measurer, const Cy_XString& text) override;
    int GetCharSize(Cy_StaticFontRender* measurer, const char* text, int length, Cy_RectF& out) override;
    int GetCharSize(Cy_StaticFontRender* measurer, const Cy_XString& text, Cy_RectF& out) override;
    double GetCharSize(Cy_Painter* painter, const char* text, int length) override;
    double GetCharSize(Cy_Painter* painter, const Cy_XString& text) override;
    int GetCharSize(Cy_Painter* painter, const char* text, int length, Cy_RectF& out) override;
    int GetCharSize(Cy_Painter* painter, const Cy_XString& text, Cy_RectF& out) override;
    // The metrics of the current font; always 1.
    int GetTextLineHeight(Cy_StaticFontRender* measurer, double* height, double* ascent, double* descent) override;
    int GetTextLineHeight(Cy_Painter* painter, double* height, double* ascent, double* descent) override;
    // The owner's font (and on a painter its colour), or the defaults.
    void ApplyDefaultToCanvas(Cy_StaticFontRender* measurer) override;
    void ApplyDefaultToCanvas(Cy_Painter* painter) override;
    // The owner's font with the decoration at index on top; fetch non-zero
    // reads the ten decoration values there into runs first.
    void ApplyDecorateToCanvas(Cy_StaticFontRender* measurer, Cy_VariantArray& runs, int index, int fetch) override;
    void ApplyDecorateToCanvas(Cy_Painter* painter, Cy_VariantArray& runs, int index, int fetch) override;

    // --- fonts and decoration ------------------------------------------------------
    const Cy_VGFontInfo& GetCurrentFont() const { return m_font; }
    const Cy_Colorref& GetCurrentColor() const { return m_color; }
    // Follows the owner's "usedecorate": when it differs from the text's,
    // the owner's text is set again read the owner's way. 0 without an
    // owner, else 1.
    int ChangeUseDecorate();
    // 1 when a run of decoration a may take a character of decoration b:
    // always for plain text, never for an empty a.
    int EqualVarientList(Cy_VariantArray* a, Cy_VariantArray* b) const;

    // --- layout and painting (Cy_TextCompCtxPaint.cpp) ----------------------------
    // Takes the owner's client rectangle less its padding and lays every
    // line out again.
    void RebuildLineInfo();
    // Paints the text into rect, which becomes the text rectangle.
    void PaintText(Cy_Painter* painter, const Cy_Rect& rect);
    // Paints one line from origin (x of the text's left, y of the line's
    // top); advance is how far y went, lineStart moves past the line. 0
    // once a sub-line lies below the text rectangle.
    int PaintLine(Cy_Painter* painter, const Cy_PointF& origin, int line, double& advance, int& lineStart);
    // Batches characters of equal decoration into one text call at the
    // origin of the run's first character; append 0 draws what is pending.
    void PaintBufferText(Cy_Painter* painter, Cy_PointF& runOrigin, Cy_XString& run, Cy_PointF origin,
                         const Cy_XString& character, Cy_VariantArray* runDecoration, Cy_VariantArray* decoration,
                         int append);
    // Opens the zone at x, or moves its end to x, when index lies in the
    // selection (or between start and end); force 0 only moves an open one.
    void SetPaintZone(int index, double x, _CY_EDIT_ZONE& zone, int force);
    void SetPaintZone(int index, double x, _CY_EDIT_ZONE& zone, int start, int end, int force);
    // 1 when index lies between anchor and end, both included, either order.
    static int GetInIndex(int index, int anchor, int end);
    // The selection highlight of an open zone over the sub-line's full
    // height above bottom; nothing without a selection colour.
    void PaintPaintZone(Cy_Painter* painter, _CY_EDIT_ZONE& zone, double bottom, double height);
    // fill 1: the rectangle in colour; fill 0: a line along bottom. Both
    // ends of the zone become -1.
    static void PaintPaintZone(Cy_Painter* painter, Cy_Colorref colour, _CY_EDIT_ZONE& zone, double bottom,
                               double height, int fill);
    // Grows extent's right to the widest sub-line and its bottom by the
    // text's height (no line space); nothing before binding.
    void GetTextExtent(Cy_Painter* painter, Cy_Rect* extent, int unused);

    // --- scrolling and hit testing --------------------------------------------------
    // pt moved by the scroll positions.
    Cy_Point GetPointApplyScroll(Cy_Point pt) const;
    int OnResize(Cy_RectF rect);
    // Asks the owner to repaint.
    void OnReDraw();
    // The position under a point of the owner's client area moved by the
    // scroll positions: the sub-line whose painted box holds y, the nearest
    // character edge to x in it.
    int GetIndexFromPoint(Cy_Point pt);
    // x of pos inside the given sub-line of its line.
    void GetSubLineAndWidthFromIndex(_CY_TEXT_INDEX pos, int& sub, double& x);

    // --- input: points in the owner's client coordinates; each answers 1 ----------
    int OnLButtonDown(uint32_t flags, Cy_Point pt);
    int OnMouseMove(uint32_t flags, Cy_Point pt);
    int OnMouseLeave(uint32_t flags, Cy_Point pt);
    int OnLButtonUp(uint32_t flags, Cy_Point pt);
    int OnLButtonDblClk(uint32_t flags, Cy_Point pt);
    int OnLButtonClick(uint32_t, Cy_Point) { return 1; }
    int OnRButtonDown(uint32_t, Cy_Point) { return 1; }
    int OnRButtonUp(uint32_t, Cy_Point) { return 1; }
    int OnRButtonClick(uint32_t, Cy_Point) { return 1; }
    int OnRButtonDblClk(uint32_t, Cy_Point) { return 1; }
    int OnKeyDown(uint32_t, Cy_Point) { return 1; }
    int OnKeyUp(uint32_t, Cy_Point) { return 1; }

    // --- clipboard ------------------------------------------------------------------
    // The selection as plain text on the clipboard: 1, or 0 with the
    // clipboard untouched for an empty selection.
    int OnCopy();
    // As OnCopy: a display text is never changed.
    int OnCut();

private:
    // The first line painting starts from and the heights of the lines
    // scrolled past above it.
    int FirstVisibleLine(double& skipped) const;
    // Lays line out (and every later one) when it has no layout yet.
    void EnsureLineLayout(int line);
    // Walks the characters offset to end of a sub-line starting at x, as
    // painting does: measured, clipped at the text rectangle's right and,
    // with draw, batched into runs at baseline y with the highlight zone
    // following the selection. Answers the x after the last character.
    double WalkSubLine(Cy_Painter* painter, int line, int& offset, int end, double x, double y, double blankExtra,
                       int lineStart, _CY_EDIT_ZONE* zone);
    // The current font and colour become the owner's font with the
    // decoration values of runs on top; false (nothing changed) without a
    // font of the owner's.
    bool ResolveDecoratedFont(const Cy_VariantArray& runs);
    // One computed scroll range (Cy_TextCompCtx.cpp).
    struct ScrollRange;
    // Fills the state and the info with the range; the enabled flag.
    static int ApplyScrollRange(Cy_ScrollEventInfo& state, Cy_ScrollEventInfo* info, const ScrollRange& range,
                                int keep);
    // Toward zero, and half away from zero; 0 for what is no number.
    static int Truncate(double value);
    static int Round(double value);
    // The position under a point before it is moved by the scroll
    // positions.
    int HitAfterScroll(Cy_Point pt);

    Cy_VGFontInfo m_font;
    Cy_Colorref m_color{0, 0, 0, 255};
};
