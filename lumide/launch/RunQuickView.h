// The start of the runtime program on the generated project: quick view,
// Launch Project and debugging all come here with the runtime's leading
// arguments. The runtime is started with an argument vector (never a
// shell):
//   <install folder>/lumetra <leading arguments: a vector, or a text split
//                             as a command line>
//       -q <report number> -k srb -C <install folder>
//       -FJ <library folder>framework/ -CJ <library folder>component/
// and reports to the IDE's socket of that number.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/launch/LaunchStartPath.h"
#include "platform/process/Process.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumide {

inline constexpr UINT kCmdGenerateApplication = 32932;

// What the start needs of the application object, the project pane, the
// generate manager and the debugger.
class ILaunchHost {
public:
    virtual ~ILaunchHost() = default;
    virtual Cy_XString InstallFolder() = 0;
    virtual LaunchProject Project() = 0;
    // The project's baselibpath, else the installed library folder; ends
    // with "/".
    virtual Cy_XString GetProjectLibraryPath() = 0;
    virtual HWND MainFrame() { return nullptr; }
    // The report number the runtime is given (-q).
    virtual uint64_t ReportNumber() = 0;
    // Command 32932 to the generate manager, and its running generator
    // (-1 when none runs).
    virtual void RouteToGenerateManager(UINT command) = 0;
    virtual plat::ProcessId GeneratorProcessId() = 0;
    // The debugger controller takes the started runtime.
    virtual void DebugProcess(plat::ProcessId id) = 0;
};

// Keeps this thread's messages flowing, a millisecond apart, while
// running() holds: the generate manager works on them.
void PumpWhileRunning(const std::function<bool()>& running);

// The runtime's argument vector (after the program itself).
std::vector<std::string> MakeRuntimeArguments(const std::string& leading, uint64_t reportNumber,
                                              const std::string& installFolder, const std::string& libraryFolder);

// The same with the leading arguments as a vector, each kept as it is.
std::vector<std::string> MakeRuntimeArguments(std::vector<std::string> leading, uint64_t reportNumber,
                                              const std::string& installFolder, const std::string& libraryFolder);

// 1 when the runtime was started, 0 otherwise (no runtime beside the IDE,
// no generate path, the start file missing and not generated, or a failed
// start). *started (when given) takes the process id; the caller owns the
// child (plat::WaitProcess or plat::ReleaseProcess).
int RunQuickView(ILaunchHost& host, const std::string& leadingArguments, int debug,
                 plat::ProcessId* started = nullptr);
// The same with the leading arguments as a vector, each handed to the
// runtime as one argument: a caller that builds them field by field never
// formats a command-line text.
int RunQuickView(ILaunchHost& host, const std::vector<std::string>& leadingArguments, int debug,
                 plat::ProcessId* started = nullptr);

}  // namespace lumide
