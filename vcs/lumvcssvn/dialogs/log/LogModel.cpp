// The log dialog's history (LogModel.h).
#include "dialogs/log/LogModel.h"

#include <cstdlib>

namespace lumvcssvn {

// Runs one log query and turns its entry texts into LogEntry records, from which the status line,
// path rows, menu choice and compare pair are derived. Load clears the model, runs the command and
// hands the texts to Read, which fills the entries and the revision bounds together. The free
// functions keep no state and work on their arguments alone.
CString LogKeyName(const CString& path)
{
    // Without a "/" ReverseFind gives -1, so Mid starts at 0 and the whole path is the name.
    return path.Mid(path.ReverseFind(u'/') + 1);
}

void LogModel::Clear()
{
    m_entries.clear();
    m_lowest = 0;
    m_highest = 0;
}

bool LogModel::Load(const SvnSession& session, const CString& path, bool stopOnCopy, bool mergeHistory)
{
    Clear();
    LogCommand log(session);
    log.SetTarget(path);
    const int ran = log.Run(stopOnCopy, mergeHistory);
    m_commandLine = log.GetCommandLine();
    // The command line is stored before this test, so a failed query still leaves its line
    // readable.
    if (!ran)
        return false;
    Read(LogKeyName(path), log.entries);
    return true;
}

void LogModel::Read(const CString& keyName, const std::vector<CString>& entryTexts)
{
    Clear();
    for (const CString& text : entryTexts) {
        LogEntry entry(keyName);
        if (!entry.Read(text))
            continue;
        const int revision = int(std::strtol(entry.revision.ToUtf8().c_str(), nullptr, 10));
        // The first entry kept seeds both bounds, as the cleared 0 would otherwise stay the
        // lowest. Revisions 7, 3, 9 end as 3 to 9.
        if (m_entries.empty()) {
            m_lowest = revision;
            m_highest = revision;
        } else {
            m_lowest = revision < m_lowest ? revision : m_lowest;
            m_highest = revision > m_highest ? revision : m_highest;
        }
        m_entries.push_back(std::move(entry));
    }
}

CString LogModel::StatusText(int selected) const
{
    CString text;
    text.Format(u"Showing %d revision(s), from revision %d to revision %d - %d revision(s) selected.",
                int(m_entries.size()), m_lowest, m_highest, selected);
    return text;
}

std::vector<ChangedPathRow> ChangedPathRows(const LogEntry& entry)
{
    std::vector<ChangedPathRow> rows;
    for (const CString& line : entry.changedPaths) {
        CString action = GetLogActionText(line.Left(1));
        // "M /trunk/a" gives the action of "M" and the path "/trunk/a"; index 1 is skipped.
        rows.push_back({action, line.Mid(2)});
    }
    return rows;
}

int RevisionMenuFor(int selectedRows, bool urlMode)
{
    if (urlMode)
        return -1;
    return selectedRows == 1 ? 0 : selectedRows == 2 ? 1 : -1;
}

void CompareRevisions(const std::vector<CString>& selectedRevisions, CString& first, CString& second)
{
    first = selectedRevisions.empty() ? CString() : selectedRevisions[0];
    second = selectedRevisions.size() > 1 ? selectedRevisions[1] : CString();
}

}  // namespace lumvcssvn
