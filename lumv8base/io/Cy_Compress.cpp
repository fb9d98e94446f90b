// The compressed forms over zlib.
//
// A gzip member's header is read as RFC 1952 gives it (extra field, name,
// comment and header CRC skipped when their flags say so); its trailer,
// when the data holds one after the deflate data, must match the CRC-32
// and length of what was decoded.
#include "lumv8base/io/Cy_Compress.h"

#include <zlib.h>

#include <cstring>
#include <new>

namespace lumrt {

namespace {

constexpr int32_t kSlice = 8096;

uint32_t ReadLittle32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The end of a gzip member's header, or -1 when the bytes stop inside it.
int32_t GzipHeaderEnd(const uint8_t* bytes, int32_t length)
{
    if (length < 10 || bytes[2] != 8)
        return -1;
    uint8_t flags = bytes[3];
    int32_t at = 10;
    if (flags & 0x04) {
        if (at + 2 > length)
            return -1;
        at += 2 + (bytes[at] | (bytes[at + 1] << 8));
    }
    for (uint8_t field : {uint8_t(0x08), uint8_t(0x10)}) {
        if (!(flags & field))
            continue;
        while (at < length && bytes[at] != 0)
            ++at;
        if (at >= length)
            return -1;
        ++at;
    }
    if (flags & 0x02)
        at += 2;
    return at <= length ? at : -1;
}

}  // namespace

struct Cy_Compress::Stream {
    z_stream z{};
};

Cy_Compress::Cy_Compress() = default;

Cy_Compress::~Cy_Compress()
{
    End();
}

int Cy_Compress::GetCompHeadSize(const uint8_t* bytes, int32_t length)
{
    if (!bytes || length < 2)
        return 0;
    if (bytes[0] == 0x1F && bytes[1] == 0x8B)
        return 10;
    if (bytes[0] == 0xFF && bytes[1] == 0xAD)
        return 2;
    return 0;
}

void Cy_Compress::End()
{
    if (m_stream) {
        inflateEnd(&m_stream->z);
        delete m_stream;
        m_stream = nullptr;
    }
}

void Cy_Compress::DecodeInit()
{
    End();
    m_headSize = -1;
    m_failed = false;
    m_crc = 0;
    m_count = 0;
}

int32_t Cy_Compress::Begin(const uint8_t* bytes, int32_t length)
{
    m_headSize = GetCompHeadSize(bytes, length);
    if (m_headSize == 0)
        return 0;
    // A marked stream's inflater reads the zlib header itself; the widest
    // window takes every window the header may name.
    int32_t start = 2;
    int bits = 15;
    if (m_headSize == 10) {
        start = GzipHeaderEnd(bytes, length);
        bits = -15;
    }
    if (start < 0)
        return -1;
    m_stream = new (std::nothrow) Stream;
    if (!m_stream || inflateInit2(&m_stream->z, bits) != Z_OK) {
        delete m_stream;
        m_stream = nullptr;
        return -1;
    }
    return start;
}

int Cy_Compress::Feed(const uint8_t* bytes, int32_t length, Cy_Buffer& out, int32_t limit)
{
    z_stream& z = m_stream->z;
    uint8_t area[kSlice];
    int32_t at = 0;
    while (at < length) {
        int32_t slice = length - at < kSlice ? length - at : kSlice;
        z.next_in = const_cast<Bytef*>(bytes + at);
        z.avail_in = static_cast<uInt>(slice);
        int code;
        do {
            z.next_out = area;
            z.avail_out = sizeof area;
            code = inflate(&z, Z_SYNC_FLUSH);
            if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR)
                return -1;
            int32_t made = static_cast<int32_t>(sizeof area - z.avail_out);
            if (made > 0) {
                if (m_count + made > limit || out.Append(area, made) != 0)
                    return -1;
                if (m_headSize == 10)
                    m_crc = static_cast<uint32_t>(crc32(m_crc, area, static_cast<uInt>(made)));
                m_count += made;
            }
            if (code == Z_BUF_ERROR && z.avail_out != 0)
                break;
        } while (code != Z_STREAM_END && (z.avail_in > 0 || z.avail_out == 0));
        int32_t used = slice - static_cast<int32_t>(z.avail_in);
        at += used;
        if (code != Z_STREAM_END && used == 0)
            return -1;
        if (code == Z_STREAM_END) {
            if (m_headSize == 10 && length - at >= 8) {
                if (ReadLittle32(bytes + at) != m_crc || ReadLittle32(bytes + at + 4) != static_cast<uint32_t>(m_count))
                    return -1;
            }
            return 0;
        }
    }
    return 1;
}

int Cy_Compress::Decode(const Cy_Buffer& in, Cy_Buffer& out, int32_t limit)
{
    DecodeInit();
    const uint8_t* bytes = in.GetData();
    const int32_t length = in.GetLength();
    if (GetCompHeadSize(bytes, length) == 0) {
        out = in;
        return 0;
    }
    out.Empty();
    int32_t start = Begin(bytes, length);
    int result = start < 0 ? -1 : Feed(bytes + start, length - start, out, limit);
    End();
    m_headSize = -1;
    // A stream that has not reached its end is truncated.
    return result == 0 ? 0 : -1;
}

int Cy_Compress::DecodeData(const uint8_t* chunk, int32_t length, Cy_Buffer& out, int32_t limit)
{
    out.Empty();
    if (m_failed || length < 0 || (length > 0 && !chunk))
        return -1;
    int32_t start = 0;
    if (m_headSize < 0) {
        start = Begin(chunk, length);
        if (start < 0) {
            m_headSize = -1;
            return -1;
        }
    }
    if (m_headSize == 0)
        return out.Set(chunk, length) == 0 ? 0 : -1;
    if (!m_stream) {
        // The member ended with an earlier chunk: what follows is not ours.
        return 0;
    }
    int result = Feed(chunk + start, length - start, out, limit);
    if (result != 1)
        End();
    if (result < 0)
        m_failed = true;
    return result;
}

}  // namespace lumrt
