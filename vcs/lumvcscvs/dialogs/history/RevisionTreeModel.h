// What the history dialog shows of "cvs log": the symbolic names of the
// header, one row per log entry (its label, level, date, author, state,
// changes and comment), a row after each entry that names branches, and
// the entries' comments; and the temporary file a revision is fetched to.
#pragma once

#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"

#include <utility>
#include <vector>

namespace lumcvs {

struct RevisionRow {
    CString text;      // the label: a symbolic name of the revision, or the revision
    CString revision;  // the revision itself (empty for HEAD)
    int level = 0;
    int datum = -1;    // the comment's index; -1 for HEAD and branch rows
    CString date, author, state, changes, comment;
};

class RevisionTreeModel {
public:
    // Reads a log; the first row is "HEAD".
    void Parse(const CString& log);

    const std::vector<RevisionRow>& Rows() const { return m_rows; }
    const CStringArray& Comments() const { return m_comments; }
    // The symbolic names in header order (as many as the header holds).
    const std::vector<std::pair<CString, CString>>& Symbols() const { return m_symbols; }

    // The revision's label: the first symbolic name of that revision
    // (ignoring case), else the revision without its trailing blanks.
    CString RevisionLabel(const CString& revision) const;
    // The value of key in entry after pos: the text up to the next ";",
    // pos moved to that ";" (-1 when none follows); empty, pos kept, when
    // the key is missing.
    static CString LogField(const CString& entry, const CString& key, int& pos);
    // The number of "." in a revision.
    static int RevisionLevel(const CString& revision);
    // "total revisions:" of a log, its blanks removed.
    static CString TotalRevisions(const CString& log);

private:
    void ParseSymbolicNames(const CString& header);

    std::vector<RevisionRow> m_rows;
    CStringArray m_comments;
    std::vector<std::pair<CString, CString>> m_symbols;
};

// Whether a revision reads as digits and dots ("1.2", "1.2.2.1").
bool IsRevisionNumber(const CString& revision);
// The file a revision of name is fetched to: folder + "Diff_<rev>_<name>";
// empty unless the revision is digits and dots and the name one path
// component, so the copy stays inside the folder.
CString RevisionCopyPath(const CString& folder, const CString& revision, const CString& name);

}  // namespace lumcvs
