// One grid cell as a table cell of the spreadsheet HTML (WriteCell). The
// parts come in the order the spreadsheet reads them:
//   1. spans: a merged run of equal suppressed values, or the format's;
//   2. bgcolor: the cell's background, else its band's (or the grid's);
//   3. class: the border class by first/last record and suppression;
//   4. style: font and text colour;
//   5. align and valign;
//   6. the value attributes and the content by display type (numbers
//      with their number format, texts as text, images as links,
//      embedded links or pictures).
// A cell inside a merged run below its first row writes nothing at all.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumexport/Writer/Cy_ExportGridWork.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumsheet/Core/Cy_Grid.h"

#include <cstdlib>

namespace ev = Cy_ExportValues;

namespace {

// Display types the content step tells apart.
enum : int32_t { kDispNormal = 1, kDispNumber = 3, kDispCombo = 9, kDispImage = 10 };
// The bits of a suppress alignment.
enum : int32_t { kSuppFirst = 0x1, kSuppMiddle = 0x2, kSuppLast = 0x4 };
// Cell alignment bits.
enum : int32_t { kAlignMiddle = 0x1, kAlignBottom = 0x2, kAlignCenter = 0x4, kAlignRight = 0x8 };
// Runs are counted over every row, never only the visible ones.
constexpr int32_t kFullView = Cy_Grid::kSuppFullView;
// Texts longer than this go without a text format: the spreadsheet
// refuses a text-formatted cell above 255 characters.
constexpr int kLongText = 255;

const char* const kClassByEdges[] = {"bnn", "bnb", "btn", "btb"};
const char* const kClassByPivotRun[] = {"bhn", "bnr", "bln", "blr"};

Cy_XString Printf(const char* format, int32_t value)
{
    Cy_XString text;
    text.Format(format, value);
    return text;
}

// `name` and the colour as "#rrggbb" in lower-case hex. Written by hand:
// every cell takes one or two, and a formatted print costs far more.
Cy_XString Colour(const char* name, Cy_Colorref colour)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const char digits[7] = {'#',
                            kHex[colour.r >> 4], kHex[colour.r & 0xF],
                            kHex[colour.g >> 4], kHex[colour.g & 0xF],
                            kHex[colour.b >> 4], kHex[colour.b & 0xF]};
    Cy_XString text(name);
    text.Append(digits, int(sizeof digits));
    return text;
}

// The number format of an unmasked number text: grouped digits and one
// decimal place per digit the text shows after its point.
Cy_XString PlainNumberFormat(const Cy_XString& text)
{
    const int point = text.Find('.');
    if (point < 0)
        return Cy_XString(" style=\"mso-number-format:'\\#\\,\\#\\#0_ '\"; x:num");
    Cy_XString format(" style=\"mso-number-format:'\\#\\,\\#\\#0\\.");
    for (int i = point + 1; i < text.GetLength(); ++i)
        format += "0";
    format += "_ '\"; x:num";
    return format;
}

// One cell at one record as the grid answers for it: the queries of
// every step, asked with the same row, pivot and style records.
struct CellAt {
    Cy_Grid& grid;
    Cy_Cell& cell;
    int32_t row;
    int32_t pivot;
    int selectStyle;
    Cy_GridStyleInfo* bandStyle;
    Cy_GridStyleInfo* cellStyle;

    int32_t Align() const
    {
        return grid.GetCellAlign(&cell, row, pivot, selectStyle, 0, bandStyle, cellStyle);
    }
    Cy_Colorref Background() const
    {
        return grid.GetCellBkColor(&cell, row, pivot, selectStyle, 0, bandStyle, cellStyle);
    }
    Cy_Colorref Foreground() const
    {
        return grid.GetCellFgColor(&cell, row, pivot, selectStyle, 0, bandStyle, cellStyle);
    }
    Cy_VGFontInfo Font() const
    {
        return grid.GetCellFontInfo(&cell, row, pivot, selectStyle, 0, bandStyle, cellStyle);
    }
    // Non-zero when the cell's run of suppressed values goes on below the
    // record; when the record repeats the one above.
    int32_t RunGoesOn() const { return grid.GetVSuppLine(&cell, Cy_XString(), row, pivot, 0, kFullView); }
    int32_t Repeats() const { return grid.GetVSuppText(&cell, Cy_XString(), row, pivot, 0, kFullView); }
    // The rows of the run of equal values above and below the record.
    int32_t RunAbove(const Cy_XString& text) const { return grid.GetVSuppIdx(&cell, text, row, pivot, 1, kFullView); }
    int32_t RunBelow(const Cy_XString& text) const { return grid.GetVSuppIdx(&cell, text, row, pivot, 0, kFullView); }
};

Cy_XString AlignAttributes(int32_t align)
{
    const int32_t bits = align < 0 ? 0 : align;
    Cy_XString text = bits & kAlignCenter ? " align=center" : bits & kAlignRight ? " align=right" : " align=left";
    text += bits & kAlignMiddle ? " valign=middle" : bits & kAlignBottom ? " valign=bottom" : " valign=top";
    return text;
}

// The inline style of the cell's font (and text colour unless excepted).
Cy_XString FontStyle(const CellAt& at, bool withColour, bool& strikeout)
{
    const Cy_VGFontInfo font = at.Font();
    Cy_XString declarations;
    declarations.Format(font.size < 0 ? "font-family:%s;font-size:%dpx;" : "font-family:%s;font-size:%dpt;",
                        font.faceName.GetString(), std::abs(font.size));
    Cy_XString style = Cy_ExportObjectAsync::EncodeXmlText(declarations);
    if (font.style & Cy_VGFontInfo::kBold)
        style += "font-weight:bold;";
    if (font.style & Cy_VGFontInfo::kItalic)
        style += "font-style:oblique;";
    if (font.style & Cy_VGFontInfo::kUnderline)
        style += "text-decoration:underline;text-underline-style:single;";
    strikeout = (font.style & Cy_VGFontInfo::kStrikeout) != 0;
    if (withColour) {
        const Cy_Colorref colour = at.Foreground();
        if (colour.GetValue() != 0)
            style += Colour("color:", colour);
    }
    return style;
}

// What decides the border class besides the cell: whether the record
// tops its band, whether it is the last record, how runs are written.
struct ClassContext {
    bool top;
    int32_t lastRecord;
    int32_t merged;
    bool suppressRuns;  // runs of suppressed values are written as runs
};

// The border class, and in line whether the cell's run goes on below.
const char* BorderClass(const CellAt& at, int32_t suppress, int32_t pivot, const ClassContext& context,
                        int32_t& line)
{
    int bottom = 1;
    const int top = context.top ? 1 : 0;
    if (pivot < 0) {
        if (at.grid.IsSuppress() && suppress > 0 && context.suppressRuns) {
            line = at.RunGoesOn();
            if (line && context.lastRecord != 1)
                bottom = 0;
        }
    } else if (suppress > 0 && context.suppressRuns) {
        line = at.RunGoesOn();
        if (line && !context.merged && context.lastRecord != 1)
            bottom = 0;
    } else if (suppress < 0 && context.suppressRuns) {
        line = at.RunGoesOn();
        return kClassByPivotRun[(line ? 0 : 1) + 2 * (at.Repeats() ? 0 : 1)];
    }
    return kClassByEdges[bottom + 2 * top];
}

// Whether a suppressed cell shows its value at this record: once per run,
// on its first, middle or last row as its suppress alignment says.
bool ShowsValue(const CellAt& at, int32_t suppress, int32_t line, const Cy_XString& text)
{
    if (suppress <= 0)
        return true;
    const int32_t align = at.cell.GetEnumValue(kSuppressalign);
    if (align & kSuppFirst)
        return at.Repeats() == 0;
    if (align & kSuppLast)
        return line == 0;
    if (align & kSuppMiddle) {
        at.grid.GetVSuppCache(&at.cell, text, at.row, at.pivot, Cy_Rect(), kFullView);
        const int32_t first = at.row - at.grid.m_suppInfo.vIndex;
        return at.row == first + (at.grid.m_suppInfo.vLength - 1) / 2;
    }
    return true;
}

// The value attributes of a number, combo or text cell, written only for
// a shown, non-empty value.
Cy_XString ValueAttributes(const CellAt& at, int32_t type, const Cy_XString& text)
{
    switch (type) {
    case kDispNumber: {
        const Cy_XString mask = at.grid.GetCellMask(&at.cell, at.row, at.pivot, 0);
        if (mask.IsEmpty())
            return PlainNumberFormat(text);
        Cy_XString out;
        const Cy_XString format = Cy_ExportObjectAsync::MaskToNumberFormat(mask, kDispNumber, 1);
        if (!format.IsEmpty()) {
            out += " style=\"mso-number-format:'";
            out += format;
            out += "'\"";
        }
        out += " x:num";
        return out;
    }
    case kDispCombo: return Cy_XString(" style=\"mso-number-format:'\\@';\" x:str");
    default:
        return text.GetLength() > kLongText ? Cy_XString(" ") : Cy_XString(" style=\"mso-number-format:'\\@';\" x:str");
    }
}

}  // namespace

void Cy_ExportObjectAsync::WriteCell(Cy_Buffer& buffer, Cy_ExcelAutomation* /*driver*/, Cy_ExportGridWork& work,
                                     Cy_Cell& cell, Cy_Cell* parentCell, int32_t firstRecord, int32_t lastRecord,
                                     int32_t recordRow, int32_t pivot, Cy_GridStyleInfo& bandStyle,
                                     Cy_GridStyleInfo& cellStyle, int32_t isSubCell)
{
    Cy_Grid* grid = work.grid;
    // The grid's queries know the body, left and right pivots; a column
    // outside them is asked as the body's.
    const int32_t queryPivot = pivot < -2 ? 0 : pivot;
    const CellAt at{*grid,      cell,        recordRow, queryPivot, m_valueMode == ev::kSelectStyle ? 1 : 0,
                    &bandStyle, &cellStyle};
    const bool suppressRuns = m_mergeMode != ev::kMergeNoSuppress;
    const Cy_XString text = grid->GetCellDispText(&cell, recordRow, queryPivot, 0, 0);
    Cy_XString out("<td");

    // 1. Spans.
    int32_t merged = 0;
    if (m_mergeMode & ev::kMerge) {
        grid->PetchSuppress(1);
        const int32_t above = at.RunAbove(text);
        const int32_t span = above + at.RunBelow(text) + 1;
        grid->PetchSuppress(0);
        if (span > 1 && above > 0)
            return;  // covered by the run's first cell
        if (span > 1) {
            merged = 1;
            out += Printf(" rowspan=%d ", span);
        }
    }
    if (!merged) {
        if (cell.GetRowSpan() > 1)
            out += Printf(" rowspan=%d ", cell.GetRowSpan());
        if (cell.GetColSpan() > 1)
            out += Printf(" colspan=%d ", cell.GetColSpan());
    }

    // 2, 3. Background (alignment is written after the class).
    if (!(m_exceptStyle & ev::kExceptBackground) && !isSubCell) {
        Cy_Colorref colour = at.Background();
        if (colour.a == 0)
            colour = BandBackground(recordRow);
        if (colour.GetValue() != 0)
            out += Colour(" bgcolor=", colour);
    }

    // 4, 5, 6. Class, font and text colour.
    bool strikeout = false;
    const Cy_XString style = m_exceptStyle & ev::kExceptFont
                                 ? Cy_XString()
                                 : FontStyle(at, !(m_exceptStyle & ev::kExceptColor), strikeout);
    const int32_t suppress = cell.GetScalarValue(kSuppress);
    int32_t line = 0;
    const ClassContext context{(m_headerPart || firstRecord) && cell.GetRow() == 0, lastRecord, merged,
                               suppressRuns};
    out += " class=";
    out += isSubCell ? "bsnn" : BorderClass(at, suppress, pivot, context, line);
    out += " style=\"";
    out += style;
    out += "\"";

    // 7. Alignment.
    if (!(m_exceptStyle & ev::kExceptAlign))
        out += AlignAttributes(at.Align());

    // 8, 9, 10. The value by display type.
    const bool written = ShowsValue(at, suppress, line, text) || !suppressRuns || merged;
    Cy_RawCell* display = grid->GetDispCell(&cell, recordRow, queryPivot, 0);
    int32_t type = display ? display->GetEnumValue(kDisplaytype) : kDispNormal;
    if (type < 0 || type == kDispNormal)
        type = grid->GetDefDispType(&cell);
    const bool hasValue = written && !text.IsEmpty();
    const bool struck = strikeout && hasValue && type != kDispImage;
    if (type == kDispImage) {
        out += ">";
        if (hasValue)
            out += ImageContent(work, cell, parentCell, text, recordRow, queryPivot);
    } else {
        if (hasValue)
            out += ValueAttributes(at, type, text);
        out += struck ? "><s>" : ">";
        if (hasValue)
            out += FixEncodedText(EncodeXmlText(text));
    }

    // 11. Close.
    out += struck ? "</s></td>" : "</td>";
    (void)buffer.AppendStr(out, 65001);
}

Cy_Colorref Cy_ExportObjectAsync::BandBackground(int32_t recordRow) const
{
    auto set = [](const Cy_GridStyleInfo& record) -> const Cy_BackGround* {
        return record.background.IsUnset() ? nullptr : record.background.value.Get();
    };
    const Cy_BackGround* gridOwn = set(m_gridStyle);
    const Cy_BackGround* headOrGrid = set(m_headStyles[0]) ? set(m_headStyles[0]) : gridOwn;
    const Cy_BackGround* chosen = nullptr;
    if (recordRow == Cy_Grid::kRowHead)
        chosen = headOrGrid;
    else if (recordRow == Cy_Grid::kRowSumm)
        chosen = set(m_summStyles[0]) ? set(m_summStyles[0]) : headOrGrid;
    else
        chosen = set(m_bodyStyles[0]) ? set(m_bodyStyles[0]) : gridOwn;
    const Cy_Color* colour = chosen ? chosen->GetColor() : nullptr;
    return colour ? colour->GetColorref() : Cy_Colorref::FromValue(0);
}
