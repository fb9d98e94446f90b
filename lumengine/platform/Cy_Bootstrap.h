// The application's start document: the JSON file the -S option names,
// listing the framework, component and form scripts in run order, the
// application definition URL, the update description and the protocol
// adaptors. The bootstrap downloads and parses it, keeps the script files
// with their fetch state, fetches one kind at a time for the platform
// global and signals when every file of that kind has finished.
//
// Relative strings resolve against the bootstrap URL as URLs do (so
// "../x.js" climbs a folder and "./main.js" stays beside the bootstrap);
// protocol adaptors load by plain module name from the engine's module
// folder, whatever folder the document names.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/platform/Cy_StringHashArrayT.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/sync/Event.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace lumrt {

class Cy_PlatformGlobal;

// How the bootstrap reaches the network: the platform global's loads.
class Cy_BootstrapLoads {
public:
    virtual ~Cy_BootstrapLoads() = default;
    // A synchronous load of url's bytes; 0, or -1 when it failed.
    virtual int LoadBuffer(const Cy_XString& url, Cy_Buffer& out) = 0;
    // Starts an asynchronous text load whose completion calls the
    // bootstrap's FileFinished; 0, or -1 when it could not start.
    virtual int StartTextLoad(const Cy_XString& url, const Cy_XString& referrer) = 0;
};

class LUMRT_API Cy_Bootstrap {
public:
    enum Kind : int32_t { kFramework = 1, kComponent = 2, kForm = 3 };

    struct FileEntry {
        int32_t kind = 0;
        Cy_XString fileName;
        Cy_XString url;
        int32_t finished = 0;
        int32_t hasText = 0;
        Cy_XString text;
        Cy_XString extra;
    };

    explicit Cy_Bootstrap(Cy_PlatformGlobal* owner);
    ~Cy_Bootstrap();
    Cy_Bootstrap(const Cy_Bootstrap&) = delete;
    Cy_Bootstrap& operator=(const Cy_Bootstrap&) = delete;

    // 1 when the file was loaded and parsed; 0 otherwise (the start-up
    // failure shown, unless an engine update is starting).
    int Download(const Cy_XString& url);
    Cy_XString GetJADL() const { return m_jadl; }
    // 0 parsed; -1 not JSON or no root object; -3 an engine update started.
    int Parse(const Cy_XString& text, const Cy_XString& url);
    // Starts the loads of every file of the kind; 1.
    int Fetch(int32_t kind);
    // A load completion, from any thread; 0.
    int FileFinished(const Cy_XString& url, const Cy_Buffer& bytes, int success);
    int32_t Count(int32_t kind, int finishedOnly);
    int32_t CountWithText(int32_t kind);
    // The n-th entry of the kind in list order, or null.
    const FileEntry* Entry(int32_t kind, int32_t n);

    // The completion event: made again (auto-reset, not signalled) before
    // each fetch, waited on without limit after it.
    void CreateEvent();
    void CloseEvent();
    int HasEvent() const { return m_event != nullptr; }
    void WaitEvent();

    void SetLoads(Cy_BootstrapLoads* loads) { m_loads = loads; }
    const Cy_XString& GetBaseUrl() const { return m_baseUrl; }
    const Cy_XString& GetVersion() const { return m_version; }
    const Cy_XString& GetTargetOS() const { return m_targetOS; }

    std::atomic<int32_t> doneFlag{0};
    std::atomic<int32_t> formPhase{0};

private:
    void AddFile(int32_t kind, const Cy_XString& listed);
    Cy_XString ResolveRelative(const Cy_XString& listed) const;
    Cy_XString OverrideUrl(int32_t kind, const Cy_XString& listed) const;
    void ReadAdaptors(void* adaptors);

    Cy_XString m_baseUrl;
    Cy_XString m_bootstrapUrl;
    Cy_XString m_version;
    Cy_XString m_targetOS;
    Cy_XString m_jadl;
    Cy_XString m_engineUrl;
    Cy_XString m_engineSetupKey;
    Cy_XString m_engineVersion;
    std::mutex m_lock;  // the entries' fetch state, written by the workers
    Cy_StringHashArrayT<FileEntry> m_files;
    std::unique_ptr<plat::Event> m_event;
    Cy_PlatformGlobal* m_owner;
    Cy_BootstrapLoads* m_loads = nullptr;
};

}  // namespace lumrt
