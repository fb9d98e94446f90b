// Icon files made in memory for the icon and tray tests: each entry a
// square of one colour in 32 bits, or a broken entry whose bytes decode as
// nothing.
#pragma once

#include "lumbase/text/Cy_Buffer.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace cy_icon_test {

struct IconEntry {
    int side;
    uint8_t blue, green, red;
    bool broken = false;
};

inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

inline std::vector<uint8_t> EntryImage(const IconEntry& entry)
{
    std::vector<uint8_t> image;
    if (entry.broken)
        return std::vector<uint8_t>(12, 0);
    const uint32_t side = uint32_t(entry.side);
    PutLe(image, 40, 4);
    PutLe(image, side, 4);
    PutLe(image, side * 2, 4);  // the colour bits and the mask
    PutLe(image, 1, 2);
    PutLe(image, 32, 2);
    PutLe(image, 0, 4);
    PutLe(image, side * side * 4, 4);
    for (int i = 0; i < 4; ++i)
        PutLe(image, 0, 4);
    for (uint32_t i = 0; i < side * side; ++i) {
        image.insert(image.end(), {entry.blue, entry.green, entry.red, 255});
    }
    image.resize(image.size() + ((side + 31) / 32) * 4 * side, 0);
    return image;
}

// An icon file (reserved 0, type 1) with the entries in the order given.
inline std::vector<uint8_t> IconFile(std::initializer_list<IconEntry> entries)
{
    std::vector<uint8_t> file;
    PutLe(file, 0, 2);
    PutLe(file, 1, 2);
    PutLe(file, uint32_t(entries.size()), 2);
    std::vector<std::vector<uint8_t>> images;
    for (const IconEntry& entry : entries)
        images.push_back(EntryImage(entry));
    uint32_t offset = uint32_t(6 + 16 * entries.size());
    size_t index = 0;
    for (const IconEntry& entry : entries) {
        file.push_back(uint8_t(entry.side));
        file.push_back(uint8_t(entry.side));
        file.push_back(0);
        file.push_back(0);
        PutLe(file, 1, 2);
        PutLe(file, 32, 2);
        PutLe(file, uint32_t(images[index].size()), 4);
        PutLe(file, offset, 4);
        offset += uint32_t(images[index].size());
        ++index;
    }
    for (const std::vector<uint8_t>& image : images)
        file.insert(file.end(), image.begin(), image.end());
    return file;
}

inline Cy_Buffer ToBuffer(const std::vector<uint8_t>& bytes)
{
    return Cy_Buffer(bytes.data(), int(bytes.size()));
}

}  // namespace cy_icon_test
