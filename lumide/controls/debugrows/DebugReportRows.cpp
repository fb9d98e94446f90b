// The debugger report lists' row operations (DebugReportRows.h).
#include "lumide/controls/debugrows/DebugReportRows.h"

#include "lumdesignkit/controls/report/CTiReportControl.h"

#include <vector>

namespace lumide::controls {

BOOL AddRootRow(CTiReportControl& report, int mode, const CString& name)
{
    const int row = report.AddRow(nullptr, TRUE);
    if (row < 0 || !report.SetCellData(row, 0, name.GetString()))
        return FALSE;
    if (mode != kDebugWatchMode)
        return TRUE;
    CXTPReportRecordItem* item = report.GetChildRecordItem(nullptr, row, 0);
    CXTPReportRecordItemEditOptions* options = item != nullptr ? item->GetEditOptions(nullptr) : nullptr;
    if (options == nullptr)
        return FALSE;
    // A typed expression replaces the old one rather than joining it.
    options->m_bSelectTextOnEdit = TRUE;
    return TRUE;
}

BOOL AddChildRow(CTiReportControl& report, int mode, CXTPReportRecord* parent, const CString& name,
                 const CString& value)
{
    if (parent == nullptr)
        return FALSE;
    const int row = report.AddChildRow(parent);
    if (row < 0)
        return FALSE;
    report.SetChildCellData(parent, row, 0, name.GetString());
    report.SetChildCellData(parent, row, 1, value.GetString());
    if (mode == kDebugWatchMode)
        if (CXTPReportRecordItem* item = report.GetChildRecordItem(parent, row, 0))
            item->SetEditable(FALSE);
    return TRUE;
}

CString GetRowExpression(CTiReportControl& report, CXTPReportRecord* record)
{
    if (record == nullptr)
        return CString();
    CString name;
    report.GetCellData(record, 0, name);
    CXTPReportRecord* parent = record->GetParentRecord();
    if (parent == nullptr)
        return name;
    CString expression;
    expression.Format(u"%s[\"%s\"]", GetRowExpression(report, parent).GetString(), name.GetString());
    return expression;
}

void DeleteSelectedWatchRows(CTiReportControl& report, int mode)
{
    CXTPReportRecords* top = report.GetRecords();
    if (mode != kDebugWatchMode || top == nullptr || report.GetRows()->GetCount() <= 1)
        return;
    CXTPReportSelectedRows* selected = report.GetSelectedRows();
    // The records first: deleting a row renumbers the rows after it.
    std::vector<CXTPReportRecord*> doomed;
    for (int i = selected->GetCount() - 1; i >= 0; --i) {
        CXTPReportRow* row = selected->GetAt(i);
        CXTPReportRecord* record = row != nullptr ? row->GetRecord() : nullptr;
        if (record != nullptr && record->GetParentRecord() == nullptr && record != top->GetAt(top->GetCount() - 1))
            doomed.push_back(record);
    }
    for (CXTPReportRecord* record : doomed)
        for (int r = 0; r < report.GetRows()->GetCount(); ++r)
            if (report.GetRows()->GetAt(r)->GetRecord() == record) {
                report.DeleteRow(r);
                break;
            }
}

}  // namespace lumide::controls
