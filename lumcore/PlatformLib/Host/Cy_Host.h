// The host face: everything a program needs to run an application on the
// engine, and nothing of the engine's own classes. A host starts the engine
// once, opens an application from its definition, runs the message loop,
// and may look at what the application shows: pictures of its windows,
// properties of its components and variables of its forms, and input given
// as a user would give it (for tests and tools).
//
//   lumhost::EngineOptions options;               // headless or GTK windows
//   if (lumhost::Error e = lumhost::StartEngine(options)) ... e.text
//   {
//       lumhost::Application app;
//       if (lumhost::Error e = app.Open("orders/start.jadl")) ...
//       app.Run();                                // until the main frame closes
//   }
//   lumhost::StopEngine();
//
// Rules of use:
// 1. Everything runs on one thread, the host's UI thread: the one that
//    called StartEngine. The engine's own worker threads never call the
//    host.
// 2. No call throws: failures come back as an Error (a kind and a text
//    naming the file, URL or class concerned) or as false.
// 3. StartEngine may be called again after StopEngine. An Application must
//    be closed (or destroyed) before StopEngine; StopEngine closes any that
//    is still open.
// 4. The window back end is chosen by the first StartEngine of the process
//    and stays for its life; a later start asking for another one fails.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lumhost {

// Where windows go: memory images (tests, pictures, servers) or real
// windows on the user's display.
enum class Backend { Headless, Gtk };

// What went wrong. The numbers are the exit codes lumrun gives for them.
enum class ErrorKind : int {
    None = 0,
    // The engine, a window or a file the host asked for could not be made.
    Failed = 1,
    // The application definition (or a file it names) is missing or
    // unreadable: no such file, an HTTP failure, text that is not a
    // definition.
    NotFound = 3,
    // The address is malformed, or the engine's trust check refused it.
    Refused = 4,
    // A component or object class that no module provides.
    MissingClass = 5,
    // A script failed to compile or threw while the application loaded.
    ScriptError = 6,
};

struct Error {
    Error() = default;
    Error(ErrorKind kind, std::string text, std::string engineText = std::string(), int32_t engineCode = 0)
        : kind(kind), text(std::move(text)), engineText(std::move(engineText)), engineCode(engineCode)
    {
    }

    ErrorKind kind = ErrorKind::None;
    // In English: what failed, naming the class and module, the file or
    // URL, or the form and line concerned.
    std::string text;
    // The engine's own message, as its error catalogue words it (in the
    // catalogue's language), and its code: for the record. Empty and 0
    // when the host itself found the failure.
    std::string engineText;
    int32_t engineCode = 0;
    explicit operator bool() const { return kind != ErrorKind::None; }
};

struct EngineOptions {
    Backend backend = Backend::Headless;
    // Opens the system road of drag and drop while the engine runs: the
    // forms' windows take drags from other programs (on the GTK back end)
    // and a component's drag with data runs the system drag loop.
    bool systemDragDrop = false;
    // Where the engine keeps its per-user files (the cache database, the
    // trace log). Empty: $XDG_CACHE_HOME/lumetra/host (or ~/.cache/...).
    std::string dataFolder;
};

// Starts the process-wide managers (communication and load queues,
// animations, resource clean-up) and chooses the window back end. A second
// call while started changes nothing and succeeds.
Error StartEngine(const EngineOptions& options);
// Closes every open application, stops the managers and lets every window,
// thread and timer of the engine go.
void StopEngine();
bool IsEngineStarted();

// The folder the component libraries are found in by default: the folder
// the engine's own library was loaded from (out/lib of an installed tree).
std::string InstalledModuleFolder();

// One step of loading, as the engine's load manager saw it end.
struct LoadStep {
    // "definition", "type definition", "form", "theme", "style sheet",
    // "script", "image", "transaction", "document" (another XML file), or
    // "data" for anything else.
    std::string kind;
    std::string url;
    // The HTTP status (200 also for a local file or the cache); 0 for a
    // load that was stopped or never sent.
    int status = 0;
    double milliseconds = 0;
    // A transaction's end (kind "transaction", after the step of its load):
    // its id, and the error code and message its callback is given (0 and
    // empty when it succeeded); status is its load's.
    std::string transactionId;
    int errorCode = 0;
    std::string errorText;
};

struct Stats {
    // From Open until every form of the start had loaded, its data had
    // come and its windows had been painted; -1 while that has not happened.
    double firstPaintMs = -1;
    int forms = 0;
    int components = 0;
    // The process's peak resident memory so far.
    int64_t peakResidentKb = 0;
};

// How a run of the loop ended.
enum class RunEnd { Closed, TimedOut, ConditionHeld };

// One application: its definition, frames, forms and windows. Not copied
// or moved; destroying it closes it.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Called with every load step that ends from here on (see LoadStep).
    void SetLoadStepListener(std::function<void(const LoadStep&)> listener);

    // Opens the application whose definition is at urlOrPath (an http(s)
    // or file URL, or a local path, which becomes a file URL), loading its
    // component libraries from moduleFolder (empty: InstalledModuleFolder)
    // and gives its main frame a window. Returns once the main frame has
    // its window, or with the first error the engine reported while it
    // built the application. With limitMs (negative: no limit) it returns
    // by then at the latest: a file the start still waits for is stopped
    // and reported as one that did not load.
    Error Open(const std::string& urlOrPath, const std::string& moduleFolder = std::string(), int limitMs = -1);
    // Destroys the application's frames, forms and windows. Open may be
    // called again afterwards.
    void Close();
    bool IsOpen() const;

    // Runs the message loop until the main frame closes, limitMs have
    // passed (negative: no limit) or until (when given) holds; until is
    // asked after each round of messages.
    RunEnd Run(int limitMs = -1, const std::function<bool()>& until = {});
    // Runs the loop until every form of the start has loaded, the loads it
    // started have ended and its windows have been painted; false after
    // limitMs (or when the main frame closed first).
    bool WaitUntilSettled(int limitMs);

    // The first error reported since Open (kind None when none was).
    Error FirstError() const;
    // Every error text reported since Open, in order.
    std::vector<std::string> ErrorTexts() const;
    // Empty when the application's theme was read; otherwise one line that
    // says which theme could not be read and what draws instead: the
    // engine's default theme package, or (when that is missing from the
    // engine's folder too) the built-in sheet of the message boxes alone.
    // Neither stops the application.
    std::string ThemeNote() const;

    // The ids of the top-level frames that have windows (the main frame
    // first, then open dialogs), and a PNG of what each window last
    // presented (the back buffer as the back end keeps it, not the screen:
    // the same pixels headless and on GTK), written into folder as
    // <id>.png; the paths written, in that order.
    std::vector<std::string> WindowIds() const;
    Error WritePngs(const std::string& folder, std::vector<std::string>* written = nullptr);

    // A component property or a form variable by its path: frame ids
    // (any frame of the application), then "form" for a frame's form,
    // then component ids, the last segment a property or a variable;
    // for example "cfEntry.form.edName.value" or "cfList.form.loaded".
    // False when a segment names nothing.
    bool Read(const std::string& path, std::string& value) const;
    // The same path to a component, set as a script would set it.
    bool Write(const std::string& path, const std::string& value);
    // Input as a user gives it, through the window back end: a click at a
    // point relative to the component's top-left corner (negative: its
    // centre), keys by virtual-key code, and typed text (UTF-8). The input
    // is queued; Run delivers it.
    bool Click(const std::string& componentPath, int x = -1, int y = -1);
    bool Key(int virtualKey);
    bool Type(const std::string& text);
    // The component's rectangle on the screen: left, top, right, bottom.
    bool ScreenRect(const std::string& componentPath, int rect[4]) const;

    Stats GetStats() const;

    // The engine's side of it, opaque to hosts.
    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace lumhost
