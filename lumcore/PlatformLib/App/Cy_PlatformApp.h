// Cy_PlatformApp: the one process-wide application object of the platform
// library. It starts and stops the process-wide managers (the communication
// and load queues, the animation manager, the resource clean-up thread and
// the touch functions), creates the platform globals of the applications
// the host loads and keeps the list of them, keeps the type-definition
// contexts and module agents that platform globals share by name, owns the
// splash window, and holds the start-up settings every new platform global
// copies.
//
// Managers: stopped --InitManagers--> started --CloseManagers--> stopped.
// A second InitManagers while started stores its values and starts nothing.
//
// Everything here runs on the host's UI thread; nothing is locked.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"
#include "lumcore/PlatformLib/Registry/Cy_ContextObject.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

class Cy_ModuleAgent;
class Cy_PlatformEventHandler;
class Cy_ParsedCmd;
class Cy_PlatformGlobal;
class Cy_TypeDefinitionContext;

using Cy_PlatformGlobalPtr = Cy_ObjectPtrT<Cy_PlatformGlobal>;

class Cy_PlatformApp {
public:
    Cy_PlatformApp();
    // Runs Destroy and lets the splash window go.
    ~Cy_PlatformApp();
    Cy_PlatformApp(const Cy_PlatformApp&) = delete;
    Cy_PlatformApp& operator=(const Cy_PlatformApp&) = delete;

    // Design mode of the whole process: once 1, it stays 1.
    static int IsDesignMode();
    static void SetDesignMode(int designMode);
    // Back to run mode, for test programs that run one application after
    // another in a process; a host never leaves design mode.
    static void ClearDesignMode();
    // The registered message the platform windows hand to their
    // registered-message handler.
    static void SetRegisterMessage(uint32_t message);
    static uint32_t GetRegisterMessage();

    // Stores the five values on every call and, the first time, starts the
    // managers; 1.
    int InitManagers(int32_t threadCount, int32_t waitMs, const Cy_XString& baseFolder, const Cy_XString& errorFile,
                     int32_t hostMode);
    // Stops what InitManagers started; wait goes to each queue's stop (-1:
    // no limit).
    void CloseManagers(int32_t wait);
    int IsManagersStarted() const { return m_managersStarted; }

    // Starts the managers and creates a listed platform global for url; 1,
    // or 0 for an empty url or when creation failed.
    [[nodiscard]] int InitializePlatform(HWND hostWindow, const Cy_XString& url, int32_t threadCount, int32_t waitMs,
                                         const Cy_XString& baseFolder, const Cy_XString& errorFile,
                                         const Cy_XString& moduleFolder);
    // Constructs, initialises and (for a non-empty url) lists a platform
    // global and loads its definition; null on failure, when the global
    // has already been destroyed and taken off the list.
    Cy_PlatformGlobalPtr CreatePlatformGlobal(const Cy_XString& url, HWND hostWindow, const Cy_XString& moduleFolder,
                                              Cy_PlatformEventHandler* handler, int designMode, const Cy_XString& key,
                                              HWND logViewer, const Cy_XString& globalValueFile,
                                              const Cy_XString& referrer);
    // The same from a parsed runtime command line, which the global keeps
    // (not owned); null for a null command line.
    Cy_PlatformGlobalPtr CreatePlatformGlobal(HWND hostWindow, Cy_PlatformEventHandler* handler, int designMode,
                                              const Cy_XString& referrer, Cy_ParsedCmd* cmd);

    // The global's index, appended when it is not listed yet; -1 for null.
    int AddPlatformGlobal(Cy_PlatformGlobal* global);
    // Takes off the last entry that is this global with exactly this key,
    // this definition URL (case ignored) and this handler; 0.
    int RemovePlatformGlobal(const Cy_XString& key, const Cy_XString& url, Cy_PlatformGlobal* global,
                             Cy_PlatformEventHandler* handler);
    // The first listed global with exactly this key, this definition URL
    // (case ignored) and this handler, or null.
    Cy_PlatformGlobal* GetPlatformGlobal(const Cy_XString& key, const Cy_XString& url,
                                         Cy_PlatformEventHandler* handler) const;
    // Always -1.
    int FindPlatformGlobal(const Cy_XString& a, const Cy_XString& b) const;
    int GetPlatformGlobalCount() const { return int(m_globals.size()); }
    Cy_PlatformGlobal* GetPlatformGlobalAt(int index) const;

    // Destroys every listed platform global, then every shared context and
    // module agent, and clears the start-up texts.
    void Destroy();

    // 0. No application object hides a tooltip yet.
    int HideApplicationTooltipPopup();
    // Drops the posted messages queued on the global's platform window.
    void ClearWindowQueueMessageEx(Cy_PlatformGlobal* global);
    // Whether the communication queue was asked to stop the requests of the
    // global (and form).
    int HasRequestForStop(Cy_PlatformGlobal* global, Cy_Object* form, int flag);
    // Cancels the requests of the global (and form): the communication
    // queue's first, then the load queue's.
    void Stop(Cy_PlatformGlobal* global, Cy_Object* form, int flag);
    // Cancels the running transfers that serve one owner object (a script
    // HTTP object's uploads and downloads); 0.
    int Stop(Cy_PlatformGlobal* global, Cy_Object* form, Cy_Object* request);

    // 0.
    int SetCommandLine(const Cy_XString& commandLine, const Cy_XString& waitingImage);
    void SetConnectionTimtout(int32_t seconds) { m_connectionTimeout = seconds; }
    int32_t GetConnectionTimeout() const { return m_connectionTimeout; }

    // The outer size of a frame window around a client area.
    static int GetWindowWidth(int clientWidth) { return clientWidth + 14; }
    static int GetWindowHight(int, int, int clientHeight) { return clientHeight + 46; }

    // Shows the splash window with the image when show is 1.
    void LoadStartupWindow(const Cy_XString& image, int show, int dragDrop);
    void UnloadStartupWindow();
    Cy_WaitWnd* GetStartupWindow() const { return m_startupWnd.Get(); }

    // The start-up values as stored.
    int32_t GetCommThreadCount() const { return m_commThreadCount; }
    int32_t GetCommThreadWaitTime() const { return m_commThreadWaitTime; }
    int32_t GetHostMode() const { return m_hostMode; }
    const Cy_XString& GetBaseFolder() const { return m_baseFolder; }
    const Cy_XString& GetErrorFile() const { return m_errorFile; }
    const Cy_XString& GetCommandLine() const { return m_commandLine; }
    const Cy_XString& GetWaitingImage() const { return m_waitingImage; }

    // --- running-application records and stored credentials ---------------------
    // Both live in the per-user profile file. A record (the "key" element of
    // key and definition URL) holds the process id and a status number; a
    // credential is "user:password" sealed for this user and bound to its
    // section and key text, so a value copied to another entry or made by
    // another user does not open.
    // 1 when the file was written, else 0 (also when its folder is missing).
    [[nodiscard]] static int32_t MarkRunningInfo(const Cy_XString& key, const Cy_XString& jadl, int32_t status);
    // The stored status and process id; -1 without a readable record.
    static int32_t GetRunningInfo(const Cy_XString& key, const Cy_XString& jadl, int32_t* pid);
    // proxy 0: a server credential, else a proxy credential. 0, or -1.
    [[nodiscard]] static int32_t WriteAuthInfo(const Cy_XString& keyText, int32_t proxy, const Cy_XString& user,
                                               const Cy_XString& password);
    // 0 when an entry exists (the outputs change only when its value opens),
    // -1 otherwise.
    [[nodiscard]] static int32_t ReadAuthInfo(const Cy_XString& keyText, int32_t proxy, Cy_XString& user,
                                              Cy_XString& password);
    // Always 1.
    static int32_t RemoveAuthInfo(const Cy_XString& keyText, int32_t proxy);

    // --- the shared registries -------------------------------------------------
    // The type-definition contexts by URL, shared by the platform globals.
    Cy_ContextObjectArray& GetContextList() { return m_contexts; }
    // The module agents by type-definition name.
    Cy_ModuleAgent* FindModuleAgent(const char* name) const;
    // -1 when the name has an agent already.
    [[nodiscard]] int AddModuleAgent(const char* name, Cy_ModuleAgent* agent);
    int RemoveModuleAgent(const char* name);
    // Gives back one platform global's share of the named context: the
    // last share takes it off the registry. 0.
    int ReleaseTypeDefinitionContext(const char* name);
    // The first type-definition context, in the order they were stored,
    // whose name is empty or equal to name without regard to case; null
    // when none is. A context without a name answers every request.
    Cy_TypeDefinitionContext* FindTypeDefinitionContext(const char* name);

private:
    // OnDestroy, parent cleared; the caller drops its reference after.
    static void DestroyGlobal(Cy_PlatformGlobal* global);
    // What both creation forms hand the new global.
    struct CreateValues {
        Cy_XString url;
        HWND hostWindow = nullptr;
        Cy_XString moduleFolder;
        Cy_PlatformEventHandler* handler = nullptr;
        int designMode = 0;
        Cy_XString key;
        HWND logViewer = nullptr;
        Cy_XString globalValueFile;
        Cy_XString referrer;
    };
    Cy_PlatformGlobalPtr CreateGlobal(const CreateValues& values, Cy_ParsedCmd* cmd);

    Cy_ContextObjectArray m_contexts;
    Cy_ObjectHashArrayBase m_agents;
    std::vector<Cy_PlatformGlobalPtr> m_globals;
    Cy_XString m_baseFolder;
    Cy_XString m_errorFile;
    Cy_XString m_commandLine;
    Cy_XString m_waitingImage;
    int32_t m_commThreadCount = 0;
    int32_t m_commThreadWaitTime = -1;
    int32_t m_hostMode = 0;
    int m_managersStarted = 0;
    int32_t m_connectionTimeout = 60;
    // Counted like every window (the window layer holds it while its
    // system window lives), so it is not embedded.
    Cy_ObjectPtrT<Cy_WaitWnd> m_startupWnd;
    int m_showStartupWnd = 0;
};

extern "C" Cy_PlatformApp* CyGetApp();
