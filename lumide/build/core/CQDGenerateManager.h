// CQDGenerateManager: the IDE's one owner of the generator process. It
// turns the generate commands, the saves of project files and the requests
// of deployment and packaging into generator command lines, starts the
// generator with an argument vector, keeps its process id and ends it.
//
// The process id is the manager's only record of the child:
//   1. -1: none runs; the generate commands may start one.
//   2. a start stores the new id;
//   3. the generator's end record (level 255 with that id) or the stop
//      command calls EndGeneration, which ends the process and sets -1.
// A wait (package, deploy, quick view) pumps the thread's messages while
// the id is held and the child lives: a generator that ends without its
// end record clears the id with one output line rather than hanging.
//
// Saves queue their files (AddPendingTarget) and then run the generator
// once on all of them (GeneratePendingTargets); nothing is queued while a
// generate command runs or while generation on save is off.
#pragma once

#include "lumide/build/core/BuildHost.h"
#include "lumide/build/core/GenerateCommand.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/project/model/ports/GenerateQueue.h"
#include "lumide/reports/ReportRoutes.h"
#include "platform/process/Process.h"

#include <string>
#include <vector>

namespace lumide::build {

inline constexpr unsigned kCmdGenerateApplication = 32932;
inline constexpr unsigned kCmdGenerateFile = 32933;
inline constexpr unsigned kCmdGenerateService = 32934;
inline constexpr unsigned kCmdGenerateThemes = 32936;
inline constexpr unsigned kCmdStopGenerate = 32937;

class CQDGenerateManager : public project::GenerateQueue, public ShellGeneratePort, public IStartedProcess {
public:
    explicit CQDGenerateManager(BuildHost& host) : m_host(host) {}
    ~CQDGenerateManager() override;
    CQDGenerateManager(const CQDGenerateManager&) = delete;
    CQDGenerateManager& operator=(const CQDGenerateManager&) = delete;

    // Command line A; 1 when the generator started.
    int Generate(const std::string& application, const std::string& service, const std::string& files,
                 const std::string& themes);
    // With an empty path the modified documents are saved first (2:
    // cancelled, nothing starts).
    int GenerateApplication(const std::string& path);
    int GenerateThemes(const std::string& themes, const std::string& application);
    int GenerateFile(const std::string& path);
    // Command line B with the output folder given ("" the setting).
    int GenerateEx(const GenerateExRequest& request, const std::string& outputFolder);
    int GenerateForDeploy(const std::string& outputFolder, const std::string& applications, const std::string& themes,
                          const std::string& files, bool merge, bool bx);
    int GeneratePackage(const std::string& applications, const std::string& outputFolder, const std::string& osList,
                        bool deploy, bool merge, bool uf, bool archive);
    // Generates, waits, and checks the start files the run leaves (each
    // rewritten as UTF-8 with a byte-order mark); 1 when all were found.
    int GeneratePackageAndWait(const std::string& applications, const std::string& outputFolder,
                               const std::string& osList, bool deploy, bool merge, bool archive);

    // The save queue. flagA: application only (ANDed), flagB: -AT (ORed).
    void AddPendingTarget(const std::string& path, int applicationOnly, int at);
    void GeneratePendingTargets() override;

    // Ends a running generator (the end record and the stop command).
    void EndGeneration();
    // The main frame's end record (level 255) of process id.
    void OnEndRecord(plat::ProcessId id);
    // Pumps the thread's messages until the generator is done (see above).
    void WaitForGenerator();

    // The user commands (32932, 32936 with its chosen themes, 32937);
    // true when the command is the manager's.
    bool OnCommand(unsigned id);
    bool IsCommandEnabled(unsigned id) const;

    plat::ProcessId GetGeneratorProcessId() const { return m_processId; }
    bool IsCommandRunning() const { return m_commandRunning; }
    // Held by a user generate command while it runs (the saves it makes
    // queue nothing).
    void SetCommandRunning(bool running) { m_commandRunning = running; }
    // The last command the manager built (started or not).
    const CommandLine& LastCommand() const { return m_lastCommand; }

    // project::GenerateQueue
    bool IsGenerateOnSave() override;
    void AddPendingTarget(const char* path, int kind, int withScreens) override;
    // ShellGeneratePort
    void AddPendingTarget(const CString& path, int kind, int definition) override;
    // IStartedProcess: the report receiver's end of the generator.
    plat::ProcessId RunningProcessId() const override { return m_processId; }
    void ProcessFinished() override { m_processId = -1; }
    void EndProcess() override { EndGeneration(); }

private:
    bool Values(GenerateValues& values, const std::string& application, const std::string& outputFolder);
    int Start(const CommandLine& line);

    BuildHost& m_host;
    plat::ProcessId m_processId = -1;
    bool m_commandRunning = false;
    std::vector<std::string> m_pendingApplications, m_pendingThemes, m_pendingFiles;
    bool m_pendingApplicationOnly = true;
    bool m_pendingAt = false;
    CommandLine m_lastCommand;
};

}  // namespace lumide::build
