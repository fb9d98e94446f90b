// Decoding of the system's compressed payloads, whole or chunk by chunk.
//
// A payload tells its form by its first two bytes: 0x1F 0x8B a gzip
// member, 0xFF 0xAD a zlib stream behind that two-byte mark, anything else
// plain bytes, which come back unchanged. Every decode stops at an output
// limit, so a small hostile payload cannot inflate without bound.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/io/Cy_Buffer.h"

#include <cstdint>

namespace lumrt {

class LUMV8BASE_API Cy_Compress {
public:
    // The output limit unless the caller gives one.
    static constexpr int32_t kDefaultLimit = 256 * 1024 * 1024;

    Cy_Compress();
    ~Cy_Compress();
    Cy_Compress(const Cy_Compress&) = delete;
    Cy_Compress& operator=(const Cy_Compress&) = delete;

    // 10 for a gzip member, 2 for a marked zlib stream, 0 for plain bytes
    // (and for fewer than two bytes).
    static int GetCompHeadSize(const uint8_t* bytes, int32_t length);

    // The whole payload into out: plain input is shared, not copied. 0, or
    // -1 for a damaged or truncated stream, a gzip trailer that does not
    // match, or output past limit (out keeps what was decoded before).
    int Decode(const Cy_Buffer& in, Cy_Buffer& out, int32_t limit = kDefaultLimit);

    // Starts a new chunked decode (the constructor has done so already).
    void DecodeInit();
    // The next chunk; out holds what this chunk produced. 1 while the
    // compressed data goes on, 0 when it ended and checked (or for a plain
    // chunk, copied), -1 on failure, also once the decode's output passes
    // limit. After -1 only DecodeInit starts anew.
    int DecodeData(const uint8_t* chunk, int32_t length, Cy_Buffer& out, int32_t limit = kDefaultLimit);

private:
    struct Stream;
    // Opens the inflater for the form found at bytes; the offset decoding
    // starts at, or -1 (also for a gzip header cut short: the first chunk
    // holds the whole header).
    int32_t Begin(const uint8_t* bytes, int32_t length);
    // Inflates bytes into out; 1 more expected, 0 ended, -1 failure.
    int Feed(const uint8_t* bytes, int32_t length, Cy_Buffer& out, int32_t limit);
    void End();

    Stream* m_stream = nullptr;
    // -1 until the first chunk told the form.
    int m_headSize = -1;
    bool m_failed = false;
    uint32_t m_crc = 0;
    int64_t m_count = 0;
};

}  // namespace lumrt
