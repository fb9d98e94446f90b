// luminstaller_pack: writes the installer's payload archive. Arguments: the
// archive's path, the version stamped into files that carry no version
// note, then <resource>=<file> for each row carried. A ".reg" file, written
// as UTF-8 text, is carried as UTF-16 with a byte-order mark, as the
// registry editor reads it.
#include "Cy_Payload.h"
#include "Cy_PayloadTable.h"
#include "Cy_Text.h"
#include "platform/file/VersionNote.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Utf16WithMark(const std::string& text)
{
    std::string out("\xFF\xFE", 2);
    for (char16_t unit : Cy_ToUtf16(text)) {
        out += char(unit & 0xff);
        out += char(unit >> 8);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::string version = argv[2];
    std::vector<std::string> contents;
    std::vector<Cy_PayloadEntry> entries;
    contents.reserve(size_t(argc));
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        if (equals == std::string::npos)
            return 2;
        const uint32_t resource = uint32_t(std::strtoul(argument.substr(0, equals).c_str(), nullptr, 10));
        const std::string path = argument.substr(equals + 1);
        const Cy_PayloadRow* row = nullptr;
        for (const Cy_PayloadRow& candidate : kCarriedFiles)
            if (candidate.resource == resource)
                row = &candidate;
        if (!row) {
            std::fprintf(stderr, "luminstaller_pack: no row for %s\n", argument.c_str());
            return 2;
        }
        std::string bytes = ReadAll(path);
        std::string noted;
        if (plat::ReadVersionNote(path, noted) != 1) {
            std::fprintf(stderr, "luminstaller_pack: cannot read %s\n", path.c_str());
            return 2;
        }
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".reg") == 0) {
            bytes = Utf16WithMark(bytes);
        } else if (noted.empty()) {
            // The version the replace-by-version test reads; the loader
            // ignores bytes after the last segment.
            bytes += std::string("\0lumetra-file-version:", 22) + version + std::string(1, '\0');
            noted = version;
        }
        contents.push_back(std::move(bytes));
        entries.push_back({resource, row->name, noted, contents.back()});
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << Cy_Payload::Pack(entries);
    return out.good() ? 0 : 1;
}
