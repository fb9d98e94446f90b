// The generate commands and their enabling (CQDGenerateCommands.h).
#include "lumide/build/ui/CQDGenerateCommands.h"

#include "lumide/build/core/BrowserLaunch.h"
#include "lumide/build/core/BuildFiles.h"
#include "lumide/build/ui/DialogParts.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/KitMessages.h"

#include <algorithm>
#include <cctype>

namespace lumide::build {
namespace {


std::string LowerExtension(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

bool IsGenerateCommand(UINT id)
{
    return id == kCmdGenerateApplication || id == kCmdGenerateThemes || id == kCmdGenerateService ||
           id == kCmdGenerateFile || id == kCmdStopGenerate || id == kCmdBrowserCombo || id == kCmdQuickViewHtml5 ||
           id == kCmdLaunchProjectHtml5;
}

// Holds the manager's command-running flag for one command.
class CommandRunning {
public:
    explicit CommandRunning(CQDGenerateManager& manager) : m_manager(manager) { m_manager.SetCommandRunning(true); }
    ~CommandRunning() { m_manager.SetCommandRunning(false); }
    CommandRunning(const CommandRunning&) = delete;
    CommandRunning& operator=(const CommandRunning&) = delete;

private:
    CQDGenerateManager& m_manager;
};

}  // namespace

bool QualifiesForGenerateFile(int type, const std::string& path)
{
    using namespace lumide::project;
    switch (type) {
    case kItemTypeDefinition:
    case kItemGlobals:
    case kItemApplication:
    case kItemStyleSheet:
    case kItemForm:
        return true;
    case kItemScript:
    case kItemServiceFile: {
        const std::string extension = LowerExtension(path);
        return extension == "jadl" || extension == "jfdl" || extension == "jjs" || extension == "css";
    }
    default:
        return false;
    }
}

bool CQDGenerateCommands::IsEnabled(unsigned id)
{
    if (id == kCmdStopGenerate)
        return m_manager.GetGeneratorProcessId() != -1;
    if (!IsGenerateCommand(id) || m_host.ProjectFilePath().empty() || m_manager.GetGeneratorProcessId() != -1)
        return false;
    GenerateItem item;
    switch (id) {
    case kCmdGenerateService:
        return m_site.SelectedItem(item) && item.type == project::kItemService;
    case kCmdGenerateFile: {
        if (m_site.ProjectPaneFocused())
            return m_site.SelectedItem(item) && QualifiesForGenerateFile(item.type, item.path);
        const GenerateView view = m_site.ActiveView();
        switch (view.kind) {
        case GenerateViewKind::StyleSheet:
            return true;
        case GenerateViewKind::Other:
            return view.hasFileItem;
        default:
            return false;
        }
    }
    default:
        return true;
    }
}

void CQDGenerateCommands::Run(unsigned id)
{
    if (!IsEnabled(id))
        return;
    if (id == kCmdStopGenerate) {
        m_manager.EndGeneration();
        return;
    }
    if (id == kCmdLaunchProjectHtml5 || id == kCmdQuickViewHtml5) {
        LaunchHtml5(id == kCmdQuickViewHtml5 ? 1 : 0);
        return;
    }
    if (id == kCmdBrowserCombo)
        return;
    CommandRunning running(m_manager);
    switch (id) {
    case kCmdGenerateApplication:
        m_manager.GenerateApplication({});
        break;
    case kCmdGenerateThemes:
        GenerateThemes();
        break;
    case kCmdGenerateService:
        GenerateService();
        break;
    case kCmdGenerateFile:
        GenerateFile();
        break;
    default:
        break;
    }
}

BOOL CQDGenerateCommands::OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (!IsGenerateCommand(id))
        return FALSE;
    if (code == CN_UPDATE_COMMAND_UI) {
        if (extra == nullptr)
            return FALSE;
        static_cast<CCmdUI*>(extra)->Enable(IsEnabled(id) ? TRUE : FALSE);
        return TRUE;
    }
    if (id == kCmdBrowserCombo && code == CBN_XTP_EXECUTE) {
        m_site.StoreLaunchBrowser();
        return TRUE;
    }
    if (code != CN_COMMAND)
        return FALSE;
    if (handlerInfo == nullptr)
        Run(id);
    return TRUE;
}

void CQDGenerateCommands::LaunchHtml5(int mode)
{
    std::string url;
    if (m_site.AskLaunchAddress(mode, url) != IDOK)
        return;
    std::string location;
    if (mode == 1 && m_site.ActiveFormLocation(location))
        url = LaunchAddress::WithFormName(url, location);
    LaunchInBrowser(m_host, url);
}

void CQDGenerateCommands::GenerateService()
{
    GenerateItem item;
    if (!m_site.SelectedItem(item) || item.type != project::kItemService)
        return;
    if (m_site.SaveModifiedBelowSelection() == 2)
        return;
    m_manager.Generate({}, item.text, {}, {});
}

void CQDGenerateCommands::GenerateThemes()
{
    std::string themes, application;
    if (m_site.ChooseThemes(themes, application) != IDOK || themes.empty())
        return;
    m_manager.GenerateThemes(themes, application);
}

bool CQDGenerateCommands::ConfirmSave(bool modified, bool& save)
{
    save = false;
    if (!modified)
        return true;
    const int answer = m_host.MessageBox(BoxKind::YesNoCancelQuestion, "Confirm", "Save changes?");
    if (answer == kBoxCancel)
        return false;
    save = answer == kBoxYes;
    return true;
}

std::string CQDGenerateCommands::FileToGenerate()
{
    bool save = false;
    if (m_site.ProjectPaneFocused()) {
        GenerateItem item;
        if (!m_site.SelectedItem(item) || item.path.empty() || !ConfirmSave(item.modified, save))
            return {};
        if (save)
            m_site.SaveSelectedItem();
        return item.path;
    }
    const GenerateView view = m_site.ActiveView();
    if (view.kind == GenerateViewKind::None || view.path.empty() || !ConfirmSave(view.modified, save))
        return {};
    if (save && !m_site.SaveActiveView())
        return {};
    return view.path;
}

void CQDGenerateCommands::GenerateFile()
{
    std::string path = FileToGenerate();
    if (path.empty())
        return;
    const std::string globals = m_site.GlobalVariablesPath();
    if (!globals.empty() && EqualsNoCase(path, globals))
        path = m_host.ActiveApplicationPath();
    if (path.empty())
        return;
    if (LowerExtension(path) == "jadl")
        m_manager.GenerateApplication(path);
    else
        m_manager.GenerateFile(path);
}

}  // namespace lumide::build
