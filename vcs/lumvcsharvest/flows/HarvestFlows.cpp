// The command flows over several paths (CHarvestProc.h): each confirms
// its files in a dialog, then hands them to the clients a folder at a
// time, since one client call acts on the items of one view path.
#include "core/CHarvestProc.h"
#include "core/WaitCursorShown.h"
#include "browser/CDlgHarvest.h"
#include "history/CDlgHistory.h"

#include "dialogs/CDlgFileLists.h"

#include "platform/window/MessageBox.h"

#include <strings.h>
#include <string>
#include <vector>

namespace lumvcsharvest {

namespace {

// Turns a command number and a list of local paths into dialogs and client calls. RunFlow picks
// the flow. The flows that act on files hand their paths to a dialog, then work on the list read
// back from it after OK, not on the one they were given. Local paths use '/', and GetViewPath
// supplies the repository side of a folder before a check-out or check-in call. A successful
// check-out, check-in or version deletion is followed by RefreshFromServer. A result of 1 means
// the flow reached its end, not that each client call succeeded.
bool SameFolder(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Gives "a.txt" for "/w/src/a.txt". A path without a slash comes back whole, and one that ends in
// a slash gives an empty name.
std::string NameAfterFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The wait cursor and the progress notice of a flow's client runs: the
// notice closes, then the cursor comes back, on every way out.
class ProgressShown {
public:
    ProgressShown(CHarvestProc& proc, const char16_t* name) : m_proc(proc) { m_proc.ShowProgress(name); }
    // The order holds because a destructor's body runs before the members are destroyed, so m_wait
    // is still alive during CloseProgress.
    ~ProgressShown() { m_proc.CloseProgress(); }
    // A copy would close the same notice a second time.
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

private:
    WaitCursorShown m_wait;
    CHarvestProc& m_proc;
};

}  // namespace

// Returns 0 for a number it does not know. The output of the client calls is collected in a local
// string that ends with the call.
int CHarvestProc::RunFlow(unsigned id, const std::vector<std::string>& paths)
{
    std::string output;
    bool keep = false;
    // CheckOut clears and refills the list it is given, so it works on a copy.
    std::vector<std::string> copy = paths;
    switch (id) {
    case 39002:
    case 39014:
        return CheckOut(copy, output, id == 39002);
    case 39003:
        return CheckInOrAdd(paths, output, kCheckIn, keep);
    case 39005:
        return CheckInOrAdd(paths, output, kAddItems, keep);
    case 39004:
        return DeleteVersions(paths, output);
    case 39006:
        return RemoveItems(paths, output);
    case 39007:
        // Only the first path counts, since the dialog shows one item's versions.
        return paths.empty() ? 0 : ShowHistory(paths.front());
    case 39011: {
        CDlgHarvest browser(*this);
        browser.DoModal();
        return 1;
    }
    default:
        return 0;
    }
}

// Groups are runs of consecutive paths of one folder: a folder's paths
// that are not next to each other go to the client separately.
int CHarvestProc::CheckOut(std::vector<std::string>& paths, std::string& output, bool update)
{
    // Without a working directory the flow goes on only if a new broker connection can be made.
    if (m_settings.workingDir.empty() && !NewBrokerConnection())
        return 0;
    std::vector<std::string> kept;
    {
        WaitCursorShown wait;
        for (const std::string& path : paths) {
            // Only checked-in items are offered; with none left, the flow ends before any dialog
            // opens.
            if (GetItemStatus(path) == StatusCheckedIn)
                kept.push_back(path);
        }
    }
    if (kept.empty())
        return 0;
    CDlgCheckOut dialog(*this, update ? 2 : 1);
    dialog.m_arrFiles = kept;
    if (dialog.DoModal() != IDOK)
        return 0;
    ProgressShown progress(*this, update ? u"Check Out for Update" : u"Check Out for Browse");
    // From here the list is rebuilt from the paths that are put into a group, so paths without a
    // slash drop out.
    paths.clear();
    std::string folder;
    std::vector<std::string> items;
    int walked = 0;
    // Captures by reference, so it sends whatever folder and items hold when it is called. It must
    // run before either is changed for the next group.
    auto checkOutGroup = [&] {
        std::string viewPath;
        return GetViewPath(folder, viewPath) && CheckOutItems(items, viewPath, folder, update, output);
    };
    // For /w/a/x, /w/a/y, /w/b/z, /w/a/v the client gets three calls: x and y, then z, then v.
    for (const std::string& path : dialog.m_arrFiles) {
        if (path.find('/') == std::string::npos)
            continue;
        const std::string pathFolder = GetFolder(path);
        if (walked == 0) {
            folder = pathFolder;
        } else if (!SameFolder(pathFolder, folder)) {
            // A failed group ends the flow: earlier groups stay checked out and later ones are not
            // tried.
            if (!checkOutGroup())
                return 0;
            RefreshFromServer(folder, false, false);
            folder = pathFolder;
            items.clear();
        }
        items.push_back(NameAfterFolder(path));
        paths.push_back(path);
        ++walked;
    }
    // The loop sends a group only when the folder changes, so the last group is still waiting
    // here. walked is 0 when no path contained a slash.
    if (walked == 0 || !checkOutGroup())
        return 0;
    // Earlier groups were refreshed in the loop. A single file is refreshed by its own path,
    // otherwise the last folder is.
    RefreshFromServer(dialog.m_arrFiles.size() == 1 ? dialog.m_arrFiles.front() : folder, false, false);
    return 1;
}

// Check-in groups every selected path of one folder, wherever it stands.
int CHarvestProc::CheckInOrAdd(const std::vector<std::string>& paths, std::string& output, int mode, bool& keep)
{
    if (m_settings.workingDir.empty() && !NewBrokerConnection())
        return 0;
    std::vector<std::string> selected;
    std::string description;
    if (mode == kAddItems) {
        CDlgAddToSrc dialog(*this);
        dialog.m_arrFiles = paths;
        if (dialog.DoModal() != IDOK)
            return 0;
        selected = dialog.m_arrFiles;
        description = dialog.m_strDescription;
        keep = dialog.m_bCheckOutAfterAdd;
    } else {
        CDlgCheckIn dialog(*this, true);
        dialog.m_arrFiles = paths;
        if (dialog.DoModal() != IDOK)
            return 0;
        selected = dialog.m_arrFiles;
        description = dialog.m_strDescription;
        keep = dialog.m_bKeepChange;
    }
    if (selected.empty())
        return 0;
    ProgressShown progress(*this, mode == kAddItems ? u"Add to Harvest" : u"Check In Item");
    // Collects each folder once, in order of first appearance and in that first spelling. /w/A/x,
    // /w/b/y, /w/a/z give /w/A and /w/b, and the first group then holds x and z.
    std::vector<std::string> folders;
    for (const std::string& path : selected) {
        const std::string folder = GetFolder(path);
        bool seen = false;
        for (const std::string& known : folders)
            seen = seen || SameFolder(known, folder);
        if (!seen)
            folders.push_back(folder);
    }
    for (const std::string& folder : folders) {
        std::vector<std::string> items;
        for (const std::string& path : selected) {
            if (SameFolder(GetFolder(path), folder))
                items.push_back(NameAfterFolder(path));
        }
        std::string viewPath;
        // A folder that fails is passed over without a refresh, and the remaining folders still
        // get their turn.
        if (GetViewPath(folder, viewPath) &&
            CheckInItems(items, viewPath, folder, mode, description, output, keep))
            RefreshFromServer(folder, false, false);
    }
    return 1;
}

int CHarvestProc::DeleteVersions(const std::vector<std::string>& paths, std::string& output)
{
    CDlgCheckOut dialog(*this, 3);
    dialog.m_arrFiles = paths;
    if (dialog.DoModal() != IDOK || dialog.m_arrFiles.empty())
        return 0;
    ProgressShown progress(*this, u"Delete Versions");
    for (const std::string& path : dialog.m_arrFiles) {
        // The status is read per file at this point and decides the action; a file with a status
        // not named below is left alone.
        const int code = GetItemStatus(path);
        if (code == StatusCheckedIn || code == StatusDeleted) {
            if (DeleteVersion(path, output))
                RefreshFromServer(path, false, false);
        } else if (code == StatusCheckedOut) {
            // The reservation goes back and the last version returns read-only.
            const std::string folder = GetFolder(path);
            std::string viewPath;
            if (GetViewPath(folder, viewPath) &&
                CheckInItems({NameAfterFolder(path)}, viewPath, folder, kReleaseOnly, "", output, false))
                RefreshFromServer(path, false, false);
        }
    }
    return 1;
}

int CHarvestProc::RemoveItems(const std::vector<std::string>& paths, std::string& output)
{
    CDlgCheckIn dialog(*this, false);
    dialog.m_arrFiles = paths;
    if (dialog.DoModal() != IDOK || dialog.m_arrFiles.empty())
        return 0;
    // The one description from the dialog goes with each removed item.
    for (const std::string& path : dialog.m_arrFiles)
        RemoveItem(path, dialog.m_strDescription, output);
    return 1;
}

int CHarvestProc::ShowHistory(const std::string& path)
{
    // The history query selects by item ID, so a path without an entry or with an empty ID has
    // nothing to show.
    const Cy_XmlNode entry = FindItemNode(path, true);
    const char* id = entry.IsNull() ? nullptr : entry.GetAttrStr("id");
    if (!id || !*id)
        return 0;
    std::string viewPath;
    if (!GetViewPath(path, viewPath))
        return 0;
    CDlgHistory dialog(*this);
    // Joined with a backslash because CDlgHistory splits the item path at its last one. All three
    // fields must be set before DoModal, as OnInitDialog already reads them.
    dialog.m_strItemPath = viewPath + "\\" + NameAfterFolder(path);
    dialog.m_strLocalFolder = GetFolder(path);
    dialog.m_strItemId = id;
    dialog.DoModal();
    return 1;
}

}  // namespace lumvcsharvest
