// The start step: the command line, the profile merged both ways, the
// single-instance rule, the engine's start in its fixed order (pre-render
// thread before any window, splash before the managers), the script
// environment and the application's load. Failures after the command line
// was accepted are the engine's to show on its splash; the loop runs in
// every such case.
#include "Cy_WindowApp.h"

#include "lumengine/graphics/font/Cy_VGFontFace.h"
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/platform/Cy_ProfileXml.h"
#include "platform/com/ComInit.h"
#include "platform/error/LastError.h"
#include "platform/ipc/SingleInstance.h"
#include "platform/window/MessageBox.h"

#include <cstdio>
#include <new>

namespace lumrt {

const char16_t kUsageCaption[] = u"lumetra platform";
const char16_t kUsageText[] =
    u"Input error. Please Check input arguments.\n \n lumetra.exe -K \"Key\" -S \"Bootstrap\" \n";

namespace {

constexpr int32_t kIdleRounds = 500;

const Cy_XString kProfileName(u"lumetra.xml");

// The key followed by the bootstrap address, slashes and backslashes
// removed: one application whichever way its address was written.
std::u16string InstanceName(const Cy_XString& key, const Cy_XString& bootstrap)
{
    std::u16string name(key.GetString(), size_t(key.GetLength()));
    for (int32_t i = 0; i < bootstrap.GetLength(); ++i) {
        const char16_t c = bootstrap.GetString()[i];
        if (c != u'\\' && c != u'/')
            name.push_back(c);
    }
    return name;
}

}  // namespace

Cy_WindowApp::Cy_WindowApp(std::unique_ptr<Cy_EngineCalls> engine) : m_engine(std::move(engine))
{
    (void)CoInitialize(nullptr);
}

Cy_WindowApp::~Cy_WindowApp()
{
    // No hand-over may reach windows that are going.
    m_instance.reset();
    m_engine->ReleasePlatformGlobal();
    Cy_VGFontFace::FreeFontManager();
    CoUninitialize();
}

int Cy_WindowApp::OnIdle(int32_t count)
{
    if (count < kIdleRounds)
        return 1;
    if (count == kIdleRounds)
        m_engine->OnIdle();
    return 0;
}

int Cy_WindowApp::StartApp(const std::vector<Cy_XString>& items)
{
    Cy_ParsedCmd cmd;
    cmd.ParseItems(items);
    if (!cmd.IsValid()) {
        MessageBoxW(nullptr, kUsageText, kUsageCaption, MB_OK);
        return 0;
    }
    {
        Cy_ProfileXml profile;
        (void)profile.Load(cmd.m_key, cmd.m_bootstrapUrl, kProfileName);
        (void)cmd.UpdateSettingFromProfileXml(&profile);
        (void)cmd.UpdateSettingToProfileXml(&profile);
        // Dropped unsaved when another instance takes over.
        if (cmd.m_onlyOne == 1 && RunSingleInstanceStep(cmd, profile) != 0)
            return 0;
        (void)profile.Save();
        (void)profile.Close();
    }
    m_startFailed = StartEngine(cmd) == 0;
    if (!m_startFailed && m_engine->PrepareExecutionEnvironment(Cy_XString()) == 0) {
        (void)m_engine->LoadGlobalValueFile();
        (void)m_engine->LoadApplication(cmd.m_key, cmd.m_appDefUrl, Cy_XString(), 0);
    }
    return 1;
}

int Cy_WindowApp::StartEngine(Cy_ParsedCmd& cmd)
{
    if (!m_engine->NewPlatformGlobal())
        return 0;
    (void)m_engine->Init(&cmd);
    m_engine->SetApplicationUrl(cmd.m_bootstrapUrl);
    m_engine->StartPreRender();
    m_engine->SetDuplicateExcutionMsg(m_singleInstanceMessage);
    (void)m_engine->CreatePlatformWindow();
    (void)m_engine->CreateSplashWindow();
    m_engine->SetLoadMessage(Cy_XString(u"Load Bootstrap"));
    if (m_engine->StartManagers() != 0)
        return 0;
    if (!m_engine->HasBootstrap())
        return 0;
    const int downloaded = m_engine->Download(cmd.m_bootstrapUrl);
    // The notice window says so on a desktop; a terminal is told too.
    if (!downloaded)
        std::fprintf(stderr, "lumetra: the start file did not load or read: %s\n",
                     cmd.m_bootstrapUrl.ToUtf8String().c_str());
    cmd.m_appDefUrl = m_engine->GetJADL();
    return downloaded;
}

int Cy_WindowApp::RunSingleInstanceStep(Cy_ParsedCmd& cmd, Cy_ProfileXml& profile)
{
    const std::u16string name = InstanceName(cmd.m_key, cmd.m_bootstrapUrl);
    m_singleInstanceMessage = RegisterWindowMessageW(name.c_str());
    m_instance = std::make_unique<plat::SingleInstance>();
    const bool existed = m_instance->Create(name) == plat::ERROR_ALREADY_EXISTS;
    if (!existed) {
        // The running instance's side: each later start's signal becomes the
        // registered message, posted to this process's top-level windows
        // (the engine's main window among them).
        const UINT message = m_singleInstanceMessage;
        (void)m_instance->Listen([message] { PostMessageW(HWND_BROADCAST, message, 0, 0); });
        return 0;
    }
    if (!cmd.m_globalValue.IsEmpty()) {
        (void)cmd.WriteGlobalValue(profile);
        (void)profile.Save();
        (void)profile.Close();
    }
    (void)m_instance->Signal();
    return 1;
}

int LumetraMain(const std::vector<Cy_XString>& items, std::unique_ptr<Cy_EngineCalls> engine, bool endOnFailedStart)
{
    auto* app = new (std::nothrow) Cy_WindowApp(std::move(engine));
    if (!app)
        return kExitNoApplication;
    int code = kExitStartRefused;
    if (app->StartApp(items) != 0)
        code = endOnFailedStart && app->StartFailed() ? kExitStartFailed : app->Run();
    delete app;
    return code;
}

}  // namespace lumrt
