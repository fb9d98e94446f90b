// The installer's payload: the files it carries (resource type "XFILES"),
// linked into the program as one archive, and their extraction into a
// private temporary folder before anything is copied.
//
// The archive is little-endian: the magic "LUMXFIL1", the number of
// entries (32 bits), then per entry its resource number (32 bits), the
// length (16 bits) and bytes of its file name, the length (8 bits) and
// text of the version its file carries, the length (64 bits) and the bytes
// of the file. The archive is read as outside input: an entry is taken
// only when its resource number and name are one row of the carried files
// (so a name never holds a folder), no row comes twice, the version is at
// most 32 digits, "." and ",", and no length runs past the archive or the
// ceilings below. Anything else refuses the whole archive.
#pragma once

#include "Cy_PayloadTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Cy_PayloadEntry {
    uint32_t resource = 0;
    std::string name;
    std::string version;
    std::string_view bytes;  // inside the archive
};

namespace Cy_Payload {

inline constexpr char kMagic[] = "LUMXFIL1";
inline constexpr size_t kMaxEntries = kCarriedFiles.size();
// The whole payload of a build with sanitizers stays well below this.
inline constexpr uint64_t kMaxBytes = uint64_t(1) << 31;

// The archive's entries: true, or false with out empty and why in error.
bool Parse(std::string_view archive, std::vector<Cy_PayloadEntry>& out, std::string& error);

// The archive of the entries (the build's packer and the tests).
std::string Pack(const std::vector<Cy_PayloadEntry>& entries);

// A folder of this user's only (0700) made by mkdtemp under $TMPDIR (else
// /tmp), holding the extracted files; removed with them when it goes.
class ExtractFolder {
public:
    ExtractFolder() = default;
    ~ExtractFolder();
    ExtractFolder(const ExtractFolder&) = delete;
    ExtractFolder& operator=(const ExtractFolder&) = delete;

    // Makes the folder and writes each entry under its name, each file new
    // (never through a link or over a file already there): false when the
    // folder cannot be made; a file that cannot be written is left out and
    // counted missing later, as a failed extraction is.
    bool Extract(const std::vector<Cy_PayloadEntry>& entries);
    const std::string& Path() const { return m_path; }
    // Removes the files and the folder.
    void Remove();

private:
    std::string m_path;
};

}  // namespace Cy_Payload
