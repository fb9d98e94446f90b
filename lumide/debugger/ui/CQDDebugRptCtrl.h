// CQDDebugRptCtrl: the two-column tree list (name or expression, value) of
// the variables and watch panes. Its rows are the records of a request
// chain, which resolves object rows one request to the runtime at a time;
// after each step of the chain the report is populated again from the
// chain's records (message 1124), so the list always shows the chain.
// The mode (variables or watches) is fixed by the constructor.
#pragma once

#include "lumide/debugger/core/DebugRequestChain.h"

#include "lumdesignkit/controls/report/CTiReportControl.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace lumide::debugger {

// Sent by the control to itself: populate the report from the chain.
inline constexpr UINT kMsgRepopulateReport = 1124;

class CQDDebugRptCtrl : public CTiReportControl {
    LUM_DECLARE_DYNAMIC(CQDDebugRptCtrl)
public:
    // mode: lumide::controls::kDebugVariablesMode or kDebugWatchMode.
    CQDDebugRptCtrl(int mode, IDebugRequests& requests);
    ~CQDDebugRptCtrl() override;

    int GetMode() const { return m_mode; }
    DebugRequestChain& Chain() { return m_chain; }

    DebugRecord* AddValueRow(const std::string& name, const std::string& value, DebugRecord* parent = nullptr);
    DebugRecord* AddExpressionRow(const std::string& expression);
    DebugRecord* AddChildRow(DebugRecord* parent, const std::string& name, const std::string& value);

    std::string GetRequestKind(int level) const { return m_chain.GetRequestKind(level); }
    void Fill(const NamedValueList& list);
    int RequestNext();
    void SetRequestValue(const std::string& text);
    void SetRequestType(const std::string& text);
    void AddMembers(const NamedValueList& list);
    void ResetWatches(int clearOnly);
    // Watch list only, with more than one row: every selected top-level
    // row except the last (empty) one goes.
    void DeleteSelectedWatches();
    // The top-level row of the record goes; false for another record.
    bool RemoveRow(const DebugRecord* record);
    // With exactly one selected row whose name may be edited: edits it;
    // false otherwise.
    bool BeginEditSelected();
    // The row of the record is being expanded: true when it stays
    // collapsed until its members have been fetched.
    bool OnRowExpanding(CXTPReportRecord* record);

    static std::string GetExpressionPath(const DebugRecord* record)
    {
        return DebugRequestChain::GetExpressionPath(record);
    }
    static std::string GetIndexedPath(const DebugRecord* record) { return DebugRequestChain::GetIndexedPath(record); }

    void ClearRequestTable() { m_chain.ClearRequestTable(); }
    void AddRequestInfo(const std::string& name, DebugRecord* record, int clearFirst);
    void SetValueByName(const std::string& name, const std::string& value);
    void AddChildByName(const std::string& name, const std::string& childName);
    void ResetChildrenByName(const std::string& name, int addPlaceholder);
    int ExpandByName(const std::string& name, std::vector<std::string>& names);

    // The chain's record a report record shows, and back; null for none.
    DebugRecord* RecordOf(CXTPReportRecord* record) const;
    CXTPReportRecord* ReportRecordOf(const DebugRecord* record) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Repopulate();
    void AddReportRows(const DebugRecord& record, CXTPReportRecord* parent);

    int m_mode;
    DebugRequestChain m_chain;
    std::unordered_map<CXTPReportRecord*, DebugRecord*> m_shown;
    std::unordered_map<const DebugRecord*, CXTPReportRecord*> m_shownBack;
};

} // namespace lumide::debugger
