// Hunts crashes, sanitizer faults and leaks in the reading of the
// debugger's replies: each input is one reply, classified, its body read
// as a stop, an acknowledgement, a named-value list and a call stack, and
// the stack mapped to project rows. No file is written per input.
#include "lumide/debugger/core/DebugReplyParse.h"
#include "lumide/debugger/core/ScriptSourceMap.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class FixedSite : public lumide::debugger::IScriptMapSite {
public:
    std::string ActiveAdlPath() override { return "/w/start.jadl"; }
    std::string GeneratedAdlScript() override { return "file:///w/gen/start.jadl.js"; }
    bool HasProjectItem(const std::string&, int) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumide::debugger;
    static FixedSite site;
    const std::string reply(reinterpret_cast<const char*>(data), size);
    (void)ClassifyReply(reply);
    const std::string body = ReplyBody(reply);
    (void)ParseStopLocation(body);
    (void)ParseAcknowledgement(body);
    (void)ParseNamedValues(body);
    (void)MapCallStack(site, body);
    return 0;
}
