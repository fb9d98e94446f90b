// Hunts for crashes, reads out of range and lost writes in the INI-file
// routines over any file: the first byte chooses how the rest is stored
// (as it is, each byte widened to a UTF-16 unit, or widened behind the
// mark FF FE), so both the 8-bit and the UTF-16 readers see every shape.
// Every list, section and key read answers within its buffer, however
// small; a key written reads back as written, the other sections stay,
// and a removed key reads as the default again.
#include "ini/IniFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using lumvss::IniFile::GetString;
using lumvss::IniFile::WriteString;

std::string g_folder;
std::u16string g_file;

void RemoveFolder()
{
    std::remove((g_folder + "/fuzz.ini").c_str());
    ::rmdir(g_folder.c_str());
}

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

// A list read into a buffer of the size: within it, and ended in zeros.
std::vector<std::u16string> List(const char16_t* section, uint32_t size)
{
    std::vector<char16_t> buffer(size, u'x');
    const uint32_t got = GetString(section, nullptr, nullptr, buffer.data(), size, g_file.c_str());
    Check(got < size && buffer[got] == 0);
    std::vector<std::u16string> names;
    for (uint32_t at = 0; at < got;) {
        std::u16string name(buffer.data() + at);
        at += uint32_t(name.size()) + 1;
        names.push_back(std::move(name));
    }
    return names;
}

std::u16string Value(const char16_t* section, const char16_t* key, uint32_t size)
{
    std::vector<char16_t> buffer(size, u'x');
    const uint32_t got = GetString(section, key, u"gone", buffer.data(), size, g_file.c_str());
    Check(got < size && buffer[got] == 0);
    return std::u16string(buffer.data(), got);
}

// Names compare as the routines compare them: ASCII letters in any case.
bool SameName(const std::u16string& a, const std::u16string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i], y = b[i];
        x = x >= u'A' && x <= u'Z' ? char16_t(x + 32) : x;
        y = y >= u'A' && y <= u'Z' ? char16_t(y + 32) : y;
        if (x != y)
            return false;
    }
    return true;
}

// Writes the key into the section: it reads back, and the section list
// is the one before, with the section added at its end when it was new.
// (A name holding a zero comes out of the list in pieces, so a piece may
// look known and still be added.)
void WriteAndReadBack(const std::u16string& section, const char16_t* key, const std::u16string& value,
                      uint32_t size)
{
    const std::vector<std::u16string> before = List(nullptr, size);
    if (WriteString(section.c_str(), key, value.c_str(), g_file.c_str()) != 1)
        return;
    Check(Value(section.c_str(), key, size + 64) == value);
    const std::vector<std::u16string> after = List(nullptr, size + 256);
    // The file keeps the name without its surrounding blanks.
    const size_t first = section.find_first_not_of(u" \t");
    const std::u16string kept =
        first == std::u16string::npos ? u"" : section.substr(first, section.find_last_not_of(u" \t") + 1 - first);
    bool known = false;
    for (const std::u16string& name : before)
        known = known || SameName(name, kept);
    Check(after.size() == before.size() || after.size() == before.size() + 1);
    Check(std::equal(before.begin(), before.end(), after.begin()));
    Check(after.size() == before.size() ? known : after.back() == kept);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (g_folder.empty()) {
        char pattern[] = "/tmp/vss-ini-fuzz-XXXXXX";
        if (!::mkdtemp(pattern))
            return 0;
        g_folder = pattern;
        const std::string path = g_folder + "/fuzz.ini";
        g_file.assign(path.begin(), path.end());
        std::atexit(RemoveFolder);
    }
    if (size == 0)
        return 0;
    std::string bytes;
    const int form = data[0] % 3;
    if (form == 2)
        bytes = "\xFF\xFE";
    for (size_t i = 1; i < size; ++i) {
        bytes += char(data[i]);
        if (form != 0)
            bytes += '\0';
    }
    if (FILE* file = std::fopen((g_folder + "/fuzz.ini").c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    const uint32_t whole = uint32_t(bytes.size() + 64);
    const std::vector<std::u16string> sections = List(nullptr, whole);
    for (uint32_t small : {1u, 2u, 3u, 7u})
        List(nullptr, small);
    // A few sections' keys and values, whole and cut.
    for (size_t s = 0; s < sections.size() && s < 4; ++s) {
        const std::vector<std::u16string> keys = List(sections[s].c_str(), whole);
        List(sections[s].c_str(), 3);
        for (size_t k = 0; k < keys.size() && k < 4; ++k) {
            Value(sections[s].c_str(), keys[k].c_str(), whole);
            Value(sections[s].c_str(), keys[k].c_str(), 2);
        }
    }

    // A key of the first section (or of a new one when that has no
    // usable name) and one of a new section read back; the new key's
    // removal leaves the default.
    const bool usable = !sections.empty() && !sections[0].empty() && sections[0].find(u'\0') == std::u16string::npos;
    const std::u16string value = u"v=1 \u00fc\U0001F600 x";
    WriteAndReadBack(usable ? sections[0] : u"fuzz", u"QD_SCC_Aux_Path", value, whole);
    WriteAndReadBack(u"fuzz-new", u"k", value, whole + 256);
    if (WriteString(u"fuzz-new", u"k", nullptr, g_file.c_str()) == 1)
        Check(Value(u"fuzz-new", u"k", whole + 512) == u"gone");
    return 0;
}
