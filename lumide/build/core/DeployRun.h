// The deploy run the deploy wizard starts once its result page shows: the
// generator writes the application, themes or files in deploy mode; the
// framework, resource and component files of the library folder are
// copied below <deploy folder>/lumetra14lib/; a module's JSON list can be
// merged into one script; and the compressor runs over every script in
// batches. Each result is a line of the wizard's result list, and the run
// ends with the summary line.
//
// Counting: every generator line (code 999) and every copied file is one
// success; a compressor line "Compress fail :" moves one success to fail.
//
// What it writes is held to the deploy folder: a copy goes only below
// lumetra14lib/ (the library folder's prefix replaced, nothing that climbs
// out), and a script a generator line names is compressed in place only
// when it lies inside the deploy folder.
//
// Everything is first written into the staging folder ".deploying" inside
// the deploy folder and moved to its place once the run has ended, so the
// folder never holds half a deploy it does not know of: when a file
// cannot take its place (a file standing where a folder goes, a folder
// that may not be written) it is named, nothing is moved and the folder
// stays as it was; a run ended before its move (the IDE killed) leaves the
// staging folder, which the next run removes before it writes everything
// anew. The result lines name the files at their place in the deploy
// folder.
#pragma once

#include "lumide/build/core/BuildHost.h"
#include "lumide/build/core/CompressorRun.h"
#include "lumide/reports/ReportRoutes.h"
#include "platform/process/Process.h"

#include <string>
#include <vector>

namespace lumide::build {

class CQDGenerateManager;

enum class DeployKind { Application = 0, Themes = 1, Files = 2, Modules = 3 };

struct DeployRequest {
    DeployKind kind = DeployKind::Application;
    std::string folder;
    bool merge = true, compress = true, shrink = true, ignoreEval = false;
    std::string applications, themes, files;  // comma-separated
    std::string modules;                      // kind 3, comma-separated
    bool framework = false;                   // kind 3: also the framework folder
};

inline constexpr int kCodeGenerator = 999;
inline constexpr int kCodeCompressor = 997;

class DeployRun : public IStartedProcess {
public:
    DeployRun(BuildHost& host, CQDGenerateManager& generator, DeployRequest request);
    ~DeployRun() override;
    DeployRun(const DeployRun&) = delete;
    DeployRun& operator=(const DeployRun&) = delete;

    // The whole run: Begin, then (unless cancelled) Complete.
    void Run();
    // Options stored, files collected, the generator run and waited for.
    // False when the run finished already (a cancelled save).
    bool Begin();
    // Copies, merges and compresses, then finishes.
    void Complete();

    // A log record's text and code while the run is open (every level but
    // the end).
    void OnProcessMessage(const std::string& text, int code);
    plat::ProcessId GetCompressorProcessId() const { return m_compressorId; }
    void EndCompressor(plat::ProcessId id);
    // IStartedProcess: the report receiver's end of the compressor.
    plat::ProcessId RunningProcessId() const override { return m_compressorId; }
    void ProcessFinished() override { m_compressorId = -1; }
    void EndProcess() override { EndCompressor(m_compressorId); }
    // The user's cancel: processes ended, lists dropped, "Deploy has been
    // canceled." shown.
    void Cancel();

    bool IsRunning() const { return m_running; }
    bool IsFinished() const { return m_finished; }
    int Successes() const { return m_success; }
    int Failures() const { return m_fail; }
    const std::vector<std::string>& ResultLines() const { return m_lines; }
    const std::vector<std::string>& DeployFiles() const { return m_deployFiles; }
    const std::vector<CompressFileInfo>& CompressList() const { return m_compress; }
    // Where the run writes until its files are moved into the deploy
    // folder; "" before Begin.
    const std::string& StagingFolder() const { return m_stage; }

    // A module list's "scripts", each made absolute against the list's
    // folder; none for a missing member. False when the list cannot be read.
    static bool ReadScriptList(const std::string& jsonPath, std::vector<std::string>& scripts);

private:
    // A library folder's files, depth first; a required folder that is
    // missing fails the deploy.
    void CollectFolder(const std::string& folder, bool required);
    void CollectModules(const std::vector<std::string>& modules);
    void CopyCollected();
    void MergeJson(const std::string& json, const std::string& target);
    void AddResultLine(const std::string& text, int code);
    void Finish();
    bool InsideDeployFolder(const std::string& path) const;
    // Makes an empty staging folder, a stale one removed first; false
    // (the line written, the run failed) when the folder cannot be written.
    bool PrepareStage();
    // Moves the staged files into the deploy folder once each of them can
    // take its place; otherwise names those that cannot and moves none.
    void Publish();
    void RemoveStage();
    // A line naming a staged file as it names it in the deploy folder.
    std::string Placed(const std::string& text) const;

    BuildHost& m_host;
    CQDGenerateManager& m_generator;
    DeployRequest m_request;
    std::string m_stage;
    bool m_stageFailed = false;  // a file could not be written into it
    bool m_running = false;
    bool m_finished = false;
    std::vector<std::string> m_deployFiles;
    std::vector<CompressFileInfo> m_compress;
    plat::ProcessId m_compressorId = -1;
    int m_success = 0;
    int m_fail = 0;
    std::vector<std::string> m_lines;
};

}  // namespace lumide::build
