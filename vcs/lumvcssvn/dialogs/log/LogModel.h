// LogModel: the log dialog's history of one item, apart from the window:
// the entries of one log query in the client's order, the status line,
// the rows of an entry's changed paths, which context menu a selection
// offers and the revisions a compare takes.
#pragma once

#include "commands/Command.h"
#include "runner/SvnRunner.h"

#include <vector>

namespace lumvcssvn {

// A changed-path row: the action's name and the path.
struct ChangedPathRow {
    CString action;
    CString path;
};

class LogModel {
public:
    // Runs the log query on the path; false, and no entries, when it
    // fails. The entries keep the client's order; one that does not read
    // is left out.
    bool Load(const SvnSession& session, const CString& path, bool stopOnCopy, bool mergeHistory);
    // The same over entry texts already split (as the query gives them).
    void Read(const CString& keyName, const std::vector<CString>& entryTexts);

    // No entries; the lowest and highest revision 0.
    void Clear();

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    // The line the last Load ran.
    const CString& CommandLine() const { return m_commandLine; }
    // "Showing %d revision(s), from revision %d to revision %d - %d
    // revision(s) selected."
    CString StatusText(int selected) const;

private:
    std::vector<LogEntry> m_entries;
    int m_lowest = 0;
    int m_highest = 0;
    CString m_commandLine;
};

// The item's name in a log entry: after the last "/".
CString LogKeyName(const CString& path);
std::vector<ChangedPathRow> ChangedPathRows(const LogEntry& entry);
// The sub-menu of the revision list's context menu: 0 "RevisionMenu1"
// for one selected row, 1 "RevisionMenu2" for two, -1 for none.
int RevisionMenuFor(int selectedRows, bool urlMode);
// The revisions a compare takes: the first and the next selected, the
// latter empty when one row is selected.
void CompareRevisions(const std::vector<CString>& selectedRevisions, CString& first, CString& second);

}  // namespace lumvcssvn
