// The request chain of the variables and watch panes over a plain tree of
// records (name or expression, value). An object's row is resolved by one
// request to the runtime at a time: its members come as child rows, then
// its type name is asked for and shown as its value; every reply leads to
// the next RequestNext, and the last hands over to the controller's
// refresh chain.
//
// Value texts with a meaning:
//   "[object]_request:<key>"   an object not yet resolved (key as the
//                              runtime gave it)
//   "[...]"                    an object whose type came back empty
//   "[<type>]"                 an object of that type
//   "[ObjectArray : <n>]"      an object array with n members
//
// The request table is a small name-keyed view of records for the IDE's
// in-process script debug control: values and members set by expression
// name.
#pragma once

#include "lumide/debugger/core/DebugReplyParse.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lumide::debugger {

struct DebugRecord {
    std::string name;  // column 0
    std::string value; // column 1
    int mark = 0;      // watch mode: 1 to evaluate
    bool expanded = false;
    DebugRecord* parent = nullptr;
    std::vector<std::unique_ptr<DebugRecord>> children;
};

// Where requests go: the controller's RequestValue, RequestTypeName and
// RefreshNext.
class IDebugRequests {
public:
    virtual ~IDebugRequests() = default;
    virtual void RequestValue(const std::string& kind, const std::string& expression) = 0;
    virtual void RequestTypeName(const std::string& kind, const std::string& path) = 0;
    virtual void RefreshNext() = 0;
};

class DebugRequestChain {
public:
    enum Mode { kVariables = 0, kWatches = 1 };
    DebugRequestChain(Mode mode, IDebugRequests& requests) : m_mode(mode), m_requests(requests) {}

    DebugRecord* AddValueRow(const std::string& name, const std::string& value, DebugRecord* parent = nullptr);
    // Removes a record's members; a request pending for any of them, and
    // an expansion of the record waiting for them, are forgotten, so late
    // replies land nowhere.
    void RemoveChildren(DebugRecord* record);
    // Removes a top-level record with its members; a request pending for
    // any of them is forgotten. False for a record not at the top level.
    bool RemoveTopLevel(const DebugRecord* record);
    void Clear();
    const std::vector<std::unique_ptr<DebugRecord>>& TopLevel() const { return m_top; }

    // "variable"/"variable2" (variables), "watch"/"watch2" (watches): the
    // kind of a value (level 0) or type (other levels) request.
    std::string GetRequestKind(int level) const;

    // The variables pane's fill: every row anew, then the requests.
    void Fill(const NamedValueList& list);
    // 0 when a request went out, 1 when nothing was pending (the refresh
    // chain goes on).
    int RequestNext();
    void SetRequestValue(const std::string& text);
    void SetRequestType(const std::string& text);
    void AddMembers(const NamedValueList& members);
    // Watch mode: every top-level row but the last (empty) one loses its
    // members and value, and is marked for evaluation unless clearOnly.
    void ResetWatches(int clearOnly);
    // A row whose members are being fetched: its children are resolved
    // first; true when a request went out for them.
    bool OnRowExpanding(DebugRecord* record);

    DebugRecord* RequestedRecord() const { return m_requested; }

    static std::string GetExpressionPath(const DebugRecord* record);
    static std::string GetIndexedPath(const DebugRecord* record);

    // The request table.
    void ClearRequestTable() { m_table.clear(); }
    void AddRequestInfo(const std::string& name, DebugRecord* record, int clearFirst);
    void SetValueByName(const std::string& name, const std::string& value);
    void AddChildByName(const std::string& name, const std::string& childName);
    void ResetChildrenByName(const std::string& name, int addPlaceholder);
    // With exactly one entry of that name: the table becomes its record's
    // children (named by their indexed path, appended to names); 1, else 0.
    int ExpandByName(const std::string& name, std::vector<std::string>& names);
    size_t RequestTableSize() const { return m_table.size(); }

private:
    // Drops the expanding, waiting and requested rows that are the record
    // or below it.
    void ForgetPendingWithin(const DebugRecord* record);
    void ForgetTableEntriesUnder(const DebugRecord* record);

    Mode m_mode;
    IDebugRequests& m_requests;
    std::vector<std::unique_ptr<DebugRecord>> m_top;
    DebugRecord* m_expandingRecord = nullptr;
    DebugRecord* m_waitingRow = nullptr; // to expand once its requests are done
    DebugRecord* m_requested = nullptr;
    std::vector<std::pair<std::string, DebugRecord*>> m_table;
};

} // namespace lumide::debugger
