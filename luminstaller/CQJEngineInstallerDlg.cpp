// The installer's progress window of CQJEngineInstallerDlg.h.
#include "CQJEngineInstallerDlg.h"

#include "draw/CMemDC.h"
#include "CQJEngineInstallThread.h"
#include "Cy_InstallRegistration.h"
#include "Cy_InstallerStrings.h"
#include "Cy_Text.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"
#include "platform/thread/Thread.h"
#include "platform/window/MessageBox.h"

#include <pango/pangocairo.h>

namespace {

// Shows the install window, runs its message loop and turns the worker's messages into status
// text, bar movement and closing. DoModal creates the window, OnInitDialog builds the controls,
// and OnInstall starts the worker and sends phase 1. From then on the worker polls the phase and
// posts the next one, which OnPhase applies on the window's thread. m_worker is non-null while an
// install is under way and decides what a cancel does; m_workerObject owns the thread until it has
// been joined.
constexpr const char16_t* kWindowClass = u"lumEngineInstallerDlg";
constexpr const char16_t* kCaption = u"luminstaller";
// The window's size: the region's, 174 x 66 dialog units at 150 x 163
// pixels per 100 of them.
constexpr int kWidth = 300;
constexpr int kHeight = 119;
// The template's placeholder bar begins 38 dialog units down.
constexpr int kBarTop = 62;
constexpr UINT_PTR kFailTimer = 103;
constexpr UINT_PTR kCloseTimer = 104;
// The low four bits of a WM_SYSCOMMAND id belong to the system and are masked off on arrival, so
// the id must be a multiple of 16.
constexpr UINT kAboutCommand = 16;

std::u16string Text(int id)
{
    return Cy_ToUtf16(Cy_InstallerStrings::Text(id));
}

}  // namespace

CQJEngineInstallerDlg::CQJEngineInstallerDlg(std::string prefix, std::string_view archive,
                                             Cy_InstallerCommandLine::OptionMap options, std::string runtimeOptions)
    : CRGNDlg("IDR_RGN1"), m_prefix(std::move(prefix)), m_archive(archive), m_options(std::move(options)),
      m_runtimeOptions(std::move(runtimeOptions))
{
}

// Returns the one static object by reference, so a change made through it lasts for the whole
// process.
CQJEngineInstallerDlg::Timing& CQJEngineInstallerDlg::DefaultTiming()
{
    static Timing timing;
    return timing;
}

CQJEngineInstallerDlg::~CQJEngineInstallerDlg()
{
    // The worker goes first, since its thread uses this dialog and its window. Clearing the user
    // data then sends the messages of DestroyWindow to DefWindowProcW instead of to an object
    // being destroyed.
    m_workerObject.reset();
    if (m_hwnd) {
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
}

void CQJEngineInstallerDlg::PaintBackground(cairo_t* cairo, int width, int height)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.09, 0.20, 0.38);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.02, 0.06, 0.14);
    cairo_set_source(cairo, gradient);
    cairo_paint(cairo);
    cairo_pattern_destroy(gradient);
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* font = pango_font_description_from_string("Sans Bold 13");
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description, so it can be freed at once.
    pango_font_description_free(font);
    pango_layout_set_text(layout, "lumetra platform 14", -1);
    cairo_set_source_rgb(cairo, 0.92, 0.95, 1.0);
    cairo_move_to(cairo, 10, 12);
    pango_cairo_show_layout(cairo, layout);
    g_object_unref(layout);
    (void)width;
}

bool CQJEngineInstallerDlg::DoModal()
{
    // The class is registered once per process. A failure is remembered too: later calls then
    // return false without trying again.
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &CQJEngineInstallerDlg::WindowProc;
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.lpszClassName = kWindowClass;
        return RegisterClassExW(&wc) != 0;
    }();
    if (!registered)
        return false;
    m_hwnd = CreateWindowExW(0, kWindowClass, kCaption, WS_POPUP | WS_SYSMENU, 200, 200, kWidth, kHeight, nullptr, nullptr,
                             nullptr, nullptr);
    if (!m_hwnd)
        return false;
    // Messages sent during CreateWindowExW arrive before this pointer is set, and WindowProc hands
    // them to DefWindowProcW.
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(m_hwnd, SW_SHOW);
    if (!OnInitDialog())
        return false;
    MSG message{};
    while (!m_closed) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW returns 0 for WM_QUIT and -1 for an error; both end the loop.
        if (got <= 0)
            break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (m_workerObject) {
        // Once the loop has ended nothing applies the phases the worker
        // posts, so a worker waiting for the next one would wait forever.
        m_workerObject->Stop();
        m_workerObject->Join();
    }
    return true;
}

bool CQJEngineInstallerDlg::OnInitDialog()
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    // In a client area of 300 x 119 the bar runs from (8, 62) to (292, 111), and the status text
    // takes the 32 pixels above it, from 30 to 62.
    const RECT bar{8, kBarTop, client.right - 8, client.bottom - 8};
    if (!m_bar.Create(WS_VISIBLE, bar, m_hwnd, 1001))
        return false;
    SendMessageW(m_bar.Window(), kPBM_SETBARCOLOR, 0, 0x00E19C34);
    SendMessageW(m_bar.Window(), kCCM_SETBKCOLOR, 0, 0x00404040);
    // Two lines above the bar: a failure shows the error detail under its text.
    const RECT status{bar.left, bar.top - 32, bar.right, bar.top};
    // Painted at the window's size, not the control's, so this is the same gradient and title that
    // the window itself draws.
    auto background = [](cairo_t* cairo) { PaintBackground(cairo, kWidth, kHeight); };
    if (!m_status.Create(status, m_hwnd, 1009, background, 0x00FFFFFF))
        return false;
    const std::u16string about = Text(101);
    // Passing FALSE gives this window's own copy of the system menu, which can be changed without
    // touching other windows.
    HMENU menu = (GetWindowLongW(m_hwnd, GWL_STYLE) & WS_SYSMENU) ? GetSystemMenu(m_hwnd, FALSE) : nullptr;
    if (menu && !about.empty()) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, kAboutCommand, about.c_str());
    }
    OnInstall();
    return CRGNDlg::OnInitDialog(m_hwnd, 150, 163);
}

void CQJEngineInstallerDlg::OnInstall()
{
    if (m_worker)
        return;
    m_workerObject = std::make_unique<CQJEngineInstallThread>(*this, m_prefix, m_archive);
    if (!m_workerObject->Start()) {
        m_workerObject.reset();
        return;
    }
    // m_worker must be set before phase 1 is sent, since a cancel reaches the thread only through
    // it. The message is sent, not posted, so the phase and the first status text are in place
    // when OnInstall returns.
    m_worker = m_workerObject.get();
    SendMessageW(m_hwnd, kWM_INSTALL_PHASE, 1, 0);
}

void CQJEngineInstallerDlg::SetStatus(const std::string& text)
{
    m_status.SetText(Cy_ToUtf16(text));
}

// The phase is stored before any pause, so the worker can go on while this thread sleeps. Text or
// questions it sends meanwhile wait until the pause is over and the message loop runs again.
void CQJEngineInstallerDlg::OnPhase(int phase, LPARAM lParam)
{
    // A cancel request is no phase of its own: the worker keeps its phase.
    if (phase != 4)
        m_phase.store(phase);
    switch (phase) {
    case 1:
        SetStatus(Cy_InstallerStrings::Text(201));
        plat::Sleep(uint32_t(timing.startMs));
        break;
    case 2:
        SetStatus(Cy_InstallerStrings::Text(202));
        plat::Sleep(uint32_t(timing.copyMs));
        break;
    case 3:
        SetStatus(Cy_InstallerStrings::Text(203));
        // Cleared before OnCancel, which would otherwise only raise the cancel flag and leave the
        // window open. The thread object stays in m_workerObject for DoModal to join.
        m_worker = nullptr;
        plat::Sleep(uint32_t(timing.doneMs));
        (void)Cy_InstallerCommandLine::RefreshShortcuts(Cy_InstallRegistration::InstallFolder(m_prefix), m_options,
                                                        Cy_QJLauncherUtil());
        OnCancel();
        return;
    case 4:
        if (m_worker)
            m_worker->SetCancel();
        return;
    case 5:
        SetStatus(Cy_InstallerStrings::Text(206));
        ShowWindow(m_bar.Window(), SW_HIDE);
        m_worker = nullptr;
        // 0 comes from the preparation, when the user declined, and the window closes by itself. 1
        // comes from the copy, and the window stays with its text until the user closes it.
        if (lParam == 0) {
            plat::Sleep(uint32_t(timing.doneMs));
            OnCancel();
        }
        return;
    case -1:
        SetStatus(std::string(Cy_InstallerStrings::Text(207)) + "\n" + ErrorDetail());
        ShowWindow(m_bar.Window(), SW_HIDE);
        m_worker = nullptr;
        // A timer, not a sleep, so the window keeps painting and answering while the failure is
        // shown.
        SetTimer(m_hwnd, kFailTimer, UINT(timing.failMs), nullptr);
        return;
    default:
        break;
    }
}

// Ends the dialog, but not while an install is under way: then it only asks the worker to cancel,
// and the phase the worker posts later clears m_worker. Escape, WM_CLOSE, a finished install and
// the close timer all come through here.
void CQJEngineInstallerDlg::OnCancel()
{
    if (m_worker) {
        m_worker->SetCancel();
        return;
    }
    // The program starts only after a completed install. m_runtimeOptions decides just whether it
    // starts; the arguments are built from m_options.
    if (m_phase.load() == 3 && !m_runtimeOptions.empty()) {
        const std::string program = Cy_InstallRegistration::InstallFolder(m_prefix) + "/lumetra";
        (void)Cy_QJLauncherUtil::StartProgram(program, Cy_InstallerCommandLine::RuntimeArguments(m_options),
                                              nullptr);
    }
    Close();
}

void CQJEngineInstallerDlg::Close()
{
    m_closed = true;
    ShowWindow(m_hwnd, SW_HIDE);
    // GetMessageW blocks while the queue is empty, so this empty message wakes the loop to see
    // m_closed. The window is only hidden here; the destructor destroys it.
    PostMessageW(m_hwnd, WM_NULL, 0, 0);
}

// A failure closes in two steps: the text stands for failMs, then kCloseTimer runs for failCloseMs
// before the window goes and the message box appears. Timers repeat, so each is killed when it
// fires.
void CQJEngineInstallerDlg::OnTimer(UINT_PTR id)
{
    if (id == kFailTimer) {
        KillTimer(m_hwnd, kFailTimer);
        SetTimer(m_hwnd, kCloseTimer, UINT(timing.failCloseMs), nullptr);
    } else if (id == kCloseTimer) {
        OnCancel();
        // Must come before MessageBoxW, which runs a message loop of its own where the timer would
        // fire again and open another box.
        KillTimer(m_hwnd, kCloseTimer);
        const std::u16string text = Text(207);
        MessageBoxW(nullptr, text.c_str(), kCaption, MB_OK | MB_ICONERROR);
    }
}

// Called on the worker's thread. SendMessageW returns only after the window has handled the
// message, so passing the address of a local string works; a posted message would outlive it. For
// row 3 of 10 named x the text is "x ( 3/10 )", with the bar at 3 in a range of 0 to 10.
void CQJEngineInstallerDlg::ReportRow(const std::string& name, int position, int count)
{
    const std::string status = name + " ( " + std::to_string(position) + "/" + std::to_string(count) + " )";
    SendMessageW(m_hwnd, kWM_INSTALL_STATUS, 0, reinterpret_cast<LPARAM>(&status));
    SendMessageW(m_bar.Window(), kPBM_SETRANGE32, 0, count);
    SendMessageW(m_bar.Window(), kPBM_SETSTEP, 1, 0);
    SendMessageW(m_bar.Window(), kPBM_SETPOS, WPARAM(position), 0);
}

void CQJEngineInstallerDlg::ShowAbout()
{
    const std::u16string text = Cy_ToUtf16(std::string("luminstaller ") + Cy_InstallRegistration::kEngineVersion +
                                           "\n" + Cy_InstallerStrings::Text(303));
    MessageBoxW(m_hwnd, text.c_str(), u"luminstaller", MB_OK | MB_ICONINFORMATION);
}

// Blocks the worker until the user answers. Only 1 means yes, so a message nobody handles counts
// as no.
bool CQJEngineInstallerDlg::Ask(const std::string& text)
{
    return SendMessageW(m_hwnd, kWM_INSTALL_ASK, 0, reinterpret_cast<LPARAM>(&text)) == 1;
}

void CQJEngineInstallerDlg::SetErrorDetail(const std::string& detail)
{
    std::lock_guard<std::mutex> held(m_detailLock);
    m_errorDetail = detail;
}

std::string CQJEngineInstallerDlg::ErrorDetail() const
{
    // Returns a copy made under the lock, so the caller can use the text while the worker's side
    // stays free to replace it.
    std::lock_guard<std::mutex> held(m_detailLock);
    return m_errorDetail;
}

LRESULT CQJEngineInstallerDlg::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CQJEngineInstallerDlg*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return self ? self->OnMessage(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CQJEngineInstallerDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kWM_INSTALL_PHASE:
        // The cast through intptr_t brings back the -1 that the worker sent as an unsigned value.
        OnPhase(int(intptr_t(wParam)), lParam);
        return 0;
    case kWM_INSTALL_STATUS:
        // A control hidden earlier is shown again as soon as a row is reported.
        if (!IsWindowVisible(m_status.Window()))
            ShowWindow(m_status.Window(), SW_SHOW);
        if (!IsWindowVisible(m_bar.Window()))
            ShowWindow(m_bar.Window(), SW_SHOW);
        SetStatus(*reinterpret_cast<const std::string*>(lParam));
        return 0;
    case kWM_INSTALL_ASK: {
        const std::u16string wide = Cy_ToUtf16(*reinterpret_cast<const std::string*>(lParam));
        return MessageBoxW(m_hwnd, wide.c_str(), kCaption, MB_YESNO | MB_ICONINFORMATION) == IDYES ? 1 : 0;
    }
    case WM_TIMER:
        OnTimer(UINT_PTR(wParam));
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == kAboutCommand) {
            ShowAbout();
            return 0;
        }
        return DefWindowProcW(m_hwnd, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        m_dragging = true;
        // The grab point is kept in client coordinates, and capture keeps the moves coming when
        // the pointer leaves the window.
        m_grab = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        SetCapture(m_hwnd);
        return 0;
    case WM_MOUSEMOVE:
        if (m_dragging) {
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(m_hwnd, &at);
            // The popup has no frame, so the pointer's screen position less the grab point is the
            // new corner: grabbed at (20, 10) with the pointer now at (520, 310), the window goes
            // to (500, 300).
            SetWindowPos(m_hwnd, nullptr, at.x - m_grab.x, at.y - m_grab.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (m_dragging) {
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back into this case;
            // that message then finds nothing left to do.
            m_dragging = false;
            if (message == WM_LBUTTONUP)
                ReleaseCapture();
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            OnCancel();
        return 0;
    case WM_CLOSE:
        OnCancel();
        return 0;
    case WM_ERASEBKGND:
        // WM_PAINT covers the whole background, so erasing first would only add flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(m_hwnd, &paint);
        {
            // The inner braces destroy memory before EndPaint, while the paint is still open.
            CMemDC memory(m_hwnd, &paint.rcPaint);
            PaintBackground(memory.Context(), kWidth, kHeight);
        }
        EndPaint(m_hwnd, &paint);
        return 0;
    }
    default:
        return DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}
