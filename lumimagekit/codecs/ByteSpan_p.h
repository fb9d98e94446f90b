// Bounds-checked reading of a file's bytes for the kit's readers: a cursor
// that answers false instead of reading past the end, so a reader states
// each length it trusts once, where it reads it.
#pragma once

#include "platform/image/ImageCodecs.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lumimagekit {

class ByteCursor {
public:
    ByteCursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t Offset() const { return offset_; }
    size_t Left() const { return size_ - offset_; }
    const uint8_t* Here() const { return data_ + offset_; }

    bool Skip(uint64_t count)
    {
        if (count > Left())
            return false;
        offset_ += size_t(count);
        return true;
    }
    bool Be16(uint32_t& value)
    {
        if (Left() < 2)
            return false;
        value = uint32_t(data_[offset_] << 8 | data_[offset_ + 1]);
        offset_ += 2;
        return true;
    }
    bool Be32(uint32_t& value)
    {
        if (Left() < 4)
            return false;
        const uint8_t* p = data_ + offset_;
        value = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
        offset_ += 4;
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
};

inline uint32_t Be16At(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
inline uint32_t Be32At(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
inline uint16_t Le16At(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t Le32At(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Fills a frame with one B, G, R, A value, so rows a truncated file never
// reached show as that value.
inline void FillFrame(cy_image::Frame& frame, uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    const uint8_t pixel[4] = {b, g, r, a};
    uint32_t word;
    std::memcpy(&word, pixel, 4);
    auto* out = reinterpret_cast<uint32_t*>(frame.pixels);
    for (int64_t i = 0; i < frame.size / 4; ++i)
        out[i] = word;
}

}  // namespace lumimagekit
