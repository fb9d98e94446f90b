// The editors and annotate readers (CvsListings.h).
#include "dialogs/editors/CvsListings.h"

#include "vcs/common/text/CTokenizer.h"

namespace lumcvs {

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

// The trimmed, non-empty lines of the output.
std::vector<CString> Lines(const CString& output)
{
    std::vector<CString> lines;
    CTokenizer tokens(output, u"\n");
    while (tokens.HasMoreTokens()) {
        CString line = tokens.NextToken();
        line.Trim();
        if (!line.IsEmpty())
            lines.push_back(line);
    }
    return lines;
}

// The field from `from` up to the next separator; false when the line
// ends there instead (a separator it needs is missing). `from` moves past
// the separator.
bool TakeField(const CString& line, int& from, char16_t separator, CString& field)
{
    int end = line.Find(separator, from);
    if (end < 0)
        end = line.GetLength();
    if (end >= line.GetLength() || !IsBlank(line[end]))
        return false;
    field = line.Mid(from, end - from);
    from = end + 1;
    return true;
}

void SkipBlanks(const CString& line, int& from)
{
    while (from < line.GetLength() && line[from] == u' ')
        ++from;
}

}  // namespace

std::vector<ListingRow> ReadEditors(const CString& output)
{
    std::vector<ListingRow> rows;
    for (const CString& line : Lines(output)) {
        if (line[0] == u'?')
            continue;
        ListingRow row;
        int from = 0;
        if (!TakeField(line, from, u'\t', row[0]) || !TakeField(line, from, u'\t', row[1]) ||
            !TakeField(line, from, u'\t', row[2]) || !TakeField(line, from, u'\t', row[3]))
            continue;
        // The zone goes with its blank: " GMT", or the tool's " -0000".
        const int length = row[2].GetLength();
        const int blank = row[2].ReverseFind(u' ');
        const int cut = blank >= 0 && length - blank == 6 ? blank : (length > 4 ? length - 4 : 0);
        row[2] = row[2].Left(cut);
        row[4] = line.Mid(from);
        rows.push_back(row);
    }
    return rows;
}

std::vector<ListingRow> ReadAnnotations(const CString& output)
{
    std::vector<ListingRow> rows;
    for (const CString& line : Lines(output)) {
        if (line.Left(15) == u"Annotations for" || line.Left(12) == u"************")
            continue;
        ListingRow row;
        int from = 0;
        if (!TakeField(line, from, u' ', row[1]))
            continue;
        SkipBlanks(line, from);
        if (!TakeField(line, from, u' ', row[2]))
            continue;
        row[2].Remove(u'(');
        SkipBlanks(line, from);
        const int colon = line.Find(u':', from);
        if (colon < 0)
            continue;
        row[3] = line.Mid(from, colon - from);
        row[3].Remove(u')');
        row[4] = line.Mid(colon + 1);
        row[0].Format(u"%d", int(rows.size()) + 1);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace lumcvs
