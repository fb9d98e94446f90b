// The shared event log of the stand-in component modules.
#include "tests/PlatformLib/Registry/TestModules/LoadLog_p.h"

#include <string>

namespace {
std::string& Log()
{
    static std::string log;
    return log;
}
}  // namespace

extern "C" void LumTestLogEvent(const char* event)
{
    Log() += event;
    Log() += ";";
}

extern "C" const char* LumTestLogText()
{
    return Log().c_str();
}

extern "C" void LumTestLogClear()
{
    Log().clear();
}
