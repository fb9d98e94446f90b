// The generate manager: command lines, the start and end of the generator,
// the save queue and the package run's start-file check.
#include "lumide/build/core/CQDGenerateManager.h"

#include "lumide/build/core/BuildFiles.h"
#include "lumide/build/core/ChildWait.h"

namespace lumide::build {

namespace {

std::string JoinComma(const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : ",") + item;
    return joined;
}

// Keeps empty parts: "a,,b" gives "a", "", "b", and "a," gives "a", "" because start may equal the
// text's size once more. An empty text gives no parts at all.
std::vector<std::string> SplitComma(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

// Keeps the order of first arrival, so a file saved twice before the run is generated once.
void AppendOnce(std::vector<std::string>& list, const std::string& path)
{
    for (const std::string& held : list)
        if (held == path)
            return;
    list.push_back(path);
}

}  // namespace

CQDGenerateManager::~CQDGenerateManager()
{
    // A generator still running is left to finish its work.
    if (m_processId != -1)
        plat::ReleaseProcess(m_processId);
}

// Fills what both command lines share. A false return means nothing may start: the program is
// missing, which is told in a box, or no output folder came out, which ends the request without a
// box.
bool CQDGenerateManager::Values(GenerateValues& values, const std::string& application,
                                const std::string& outputFolder)
{
    values.program = m_host.InstallFolder() + "/lumemit";
    if (!IsFile(values.program)) {
        // Said as the compressor's missing program is: nothing else runs.
        m_host.MessageBox(BoxKind::Error, "Error", "Cannot run 'lumemit'");
        return false;
    }
    const std::string project = m_host.ProjectFilePath();
    values.projectName = StemOf(project);
    values.projectFolder = WithoutTrailingSeparator(m_host.ProjectFolder());
    values.application = application;
    values.reportNumber = m_host.ReportNumber();
    // The caller's folder wins, then the setting; the user is asked only when both are empty.
    std::string output = outputFolder.empty() ? m_host.Setting("outputpath") : outputFolder;
    if (output.empty() && !m_host.ChooseOutputFolder(output))
        return false;
    if (output.empty())
        return false;
    values.outputFolder = WithoutTrailingSeparator(output);
    values.baseLibrary = m_host.ProjectOption("baselibpath");
    return true;
}

int CQDGenerateManager::Start(const CommandLine& line)
{
    // Recorded before the start is tried, so LastCommand also shows a command that failed to
    // start.
    m_lastCommand = line;
    m_host.LogCommand(line.text);
    plat::ProcessId id = -1;
    // The generator opens no window: it runs on the headless window layer
    // whatever back end the IDE runs on, so an IDE on a display does not
    // make every generate load and set up the display's toolkit as well.
    plat::StartOptions options;
    options.environment.emplace_back("LUM_WINDOW_BACKEND", "headless");
    int outputRead = -1;
    if (!plat::StartProcessWith(line.program, line.args, options, id, outputRead)) {
        m_host.MessageBox(BoxKind::Error, "Error", "Cannot run 'lumemit'");
        return 0;
    }
    // Reached only after the new process started, so a failed start leaves the held id as it was.
    // An earlier generator is released, not ended, and its end record will no longer match
    // m_processId.
    if (m_processId != -1)
        plat::ReleaseProcess(m_processId);
    m_processId = id;
    return 1;
}

int CQDGenerateManager::Generate(const std::string& application, const std::string& service,
                                 const std::string& files, const std::string& themes)
{
    GenerateValues values;
    // An empty application means the active one. The last argument of MakeGenerateCommand keeps
    // the difference, telling whether the caller named the application.
    const std::string used = application.empty() ? m_host.ActiveApplicationPath() : application;
    if (!Values(values, used, {}))
        return 0;
    return Start(MakeGenerateCommand(values, service, files, themes, !application.empty()));
}

int CQDGenerateManager::GenerateApplication(const std::string& path)
{
    // Only the run without a path saves documents first; a caller that names an application gets
    // no save and no question.
    if (path.empty() && m_host.SaveModified(1, 0, 1, 0) == 2)
        return 0;
    return Generate(path, {}, {}, {});
}

int CQDGenerateManager::GenerateThemes(const std::string& themes, const std::string& application)
{
    return Generate(application, {}, {}, themes);
}

int CQDGenerateManager::GenerateFile(const std::string& path)
{
    return Generate({}, {}, path, {});
}

int CQDGenerateManager::GenerateEx(const GenerateExRequest& request, const std::string& outputFolder)
{
    GenerateValues values;
    if (!Values(values, m_host.ActiveApplicationPath(), outputFolder))
        return 0;
    // The request is copied so that the project file can be filled in here; whatever the caller
    // put in projectFile is replaced.
    GenerateExRequest full = request;
    full.projectFile = m_host.ProjectFilePath();
    return Start(MakeGenerateExCommand(values, full));
}

int CQDGenerateManager::GenerateForDeploy(const std::string& outputFolder, const std::string& applications,
                                          const std::string& themes, const std::string& files, bool merge, bool bx)
{
    GenerateExRequest request;
    request.applications = applications;
    request.themes = themes;
    request.files = files;
    request.deploy = true;
    request.merge = merge;
    request.bx = bx;
    return GenerateEx(request, outputFolder);
}

int CQDGenerateManager::GeneratePackage(const std::string& applications, const std::string& outputFolder,
                                        const std::string& osList, bool deploy, bool merge, bool uf, bool archive)
{
    GenerateExRequest request;
    request.applications = applications;
    request.osList = osList;
    request.deploy = deploy;
    request.merge = merge;
    request.uf = uf;
    request.archive = archive;
    request.bo = true;
    return GenerateEx(request, outputFolder);
}

// Runs in three steps: start the package run, wait until the generator is done, then check the
// start files in its output. The check judges by the files alone, and the first one missing,
// unreadable or empty ends it with 0.
int CQDGenerateManager::GeneratePackageAndWait(const std::string& applications, const std::string& outputFolder,
                                               const std::string& osList, bool deploy, bool merge, bool archive)
{
    if (m_host.ProjectFilePath().empty())
        return 0;
    std::string output = outputFolder;
    // Deploy and archive runs need a folder from the caller. Other runs fall back to the setting
    // and then the default folder, so Values gets a folder that is not empty and never asks the
    // user.
    if (output.empty()) {
        if (deploy || archive)
            return 0;
        output = m_host.Setting("outputpath");
        if (output.empty())
            output = m_host.DefaultOutputFolder();
        if (output.empty())
            return 0;
    }
    if (output.back() != '/')
        output += '/';
    GeneratePackage(applications, output, osList, deploy, merge, false, archive);
    WaitForGenerator();

    // Windows and HTML5 files are expected only without archive, Android and iOS files only with
    // it. For "Windows,Android" without archive just start.json is checked; an empty list stands
    // for both systems of its mode.
    std::vector<std::string> names;
    if (!osList.empty()) {
        for (const std::string& os : SplitComma(osList)) {
            if (EqualsNoCase(os, "Windows") && !archive)
                names.push_back("start.json");
            else if (EqualsNoCase(os, "HTML5") && !archive) {
                names.push_back("index.html");
                names.push_back("QuickView.html");
            } else if (EqualsNoCase(os, "Android") && archive)
                names.push_back("start_android.json");
            else if (EqualsNoCase(os, "iOS") && archive)
                names.push_back("start_ios.json");
        }
    } else if (!archive) {
        names = {"start.json", "index.html", "QuickView.html"};
    } else {
        names = {"start_android.json", "start_ios.json"};
    }
    // Without deploy and archive the files are looked for in a subfolder named after the project:
    // output "/out/" and project file "shop.jprj" give "/out/shop/start.json". Otherwise they are
    // looked for in the output folder itself.
    const std::string folder =
        output + (!deploy && !archive ? StemOf(m_host.ProjectFilePath()) + "/" : std::string());
    for (const std::string& name : names) {
        const std::string path = folder + name;
        if (!IsFile(path)) {
            m_host.MessageBox(BoxKind::Error, "Error", "File is not exist.\n\"" + path + "\"");
            return 0;
        }
        std::string bytes;
        // A file holding nothing but a byte-order mark counts as empty.
        if (!ReadWholeFile(path, bytes) || WithoutBom(bytes).empty()) {
            m_host.MessageBox(BoxKind::Error, "Error", "Fail to read file.\n\"" + path + "\"");
            return 0;
        }
        // The old mark is taken off before one is added, so repeated runs never stack marks. A
        // failed write shows a box but does not change the result, since the file was found and
        // read.
        if (!WriteWholeFile(path, "\xEF\xBB\xBF" + WithoutBom(bytes)))
            m_host.MessageBox(BoxKind::Error, "Error", "Fail to save xml.\n\"" + path + "\"");
    }
    return 1;
}

// While a user command holds m_commandRunning this is false, whatever the frame's switch says.
bool CQDGenerateManager::IsGenerateOnSave()
{
    return !m_commandRunning && m_host.GenerateOnSave();
}

void CQDGenerateManager::AddPendingTarget(const std::string& path, int applicationOnly, int at)
{
    if (path.empty() || !IsGenerateOnSave())
        return;
    // Once one save passes 0 the whole batch is no longer application only: 1, 0, 1 leaves false.
    // m_pendingAt works the other way, and one nonzero value keeps it set until the batch is run.
    if (m_pendingApplicationOnly)
        m_pendingApplicationOnly = applicationOnly != 0;
    if (!m_pendingAt)
        m_pendingAt = at != 0;
    const std::string extension = ExtensionOf(path);
    if (EqualsNoCase(extension, "jadl"))
        AppendOnce(m_pendingApplications, path);
    else if (EqualsNoCase(extension, "jtheme"))
        AppendOnce(m_pendingThemes, path);
    else
        AppendOnce(m_pendingFiles, path);
}

void CQDGenerateManager::AddPendingTarget(const char* path, int kind, int withScreens)
{
    AddPendingTarget(std::string(path ? path : ""), kind, withScreens);
}

void CQDGenerateManager::AddPendingTarget(const CString& path, int kind, int definition)
{
    AddPendingTarget(path.ToUtf8(), kind, definition);
}

// Turns the queue into one request for command line B and empties it before the start, so a run
// that fails or is cancelled is not tried again with the next save.
void CQDGenerateManager::GeneratePendingTargets()
{
    GenerateExRequest request;
    request.applications = JoinComma(m_pendingApplications);
    // The queue holds theme paths but the request takes theme names, so each path is looked up in
    // the active application's theme folder. Pending themes outside that folder, or without an
    // active application, are dropped.
    if (!m_pendingThemes.empty() && !m_host.ActiveApplicationPath().empty()) {
        std::vector<std::string> themes;
        for (const ThemeFolderChild& child : m_host.ActiveThemeFolder())
            for (const std::string& pending : m_pendingThemes)
                if (child.path == pending) {
                    themes.push_back(child.text);
                    break;
                }
        request.themes = JoinComma(themes);
    }
    request.files = JoinComma(m_pendingFiles);
    request.applicationOnly = m_pendingApplicationOnly;
    request.at = m_pendingAt;
    m_pendingApplications.clear();
    m_pendingThemes.clear();
    m_pendingFiles.clear();
    // Back to the neutral start values: true for the flag that is ANDed, false for the one that is
    // ORed.
    m_pendingApplicationOnly = true;
    m_pendingAt = false;
    // Can be empty even after a theme was queued, when the lookup above dropped it.
    if (request.applications.empty() && request.themes.empty() && request.files.empty())
        return;
    GenerateEx(request, {});
}

void CQDGenerateManager::EndGeneration()
{
    if (m_processId == -1)
        return;
    const plat::ProcessId id = m_processId;
    // Cleared before the process is ended, so a second call arriving meanwhile finds -1 and
    // returns instead of ending the same process twice.
    m_processId = -1;
    plat::EndProcess(id, 200);
    plat::ReleaseProcess(id);
}

void CQDGenerateManager::OnEndRecord(plat::ProcessId id)
{
    // The id is compared because a late record from a generator that Start has since replaced must
    // not end the current one.
    if (id != -1 && id == m_processId)
        EndGeneration();
}

void CQDGenerateManager::WaitForGenerator()
{
    WaitForChildReport(m_processId, m_host, "generator");
}

bool CQDGenerateManager::IsCommandEnabled(unsigned id) const
{
    const bool open = !m_host.ProjectFilePath().empty();
    switch (id) {
    case kCmdGenerateApplication:
    case kCmdGenerateThemes:
    case kCmdGenerateService:
    case kCmdGenerateFile:
        // Generating needs no held process and stopping needs one, so the two are never enabled
        // together.
        return open && m_processId == -1;
    case kCmdStopGenerate:
        return m_processId != -1;
    default:
        return false;
    }
}

bool CQDGenerateManager::OnCommand(unsigned id)
{
    if (id == kCmdStopGenerate) {
        EndGeneration();
        return true;
    }
    if (id != kCmdGenerateApplication)
        return false;
    // A disabled command is still reported as handled; it just starts nothing.
    if (!IsCommandEnabled(id))
        return true;
    // Held across GenerateApplication because its empty path saves the modified documents, and
    // those saves would otherwise queue the same files for another run.
    m_commandRunning = true;
    GenerateApplication({});
    m_commandRunning = false;
    return true;
}

}  // namespace lumide::build
