// Icons of icon files (IconFile.h), decoded by the image codecs.
#include "lumide/images/IconFile.h"

#include "lummfc/gdi/CBitmap.h"
#include "platform/window/Icon.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

// Icon files are small; anything larger is not read.
constexpr std::streamoff kMaxIconFileBytes = 16 * 1024 * 1024;

bool ReadIconFile(const char* path, std::vector<uint8_t>& bytes)
{
    if (!path || !*path)
        return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    if (size < 6 || size > kMaxIconFileBytes)
        return false;
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // Reserved 0, type 1 (icon), at least one entry.
    return in && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0 && (bytes[4] | bytes[5]) != 0;
}

}  // namespace

int CountFileIcons(const char* path)
{
    // An icon file whose picture does not decode (cut short, an entry
    // outside the file, a broken bitmap) holds no icon to offer.
    std::vector<uint8_t> bytes;
    CBitmap entry;
    return ReadIconFile(path, bytes) && entry.LoadIconEntry(bytes.data(), bytes.size(), 32) ? 1 : 0;
}

HICON ExtractFileIcon(const char* path, int index, int side)
{
    std::vector<uint8_t> bytes;
    if (index != 0 || side <= 0 || !ReadIconFile(path, bytes))
        return nullptr;
    CBitmap entry;
    if (!entry.LoadIconEntry(bytes.data(), bytes.size(), side))
        return nullptr;
    return plat::CreateIconFromPixels(entry.GetWidth(), entry.GetHeight(), entry.GetPixels());
}
