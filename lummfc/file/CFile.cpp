// CFile over plat::File (CFile.h).
#include "lummfc/file/CFile.h"

#include "platform/error/LastError.h"
#include "platform/file/File.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Wraps a platform file and answers failures by return value. Open turns the MFC-style flags into
// access and creation modes, and sets m_file only once the platform open has worked, so a null
// m_file is the single sign of a closed object that the read, write and seek calls test. It also
// stores an absolute m_path, from which the name, title and status queries work. The static
// GetStatus, Remove and Rename take names and need no open file.
bool IsAbsolutePath(const CString& path)
{
    char16_t first = path.GetAt(0);
    bool drive = ((first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z')) && path.GetAt(1) == u':';
    return first == u'/' || first == u'\\' || drive;
}

// Empty input comes back empty, which the static GetStatus relies on to reject it. If the working
// directory cannot be read, the relative name is returned unchanged.
CString AbsolutePath(const char16_t* name)
{
    CString path(name);
    if (path.IsEmpty() || IsAbsolutePath(path))
        return path;
    char folder[PATH_MAX];
    if (!getcwd(folder, sizeof folder))
        return path;
    CString absolute(folder);
    // At the root the folder is already "/", so "a.txt" becomes "/a.txt" and not "//a.txt".
    if (absolute.Right(1) != u"/")
        absolute += u'/';
    return absolute + path;
}

// Several system errors share one cause, so Open also stores the exact number in m_lOsError.
int CauseOf(uint32_t error)
{
    switch (error) {
    case plat::ERROR_FILE_NOT_FOUND:
        return CFileException::fileNotFound;
    case plat::ERROR_PATH_NOT_FOUND:
    case plat::ERROR_INVALID_NAME:
        return CFileException::badPath;
    case plat::ERROR_ACCESS_DENIED:
        return CFileException::accessDenied;
    case plat::ERROR_ALREADY_EXISTS:
        return CFileException::accessDenied;
    default:
        return CFileException::genericException;
    }
}

// Keeps the convention of stat: 0 on success, -1 on failure. info is filled only on 0.
int PathStatus(const CString& path, struct stat& info)
{
    std::string system = plat::SystemPath(path.ToUtf8().c_str());
    return system.empty() ? -1 : ::stat(system.c_str(), &info);
}

}  // namespace

CFile::CFile() = default;

CFile::CFile(const char16_t* fileName, UINT openFlags) { Open(fileName, openFlags); }

// In a destructor the call resolves to CFile::Close, never to an override, so a derived class must
// release its own resources in its own destructor.
CFile::~CFile() { Close(); }

BOOL CFile::Open(const char16_t* fileName, UINT openFlags, CFileException* error)
{
    Close();
    // modeRead is 0, so the low two bits are compared as a value, not tested as flags. For example
    // 0x1001 gives GENERIC_WRITE with CREATE_ALWAYS; modeNoTruncate matters only together with
    // modeCreate.
    uint32_t access = (openFlags & 3) == modeRead    ? plat::GENERIC_READ
                      : (openFlags & 3) == modeWrite ? plat::GENERIC_WRITE
                                                     : plat::GENERIC_READ | plat::GENERIC_WRITE;
    uint32_t creation = !(openFlags & modeCreate)     ? plat::OPEN_EXISTING
                        : (openFlags & modeNoTruncate) ? plat::OPEN_ALWAYS
                                                       : plat::CREATE_ALWAYS;
    auto file = std::make_unique<plat::File>();
    CString name(fileName);
    if (name.IsEmpty() || !file->Open(name.ToUtf8().c_str(), access, creation)) {
        if (error) {
            // An empty name never reached the platform, so the last error would belong to some
            // earlier call; a fixed reason is used instead.
            uint32_t reason = name.IsEmpty() ? plat::ERROR_PATH_NOT_FOUND : plat::GetLastError();
            error->m_cause = CauseOf(reason);
            error->m_lOsError = static_cast<LONG>(reason);
            error->m_strFileName = name;
        }
        return FALSE;
    }
    m_file = std::move(file);
    m_path = AbsolutePath(fileName);
    return TRUE;
}

// m_path is kept, so the name queries still answer after closing. A second call does nothing.
void CFile::Close()
{
    if (m_file)
        m_file->Close();
    m_file.reset();
}

BOOL CFile::IsOpen() const { return m_file != nullptr; }

// End of file and a read error both answer 0; a count below the request is a normal result.
UINT CFile::Read(void* buffer, UINT count)
{
    if (!m_file || !buffer || count == 0)
        return 0;
    int64_t read = m_file->Read(buffer, count);
    return read > 0 ? static_cast<UINT>(read) : 0;
}

BOOL CFile::Write(const void* buffer, UINT count)
{
    if (!m_file || (!buffer && count))
        return FALSE;
    // A partial write answers FALSE even though some bytes may have been written.
    return count == 0 || m_file->Write(buffer, count) == static_cast<int64_t>(count);
}

BOOL CFile::Flush() { return m_file && m_file->Flush(); }

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    if (!m_file || from > end)
        return static_cast<ULONGLONG>(-1);
    int64_t position = m_file->Seek(offset, static_cast<int>(from));
    return position < 0 ? static_cast<ULONGLONG>(-1) : static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const
{
    if (!m_file)
        return 0;
    int64_t position = m_file->Tell();
    return position < 0 ? 0 : static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const
{
    plat::FileInfo info;
    return m_file && m_file->GetInfo(info) ? info.size : 0;
}

CString CFile::GetFileName() const
{
    // The later separator of either kind wins: in "C:\docs/plan.txt" they stand at 2 and 7, so the
    // name starts at 8. With neither, -1 + 1 takes the whole path.
    int slash = std::max(m_path.ReverseFind(u'/'), m_path.ReverseFind(u'\\'));
    return m_path.Mid(slash + 1);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind(u'.');
    // A dot at index 0 is part of the name: ".profile" stays whole, while "a.tar.gz" gives
    // "a.tar".
    return dot > 0 ? name.Left(dot) : name;
}

BOOL CFile::GetStatus(CFileStatus& status) const
{
    if (!m_file || m_path.IsEmpty())
        return FALSE;
    return GetStatus(m_path, status);
}

BOOL CFile::GetStatus(const char16_t* fileName, CFileStatus& status)
{
    CString path = AbsolutePath(fileName);
    struct stat info;
    if (path.IsEmpty() || PathStatus(path, info) != 0)
        return FALSE;
    // Built aside, so the caller's record is untouched when the call fails.
    CFileStatus found;
    found.m_ctime = CTime(info.st_ctim.tv_sec);
    found.m_mtime = CTime(info.st_mtim.tv_sec);
    found.m_atime = CTime(info.st_atim.tv_sec);
    found.m_size = S_ISDIR(info.st_mode) ? 0 : static_cast<ULONGLONG>(info.st_size);
    BYTE attribute = S_ISDIR(info.st_mode) ? directory : normal;
    // Read-only means that nobody has a write bit: mode 0444 qualifies, 0644 does not. The rights
    // of this process are not consulted.
    if (!(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        attribute |= readOnly;
    CString name = path.Mid(std::max(path.ReverseFind(u'/'), path.ReverseFind(u'\\')) + 1);
    if (name.GetAt(0) == u'.' && name != u"." && name != u"..")
        attribute |= hidden;
    found.m_attribute = attribute;
    found.m_szFullName = path;
    status = found;
    return TRUE;
}

BOOL CFile::Remove(const char16_t* fileName)
{
    CString name(fileName);
    return !name.IsEmpty() && plat::DeleteFile(name.ToUtf8().c_str());
}

BOOL CFile::Rename(const char16_t* oldName, const char16_t* newName)
{
    CString from(oldName), to(newName);
    return !from.IsEmpty() && !to.IsEmpty() && plat::MoveFile(from.ToUtf8().c_str(), to.ToUtf8().c_str(), false);
}
