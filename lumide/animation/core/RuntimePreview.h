// The preview of an animation of the global variables in the runtime
// program. The IDE writes a temporary application definition beside the
// active one: the application without its forms, whose main frame runs the
// animation when it is activated and exits when it is deactivated; starts
// the runtime on it; and ends the process and deletes the file when the
// preview stops, when the runtime ends by itself, and when the IDE ends
// with a preview running.
//
// The temporary file is created, never opened over: a name that exists
// (another preview's, or one a crash left) only moves the file to the next
// number.
//
// The runtime starts on a start file: the definition is first generated
// into a folder of the preview's own, removed with the file.
//
// The runtime's end is seen by a watch thread that posts
// WM_ANIPREVIEW_ENDED to the preview's window once; the window layer
// delivers it on the user-interface thread.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/process/Process.h"
#include "platform/window/WinDef.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _xmlNode;
class Cy_XmlDoc;

namespace lumide::animation {

class AnimationHost;

inline constexpr UINT WM_ANIPREVIEW_START = 3125;
inline constexpr UINT WM_ANIPREVIEW_ENDED = 5027;
inline constexpr UINT_PTR kPreviewStopTimer = 10001;

// The stop timer of a preview: 500 ms for a form's, 1500 ms for the
// runtime's, plus the longest duration, truncated.
UINT StopTimerMs(int previewMode, double longestDuration);

// The application definition that plays the animation: from the active
// definition's root, TypeDefinition and GlobalVariables with their
// attributes only, Application copied whole without any "formurl"
// attribute, its Layout's MainFrame given the two handlers (and for a move
// animation the move effect), and the handlers' script. Null when the
// active root has no Application, or the copy no Layout or MainFrame.
Cy_ObjectPtrT<Cy_XmlDoc> BuildPreviewDocument(_xmlNode* activeRoot, const Cy_XString& animationName,
                                              const Cy_XString& target, bool move);

// The first "<stem>_PREV<n><extension>" beside the path for which no file
// exists (the stem and extension split at the file name's last ".").
Cy_XString MakePreviewFileName(const Cy_XString& path);

// Ends a started runtime's watch on the user-interface thread: posts the
// message to the window once when the process has ended.
class ProcessEndWatch {
public:
    ProcessEndWatch() = default;
    ~ProcessEndWatch();
    ProcessEndWatch(const ProcessEndWatch&) = delete;
    ProcessEndWatch& operator=(const ProcessEndWatch&) = delete;

    void Start(plat::ProcessId id, HWND notify, UINT message);
    // Stops the watch (joins the thread); nothing is posted after it.
    void Stop();

private:
    void Run(plat::ProcessId id, HWND notify, UINT message);

    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
};

class RuntimePreview {
public:
    explicit RuntimePreview(AnimationHost& host);
    // A preview still running is ended and its file deleted.
    ~RuntimePreview();
    RuntimePreview(const RuntimePreview&) = delete;
    RuntimePreview& operator=(const RuntimePreview&) = delete;

    // The whole start: the document from the active application, the
    // temporary file, the runtime started on it and watched for its end
    // (posting to notify). 1 when the runtime runs; 0 with nothing started
    // when a part is missing (the stop timer then ends the preview).
    int RunInRuntime(Cy_Object* animation, HWND notify);

    // Creates the temporary file beside the active definition under the
    // first free number and writes the text: 1, and the path kept.
    int WritePreviewFile(const Cy_XString& activePath, const Cy_XString& text);
    // The runtime reads start files, not definitions: generates the
    // written definition into a new folder of its own (the generator
    // beside the runtime, on the project's library) and gives the start
    // file's path. 1, or 0 when the generator did not start, failed or
    // wrote no start file (the folder is then gone again).
    int GeneratePreview(Cy_XString& startFile);
    // The generated scripts hold the global datasets and variables; the
    // runtime reads the global animations from the global-variables file
    // beside the launch script. Copies the active definition's file (a
    // path inside its folder) there: 1, or 0 when there is none to copy.
    int PlaceGlobalVariables(_xmlNode* activeRoot, const Cy_XString& startFile);
    // The runtime's arguments for a start file.
    std::vector<std::string> MakeArguments(const Cy_XString& fileUrl);
    // Starts <install>/lumetra with the arguments: 1, or 0.
    int LaunchRuntime(const std::vector<std::string>& arguments, HWND notify);
    // Ends the runtime (when one runs) and deletes the temporary file.
    void Shutdown();

    const Cy_XString& GetPreviewPath() const { return m_previewPath; }
    // The folder GeneratePreview made, empty when none.
    const std::string& GetGeneratedFolder() const { return m_generatedFolder; }
    plat::ProcessId GetProcessId() const { return m_process; }
    bool IsRunning() const { return m_process != 0; }
    // The command line as a text, for the log only; the start never
    // passes through a text.
    const Cy_XString& GetCommandText() const { return m_commandText; }

private:
    AnimationHost& m_host;
    Cy_XString m_previewPath;
    std::string m_generatedFolder;
    plat::ProcessId m_process = 0;
    ProcessEndWatch m_watch;
    Cy_XString m_commandText;
};

}  // namespace lumide::animation
