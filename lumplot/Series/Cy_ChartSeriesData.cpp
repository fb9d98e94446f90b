// What a series reads row by row (values, texts, selection) and the six
// script methods that read and change its selection. A row is a row of the
// chart's bound dataset; the chart evaluates a binding or an expression for
// it, so every query asks afresh and keeps nothing; only within a drawing
// pass, the column a plain binding reads is found once for all its rows.
#include "lumplot/Series/Cy_ChartSeries.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"
#include "lumplot/Series/SeriesDrawInfo.h"

#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <cstdint>

namespace {

// The codes the script methods return; 0 is success. Two have the top bit set and are negative as
// int32_t, the other two are positive, so a caller must test for nonzero, not for less than zero.
constexpr int32_t kWrongArgumentCount = static_cast<int32_t>(0x8500012b);
constexpr int32_t kNotAnInteger = 0x05000001;
constexpr int32_t kRowOutOfRange = 0x05000002;
constexpr int32_t kNoBinding = static_cast<int32_t>(0x85000002);

// Takes a value that is already dereferenced. A stored 0 is a value and passes as one.
bool HasNoValue(const Cy_Variant& value)
{
    return value.IsEmpty() || value.IsNull();
}

}  // namespace

// Evaluates afresh on each call. The evaluation's return code is dropped, so a failure shows only
// in what the variant holds; callers dereference the answer before they test or convert it.
Cy_Variant Cy_ChartSeries::RowValue(Cy_BindExprProperty& source, int row)
{
    Cy_Variant value;
    if (m_chart)
        (void)source.GetRealVariant(CyChartComponentOf(m_chart), value, row, -1);
    else
        (void)value.SetNULL();
    return value;
}

int Cy_ChartSeries::GetRowCount() const
{
    return m_dataset ? m_dataset->GetRowCount() : 0;
}

bool Cy_ChartSeries::GetItemValue(int row, double& value)
{
    // Cleared first, so that each path answering false leaves 0 behind.
    value = 0;
    if (!data.isSetted())
        return false;
    Cy_Variant raw;
    // BeginRowStylePass sets m_passRows only when data is a plain column binding, so the cell read
    // here needs no evaluation by the chart.
    if (m_passRows)
        (void)m_passRows->GetColumn(row, m_passColumn, raw, -1);
    else
        raw = RowValue(data, row);
    if (HasNoValue(raw.Deref()))
        return false;
    value = raw.Deref().ToDouble();
    return true;
}

void Cy_ChartSeries::GetItemValues(int first, int count, double* values, uint8_t* has)
{
    if (count <= 0 || !values || !has)
        return;
    // An unset data goes to the loop below instead, where each row gets has 0 and value 0.
    if (m_passRows && data.isSetted()) {
        (void)m_passRows->GetColumnNumbers(first, count, m_passColumn, values, has, -1);
        return;
    }
    for (int k = 0; k < count; ++k) {
        // Added in 64 bits so the row cannot wrap: with first 2147483647 and count 2, k = 1 gives
        // 2147483648, which is reported as a row without a value.
        const int64_t row = int64_t(first) + k;
        values[k] = 0;
        has[k] = row <= INT32_MAX && GetItemValue(int(row), values[k]) ? 1 : 0;
    }
}

int Cy_ChartSeries::GetItemText(int row, Cy_XString& text)
{
    if (!m_chart)
        return 0;
    text = RowValue(datatext, row).Deref().ToString();
    return 1;
}

bool Cy_ChartSeries::IsItemSelected(int row)
{
    // The fall-back depends on selectdata being set at all, not on what the row's cell holds; once
    // it is set, m_select no longer counts here.
    if (!selectdata.isSetted())
        return m_select;
    return RowValue(selectdata, row).Deref().ToBoolean() != 0;
}

int32_t Cy_ChartSeries::GetItemSelectIndent(int row)
{
    const auto scalarOf = [](Cy_Object* object) {
        return object && object->IsInstanceOf(Cy_Scalar::_TypeCode()) ? static_cast<Cy_Scalar*>(object) : nullptr;
    };
    Cy_Variant held;
    if (m_chart)
        (void)selectindent.GetRealValue(CyChartComponentOf(m_chart), held, row, -1);
    // Holds a reference while scalar, a raw pointer, may point at the row's object.
    Cy_ObjectPtr keep(held.Deref().ToObject());
    Cy_Scalar* scalar = scalarOf(keep.Get());
    // A row whose binding gave nothing leaves the value at its default:
    // the style sheets decide then.
    if (!scalar || scalar->ChkDefault())
        scalar = CyStyleValueOf<Cy_Scalar>(*this, selectindent, "selectindent");
    return scalar ? scalar->GetValue().Deref().ToInt32() : 0;
}

int32_t Cy_ChartSeries::GetMaxSelectIndent(int count)
{
    // Starting at 0 drops negative indents and answers 0 for a count of 0 or less: indents -3, 5
    // and 2 give 5. Each row costs its own evaluation.
    int32_t largest = 0;
    for (int row = 0; row < count; ++row)
        largest = std::max(largest, GetItemSelectIndent(row));
    return largest;
}

int Cy_ChartSeries::GetDataRange(SeriesDrawInfo* info) const
{
    if (!info || !m_chart)
        return 0;
    m_chart->GetCategoryRange(info->first, info->last);
    // In 64 bits: a view of the whole 32-bit range has no 32-bit count.
    const int64_t count = int64_t(info->last) - info->first + 1;
    // A range of 0 to 9 counts 10; the whole 32-bit range counts 4294967296 and is held at
    // 2147483647. A last below first is not raised to 0.
    info->visibleCount = int32_t(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
    info->firstDataIndex = 0;
    // Without rows this is -1, below firstDataIndex, so a loop from first to last runs no turn.
    info->lastDataIndex = GetRowCount() - 1;
    info->dataCount = GetRowCount();
    return 1;
}

int Cy_ChartSeries::GetSeriesOrdinals(SeriesDrawInfo* info) const
{
    Cy_ChartSeriesSet* set = m_chart ? m_chart->GetSeriesSet() : nullptr;
    if (!info || !set)
        return 0;
    info->seriesCount = set->GetSeriesCount();
    // This index and the ordinal below are the numbers last stored through SetNumbers, while the
    // two counts are asked of the set now.
    info->seriesIndex = m_seriesIndex;
    info->barSeriesCount = set->CountBarSeries();
    info->barOrdinal = m_typeOrdinal;
    return 1;
}

int Cy_ChartSeries::GetValueRuler(AxisScale* scale) const
{
    if (!scale || !m_chart)
        return 0;
    return m_chart->ComputeValueScale(m_yAxis, scale);
}

// --- the selection methods ------------------------------------------------------------------

int32_t Cy_ChartSeries::method_getSelect(const Cy_Variant*, int, Cy_Variant& result)
{
    result = m_select;
    return 0;
}

int32_t Cy_ChartSeries::method_setSelect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args) {
        result = false;
        return kWrongArgumentCount;
    }
    // A wrong type answers NULL, a wrong count false; both leave the selection as it was.
    if (!args[0].Deref().IsCompatibleToInteger()) {
        (void)result.SetNULL();
        return kNotAnInteger;
    }
    m_select = args[0].Deref().ToBoolean() != 0;
    // Lays out even when the flag did not change, and also while the series is being set up.
    RelayoutAlways();
    result = true;
    return 0;
}

int32_t Cy_ChartSeries::method_toggleSelect(const Cy_Variant*, int argc, Cy_Variant& result)
{
    if (argc != 0) {
        result = false;
        return kWrongArgumentCount;
    }
    const bool old = m_select;
    m_select = !old;
    RelayoutAlways();
    // Answers the state before the call: an unselected series becomes selected and the result is
    // false.
    result = old;
    return 0;
}

// On success result is left for the caller to fill. On an error it is already set, so the caller
// only returns the code.
int32_t Cy_ChartSeries::CheckRow(const Cy_Variant& arg, int& row, Cy_Variant& result)
{
    if (!arg.Deref().IsCompatibleToInteger()) {
        (void)result.SetNULL();
        return kNotAnInteger;
    }
    row = arg.Deref().ToInt32();
    // With 5 rows, 0 to 4 pass and 5 fails. Without a dataset the count is 0 and no row passes.
    if (row < 0 || row >= GetRowCount()) {
        (void)result.SetNULL();
        return kRowOutOfRange;
    }
    return 0;
}

int32_t Cy_ChartSeries::method_getSelectData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args) {
        (void)result.SetNULL();
        return kWrongArgumentCount;
    }
    int row = 0;
    if (const int32_t error = CheckRow(args[0], row, result))
        return error;
    // No fall-back to select: an empty selectdata reads false.
    result = RowValue(selectdata, row).Deref().ToBoolean() != 0;
    return 0;
}

void Cy_ChartSeries::WriteSelectData(int row, bool selected)
{
    // The selection is stored as the integer 1 or 0, not as a boolean. No layout is asked for
    // here; WriteSelection adds that for the script methods.
    Cy_Variant value;
    value.Set(int32_t(selected ? 1 : 0));
    // An expression has no column: nothing is stored.
    if (m_chart)
        (void)selectdata.SetBindValue(CyChartComponentOf(m_chart), value, row, -1);
}

int32_t Cy_ChartSeries::WriteSelection(int row, bool selected)
{
    WriteSelectData(row, selected);
    RelayoutAlways();
    return 0;
}

int32_t Cy_ChartSeries::method_setSelectData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2 || !args) {
        result = false;
        return kWrongArgumentCount;
    }
    // The value is tested before the row, so a call with both wrong gets kNotAnInteger rather than
    // kRowOutOfRange.
    if (!args[1].Deref().IsCompatibleToInteger()) {
        (void)result.SetNULL();
        return kNotAnInteger;
    }
    int row = 0;
    if (const int32_t error = CheckRow(args[0], row, result))
        return error;
    // Comes after the row test: a bad row is reported even when selectdata has no source.
    if (!HasSelectSource()) {
        (void)result.SetNULL();
        return kNoBinding;
    }
    (void)WriteSelection(row, args[1].Deref().ToBoolean() != 0);
    result = true;
    return 0;
}

int32_t Cy_ChartSeries::method_toggleSelectData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args) {
        result = false;
        return kWrongArgumentCount;
    }
    int row = 0;
    if (const int32_t error = CheckRow(args[0], row, result))
        return error;
    if (!HasSelectSource()) {
        (void)result.SetNULL();
        return kNoBinding;
    }
    // Read before the write, because the result is the row's earlier state and the new one is its
    // opposite.
    const bool old = RowValue(selectdata, row).Deref().ToBoolean() != 0;
    (void)WriteSelection(row, !old);
    result = old;
    return 0;
}
