// The browser's listing reader (BrowserModel.h).
#include "dialogs/browser/BrowserModel.h"

namespace lumvcssvn {

namespace {

bool EndsInSlash(const CString& line)
{
    return !line.IsEmpty() && line[line.GetLength() - 1] == u'/';
}

// The next blank-separated token of rest, which loses it and the blanks
// after it.
CString NextToken(CString& rest)
{
    rest.TrimLeft();
    const int blank = rest.Find(u' ');
    const CString token = blank < 0 ? rest : rest.Left(blank);
    rest = blank < 0 ? CString() : rest.Mid(blank + 1);
    rest.TrimLeft();
    return token;
}

bool IsDigits(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    }
    return true;
}

bool IsLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The client's columns after the revision: author, the lock marker, the
// size for a file, the twelve characters of the date, one blank, the
// name.
bool ReadColumns(CString rest, BrowserRow& row)
{
    row.author = NextToken(rest);
    if (rest.GetLength() > 1 && rest[0] == u'O' && rest[1] == u' ') {
        row.lock = u"O";
        rest = rest.Mid(1);
        rest.TrimLeft();
    }
    if (!row.folder) {
        row.size = NextToken(rest);
        if (!IsDigits(row.size))
            return false;
    }
    if (rest.GetLength() < 14 || rest[3] != u' ' || rest[12] != u' ' || !IsLetter(rest[0]) || !IsLetter(rest[2]))
        return false;
    CString date = rest.Left(12);
    const CString month = NextToken(date);
    row.date = month + u" " + NextToken(date);
    row.name = rest.Mid(13);
    return !row.name.IsEmpty();
}

}  // namespace

std::vector<CString> OrderListing(const std::vector<CString>& lines)
{
    std::vector<CString> ordered;
    for (int pass = 0; pass < 2; ++pass) {
        for (const CString& line : lines) {
            if (!line.IsEmpty() && EndsInSlash(line) == (pass == 0))
                ordered.push_back(line);
        }
    }
    return ordered;
}

bool ReadListingLine(const CString& text, BrowserRow& row)
{
    row = BrowserRow();
    CString line = text;
    line.Trim();
    if (line.IsEmpty())
        return false;
    row.folder = EndsInSlash(line);
    if (row.folder)
        line = line.Left(line.GetLength() - 1);
    CString rest = line;
    row.revision = NextToken(rest);
    if (!ReadColumns(rest, row)) {
        // Not the client's columns: the name is the text after the last
        // blank, the fields the tokens before it.
        const bool folder = row.folder;
        const CString revision = row.revision;
        row = BrowserRow();
        row.folder = folder;
        row.revision = revision;
        row.name = line.Mid(line.ReverseFind(u' ') + 1);
        row.author = NextToken(rest);
        if (!rest.IsEmpty() && rest[0] == u'O') {
            row.lock = u"O";
            rest = rest.Mid(1);
        }
        row.size = row.folder ? CString() : NextToken(rest);
        const CString month = NextToken(rest);
        const CString day = NextToken(rest);
        row.date = month.IsEmpty() ? CString() : month + u" " + day;
    }
    return row.name != u"." && !row.name.IsEmpty();
}

std::vector<BrowserRow> ReadListing(const std::vector<CString>& lines)
{
    std::vector<BrowserRow> rows;
    for (const CString& line : OrderListing(lines)) {
        BrowserRow row;
        if (ReadListingLine(line, row))
            rows.push_back(row);
    }
    return rows;
}

std::vector<CString> ListingLines(const CString& output)
{
    std::vector<CString> lines;
    int start = 0;
    while (start <= output.GetLength()) {
        int end = output.Find(u'\n', start);
        if (end < 0)
            end = output.GetLength();
        CString line = output.Mid(start, end - start);
        line.Trim();
        if (!line.IsEmpty())
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

ChildrenUpdate UpdateChildren(const std::vector<CString>& present, const std::vector<CString>& lines)
{
    ChildrenUpdate update;
    std::vector<bool> kept(present.size(), false);
    for (const CString& line : lines) {
        BrowserRow row;
        if (!ReadListingLine(line, row) || !row.folder)
            continue;
        bool found = false;
        for (size_t i = 0; i < present.size() && !found; ++i) {
            if (!kept[i] && present[i].CompareNoCase(row.name) == 0) {
                kept[i] = true;
                found = true;
            }
        }
        if (!found)
            update.inserted.push_back(row.name);
    }
    for (size_t i = 0; i < present.size(); ++i)
        if (!kept[i])
            update.removed.push_back(i);
    return update;
}

}  // namespace lumvcssvn
