// One entry of svn log: its head line, changed paths and message
// (LogEntry).
#include "Command.h"

namespace lumvcssvn {

namespace {

// Whether a changed-path line ("M /trunk/a.js", a copy with " (from
// …)" after it) names the key path (lower case, no leading "/"): the
// line's path is the key or ends in "/" and the key, so "a.js" is not
// "/trunk/ba.js".
bool NamesKeyPath(const CString& line, const CString& key)
{
    if (key.IsEmpty())
        return false;
    CString path = line.Mid(1);
    path.Trim();
    const int from = path.Find(u" (from ");
    if (from >= 0)
        path = path.Left(from);
    path.MakeLower();
    path.TrimLeft(u'/');
    return path == key || (path.GetLength() > key.GetLength() && path.Right(key.GetLength() + 1) == u"/" + key);
}

std::vector<CString> SplitLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    for (int i = 0; i <= text.GetLength(); ++i) {
        if (i < text.GetLength() && text[i] != u'\n')
            continue;
        CString line = text.Mid(start, i - start);
        line.TrimRight(u'\r');
        lines.push_back(line);
        start = i + 1;
    }
    return lines;
}

// The text before the second blank ("2027-01-02 10:00:00 +0000 …" gives
// date and time).
CString BeforeSecondBlank(const CString& text)
{
    const int first = text.Find(u' ');
    const int second = first < 0 ? -1 : text.Find(u' ', first + 1);
    return second < 0 ? text : text.Left(second);
}

}  // namespace

int LogEntry::Read(const CString& entry)
{
    const std::vector<CString> lines = SplitLines(entry);
    if (lines.size() < 2 || lines[1].Find(u"Changed paths:") < 0)
        return 0;
    std::vector<CString> parts;
    const CString& head = lines[0];
    int start = 0;
    for (int bar = head.Find(u'|'); parts.size() < 3; bar = head.Find(u'|', start)) {
        parts.push_back(bar < 0 ? head.Mid(start) : head.Mid(start, bar - start));
        if (bar < 0)
            break;
        start = bar + 1;
    }
    parts.resize(3);
    revision = parts[0];
    revision.Remove(u'r');
    revision.Trim();
    author = parts[1];
    author.Trim();
    date = parts[2];
    date.Trim();
    date = BeforeSecondBlank(date);
    date.Trim();

    CString key = keyPath;
    key.MakeLower();
    key.TrimLeft(u'/');
    size_t index = 2;
    changedPaths.clear();
    action.Empty();
    for (; index < lines.size(); ++index) {
        CString path = lines[index];
        path.Trim();
        if (path.IsEmpty())
            break;
        // A merged revision's note names the revision that merged it.
        if (path.Find(u"Merged via:") == 0)
            continue;
        changedPaths.push_back(path);
        if (NamesKeyPath(path, key))
            action = GetLogActionText(path.Left(1));
    }
    message.Empty();
    bool first = true;
    for (++index; index < lines.size(); ++index) {
        CString line = lines[index];
        line.Trim();
        message += (first ? u"" : u"\r\n") + line;
        first = false;
    }
    return 1;
}

}  // namespace lumvcssvn
