// The shell scene's folders, start and close.
#include "tests/app/StudioScene.h"

#include "lumide/base/IdeState.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/shell/Singletons.h"
#include "lummfc/window/CWnd.h"
#include "platform/registry/Registry.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <stdlib.h>

namespace studio_scene {

namespace fs = std::filesystem;

// Gives shell tests a private copy of the IDE to start, drive and close inside the test process.
// SetUp makes a temporary folder tree, points the per-user variables at it, resets the shared
// option and state objects and builds the application with hooks that feed the fixture's lists.
// Start and Close then run the application's own init and exit, each draining the message queue so
// that a test sees settled state. TearDown must follow in the same process, because the option
// items, the IDE state and the headless services are shared between tests.
BOOL RecordingProject::OpenProject(const CString& path)
{
    // The path is recorded before the refusal is looked at, so a refused request still shows up in
    // the list while the open project stays as it was.
    opened.push_back(path.ToUtf8());
    if (refuse)
        return FALSE;
    m_open = path;
    return TRUE;
}

void StudioScene::SetUp()
{
    // mkdtemp rewrites the six X characters in place, so the template has to be a writable array
    // and not a literal pointer.
    char templ[] = "/tmp/lumide-studio.XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(templ));
    m_root = templ;
    for (const char* name : {"config", "runtime", "documents", "data"})
        fs::create_directories(Folder(name));
    // A runtime directory is expected to be accessible to its owner alone, whatever the umask gave
    // it.
    fs::permissions(Folder("runtime"), fs::perms::owner_all, fs::perm_options::replace);
    for (auto [variable, folder] : {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_RUNTIME_DIR", "runtime"},
                                    std::pair{"XDG_DOCUMENTS_DIR", "documents"}, std::pair{"XDG_DATA_HOME", "data"}}) {
        const char* value = std::getenv(variable);
        m_savedEnvironment.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
        setenv(variable, Folder(folder).c_str(), 1);
    }
    lumide::IdeState::Get() = lumide::IdeState();
    GetOptionItems() = CQdOptionItems();
    project = RecordingProject();
    steps.clear();
    sleeps.clear();
    m_exited = false;
    m_savedEnvironment.clear();
    // The site pointers are dereferenced here, so setting one after SetUp has no effect on this
    // application.
    app = std::make_unique<CQdStudioApp>(
        formViewsSite != nullptr ? *formViewsSite : lumide::NoSite<lumide::FormViewsSite>(),
        recoverySite != nullptr ? *recoverySite : lumide::NoSite<lumide::FrameRecoverySite>(),
        viewHost != nullptr ? *viewHost : lumide::NoSite<lumide::ViewHost>(),
        whatsNewSite != nullptr ? *whatsNewSite : lumide::NoSite<lumide::WhatsNewSite>());
    // The port is handed over as soon as the frame step is reported, before the rest of the start
    // can ask for a project.
    app->m_hooks.onStep = [this](const std::string& step) {
        steps.push_back(step);
        if (step == "frame")
            Frame()->SetProjectPort(&project);
    };
    app->m_hooks.sleep = [this](int ms) { sleeps.push_back(ms); };
    app->m_hooks.startManagers = false;
}

void StudioScene::TearDown()
{
    // A test that called Close has already run ExitInstance, and one whose SetUp stopped early has
    // no application at all.
    if (app && !m_exited) {
        if (CWnd* main = app->m_pMainWnd; main != nullptr && ::IsWindow(main->GetSafeHwnd()))
            main->DestroyWindow();
        app->ExitInstance();
    }
    // Messages left over from the destroyed window are dispatched while the application object
    // still exists.
    Pump();
    app.reset();
    SetMainFrame(nullptr);
    CWnd::DeleteTempMap();
    lumide::DeleteShellSingletons();
    GetOptionItems() = CQdOptionItems();
    lumide::IdeState::Get() = lumide::IdeState();
    plat::headless::ResetServices();
    plat::headless::Reset();
    for (auto& [variable, value] : m_savedEnvironment) {
        if (value)
            setenv(variable.c_str(), value->c_str(), 1);
        else
            unsetenv(variable.c_str());
    }
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

BOOL StudioScene::Start(std::vector<std::string> arguments)
{
    std::vector<CString> line{CString(u"lumide")};
    for (const std::string& argument : arguments)
        line.emplace_back(argument);
    app->SetCommandLine(std::move(line));
    const BOOL started = app->InitInstance();
    Pump();
    return started;
}

void StudioScene::Close()
{
    // SendMessage returns only after the close has been handled, so the pump below meets just what
    // the close left queued.
    if (CMainFrame* frame = Frame())
        frame->SendMessage(WM_CLOSE);
    Pump();
    app->ExitInstance();
    m_exited = true;
}

void StudioScene::Pump()
{
    MSG msg;
    // PeekMessageW does not wait, so the loop ends at the first moment the queue is empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void StudioScene::AddExternalTool(const char* id, const std::string& path, const std::string& arg)
{
    _xmlNode* list = GetExternalToolsNode(GetConfigureFileItem(), true);
    _xmlNode* tool = Cy_XmlNode(list).AppendChild("tool");
    lumide::AddAttr(tool, "id", Cy_XString(id));
    lumide::AddAttr(tool, "path", Cy_XString(path.c_str()));
    lumide::AddAttr(tool, "arg", Cy_XString(arg.c_str()));
}

std::string StudioScene::WriteFile(const std::string& name, const std::string& bytes) const
{
    const std::string path = Folder(name);
    fs::create_directories(fs::path(path).parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::optional<std::u16string> StudioScene::ReadProfileText(const char16_t* section, const char16_t* name)
{
    const std::u16string path = std::u16string(kProfileKey) + u"\\" + section;
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER, path.c_str(), 0, plat::KEY_READ, &key) != 0)
        return std::nullopt;
    char16_t text[1024] = {};
    // The size is in bytes: 2048 minus 2 leaves 2046, which keeps the last unit zero and the text
    // terminated even if the stored value is not.
    uint32_t size = sizeof(text) - sizeof(char16_t), type = 0;
    const uint32_t error = plat::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(text), &size);
    plat::RegCloseKey(key);
    if (error != 0 || type != plat::REG_SZ)
        return std::nullopt;
    return std::u16string(text);
}

bool StudioScene::ProfileHas(const char16_t* section, const char16_t* name)
{
    const std::u16string path = std::u16string(kProfileKey) + u"\\" + section;
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER, path.c_str(), 0, plat::KEY_READ, &key) != 0)
        return false;
    uint32_t size = 0, type = 0;
    // With no data buffer the query asks only for type and size, so a value of any type counts,
    // even an empty one.
    const uint32_t error = plat::RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
    plat::RegCloseKey(key);
    return error == 0;
}

}  // namespace studio_scene
