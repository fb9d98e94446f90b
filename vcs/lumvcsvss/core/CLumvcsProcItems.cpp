// The adaptor object's item queries, the status of a project file, the
// check-out and the command dispatch.
#include "core/CLumvcsProc.h"
#include "core/CoreShared_p.h"
#include "core/VssCommands.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace lumvss {

int CLumvcsProc::LookUpItem(const CString& path, ComRef<IVSSItem>& item)
{
    if (!EnsureConnected())
        return 0;
    const CString ssPath = LocalToSsPath(path);
    if (ssPath.IsEmpty() || !m_database)
        return 0;
    Bstr name(ssPath);
    if (m_database->get_VSSItem(name.Get(), 0, item.Out()) == S_OK && item)
        return 1;
    // "Not an item" is an answer here, not an error: its error object must
    // not be read as the text of a later failure.
    SetErrorInfo(0, nullptr);
    return 0;
}

int CLumvcsProc::IsItem(const CString& path, void*)
{
    ComRef<IVSSItem> item;
    return LookUpItem(path, item);
}

int CLumvcsProc::CheckItem(const CString& path, void*)
{
    return IsItem(path, nullptr);
}

int CLumvcsProc::DropDatabase()
{
    m_database.Reset();
    return 1;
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

int CLumvcsProc::RunListCourse(const ListCourse& course, CStringArray& paths, CString& message,
                               const CString& comment)
{
    for (INT_PTR i = paths.GetSize() - 1; i >= 0; --i)
        if (!course.keep(paths[i]))
            paths.RemoveAt(i);
    if (paths.GetSize() == 0 && course.stopWhenEmpty)
        return -1;
    message.Empty();
    VssSelection selection;
    selection.command = course.command;
    selection.paths.Copy(paths);
    selection.comment = comment;
    if (!m_runSelection || m_runSelection(selection) != IDOK)
        return 0;
    paths.Copy(selection.paths);
    if (paths.GetSize() == 0)
        return 0;
    message.Empty();
    CStringArray done;
    Bstr text(selection.comment);
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        const CString& path = paths[i];
        ComRef<IVSSItem> item;
        if (path.IsEmpty() || !LookUpItem(path, item))
            continue;
        if (course.call(*item.Get(), path, text.Get(), message) != S_OK) {
            CString error;
            GetComErrorText(error);
            message += error;
            MsgBox(nullptr, error, kCaption, kWarningBox);
            continue;
        }
        done.Add(path);
    }
    if (!course.keepDialogList)
        paths.Copy(done);
    return 1;
}

int CLumvcsProc::GetLatest(CStringArray& paths, CString& message)
{
    if (!EnsureConnected())
        return 0;
    ListCourse course;
    course.command = 39001;
    course.keepDialogList = true;
    course.keep = [this](const CString& path) { return IsItem(path, nullptr) && IsInProject(path); };
    course.call = [this](IVSSItem& item, const CString& path, BSTR, CString& message) {
        // The local copy is replaced by the server's: it must not be taken
        // for a file edited here.
        struct stat info {};
        if (::stat(path.ToUtf8().c_str(), &info) == 0 && (info.st_mode & 0222))
            ::chmod(path.ToUtf8().c_str(), info.st_mode & ~mode_t(0222));
        CString line;
        line.Format(u"- %s\n", LocalToSsPath(path).GetString());
        message += line;
        BSTR local = SysAllocString(path.GetString());
        const HRESULT hr = item.Get(&local, kGetYes);
        SysFreeString(local);
        if (hr != S_OK) {
            // An automation exception: reported in full here, so the
            // course has no error object left to read.
            CString error;
            if (!GetComErrorText(error))
                error = HResultText(hr);
            CString text;
            text.Format(u"%s: unable to get last version, 0x%08x, %s", path.GetString(), unsigned(hr),
                        error.GetString());
            message += text;
            MsgBox(nullptr, text, kCaption, kWarningBox);
        }
        return S_OK;
    };
    return RunListCourse(course, paths, message, CString()) == 1 ? 1 : 0;
}

int CLumvcsProc::CheckOut(CStringArray& paths, CString& message)
{
    if (!EnsureConnected())
        return 0;
    ListCourse course;
    course.command = 39002;
    course.stopWhenEmpty = true;
    course.keep = [this](const CString& path) {
        return IsItem(path, nullptr) && NeedsCheckOut(path) && IsInProject(path);
    };
    course.call = [](IVSSItem& item, const CString& path, BSTR comment, CString&) {
        Bstr local(path);
        return item.Checkout(comment, local.Get(), 0);
    };
    return RunListCourse(course, paths, message, CString()) == 1 ? 1 : 0;
}

CString CLumvcsProc::CheckOutComment(const CString& path)
{
    ComRef<IVSSItem> item;
    ComRef<IVSSCheckouts> checkouts;
    ComRef<IVSSCheckout> checkout;
    if (!LookUpItem(path, item) || item->get_Checkouts(checkouts.Out()) != S_OK || !checkouts)
        return CString();
    VARIANT index;
    VariantInit(&index);
    index.vt = VT_I4;
    index.lVal = 1;
    if (checkouts->get_Item(index, checkout.Out()) != S_OK || !checkout)
        return CString();
    Bstr comment;
    if (checkout->get_Comment(comment.Out()) != S_OK)
        return CString();
    return BstrToText(comment.Release());
}

int CLumvcsProc::CheckIn(CStringArray& paths, CString& message, int quiet)
{
    if (!EnsureConnected())
        return 0;
    ListCourse course;
    course.command = 39003;
    course.stopWhenEmpty = true;
    course.keep = [this](const CString& path) {
        return IsItem(path, nullptr) && IsCheckedOutToMe(path) && IsInProject(path);
    };
    course.call = [](IVSSItem& item, const CString& path, BSTR comment, CString&) {
        Bstr local(path);
        return item.Checkin(comment, local.Get(), 0);
    };
    // Filtered first, so the one path's check-out comment can be offered.
    CStringArray kept;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i)
        if (course.keep(paths[i]))
            kept.Add(paths[i]);
    const CString comment = kept.GetSize() == 1 ? CheckOutComment(kept[0]) : CString();
    paths.Copy(kept);
    course.keep = [](const CString&) { return true; };
    const int result = RunListCourse(course, paths, message, comment);
    if (result < 0) {
        if (!quiet)
            MsgBox(nullptr, u"Check in  applies files does not exist.", kCaption, kErrorBox);
        return 0;
    }
    return result;
}

int CLumvcsProc::UndoCheckOut(CStringArray& paths, CString& message)
{
    if (!EnsureConnected())
        return 0;
    ListCourse course;
    course.command = 39004;
    course.keep = [this](const CString& path) {
        return IsItem(path, nullptr) && IsCheckedOutToMe(path) && IsInProject(path);
    };
    course.call = [](IVSSItem& item, const CString& path, BSTR, CString&) {
        Bstr local(path);
        return item.UndoCheckout(local.Get(), 0);
    };
    return RunListCourse(course, paths, message, CString()) == 1 ? 1 : 0;
}

int CLumvcsProc::RemoveFromSourceControl(CStringArray& paths, CString& message)
{
    if (!EnsureConnected())
        return 0;
    for (INT_PTR i = paths.GetSize() - 1; i >= 0; --i)
        if (!IsItem(paths[i], nullptr) || !IsInProject(paths[i]))
            paths.RemoveAt(i);
    VssSelection selection;
    selection.command = kCmdRemove;
    selection.paths.Copy(paths);
    if (!m_runSelection || m_runSelection(selection) != IDOK)
        return 0;
    paths.Copy(selection.paths);
    // The result is that of the last path handled.
    int result = 1;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        result = 0;
        message.Empty();
        const CString ssPath = LocalToSsPath(paths[i]);
        ComRef<IVSSItem> item;
        if (ssPath.IsEmpty() || !m_database) {
            GetComErrorText(message);
            continue;
        }
        Bstr name(ssPath);
        if (m_database->get_VSSItem(name.Get(), 0, item.Out()) != S_OK) {
            GetComErrorText(message);
            return 0;
        }
        if (!item) {
            GetComErrorText(message);
            continue;
        }
        if (item->put_Deleted(-1) != S_OK)
            GetComErrorText(message);
        else
            result = 1;
    }
    m_projectUnderControl = IsUnderControl(ControlFilePath());
    return result;
}

int CLumvcsProc::FileRename(const CString& oldPath, const CString& newPath)
{
    if (oldPath.Find(u'/') < 0 || newPath.Find(u'/') < 0 || !m_database)
        return 0;
    const CString ssPath = LocalToSsPath(oldPath);
    if (ssPath.IsEmpty())
        return 0;
    Bstr name(ssPath);
    ComRef<IVSSItem> item;
    if (m_database->get_VSSItem(name.Get(), 0, item.Out()) == S_OK && item) {
        Bstr renamed(newPath.Mid(newPath.ReverseFind(u'/') + 1));
        item->put_Name(renamed.Get());
    }
    // A failed rename leaves nothing to tell: the IDE renames the file
    // all the same.
    IErrorInfo* left = nullptr;
    if (GetErrorInfo(0, &left) == S_OK && left)
        left->Release();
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
    // The explorer starts whatever the state.
    if (command == kCmdRunExplorer)
        return RunExplorer();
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
    case kCmdGetLatest:
        RemoveDuplicates(paths);
        return GetLatest(paths, message);
    case kCmdCheckOut:
        RemoveDuplicates(paths);
        return CheckOut(paths, message);
    case kCmdCheckIn:
        RemoveDuplicates(paths);
        return CheckIn(paths, message, 0);
    case kCmdUndoCheckOut:
        RemoveDuplicates(paths);
        return UndoCheckOut(paths, message);
    case kCmdAddToControl:
    case kCmdAddProject: {
        RemoveDuplicates(paths);
        int checkOut = 0;
        return AddToSourceControl(paths, message, &checkOut, command == kCmdAddProject ? 1 : 0);
    }
    case kCmdDifference: return paths.GetSize() == 0 ? 0 : ShowDifference(paths[0], message);
    case kCmdHistory:
        RemoveDuplicates(paths);
        return ShowHistory(paths, message);
    case kCmdRemove:
        RemoveDuplicates(paths);
        return RemoveFromSourceControl(paths, message);
    case kCmdRefresh: return 1;
    case kCmdChangeDatabase: return ChangeDatabase();
    default: return 0;
    }
}

}  // namespace lumvss
