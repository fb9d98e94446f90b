// What the host face keeps behind its public classes: the engine's
// process-wide state while it is started, and each open application's
// platform global, event handler, errors and load steps.
//
// The engine's workers report load ends and errors from their own threads;
// both land in an application's inbox under its lock and are handed to
// the host on its UI thread by the message loop (rule 1 of Cy_Host.h).
#pragma once

#include "lumcore/PlatformLib/Host/Cy_Host.h"

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class Cy_FrameBase;
class Cy_FormBase;
class Cy_Object;

namespace lumhost {

class HostEventHandler;

// The code an essential load that failed (the definition, its type
// definition or a form) is noted under among the reported errors: the
// host's own, outside the catalogue's codes, since the engine reports
// every failed load alike.
inline constexpr int32_t kEssentialLoadFailed = int32_t(0x8001FF01u);

// An error the engine reported, as the host keeps it: the catalogue's code
// and text and what the report was about (Cy_PlatformEventHandler::
// ErrorReportedAbout), or a failure the host noted itself (text only, in
// English).
struct ReportedError {
    int32_t code = 0;
    std::string text;
    std::vector<std::string> args;
    std::string file;
    int line = 0;
    // The host's own note: text is already the line a user reads.
    bool own = false;
    // A refused request (0x80010008) for an address whose load was sent
    // and failed: the status it ended with; -1 otherwise.
    int loadStatus = -1;
};

struct Application::State {
    Cy_PlatformGlobalPtr global;
    // Counted like every engine object; the engine never counts it itself.
    HostEventHandler* handler = nullptr;
    std::string definitionUrl;
    std::chrono::steady_clock::time_point opened;
    // Open's limit, when it was given one: a file it waited for and stopped
    // at the deadline is said to have given no answer within limitMs.
    std::chrono::steady_clock::time_point openDeadline = std::chrono::steady_clock::time_point::max();
    int openLimitMs = -1;
    double firstPaintMs = -1;
    bool closed = false;
    // The main frame was given its window: once it has none, it closed.
    bool mainHadWindow = false;

    std::function<void(const LoadStep&)> stepListener;

    // Filled from any thread, under inboxLock.
    mutable std::mutex inboxLock;
    std::vector<ReportedError> errors;
    std::deque<LoadStep> steps;
    // The status the definition's own load ended with (-1: not ended yet).
    int definitionStatus = -1;
    std::string typeDefinitionUrl;
    // The status each address's last load ended with, until a
    // transaction's end takes it: the end names its load's status. An end
    // that came before its load's waits for it.
    std::unordered_map<std::string, int> lastStatusOf;
    std::vector<LoadStep> transactionsAwaitingStatus;
    // The addresses whose loads ended without an answer to use, and the
    // status each ended with: the engine reports such a failure as it
    // reports a refusal of the trust check.
    std::unordered_map<std::string, int> failedLoads;

    // Hands the queued load steps to the listener (UI thread).
    void DeliverSteps();
    // Destroys the application's global (frames, forms, windows) and lets
    // the handler go; nothing when it is closed already.
    void Close();
};

// "status N", and what happened beside a code of the Internet layer (a
// transfer that got no HTTP answer) or the transport's time-out.
std::string StatusWhy(int status);
// Why a load the host waited for ended with status: StatusWhy, or (status
// 0, Open's deadline passed) the time it was given.
std::string LoadEndWhy(const Application::State& state, int status);

// The error a host hears of a report: its kind, and a line in English
// naming what failed, with the engine's own text for the record; kind None
// for a report that is no failure (a warning, a load whose failure its own
// step tells). definitionUrl is the application definition's address.
Error WordError(const ReportedError& reported, const std::string& definitionUrl);

// The frames of the application, the main frame first, then every frame
// below it depth first, then its open dialogs.
std::vector<Cy_FrameBase*> AllFrames(Cy_PlatformGlobal* global);
// The top-level frames with windows: the main frame, then open dialogs.
std::vector<Cy_FrameBase*> TopFrames(Cy_PlatformGlobal* global);
// The object a path names (see Application::Read), or null; *last gets the
// last segment when the path ends in a property or variable name (the
// object returned then holds it).
Cy_Object* ResolvePath(Cy_PlatformGlobal* global, const std::string& path, std::string* last);

// The engine's process-wide state: registers and unregisters the open
// applications, whose inboxes the load observer fills.
void AttachApplication(Application::State* state);
// Keeps the modules the engine loaded (component libraries, the window
// back end) for the life of the process, as a host's process keeps them:
// the state they made once and never free stays theirs, and nothing a
// thread or a late message still runs of them is unmapped under it.
void KeepLoadedModules();
void DetachApplication(Application::State* state);
// Runs the loop's messages now queued; true when WM_QUIT came.
bool DispatchPending();
// Waits a little for more to do: real time passes, and on the headless
// back end its clock follows real time, so timers fall due as they would.
void WaitForMore();

std::string Text(const Cy_XString& text);

}  // namespace lumhost
