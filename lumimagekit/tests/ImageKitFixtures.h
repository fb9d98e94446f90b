// What the imaging kit's tests share: the pictures the build made (with
// python3-pil's decode of each beside it), reading files whole, and a
// frame allocator that counts what the readers ask for.
#pragma once

#include "platform/image/ImageCodecs.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace image_kit_fixtures {

inline std::string FixturePath(const std::string& name) { return std::string(LUM_IMAGEKIT_FIXTURES) + "/" + name; }

inline std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// The pictures made from the one source picture, as the build listed them.
inline std::vector<std::string> MadeFixtures()
{
    std::vector<std::string> names;
    std::ifstream in(FixturePath("made.txt"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            names.push_back(line);
    return names;
}

// python3-pil's decode of a fixture: R, G, B, A rows top down.
struct Reference {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

inline bool ReadReference(const std::string& name, Reference& out)
{
    const std::vector<uint8_t> bytes = ReadBytes(FixturePath(name) + ".rgba");
    if (bytes.size() < 8)
        return false;
    out.width = uint32_t(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24);
    out.height = uint32_t(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | uint32_t(bytes[7]) << 24);
    out.rgba.assign(bytes.begin() + 8, bytes.end());
    return out.rgba.size() == size_t(out.width) * out.height * 4;
}

// Counts the frames readers ask for; the pixels are plain arrays.
class CountingAllocator : public cy_image::FrameAllocator {
public:
    bool Allocate(cy_image::Frame& frame) override
    {
        ++allocations;
        frame.pixels = new uint8_t[size_t(frame.size)];
        frame.owner = frame.pixels;
        return true;
    }
    void Release(cy_image::Frame& frame) override
    {
        delete[] frame.pixels;
        frame.pixels = nullptr;
    }
    int allocations = 0;
};

}  // namespace image_kit_fixtures
