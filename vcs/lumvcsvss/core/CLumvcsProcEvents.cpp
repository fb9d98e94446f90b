// The project and file events the IDE reports.
#include "core/CLumvcsProc.h"

#include "core/CoreShared_p.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <filesystem>
#include <system_error>

namespace lumvss {

namespace {

// Every file under the folder, at any depth.
void ListFolderFiles(const CString& folder, CStringArray& files)
{
    std::error_code error;
    std::filesystem::recursive_directory_iterator walk(folder.ToUtf8(), error), end;
    for (; !error && walk != end; walk.increment(error))
        if (walk->is_regular_file(error))
            files.Add(CString::FromUtf8(walk->path().string()));
}

}  // namespace

int CLumvcsProc::ProjectOpen()
{
    m_controlFileExists = HasControlFile();
    EnsureConnected();
    m_projectUnderControl = IsUnderControl(ControlFilePath());
    if (Option(21090)) {
        CStringArray files;
        ListFolderFiles(m_projectFolder, files);
        CString message;
        if (!GetLatest(files, message))
            MsgBox(nullptr, u"Fail to get last version.", kCaption, kWarningBox);
    }
    return 1;
}

int CLumvcsProc::ProjectClose()
{
    m_loginDeclined = 0;
    m_controlFileExists = 0;
    m_projectUnderControl = 0;
    return 1;
}

int CLumvcsProc::ProjectCloseWithList(const CStringArray& paths)
{
    if (Option(21091)) {
        CStringArray files;
        files.Copy(paths);
        CString message;
        CheckIn(files, message, 1);
    }
    m_database.Reset();
    return 1;
}

int CLumvcsProc::FileOpen(const CString& path)
{
    if (!Option(1037))
        return 0;
    CStringArray files;
    files.Add(path);
    CString message;
    return CheckOut(files, message);
}

int CLumvcsProc::FileDelete(const CString& path)
{
    if (!m_connected)
        return 0;
    CStringArray files;
    files.Add(path);
    CString message;
    if (!RemoveFromSourceControl(files, message))
        MsgBox(nullptr, u"Fail to remove from SourceSafe", kCaption, kWarningBox);
    return 1;
}

int CLumvcsProc::RefreshStatusAll()
{
    if (!m_connected)
        return 0;
    m_projectUnderControl = IsUnderControl(ControlFilePath());
    return 1;
}

}  // namespace lumvss
