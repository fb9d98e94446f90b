// The adaptor object's item queries, the status of a project file, the
// check-out and the command dispatch.
#include "core/CLumvcsProc.h"
#include "core/CoreShared_p.h"
#include "core/VssCommands.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace lumvss {

int CLumvcsProc::LookUpItem(const CString& path, ComRef<IVSSItem>& item)
{
    if (!EnsureConnected())
        return 0;
    const CString spec = LocalToSpec(path);
    if (spec.IsEmpty() || !m_database)
        return 0;
    Bstr name(spec);
    return m_database->get_VSSItem(name.Get(), 0, item.Out()) == S_OK && item ? 1 : 0;
}

int CLumvcsProc::IsItem(const CString& path, void*)
{
    ComRef<IVSSItem> item;
    return LookUpItem(path, item);
}

int CLumvcsProc::IsUnderControl(const CString& path)
{
    return IsItem(path, nullptr);
}

int CLumvcsProc::IsCheckedOutToMe(const CString& path)
{
    ComRef<IVSSItem> item;
    int32_t state = 0;
    return LookUpItem(path, item) && item->get_IsCheckedOut(&state) == S_OK && state == kCheckedOutToMe ? 1 : 0;
}

int CLumvcsProc::NeedsCheckOut(const CString& path)
{
    ComRef<IVSSItem> item;
    int32_t state = 0;
    if (!LookUpItem(path, item) || item->get_IsCheckedOut(&state) != S_OK)
        return 0;
    if (state == kCheckedOutToMe)
        return 0;
    return GetLocalFileState(path, 0) != 0 ? 1 : 0;
}

int CLumvcsProc::GetLocalFileState(const CString& path, int)
{
    struct stat info {};
    if (::stat(path.ToUtf8().c_str(), &info) != 0)
        return -1;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? 1 : 0;
}

int CLumvcsProc::FindFileInFolder(const CString& folder, const CString& path)
{
    const std::string name = path.Mid(path.ReverseFind(u'/') + 1).ToUtf8();
    std::error_code ec;
    std::filesystem::recursive_directory_iterator walk(LocalPath(folder), ec), end;
    for (; !ec && walk != end; walk.increment(ec))
        if (!walk->is_directory(ec) && walk->path().filename() == name)
            return 1;
    return 0;
}

int CLumvcsProc::IsInProject(const CString& path) const
{
    if (m_workingRoot.IsEmpty())
        return 0;
    const std::filesystem::path root = LocalPath(m_workingRoot).lexically_normal();
    const std::filesystem::path local = LocalPath(path).lexically_normal();
    const auto [rootEnd, localAt] = std::mismatch(root.begin(), root.end(), local.begin(), local.end());
    (void)localAt;
    if (rootEnd != root.end() || local == root)
        return 0;
    return FindFileInFolder(m_workingRoot, path);
}

int CLumvcsProc::CheckOut(CStringArray& paths, CString& message)
{
    if (!EnsureConnected())
        return 0;
    for (INT_PTR i = paths.GetSize() - 1; i >= 0; --i)
        if (!IsItem(paths[i], nullptr) || !NeedsCheckOut(paths[i]) || !IsInProject(paths[i]))
            paths.RemoveAt(i);
    if (paths.GetSize() == 0)
        return 0;
    message.Empty();
    VssSelection selection;
    selection.command = kCmdCheckOut;
    selection.paths.Copy(paths);
    if (!m_runSelection || m_runSelection(selection) != IDOK)
        return 0;
    paths.Copy(selection.paths);
    if (paths.GetSize() == 0)
        return 0;
    message.Empty();
    CStringArray done;
    Bstr comment(selection.comment);
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        const CString& path = paths[i];
        ComRef<IVSSItem> item;
        if (path.IsEmpty() || !LookUpItem(path, item))
            continue;
        Bstr local(path);
        if (item->Checkout(comment.Get(), local.Get(), 0) != S_OK) {
            CString error;
            GetComErrorText(error);
            message += error;
            MsgBox(nullptr, error, kCaption, kWarningBox);
            continue;
        }
        done.Add(path);
    }
    paths.Copy(done);
    return 1;
}

int CLumvcsProc::RefreshStatus(const CString& path, uint32_t* statusWord)
{
    if (!m_connected || !statusWord)
        return 0;
    int code = kStatusNotItem;
    if (IsUnderControl(path))
        code = IsCheckedOutToMe(path) ? kStatusCheckedOut
               : GetLocalFileState(path, 0) != 0 ? kStatusReadOnly
                                                 : kStatusWritable;
    *statusWord = StatusWord(code);
    return 1;
}

int CLumvcsProc::Execute(int command, CStringArray& paths)
{
    if (!m_connected) {
        if (command == kCmdChangeDatabase) {
            m_loginDeclined = 0;
            return ChangeDatabase();
        }
        return 0;
    }
    if (!EnsureConnected())
        return command == kCmdChangeDatabase ? ChangeDatabase() : 0;
    CString message;
    switch (command) {
    case kCmdCheckOut:
        RemoveDuplicates(paths);
        return CheckOut(paths, message);
    case kCmdDifference: return 0;  // the comparison is not offered yet
    case kCmdRefresh: return 1;
    case kCmdChangeDatabase: return ChangeDatabase();
    default: return 0;
    }
}

}  // namespace lumvss
