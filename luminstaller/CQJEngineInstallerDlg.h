// CQJEngineInstallerDlg: the installer's one window, a borderless progress
// window shaped by its region: the background picture, a status line and
// the text progress bar. It starts the worker at once and shows what the
// worker reports through WM_INSTALL_PHASE; at the end it makes the
// launchers' shortcuts again (after an engine update) and starts lumetra
// with the runtime options it was given.
//
// A press anywhere on the body moves the window as its caption would; the
// system menu has an About entry (text 101).
//
// The waits of the phases (1000, 1000 and 500 ms, 100 ms before each row,
// the failure's 500 and 5000 ms timers) are the dialog's Timing, which
// tests shorten.
#pragma once

#include "draw/CRGNDlg.h"
#include "draw/CTextProgressCtrl.h"
#include "Cy_InstallerCommandLine.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

class CQJEngineInstallThread;

inline constexpr UINT kWM_INSTALL_PHASE = 2025;
// The worker's status line and the showing of the status and the bar, sent
// across threads (lParam: the status text, UTF-8).
inline constexpr UINT kWM_INSTALL_STATUS = 2027;
// The running-engine question, sent across threads so that the box shows
// from the window's own thread (lParam: the question, UTF-8); answers 1
// for Yes.
inline constexpr UINT kWM_INSTALL_ASK = 2028;

class CQJEngineInstallerDlg : public CRGNDlg {
public:
    struct Timing {
        int startMs = 1000;
        int copyMs = 1000;
        int doneMs = 500;
        int rowMs = 100;
        int failMs = 500;
        int failCloseMs = 5000;
    };

    CQJEngineInstallerDlg(std::string prefix, std::string_view archive,
                          Cy_InstallerCommandLine::OptionMap options, std::string runtimeOptions);
    ~CQJEngineInstallerDlg() override;

    // Creates the window, installs and returns when the window has closed.
    // False when the window cannot be made.
    bool DoModal();

    Timing timing = DefaultTiming();
    // What new dialogs take (tests shorten it).
    static Timing& DefaultTiming();

    // --- what the worker reads and calls ---------------------------------
    int Phase() const { return m_phase.load(); }
    HWND Window() const { return m_hwnd; }
    HWND ProgressBar() const { return m_bar.Window(); }
    const std::string& Prefix() const { return m_prefix; }
    void SetErrorDetail(const std::string& detail);
    std::string ErrorDetail() const;
    // The status line "<name> ( i/n )" and the bar at i of n, from the worker.
    void ReportRow(const std::string& name, int position, int count);
    // The question of the running-engine check, asked on the window's
    // thread (from the worker): true for Yes.
    bool Ask(const std::string& text);

    // The picture the window shows behind its controls (300 x 120).
    static void PaintBackground(cairo_t* cairo, int width, int height);

private:
    static LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnInitDialog();
    void OnInstall();
    void OnPhase(int phase, LPARAM lParam);
    void OnCancel();
    void OnTimer(UINT_PTR id);
    // The About box (system menu command 16): the version and the maker.
    void ShowAbout();
    void SetStatus(const std::string& text);
    void Close();

    std::string m_prefix;
    std::string_view m_archive;
    Cy_InstallerCommandLine::OptionMap m_options;
    std::string m_runtimeOptions;

    HWND m_hwnd = nullptr;
    CTextProgressCtrl m_bar;
    CTransStatic m_status;
    std::atomic<int> m_phase{0};
    mutable std::mutex m_detailLock;
    std::string m_errorDetail;
    CQJEngineInstallThread* m_worker = nullptr;
    std::unique_ptr<CQJEngineInstallThread> m_workerObject;
    bool m_closed = false;
    // Where the body was grabbed (client coordinates) while it is dragged.
    bool m_dragging = false;
    POINT m_grab{};
};
