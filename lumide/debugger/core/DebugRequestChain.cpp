// The panes' request chain (DebugRequestChain.h).
#include "lumide/debugger/core/DebugRequestChain.h"

#include <algorithm>

namespace lumide::debugger {
namespace {

// Resolves the rows of a pane one request at a time. RequestNext picks the first row that needs an
// answer, keeps it in m_requested and sends the request; SetRequestValue, or AddMembers followed
// by SetRequestType, stores the reply in that row and leads back to RequestNext. When no row is
// left, control passes to RefreshNext. The pending pointers and the request table refer to records
// owned by the tree, so they must be cleared before or together with the records they point to.
constexpr const char* kUnresolved = "[object]_request";

bool Begins(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

// The returned pointer survives later additions, since the vectors move only the owning pointers
// and not the records.
DebugRecord* DebugRequestChain::AddValueRow(const std::string& name, const std::string& value, DebugRecord* parent)
{
    auto record = std::make_unique<DebugRecord>();
    record->name = name;
    record->value = value;
    record->parent = parent;
    DebugRecord* added = record.get();
    (parent ? parent->children : m_top).push_back(std::move(record));
    return added;
}

void DebugRequestChain::RemoveChildren(DebugRecord* record)
{
    // Must run before the children are destroyed, because both helpers walk the tree. A request
    // for the record itself stays pending, as only its members go.
    for (const auto& child : record->children) {
        ForgetPendingWithin(child.get());
        ForgetTableEntriesUnder(child.get());
    }
    // An expansion waiting for these members has nothing left to open.
    if (m_expandingRecord == record)
        m_expandingRecord = nullptr;
    if (m_waitingRow == record)
        m_waitingRow = nullptr;
    record->children.clear();
}

void DebugRequestChain::ForgetPendingWithin(const DebugRecord* record)
{
    // Climbs from a pending row to its root, so a request for a.b.c is found when a or a.b is
    // removed; a null pointer is not within anything.
    const auto within = [record](const DebugRecord* r) {
        for (; r; r = r->parent)
            if (r == record)
                return true;
        return false;
    };
    for (DebugRecord** pointer : {&m_expandingRecord, &m_waitingRow, &m_requested})
        if (within(*pointer))
            *pointer = nullptr;
}

bool DebugRequestChain::RemoveTopLevel(const DebugRecord* record)
{
    const auto found = std::find_if(m_top.begin(), m_top.end(), [record](const auto& top) { return top.get() == record; });
    if (found == m_top.end())
        return false;
    ForgetPendingWithin(record);
    ForgetTableEntriesUnder(record);
    m_top.erase(found);
    return true;
}

void DebugRequestChain::Clear()
{
    m_table.clear();
    m_top.clear();
    m_expandingRecord = m_waitingRow = m_requested = nullptr;
}

std::string DebugRequestChain::GetRequestKind(int level) const
{
    if (m_mode == kVariables)
        return level == 0 ? "variable" : "variable2";
    return level == 0 ? "watch" : "watch2";
}

// Clearing first also forgets the request of an earlier fill. With an empty list RequestNext finds
// nothing and hands over to RefreshNext at once.
void DebugRequestChain::Fill(const NamedValueList& list)
{
    Clear();
    for (const auto& entry : list.Entries())
        AddValueRow(entry.name, entry.value);
    RequestNext();
}

int DebugRequestChain::RequestNext()
{
    // Scans a single level, the children of the expanding row or else the top level. Objects
    // deeper down stay unresolved until their own parent is expanded.
    const auto& rows = m_expandingRecord ? m_expandingRecord->children : m_top;
    for (const auto& row : rows) {
        if (Begins(row->value, kUnresolved)) {
            // Set before the request goes out, so that the reply finds its row.
            m_requested = row.get();
            const size_t colon = row->value.find(':');
            m_requests.RequestValue(GetRequestKind(0), colon == std::string::npos ? std::string() : row->value.substr(colon + 1));
            return 0;
        }
        if (row->mark) {
            m_requested = row.get();
            // Cleared before sending, or the next scan would stop at this row and evaluate it
            // again.
            row->mark = 0;
            m_requests.RequestValue(GetRequestKind(0), row->name);
            return 0;
        }
    }
    // The row opens only now, when its children no longer wait for an answer.
    if (m_waitingRow)
        m_waitingRow->expanded = true;
    m_waitingRow = m_expandingRecord = m_requested = nullptr;
    m_requests.RefreshNext();
    return 1;
}

void DebugRequestChain::SetRequestValue(const std::string& text)
{
    if (m_requested)
        m_requested->value = text;
    // Runs even if the row was forgotten meanwhile, so a late reply does not halt the chain.
    RequestNext();
}

// The new value also replaces the unresolved text, so the next scan passes this row. "ObjectArray"
// with four children becomes "[ObjectArray : 4]", which relies on AddMembers having added them
// first.
void DebugRequestChain::SetRequestType(const std::string& text)
{
    const std::string type = Trim(text);
    if (m_requested) {
        if (type.empty())
            m_requested->value = "[...]";
        else if (type != "ObjectArray")
            m_requested->value = "[" + type + "]";
        else
            m_requested->value = "[" + type + " : " + std::to_string(m_requested->children.size()) + "]";
    }
    RequestNext();
}

void DebugRequestChain::AddMembers(const NamedValueList& members)
{
    if (!m_requested)
        return;
    for (const auto& entry : members.Entries())
        AddValueRow(entry.name, entry.value, m_requested);
    // The chain does not go on from here; the reply to this type request continues it through
    // SetRequestType.
    m_requests.RequestTypeName(GetRequestKind(1), GetExpressionPath(m_requested));
}

void DebugRequestChain::ResetWatches(int clearOnly)
{
    if (m_mode != kWatches)
        return;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list. The rows are
    // only marked here; RequestNext sends their requests.
    for (size_t i = 0; i + 1 < m_top.size(); ++i) {
        DebugRecord* row = m_top[i].get();
        row->expanded = false;
        RemoveChildren(row);
        row->value.clear();
        row->mark = clearOnly == 1 ? 0 : 1;
    }
}

bool DebugRequestChain::OnRowExpanding(DebugRecord* record)
{
    if (!record || record->children.empty())
        return false;
    m_expandingRecord = record;
    if (RequestNext() == 0) {
        // Set only when a request is out. Otherwise RequestNext has already reset the pending rows
        // and called RefreshNext, and false tells the caller there is nothing to wait for.
        m_waitingRow = record;
        return true;
    }
    return false;
}

// Built from the record up to its root. For "name" under "0" under "list" the path grows from
// "name" to "['0'].name" to "list['0'].name": no dot goes before a bracket. A top-level name keeps
// its form even if it begins with a digit.
std::string DebugRequestChain::GetExpressionPath(const DebugRecord* record)
{
    std::string path;
    bool previousBracket = false;
    for (const DebugRecord* r = record; r; r = r->parent) {
        const bool bracket = !r->name.empty() && r->name[0] >= '0' && r->name[0] <= '9' && r->parent;
        const std::string piece = bracket ? "['" + r->name + "']" : r->name;
        path = !path.empty() && !previousBracket ? piece + "." + path : piece + path;
        previousBracket = bracket;
    }
    return path;
}

// Unlike GetExpressionPath, puts each name below the top in brackets: list["0"]["name"].
std::string DebugRequestChain::GetIndexedPath(const DebugRecord* record)
{
    if (!record->parent)
        return record->name;
    return GetIndexedPath(record->parent) + "[\"" + record->name + "\"]";
}

void DebugRequestChain::AddRequestInfo(const std::string& name, DebugRecord* record, int clearFirst)
{
    if (clearFirst)
        m_table.clear();
    m_table.emplace_back(name, record);
}

void DebugRequestChain::SetValueByName(const std::string& name, const std::string& value)
{
    // Goes through the whole table, since several rows may be entered under one name.
    for (auto& [entryName, record] : m_table) {
        if (entryName == name)
            record->value = value;
    }
}

void DebugRequestChain::AddChildByName(const std::string& name, const std::string& childName)
{
    for (auto& [entryName, record] : m_table) {
        if (entryName == name)
            AddValueRow(childName, std::string(), record);
    }
}

void DebugRequestChain::ResetChildrenByName(const std::string& name, int addPlaceholder)
{
    // Collected first: removing children also drops table entries.
    std::vector<DebugRecord*> records;
    for (auto& [entryName, record] : m_table) {
        if (entryName == name)
            records.push_back(record);
    }
    for (DebugRecord* record : records) {
        if (addPlaceholder == 0)
            RemoveChildren(record);
        else if (!record->expanded)
            AddValueRow("Loading...", std::string(), record);
    }
}

int DebugRequestChain::ExpandByName(const std::string& name, std::vector<std::string>& names)
{
    if (m_table.size() != 1 || m_table[0].first != name)
        return 0;
    // Taken before the table is cleared, as the entry holding the pointer goes with it.
    DebugRecord* record = m_table[0].second;
    m_table.clear();
    for (const auto& child : record->children) {
        const std::string indexed = GetIndexedPath(child.get());
        m_table.emplace_back(indexed, child.get());
        names.push_back(indexed);
    }
    return 1;
}

// Drops the entries of the record itself as well as those below it, and needs the children still
// in place to reach them.
void DebugRequestChain::ForgetTableEntriesUnder(const DebugRecord* record)
{
    for (const auto& child : record->children)
        ForgetTableEntriesUnder(child.get());
    std::erase_if(m_table, [record](const auto& entry) { return entry.second == record; });
}

} // namespace lumide::debugger
