// The program's application object: one per process, it runs the start
// step (command line, profile, single instance, engine start, script
// environment, application load) and then the thread's message loop, and
// shuts the engine down when it is destroyed.
#pragma once

#include "Cy_EngineCalls.h"

#include "lumv8base/text/Cy_XString.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {
class SingleInstance;
}

namespace lumrt {

class Cy_ParsedCmd;
class Cy_ProfileXml;

// The exit code when the start step gave up (bad command line, or another
// instance took over), and when the application object could not be made.
inline constexpr int kExitStartRefused = -2;
inline constexpr int kExitNoApplication = -1;
// The exit code of a start whose engine did not start or whose start file
// did not load, when the caller asked not to wait on its notice.
inline constexpr int kExitStartFailed = 3;

class Cy_WindowApp {
public:
    explicit Cy_WindowApp(std::unique_ptr<Cy_EngineCalls> engine);
    virtual ~Cy_WindowApp();
    Cy_WindowApp(const Cy_WindowApp&) = delete;
    Cy_WindowApp& operator=(const Cy_WindowApp&) = delete;

    // Nonzero asks for more idle calls: the first 500 rounds of a busy
    // period's end do nothing, the 500th gives the script engine its idle
    // notification, and then idling stops until the next message.
    virtual int OnIdle(int32_t count);

    // 1 when the message loop is to run; 0 when the command line lacks the
    // key or the bootstrap address (after the usage box) or another
    // instance took over.
    int StartApp(const std::vector<Cy_XString>& items);
    // After StartApp: true when the engine did not start or the start file
    // did not load (the loop would only show the notice saying so).
    bool StartFailed() const { return m_startFailed; }
    // The message loop; the quit code.
    int Run();

    // The single-instance message, 0 unless registered.
    UINT SingleInstanceMessage() const { return m_singleInstanceMessage; }
    Cy_EngineCalls& Engine() { return *m_engine; }

private:
    // 0 for the bootstrap download's failure, else its result.
    int StartEngine(Cy_ParsedCmd& cmd);
    // 1 when another instance exists and was signalled.
    int RunSingleInstanceStep(Cy_ParsedCmd& cmd, Cy_ProfileXml& profile);
    // True when the loop has dealt with msg and it is not to be
    // dispatched.
    bool PreTranslate(MSG& msg);

    UINT m_singleInstanceMessage = 0;
    bool m_startFailed = false;
    std::unique_ptr<Cy_EngineCalls> m_engine;
    std::unique_ptr<plat::SingleInstance> m_instance;
};

// The program: the start step on the arguments after the program's name,
// then the loop; the process's exit code. With endOnFailedStart, a failed
// start (StartFailed) ends at once with kExitStartFailed instead of
// running the loop for its notice: where no one can click it away.
int LumetraMain(const std::vector<Cy_XString>& items, std::unique_ptr<Cy_EngineCalls> engine,
                bool endOnFailedStart = false);

// The usage box's caption and text.
extern const char16_t kUsageCaption[];
extern const char16_t kUsageText[];

}  // namespace lumrt
