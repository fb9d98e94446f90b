// svn log of a path or URL with its changed paths, split into entries
// (LogCommand).
#include "Command.h"

namespace lumvcssvn {

int LogCommand::Run(bool stopping, bool merging)
{
    stopOnCopy = stopping;
    useMergeHistory = merging;
    entries.clear();
    if (!Execute())
        return 0;
    entries = SplitEntries(GetOutput());
    return 1;
}

// A separator is a line of 72 "-" that ends in a line feed, with or
// without a carriage return before it.
std::vector<CString> LogCommand::SplitEntries(const CString& output)
{
    static const CString kDashes(std::u16string(72, u'-'));
    std::vector<CString> out;
    auto keep = [&](CString entry) {
        entry.Trim();
        if (!entry.IsEmpty())
            out.push_back(entry);
    };
    int start = 0;
    for (int at = output.Find(kDashes.GetString()); at >= 0; at = output.Find(kDashes.GetString(), at + 1)) {
        int end = at + kDashes.GetLength();
        if (output.GetAt(end) == u'\r' && output.GetAt(end + 1) == u'\n')
            end += 2;
        else if (output.GetAt(end) == u'\n')
            end += 1;
        else
            continue;
        keep(output.Mid(start, at - start));
        start = end;
        at = end - 1;
    }
    keep(output.Mid(start));
    return out;
}

bool LogCommand::Build(lumvcs::CommandLine& line) const
{
    if (m_target.IsEmpty())
        return false;
    line.Add(u"log").Add(u"--no-auth-cache").Add(u"--non-interactive");
    AddLogin(line);
    line.Add(u"--verbose");
    if (stopOnCopy)
        line.Add(u"--stop-on-copy");
    if (useMergeHistory)
        line.Add(u"--use-merge-history");
    AddPath(line, m_target);
    return true;
}

}  // namespace lumvcssvn
