// The package records: sequential and positioned reads over the package
// bytes, the writer's appends, and compression of single inner files.
#include "lumcore/PlatformLib/Style/Theme/CJThemeFile.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/io/Cy_Compress.h"
#include "lumbase/io/Cy_File.h"

#include <algorithm>
#include <cstring>

namespace {

// Deflate never packs more than 258 bytes into two bits, so no stream
// inflates to more than 1032 times its own length: a larger size in the
// table is a lie, refused before anything that size is allocated. This is
// no guard against a package built to inflate hugely (a true size within
// the ratio); the reader's limits on what it inflates and writes are.
constexpr int64_t kMaxInflateRatio = 1032;

} // namespace

// --- CJThemeFile -----------------------------------------------------------------------

void CJThemeFile::Clear()
{
    m_data.ReleaseBuffer();
    m_cursor = 0;
}

int CJThemeFile::LoadFile(const char* path)
{
    if (!path || !*path)
        return 0;
    Cy_File file;
    if (file.Open(path, CY_FILE_READ | CY_FILE_BINARY, 0) != 0)
        return 0;
    int32_t count = file.GetSize();
    if (count > 0) {
        Cy_Buffer bytes;
        if (bytes.AllocDataBuffer(count)) {
            char* dest = bytes.GetDataPointer();
            if (file.Read(dest, count) > 0) {
                bytes.SetDataLength(count);
                (void)m_data.Append(bytes.GetData(), count);
            }
        }
    }
    file.Close();
    return m_data.IsEmpty() ? 0 : 1;
}

int CJThemeFile::SaveFile(const char* path) const
{
    if (!path || !*path)
        return 0;
    Cy_File file;
    if (file.Open(path, CY_FILE_CREATE | CY_FILE_BINARY | CY_FILE_TRUNCATE | CY_FILE_WRITE, 0) != 0)
        return 0;
    const int32_t written = m_data.IsEmpty() ? 0 : file.Write(m_data.GetData(), m_data.GetLength());
    const int32_t closed = file.Close();
    return written > 0 && written == m_data.GetLength() && closed ? 1 : 0;
}

int CJThemeFile::Read(void* dest, int32_t offset, int32_t len) const
{
    if (int64_t(offset) + len > m_data.GetLength())
        return 0;
    if (len <= 0)
        return 1;
    auto* out = static_cast<unsigned char*>(dest);
    int32_t lead = 0;
    if (offset < 0) {
        lead = int32_t(std::min<int64_t>(-int64_t(offset), len));
        std::memset(out, 0, size_t(lead));
    }
    if (lead < len)
        std::memcpy(out + lead, m_data.GetData() + offset + lead, size_t(len - lead));
    return 1;
}

int CJThemeFile::Read(void* dest, int32_t len)
{
    if (!Read(dest, m_cursor, len))
        return 0;
    if (len > 0)
        m_cursor += len;
    return 1;
}

int CJThemeFile::ReadInt32(int32_t& value)
{
    unsigned char bytes[4];
    if (!Read(bytes, 4))
        return 0;
    value = int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
    return 1;
}

int CJThemeFile::ReadString(Cy_XString& out)
{
    int32_t len = 0;
    if (!ReadInt32(len))
        len = 0;
    if (len <= 0)
        return 0;
    out.Release();
    if (int64_t(m_cursor) + len > m_data.GetLength())
        return 0;
    const char* start = reinterpret_cast<const char*>(m_data.GetData()) + m_cursor;
    const void* zero = std::memchr(start, 0, size_t(len));
    out.Set(start, zero ? int(static_cast<const char*>(zero) - start) : len);
    m_cursor += len;
    return out.IsEmpty() ? 0 : 1;
}

int CJThemeFile::Write(const void* data, int32_t len)
{
    if (len <= 0)
        return 1;
    return m_data.Append(static_cast<const unsigned char*>(data), len) ? 1 : 0;
}

int CJThemeFile::WriteInt32(int32_t value)
{
    const uint32_t v = uint32_t(value);
    const unsigned char bytes[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return Write(bytes, 4);
}

int CJThemeFile::WriteString(const Cy_XString& text)
{
    if (text.GetLength() <= 0)
        return 0;
    return WriteInt32(text.GetLength()) && Write(text.GetString(), text.GetLength()) ? 1 : 0;
}

// --- CJThemeHeader ---------------------------------------------------------------------

void CJThemeHeader::Set(const Cy_XString& magicText, const Cy_XString& versionText, int32_t items, int32_t bytes)
{
    magic = magicText;
    version = versionText;
    itemCount = items;
    dataSize = bytes;
}

void CJThemeHeader::Clear()
{
    magic.Release();
    version.Release();
    itemCount = 0;
    dataSize = 0;
}

int CJThemeHeader::IsJTheme() const
{
    if (magic.IsEmpty() || cy_stricmp(magic, kJThemeMagic) != 0)
        return -1;
    if (version.IsEmpty() || cy_stricmp(version, kJThemeVersion) != 0)
        return 1;
    return 0;
}

// --- CJThemeItem -----------------------------------------------------------------------

void CJThemeItem::Clear()
{
    name.Release();
    data.ReleaseBuffer();
    size = 0;
    storedSize = 0;
}

int CJThemeItem::Compress(const unsigned char* bytes, int32_t count)
{
    // The output area the packer has always offered: 1% more, at least 12.
    const int64_t capacity = int64_t(count) + std::max<int64_t>(count / 100, 12);
    if (capacity > INT32_MAX)
        return 0;
    Cy_Buffer out;
    if (!out.AllocDataBuffer(int(capacity)))
        return 0;
    uint32_t outLength = uint32_t(capacity);
    if (Cy_Compress::compress(reinterpret_cast<unsigned char*>(out.GetDataPointer()), &outLength, bytes,
                              uint32_t(count)) != 0 ||
        outLength == 0)
        return 0;
    out.SetDataLength(int(outLength));
    data = out;
    size = count;
    storedSize = int32_t(outLength);
    return 1;
}

int CJThemeItem::Set(const char* path)
{
    Clear();
    Cy_File file;
    if (!path || !*path || file.Open(path, CY_FILE_READ | CY_FILE_BINARY, 0) != 0)
        return 0;
    int32_t count = file.GetSize();
    Cy_Buffer bytes;
    if (count <= 0 || !bytes.AllocDataBuffer(count))
        return 0;
    int32_t read = count;
    if (file.Read(bytes.GetDataPointer(), read) != count)
        return 0;
    file.Close();
    return Compress(bytes.GetData(), count);
}

int CJThemeItem::Set(const Cy_Buffer& buffer)
{
    Clear();
    if (buffer.IsEmpty())
        return 0;
    return Compress(buffer.GetData(), buffer.GetLength());
}

bool CJThemeItem::Decompress(Cy_Buffer& out) const
{
    out.ReleaseBuffer();
    if (data.IsEmpty() || size <= 0)
        return data.IsEmpty() && size == 0;
    if (size > int64_t(data.GetLength()) * kMaxInflateRatio || !out.AllocDataBuffer(size))
        return false;
    uint32_t outLength = uint32_t(size);
    if (Cy_Compress::uncompress(reinterpret_cast<unsigned char*>(out.GetDataPointer()), &outLength, data.GetData(),
                                uint32_t(data.GetLength())) != 0 ||
        outLength != uint32_t(size)) {
        out.ReleaseBuffer();
        return false;
    }
    return true;
}

int CJThemeItem::Get(Cy_Buffer& out) const
{
    return Decompress(out) && !out.IsEmpty() ? 1 : 0;
}
