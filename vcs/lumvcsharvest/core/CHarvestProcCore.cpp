// Settings, options, command states, status words and icons, and the
// dispatch of commands and events (CHarvestProc.h).
#include "core/CHarvestProc.h"
#include "core/WaitCursorShown.h"

#include "resources/HarvestResources.h"
#include "vcs/common/paths/LocalPaths.h"
#include "vcs/common/registry/CAdaptorRegKey.h"
#include "vcs/common/secrets/SecretText.h"

#include "lummfc/gdi/CDC.h"
#include "platform/process/Process.h"
#include "platform/window/MessageBox.h"

#include <cstdlib>
#include <strings.h>
#include <sys/stat.h>

namespace lumvcsharvest {

namespace {

// Keeps the adaptor's settings in the registry, works out which commands and icons fit a file's
// status, and routes studio commands and events to the flows. SetProjectInfo loads the settings
// and the info document; most commands are greyed out until that has happened. ExecuteCommand and
// the On... handlers first make sure of a broker connection where they need one, then call a
// dialog flow, a refresh or a client run. An empty working folder is the shared sign that no
// connection has been set up.
constexpr const char16_t* kIdeKey = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio";
constexpr COLORREF kTransparent = RGB(255, 0, 255);

// The position is the HarvestOption value, because SetOption uses the index found here to set
// m_options; the order must match that enum.
const char* const kOptionNames[] = {
    "Get file(s) when opening the project",
    "Check in file(s) when closing the project",
    "Prompt to add file when inserted",
    "Check Harvest status when opened project",
};

// The settings' registry names and their strings, "Pw Saved" and
// "Password" aside.
struct SettingRow {
    // A name and a member pointer let loading and saving walk the same table, so a new string
    // setting needs only a new row.
    const char16_t* name;
    std::string HarvestSettings::*value;
};

const SettingRow kSettingRows[] = {
    {u"User", &HarvestSettings::user},
    {u"Broker Name", &HarvestSettings::broker},
    {u"Working Dir", &HarvestSettings::workingDir},
    {u"Project", &HarvestSettings::project},
    {u"State", &HarvestSettings::state},
    {u"Package", &HarvestSettings::package},
    {u"View", &HarvestSettings::view},
    {u"View ID", &HarvestSettings::viewId},
    {u"Repository", &HarvestSettings::repository},
    {u"REP_ID", &HarvestSettings::repId},
    {u"CheckinProc", &HarvestSettings::checkinProc},
    {u"CheckoutProc", &HarvestSettings::checkoutProc},
    {u"CheckoutProc4Browse", &HarvestSettings::checkoutProc4Browse},
};

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool HasProjectMark(const std::string& path)
{
    // Position 0 does not count: "/w/app.jprj" carries the mark, a bare ".jprj" does not.
    const size_t at = path.find(".jprj");
    return at != std::string::npos && at > 0;
}

std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

}  // namespace

int MakeStatusWord(int code, const std::string& path)
{
    // Status 3 for "/w/a.c" gives 3 * 65536 + 1 = 196609; for the project file it gives 196608.
    // StatusCodeOf and ProjectMarkOf take the two halves apart again.
    return int((unsigned(code) << 16) | (HasProjectMark(path) ? 0u : 1u));
}

int StatusIconCell(int code)
{
    // The results are positions in the icon strip, not status codes. Codes without a cell, such as
    // StatusFolder, give -1, and DrawStatusIcon then draws nothing.
    switch (code) {
    case StatusNotControlled:
        return 0;
    case StatusCheckedIn:
        return 1;
    case StatusCheckedOut:
        return 2;
    case StatusReservedReadOnly:
        return 4;
    case StatusDeleted:
        return 6;
    default:
        return -1;
    }
}

std::string FindHarvestHome()
{
    CAdaptorRegKey key;
    CString value;
    if (key.Open(plat::HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", 0) &&
        key.ReadString(u"HARVESTHOME", value) && !value.IsEmpty())
        return value.ToUtf8();
    // Reached also when the registry value exists but is empty. getenv may answer null, which must
    // not be made into a std::string.
    const char* home = std::getenv("HARVESTHOME");
    return home ? home : "";
}

int CHarvestProc::SetProjectInfo(const std::string& install, const std::string& name, const std::string& folder)
{
    m_install = install;
    // The project comes first, so the info document has its root path when LoadSettings loads it.
    // A failed load does not change the answer.
    SetProject(name, folder);
    LoadSettings();
    return 1;
}

int CHarvestProc::LoadSettings()
{
    CAdaptorRegKey ide;
    if (!ide.Open(plat::HKEY_CURRENT_USER, kIdeKey, 0))
        return 0;
    CAdaptorRegKey settings;
    if (!settings.Open(plat::HKEY_CURRENT_USER, CString(kIdeKey) + u"\\Harvest", 1))
        return 0;
    if (settings.Open(plat::HKEY_CURRENT_USER, CString(kIdeKey) + u"\\Harvest\\Settings", 1)) {
        for (const SettingRow& row : kSettingRows) {
            // A value that cannot be read leaves the setting as it was.
            CString value;
            if (settings.ReadString(row.name, value))
                m_settings.*row.value = Utf8(value);
        }
        CString password;
        if (settings.ReadString(u"Password", password))
            m_settings.password = Utf8(lumvcs::UnprotectSecretText(password));
        CString saved;
        // Anything but "TRUE", in any case, or a missing value, counts as not saved.
        m_settings.pwSaved = settings.ReadString(u"Pw Saved", saved) && saved.CompareNoCase(u"TRUE") == 0;
    }
    // Tries again where the constructor could not get the folder; a folder already set is kept.
    if (m_resultsFolder.empty())
        m_resultsFolder = lumvcs::AdaptorUserFolder("Harvest");
    m_info.Load();
    m_settingsRead = true;
    return 1;
}

int CHarvestProc::SaveSettings()
{
    CAdaptorRegKey ide;
    if (!ide.Open(plat::HKEY_CURRENT_USER, kIdeKey, 0))
        return 0;
    CAdaptorRegKey key;
    if (!key.Open(plat::HKEY_CURRENT_USER, CString(kIdeKey) + u"\\Harvest", 1))
        return 0;
    if (!key.Open(plat::HKEY_CURRENT_USER, CString(kIdeKey) + u"\\Harvest\\Settings", 1))
        return 1;
    // A password that cannot be protected is not written at all.
    CString protectedPassword;
    const bool protectedOk = lumvcs::ProtectSecretText(CString::FromUtf8(m_settings.password), protectedPassword);
    auto write = [&](const char16_t* name, const std::string& value) {
        key.WriteString(name, CString::FromUtf8(value));
    };
    write(u"User", m_settings.user);
    if (protectedOk)
        key.WriteString(u"Password", protectedPassword);
    write(u"Broker Name", m_settings.broker);
    key.WriteString(u"Pw Saved", m_settings.pwSaved ? u"TRUE" : u"FALSE");
    // User and broker were written above, so their rows are passed over here.
    for (const SettingRow& row : kSettingRows)
        if (row.value != &HarvestSettings::user && row.value != &HarvestSettings::broker)
            write(row.name, m_settings.*row.value);
    return 1;
}

std::vector<std::string> CHarvestProc::OptionNames()
{
    return {kOptionNames[0], kOptionNames[1], kOptionNames[2]};
}

int CHarvestProc::SetOption(const CString& name, const CString& value)
{
    for (int i = 0; i < 4; ++i) {
        if (name.CompareNoCase(CString::FromUtf8(kOptionNames[i]).GetString()) == 0) {
            // Any value other than "True", compared without case, switches the option off. An
            // unknown name changes nothing and answers 0.
            m_options[i] = value.CompareNoCase(u"True") == 0;
            return 1;
        }
    }
    return 0;
}

bool CHarvestProc::ProjectInWorkingDir() const
{
    const std::string& dir = m_settings.workingDir;
    // The size test comes first so that the index is valid. The "/" test stops a mere common
    // prefix: "/w" holds "/w/app" but not "/work", and a project folder equal to the working
    // folder does not count. Case is ignored.
    return m_projectFolder.size() > dir.size() && m_projectFolder[dir.size()] == '/' &&
           ::strncasecmp(m_projectFolder.c_str(), dir.c_str(), dir.size()) == 0;
}

bool CHarvestProc::CommandEnabled(unsigned id, int word, int renamable) const
{
    // These are the commands that can be offered without a usable project; they are also the
    // answer for each id the switch does not name.
    const bool start = id == 39010 || id == 39016 || (id == 39011 && m_settingsRead);
    const int c = StatusCodeOf(word);
    if (m_projectName.empty() || !m_settingsRead || !ProjectInWorkingDir() || c == StatusReservedMissing)
        return start;
    // The project file stands for the whole project, so several commands are open on it whatever
    // its own status is.
    const bool project = ProjectMarkOf(word) == 0;
    const bool update = ::strcasecmp(m_settings.checkoutProc.c_str(), "Check Out for Update") == 0;
    const bool in = c == StatusCheckedIn;
    const bool out = c == StatusCheckedOut;
    // For word 262145 the code is 4 (checked out) and the mark is 1, so 39003 is enabled if the
    // checkout process allows updates, while 39002 and 39014 are not.
    switch (id) {
    case 39002:
        return update && (project || in);
    case 39003:
        return update && (project || out);
    case 39004:
        return project || in || out || c == StatusDeleted;
    case 39005:
        return project || c == StatusNotControlled;
    case 39006:
        return project || in || out;
    case 39007:
    case 39008:
        return in || out || c == StatusReservedReadOnly || c == StatusDeleted;
    case 39009:
        return true;
    case 39012:
        return (in || out) && renamable != 0;
    case 39014:
        return project || in;
    default:
        return start;
    }
}

bool CHarvestProc::ServiceCommandEnabled(unsigned id, const std::string& serviceUrl)
{
    const bool start = id == 39010 || id == 39016 || (id == 39011 && m_settingsRead);
    // Here it is enough that the folder has an entry in the info document; no file status is
    // looked at.
    const Cy_XmlNode entry = m_info.FindFolderNode(serviceUrl);
    if (entry.IsNull() || !m_settingsRead)
        return start;
    switch (id) {
    case 39002:
    case 39003:
    case 39005:
    case 39006:
    case 39009:
    case 39014:
        return true;
    default:
        return start;
    }
}

int CHarvestProc::RefreshItemStatus(const std::string& path, int* word)
{
    // The empty test is needed beside the other, because an empty working folder is a prefix of
    // any absolute project path.
    if (m_settings.workingDir.empty() || !ProjectInWorkingDir())
        return 0;
    const int code = GetItemStatus(path);
    // Set before the stat, so the caller gets the status of a missing file too, although the
    // answer is then 0.
    if (word)
        *word = MakeStatusWord(code, path);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    // Brings the owner's write bit into line with the status: uncontrolled and deleted files
    // become writable (0444 to 0644), checked-in files read-only (0644 to 0444). Other statuses
    // leave the mode alone.
    const bool readOnly = (info.st_mode & S_IWUSR) == 0;
    if ((code == StatusNotControlled || code == StatusDeleted) && readOnly)
        ::chmod(path.c_str(), (info.st_mode | S_IWUSR) & 07777);
    else if (code == StatusCheckedIn && !readOnly)
        ::chmod(path.c_str(), info.st_mode & 07777 & ~mode_t(S_IWUSR));
    return 1;
}

int CHarvestProc::DrawStatusIcon(int word, CDC* dc, int left, int top)
{
    const int cell = StatusIconCell(StatusCodeOf(word));
    if (m_projectFolder.empty() || cell < 0 || !dc)
        return 0;
    // The strip is loaded at the first draw and kept for later ones.
    if (m_strip.IsEmpty()) {
        const StripBytes strip = FindStrip(kStatusStripId);
        if (!strip.data || !m_strip.LoadFromMemory(strip.data, strip.size))
            return 0;
    }
    CDC source;
    if (!source.CreateCompatibleDC(dc))
        return 0;
    CBitmap* old = source.SelectObject(&m_strip);
    // Copies one 8 by 8 cell to the lower half of a 16-high icon place; cell 2 starts at x = 16 in
    // the strip. Pixels in the key colour are left out.
    dc->TransparentBlt(left, top + 8, 8, 8, &source, cell * 8, 0, 8, 8, kTransparent);
    // The strip must be out of the DC before source is destroyed, since m_strip lives on.
    source.SelectObject(old);
    return 1;
}

int CHarvestProc::ExecuteCommand(unsigned id, const std::vector<std::string>& paths)
{
    if (m_workbench.empty())
        return 0;
    // 39016 is left out because its own case opens the connection, and the user would otherwise be
    // asked twice.
    if (m_settings.workingDir.empty() && id != 39016 && !NewBrokerConnection())
        return 0;
    // These cases read paths.front(), which is undefined on an empty list.
    const bool firstPath = id == 39004 || id == 39007 || id == 39008 || id == 39009;
    if (firstPath && paths.empty())
        return 0;
    std::string output;
    switch (id) {
    case 39002:
    case 39014:
    case 39003:
    case 39005:
    case 39006:
    case 39007:
        return m_ui.Flow(*this, id, paths);
    case 39004: {
        {
            WaitCursorShown wait;
            // Refreshed first, so the status tested below rests on the server's current records.
            // The inner block ends the wait cursor before a dialog or message opens.
            RefreshFromServer(paths.front(), false, false);
        }
        const int code = GetItemStatus(paths.front());
        if (code == StatusCheckedIn || code == StatusCheckedOut || code == StatusDeleted)
            return m_ui.Flow(*this, id, paths);
        Message("Unable to Delete Versions", u"Failed", MB_ICONERROR);
        return 0;
    }
    case 39008:
        return CompareWithTrunk(paths.front(), output);
    case 39009: {
        // 2 means not yet decided, so a "for all" answer holds for one refresh only.
        m_answers[0] = m_answers[1] = 2;
        WaitCursorShown wait;
        // With two or more paths the first one's whole folder is refreshed, not each path by
        // itself.
        RefreshFromServer(paths.front(), paths.size() >= 2, true);
        m_info.Save();
        return 1;
    }
    case 39010:
        LaunchWorkbench();
        return 1;
    case 39011:
        m_ui.Flow(*this, id, paths);
        return 1;
    case 39016:
        NewBrokerConnection();
        return 1;
    default:
        return 0;
    }
}

int CHarvestProc::OnProjectOpen()
{
    if (m_projectFolder.find(m_settings.workingDir) == std::string::npos)
        EditProjectInfo();
    if (!CheckLogin())
        return 0;
    // Only an option that needs the broker asks for a connection.
    auto connected = [this] {
        // The order matters: without a workbench no login dialog appears, and with a working
        // folder set none is needed.
        return !m_workbench.empty() && (!m_settings.workingDir.empty() || NewBrokerConnection());
    };
    // Takes precedence over kGetOnOpen: with both set, only the status refresh runs.
    if (m_options[kStatusOnOpen]) {
        if (!connected())
            return 0;
        m_answers[0] = m_answers[1] = 2;
        WaitCursorShown wait;
        RefreshFromServer(m_projectFolder, false, true);
        m_info.Save();
        return 1;
    }
    if (m_options[kGetOnOpen])
        return connected() ? m_ui.Flow(*this, 39014, {m_projectFolder}) : 0;
    return 1;
}

int CHarvestProc::OnProjectClose(const std::vector<std::string>& paths)
{
    int result = 1;
    if (m_options[kCheckInOnClose]) {
        if (m_workbench.empty())
            result = 0;
        else if (!m_settings.workingDir.empty() || NewBrokerConnection())
            result = m_ui.Flow(*this, 39003, paths);
        else
            result = 0;
    }
    // The check-in and this save need the project's folder and root path, so they come before
    // SetProject clears them. The project is let go even when the check-in failed, and result
    // still reports that.
    m_info.Save();
    SetProject({}, {});
    m_install.clear();
    return result;
}

int CHarvestProc::OnFileNew(const std::string& path)
{
    // Answers 1 on each path, so neither a refused login nor the flow's result is passed on to the
    // caller.
    if (!m_options[kAddWhenInserted] || m_workbench.empty())
        return 1;
    if (m_settings.workingDir.empty() && !NewBrokerConnection())
        return 1;
    m_ui.Flow(*this, 39005, {path});
    return 1;
}

int CHarvestProc::OnFileDelete(const std::string& path)
{
    std::string message;
    if (path.empty() || !IsItemControlled(path, message))
        return 0;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    ::chmod(path.c_str(), (info.st_mode | S_IWUSR) & 07777);
    const std::string name = path.substr(path.rfind('/') + 1);
    // Nothing is removed from Harvest unless the user confirms. The 1 below says that removal was
    // tried, not that it succeeded.
    if (Message(name + " : File Delete From Harvest?", u"Remove Item", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return 0;
    std::string output;
    RemoveItem(path, "lumetra studio remove this from repository.", output);
    return 1;
}

int CHarvestProc::OnFileRename(const std::string& oldPath, const std::string& newPath)
{
    WaitCursorShown wait;
    ShowProgress(u"Rename Item");
    std::string output;
    const int result = RenameItem(oldPath, newPath, output);
    // Only a successful rename is refreshed, under the new path; the notice is closed in both
    // cases.
    if (result)
        RefreshFromServer(newPath, false, false);
    CloseProgress();
    return result ? 1 : 0;
}

int CHarvestProc::NewBrokerConnection()
{
    if (m_ui.Login(*this) != IDOK)
        return 0;
    // Its result is not used: the answer 1 tells only that the login was accepted.
    EditProjectInfo();
    return 1;
}

int CHarvestProc::EditProjectInfo()
{
    std::string viewId;
    if (m_ui.ProjectInfo(*this, viewId) != IDOK) {
        // Cancelling empties the working folder, so the next command that needs the broker asks
        // for a connection again.
        m_settings.workingDir.clear();
        return 0;
    }
    m_settings.viewId = viewId;
    // Runs after the new view id is in place and before the save, so the settings are written
    // last.
    FindRepositoryRoot();
    return SaveSettings();
}

int CHarvestProc::LaunchWorkbench()
{
    struct stat info {};
    if (m_workbench.empty() || ::stat(m_workbench.c_str(), &info) != 0 || IsFolder(m_workbench))
        return 0;
    plat::ProcessId id = 0;
    if (!plat::StartProcessIn({}, m_workbench, {}, nullptr, id))
        return 0;
    // The workbench runs on by itself; only the hold on its process is given up, and nothing waits
    // for it to end.
    plat::ReleaseProcess(id);
    return 1;
}

}  // namespace lumvcsharvest
