// The IDE's report road for the build tests: a frame window with the
// landed receiver behind it and the real listener on this process's
// report number under a scratch runtime folder. Records reach the
// generate manager (its end record) and an open deploy run (its lines
// and its compressor's end record); other lines are kept.
#pragma once

#include "lumide/reports/ReportListener.h"
#include "lumide/reports/ReportReceiver.h"

#include <memory>
#include <string>
#include <vector>

namespace lumide::build {
class CQDGenerateManager;
class DeployRun;
}

namespace lumide::build::test {

class LiveReports : public IReportRoutes {
public:
    explicit LiveReports(const std::string& runtimeFolder);
    ~LiveReports() override;
    LiveReports(const LiveReports&) = delete;
    LiveReports& operator=(const LiveReports&) = delete;

    bool Started() const { return m_started; }
    uint64_t Number() const { return ReportListener::ReportNumber(); }

    CQDGenerateManager* manager = nullptr;
    DeployRun* deploy = nullptr;
    std::vector<std::string> wizardLines;  // "<kind>:<text>" of every line the run was given

    IStartedProcess* Generator() override;
    bool DeployWizardOpen() override { return deploy != nullptr; }
    IStartedProcess* DeployCompressor() override;
    void DeployWizardLines(const Cy_XString& pending, uint32_t kind, const Cy_XString& last) override;

private:
    ReportReceiver m_receiver{*this};
    ReportListener m_listener;
    HWND m_frame = nullptr;
    bool m_started = false;
    std::string m_oldRuntime;
    bool m_hadRuntime = false;
};

}  // namespace lumide::build::test
