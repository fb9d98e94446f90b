// Module versions: the version note a file carries among its bytes
// ("lumetra-file-version:" and the version, put there by the build, so a
// version is read without loading the module) and the comparison of
// version texts the update code decides by.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilText_p.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace lumrt {
namespace {

using namespace sysutil;

constexpr char kNote[] = "lumetra-file-version:";
constexpr size_t kNoteLength = sizeof kNote - 1;
constexpr size_t kMaxVersion = 32;
// Notes sit among a module's constant data; a file is searched this far.
constexpr size_t kSearchLimit = size_t(256) << 20;
constexpr uint32_t kErrorResourceTypeNotFound = 1813;
constexpr uint32_t kErrorModuleNotFound = 126;

bool IsVersionChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// The version note of a file; false when the file cannot be read, true
// with an empty text when it has no note.
bool ReadNote(const std::string& path, std::string& version)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    // Chunks overlap by the note and its longest version, so a note that
    // straddles two reads is still found whole.
    constexpr size_t kChunk = 1 << 16;
    constexpr size_t kOverlap = kNoteLength + kMaxVersion;
    std::vector<char> buffer;
    size_t searched = 0;
    version.clear();
    while (file && searched < kSearchLimit) {
        const size_t kept = buffer.size();
        buffer.resize(kept + kChunk);
        file.read(buffer.data() + kept, std::streamsize(kChunk));
        buffer.resize(kept + size_t(file.gcount()));
        searched += size_t(file.gcount());
        const auto found = std::search(buffer.begin(), buffer.end(), kNote, kNote + kNoteLength);
        if (found != buffer.end()) {
            size_t at = size_t(found - buffer.begin()) + kNoteLength;
            if (buffer.size() - at < kMaxVersion && file) {
                const size_t have = buffer.size();
                buffer.resize(have + kMaxVersion);
                file.read(buffer.data() + have, std::streamsize(kMaxVersion));
                buffer.resize(have + size_t(file.gcount()));
            }
            while (at < buffer.size() && version.size() < kMaxVersion && IsVersionChar(buffer[at]))
                version += buffer[at++];
            return true;
        }
        if (buffer.size() > kOverlap)
            buffer.erase(buffer.begin(), buffer.end() - std::ptrdiff_t(kOverlap));
    }
    return true;
}

// The four numbers of a note as "%d,%d,%d,%d" (missing ones 0): 0, the
// system error for an all-zero version, and 0 with out unchanged for a
// file without a note.
int32_t VersionOfFile(const std::string& path, Cy_XString& out)
{
    std::string note;
    if (!ReadNote(path, note))
        return Cy_SystemUtil::SystemError(kErrorModuleNotFound);
    if (note.empty())
        return 0;
    unsigned parts[4] = {};
    size_t part = 0;
    for (char c : note) {
        if (c == '.' || c == ',') {
            if (++part == 4)
                break;
        } else if (parts[part] <= 0xFFFFu) {
            parts[part] = parts[part] * 10 + unsigned(c - '0');
        }
    }
    for (unsigned& value : parts)
        value = std::min(value, 0xFFFFu);
    if (!parts[0] && !parts[1] && !parts[2] && !parts[3])
        return Cy_SystemUtil::SystemError(kErrorResourceTypeNotFound);
    char text[48];
    std::snprintf(text, sizeof text, "%u,%u,%u,%u", parts[0], parts[1], parts[2], parts[3]);
    out = FromUtf8(text);
    return 0;
}

bool IsOutsideFolder(const std::u16string& name)
{
    if (name.empty() || name[0] == u'/' || name[0] == u'\\')
        return true;
    size_t at = 0;
    while (at <= name.size()) {
        size_t end = name.find_first_of(u"/\\", at);
        if (end == std::u16string::npos)
            end = name.size();
        if (name.compare(at, end - at, u"..") == 0)
            return true;
        at = end + 1;
    }
    return false;
}

}  // namespace

namespace Cy_SystemUtil {

int32_t LoadResourceVersion(const void* addressInModule, Cy_XString& out)
{
    Dl_info info{};
    if (!addressInModule || !dladdr(addressInModule, &info) || !info.dli_fname || !*info.dli_fname) {
        std::printf("GetModuleFileName failed (%d)\n", int(kErrorModuleNotFound));
        return SystemError(kErrorModuleNotFound);
    }
    return VersionOfFile(info.dli_fname, out);
}

int32_t LoadResourceVersion(const Cy_XString& name, const Cy_XString& folder, Cy_XString& out)
{
    std::u16string file = Units(name);
    for (char16_t& c : file)
        c = LowerAscii(c);
    // Names come from update lists a server writes: one that climbs out of
    // its folder names no module of ours.
    if (IsOutsideFolder(file))
        return -1;
    if (file.find(u'.') == std::u16string::npos)
        file += u".so";
    std::u16string path = Units(folder);
    if (!path.empty()) {
        const char16_t last = path.back();
        if (last != u'\\' && last != u'/')
            path += u'/';
    }
    path += file;
    if (StartsWithNoCase(path, u"file://"))
        path = path.substr(7);
    for (char16_t& c : path)
        if (c == u'\\')
            c = u'/';
    const std::string system = ToUtf8(Text(path));
    struct stat status {};
    if (stat(system.c_str(), &status) != 0)
        return -1;
    return VersionOfFile(system, out);
}

int VersionCompare(Cy_XString a, Cy_XString b)
{
    if (a.IsEmpty())
        return b.IsEmpty() ? 0 : -1;
    if (b.IsEmpty())
        return 1;
    std::u16string x = Units(a);
    std::u16string y = Units(b);
    auto prepare = [](std::u16string& text, bool& negative) {
        for (char16_t& c : text)
            if (c == u'.')
                c = u',';
        const size_t first = text.find_first_not_of(u" \t\r\n");
        const size_t last = text.find_last_not_of(u" \t\r\n");
        text = first == std::u16string::npos ? std::u16string() : text.substr(first, last - first + 1);
        negative = !text.empty() && text[0] == u'-';
        if (!text.empty() && (text[0] == u'-' || text[0] == u'+'))
            text.erase(0, 1);
    };
    bool negativeA = false;
    bool negativeB = false;
    prepare(x, negativeA);
    prepare(y, negativeB);
    if (negativeA != negativeB)
        return negativeA ? -1 : 1;
    const int sign = negativeA ? -1 : 1;
    auto split = [](const std::u16string& text) {
        std::vector<std::u16string> parts;
        size_t at = 0;
        while (true) {
            const size_t comma = text.find(u',', at);
            parts.push_back(text.substr(at, comma == std::u16string::npos ? std::u16string::npos : comma - at));
            if (comma == std::u16string::npos)
                return parts;
            at = comma + 1;
        }
    };
    const std::vector<std::u16string> partsA = split(x);
    const std::vector<std::u16string> partsB = split(y);
    const size_t shorter = std::min(partsA.size(), partsB.size());
    for (size_t k = 0; k < shorter; ++k) {
        const std::u16string& p = partsA[k];
        const std::u16string& q = partsB[k];
        if (p.size() != q.size())
            return (p.size() > q.size() ? 1 : -1) * sign;
        const int order = p.compare(q);
        if (order != 0)
            return (order > 0 ? 1 : -1) * sign;
    }
    if (partsA.size() == partsB.size())
        return 0;
    return (partsA.size() > partsB.size() ? 1 : -1) * sign;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
