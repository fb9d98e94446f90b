// The debugger's report control (CQDDebugRptCtrl.h).
#include "lumide/debugger/ui/CQDDebugRptCtrl.h"

#include "lumide/controls/debugrows/DebugReportRows.h"

namespace lumide::debugger {

namespace {

CString Wide(const std::string& text)
{
    return CString::FromUtf8(text);
}

} // namespace

LUM_IMPLEMENT_DYNAMIC(CQDDebugRptCtrl, CTiReportControl)

CQDDebugRptCtrl::CQDDebugRptCtrl(int mode, IDebugRequests& requests)
    : m_mode(mode)
    , m_chain(mode == controls::kDebugWatchMode ? DebugRequestChain::kWatches : DebugRequestChain::kVariables,
              requests)
{
}

CQDDebugRptCtrl::~CQDDebugRptCtrl() = default;

LRESULT CQDDebugRptCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kMsgRepopulateReport) {
        Repopulate();
        return 0;
    }
    return CTiReportControl::WindowProc(message, wParam, lParam);
}

void CQDDebugRptCtrl::AddReportRows(const DebugRecord& record, CXTPReportRecord* parent)
{
    CXTPReportRecord* shown = nullptr;
    if (parent == nullptr) {
        if (!controls::AddRootRow(*this, m_mode, Wide(record.name)))
            return;
        CXTPReportRecords* top = GetRecords();
        shown = top->GetAt(top->GetCount() - 1);
        SetCellData(shown, 1, Wide(record.value).GetString());
    } else {
        if (!controls::AddChildRow(*this, m_mode, parent, Wide(record.name), Wide(record.value)))
            return;
        CXTPReportRecords* children = parent->GetChilds();
        shown = children->GetAt(children->GetCount() - 1);
    }
    shown->SetExpanded(record.expanded);
    m_shown[shown] = const_cast<DebugRecord*>(&record);
    m_shownBack[&record] = shown;
    for (const auto& child : record.children)
        AddReportRows(*child, shown);
}

void CQDDebugRptCtrl::Repopulate()
{
    if (!GetSafeHwnd())
        return;
    m_shown.clear();
    m_shownBack.clear();
    ResetContent(FALSE);
    for (const auto& record : m_chain.TopLevel())
        AddReportRows(*record, nullptr);
    Populate();
}

DebugRecord* CQDDebugRptCtrl::RecordOf(CXTPReportRecord* record) const
{
    const auto found = m_shown.find(record);
    return found == m_shown.end() ? nullptr : found->second;
}

CXTPReportRecord* CQDDebugRptCtrl::ReportRecordOf(const DebugRecord* record) const
{
    const auto found = m_shownBack.find(record);
    return found == m_shownBack.end() ? nullptr : found->second;
}

DebugRecord* CQDDebugRptCtrl::AddValueRow(const std::string& name, const std::string& value, DebugRecord* parent)
{
    DebugRecord* added = m_chain.AddValueRow(name, value, parent);
    Repopulate();
    return added;
}

DebugRecord* CQDDebugRptCtrl::AddExpressionRow(const std::string& expression)
{
    return AddValueRow(expression, std::string());
}

DebugRecord* CQDDebugRptCtrl::AddChildRow(DebugRecord* parent, const std::string& name, const std::string& value)
{
    return parent ? AddValueRow(name, value, parent) : nullptr;
}

void CQDDebugRptCtrl::Fill(const NamedValueList& list)
{
    m_chain.Fill(list);
    Repopulate();
}

int CQDDebugRptCtrl::RequestNext()
{
    const int done = m_chain.RequestNext();
    Repopulate();
    return done;
}

void CQDDebugRptCtrl::SetRequestValue(const std::string& text)
{
    m_chain.SetRequestValue(text);
    Repopulate();
}

void CQDDebugRptCtrl::SetRequestType(const std::string& text)
{
    m_chain.SetRequestType(text);
    Repopulate();
}

void CQDDebugRptCtrl::AddMembers(const NamedValueList& list)
{
    m_chain.AddMembers(list);
    Repopulate();
}

void CQDDebugRptCtrl::ResetWatches(int clearOnly)
{
    if (m_mode != controls::kDebugWatchMode)
        return;
    m_chain.ResetWatches(clearOnly);
    Repopulate();
}

void CQDDebugRptCtrl::DeleteSelectedWatches()
{
    const auto& top = m_chain.TopLevel();
    if (m_mode != controls::kDebugWatchMode || top.size() <= 1)
        return;
    std::vector<const DebugRecord*> doomed;
    CXTPReportSelectedRows* selected = GetSelectedRows();
    for (int i = 0; i < selected->GetCount(); ++i) {
        CXTPReportRow* row = selected->GetAt(i);
        const DebugRecord* record = row ? RecordOf(row->GetRecord()) : nullptr;
        if (record && !record->parent && record != top.back().get())
            doomed.push_back(record);
    }
    for (const DebugRecord* record : doomed)
        m_chain.RemoveTopLevel(record);
    Repopulate();
}

bool CQDDebugRptCtrl::RemoveRow(const DebugRecord* record)
{
    const bool removed = m_chain.RemoveTopLevel(record);
    Repopulate();
    return removed;
}

bool CQDDebugRptCtrl::BeginEditSelected()
{
    CXTPReportSelectedRows* selected = GetSelectedRows();
    if (selected->GetCount() != 1)
        return false;
    CXTPReportRow* row = selected->GetAt(0);
    CXTPReportColumn* column = GetColumns()->GetAt(0);
    CXTPReportRecordItem* item = row && row->GetRecord() ? row->GetRecord()->GetItem(0) : nullptr;
    if (!item || !column || !item->IsEditable())
        return false;
    SetFocus();
    SetFocusedColumn(column);
    XTP_REPORTRECORDITEM_ARGS args(this, row, column);
    EditItem(&args);
    return GetInplaceEdit() != nullptr;
}

bool CQDDebugRptCtrl::OnRowExpanding(CXTPReportRecord* record)
{
    DebugRecord* shown = RecordOf(record);
    if (!shown || shown->children.empty())
        return false;
    const bool waiting = m_chain.OnRowExpanding(shown);
    Repopulate();
    return waiting;
}

void CQDDebugRptCtrl::AddRequestInfo(const std::string& name, DebugRecord* record, int clearFirst)
{
    m_chain.AddRequestInfo(name, record, clearFirst);
}

void CQDDebugRptCtrl::SetValueByName(const std::string& name, const std::string& value)
{
    m_chain.SetValueByName(name, value);
    Repopulate();
}

void CQDDebugRptCtrl::AddChildByName(const std::string& name, const std::string& childName)
{
    m_chain.AddChildByName(name, childName);
    Repopulate();
}

void CQDDebugRptCtrl::ResetChildrenByName(const std::string& name, int addPlaceholder)
{
    m_chain.ResetChildrenByName(name, addPlaceholder);
    SendMessage(kMsgRepopulateReport, 0, 0);
}

int CQDDebugRptCtrl::ExpandByName(const std::string& name, std::vector<std::string>& names)
{
    return m_chain.ExpandByName(name, names);
}

} // namespace lumide::debugger
