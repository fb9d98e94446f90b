// The credentials requester every connection of the communication manager
// asks when a server or a proxy wants a user name and password. One object
// serves the whole process. It offers the credentials the platform
// application remembers for the site, asks the user in the credentials
// dialog, and then rewrites or forgets the remembered entry.
//
// Where the dialog runs:
// 1. A transfer's worker thread names its application's platform window
//    (DialogWindowScope); the dialog then opens on that window's thread,
//    the UI thread, never on the worker.
// 2. A worker hands its challenge over as an object message and waits for
//    the answer at most the answer time-out; a challenge left unanswered
//    counts as Cancel and its dialog is closed.
// 3. Challenges are answered one at a time: the requester has one set of
//    fields, and a second worker waits for the first one's answer.
// 4. Called on the window's own thread, the dialog runs in place.
// 5. A UI thread that waits for a load instead of dispatching its messages
//    answers the challenges of its own window through RunWaitingDialogs.
#pragma once

#include "lumcore/PlatformLib/Comm/Cy_AuthDialog.h"
#include "lumnet/Cy_AuthInfoRequest.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class Cy_Window;

// The object messages that carry a challenge to the UI thread and close
// its dialog there.
enum : uint32_t {
    CY_AUTHDLG_MSG_SHOW = 0x0C30,
    CY_AUTHDLG_MSG_CLOSE = 0x0C31,
};

class Cy_AuthInfoRequestDlg2 : public Cy_AuthInfoRequest {
    CY_DECLARE_TYPE()
public:
    // How long a worker waits for the user by default.
    static constexpr int32_t kDefaultAnswerTimeoutMs = 120000;

    const char* GetTypeName() const override;

    // 1 when the user pressed OK, 0 for Cancel, a closed dialog or no answer
    // in time, -1 when the dialog cannot open. user and password take what
    // the dialog left in the fields.
    [[nodiscard]] int32_t Request(Cy_XString& user, Cy_XString& password, const Cy_XString& realm,
                                  const Cy_XString& site, int32_t isProxy) override;
    // Shows the dialog for the current fields; they then hold what the user
    // confirmed.
    virtual int32_t ShowAuthDialog();

    // The fields the dialog shows and returns (the password is not offered
    // for reading: it goes only to the caller of Request).
    const Cy_XString& GetUserName() const { return m_fields.userName; }
    const Cy_XString& GetRealm() const { return m_fields.prompt; }
    int32_t GetRemember() const { return m_fields.rememberPassword; }

    // Shows the dialogs of challenges that wait for this thread's windows.
    // For a UI thread that blocks on a transfer of its own: a challenge of
    // that transfer would otherwise wait for a dispatch that never comes.
    static void RunWaitingDialogs();

    // How long a worker thread waits for the user's answer; at least 1 ms.
    void SetAnswerTimeout(int32_t ms) { m_answerTimeoutMs.store(ms > 0 ? ms : 1); }
    int32_t GetAnswerTimeout() const { return m_answerTimeoutMs.load(); }

    // For its lifetime, the dialogs of challenges met on this thread open on
    // window's thread (null: none can open). Scopes nest.
    class DialogWindowScope {
    public:
        explicit DialogWindowScope(Cy_Window* window);
        ~DialogWindowScope();
        DialogWindowScope(const DialogWindowScope&) = delete;
        DialogWindowScope& operator=(const DialogWindowScope&) = delete;

    private:
        Cy_ObjectPtrT<Cy_Window> m_window;
        Cy_Window* m_previous;
    };

private:
    CY_AUTHINFO_REQUEST m_fields;
    // Marks a challenge under way, from its start to its answer. A plain
    // mutex and a condition rather than a timed mutex: the thread
    // sanitizer does not see timed locks.
    class ChallengeTurn;
    std::mutex m_challengeLock;
    std::condition_variable m_challengeDone;
    bool m_challengeBusy = false;
    std::atomic<int32_t> m_answerTimeoutMs{kDefaultAnswerTimeoutMs};
};
