// The engine object behind the script's virtual file: one file on the
// local disk opened, read (whole or by lines), written and sought, with
// its text decoded from the code page a byte-order mark or a named
// character set gives, and the folder operations (remove, exists, create,
// delete, rename, list) beside it.
//
// Every path goes through the application's access host: aliases
// expanded, a relative path taken below the user's documents folder,
// ".." and links resolved, then the trust rules asked. The list is
// checked too. No operation runs a program.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/device/Cy_DeviceAccess.h"
#include "lumengine/device/Cy_DeviceObject.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/io/Cy_File.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>
#include <string>

namespace lumrt {

class LUMRT_API Cy_VirtualFile : public Cy_DeviceObject {
public:
    static constexpr int kErrParameter = 1;
    static constexpr int kErrIO = 1101;
    static constexpr int kErrPermission = 1102;
    static constexpr int kErrPattern = 1103;
    static constexpr int kErrRemoved = 1104;
    static constexpr uint32_t kFlagBinary = 0x200;

    Cy_VirtualFile() = default;
    explicit Cy_VirtualFile(const Cy_XString& name) : m_name(name) {}

    Cy_XString GetName() const override { return m_name; }
    void SetName(const Cy_XString& name) override { m_name = name; }

    void SetAccessHost(Cy_DeviceAccessHost* host) { m_host = host; }
    Cy_DeviceAccessHost* GetAccessHost() const { return m_host; }
    // The full path a dialog or an upload chose.
    void SetChosenPath(const Cy_XString& path) { m_chosenPath = path; }

    int Open(const Cy_XString& path, uint32_t flags, int& ok);
    int Close(int& ok);
    // out: bytes (binary) or UTF-8 text.
    int Read(int32_t length, const Cy_XString& charset, Cy_Buffer& out);
    int ReadLine(const Cy_XString& delimiter, const Cy_XString& charset, Cy_XString& out);
    // data: bytes (binary) or UTF-8 text.
    int Write(const Cy_Buffer& data, const Cy_XString& charset, int& ok);
    int Seek(int64_t offset, int origin, int& ok);
    int Remove(const Cy_XString& path, int& ok);
    int IsExist(const Cy_XString& path, int& exists);
    int CreateDirectory(const Cy_XString& path, int createParents, int& ok);
    int DeleteDirectory(const Cy_XString& path, int deleteAll, int& ok);
    int RenameDirectory(const Cy_XString& path, const Cy_XString& newName, int& ok);
    int GetFileList(const Cy_XString& path, const Cy_XString& pattern, int options, Cy_XString& out);
    int GetFileSize(int64_t& size);

    int GetPath(Cy_XString& out) const;
    int GetFileName(Cy_XString& out) const;
    int GetFullPath(Cy_XString& out) const;

    // The last error when its code is in the table (outputs untouched
    // otherwise).
    void GetError(int& code, Cy_XString& message) const;
    // The row index, or -1 (nothing stored) for a code not in the table.
    int SetError(int code);
    int GetCodePage() const { return m_codePage; }
    int IsBinary() const { return m_binary; }

    // Aliases expanded through host and a relative path taken below the
    // documents folder; the text before links are resolved.
    static Cy_XString MakeFileName(const Cy_XString& path);

private:
    // The path to use, resolved; 0, or -1 when it cannot be resolved or
    // (check) the access is refused.
    int ResolvePath(const Cy_XString& path, bool check, std::string& out);
    void TakeCharset(const Cy_XString& charset);
    // Detects the code page from the first bytes; the length of the mark.
    int DetectCodePage(const uint8_t* bytes, size_t length);
    Cy_XString Decode(const std::string& bytes, size_t start, size_t length) const;

    Cy_File m_file;
    std::string m_openPath;
    int m_binary = 0;
    int m_codePage = -1;
    std::string m_carry;
    size_t m_carryStart = 0;
    Cy_XString m_chosenPath;
    int m_errorCode = 0;
    Cy_XString m_errorMessage;
    Cy_DeviceAccessHost* m_host = nullptr;
    Cy_XString m_name;
};

}  // namespace lumrt
