// Decodes arbitrary payloads whole and in chunks; the two must agree on
// success or failure and, when they succeed, on every output byte. Neither
// may read outside its input.
#include "lumbase/io/Cy_Compress.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    const Cy_Buffer input(data, static_cast<int>(size));

    Cy_Compress whole;
    whole.SetOutputLimit(4u << 20);
    Cy_Buffer decoded;
    const int32_t rc = whole.Decode(input, decoded);

    // Chunk sizes cycle through 1, 2, 3, 5, 8 and 13 bytes, and the last
    // byte of the input picks where in the cycle to start.
    static const size_t kSizes[] = {1, 2, 3, 5, 8, 13};
    Cy_Compress parts;
    parts.SetOutputLimit(4u << 20);
    size_t pos = 0, k = size ? data[size - 1] % 6 : 0;
    int32_t step = 1;
    size_t produced = 0;
    bool same = true;
    // Plain chunks answer 0 one by one; a compressed stream answers 1 until
    // it ends, and a gzip stream 0 after each member, so feeding goes on
    // until a chunk fails: bytes after the end must fail as the whole
    // decode does.
    while (pos < size && step >= 0) {
        const size_t want = kSizes[k++ % 6];
        const size_t n = want < size - pos ? want : size - pos;
        Cy_Buffer out;
        step = parts.DecodeData(data + pos, static_cast<int>(n), out);
        if (out.GetLength() > 0) {
            if (produced + size_t(out.GetLength()) > size_t(decoded.GetLength())
                || std::memcmp(decoded.GetData() + produced, out.GetData(), size_t(out.GetLength())) != 0)
                same = false;
            produced += size_t(out.GetLength());
        }
        pos += n;
    }
    if (step == 1) {
        Cy_Buffer out;
        step = parts.DecodeFinish(out);
        if (out.GetLength() > 0) {
            if (produced + size_t(out.GetLength()) > size_t(decoded.GetLength())
                || std::memcmp(decoded.GetData() + produced, out.GetData(), size_t(out.GetLength())) != 0)
                same = false;
            produced += size_t(out.GetLength());
        }
    }
    if ((rc == 0) != (step == 0))
        std::abort();
    if (rc == 0 && (!same || produced != size_t(decoded.GetLength())))
        std::abort();
    return 0;
}
