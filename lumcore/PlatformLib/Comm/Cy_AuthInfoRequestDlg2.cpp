// The process's credentials requester: the remembered credentials of a
// site, the credentials dialog on the UI thread, and what the answer does
// to the remembered entry.
#include "lumcore/PlatformLib/Comm/Cy_AuthInfoRequestDlg2.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <condition_variable>
#include <vector>

CY_IMPLEMENT_TYPE(Cy_AuthInfoRequestDlg2, Cy_AuthInfoRequest, "AuthInfoRequestDlg")

namespace {

thread_local Cy_Window* t_dialogWindow = nullptr;

// One challenge on its way to the UI thread: its own copy of the fields,
// which the dialog works on, and the answer. The waiting thread and the
// UI thread share it; whichever lets go last frees it.
//
//   waiting --Run--> running --dialog ends--> answered
//      |                |
//      +-- time-out ----+--> abandoned (the answer is dropped, the dialog
//                            closed by the close message)
class Cy_AuthChallenge : public Cy_Object {
public:
    enum State { kWaiting, kRunning, kAnswered, kAbandoned };

    explicit Cy_AuthChallenge(const CY_AUTHINFO_REQUEST& fields) : m_record(fields) {}

    // On the UI thread: runs the dialog unless the challenge was given up.
    void Run()
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            if (m_state != kWaiting)
                return;
            m_state = kRunning;
        }
        Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
        int result = -1;
        if (window) {
            m_window = window.Get();
            window->SetDialogParam(&m_record);
            result = window->Create(CY_WNDFLAG_AUTHDIALOG, 10, 10, 100, 100, nullptr);
            m_window = nullptr;
        }
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_state == kRunning) {
            m_result = result;
            m_state = kAnswered;
        }
        m_changed.notify_all();
    }

    // On the UI thread: ends a dialog that still asks.
    void Close()
    {
        if (!m_window)
            return;
        if (HWND dialog = m_window->GetWindowHandle())
            SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    }

    // On the waiting thread: the answer (and the record the user confirmed),
    // or, after timeout, 0 with the challenge given up.
    int Wait(int32_t timeoutMs, CY_AUTHINFO_REQUEST& answer)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait_for(hold, std::chrono::milliseconds(timeoutMs), [this] { return m_state == kAnswered; });
        if (m_state != kAnswered) {
            m_state = kAbandoned;
            return 0;
        }
        answer = m_record;
        return m_result;
    }

    // The answer of a challenge run in place.
    int Result(CY_AUTHINFO_REQUEST& answer)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_state != kAnswered)
            return -1;
        answer = m_record;
        return m_result;
    }

    int32_t MessageProc(int32_t id, const Cy_Variant*, int, Cy_Variant&) override
    {
        if (id == int32_t(CY_AUTHDLG_MSG_SHOW))
            Run();
        else if (id == int32_t(CY_AUTHDLG_MSG_CLOSE))
            Close();
        return 0;
    }

private:
    CY_AUTHINFO_REQUEST m_record;
    std::mutex m_lock;
    std::condition_variable m_changed;
    State m_state = kWaiting;
    int m_result = 0;
    // The window running the dialog; touched on the UI thread only.
    Cy_Window* m_window = nullptr;
};

// The challenges whose workers wait, with the thread of their window: a UI
// thread that waits for a load of its own, rather than dispatching, runs
// them from there (RunWaitingDialogs).
struct WaitingChallenge {
    DWORD thread;
    Cy_ObjectPtrT<Cy_AuthChallenge> challenge;
};
std::mutex g_waitingLock;
std::vector<WaitingChallenge> g_waiting;

void AddWaiting(DWORD thread, Cy_AuthChallenge* challenge)
{
    std::lock_guard<std::mutex> hold(g_waitingLock);
    g_waiting.push_back({thread, challenge});
}

void RemoveWaiting(Cy_AuthChallenge* challenge)
{
    std::lock_guard<std::mutex> hold(g_waitingLock);
    std::erase_if(g_waiting, [challenge](const WaitingChallenge& one) { return one.challenge.Get() == challenge; });
}

// Posts an object message for challenge to window; false when the window
// would not take it.
bool PostToWindow(Cy_Window* window, uint32_t code, Cy_AuthChallenge* challenge)
{
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(1);
    if (!args)
        return false;
    args[0].SetObject(challenge, 0);
    if (window->PostWindowMessage(code, 1, args, &Cy_Canvas::ClearPostMessageArgs) != 0) {
        Cy_Canvas::ClearPostMessageArgs(1, args);
        return false;
    }
    return true;
}

}  // namespace

Cy_AuthInfoRequestDlg2::DialogWindowScope::DialogWindowScope(Cy_Window* window)
    : m_window(window), m_previous(t_dialogWindow)
{
    t_dialogWindow = window;
}

Cy_AuthInfoRequestDlg2::DialogWindowScope::~DialogWindowScope()
{
    t_dialogWindow = m_previous;
}

// One challenge at a time: the turn is taken on construction and given
// back on destruction. While another challenge is asked, a UI thread
// waiting for its turn shows that one's dialog: its worker may be waiting
// for this very thread.
class Cy_AuthInfoRequestDlg2::ChallengeTurn {
public:
    explicit ChallengeTurn(Cy_AuthInfoRequestDlg2& owner) : m_owner(owner)
    {
        std::unique_lock<std::mutex> hold(m_owner.m_challengeLock);
        while (m_owner.m_challengeBusy) {
            if (m_owner.m_challengeDone.wait_for(hold, std::chrono::milliseconds(50),
                                                 [this] { return !m_owner.m_challengeBusy; }))
                break;
            hold.unlock();
            RunWaitingDialogs();
            hold.lock();
        }
        m_owner.m_challengeBusy = true;
    }
    ~ChallengeTurn()
    {
        {
            std::lock_guard<std::mutex> hold(m_owner.m_challengeLock);
            m_owner.m_challengeBusy = false;
        }
        m_owner.m_challengeDone.notify_one();
    }
    ChallengeTurn(const ChallengeTurn&) = delete;
    ChallengeTurn& operator=(const ChallengeTurn&) = delete;

private:
    Cy_AuthInfoRequestDlg2& m_owner;
};

const char* Cy_AuthInfoRequestDlg2::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_AuthInfoRequestDlg2::Request(Cy_XString& user, Cy_XString& password, const Cy_XString& realm,
                                        const Cy_XString& site, int32_t isProxy)
{
    const ChallengeTurn turn(*this);
    m_fields.prompt = realm;
    m_fields.userName = user;
    m_fields.password = password;
    m_fields.rememberPassword = 0;
    // The dialog's title names who asks.
    m_fields.site = site;
    const int32_t proxy = isProxy ? 1 : 0;

    // Only a caller without a user name of its own is offered (and may
    // change) what is remembered.
    if (user.IsEmpty()) {
        Cy_XString storedUser;
        Cy_XString storedPassword;
        if (Cy_PlatformApp::ReadAuthInfo(site, proxy, storedUser, storedPassword) == 0) {
            m_fields.userName = storedUser;
            m_fields.password = storedPassword;
            m_fields.rememberPassword = 1;
        }
    }
    const int32_t wasRemembered = m_fields.rememberPassword;

    const int32_t result = ShowAuthDialog();
    user = m_fields.userName;
    password = m_fields.password;

    // Only remembered credentials are ever rewritten: confirmed again they
    // are stored again, with a cleared user name they are forgotten.
    if (m_fields.rememberPassword == 1 && !m_fields.userName.IsEmpty())
        (void)Cy_PlatformApp::WriteAuthInfo(site, proxy, m_fields.userName, m_fields.password);
    else if (wasRemembered == 1)
        (void)Cy_PlatformApp::RemoveAuthInfo(site, proxy);
    return result;
}

void Cy_AuthInfoRequestDlg2::RunWaitingDialogs()
{
    const DWORD self = GetCurrentThreadId();
    std::vector<Cy_ObjectPtrT<Cy_AuthChallenge>> mine;
    {
        std::lock_guard<std::mutex> hold(g_waitingLock);
        for (const WaitingChallenge& one : g_waiting)
            if (one.thread == self)
                mine.push_back(one.challenge);
    }
    // A challenge already shown or given up is passed over.
    for (const auto& challenge : mine)
        challenge->Run();
}

int32_t Cy_AuthInfoRequestDlg2::ShowAuthDialog()
{
    Cy_Window* window = t_dialogWindow;
    HWND hwnd = window ? window->GetWindowHandle() : nullptr;
    if (!hwnd || !IsWindow(hwnd))
        return -1;

    Cy_ObjectPtrT<Cy_AuthChallenge> challenge(new Cy_AuthChallenge(m_fields));
    if (!challenge)
        return -1;
    CY_AUTHINFO_REQUEST answer;
    int result = -1;
    if (GetWindowThreadProcessId(hwnd, nullptr) == GetCurrentThreadId()) {
        challenge->Run();
        result = challenge->Result(answer);
    } else {
        if (!PostToWindow(window, CY_AUTHDLG_MSG_SHOW, challenge.Get()))
            return -1;
        AddWaiting(GetWindowThreadProcessId(hwnd, nullptr), challenge.Get());
        result = challenge->Wait(m_answerTimeoutMs.load(), answer);
        RemoveWaiting(challenge.Get());
        // A dialog still open on the UI thread is closed; messages keep
        // their order, so it closes before the next challenge's opens.
        if (result == 0)
            (void)PostToWindow(window, CY_AUTHDLG_MSG_CLOSE, challenge.Get());
    }
    if (result == 1) {
        m_fields.userName = answer.userName;
        m_fields.password = answer.password;
        m_fields.rememberPassword = answer.rememberPassword;
    }
    return result;
}
