// The wait for a started child's end record.
#include "lumide/build/core/ChildWait.h"

#include "lumide/build/core/BuildHost.h"
#include "lumide/launch/RunQuickView.h"

#include <chrono>

namespace lumide::build {

namespace {
constexpr auto kEndRecordGrace = std::chrono::milliseconds(500);
}

void WaitForChildReport(plat::ProcessId& id, BuildHost& host, const std::string& what)
{
    PumpWhileRunning([&id] { return id != -1 && plat::IsProcessRunning(id); });
    if (id == -1)
        return;
    const auto until = std::chrono::steady_clock::now() + kEndRecordGrace;
    PumpWhileRunning([&id, until] { return id != -1 && std::chrono::steady_clock::now() < until; });
    if (id == -1)
        return;
    const plat::ProcessId ended = id;
    id = -1;
    int32_t code = 0;
    plat::WaitProcess(ended, code);
    host.AddOutputLine(kLineError, "The " + what + " (" + std::to_string(ended) +
                                       ") ended without its report, exit code " + std::to_string(code) + ".");
}

}  // namespace lumide::build
