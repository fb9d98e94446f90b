// Hunts for crashes, leaks, output past the limit and disagreement between
// the whole and the chunked decode of compressed payloads. The first byte
// of an input sets the chunk size of the chunked decode (the first chunk
// is never shorter than 64 bytes, so it holds a gzip header); the rest is
// the payload. Nothing is written to disk.
#include "lumv8base/io/Cy_Compress.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using lumrt::Cy_Buffer;
using lumrt::Cy_Compress;

namespace {

constexpr int32_t kLimit = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1 << 20))
        return 0;
    const size_t chunk = 1 + data[0];
    const uint8_t* payload = data + 1;
    const int32_t length = static_cast<int32_t>(size - 1);

    Cy_Compress codec;
    Cy_Buffer whole;
    int wholeResult = codec.Decode(Cy_Buffer(payload, length), whole, kLimit);
    if (whole.GetLength() > kLimit)
        abort();

    codec.DecodeInit();
    std::string chunked;
    int result = 1;
    for (int32_t at = 0; at < length;) {
        int32_t size = static_cast<int32_t>(at == 0 ? (chunk < 64 ? 64 : chunk) : chunk);
        if (size > length - at)
            size = length - at;
        Cy_Buffer out;
        result = codec.DecodeData(payload + at, size, out, kLimit);
        if (result < 0)
            break;
        chunked.append(reinterpret_cast<const char*>(out.GetData()), static_cast<size_t>(out.GetLength()));
        if (chunked.size() > static_cast<size_t>(kLimit))
            abort();
        at += size;
    }
    // Plain payloads come back chunk by chunk as they are; compressed ones
    // must agree whenever both decodes succeed.
    if (wholeResult == 0 && result == 0 &&
        chunked != std::string(reinterpret_cast<const char*>(whole.GetData()), static_cast<size_t>(whole.GetLength())))
        abort();
    return 0;
}
