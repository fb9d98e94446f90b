// The exchanged byte form of a double.
#include "lumv8base/core/Cy_DoubleBytes.h"

#include <cstring>

namespace lumrt {

namespace {

// Moves a double's 64-bit pattern through two 32-bit halves, written by shifts, so the host's byte
// order does not show: 1.0 (0x3FF0000000000000) becomes 00 00 00 00 3F F0 00 00.
void PutBigEndian(uint32_t word, uint8_t* out)
{
    out[0] = static_cast<uint8_t>(word >> 24);
    out[1] = static_cast<uint8_t>(word >> 16);
    out[2] = static_cast<uint8_t>(word >> 8);
    out[3] = static_cast<uint8_t>(word);
}

uint32_t GetBigEndian(const uint8_t* in)
{
    return (uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | in[3];
}

}  // namespace

void cy_dtobyte(double value, uint8_t out[8])
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutBigEndian(static_cast<uint32_t>(bits), out);
    PutBigEndian(static_cast<uint32_t>(bits >> 32), out + 4);
}

double cy_bytetod(const uint8_t in[8])
{
    // The upper half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    uint64_t bits = GetBigEndian(in) | (uint64_t(GetBigEndian(in + 4)) << 32);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace lumrt
