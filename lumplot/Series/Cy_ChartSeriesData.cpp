// What a series reads row by row (values, texts, selection) and the six
// script methods that read and change its selection. A row is a row of the
// chart's bound dataset; the chart evaluates a binding or an expression for
// it, so every query asks afresh and keeps nothing.
#include "lumplot/Series/Cy_ChartSeries.h"

#include "lumplot/Chart/Cy_Chart.h"

#include "lumdata/Cy_Dataset.h"

namespace {

constexpr int32_t kWrongArgumentCount = static_cast<int32_t>(0x8500012b);
constexpr int32_t kNotAnInteger = 0x05000001;
constexpr int32_t kRowOutOfRange = 0x05000002;
constexpr int32_t kNoBinding = static_cast<int32_t>(0x85000002);

bool HasNoValue(const Cy_Variant& value)
{
    return value.IsEmpty() || value.IsNull();
}

}  // namespace

Cy_Variant Cy_ChartSeries::RowValue(Cy_BindExprProperty& source, int row)
{
    Cy_Variant value;
    if (m_chart)
        (void)source.GetRealVariant(m_chart, value, row, -1);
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
    value = 0;
    if (!data.isSetted())
        return false;
    const Cy_Variant raw = RowValue(data, row);
    if (HasNoValue(raw.Deref()))
        return false;
    value = raw.Deref().ToDouble();
    return true;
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
    if (!selectdata.isSetted())
        return m_select;
    return RowValue(selectdata, row).Deref().ToBoolean() != 0;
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
    if (!args[0].Deref().IsCompatibleToInteger()) {
        (void)result.SetNULL();
        return kNotAnInteger;
    }
    m_select = args[0].Deref().ToBoolean() != 0;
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
    result = old;
    return 0;
}

int32_t Cy_ChartSeries::CheckRow(const Cy_Variant& arg, int& row, Cy_Variant& result)
{
    if (!arg.Deref().IsCompatibleToInteger()) {
        (void)result.SetNULL();
        return kNotAnInteger;
    }
    row = arg.Deref().ToInt32();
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
    Cy_Variant value;
    value.Set(int32_t(selected ? 1 : 0));
    // An expression has no column: nothing is stored.
    if (m_chart)
        (void)selectdata.SetBindValue(m_chart, value, row, -1);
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
    if (!args[1].Deref().IsCompatibleToInteger()) {
        (void)result.SetNULL();
        return kNotAnInteger;
    }
    int row = 0;
    if (const int32_t error = CheckRow(args[0], row, result))
        return error;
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
    const bool old = RowValue(selectdata, row).Deref().ToBoolean() != 0;
    (void)WriteSelection(row, !old);
    result = old;
    return 0;
}
