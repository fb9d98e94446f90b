// What the codec files share and the public header keeps out of sight:
// little-endian readers and writers over spans the caller has checked.
#pragma once

#include "platform/image/ImageCodecs.h"

namespace cy_image {

// Little-endian readers over a span whose bounds the caller checked.
inline uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
inline void PutLe16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void PutLe32(std::vector<uint8_t>& out, uint32_t v)
{
    PutLe16(out, v);
    PutLe16(out, v >> 16);
}

}  // namespace cy_image
