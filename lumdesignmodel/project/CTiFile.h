// CTiFile: the IDE's descriptor of one project file on disk, and the home
// of the static file and path helpers that the IDE, the generator and the
// source-control adaptors call (whole-file reads and writes in a code page,
// paths made relative to the project folder and absolute again, folder
// listings).
//
// The lock that keeps other programs from writing a file the IDE holds is a
// second descriptor on the file carrying an open-file-description write
// lock. Such locks are advisory: our own programs test for one before they
// write (IsLockFile), readers are never refused. Use counting, in one
// integer: a strong use adds 1000, a light use 1; the lock is held while
// any use remains.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Cy_Buffer;
class Cy_DateTime;
struct stat;

class CTiFile {
public:
    CTiFile() = default;
    CTiFile(const CTiFile& other) = default;
    CTiFile& operator=(const CTiFile& other) = default;
    // Drops the uses and the lock; the open handle stays for Close.
    virtual ~CTiFile();

    virtual int Close();
    // Neither ever had a file of its own to work on; both report -1.
    virtual int Write(const void* buffer, int length, int flags);
    virtual int Read(void* buffer, int length, int flags);

    // 0, or -1 leaving the descriptor as it was.
    int Open(const char* path, const char* mode);
    // The bytes of the file this object holds open, from its start: their
    // count (0 for an empty file), or -1 with out emptied when nothing is
    // open or the read fails. The file is not read again by name.
    int ReadAll(Cy_Buffer& out) const;
    int IsOpen() const { return m_handle != -1; }
    int IsReadOnly(int recheck);
    uint32_t IsHidden() const { return m_shareMode; }
    Cy_XString GetFileName(int withExtension) const;
    const Cy_XString& GetFileFullPath() const { return m_fullPath; }
    int GetFileDateTime(const char* path, Cy_DateTime& dateTime);
    int SetPath(const char* path);
    int Rename(const char* name);
    int Refresh() { return 1; }
    int32_t GetUseCounter() const { return m_useCount; }
    // The last-write stamp the IDE saw (nanoseconds of st_mtim as text);
    // the project pane compares it with a fresh one to find outside edits.
    void SetStamp(const Cy_XString& stamp) { m_stamp = stamp; }
    const Cy_XString& GetStamp() const { return m_stamp; }
    // The file's current stamp, empty when it cannot be read; the second
    // form from attributes the caller read already.
    static Cy_XString GetFileStamp(const char* path);
    static Cy_XString GetFileStamp(const struct stat& info);

    int SetLockFile(int lock);
    int IsLockFile();
    int SetFileUsed(int use, int strong);
    int ReleaseFileUsed();
    int KeepFileUsed();
    int IsUsedFile() const { return m_useCount > 0; }
    // Whether this descriptor's own lock handle is open.
    int HoldsLock() const { return m_lockHandle != -1; }

    // What the source-control manager knows of the file, all 0 for a new
    // descriptor: whether the tool holds it, whether its status was asked,
    // the tool's status code, and whether its first edit was reported to
    // the tool since the last command or status refresh.
    int IsUnderSourceControl() const { return m_underSourceControl; }
    void SetUnderSourceControl(int on) { m_underSourceControl = on != 0; }
    int IsSourceControlStatusKnown() const { return m_sourceControlStatusKnown; }
    void SetSourceControlStatusKnown(int on) { m_sourceControlStatusKnown = on != 0; }
    int32_t GetSourceControlStatus() const { return m_sourceControlStatus; }
    void SetSourceControlStatus(int32_t status) { m_sourceControlStatus = status; }
    int IsSourceControlEditReported() const { return m_sourceControlEditReported; }
    void SetSourceControlEditReported(int on) { m_sourceControlEditReported = on != 0; }

    // A descriptor on the file, opened for reading and writing with the
    // write lock taken (links are not followed), or -1 when it cannot be
    // opened or another descriptor holds a lock on it.
    static int OpenLockedDescriptor(const char* path);
    static int IsExist(const char* path);
    static int ReadFile(const char* path, Cy_Buffer& buffer);
    static int ReadFile(const char* path, Cy_XString& text, uint32_t codePage);
    static int WriteFile(const char* path, const Cy_Buffer& buffer);
    static int WriteFile(const char* path, const Cy_XString& text, uint32_t codePage);
    // Replaces the file whole: the bytes go to a temporary file beside it
    // (mode 0600, or the old file's mode with the
    // owner's reading and writing), are flushed and renamed over it,
    // so a failed write leaves the previous file. 0, or -1 with errno
    // saying why.
    static int ReplaceFile(const char* path, const void* data, size_t size);
    // The text as WriteFile encodes it (UTF-8 with its mark), replaced whole.
    static int ReplaceFile(const char* path, const Cy_XString& text);
    // ReplaceFile's temporary files are named ".NAME.lumsave-XXXXXX" beside
    // NAME (hidden, and matching nothing a project holds), so that the ones
    // a killed save left can be told from every other file.
    static bool IsReplaceTemporaryName(const char* fileName);
    // mkstemp's template of a temporary beside the file at path.
    static std::string ReplaceTemporaryTemplate(const std::string& path);
    // How long a temporary must have gone unmodified before an open takes
    // it for one a killed save left: another IDE may be saving the same
    // project at that moment, and its temporary must not go from under it.
    // Ten minutes is far beyond the write of the largest form the designer
    // opens (tens of megabytes, seconds even on a slow share), and a left
    // temporary is only kept until an open after that.
    static constexpr int kStaleTemporarySeconds = 10 * 60;
    // Removes the temporaries left below folder (symbolic links are not
    // followed) that were not modified for minAgeSeconds; the paths
    // removed, in the order found.
    static std::vector<std::string> RemoveReplaceTemporaries(const char* folder,
                                                             int minAgeSeconds = kStaleTemporarySeconds);
    // The folder chooser, opened at folder when it is not empty; 1 with the
    // chosen folder in folder, 0 on cancel. Both dialogs are the installed
    // prompter's (util/TiPrompter.h); without one they answer 0.
    static int GetFolder(HWND owner, const Cy_XString& title, Cy_XString& folder);
    // An open (open non-zero) or save dialog; filter pairs are written
    // "description|pattern|...". 0 on cancel (path unchanged); on OK the
    // chosen path, and the chosen filter from 1 with wantFilterIndex, else 1.
    static int GetFilePath(const Cy_XString& title, const Cy_XString& filter, const Cy_XString& initialFolder,
                           Cy_XString& path, int open, int wantFilterIndex);
    static int GetRelativePath(const Cy_XString& base, Cy_XString& path, Cy_XString& result, int dotPrefix);
    static void GetAbsolutePath(Cy_XString& path, const Cy_XString& base);
    // 1 when path (absolute, or relative to the folder) still lies inside
    // the project folder after "." and ".." are resolved. GetAbsolutePath
    // stops ".." at the root, so a path made absolute may have left the
    // project: every writer of project files asks this first.
    static int IsInsideProject(const char* projectFolder, const char* path);
    static int GetFileList(Cy_XStrArray& list, const Cy_XString& folder, const Cy_XString& pattern);
    static int GetFileList(Cy_XStrArray& list, const Cy_XString& folder, const Cy_XString& extensions,
                           int recursive);

private:
    void SplitPath(const char* path);
    void CloseLock();
    void OpenLock();

    Cy_XString m_name;
    int32_t m_size = 0;
    Cy_XString m_fullPath;
    Cy_XString m_ext;
    int m_readOnly = 0;
    Cy_XString m_stamp;
    uint32_t m_shareMode = 0;
    int32_t m_useCount = 0;
    int m_handle = -1;
    int m_lockHandle = -1;
    int m_underSourceControl = 0;
    int m_sourceControlStatusKnown = 0;
    int32_t m_sourceControlStatus = 0;
    int m_sourceControlEditReported = 0;
};
