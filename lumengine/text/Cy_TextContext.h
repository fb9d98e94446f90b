// The layout of a text node's text: paragraphs at line feeds, each broken
// into sub-lines that fit the layout rectangle by the wrap mode and
// measured in the font its decoration gives every character, with the
// metric queries the node positions and draws the sub-lines by. It draws
// nothing itself.
//
// Split by file: set-up and paragraph lengths (Cy_TextContext.cpp), the
// breaker and the index records (Cy_TextContextLines.cpp), the metric and
// alignment queries and the decoration of a character
// (Cy_TextContextMetrics.cpp).
#pragma once

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumengine/text/Cy_DecoratedXString.h"

namespace lumrt {

class Cy_Painter;

// One paragraph's sub-lines; built 0 is a placeholder not yet measured.
struct _CY_TEXTLINE_INDEX
{
    int32_t built = 0;
    int32_t subLineCount = 0;
    Cy_ArrayT<int32_t> lengths;
    Cy_ArrayT<double> heights;
    Cy_ArrayT<double> ascents;
    Cy_ArrayT<double> descents;
    Cy_ArrayT<double> widths;
};

class LUMRT_API Cy_TextContext : public Cy_DecoratedXString
{
public:
    // Wrap flags the breaker reads.
    static constexpr uint32_t kWrapNone = 0x10;
    static constexpr uint32_t kWrapChar = 0x20;
    static constexpr uint32_t kWrapAnyWide = 0x40;
    static constexpr uint32_t kWrapBeforeWide = 0x80;

    Cy_TextContext();
    ~Cy_TextContext() override;
    Cy_TextContext(const Cy_TextContext&) = delete;
    Cy_TextContext& operator=(const Cy_TextContext&) = delete;

    virtual void SetString(const Cy_XString& text, int decorate, int clear);
    void Clear();

    // Paragraphs and their index records.
    void UpdateLineLengthAfter(int32_t position);
    void UpdateLineLengthAndIndex(int32_t paragraph, int32_t position, const Cy_XString& inserted);
    void RebuildLineIndexAll(int all);
    void RebuildLineInfo() { RebuildLineIndexAll(1); }
    void RebuildLineIndex(int32_t paragraph);
    void RebuildLineIndexAfter(int32_t paragraph, int unlimited);
    void RebuildLineIndexAfter(int32_t paragraph, int32_t delta, int32_t count);
    void InsertLineIndex(int32_t paragraph, int built);
    void DeleteLineIndex(int32_t paragraph);
    void BuildIndexInfo(int32_t paragraph, Cy_Painter* painter, const Cy_RectF& rect);

    int GetLine(int32_t paragraph, Cy_DecoratedXString& out) const;
    int32_t GetLineCount() const { return m_lengths.GetSize(); }
    int32_t GetLineLength(int32_t paragraph) const;
    // The record, measured first when it is a placeholder; null when none.
    _CY_TEXTLINE_INDEX* GetTextLineIndex(int32_t paragraph);
    // Whether the paragraph's record is measured, without measuring it.
    int IsLineIndexBuilt(int32_t paragraph) const;
    int32_t GetStartLineLength(int32_t paragraph) const;
    int32_t GetTotalLineLength(int32_t paragraph) const;

    // Metrics (Cy_TextContextMetrics.cpp).
    int32_t GetSubLineCount(int32_t paragraph);
    int32_t GetSubLineFromIndex(int32_t position, int32_t paragraph, int32_t& subLine);
    double GetSubLineHeight(int32_t paragraph, int32_t subLine);
    double GetSubLineHeight(int32_t paragraph);
    double GetSubLineHeightAsc(int32_t paragraph, int32_t subLine);
    double GetSubLineHeightDes(int32_t paragraph, int32_t subLine);
    double GetSubLineWidth(int32_t paragraph, int32_t subLine);
    double GetSubBeforeLineHeightDes(int32_t paragraph, int32_t subLine);
    double GetSubLineHeightSum(int32_t from, int32_t to);
    double GetSubLineHeightSum2(int32_t paragraph, int32_t subLine);
    int CheckMultiLine();
    static int32_t CountReturnChar(const Cy_XString& text);

    int GetCharSize(Cy_Painter* painter, const Cy_XString& text, Cy_RectF& out);
    int GetCharSize(Cy_Painter* painter, const char16_t* text, int32_t length, Cy_RectF& out);
    double GetCharSize(Cy_Painter* painter, const Cy_XString& text);
    double GetCharSize(Cy_Painter* painter, const char16_t* text, int32_t length);
    int GetTextLineHeight(Cy_Painter* painter, double* height, double* ascent, double* descent);

    void ApplyDecorateInfo(Cy_Painter* painter, Cy_ArrayT<_CY_DECORATE_DATA>& list, const Cy_VGFontInfo& baseFont,
                           Cy_Colorref baseColour, int32_t position, int fetch);
    int EqualDecorateList(const Cy_ArrayT<_CY_DECORATE_DATA>& a, const Cy_ArrayT<_CY_DECORATE_DATA>& b) const;
    void LineHAlign(double width, Cy_PointF& point, const Cy_DecoratedXString& line, int paragraph, int subLine,
                    double& unused);
    void LineVAlign(double& y);

    void SetLineSpace(int32_t space) { m_lineSpace = space; }
    int32_t GetLineSpace() const { return m_lineSpace; }

    const Cy_VGFontInfo& GetCurrentFont() const { return m_currentFont; }
    Cy_Colorref GetCurrentColor() const { return m_currentColour; }
    // Paragraphs measured since the text was set: what an edit rebuilt.
    int64_t GetBuildCount() const { return m_builds; }

    // Written by the text node directly.
    Cy_Painter* painter = nullptr;
    Cy_RectF layoutRect;
    int32_t tabSize = 4;
    uint32_t alignFlags = 0;
    uint32_t wrapFlags = 0;
    Cy_VGFontInfo baseFont;
    Cy_Colorref baseColour = Cy_Colorref::FromPixel(0xFF000000u);

private:
    bool CanBuild() const;
    // Width of the unit at i of text (0 for the low half of a pair).
    double UnitWidth(const char16_t* text, int32_t i, int32_t n);
    _CY_TEXTLINE_INDEX* RecordAt(int32_t paragraph) const;

    Cy_XString m_lastText;
    Cy_ArrayT<int32_t> m_lengths;
    Cy_ArrayT<_CY_TEXTLINE_INDEX*>* m_index = nullptr;
    Cy_VGFontInfo m_currentFont;
    Cy_Colorref m_currentColour = Cy_Colorref::FromPixel(0xFF000000u);
    int32_t m_lineSpace = 0;
    Cy_ArrayT<_CY_DECORATE_DATA> m_scratch;
    int64_t m_builds = 0;
};

}  // namespace lumrt
