// CQJEngineInstallThread: the installer's worker. It waits for the
// dialog's phase: at phase 1 the preparation (the running-engine check,
// then the payload extracted into a private folder), reported as phase 2
// or, when the user declined to end the running engines, 5; at phase 2
// the copy phase (Cy_InstallSteps.h), reported as 3, 5 or -1 with the
// error detail handed to the dialog first. It then ends and removes what
// it extracted.
#pragma once

#include "Cy_Payload.h"
#include "platform/thread/Thread.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

class CQJEngineInstallerDlg;

// The worker's thread message that ends it (nothing in the installer sends
// it: Stop does its work).
inline constexpr unsigned kWM_INSTALL_STOP = 2026;

class CQJEngineInstallThread {
public:
    CQJEngineInstallThread(CQJEngineInstallerDlg& dialog, std::string prefix, std::string_view archive);
    ~CQJEngineInstallThread();
    CQJEngineInstallThread(const CQJEngineInstallThread&) = delete;
    CQJEngineInstallThread& operator=(const CQJEngineInstallThread&) = delete;

    bool Start();
    // Read by the worker between rows.
    void SetCancel() { m_cancel.store(1); }
    // Ends the worker at its next look at the phase.
    void Stop() { m_stop.store(true); }
    // Waits for the thread to end.
    void Join();

private:
    uint32_t Run();
    bool Preparation();
    int Copy(std::string& error);
    // Waits while the dialog's phase is still phase; false when stopped.
    bool WaitWhilePhase(int phase);

    CQJEngineInstallerDlg& m_dialog;
    std::string m_prefix;
    std::string_view m_archive;
    std::atomic<int> m_cancel{0};
    std::atomic<bool> m_stop{false};
    std::string m_payloadError;
    Cy_Payload::ExtractFolder m_extracted;
    std::unique_ptr<plat::Thread> m_thread;
};
