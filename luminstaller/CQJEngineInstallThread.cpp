// The installer's worker of CQJEngineInstallThread.h.
#include "CQJEngineInstallThread.h"

#include "CQJEngineInstallerDlg.h"
#include "Cy_EngineCheck.h"
#include "Cy_InstallRegistration.h"
#include "Cy_InstallSteps.h"

#include <cerrno>

// Runs the install on its own thread, steered by the dialog's phase. Run polls Phase(), does
// Preparation at 1 and Copy at 2, and posts each outcome back as a phase message, so the dialog
// alone changes the phase. Stop is seen only between these steps, while the cancel flag is read by
// the copy itself. The destructor stops and joins, because the thread uses this object's members
// until it ends.
CQJEngineInstallThread::CQJEngineInstallThread(CQJEngineInstallerDlg& dialog, std::string prefix,
                                               std::string_view archive)
    : m_dialog(dialog), m_prefix(std::move(prefix)), m_archive(archive)
{
}

CQJEngineInstallThread::~CQJEngineInstallThread()
{
    Stop();
    Join();
}

bool CQJEngineInstallThread::Start()
{
    m_thread = plat::Thread::Create([this] { return Run(); });
    return m_thread != nullptr;
}

void CQJEngineInstallThread::Join()
{
    if (m_thread)
        (void)m_thread->Wait(0xFFFFFFFFu);
}

bool CQJEngineInstallThread::WaitWhilePhase(int phase)
{
    while (!m_stop.load() && m_dialog.Phase() == phase)
        plat::Sleep(5);
    return !m_stop.load();
}

uint32_t CQJEngineInstallThread::Run()
{
    HWND dialog = m_dialog.Window();
    while (!m_stop.load()) {
        const int phase = m_dialog.Phase();
        if (phase == 1) {
            const bool prepared = Preparation();
            PostMessageW(dialog, kWM_INSTALL_PHASE, prepared ? 2 : 5, 0);
            // The post returns before the dialog has applied it. Without this wait the loop could
            // still read phase 1 and prepare a second time.
            if (!prepared || !WaitWhilePhase(1))
                break;
        } else if (phase == 2) {
            std::string error;
            const int result = Copy(error);
            // Stored before the post, because the dialog reads the detail while handling -1.
            if (result == Cy_InstallSteps::kFailed)
                m_dialog.SetErrorDetail(error);
            // Going through intptr_t lets -1 survive the unsigned WPARAM. The 1 in lParam marks a
            // result of the copy, so a 5 sent here does not close the window by itself.
            PostMessageW(dialog, kWM_INSTALL_PHASE, WPARAM(intptr_t(result)), 1);
            break;
        } else {
            plat::Sleep(5);
        }
    }
    // What ends the worker: no cancel stays, nothing extracted stays.
    m_cancel.store(0);
    m_extracted.Remove();
    return 0;
}

bool CQJEngineInstallThread::Preparation()
{
    const std::string folder = Cy_InstallRegistration::InstallFolder(m_prefix);
    if (!Cy_EngineCheck::Run(folder, [this](const std::string& question) { return m_dialog.Ask(question); }))
        return false;
    std::vector<Cy_PayloadEntry> entries;
    if (!Cy_Payload::Parse(m_archive, entries, m_payloadError))
        return true;  // reported by the copy phase, before any file changes
    if (!m_extracted.Extract(entries))
        m_payloadError = "no temporary folder";
    return true;
}

int CQJEngineInstallThread::Copy(std::string& error)
{
    if (!m_payloadError.empty()) {
        error = Cy_InstallSteps::ErrorText(EINVAL) + " (payload: " + m_payloadError + ")";
        return Cy_InstallSteps::kFailed;
    }
    Cy_InstallSteps::Link link;
    // These callbacks use this object and the dialog; wait ignores its argument and sleeps for the
    // dialog's rowMs.
    link.progress = [this](const std::string& name, int position, int count) {
        m_dialog.ReportRow(name, position, count);
    };
    link.cancelled = [this] { return m_cancel.load() != 0; };
    link.wait = [this](int) { plat::Sleep(uint32_t(m_dialog.timing.rowMs)); };
    return Cy_InstallSteps::CopyPhase(m_extracted.Path(), m_prefix, link, error);
}
