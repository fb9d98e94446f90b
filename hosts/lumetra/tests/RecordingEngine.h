// A stand-in for the engine's platform global that records the program's
// calls by name (with their texts) and answers as a test sets it; the
// start order and the loop's idle rule are checked against it.
#pragma once

#include "Cy_EngineCalls.h"

#include "lumengine/platform/Cy_ParsedCmd.h"

#include <memory>
#include <string>
#include <vector>

namespace lumrt::lumetratest {

struct EngineScript {
    bool allocates = true;
    int startManagers = 0;
    bool hasBootstrap = true;
    int download = 1;
    std::string jadl = "http://h/app/app.jadl";
    int prepare = 0;
    int webBrowserControls = 0;
};

struct EngineLog {
    std::vector<std::string> calls;
    int idle = 0;
};

class RecordingEngine : public Cy_EngineCalls {
public:
    RecordingEngine(std::shared_ptr<EngineLog> log, EngineScript script) : m_log(std::move(log)), m_script(script) {}

    bool NewPlatformGlobal() override { return Note("new"), m_script.allocates; }
    int Init(Cy_ParsedCmd* cmd) override { return Note("Init " + cmd->m_key.ToUtf8String()), 1; }
    void SetApplicationUrl(const Cy_XString& url) override { Note("app url " + url.ToUtf8String()); }
    void StartPreRender() override { Note("prerender Init Start"); }
    void SetDuplicateExcutionMsg(unsigned int message) override
    {
        Note(message ? "SetDuplicateExcutionMsg registered" : "SetDuplicateExcutionMsg 0");
    }
    int CreatePlatformWindow() override { return Note("CreatePlatformWindow"), 0; }
    int CreateSplashWindow() override { return Note("CreateSplashWindow"), 0; }
    void SetLoadMessage(const Cy_XString& text) override { Note("SetLoadMessage " + text.ToUtf8String()); }
    int StartManagers() override { return Note("StartManagers"), m_script.startManagers; }
    bool HasBootstrap() override { return Note("bootstrap?"), m_script.hasBootstrap; }
    int Download(const Cy_XString& url) override { return Note("Download " + url.ToUtf8String()), m_script.download; }
    Cy_XString GetJADL() override
    {
        Note("GetJADL");
        Cy_XString text;
        text.SetUtf8(m_script.download ? m_script.jadl.c_str() : "");
        return text;
    }
    int PrepareExecutionEnvironment(const Cy_XString& folder) override
    {
        return Note("PrepareExecutionEnvironment [" + folder.ToUtf8String() + "]"), m_script.prepare;
    }
    int LoadGlobalValueFile() override { return Note("LoadGlobalValueFile"), 0; }
    int LoadApplication(const Cy_XString& key, const Cy_XString& url, const Cy_XString& extra, int flag) override
    {
        Note("LoadApplication " + key.ToUtf8String() + " " + url.ToUtf8String() + " [" + extra.ToUtf8String() +
             "] " + std::to_string(flag));
        return 0;
    }
    void OnIdle() override { ++m_log->idle; }
    int ExistWebBrowserControl() override { return m_script.webBrowserControls; }
    void DrainReleased() override {}
    void ReleasePlatformGlobal() override {}

private:
    void Note(const std::string& call) { m_log->calls.push_back(call); }

    std::shared_ptr<EngineLog> m_log;
    EngineScript m_script;
};

// Items of a command line written with blanks between them.
inline std::vector<Cy_XString> Items(std::initializer_list<const char*> words)
{
    std::vector<Cy_XString> items;
    for (const char* word : words) {
        Cy_XString item;
        item.SetUtf8(word);
        items.push_back(item);
    }
    return items;
}

}  // namespace lumrt::lumetratest
