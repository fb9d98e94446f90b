// Adding files to the database: the projects of their folders are found,
// or made from the deepest one the database knows downwards, and each file
// is added to its folder's project.
#include "core/CLumvcsProc.h"
#include "core/CoreShared_p.h"
#include "core/VssCommands.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/window/MessageBox.h"

#include <filesystem>

namespace lumvss {

namespace {

constexpr const char16_t* kNothingToAdd =
    u"This file does not exist in project folder or have already added a file in your SourceSafe. Please check "
    u"file.";

}  // namespace

int CLumvcsProc::AddToSourceControl(CStringArray& paths, CString& message, int* checkOutAfterAdd, int projectMode)
{
    if (!EnsureConnected())
        return 0;
    for (INT_PTR i = paths.GetSize() - 1; i >= 0; --i)
        if (!((projectMode || !IsItem(paths[i], nullptr)) && IsInProject(paths[i])))
            paths.RemoveAt(i);
    if (projectMode) {
        // The control file records the database the project goes into, so
        // that opening the project again logs in to it without the dialog.
        WriteControlFile();
        SaveLoginSettings();
        paths.Add(ControlFilePath());
    }
    if (paths.GetSize() == 0) {
        MsgBox(nullptr, kNothingToAdd, kCaption, kErrorBox);
        return 0;
    }
    message.Empty();
    VssSelection selection;
    selection.command = projectMode ? kCmdAddProject : kCmdAddToControl;
    selection.paths.Copy(paths);
    if (RunSelection(selection) != IDOK) {
        // A project that was not added keeps no control file.
        if (projectMode) {
            std::error_code ec;
            std::filesystem::remove(LocalPath(ControlFilePath()), ec);
        }
        return 0;
    }
    paths.Copy(selection.paths);
    const bool checkOut = selection.checkBox != 0;
    if (checkOutAfterAdd)
        *checkOutAfterAdd = checkOut ? 1 : 0;
    if (paths.GetSize() == 0)
        return 0;
    message.Empty();
    Bstr comment(selection.comment);
    ComRef<IVSSItem> project;
    CString previous;
    bool first = true;
    CStringArray done;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        const CString path = paths[i];
        const int slash = path.ReverseFind(u'/');
        if (slash < 0)
            continue;
        const CString folder = path.Left(slash);
        if (first || folder != previous) {
            first = false;
            previous = folder;
            project.Reset();
            const CString ssFolder = LocalToSsPath(folder);
            if (ssFolder.IsEmpty())
                continue;
            Bstr name(ssFolder);
            if (m_database->get_VSSItem(name.Get(), 0, project.Out()) != S_OK || !project) {
                // An unknown project is made here: its lookup's error is no
                // failure to report.
                SetErrorInfo(0, nullptr);
                if (!AddProjectPath(folder, project, message))
                    return 0;
            }
        } else if (!project) {
            continue;
        }
        Bstr local(path);
        ComRef<IVSSItem> added;
        if (project->Add(local.Get(), comment.Get(), 0, added.Out()) != S_OK) {
            CString error;
            GetComErrorText(error);
            message += error;
            MsgBox(nullptr, error, kCaption, kWarningBox);
            continue;
        }
        done.Add(path);
        if (checkOut && added) {
            Bstr none(CString(u""));
            added->Checkout(none.Get(), local.Get(), 0);
        }
    }
    paths.Copy(done);
    m_controlFileExists = HasControlFile();
    m_projectUnderControl = IsUnderControl(ControlFilePath());
    return 1;
}

int CLumvcsProc::AddProjectPath(const CString& folder, ComRef<IVSSItem>& project, CString& message)
{
    const int slash = folder.ReverseFind(u'/');
    if (slash <= 0)
        return 0;
    const CString name = folder.Mid(slash + 1);
    const CString parent = folder.Left(slash);
    std::error_code ec;
    if (!std::filesystem::is_directory(LocalPath(parent), ec))
        return 0;
    const CString ssParent = LocalToSsPath(parent);
    if (ssParent.IsEmpty())
        return 0;
    Bstr parentName(ssParent);
    if (m_database->get_VSSItem(parentName.Get(), 0, project.Out()) != S_OK || !project) {
        SetErrorInfo(0, nullptr);
        if (!AddProjectPath(parent, project, message))
            return 0;
    }
    CString text;
    text.Format(u"Add Project %s", name.GetString());
    Bstr subName(name);
    Bstr comment(text);
    ComRef<IVSSItem> made;
    if (project->NewSubproject(subName.Get(), comment.Get(), made.Out()) != S_OK || !made) {
        CString error;
        GetComErrorText(error);
        message += error;
        return 0;
    }
    project.Swap(made);
    return 1;
}

}  // namespace lumvss
