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

#include "lumcore/PlatformLib/Raster/Cy_VGFontInfo.h"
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

Cy_XString Colour(const char* format, Cy_Colorref colour)
{
    Cy_XString text;
    text.Format(format, colour.r, colour.g, colour.b);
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
    const int selectStyle = m_valueMode == ev::kSelectStyle ? 1 : 0;
    const bool noSuppress = m_mergeMode == ev::kMergeNoSuppress;
    const Cy_XString text = grid->GetCellDispText(&cell, recordRow, queryPivot, 0, 0);
    Cy_XString out("<td");

    // 1. Spans.
    int32_t merged = 0;
    bool formatSpans = true;
    if (m_mergeMode & ev::kMerge) {
        grid->PetchSuppress(1);
        const int32_t above = grid->GetVSuppIdx(&cell, text, recordRow, queryPivot, 1, kFullView);
        const int32_t below = grid->GetVSuppIdx(&cell, text, recordRow, queryPivot, 0, kFullView);
        grid->PetchSuppress(0);
        const int32_t span = above + below + 1;
        if (span > 1) {
            if (above > 0)
                return;  // covered by the run's first cell
            merged = 1;
            formatSpans = false;
            out += Printf(" rowspan=%d ", span);
        }
    }
    if (formatSpans) {
        if (cell.GetRowSpan() > 1)
            out += Printf(" rowspan=%d ", cell.GetRowSpan());
        if (cell.GetColSpan() > 1)
            out += Printf(" colspan=%d ", cell.GetColSpan());
    }

    // 2. Alignment, written after the class.
    Cy_XString alignment;
    if (!(m_exceptStyle & ev::kExceptAlign)) {
        const int32_t align =
            grid->GetCellAlign(&cell, recordRow, queryPivot, selectStyle, 0, &bandStyle, &cellStyle);
        const int32_t bits = align < 0 ? 0 : align;
        alignment = bits & kAlignCenter ? " align=center" : bits & kAlignRight ? " align=right" : " align=left";
        alignment += bits & kAlignMiddle ? " valign=middle" : bits & kAlignBottom ? " valign=bottom" : " valign=top";
    }

    // 3. Background.
    if (!(m_exceptStyle & ev::kExceptBackground) && !isSubCell) {
        Cy_Colorref colour =
            grid->GetCellBkColor(&cell, recordRow, queryPivot, selectStyle, 0, &bandStyle, &cellStyle);
        if (colour.a == 0)
            colour = BandBackground(recordRow);
        if (colour.GetValue() != 0)
            out += Colour(" bgcolor=#%02x%02x%02x", colour);
    }

    // 4, 5. Text colour and font.
    Cy_XString style;
    bool strikeout = false;
    if (!(m_exceptStyle & ev::kExceptFont)) {
        const Cy_VGFontInfo font =
            grid->GetCellFontInfo(&cell, recordRow, queryPivot, selectStyle, 0, &bandStyle, &cellStyle);
        Cy_XString declarations;
        declarations.Format(font.size < 0 ? "font-family:%s;font-size:%dpx;" : "font-family:%s;font-size:%dpt;",
                            font.faceName.GetString(), std::abs(font.size));
        style = EncodeXmlText(declarations);
        if (font.style & Cy_VGFontInfo::kBold)
            style += "font-weight:bold;";
        if (font.style & Cy_VGFontInfo::kItalic)
            style += "font-style:oblique;";
        if (font.style & Cy_VGFontInfo::kUnderline)
            style += "text-decoration:underline;text-underline-style:single;";
        strikeout = (font.style & Cy_VGFontInfo::kStrikeout) != 0;
        if (!(m_exceptStyle & ev::kExceptColor)) {
            const Cy_Colorref colour =
                grid->GetCellFgColor(&cell, recordRow, queryPivot, selectStyle, 0, &bandStyle, &cellStyle);
            if (colour.GetValue() != 0)
                style += Colour("color:#%02x%02x%02x", colour);
        }
    }

    // 6. Border class.
    const int32_t suppress = cell.GetScalarValue(kSuppress);
    int32_t line = 0;
    const char* className = "bsnn";
    if (!isSubCell) {
        const int top = (m_headerPart || firstRecord) && cell.GetRow() == 0 ? 1 : 0;
        int bottom = 1;
        auto lineBelow = [&] {
            return grid->GetVSuppLine(&cell, Cy_XString(), recordRow, queryPivot, 0, kFullView);
        };
        className = kClassByEdges[bottom + 2 * top];
        if (pivot < 0) {
            if (grid->IsSuppress() && suppress > 0 && !noSuppress) {
                line = lineBelow();
                if (line && lastRecord != 1)
                    bottom = 0;
            }
            className = kClassByEdges[bottom + 2 * top];
        } else if (suppress > 0 && !noSuppress) {
            line = lineBelow();
            if (line && !merged && lastRecord != 1)
                bottom = 0;
            className = kClassByEdges[bottom + 2 * top];
        } else if (suppress < 0 && !noSuppress) {
            line = lineBelow();
            const int32_t repeats = grid->GetVSuppText(&cell, Cy_XString(), recordRow, queryPivot, 0, kFullView);
            className = kClassByPivotRun[(line ? 0 : 1) + 2 * (repeats ? 0 : 1)];
        }
    }
    out += " class=";
    out += className;
    out += " style=\"";
    out += style;
    out += "\"";

    // 7. Alignment.
    out += alignment;

    // 8. Whether the value shows: a suppressed run shows it once.
    bool show = true;
    if (suppress > 0) {
        const int32_t align = cell.GetEnumValue(kSuppressalign);
        if (align & kSuppFirst) {
            show = grid->GetVSuppText(&cell, Cy_XString(), recordRow, queryPivot, 0, kFullView) == 0;
        } else if (align & kSuppLast) {
            show = line == 0;
        } else if (align & kSuppMiddle) {
            grid->GetVSuppCache(&cell, text, recordRow, queryPivot, Cy_Rect(), kFullView);
            const int32_t first = recordRow - grid->m_suppInfo.vIndex;
            const int32_t count = grid->m_suppInfo.vLength;
            show = recordRow == first + (count - 1) / 2;
        }
    }
    const bool written = show || noSuppress || merged;

    // 9, 10. Content by display type.
    Cy_RawCell* display = grid->GetDispCell(&cell, recordRow, queryPivot, 0);
    int32_t type = display ? display->GetEnumValue(kDisplaytype) : kDispNormal;
    if (type < 0 || type == kDispNormal)
        type = grid->GetDefDispType(&cell);
    const bool hasValue = written && !text.IsEmpty();
    const Cy_XString shown = hasValue ? FixEncodedText(EncodeXmlText(text)) : Cy_XString();
    const bool struck = strikeout && hasValue && type != kDispImage;
    const char* open = struck ? "><s>" : ">";
    switch (type) {
    case kDispNumber: {
        if (hasValue) {
            const Cy_XString mask = grid->GetCellMask(&cell, recordRow, queryPivot, 0);
            if (!mask.IsEmpty()) {
                const Cy_XString format = MaskToNumberFormat(mask, kDispNumber, 1);
                if (!format.IsEmpty()) {
                    out += " style=\"mso-number-format:'";
                    out += format;
                    out += "'\"";
                }
                out += " x:num";
            } else {
                out += PlainNumberFormat(text);
            }
        }
        out += open;
        out += shown;
        break;
    }
    case kDispCombo:
        if (hasValue)
            out += " style=\"mso-number-format:'\\@';\" x:str";
        out += open;
        out += shown;
        break;
    case kDispImage:
        out += ">";
        if (hasValue)
            out += ImageContent(work, cell, parentCell, text, recordRow, queryPivot);
        break;
    default:
        if (hasValue)
            out += text.GetLength() > kLongText ? " " : " style=\"mso-number-format:'\\@';\" x:str";
        out += open;
        out += shown;
        break;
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
