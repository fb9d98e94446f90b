// Hunts for crashes, hangs and broken invariants in the command-line
// splitter and parser: every input is parsed as a command line, and the
// record must hold what the parser promises (a thread count of 0 or at
// least 5, a bootstrap URL without "\" after its "://", the
// run-time indicator set from the IDE window).
#include "lumengine/platform/Cy_ParsedCmd.h"

#include "fuzz/FuzzText_p.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    Cy_ParsedCmd cmd;
    if (cmd.ParseCommandLineWithOption(fuzz::Utf8Text(std::string(reinterpret_cast<const char*>(data), size))) != 1)
        std::abort();
    if (cmd.m_commThreadCount != 0 && cmd.m_commThreadCount < 5)
        std::abort();
    const std::u16string url = fuzz::Units(cmd.m_bootstrapUrl);
    const size_t mark = url.find(u"://");
    if (mark != std::u16string::npos) {
        const std::u16string rest = url.substr(mark + 3);
        if (rest.find(u'\\') != std::u16string::npos)
            std::abort();
    }
    // An empty line leaves every field, the indicator too, at its default.
    if (size && cmd.m_runTime != (cmd.m_ideWindow != 0 ? 1 : -1))
        std::abort();
    if (cmd.IsValid() != (!cmd.m_key.IsEmpty() && !cmd.m_bootstrapUrl.IsEmpty() ? 1 : 0))
        std::abort();
    return 0;
}
