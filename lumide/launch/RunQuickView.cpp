// RunQuickView (RunQuickView.h).
#include "lumide/launch/RunQuickView.h"

#include "lumide/reports/ReportStrings.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <strings.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

namespace lumide {

namespace {

// Checks that everything for a runtime start is in place, offers to generate the project if its
// start file is missing, then starts the program and hands over or releases the child. Both
// RunQuickView forms meet in the vector one, which takes its paths from LaunchStartPath and its
// folders and numbers from the host. The checks run in order, and each failing one returns 0
// before a process exists.
bool FileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string LocalPath(const std::string& path)
{
    return path.size() >= 7 && ::strncasecmp(path.c_str(), "file://", 7) == 0 ? path.substr(7) : path;
}

// A leading command-line text as the runtime's first arguments.
std::vector<std::string> SplitLeading(const std::string& leading)
{
    std::vector<std::string> args = plat::SplitCommandLine(leading);
    // A split that yields one empty string means no leading text. Left in, it would reach the
    // runtime as an empty argument ahead of -q.
    if (args.size() == 1 && args[0].empty())
        args.clear();
    return args;
}

}  // namespace

void PumpWhileRunning(const std::function<bool()>& running)
{
    while (running()) {
        MSG m{};
        // The queue is drained before running() is asked again, so a burst of messages isn't
        // slowed to one a millisecond.
        while (::PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&m);
            ::DispatchMessageW(&m);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<std::string> MakeRuntimeArguments(const std::string& leading, uint64_t reportNumber,
                                              const std::string& installFolder, const std::string& libraryFolder)
{
    return MakeRuntimeArguments(SplitLeading(leading), reportNumber, installFolder, libraryFolder);
}

std::vector<std::string> MakeRuntimeArguments(std::vector<std::string> args, uint64_t reportNumber,
                                              const std::string& installFolder, const std::string& libraryFolder)
{
    // The library folder is joined without a separator, so it has to end in "/": "/lib/" gives
    // "/lib/framework/", while "/lib" would give "/libframework/".
    for (const std::string& arg : {std::string("-q"), std::to_string(reportNumber), std::string("-k"),
                                   std::string("srb"), std::string("-C"), installFolder, std::string("-FJ"),
                                   libraryFolder + "framework/", std::string("-CJ"), libraryFolder + "component/"})
        args.push_back(arg);
    return args;
}

int RunQuickView(ILaunchHost& host, const std::string& leadingArguments, int debug, plat::ProcessId* started)
{
    return RunQuickView(host, SplitLeading(leadingArguments), debug, started);
}

int RunQuickView(ILaunchHost& host, const std::vector<std::string>& leadingArguments, int debug,
                 plat::ProcessId* started)
{
    RegisterReportStrings();
    const std::string installFolder = host.InstallFolder().GetString();
    const std::string program = JoinLaunchPath(installFolder, "lumetra");
    if (!FileExists(program))
        return 0;
    const LaunchProject project = host.Project();
    if (project.generatePath.IsEmpty()) {
        // With a length of 0, LoadStringW stores a pointer to the string itself instead of filling
        // a buffer, hence the cast of the pointer's address.
        LPCWSTR text = nullptr;
        ::LoadStringW(nullptr, kIdsGeneratePathEmpty, reinterpret_cast<LPWSTR>(&text), 0);
        ::MessageBoxW(host.MainFrame(), text, u"Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    Cy_XString startPath;
    MakeLaunchStartPath(project, startPath, Cy_XString("adl"));
    // With no active application definition the start path is the folder, such as "/out/Demo/".
    // That is no regular file, so the question is asked then too.
    if (!FileExists(LocalPath(startPath.GetString()))) {
        if (::MessageBoxW(host.MainFrame(), u"Generate Project not found. Generate?", u"Confirm",
                          MB_YESNO | MB_ICONQUESTION) != IDYES)
            return 0;
        host.RouteToGenerateManager(kCmdGenerateApplication);
        // The first -1 ends the wait, so the generator has to be known to the host by the time the
        // routed command returns.
        PumpWhileRunning([&host] { return host.GeneratorProcessId() != -1; });
    }
    const std::vector<std::string> args = MakeRuntimeArguments(
        leadingArguments, host.ReportNumber(), installFolder, host.GetProjectLibraryPath().GetString());
    plat::ProcessId id = 0;
    // The program is named by its path; the child keeps the IDE's PATH.
    if (!plat::StartProcess(program, args, nullptr, id))
        return 0;
    // The debugger gets the id while the child is still held, before it is released or passed to
    // the caller.
    if (debug)
        host.DebugProcess(id);
    // Exactly one side ends up with the child: the caller if it gave a place for the id, else it
    // is released here. On a return of 0, *started is left as it was.
    if (started)
        *started = id;
    else
        plat::ReleaseProcess(id);
    return 1;
}

}  // namespace lumide
