// Files: one open file (binary I/O over a descriptor) and whole-file helpers.
//
// Names cross the interface as UTF-8 in the engine's own form: backslashes
// and drive letters stay in the text (Open resolves a name to "C:\dir\a.txt")
// and are turned into a POSIX path only at the system call, by the platform
// layer's one converter (plat::SystemPath): the drive is dropped and
// backslashes become slashes.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include "platform/file/File.h"

#include <cstdint>
#include <cstdio>

class Cy_Buffer;
class Cy_DateTime;

// Open flags.
enum : uint32_t {
    CY_FILE_READ = 0x1,
    CY_FILE_WRITE = 0x2,
    CY_FILE_APPEND = 0x10,
    CY_FILE_TRUNCATE = 0x20,
    CY_FILE_TEXT = 0x100,
    CY_FILE_BINARY = 0x200,
    CY_FILE_CREATE = 0x1000,
};

// Access rights, share modes and creation dispositions as the system takes them.
enum : uint32_t {
    CY_GENERIC_READ = 0x80000000u,
    CY_GENERIC_WRITE = 0x40000000u,
    CY_FILE_SHARE_READ = 1,
    CY_FILE_SHARE_READ_WRITE = 3,
    CY_CREATE_NEW = 1,
    CY_CREATE_ALWAYS = 2,
    CY_OPEN_EXISTING = 3,
    CY_OPEN_ALWAYS = 4,
};

enum _Cy_Seek_Op { Cy_Seek_Begin = 0, Cy_Seek_Current = 1, Cy_Seek_End = 2 };
enum _Cy_GetFileDateTime { Cy_FileTime_Creation = 1, Cy_FileTime_LastAccess = 2, Cy_FileTime_LastWrite = 3 };

class Cy_File {
public:
    Cy_File();
    Cy_File(const char* name, uint32_t flags);
    virtual ~Cy_File();
    Cy_File(const Cy_File&) = delete;
    Cy_File& operator=(const Cy_File&) = delete;

    // 0 opened; -1 refused or failed; -2 failed also on the retry.
    int32_t Open(const char* name, uint32_t flags, int32_t retry);
    int32_t Open(const char* name, uint32_t access, uint32_t share, uint32_t creation, int32_t append);
    int32_t Open(const char* name, const char* mode);
    int32_t IsOpen() const { return m_file.IsOpen(); }
    int32_t Close();

    int32_t Read(void* dest, int32_t& count);
    int32_t Write(const void* bytes, int32_t count);
    // Write without forcing the bytes to disk: readers see them at once and
    // an end of this process keeps them, but a crash of the system may lose
    // the latest. For lines whose loss then costs nothing (a trace log),
    // where a flush on every line would cost more than the line.
    int32_t WriteUnflushed(const void* bytes, int32_t count);
    int32_t SeekPos(int32_t offset, int32_t origin);
    int32_t TellPos();
    int32_t GetSize();
    int32_t GetFileDateTime(int32_t kind, Cy_DateTime& out);

    const Cy_XString& GetPath() const { return m_path; }

    static int32_t Delete(const char* name);
    static int32_t CopyFileW(const char* source, const char* destination);
    // Renames source to destination (replacing it); non-zero on success.
    static int32_t MoveFileW(const char* source, const char* destination);
    static int32_t GetFileSize(const char* name);
    static int32_t GetFileSize(FILE* stream);
    static int32_t ReadFile(const char* name, Cy_Buffer& out);
    static int32_t ReadFile(const char* name, Cy_XString& out, uint32_t codePage);
    static int32_t WriteFile(const char* name, const unsigned char* bytes, int32_t count);
    static int32_t WriteFile(const char* name, const Cy_XString& text, uint32_t codePage);
    // Programs here carry no version resource: always empty.
    static Cy_XString GetWinFileVersion(const char* name);

    // The engine form of a name ("C:\dir\a.txt"); false for web addresses
    // and other schemes.
    static bool ResolveName(const char* name, Cy_XString& out);
    // The POSIX path the system call gets for an engine name
    // (plat::SystemPath).
    static Cy_XString ToSystemPath(const char* name);

private:
    plat::File m_file;
    Cy_XString m_path;
    uint32_t m_access;
    uint32_t m_share;
    uint32_t m_creation;
};
