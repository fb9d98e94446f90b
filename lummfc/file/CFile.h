// CFile: a disk file in the shape the IDE's code uses (open flags, read,
// write, seek, status), over the platform's file layer; CFileStatus and
// CTime, the little time value a status carries; CFileException, where a
// failed Open says why.
//
// Failures are answered, never thrown: Open answers FALSE (and fills the
// exception record when one is given), Read answers the bytes read (0 on
// failure), Write FALSE, Seek -1. Paths are engine path text (drive letters
// and backslashes allowed; the platform turns them into POSIX paths). The
// share flags have no POSIX meaning and are accepted without effect.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <ctime>
#include <memory>

namespace plat {
class File;
}

// Windows' 64-bit integers are `long long`, a type of their own here (our
// int64_t is `long`), so an archive can tell them from pointer-sized values.
using LONGLONG = long long;
using ULONGLONG = unsigned long long;

// Seconds since 1970 (UTC), as file times are kept.
class CTime {
public:
    CTime() = default;
    explicit CTime(int64_t seconds) : m_seconds(seconds) {}
    static CTime GetCurrentTime() { return CTime(static_cast<int64_t>(std::time(nullptr))); }
    int64_t GetTime() const { return m_seconds; }
    friend bool operator==(CTime a, CTime b) { return a.m_seconds == b.m_seconds; }
    friend bool operator<(CTime a, CTime b) { return a.m_seconds < b.m_seconds; }

private:
    int64_t m_seconds = 0;
};

struct CFileStatus {
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;  // CFile::Attribute bits
    CString m_szFullName;
};

// Why an Open failed (the cause numbers of the callers' switch statements).
class CFileException {
public:
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };
    int m_cause = none;
    LONG m_lOsError = 0;
    CString m_strFileName;
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum Attribute : BYTE {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile();
    // Opens at once; IsOpen() tells whether it worked.
    CFile(const char16_t* fileName, UINT openFlags);
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(const char16_t* fileName, UINT openFlags, CFileException* error = nullptr);
    virtual void Close();
    // Close without a word on failure (what a handler of a failed save
    // calls).
    virtual void Abort() { Close(); }
    virtual BOOL IsOpen() const;

    virtual UINT Read(void* buffer, UINT count);
    virtual BOOL Write(const void* buffer, UINT count);
    virtual BOOL Flush();
    // The new position, or (ULONGLONG)-1 when the move fails (a position
    // before the start included).
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    ULONGLONG SeekToBegin() { return Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;

    // The path as opened (made absolute), its last part, and that without
    // its extension.
    virtual CString GetFilePath() const { return m_path; }
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    void SetFilePath(const char16_t* path) { m_path = path; }

    BOOL GetStatus(CFileStatus& status) const;
    static BOOL GetStatus(const char16_t* fileName, CFileStatus& status);
    static BOOL Remove(const char16_t* fileName);
    static BOOL Rename(const char16_t* oldName, const char16_t* newName);

protected:
    CString m_path;

private:
    std::unique_ptr<plat::File> m_file;
};
