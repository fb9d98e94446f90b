// Hunts for crashes and wrong round trips in the result line's parse: any
// text (a pane holds whatever lines were written into it) is parsed, and a
// parsed record made again parses back to the same record.
#include "lumide/find/FindResultLine.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString line = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    FindResultLine record;
    if (!record.Parse(line))
        return 0;
    // Only a path without "):" and a text that leaves the numbers alone
    // survive the round trip unchanged; check those.
    if (record.Path().Find(u"):") >= 0 || record.Path().Find(u'(') >= 0 || record.Line() < 1 ||
        record.ScriptLine() < 0)
        return 0;
    const FindResultLine made(record.Path(), record.Text(), record.Line() - 1, record.ScriptLine());
    FindResultLine again;
    if (!again.Parse(made.Format()) || again.Path() != record.Path() || again.Text() != record.Text() ||
        again.Line() != record.Line() || again.ScriptLine() != record.ScriptLine())
        std::abort();
    return 0;
}
