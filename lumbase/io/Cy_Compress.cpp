// The payload codec over zlib: marked zlib and gzip encoders, one decoder
// that serves whole payloads and arriving chunks alike (a small phase
// machine, so that a stream may be cut anywhere, even inside a gzip
// header), and ECB encryption of cached payloads with SEED.
#include "lumbase/io/Cy_Compress.h"

#include "lumbase/io/Cy_Seed.h"

#include <zlib.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr unsigned char kGzipHead[10] = {0x1F, 0x8B, 0x08, 0x00, 0, 0, 0, 0, 0x00, 0x0B};
constexpr unsigned char kMarker[2] = {0xFF, 0xAD};

constexpr unsigned char kFlagHeaderCrc = 0x02;
constexpr unsigned char kFlagExtra = 0x04;
constexpr unsigned char kFlagName = 0x08;
constexpr unsigned char kFlagComment = 0x10;
constexpr unsigned char kFlagReserved = 0xE0;

uint32_t LoadLE(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void StoreLE(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

// Append for a size_t length; false (the buffer as it was) when the bytes
// would pass INT32_MAX or memory runs out.
bool AppendChecked(Cy_Buffer& out, const unsigned char* data, size_t length)
{
    if (length > size_t(0x7FFFFFFF - out.GetLength()))
        return false;
    return out.Append(data, static_cast<int>(length));
}

std::atomic<uint32_t> g_bodyLimit{Cy_Compress::kDefaultBodyLimit};

} // namespace

uint32_t Cy_Compress::SetBodyLimit(uint32_t maxBytes)
{
    return g_bodyLimit.exchange(maxBytes ? maxBytes : kDefaultBodyLimit);
}

uint32_t Cy_Compress::GetBodyLimit()
{
    return g_bodyLimit.load();
}

struct Cy_Compress::Inflater {
    z_stream stream = {};
};

Cy_Compress::Cy_Compress() = default;

Cy_Compress::~Cy_Compress()
{
    EndInflater();
}

int32_t Cy_Compress::GetCompHeadSize(const unsigned char* data, int length)
{
    if (!data || length < 2)
        return 0;
    if (data[0] == 0x1F && data[1] == 0x8B)
        return 10;
    if (data[0] == 0xFF && data[1] == 0xAD)
        return 2;
    return 0;
}

int32_t Cy_Compress::GetCompHeadSize(const Cy_Buffer& data)
{
    return GetCompHeadSize(data.GetData(), data.GetLength());
}

int32_t Cy_Compress::compress(unsigned char* dest, uint32_t* destLen, const unsigned char* source, uint32_t sourceLen)
{
    if (!destLen)
        return Z_STREAM_ERROR;
    uLongf n = *destLen;
    const int rc = ::compress(dest, &n, source, sourceLen);
    *destLen = static_cast<uint32_t>(n);
    return rc;
}

int32_t Cy_Compress::uncompress(unsigned char* dest, uint32_t* destLen, const unsigned char* source, uint32_t sourceLen)
{
    if (!destLen)
        return Z_STREAM_ERROR;
    uLongf n = *destLen;
    const int rc = ::uncompress(dest, &n, source, sourceLen);
    *destLen = static_cast<uint32_t>(n);
    return rc;
}

uint32_t Cy_Compress::get_crc32(uint32_t crc, const unsigned char* data, uint32_t length)
{
    return static_cast<uint32_t>(::crc32(crc, data, length));
}

// ---------------------------------------------------------------- encoding

int32_t Cy_Compress::Encode(const Cy_Buffer& input, Cy_Buffer& output, int32_t level)
{
    if (GetCompHeadSize(input) != 0) {
        output = input;
        return 0;
    }
    return EncodeWith(input, output, level, false);
}

int32_t Cy_Compress::EncodeCache(const Cy_Buffer& input, Cy_Buffer& output, int32_t level)
{
    if (GetCompHeadSize(input) == 2) {
        output = input;
        return 0;
    }
    return EncodeWith(input, output, level, false);
}

int32_t Cy_Compress::EncodeGzip(const Cy_Buffer& input, Cy_Buffer& output, int32_t level)
{
    if (GetCompHeadSize(input) == 10) {
        output = input;
        return 0;
    }
    return EncodeWith(input, output, level, true);
}

int32_t Cy_Compress::EncodeWith(const Cy_Buffer& input, Cy_Buffer& output, int32_t level, bool gzip)
{
    const Cy_Buffer source = input; // a share, so that input and output may be one buffer
    output.ReleaseBuffer();

    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    const int initRc = gzip ? deflateInit2(&zs, level, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY)
                            : deflateInit2(&zs, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    if (initRc != Z_OK)
        return -1;

    bool ok = gzip ? AppendChecked(output, kGzipHead, sizeof(kGzipHead)) : AppendChecked(output, kMarker, sizeof(kMarker));
    std::unique_ptr<unsigned char[]> area(new (std::nothrow) unsigned char[kSliceSize]);
    ok = ok && area;

    const unsigned char* data = source.GetData();
    const size_t total = size_t(source.GetLength());
    size_t pos = 0;
    // Each slice is deflated without flushing; the final pass finishes the
    // stream. Every full work area is drained before deflate continues.
    while (ok) {
        const size_t slice = total - pos < size_t(kSliceSize) ? total - pos : size_t(kSliceSize);
        const bool last = pos + slice == total;
        zs.next_in = const_cast<Bytef*>(data ? data + pos : nullptr);
        zs.avail_in = static_cast<uInt>(slice);
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        int rc;
        do {
            zs.next_out = area.get();
            zs.avail_out = kSliceSize;
            rc = deflate(&zs, flush);
            if (rc == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            ok = AppendChecked(output, area.get(), size_t(kSliceSize) - zs.avail_out);
        } while (ok && zs.avail_out == 0);
        pos += slice;
        if (last) {
            ok = ok && rc == Z_STREAM_END;
            break;
        }
    }
    deflateEnd(&zs);
    if (!ok)
        return -1;

    if (gzip) {
        unsigned char trailer[8];
        StoreLE(trailer, get_crc32(0, data, static_cast<uint32_t>(total)));
        StoreLE(trailer + 4, static_cast<uint32_t>(total));
        if (!AppendChecked(output, trailer, sizeof(trailer)))
            return -1;
    }
    return 0;
}

// ---------------------------------------------------------------- decoding

int32_t Cy_Compress::ParseGzipHeader(const unsigned char* data, size_t length)
{
    // The fixed bytes are judged as soon as they are there, so that bytes
    // which cannot begin a member fail at once instead of waiting for ten.
    for (size_t i = 0; i < length && i < 3; ++i) {
        if (data[i] != kGzipHead[i])
            return -1;
    }
    if (length > 3 && (data[3] & kFlagReserved))
        return -1;
    if (length < 10)
        return 0;
    const unsigned char flags = data[3];
    size_t pos = 10;
    if (flags & kFlagExtra) {
        if (length < pos + 2)
            return 0;
        pos += 2 + (size_t(data[pos]) | (size_t(data[pos + 1]) << 8));
    }
    for (unsigned char flag : {kFlagName, kFlagComment}) {
        if (!(flags & flag))
            continue;
        if (pos >= length)
            return pos > kMaxGzipHeader ? -1 : 0;
        const void* end = std::memchr(data + pos, 0, length - pos);
        if (!end)
            return length > kMaxGzipHeader ? -1 : 0;
        pos = size_t(static_cast<const unsigned char*>(end) - data) + 1;
    }
    if (flags & kFlagHeaderCrc) {
        if (length < pos + 2)
            return pos + 2 > kMaxGzipHeader ? -1 : 0;
        const uint32_t crc = get_crc32(0, data, static_cast<uint32_t>(pos));
        if ((crc & 0xFFFF) != (uint32_t(data[pos]) | (uint32_t(data[pos + 1]) << 8)))
            return -1;
        pos += 2;
    }
    if (pos > kMaxGzipHeader)
        return -1;
    return pos <= length ? static_cast<int32_t>(pos) : 0;
}

void Cy_Compress::EndInflater()
{
    if (m_inflater) {
        inflateEnd(&m_inflater->stream);
        m_inflater.reset();
    }
}

void Cy_Compress::Reset()
{
    EndInflater();
    m_headSize = -1;
    m_crc = 0;
    m_count = 0;
    m_phase = Phase::Detect;
    m_produced = 0;
    m_passedLimit = false;
    m_pending.clear();
    m_trailerLength = 0;
}

int32_t Cy_Compress::Fail()
{
    EndInflater();
    m_pending.clear();
    m_phase = Phase::Failed;
    return -1;
}

int32_t Cy_Compress::StartInflater(int windowBits)
{
    EndInflater();
    std::unique_ptr<Inflater> inflater(new (std::nothrow) Inflater);
    if (!inflater || inflateInit2(&inflater->stream, windowBits) != Z_OK)
        return -1;
    m_inflater = std::move(inflater);
    return 0;
}

int32_t Cy_Compress::DecodeInit()
{
    Reset();
    return 1;
}

int32_t Cy_Compress::Decode(const Cy_Buffer& input, Cy_Buffer& output)
{
    const Cy_Buffer source = input;
    Reset();
    m_headSize = GetCompHeadSize(source);
    if (m_headSize == 0) {
        output = source;
        m_phase = Phase::Ended;
        return 0;
    }
    output.ReleaseBuffer();
    // Feed's 1 means the input ended before the stream (or a member) did.
    if (Feed(source.GetData(), size_t(source.GetLength()), output) != 0)
        return Fail();
    EndInflater();
    m_phase = Phase::Ended; // the whole payload was given: nothing may follow
    return 0;
}

int32_t Cy_Compress::DecodeData(const unsigned char* chunk, int length, Cy_Buffer& output)
{
    output.ReleaseBuffer();
    if (length < 0 || (!chunk && length > 0))
        return Fail();
    return Feed(chunk, size_t(length), output);
}

int32_t Cy_Compress::DecodeFinish(Cy_Buffer& output)
{
    output.ReleaseBuffer();
    switch (m_phase) {
    case Phase::Detect:
        // Fewer than two bytes ever arrived: that is a plain payload.
        if (!AppendChecked(output, m_pending.data(), m_pending.size()))
            return Fail();
        m_pending.clear();
        m_headSize = 0;
        m_phase = Phase::Plain;
        return 0;
    case Phase::MemberEnd:
        m_phase = Phase::Ended;
        return 0;
    case Phase::Plain:
    case Phase::Ended:
        return 0;
    default:
        return Fail();
    }
}

// A chunk is taken step by step; each step consumes from the front of it
// and may move to the next phase:
//
//   Detect --(1F 8B)--> GzipHeader --> Inflate --> Trailer --> MemberEnd
//     |                     ^                                      |
//     |                     +------ more bytes: the next member ---+
//     +--(FF AD)--> Inflate --> Ended      (nothing may follow)
//     +--(other)--> Plain                  (every later byte is payload)
//
// Any step that fails moves to Failed, which every later chunk answers with
// -1. The steps loop rather than call each other, so that a body of many
// small members costs no stack.
int32_t Cy_Compress::Feed(const unsigned char* data, size_t length, Cy_Buffer& output)
{
    if (m_phase == Phase::Ended || m_phase == Phase::Failed)
        return Fail();
    while (length > 0) {
        int32_t rc = 0;
        switch (m_phase) {
        case Phase::Detect:
            rc = TakeForm(data, length, output);
            break;
        case Phase::Plain:
            rc = AppendChecked(output, data, length) ? 0 : -1;
            length = 0;
            break;
        case Phase::MemberEnd:
            m_phase = Phase::GzipHeader;
            [[fallthrough]];
        case Phase::GzipHeader:
            rc = TakeGzipHeader(data, length);
            break;
        case Phase::Inflate:
            rc = Inflate(data, length, output);
            break;
        case Phase::Trailer:
            rc = TakeTrailer(data, length);
            break;
        case Phase::Ended: // bytes after the end of a zlib stream
        case Phase::Failed:
            rc = -1;
            break;
        }
        if (rc < 0)
            return Fail();
    }
    switch (m_phase) {
    case Phase::Plain:
    case Phase::MemberEnd:
    case Phase::Ended:
        return 0;
    default:
        return 1;
    }
}

int32_t Cy_Compress::TakeForm(const unsigned char*& data, size_t& length, Cy_Buffer& output)
{
    // Fewer than two bytes are held back until the form is known.
    if (m_pending.size() + length < 2) {
        m_pending.insert(m_pending.end(), data, data + length);
        data += length;
        length = 0;
        return 0;
    }
    unsigned char form[2];
    const size_t held = m_pending.size();
    if (held)
        form[0] = m_pending[0];
    std::memcpy(form + held, data, 2 - held);
    m_headSize = GetCompHeadSize(form, 2);
    if (m_headSize == 0) {
        m_phase = Phase::Plain;
        const bool ok = AppendChecked(output, m_pending.data(), held) && AppendChecked(output, data, length);
        m_pending.clear();
        data += length;
        length = 0;
        return ok ? 0 : -1;
    }
    if (m_headSize == 10) {
        m_phase = Phase::GzipHeader; // the held bytes start the header
        return 0;
    }
    m_pending.clear();
    data += 2 - held;
    length -= 2 - held;
    if (StartInflater(MAX_WBITS) < 0)
        return -1;
    m_phase = Phase::Inflate;
    return 0;
}

int32_t Cy_Compress::TakeGzipHeader(const unsigned char*& data, size_t& length)
{
    // Parse the chunk itself when nothing is held back, else the held bytes
    // plus the chunk.
    const unsigned char* view = data;
    size_t viewLength = length;
    if (!m_pending.empty()) {
        m_pending.insert(m_pending.end(), data, data + length);
        view = m_pending.data();
        viewLength = m_pending.size();
    }
    const int32_t headerLength = ParseGzipHeader(view, viewLength);
    if (headerLength < 0)
        return -1;
    if (headerLength == 0) {
        if (m_pending.empty())
            m_pending.assign(data, data + length);
        data += length;
        length = 0;
        return 0;
    }
    // Held bytes never complete a header on their own, so the header ends
    // inside this chunk.
    const size_t fromChunk = size_t(headerLength) - (viewLength - length);
    data += fromChunk;
    length -= fromChunk;
    m_pending.clear();
    m_crc = 0;
    m_count = 0;
    m_trailerLength = 0;
    if (StartInflater(-MAX_WBITS) < 0)
        return -1;
    m_phase = Phase::Inflate;
    return 0;
}

int32_t Cy_Compress::Inflate(const unsigned char*& data, size_t& length, Cy_Buffer& output)
{
    std::unique_ptr<unsigned char[]> area(new (std::nothrow) unsigned char[kSliceSize]);
    if (!area || !m_inflater)
        return -1;
    z_stream& zs = m_inflater->stream;
    const bool gzip = m_headSize == 10;
    size_t pos = 0;
    while (pos < length) {
        const size_t slice = length - pos < size_t(kSliceSize) ? length - pos : size_t(kSliceSize);
        zs.next_in = const_cast<Bytef*>(data + pos);
        zs.avail_in = static_cast<uInt>(slice);
        int rc;
        do {
            zs.next_out = area.get();
            zs.avail_out = kSliceSize;
            rc = inflate(&zs, Z_SYNC_FLUSH);
            if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR)
                return -1;
            const size_t produced = size_t(kSliceSize) - zs.avail_out;
            // The limit holds for the whole body, across gzip members.
            if (m_produced + produced > m_outputLimit) {
                m_passedLimit = true;
                return -1;
            }
            m_produced += produced;
            if (!AppendChecked(output, area.get(), produced))
                return -1;
            if (gzip) {
                m_crc = get_crc32(m_crc, area.get(), static_cast<uint32_t>(produced));
                m_count += static_cast<uint32_t>(produced);
            }
        } while (rc != Z_STREAM_END && (zs.avail_in > 0 || zs.avail_out == 0) && rc != Z_BUF_ERROR);
        pos += slice - zs.avail_in;
        if (rc == Z_STREAM_END) {
            EndInflater();
            m_phase = gzip ? Phase::Trailer : Phase::Ended;
            data += pos;
            length -= pos;
            return 0;
        }
        if (zs.avail_in > 0 && rc == Z_BUF_ERROR)
            return -1; // no progress although input remains
    }
    data += length;
    length = 0;
    return 0;
}

int32_t Cy_Compress::TakeTrailer(const unsigned char*& data, size_t& length)
{
    const size_t take = length < size_t(8 - m_trailerLength) ? length : size_t(8 - m_trailerLength);
    std::memcpy(m_trailer + m_trailerLength, data, take);
    m_trailerLength += static_cast<int>(take);
    data += take;
    length -= take;
    if (m_trailerLength < 8)
        return 0;
    if (LoadLE(m_trailer) != m_crc || LoadLE(m_trailer + 4) != m_count)
        return -1;
    m_phase = Phase::MemberEnd;
    return 0;
}

// -------------------------------------------------------------- encryption

int32_t Cy_Compress::Encrypt(const uint32_t* roundKey, const Cy_Buffer& input, Cy_Buffer& output)
{
    const Cy_Buffer source = input;
    output.ReleaseBuffer();
    const int total = source.GetLength();
    if (total == 0)
        return 0;
    const int padded = (total + 15) / 16 * 16;
    unsigned char* out = reinterpret_cast<unsigned char*>(output.SetDataLength(padded));
    if (!out)
        return -1;
    const unsigned char* in = source.GetData();
    for (int pos = 0; pos < total; pos += 16) {
        unsigned char* block = out + pos;
        std::memset(block, 0, 16);
        std::memcpy(block, in + pos, size_t(total - pos < 16 ? total - pos : 16));
        SeedEncrypt(block, roundKey);
    }
    return 0;
}

int32_t Cy_Compress::Decrypt(const uint32_t* roundKey, const Cy_Buffer& input, Cy_Buffer& output, int32_t plainLength)
{
    const Cy_Buffer source = input;
    output.ReleaseBuffer();
    if (plainLength <= 0)
        return 0;
    const int whole = source.GetLength() / 16 * 16;
    int32_t rc = 0;
    int keep = plainLength;
    if ((int64_t(plainLength) + 15) / 16 * 16 > whole) {
        // More than the input holds: keep what its whole blocks give.
        keep = plainLength < whole ? plainLength : whole;
        rc = -1;
    }
    if (keep == 0)
        return rc;
    const int blocks = (keep + 15) / 16 * 16;
    std::unique_ptr<unsigned char[]> work(new (std::nothrow) unsigned char[size_t(blocks)]);
    if (!work)
        return -1;
    std::memcpy(work.get(), source.GetData(), size_t(blocks));
    for (int pos = 0; pos < blocks; pos += 16)
        SeedDecrypt(work.get() + pos, roundKey);
    output.Set(work.get(), keep);
    return output.GetLength() == keep ? rc : -1;
}
