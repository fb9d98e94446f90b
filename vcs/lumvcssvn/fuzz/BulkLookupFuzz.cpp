// Hunts for crashes and disagreements in the bulk status lookup: the first
// line of the input is a path, the rest the status cache of the project
// "/p"; the cache's index must answer what a plain scan of its lines
// answers, and a path outside the project must find nothing.
#include "core/CSvnProc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static lumvcssvn::CSvnProc proc;
    const CString text = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<CString> lines;
    int start = 0;
    for (int i = 0; i <= text.GetLength(); ++i)
        if (i == text.GetLength() || text[i] == u'\n') {
            lines.push_back(text.Mid(start, i - start));
            start = i + 1;
        }
    const CString path = lines.front();
    lines.erase(lines.begin());
    proc.SetProjectInfo(u"", u"p", u"/p");
    proc.SetStatusCache(lines);
    if (proc.BulkStatus(path) != proc.BulkStatusByScan(path))
        std::abort();
    return 0;
}
