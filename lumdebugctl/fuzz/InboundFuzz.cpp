// Hunts crashes, sanitizer faults and leaks in what the library reads from
// outside: each input is split at line feeds and every line goes to the
// session as an inbound debugger protocol message (responses, paused and resumed
// events, script names), and to the command map as a text command. One
// session serves every input; its replies are drained after each.
#include "lumdebugctl/CommandMap.h"
#include "lumdebugctl/DebugSession.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CTiDebugControl::Session* session = new CTiDebugControl::Session;
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        const std::string line = input.substr(start, end - start);
        session->HandleLine(line);
        (void)lumdebugctl::ParseCommand(line);
        start = end + 1;
    }
    while (*session->NextReply()) {
    }
    return 0;
}
