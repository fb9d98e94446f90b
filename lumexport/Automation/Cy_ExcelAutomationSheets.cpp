// The driver's worksheet operations: counting, picking by index or name,
// naming, adding, activating and deleting the sheets of the current
// workbook.
//
// A pick that fails keeps the worksheet the driver held before; the
// operations that go on to change the picked sheet (delete) therefore act
// only on a pick that succeeded, never on the sheet held before it.
#include "lumexport/Automation/Cy_ExcelAutomation.h"

#include "Automation/Cy_DispArgs_p.h"
#include "lumexport/Automation/Cy_DispIdCache.h"

#include "platform/com/OleAuto.h"

using namespace cy_excel;

int32_t Cy_ExcelAutomation::GetSheetCount(int32_t& count)
{
    count = 0;
    if (!m_sheets)
        return -1;
    Cy_DispResult result;
    const int32_t hr =
        InvokeByName(m_sheets, kWorkSheets, "Count", DISPATCH_PROPERTYGET, nullptr, result.Out(), nullptr, 0);
    if (FAILED(hr))
        return hr;
    count = IntOf(result.Value());
    return 0;
}

int32_t Cy_ExcelAutomation::SelectSheetByIndex(int32_t index)
{
    if (!m_workbook)
        return -1;
    Cy_DispArgs<1> args;
    args.Int(0, index);
    IDispatch* sheet = nullptr;
    if (const int32_t hr = GetObject(m_workbook, kWorkBook, "WorkSheets", args.Values(), 1, sheet); hr != 0)
        return hr;
    if (!sheet) {
        Report(Cy_XString("Invalid IDispatch::Invoke(WorkBook.WorkSheets(") + Cy_XString::FromInteger(index) + ")))",
               true);
        return -1;
    }
    Adopt(m_worksheet, sheet);
    return 0;
}

int32_t Cy_ExcelAutomation::SelectSheetByName(const Cy_XString& name)
{
    if (!m_application)
        return -1;
    Cy_DispArgs<1> args;
    if (!args.Text(0, name))
        return E_OUTOFMEMORY;
    IDispatch* sheet = nullptr;
    if (const int32_t hr = GetObject(m_application, kApplication, "Sheets", args.Values(), 1, sheet); hr != 0)
        return hr;
    if (!sheet) {
        Report(Cy_XString("Invalid IDispatch::Invoke(Application.Sheets(") + name + ")))", true);
        return -1;
    }
    Adopt(m_worksheet, sheet);
    return 0;
}

int32_t Cy_ExcelAutomation::RenameSheet(const Cy_XString& name)
{
    if (!m_worksheet)
        return -1;
    Cy_DispArgs<1> value;
    if (!value.Text(0, name))
        return E_OUTOFMEMORY;
    return Put(m_worksheet, kWorkSheet, "Name", value[0]);
}

// The new sheet goes after the last one. A name the application refuses
// takes the new sheet away again: a sheet under another name than the one
// asked for would be written to as if it were that one.
int32_t Cy_ExcelAutomation::AddSheet(const Cy_XString& name)
{
    if (!m_workbook || !m_sheets)
        return -1;
    int32_t count = 0;
    GetSheetCount(count);
    Cy_DispResult result;
    if (count > 0) {
        Cy_DispArgs<1> args;
        args.Int(0, count);
        IDispatch* last = nullptr;
        if (const int32_t hr = GetObject(m_workbook, kWorkBook, "WorkSheets", args.Values(), 1, last); hr != 0)
            return hr;
        if (!last) {
            Report("Invalid IDispatch::Invoke(WorkSheets.Item(last))", true);
            return -1;
        }
        args.Object(0, last);
        const char* names[] = {"Add", "After"};
        int32_t ids[2] = {0, 0};
        if (const int32_t hr = Cy_DispIdCache::FetchIds(m_sheets, names, 2, ids); FAILED(hr)) {
            Report("Get Dispatch ID failed ", false);
            return hr;
        }
        const int32_t hr = InvokeById(m_sheets, ids[0], kWorkSheets, "Add", DISPATCH_METHOD, &ids[1], result.Out(),
                                      args.Values(), 1);
        if (FAILED(hr))
            return hr;
    } else {
        const int32_t hr =
            InvokeByName(m_sheets, kWorkSheets, "Add", DISPATCH_METHOD, nullptr, result.Out(), nullptr, 0);
        if (FAILED(hr))
            return hr;
    }
    if (result.Value().vt != VT_DISPATCH || !result.Value().pdispVal) {
        Report("Invalid IDispatch::Invoke(WorkSheets.Add(xlWorkSheet))", true);
        return -1;
    }
    result.Value().pdispVal->AddRef();
    Adopt(m_worksheet, result.Value().pdispVal);
    if (const int32_t hr = RenameSheet(name); hr != 0) {
        Call(m_worksheet, kWorkSheet, "Delete");
        ReleaseRef(m_worksheet);
        return hr;
    }
    return 0;
}

int32_t Cy_ExcelAutomation::UseSheet(const Cy_XString& name, int32_t activate)
{
    ReleaseRef(m_worksheet);
    SelectSheetByName(name);
    if (!m_worksheet)
        AddSheet(name);
    if (!m_worksheet || !m_application)
        return -1;
    if (activate)
        Call(m_worksheet, kWorkSheet, "Activate");
    return 0;
}

int32_t Cy_ExcelAutomation::ActivateSheetByIndex(int32_t index, int32_t activate)
{
    ReleaseRef(m_worksheet);
    SelectSheetByIndex(index);
    if (!m_worksheet)
        return -1;
    if (activate)
        Call(m_worksheet, kWorkSheet, "Activate");
    return 0;
}

// A worksheet deleted is released with it: it names no sheet any more.
int32_t Cy_ExcelAutomation::DeleteSheetByIndex(int32_t index)
{
    if (SelectSheetByIndex(index) != 0 || !m_worksheet)
        return -1;
    if (Call(m_worksheet, kWorkSheet, "Delete") == 0)
        ReleaseRef(m_worksheet);
    return 0;
}

int32_t Cy_ExcelAutomation::DeleteSheet(const Cy_XString& name)
{
    if (SelectSheetByName(name) != 0 || !m_worksheet)
        return -1;
    if (Call(m_worksheet, kWorkSheet, "Delete") == 0)
        ReleaseRef(m_worksheet);
    return 0;
}
