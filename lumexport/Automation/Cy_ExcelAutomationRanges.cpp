// The driver's range operations: selecting a range of the current
// worksheet, and on it selecting, formatting, writing values and sizes,
// copying, clearing and pasting.
//
// These run once per cell or band of an export, so each call site keeps
// its member's cache entry in a slot of its own and skips the table
// search after its first call.
#include "lumexport/Automation/Cy_ExcelAutomation.h"

#include "Automation/Cy_DispArgs_p.h"
#include "lumexport/Automation/Cy_DispIdCache.h"

#include "platform/com/OleAuto.h"

#include <algorithm>

using namespace cy_excel;

namespace {

// Before version 12 a sheet has 65536 rows and 256 columns.
constexpr int32_t kFirstLargeGridVersion = 12;
constexpr int32_t kSmallGridLastRow = 65535;
constexpr int32_t kSmallGridLastColumn = 255;

}  // namespace

int32_t Cy_ExcelAutomation::SelectRange(const Cy_XString& cell1, const Cy_XString& cell2, int32_t merge)
{
    static Cy_DispIdSlot rangeSlot;
    static Cy_DispIdSlot mergeSlot;
    if (!m_worksheet)
        return -1;
    // cell1 is the first positional parameter: given last.
    Cy_DispArgs<2> args;
    if (!args.Text(0, cell2) || !args.Text(1, cell1))
        return E_OUTOFMEMORY;
    IDispatch* range = nullptr;
    if (const int32_t hr = GetObject(m_worksheet, kWorkSheet, "Range", args.Values(), 2, range, &rangeSlot); hr != 0)
        return hr;
    if (!range) {
        Report("Invalid IDispatch::Invoke(WorkSheet.Range)", true);
        return -1;
    }
    Adopt(m_range, range);
    if (merge)
        return Call(m_range, kRange, "Merge", nullptr, 0, &mergeSlot);
    return 0;
}

int32_t Cy_ExcelAutomation::SelectCell(int32_t row, int32_t column)
{
    const Cy_XString cell = CellReference(row, column);
    return SelectRange(cell, cell, 0);
}

// Only the end corner is limited: the start is where the caller writes.
int32_t Cy_ExcelAutomation::SelectArea(int32_t row1, int32_t row2, int32_t column1, int32_t column2, int32_t merge)
{
    int32_t version = -1;
    GetVersion(version);
    if (version < kFirstLargeGridVersion) {
        row2 = std::min(row2, kSmallGridLastRow);
        column2 = std::min(column2, kSmallGridLastColumn);
    }
    return SelectRange(CellReference(row1, column1), CellReference(row2, column2), merge);
}

// An export selects its first range once; later ranges are written
// without moving the selection.
int32_t Cy_ExcelAutomation::RangeSelect()
{
    if (m_rangeSelected)
        return 0;
    if (!m_range)
        return -1;
    if (const int32_t hr = Call(m_range, kRange, "Select"); hr != 0)
        return hr;
    m_rangeSelected = 1;
    return 0;
}

int32_t Cy_ExcelAutomation::RangeActivate()
{
    if (!m_range)
        return -1;
    return Call(m_range, kRange, "Activate");
}

int32_t Cy_ExcelAutomation::SetHorizontalAlignment(int32_t value)
{
    static Cy_DispIdSlot slot;
    if (!m_range)
        return -1;
    Cy_DispArgs<1> arg;
    arg.Int(0, value);
    return Put(m_range, kRange, "HorizontalAlignment", arg[0], &slot);
}

int32_t Cy_ExcelAutomation::SetVerticalAlignment(int32_t value)
{
    static Cy_DispIdSlot slot;
    if (!m_range)
        return -1;
    Cy_DispArgs<1> arg;
    arg.Int(0, value);
    return Put(m_range, kRange, "VerticalAlignment", arg[0], &slot);
}

int32_t Cy_ExcelAutomation::SetInteriorColor(int32_t color)
{
    static Cy_DispIdSlot interiorSlot;
    static Cy_DispIdSlot colorSlot;
    if (!m_range)
        return -1;
    IDispatch* interior = nullptr;
    if (const int32_t hr = GetObject(m_range, kRange, "Interior", nullptr, 0, interior, &interiorSlot); hr != 0)
        return hr;
    if (!interior) {
        Report("Invalid IDispatch::Invoke(Range.Interior)", true);
        return -1;
    }
    Cy_DispArgs<1> arg;
    arg.Int(0, color);
    const int32_t hr = Put(interior, kInterior, "Color", arg[0], &colorSlot);
    interior->Release();
    return hr;
}

int32_t Cy_ExcelAutomation::SetBorderLineStyle(int32_t style)
{
    static Cy_DispIdSlot bordersSlot;
    static Cy_DispIdSlot lineStyleSlot;
    if (!m_range)
        return -1;
    IDispatch* borders = nullptr;
    if (const int32_t hr = GetObject(m_range, kRange, "Borders", nullptr, 0, borders, &bordersSlot); hr != 0)
        return hr;
    if (!borders) {
        Report("Invalid IDispatch::Invoke(Range.Borders)", true);
        return -1;
    }
    Cy_DispArgs<1> arg;
    arg.Int(0, style);
    const int32_t hr = Put(borders, kBorder, "LineStyle", arg[0], &lineStyleSlot);
    borders->Release();
    return hr;
}

// Every member is put, a refused one included; the answer is the last's.
int32_t Cy_ExcelAutomation::SetFont(const Cy_ExcelFont& font)
{
    static Cy_DispIdSlot fontSlot;
    static Cy_DispIdSlot nameSlot;
    static Cy_DispIdSlot colorSlot;
    static Cy_DispIdSlot sizeSlot;
    static Cy_DispIdSlot boldSlot;
    static Cy_DispIdSlot italicSlot;
    static Cy_DispIdSlot strikethroughSlot;
    constexpr int32_t kBold = 1;
    constexpr int32_t kItalic = 2;
    constexpr int32_t kStrikethrough = 4;
    if (!m_range)
        return -1;
    IDispatch* object = nullptr;
    if (const int32_t hr = GetObject(m_range, kRange, "Font", nullptr, 0, object, &fontSlot); hr != 0)
        return hr;
    if (!object) {
        Report("Invalid IDispatch::Invoke(Range.Font)", true);
        return -1;
    }
    Cy_DispArgs<6> values;
    if (!values.Text(0, font.name)) {
        object->Release();
        return E_OUTOFMEMORY;
    }
    values.Int(1, font.color);
    values.Int(2, font.size);
    values.Int(3, (font.style & kBold) ? 1 : 0);
    values.Int(4, (font.style & kItalic) ? 1 : 0);
    values.Int(5, (font.style & kStrikethrough) ? 1 : 0);
    Put(object, kFont, "Name", values[0], &nameSlot);
    Put(object, kFont, "Color", values[1], &colorSlot);
    Put(object, kFont, "Size", values[2], &sizeSlot);
    Put(object, kFont, "Bold", values[3], &boldSlot);
    Put(object, kFont, "Italic", values[4], &italicSlot);
    const int32_t hr = Put(object, kFont, "Strikethrough", values[5], &strikethroughSlot);
    object->Release();
    return hr;
}

int32_t Cy_ExcelAutomation::SetNumberFormat(const Cy_XString& text)
{
    static Cy_DispIdSlot slot;
    if (!m_range)
        return -1;
    Cy_DispArgs<1> value;
    if (!value.Text(0, text))
        return E_OUTOFMEMORY;
    return Put(m_range, kRange, "NumberFormat", value[0], &slot);
}

int32_t Cy_ExcelAutomation::SetValue(const Cy_XString& text)
{
    static Cy_DispIdSlot slot;
    if (!m_range)
        return -1;
    if (text.IsEmpty())
        return 0;
    Cy_DispArgs<1> value;
    if (!value.Text(0, text))
        return E_OUTOFMEMORY;
    return Put(m_range, kRange, "Value", value[0], &slot);
}

int32_t Cy_ExcelAutomation::SetColumnWidth(double width)
{
    static Cy_DispIdSlot slot;
    if (!m_range)
        return -1;
    Cy_DispArgs<1> value;
    value.Double(0, width);
    return Put(m_range, kRange, "ColumnWidth", value[0], &slot);
}

int32_t Cy_ExcelAutomation::SetRowHeight(double height)
{
    static Cy_DispIdSlot slot;
    if (!m_range)
        return -1;
    Cy_DispArgs<1> value;
    value.Double(0, height);
    return Put(m_range, kRange, "RowHeight", value[0], &slot);
}

int32_t Cy_ExcelAutomation::RangeCopy()
{
    if (!m_range)
        return -1;
    return Call(m_range, kRange, "Copy");
}

int32_t Cy_ExcelAutomation::RangeClear()
{
    if (!m_range)
        return -1;
    return Call(m_range, kRange, "Clear");
}

int32_t Cy_ExcelAutomation::PasteValues()
{
    if (!m_range)
        return -1;
    Cy_DispArgs<1> kind;
    kind.Int(0, xlPasteValues);
    return Call(m_range, kRange, "PasteSpecial", kind.Values(), 1);
}

// The clipboard's owner may still be placing the data: the paste waits
// a moment first. The kind goes as the named first parameter.
int32_t Cy_ExcelAutomation::PasteAll()
{
    if (!m_range)
        return -1;
    SettlePause();
    Cy_DispArgs<1> kind;
    kind.Int(0, xlPasteAll);
    static constexpr int32_t kNamedFirst = DISPID_PROPERTYPUT;
    const int32_t hr = InvokeByName(m_range, kRange, "PasteSpecial", DISPATCH_METHOD, &kNamedFirst, nullptr,
                                    kind.Values(), 1);
    return FAILED(hr) ? hr : 0;
}
