// Open files and the whole-file helpers over the platform's files.
#include "lumv8base/io/Cy_File.h"

#include "platform/codepage/CodePage.h"
#include "platform/file/File.h"

#include <cstring>

namespace lumrt {

Cy_File::Cy_File() : m_file(new plat::File) {}

Cy_File::~Cy_File()
{
    delete m_file;
}

int Cy_File::Open(const Cy_XString& path, uint32_t flags)
{
    if (path.IsEmpty())
        return -1;
    uint32_t access = 0;
    if (flags & modeRead)
        access |= plat::GENERIC_READ;
    if (flags & (modeWrite | modeAppend))
        access |= plat::GENERIC_WRITE;
    if (access == 0)
        access = plat::GENERIC_READ;
    uint32_t creation = plat::OPEN_EXISTING;
    if (access & plat::GENERIC_WRITE) {
        bool create = flags & modeCreate;
        bool truncate = flags & modeTruncate;
        creation = create && truncate ? plat::CREATE_ALWAYS
                   : create          ? plat::OPEN_ALWAYS
                   : truncate        ? plat::TRUNCATE_EXISTING
                                     : plat::OPEN_EXISTING;
    }
    std::string name = path.ToUtf8String();
    if (!m_file->Open(name.c_str(), access, creation))
        return -1;
    if ((flags & modeAppend) && m_file->Seek(0, plat::FILE_END) < 0) {
        m_file->Close();
        return -1;
    }
    return 0;
}

void Cy_File::Close()
{
    m_file->Close();
}

int Cy_File::IsOpen() const
{
    return m_file->IsOpen() ? 1 : 0;
}

int32_t Cy_File::Read(void* into, int32_t count)
{
    if (count < 0 || (count > 0 && !into))
        return -1;
    return static_cast<int32_t>(m_file->Read(into, static_cast<size_t>(count)));
}

int32_t Cy_File::Write(const void* bytes, int32_t count)
{
    if (count < 0 || (count > 0 && !bytes))
        return -1;
    return static_cast<int32_t>(m_file->Write(bytes, static_cast<size_t>(count)));
}

int64_t Cy_File::Seek(int64_t offset, int origin)
{
    return m_file->Seek(offset, origin);
}

int64_t Cy_File::GetSize() const
{
    plat::FileInfo info;
    if (!m_file->GetInfo(info))
        return -1;
    return static_cast<int64_t>(info.size);
}

int Cy_File::Delete(const Cy_XString& path)
{
    std::string name = path.ToUtf8String();
    return !path.IsEmpty() && plat::DeleteFile(name.c_str()) ? 0 : -1;
}

int32_t Cy_File::ReadFile(const Cy_XString& path, Cy_Buffer& out)
{
    out.Empty();
    Cy_File file;
    if (file.Open(path, modeRead) != 0)
        return -1;
    int64_t size = file.GetSize();
    if (size < 0 || size > kMaxWholeFile)
        return -1;
    // The size read up front is a hint: a file that grows or shrinks
    // meanwhile is read to its real end, still within the bound. Asking one
    // byte more than the size ends the usual case in a single read.
    Cy_Buffer bytes;
    int32_t total = 0;
    int64_t chunk = size + 1;
    for (;;) {
        int64_t room = kMaxWholeFile + 1 - total;
        int32_t want = static_cast<int32_t>(chunk < room ? chunk : room);
        uint8_t* data = bytes.GetSafeBuff(total + want);
        if (!data)
            return -1;
        int32_t got = file.Read(data + total, want);
        if (got < 0)
            return -1;
        total += got;
        if (total > kMaxWholeFile)
            return -1;
        if (got < want)
            break;
        chunk = 65536;
    }
    bytes.GetSafeBuff(total);
    out = static_cast<Cy_Buffer&&>(bytes);
    return total;
}

int32_t Cy_File::ReadFile(const Cy_XString& path, Cy_XString& out, uint32_t codePage)
{
    out.Empty();
    Cy_Buffer bytes;
    int32_t total = ReadFile(path, bytes);
    if (total <= 0)
        return total;
    const char* data = reinterpret_cast<const char*>(bytes.GetData());
    int32_t length = total;
    if (codePage == 65001 && length >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        data += 3;
        length -= 3;
    }
    if (length == 0)
        return total;
    int units = plat::MultiByteToWideChar(codePage, data, length, nullptr, 0);
    if (units <= 0)
        return -1;
    char16_t* into = out.GetSafeDataBuffer(units);
    if (!into || plat::MultiByteToWideChar(codePage, data, length, into, units) != units) {
        out.Empty();
        return -1;
    }
    return total;
}

int32_t Cy_File::WriteFile(const Cy_XString& path, const Cy_XString& text, uint32_t codePage, const char* mode)
{
    Cy_Buffer bytes;
    if (bytes.AppendText(text, codePage) != 0)
        return -1;
    bool append = mode && std::strcmp(mode, "ab") == 0;
    Cy_File file;
    if (file.Open(path, modeWrite | modeCreate | (append ? modeAppend : modeTruncate)) != 0)
        return -1;
    if (file.Write(bytes.GetData(), bytes.GetLength()) != bytes.GetLength())
        return -1;
    return bytes.GetLength();
}

}  // namespace lumrt
