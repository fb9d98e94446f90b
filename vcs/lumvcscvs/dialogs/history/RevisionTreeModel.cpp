// The history dialog's reading of a log (RevisionTreeModel.h).
#include "dialogs/history/RevisionTreeModel.h"

namespace lumcvs {

namespace {

// Cuts the text of a cvs log into rows for the tree, with their labels, levels and fields. Parse
// empties the earlier result, puts HEAD first, reads the header's symbolic names and then goes
// entry by entry; the names must come first because RevisionLabel looks them up for each entry.
// LogField carries one position through an entry, so the fields are asked for in the order cvs
// writes them. The two free functions check and build the file name for a fetched revision.
const CString kLogSeparator(u"------------------------");
const CString kLogEnd(u"============================================");

CString WithoutTrailingBlanks(CString text)
{
    text.TrimRight();
    return text;
}

}  // namespace

void RevisionTreeModel::ParseSymbolicNames(const CString& header)
{
    m_symbols.clear();
    const int start = header.Find(u"symbolic names:");
    if (start < 0)
        return;
    CString names = header.Mid(start);
    const int end = names.Find(u"keyword substitution:");
    if (end < 0)
        return;
    names = names.Left(end);
    names.Replace(u"symbolic names:", u"");
    // Takes only lines that end in a newline. The line "REL_1: 1.2", indented or not, gives the
    // pair REL_1 and 1.2; a line without a colon, such as the empty rest of the heading line, is
    // passed over.
    for (int line = names.Find(u'\n'); line >= 0; line = names.Find(u'\n')) {
        const CString text = names.Left(line);
        names = names.Mid(line + 1);
        const int colon = text.Find(u':');
        if (colon <= 0)
            continue;
        CString name = text.Left(colon);
        name.TrimLeft();
        CString revision = text.Mid(colon + 1);
        revision.Trim();
        m_symbols.emplace_back(name, revision);
    }
}

CString RevisionTreeModel::RevisionLabel(const CString& revision) const
{
    const CString trimmed = WithoutTrailingBlanks(revision);
    for (const auto& [name, value] : m_symbols)
        if (!name.IsEmpty() && value.CompareNoCase(trimmed) == 0)
            return name;
    return trimmed;
}

// The search starts after pos, so -1 means the beginning. With "date: 2020; author: ann;" and pos
// -1, "date: " gives "2020" and pos 10; "author: " is then looked for from 11 and gives "ann" with
// pos 23.
CString RevisionTreeModel::LogField(const CString& entry, const CString& key, int& pos)
{
    const int found = entry.Find(key.GetString(), pos + 1);
    if (found < 0)
        return CString();
    const int from = found + key.GetLength();
    const int semicolon = entry.Find(u';', from);
    pos = semicolon;
    return semicolon < 0 ? CString() : entry.Mid(from, semicolon - from);
}

int RevisionTreeModel::RevisionLevel(const CString& revision)
{
    int dots = 0;
    for (int i = 0; i < revision.GetLength(); ++i)
        dots += revision[i] == u'.';
    return dots;
}

CString RevisionTreeModel::TotalRevisions(const CString& log)
{
    const int start = log.Find(u"total revisions:");
    if (start < 0)
        return CString();
    const int end = log.Find(u';', start);
    CString total = end < 0 ? log.Mid(start) : log.Mid(start, end - start);
    total.Replace(u"total revisions:", u"");
    total.Replace(u" ", u"");
    return total;
}

void RevisionTreeModel::Parse(const CString& log)
{
    m_rows.clear();
    m_comments.RemoveAll();
    m_symbols.clear();
    RevisionRow head;
    head.text = u"HEAD";
    m_rows.push_back(head);

    CString w = log;
    const int description = w.Find(u"description:");
    if (description >= 0) {
        const int line = w.Find(u'\n', description);
        if (line >= 0) {
            ParseSymbolicNames(w.Left(line));
            w = w.Mid(line + 1);
        }
    }
    int separator = w.Find(kLogSeparator.GetString());
    int lineEnd = separator < 0 ? -1 : w.Find(u'\n', separator);
    if (lineEnd < 0)
        return;
    for (;;) {
        // Drops the rest of the separator line, so that the entry begins with its "revision" line.
        w = w.Mid(lineEnd + 1);
        int next = w.Find(kLogSeparator.GetString());
        if (next < 0)
            next = w.Find(kLogEnd.GetString());
        if (next < 0)
            return;
        // The newline before the next separator is left out. An empty entry ends the reading, and
        // the rows so far stay.
        const CString entry = next > 0 ? w.Left(next - 1) : CString();
        if (entry.IsEmpty())
            return;
        w = w.Mid(next);

        const int firstLine = entry.Find(u'\n');
        CString revision = firstLine < 0 ? entry : entry.Left(firstLine);
        revision.Replace(u"revision ", u"");
        revision = WithoutTrailingBlanks(revision);
        int pos = firstLine;
        RevisionRow row;
        row.date = LogField(entry, u"date: ", pos);
        row.author = LogField(entry, u"author: ", pos);
        row.state = LogField(entry, u"state: ", pos);
        row.changes = LogField(entry, u"lines: ", pos);
        const CString branches = LogField(entry, u"branches: ", pos);
        // pos is on the ";" that closed the last field found, so the comment starts on the line
        // after it.
        const int commentLine = entry.Find(u'\n', pos + 1);
        row.comment = commentLine < 0 ? CString() : entry.Mid(commentLine + 1);
        m_comments.Add(row.comment);
        row.text = RevisionLabel(revision);
        row.revision = revision;
        row.level = RevisionLevel(revision);
        row.datum = int(m_comments.GetSize()) - 1;
        m_rows.push_back(row);
        if (!branches.IsEmpty()) {
            RevisionRow branch;
            branch.text = RevisionLabel(branches);
            branch.revision = WithoutTrailingBlanks(branches);
            // The field can start with a blank, which IsRevisionNumber would refuse.
            branch.revision.TrimLeft();
            branch.level = 2;
            m_rows.push_back(branch);
        }
        separator = w.Find(kLogSeparator.GetString());
        if (separator < 0)
            return;
        lineEnd = w.Find(u'\n', separator);
        if (lineEnd < 0)
            return;
    }
}

bool IsRevisionNumber(const CString& revision)
{
    if (revision.IsEmpty() || revision[0] == u'.' || revision[revision.GetLength() - 1] == u'.')
        return false;
    for (int i = 0; i < revision.GetLength(); ++i) {
        const char16_t unit = revision[i];
        // Reading i + 1 stays in range because the last character is known not to be a dot. "1..2"
        // fails at index 1.
        if (unit == u'.' ? revision[i + 1] == u'.' : (unit < u'0' || unit > u'9'))
            return false;
    }
    return true;
}

CString RevisionCopyPath(const CString& folder, const CString& revision, const CString& name)
{
    if (!IsRevisionNumber(revision) || name.IsEmpty() || name == u"." || name == u".." || name.Find(u'/') >= 0)
        return CString();
    CString path;
    // No separator is added, so the folder must end with one: "/tmp/", "1.2" and "main.c" give
    // "/tmp/Diff_1.2_main.c".
    path.Format(u"%sDiff_%s_%s", folder.GetString(), revision.GetString(), name.GetString());
    return path;
}

}  // namespace lumcvs
