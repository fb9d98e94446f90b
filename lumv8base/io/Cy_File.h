// Files by engine path text (drive letters and backslashes are turned into
// the POSIX path by the platform layer at the system call).
//
// An open file is one Cy_File; the whole-file helpers read and write in
// one call. Every failure is a result (-1, or 0 or less where a count is
// returned), never an exception.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace plat {
class File;
}

namespace lumrt {

class LUMV8BASE_API Cy_File {
public:
    // Open flag bits.
    enum : uint32_t {
        modeRead = 0x01,
        modeWrite = 0x02,
        // A missing file is made (with modeWrite).
        modeCreate = 0x04,
        // An existing file is emptied (with modeWrite).
        modeTruncate = 0x08,
        // Writes start at the end.
        modeAppend = 0x10,
    };
    // Seek origins.
    enum : int { seekBegin = 0, seekCurrent = 1, seekEnd = 2 };

    // The most bytes the whole-file readers take: a file past it is
    // refused, not read in part.
    static constexpr int64_t kMaxWholeFile = 0x3FFFFF00;

    Cy_File();
    ~Cy_File();
    Cy_File(const Cy_File&) = delete;
    Cy_File& operator=(const Cy_File&) = delete;

    // 0, or -1 (a file open before stays open then).
    int Open(const Cy_XString& path, uint32_t flags);
    void Close();
    int IsOpen() const;
    // Bytes read (0 at the end) or -1.
    int32_t Read(void* into, int32_t count);
    // count, or -1.
    int32_t Write(const void* bytes, int32_t count);
    // The new position, or -1.
    int64_t Seek(int64_t offset, int origin);
    // The size in bytes, or -1.
    int64_t GetSize() const;

    // 0, or -1 (also for a file that is not there).
    static int Delete(const Cy_XString& path);
    // The whole file: its byte count (0 or less on failure, an empty file
    // included) with the bytes in out.
    static int32_t ReadFile(const Cy_XString& path, Cy_Buffer& out);
    // The whole file decoded from the code page (65001: UTF-8, whose byte
    // order mark is dropped); the byte count, 0 or less on failure.
    static int32_t ReadFile(const Cy_XString& path, Cy_XString& out, uint32_t codePage);
    // Writes text in the code page; mode "ab" appends, anything else
    // replaces the file. The bytes written, or -1.
    static int32_t WriteFile(const Cy_XString& path, const Cy_XString& text, uint32_t codePage,
                             const char* mode = "wb");

private:
    plat::File* m_file;
};

}  // namespace lumrt
