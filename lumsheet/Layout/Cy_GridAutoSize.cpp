// Auto-size: how much room a cell's content needs, measured the way the
// cell painters lay it out, gathered over ranges of rows and columns into
// the real-size store (Cy_CellAutoSizeSet) and applied to the real sizes.
// The reset calls the band-wide pass after a format load or an explicit
// request, and the range passes for the rows and columns that changed;
// the script methods autoSizeRow and autoSizeCol ask the reset for them.
// A cell whose look binds or computes nothing per row is resolved at the
// first row of a range, and the rows after are measured by their text
// alone, as the painters hold such a cell's look for a paint.
//
// The store only ever grows while one pass measures:
//   1. the store is read again from the size lists, every entry -1 (not
//      measured; a table's own set cannot go below 0, so entries are not
//      set back one by one);
//   2. every cell of every row and pivot in range raises its entries to
//      what it needs (single cells first, then spanning cells, which give
//      what the single cells left them short to their last row or column);
//   3. the measured entries replace (or only grow) the real sizes.
#include "lumsheet/Core/Cy_Grid.h"

#include "Layout/Cy_GridAxis_p.h"
#include "Paint/Cy_GridPaint_p.h"
#include "Paint/Cy_GridTreeInfo.h"
#include "lumsheet/Format/Cy_CellProps.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"
#include "lumsheet/Format/Cy_CellStyleInfo.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <algorithm>

using namespace cy_grid_layout;
using namespace cy_grid_paint;

namespace {

constexpr int32_t kOutOfRange = 0x5000002;
// Pass kinds: bit 1 widths, bit 2 heights.
constexpr int32_t kWidths = 1, kHeights = 2;
// autosizebandtype bits.
constexpr int32_t kBandHeadBit = 0x10, kBandLeftBit = 0x20, kBandSummBit = 0x40, kBandRightBit = 0x80;
// autosizemergetype: spanning cells measured across rows, across columns.
constexpr int32_t kMergeRows = 4098, kMergeCols = 4097;
// The cell's autosizerow / autosizecol keywords.
constexpr int32_t kCellSizeNone = 0, kCellLimitMin = 2, kCellLimitMax = 3;
// A "none" display type (and any unknown one) takes this square.
constexpr int kNoneSize = 10;
// Text flags of one-line measuring and of the tree's label.
constexpr int32_t kOneLine = 17, kTreeLine = 16;

int32_t Sum(const Cy_CellSizeList& list, int32_t first, int32_t count)
{
    int64_t total = 0;
    for (int32_t i = first; i < first + count; ++i)
        total += std::max(0, list.GetSize(i));
    return Clamp32(total);
}

// The union of two extents placed at the origin.
Cy_Rect Union(const Cy_Rect& a, const Cy_Rect& b)
{
    return Cy_Rect(0, 0, std::max(a.Width(), b.Width()), std::max(a.Height(), b.Height()));
}

Cy_CellLongArray& TableOf(Cy_CellAutoSizeSet::Group& group, int32_t code)
{
    return code == -1 ? group.leading : code == -2 ? group.trailing : group.body;
}

// Raises a store entry; band tables hold their one record at 0.
void Raise(Cy_CellAutoSizeSet::Group& group, int32_t code, int32_t record, int32_t entry, int32_t size)
{
    if (!group.built || size < 0)
        return;
    Cy_CellLongArray& table = TableOf(group, code);
    const int32_t at = code < 0 ? 0 : record;
    if (table.GetSize(at, entry, true) < size)
        (void)table.SetSize(at, entry, size, true);
}

int32_t Stored(const Cy_CellAutoSizeSet::Group& group, int32_t code, int32_t record, int32_t entry)
{
    const int32_t table = code == -1 ? Cy_CellAutoSizeSet::kLeading
                          : code == -2 ? Cy_CellAutoSizeSet::kTrailing
                                       : Cy_CellAutoSizeSet::kBody;
    return Cy_CellAutoSizeSet::GetSize(group, table, code < 0 ? 0 : record, entry);
}

// A measured need bounded by the cell's own rule against its format size.
int32_t Limit(int32_t need, int32_t rule, int32_t formatSize)
{
    if (rule == kCellLimitMin)
        return std::max(need, formatSize);
    if (rule == kCellLimitMax)
        return std::min(need, formatSize);
    return need;
}

// A painter used only to measure text, for the length of one pass.
struct MeasurePainter {
    Cy_Grid& grid;
    Cy_ObjectPtrT<Cy_Painter> own;
    Cy_Painter* saved;
    explicit MeasurePainter(Cy_Grid& g) : grid(g), saved(g.m_pMeasurePainter)
    {
        if (!saved) {
            own = Cy_ObjectPtrT<Cy_Painter>(new Cy_Painter());
            grid.m_pMeasurePainter = own.Get();
        }
    }
    ~MeasurePainter() { grid.m_pMeasurePainter = saved; }
    MeasurePainter(const MeasurePainter&) = delete;
    MeasurePainter& operator=(const MeasurePainter&) = delete;
};

}  // namespace

// --- one cell ---------------------------------------------------------------------------------------

int32_t Cy_Grid::MeasureText(const Cy_XString& text, const Cy_Rect& content, const Cy_FontPtr& font,
                             const Cy_FontPtr& selectFont, int32_t textFlags, int32_t lineSpace, Cy_Rect& out)
{
    out = Cy_Rect();
    if (!m_pMeasurePainter || text.IsEmpty())
        return 0;
    // Both fonts: a selected row must not clip what the plain one fits.
    for (const Cy_FontPtr* face : {&font, &selectFont}) {
        if (face != &font && !*face)
            continue;
        Cy_Rect extent;
        if (m_pMeasurePainter->GetTextExtent(FontInfoOf(*face), &content, &extent, text,
                                             static_cast<unsigned>(textFlags), lineSpace))
            out = Union(out, extent);
    }
    return 1;
}

int32_t Cy_Grid::MeasureContent(Cy_RawCell* cell, int32_t type, const Cy_Rect& content, int32_t row, int32_t pivot,
                                int32_t textFlags, const Cy_FontPtr& font, const Cy_FontPtr& selectFont,
                                Cy_Rect& out)
{
    const int32_t align = 0;
    out = Cy_Rect();
    switch (type) {
    case kDispText:
    case kDispNormal: {
        Cy_GridTextInfo& info = GetTextInfoMeasure(cell, align, textFlags, row, pivot, 1);
        return MeasureText(info.dispText, content, font, selectFont, textFlags, info.lineSpace, out);
    }
    case kDispNumber:
    case kDispCurrency:
    case kDispExponent:
    case kDispDecorateText: {
        Cy_GridTextInfo& info = GetTextInfo(cell, align, textFlags, row, pivot, 1);
        return MeasureText(info.dispText, content, font, selectFont, textFlags, info.lineSpace, out);
    }
    case kDispButton:
        return MeasureText(GetButtonInfo(cell, align, textFlags, row, pivot, 1).text, content, font, selectFont,
                           textFlags, 0, out);
    case kDispBar:
        return MeasureText(GetBarInfo(cell, align, textFlags, row, pivot, 1).text, content, font, selectFont,
                           textFlags, 0, out);
    case kDispDate:
        return MeasureText(GetDateInfo(cell, align, textFlags, row, pivot, 1).text, content, font, selectFont,
                           textFlags, 0, out);
    case kDispCombo:
        return MeasureText(GetComboInfo(cell, align, textFlags, row, pivot, 1).text, content, font, selectFont,
                           textFlags, 0, out);
    case kDispCheckBox: {
        const int32_t size = GetCheckInfo(cell, align, textFlags, row, pivot, 1).size;
        out = Cy_Rect(0, 0, size, size);
        return 1;
    }
    case kDispPlain:
        return 1;
    case kDispImage: {
        Cy_GridImageInfo& info = GetImageInfo(cell, align, textFlags, row, pivot, 1);
        int width = 0, height = 0;
        if (info.image && Cy_Painter::GetImageSize(info.image, &width, &height, 0) >= 0)
            out = Cy_Rect(0, 0, width, height);
        return 1;
    }
    case kDispTree:
        return MeasureTreeContent(cell, content, row, pivot, font, out);
    default:
        out = Cy_Rect(0, 0, kNoneSize, kNoneSize);
        return 1;
    }
}

int32_t Cy_Grid::MeasureTreeContent(Cy_RawCell* cell, const Cy_Rect& content, int32_t row, int32_t pivot,
                                    const Cy_FontPtr& font, Cy_Rect& out)
{
    Cy_GridTreeInfo* info = GetTreeInfo(cell, 0, 0, row, pivot, 1);
    if (!info)
        return 0;
    int64_t width = 0, height = 0;
    if (info->level < info->startLevel) {
        info->leftOffset = info->leftGap;
        width = info->leftGap;
    } else {
        width = int64_t(info->indent) * (info->level - info->startLevel) + info->connectorLength + info->leftGap +
                info->leftOffset;
    }
    if (info->useCheckBox) {
        width += m_treeCheckStyle.size;
        height = m_treeCheckStyle.size;
    }
    if (info->useImage) {
        width += info->imageGap;
        int w = 0, h = 0;
        if (info->itemImage && Cy_Painter::GetImageSize(info->itemImage, &w, &h, 0) >= 0) {
            width += w;
            height = std::max<int64_t>(height, h);
        }
    }
    width += info->textGap;
    Cy_Rect text;
    if (!info->text.IsEmpty() && MeasureText(info->text, content, font, Cy_FontPtr(), kTreeLine, 0, text)) {
        width += text.Width() + 6;
        height = std::max<int64_t>(height, text.Height());
    }
    out = Cy_Rect(0, 0, Clamp32(width), Clamp32(height));
    return 1;
}

// What measuring a cell takes besides its row's content, prepared at one
// row: the display type, the fonts, the text flags and the room the
// border, padding and expand button take.
struct Cy_Grid::AutoSizeLook {
    Cy_Cell* source = nullptr;
    int32_t type = 0;
    Cy_FontPtr font, selectFont;
    Cy_VGFontInfo face, selectFace;
    Cy_BorderPtr line;
    Cy_PaddingPtr padding;
    int32_t wrap = kOneLine;
    int32_t lineSpace = 0;
    int64_t padWidth = 0, padHeight = 0, expandWidth = 0;
    // The same on every row: nothing of the cell's look binds or computes
    // per row, so the rows after the first only take their text.
    bool rowFree = false;
};

namespace {

bool IsTextType(int32_t type)
{
    return type == kDispText || type == kDispNormal || type == kDispNumber || type == kDispCurrency ||
           type == kDispExponent || type == kDispDecorateText;
}

// A text the one-line extent measures as the line layout would: no line
// break, tab or other control character.
bool IsOneLineText(const Cy_XString& text)
{
    const char* p = text.GetString();
    for (int i = 0, n = text.GetLength(); i < n; ++i)
        if (static_cast<unsigned char>(p[i]) < 0x20)
            return false;
    return true;
}

}  // namespace

void Cy_Grid::PrepareAutoSizeLook(AutoSizeLook& look, Cy_RawCell* measured, int32_t row, int32_t pivot,
                                  const Cy_GridStyleInfo& bandStyle)
{
    look = AutoSizeLook{};
    look.source = dynamic_cast<Cy_Cell*>(measured);
    look.type = measured->GetEnumValue(kDisplaytype);
    if (look.type < 0 || look.type == kDispNormal)
        look.type = GetDefDispType(look.source);
    if (look.source)
        (void)ResolveCellForPaint(*look.source, look.type, row, pivot);
    look.rowFree = look.source && CyIsCellLookRowFree(*look.source);

    look.font = Pick(*measured, kFont, bandStyle.font);
    look.selectFont = Either(Pick(*measured, kSelectfont, m_styleBodySel.font),
                             m_styleBodySel.font.IsUnset() ? Cy_FontPtr() : m_styleBodySel.font.value);
    look.face = FontInfoOf(look.font);
    if (look.selectFont)
        look.selectFace = FontInfoOf(look.selectFont);
    look.line = Pick(*measured, kLine, bandStyle.line);
    look.padding = Pick(*measured, kPadding, bandStyle.padding);
    look.wrap = CellTextFlags(*measured, bandStyle);
    if (IsTextType(look.type))
        look.lineSpace = FillTextInfo(measured, 0, kOneLine, 1).lineSpace;

    // The padding's sides as the component's own rule takes them off.
    constexpr int kProbe = 1 << 20;
    Cy_Rect probe(0, 0, kProbe, kProbe);
    (void)GetClientRectPadding(probe, look.padding.Get());
    look.padWidth = std::max(0, probe.left) + std::max(0, kProbe - probe.right);
    look.padHeight = std::max(0, probe.top) + std::max(0, kProbe - probe.bottom);
    if (measured->GetEnumValue(kExpandshow) == 1) {
        Cy_Rect button, around(0, 0, kProbe, kProbe);
        (void)GetCellRectExpand(button, around, measured, nullptr, row, pivot, 0);
        look.expandWidth = std::max<int64_t>(0, button.Width());
    }
}

int32_t Cy_Grid::MeasureHeldText(const AutoSizeLook& look, Cy_RawCell* measured, const Cy_Rect& content,
                                 int32_t row, int32_t pivot, int32_t textFlags, Cy_Rect& out)
{
    // Only the text: the look the first row resolved holds for this one.
    const bool plain = look.type == kDispText || look.type == kDispNormal;
    const Cy_XString& text = plain ? GetTextInfoMeasure(measured, 0, textFlags, row, pivot, 0).dispText
                                   : GetTextInfo(measured, 0, textFlags, row, pivot, 0).dispText;
    if (textFlags != kOneLine || !IsOneLineText(text))
        return MeasureText(text, content, look.font, look.selectFont, textFlags, look.lineSpace, out);
    out = Cy_Rect();
    if (!m_pMeasurePainter || text.IsEmpty())
        return 0;
    // Measured by its extent, not by the answer (see Measured).
    Cy_Rect extent;
    (void)m_pMeasurePainter->GetTextExtent(look.face, &extent, text);
    if (Measured(extent))
        out = Union(out, extent);
    if (look.selectFont) {
        Cy_Rect selected;
        (void)m_pMeasurePainter->GetTextExtent(look.selectFace, &selected, text);
        if (Measured(selected))
            out = Union(out, selected);
    }
    return 1;
}

int32_t Cy_Grid::MeasureWithLook(const AutoSizeLook& look, Cy_Rect& content, Cy_Rect& result, Cy_RawCell* measured,
                                 int32_t row, int32_t pivot, int width, int height, bool held)
{
    result = Cy_Rect();
    const int32_t textFlags = height && look.wrap != kOneLine && (look.wrap & ~1) != 0 ? look.wrap : kOneLine;
    (void)GetClientRectBorder(content, look.line.Get());
    (void)GetClientRectPadding(content, look.padding.Get());
    content.right += 1;
    content.bottom += 1;

    Cy_Rect need;
    const int32_t measuredOk =
        held && IsTextType(look.type)
            ? MeasureHeldText(look, measured, content, row, pivot, textFlags, need)
            : MeasureContent(measured, look.type, content, row, pivot, textFlags, look.font, look.selectFont, need);
    if (!measuredOk)
        need = Cy_Rect();
    const int64_t w = int64_t(need.Width()) + look.padWidth + look.expandWidth + 1;
    const int64_t h = int64_t(need.Height()) + look.padHeight + 1;
    if (w > 0 && h > 0)
        result = Cy_Rect(0, 0, width ? Clamp32(w) : 0, height ? Clamp32(h) : 0);
    return 1;
}

int32_t Cy_Grid::MeasureCell(Cy_Rect& content, Cy_Rect& result, Cy_RawCell* cell, Cy_RawCell* subCell,
                             int32_t row, int32_t pivot, int width, int height, Cy_GridStyleInfo* bandStyle)
{
    result = Cy_Rect();
    Cy_RawCell* measured = subCell ? subCell : cell;
    if (!measured || !bandStyle)
        return 0;
    const MeasurePainter painter(*this);
    if (!m_pMeasurePainter)
        return 0;
    AutoSizeLook look;
    PrepareAutoSizeLook(look, measured, row, pivot, *bandStyle);
    return MeasureWithLook(look, content, result, measured, row, pivot, width, height, false);
}

// --- a range ---------------------------------------------------------------------------------------

Cy_GridStyleInfo* Cy_Grid::AutoSizeBandStyle(int32_t row)
{
    return row == kRowHead ? &m_styleHead : row == kRowSumm ? &m_styleSumm : &m_styleBody;
}

bool Cy_Grid::IsAutoSizeRowHidden(int32_t row) const
{
    return row >= 0 && m_bSizePerRow && m_pBodyRowSizes->GetPerRecord() > 0 &&
           m_pBodyRowSizes->GetSize(row, 0, kMap) < 0;
}

int32_t Cy_Grid::AutoSizeCells(int32_t firstRow, int32_t firstSubRow, int32_t lastRow, int32_t lastSubRow,
                               int32_t firstPivot, int32_t firstCol, int32_t lastPivot, int32_t lastCol,
                               int32_t kinds)
{
    Cy_CellBand* band = firstRow >= 0 ? m_pBody : firstRow == kRowHead ? m_pHead : firstRow == kRowSumm ? m_pSumm
                                                                                                          : nullptr;
    if (!band || !m_pRows || !m_pCols || !m_pRealSizeStore || firstRow < kRowSumm || firstPivot < kPivotRight)
        return 0;
    const int32_t bandCode = firstRow >= 0 ? 0 : firstRow;
    const int32_t area = firstPivot >= 0 ? 0 : firstPivot;
    const int32_t subRows = bandCode == 0 ? m_pRows->CountBody() : bandCode == kRowHead ? m_pRows->CountHead()
                                                                                        : m_pRows->CountSumm();
    const int32_t areaCols = area == 0 ? m_pCols->GetScrollCount() : area == kPivotLeft ? m_pCols->CountLeft()
                                                                                        : m_pCols->CountRight();
    if (subRows <= 0 || areaCols <= 0)
        return 0;
    // Body columns under auto-fit keep the width the fit gave them.
    if (area == 0 && (m_layoutFlags.m_nAutoFitType & 1))
        kinds &= ~kWidths;
    if (!(kinds & (kWidths | kHeights)))
        return 1;

    Cy_CellAutoSizeSet& store = *m_pRealSizeStore;
    // Never past the data: the display rows and pivots there are, and the
    // records the store holds.
    int32_t rowFrom = bandCode == 0 ? std::max(firstRow, 0) : 0, rowTo = 0;
    if (bandCode == 0) {
        const int32_t known = std::min(m_nRowCount, store.rows.body.GetRecordCount());
        rowTo = lastRow < 0 ? known - 1 : std::min(lastRow, known - 1);
    }
    int32_t pivotFrom = area == 0 ? std::max(firstPivot, 0) : 0, pivotTo = 0;
    if (area == 0) {
        const int32_t known = std::min(std::max(m_nPivotCount, 1), store.cols.body.GetRecordCount());
        pivotTo = lastPivot < 0 ? known - 1 : std::min(lastPivot, known - 1);
    }
    const int32_t subFrom = std::max(firstSubRow, 0), subTo = lastSubRow < 0 ? subRows - 1 : lastSubRow;
    const int32_t colFrom = std::max(firstCol, 0), colTo = lastCol < 0 ? areaCols - 1 : lastCol;
    Cy_GridStyleInfo* style = AutoSizeBandStyle(firstRow);
    const MeasurePainter painter(*this);

    const AutoSizeRange range{bandCode, area, kinds, rowFrom, rowTo, pivotFrom, pivotTo,
                              subFrom, subTo, colFrom, colTo, style};
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < band->Count(); ++i) {
            Cy_Cell* cell = band->Get(i);
            if (!cell)
                continue;
            // A cell whose sub-cells carry its content is measured by them,
            // each at its place inside the cell.
            const int subs = cell->SubCount();
            for (int k = 0; k < std::max(subs, 1); ++k) {
                auto* sub = subs ? dynamic_cast<Cy_RawCell*>(cell->GetSubCells()->GetObjectAt(k)) : nullptr;
                if (subs && !sub)
                    continue;
                const Cy_RawCell& part = sub ? *sub : *cell;
                const bool spans = part.GetRowSpan() > 1 || part.GetColSpan() > 1;
                if (spans == (pass == 1))
                    AutoSizePart(range, *cell, sub);
            }
        }
    }
    return 1;
}

void Cy_Grid::AutoSizePart(const AutoSizeRange& range, Cy_Cell& cell, Cy_RawCell* sub)
{
    const Cy_RawCell& part = sub ? *sub : cell;
    const int32_t formatCol = cell.GetCol() + (sub ? sub->GetCol() : 0);
    if (GetBandPvtFormatCol(formatCol) != range.area)
        return;
    const int32_t subRow = cell.GetRow() + (sub ? sub->GetRow() : 0), col = FmtCol2PvtCol(formatCol);
    if (subRow < range.subFrom || subRow > range.subTo || col < range.colFrom || col > range.colTo)
        return;
    const int32_t rowSpan = std::max(part.GetRowSpan(), 1), colSpan = std::max(part.GetColSpan(), 1);
    const int32_t rowRule = part.GetEnumValue(kAutosizerow), colRule = part.GetEnumValue(kAutosizecol);
    bool heights = (range.kinds & kHeights) && rowRule != kCellSizeNone;
    bool widths = (range.kinds & kWidths) && colRule != kCellSizeNone;
    if (rowSpan > 1 && !(m_nAutoSizeMergeType & kMergeRows))
        heights = false;
    if (colSpan > 1 && !(m_nAutoSizeMergeType & kMergeCols))
        widths = false;
    if (!heights && !widths)
        return;
    Cy_CellAutoSizeSet& store = *m_pRealSizeStore;
    const int32_t formatRow = SubRow2FmtRow(range.band, subRow);
    const int32_t formatW = Sum(*m_pCols, formatCol, colSpan), formatH = Sum(*m_pRows, formatRow, rowSpan);
    // Word wrap is measured at the width a fitted column shows.
    const bool fitted = heights && range.area == 0 && (m_layoutFlags.m_nAutoFitType & 1);
    Cy_RawCell* measured = sub ? sub : &cell;
    if (!range.style)
        return;
    // The look is resolved at the first row measured, and again at every
    // row only when something of it binds or computes per row.
    AutoSizeLook look;
    bool held = false;
    for (int32_t r = range.rowFrom; r <= range.rowTo; ++r) {
        if (IsAutoSizeRowHidden(r))
            continue;
        for (int32_t p = range.pivotFrom; p <= range.pivotTo; ++p) {
            Cy_Rect content(0, 0, formatW, formatH);
            if (fitted)
                content.right = m_pBodyColSizes->SumSizes(p, p, col, col + colSpan - 1, kMap);
            const int32_t row = range.band == 0 ? r : range.band, pivot = range.area == 0 ? p : range.area;
            if (!held) {
                PrepareAutoSizeLook(look, measured, row, pivot, *range.style);
                held = look.rowFree;
            }
            Cy_Rect need;
            (void)MeasureWithLook(look, content, need, measured, row, pivot, widths, heights, held);
            if (heights && need.Height() > 0)
                RaiseSpan(store.rows, range.band, r, subRow, rowSpan, Limit(int32_t(need.Height()), rowRule, formatH),
                          *m_pRows, formatRow);
            if (widths && need.Width() > 0)
                RaiseSpan(store.cols, range.area, p, col, colSpan, Limit(int32_t(need.Width()), colRule, formatW),
                          *m_pCols, formatCol);
        }
    }
}

void Cy_Grid::RaiseSpan(Cy_CellAutoSizeSet::Group& group, int32_t code, int32_t record, int32_t entry, int32_t span,
                        int32_t size, const Cy_CellSizeList& list, int32_t formatEntry)
{
    // The other entries keep what they have (measured, else their format
    // size); the last one takes what they leave short.
    int64_t rest = size;
    for (int32_t k = 0; k + 1 < span; ++k) {
        const int32_t have = Stored(group, code, record, entry + k);
        rest -= have >= 0 ? have : std::max(0, list.GetSize(formatEntry + k));
    }
    if (rest > 0)
        Raise(group, code, record, entry + span - 1, Clamp32(rest));
}

// --- the store and the passes the reset runs -------------------------------------------------------

void Cy_Grid::PrepareRealSizeStore(bool reread)
{
    if (!m_pRealSizeStore)
        m_pRealSizeStore = std::make_unique<Cy_CellAutoSizeSet>();
    Cy_CellAutoSizeSet& store = *m_pRealSizeStore;
    if (m_pRows && (reread || !store.rows.built || store.rows.body.GetRecordCount() != m_nRealRowCount))
        Cy_CellAutoSizeSet::Build(store.rows, *m_pRows, m_nRealRowCount, -1, m_bSizePerRow != 0);
    if (m_pCols && (reread || !store.cols.built || store.cols.body.GetRecordCount() != m_nRealColCount))
        Cy_CellAutoSizeSet::Build(store.cols, *m_pCols, m_nRealColCount, -1, m_bSizePerPivotCol != 0);
}

int Cy_Grid::AutoSizeReplaceRows() const
{
    // Shared row heights grow only, unless every row keeps its own.
    return m_nRowCount >= 2 ? (m_bSizePerRow ? 1 : 0) : 1;
}

void Cy_Grid::MeasureRowsAcross(int32_t firstRow, int32_t firstSub, int32_t lastRow, int32_t lastSub, int left,
                                int right, int32_t kinds)
{
    if (left)
        (void)AutoSizeCells(firstRow, firstSub, lastRow, lastSub, kPivotLeft, 0, kPivotLeft, -1, kinds);
    if ((left != 0) == (right != 0))
        (void)AutoSizeCells(firstRow, firstSub, lastRow, lastSub, 0, 0, -1, -1, kinds);
    if (right)
        (void)AutoSizeCells(firstRow, firstSub, lastRow, lastSub, kPivotRight, 0, kPivotRight, -1, kinds);
}

void Cy_Grid::MeasureColsDown(int32_t firstPivot, int32_t firstCol, int32_t lastPivot, int32_t lastCol, int head,
                              int summ, int32_t kinds)
{
    if (head)
        (void)AutoSizeCells(kRowHead, 0, kRowHead, -1, firstPivot, firstCol, lastPivot, lastCol, kinds);
    (void)AutoSizeCells(0, 0, -1, -1, firstPivot, firstCol, lastPivot, lastCol, kinds);
    if (summ)
        (void)AutoSizeCells(kRowSumm, 0, kRowSumm, -1, firstPivot, firstCol, lastPivot, lastCol, kinds);
}

int32_t Cy_Grid::AutoSizeAll(int head, int summ, int left, int right)
{
    const int32_t kinds = m_layoutFlags.m_nAutoSizingType;
    if (!kinds)
        return 0;
    PrepareRealSizeStore(true);
    const bool body = (head != 0) == (summ != 0);
    if (head)
        MeasureRowsAcross(kRowHead, 0, kRowHead, -1, left, right, kinds);
    if (body)
        MeasureRowsAcross(0, 0, -1, -1, left, right, kinds);
    if (summ)
        MeasureRowsAcross(kRowSumm, 0, kRowSumm, -1, left, right, kinds);
    if (kinds & kHeights) {
        if (head)
            (void)ApplyAutoSizeRows(kRowHead, 0, kRowHead, -1, 1);
        if (body)
            (void)ApplyAutoSizeRows(0, 0, -1, -1, AutoSizeReplaceRows());
        if (summ)
            (void)ApplyAutoSizeRows(kRowSumm, 0, kRowSumm, -1, 1);
    }
    if (kinds & kWidths) {
        if (left)
            (void)ApplyAutoSizeCols(kPivotLeft, 0, kPivotLeft, -1, 1);
        if ((left != 0) == (right != 0))
            (void)ApplyAutoSizeCols(0, 0, -1, -1, 1);
        if (right)
            (void)ApplyAutoSizeCols(kPivotRight, 0, kPivotRight, -1, 1);
    }
    return 1;
}

int32_t Cy_Grid::AutoSizeRowRange(int32_t row, int32_t firstSubRow, int32_t count, int left, int right)
{
    if (count == 0 || row < kRowSumm || !m_pRows)
        return 0;
    PrepareRealSizeStore(true);
    const int32_t first = std::max(firstSubRow, 0), last = count < 0 ? -1 : first + count - 1;
    MeasureRowsAcross(row, first, row, last, left, right, kHeights);
    (void)ApplyAutoSizeRows(row, first, row, last, row >= 0 ? AutoSizeReplaceRows() : 1);
    return 1;
}

int32_t Cy_Grid::AutoSizeRows(int32_t first, int32_t count, int left, int right)
{
    if (count == 0 || first < kRowSumm)
        return 0;
    if (first < 0)
        return AutoSizeRowRange(first, 0, -1, left, right);
    PrepareRealSizeStore(true);
    const int32_t last = count < 0 ? -1 : first + count - 1;
    MeasureRowsAcross(first, 0, last, -1, left, right, kHeights);
    (void)ApplyAutoSizeRows(first, 0, last < 0 ? m_nRowCount - 1 : std::min(last, m_nRowCount - 1), -1,
                            AutoSizeReplaceRows());
    return 1;
}

int32_t Cy_Grid::AutoSizeColRange(int32_t pivot, int32_t firstCol, int32_t count, int head, int summ)
{
    if (count == 0 || pivot < kPivotRight || !m_pCols)
        return 0;
    PrepareRealSizeStore(true);
    const int32_t first = std::max(firstCol, 0), last = count < 0 ? -1 : first + count - 1;
    MeasureColsDown(pivot, first, pivot, last, head, summ, kWidths);
    (void)ApplyAutoSizeCols(pivot, first, pivot, last, 1);
    return 1;
}

int32_t Cy_Grid::AutoSizeCols(int32_t first, int32_t count, int head, int summ)
{
    if (count == 0 || first < kPivotRight)
        return 0;
    if (first < 0)
        return AutoSizeColRange(first, 0, -1, head, summ);
    PrepareRealSizeStore(true);
    const int32_t last = count < 0 ? -1 : first + count - 1;
    MeasureColsDown(first, 0, last, -1, head, summ, kWidths);
    (void)ApplyAutoSizeCols(first, 0, last < 0 ? m_nPivotCount - 1 : std::min(last, m_nPivotCount - 1), -1, 1);
    return 1;
}

// The reset's measuring steps. Band-wide after a format load or a layout
// request; the rows and columns listed by the dataset handlers and the
// script methods otherwise. A listed pair is (first, count) or (first,
// -(entry + 1)) for one sub-row or column, so that entry 0 stays apart
// from an empty count.
int32_t Cy_Grid::ApplyStylesAndMeasure(int)
{
    m_wLayoutStatus.Set(kStepAutoSize);
    if (!m_layoutFlags.m_nAutoSizingType)
        return 0;
    (void)GetGridStyle(0);
    (void)GetBandStyle(0);
    const int32_t bands = m_nAutoSizeBandType;
    return AutoSizeAll(bands & kBandHeadBit, bands & kBandSummBit, bands & kBandLeftBit, bands & kBandRightBit);
}

int32_t Cy_Grid::ApplyChangedSizes(int)
{
    if (!m_nAutoSizingType || (m_rangesAutoSizeRow.empty() && m_rangesAutoSizeCol.empty()))
        return 0;
    (void)GetGridStyle(1);
    (void)GetBandStyle(1);
    const int32_t bands = m_nAutoSizeBandType;
    for (size_t i = 0; i + 1 < m_rangesAutoSizeRow.size(); i += 2) {
        const int32_t first = m_rangesAutoSizeRow[i], count = m_rangesAutoSizeRow[i + 1];
        if (count > 0)
            (void)AutoSizeRows(first, count, bands & kBandLeftBit, bands & kBandRightBit);
        else if (count < 0)
            (void)AutoSizeRowRange(first, -count - 1, 1, bands & kBandLeftBit, bands & kBandRightBit);
    }
    for (size_t i = 0; i + 1 < m_rangesAutoSizeCol.size(); i += 2) {
        const int32_t first = m_rangesAutoSizeCol[i], count = m_rangesAutoSizeCol[i + 1];
        if (count > 0)
            (void)AutoSizeCols(first, count, bands & kBandHeadBit, bands & kBandSummBit);
        else if (count < 0)
            (void)AutoSizeColRange(first, -count - 1, 1, bands & kBandHeadBit, bands & kBandSummBit);
    }
    return 1;
}

// --- the script methods ----------------------------------------------------------------------------

namespace {

int32_t SizingTypeOf(const Cy_Variant& value)
{
    const Cy_XString type = value.Deref().ToString();
    return g_Enum_GridAutoSizingType.ConvToValue(type.GetString() ? type.GetString() : "", kHeights);
}

int32_t RecordTotal(const Cy_CellLongArray& sizes, int32_t record, int32_t entry)
{
    if (entry >= 0)
        return sizes.GetSize(record, entry, kMap);
    int64_t total = 0;
    for (int32_t e = 0; e < sizes.GetPerRecord(); ++e)
        total += std::max(0, sizes.GetSize(record, e, kMap));
    return Clamp32(total);
}

}  // namespace

int32_t Cy_Grid::CurrentRowHeight(int32_t row, int32_t subRow) const
{
    const Cy_CellLongArray& sizes = row == kRowHead ? *m_pHeadRowSizes : row == kRowSumm ? *m_pSummRowSizes
                                                                                         : *m_pBodyRowSizes;
    return RecordTotal(sizes, row < 0 ? 0 : row, subRow);
}

int32_t Cy_Grid::CurrentColWidth(int32_t pivot, int32_t col) const
{
    const Cy_CellLongArray& sizes = pivot == kPivotLeft ? *m_pLeftColSizes : pivot == kPivotRight ? *m_pRightColSizes
                                                                                                   : *m_pBodyColSizes;
    return RecordTotal(sizes, pivot < 0 ? 0 : pivot, col);
}

int32_t Cy_Grid::method_autoSizeRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(false);
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    const int32_t type = SizingTypeOf(args[0]);
    int32_t row = args[1].ToInt32();
    const int32_t subRow = argc >= 3 ? args[2].ToInt32() : -1;
    int32_t last = m_nRowCount - 1;
    if (argc >= 4 && !args[3].ToBoolean()) {
        row = row >= 0 ? GetRealRow(row) : row;
        last = last >= 0 ? GetRealRow(last) : last;
    }
    // Band codes, or a row the data has: one past the last would have the
    // measuring read beyond it.
    if (subRow != kNoRow && row != kRowHead && row != kRowSumm && (row < 0 || row > last))
        return kOutOfRange;
    const int32_t savedType = m_nAutoSizingType, savedPass = m_layoutFlags.m_nAutoSizingType;
    m_nAutoSizingType |= type;
    m_layoutFlags.m_nAutoSizingType |= type;
    int32_t oldHeight = -1, newHeight = -1;
    if ((type & kHeights) && (m_bSizePerRow || row < 0)) {
        oldHeight = CurrentRowHeight(row, subRow);
        m_rangesAutoSizeRow.push_back(row);
        m_rangesAutoSizeRow.push_back(subRow < 0 ? 1 : -(subRow + 1));
        const int32_t done = RequestReset64(14);
        m_rangesAutoSizeRow.clear();
        newHeight = CurrentRowHeight(row, subRow);
        result = Cy_Variant(done == 0);
    } else {
        (void)RequestReset1(6);
    }
    m_nAutoSizingType = savedType;
    m_layoutFlags.m_nAutoSizingType = savedPass;
    const int32_t band = row >= 0 ? 0 : row;
    (void)FireRealSizeEvent(2, row, subRow, subRow >= 0 ? SubRow2FmtRow(band, subRow) : -1, oldHeight, newHeight);
    return 0;
}

int32_t Cy_Grid::method_autoSizeCol(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(false);
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    const int32_t type = SizingTypeOf(args[0]);
    int32_t pivot = 0, col = 0, formatCol = -1;
    bool areaCol = false;
    if (argc == 2) {
        formatCol = args[1].ToInt32();
        pivot = GetBandPvtFormatCol(formatCol);
        col = formatCol;
    } else {
        pivot = args[1].ToInt32();
        col = args[2].ToInt32();
        areaCol = argc >= 4 && args[3].ToBoolean();
    }
    if (areaCol || col < 0) {
        formatCol = PvtCol2FmtCol(pivot, col);
    } else {
        formatCol = col;
        col = FmtCol2PvtCol(col);
    }
    // Past the last pivot there is nothing to measure either.
    if (pivot != kNoPivot && (pivot < kPivotRight || pivot >= std::max(m_nPivotCount, 1)))
        return kOutOfRange;
    const int32_t savedType = m_nAutoSizingType;
    m_nAutoSizingType |= type;
    m_layoutFlags.m_nAutoSizingType = m_nAutoSizingType;
    int32_t oldWidth = -1, newWidth = -1;
    if (type & kWidths) {
        if (pivot == kNoPivot && col == -1) {
            result = Cy_Variant(RequestReset1(8) == 0);
        } else if (pivot != kNoPivot) {
            oldWidth = CurrentColWidth(pivot, col);
            // Every band takes part: a column fits its head and summary
            // texts as well as its body.
            const int32_t bands = m_nAutoSizeBandType;
            m_nAutoSizeBandType |= kBandHeadBit | kBandSummBit;
            m_rangesAutoSizeCol.push_back(pivot);
            m_rangesAutoSizeCol.push_back(col < 0 ? 1 : -(col + 1));
            const int32_t done = RequestReset64(14);
            m_rangesAutoSizeCol.clear();
            m_nAutoSizeBandType = bands;
            newWidth = CurrentColWidth(pivot, col);
            result = Cy_Variant(done == 0);
        }
    }
    m_nAutoSizingType = savedType;
    m_layoutFlags.m_nAutoSizingType = savedType;
    (void)FireRealSizeEvent(1, pivot, col, formatCol, oldWidth, newWidth);
    return 0;
}
