// The two data files of the screen templates, the device and OS catalogue
// and the user screen template file: where they lie below the IDE's data
// folder, and how either is read and written. Both come from outside (the
// user or another IDE may have written them), so a read is bounded in size
// and nesting depth, and a write replaces the file whole: the new text goes
// to a temporary file beside it, which is renamed over the old one, so a
// reader meets the old file or the new one, never half of either.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"

#include <cstdint>
#include <string>

namespace lumide::wizards {

// "<data folder>/lumetra_os_device.xml" and
// "<data folder>/UserTemplate/lumetra_usertemplate.xml"; empty without a
// data folder.
std::string OsDeviceCataloguePath();
std::string UserTemplatePath();

// Larger files and deeper trees are no catalogue or template list anyone
// wrote, and are refused as unreadable.
inline constexpr int64_t kScreenDataFileLimit = 16 * 1024 * 1024;

// Writes the IDE's HTML resource to path when no file is there (the folder
// made), then reads and parses the file into document. 1 with the document's
// root present; 0 when the default cannot be written or the file cannot be
// read, is too large, is no XML, has no root or nests too deep.
int OpenScreenDataFile(const std::string& path, uint16_t resource, Cy_XmlDoc& document);

// Parses the bytes of such a file into document with the same bounds: 1,
// or 0 with no document held.
int ParseScreenDataFile(const char* bytes, size_t size, Cy_XmlDoc& document);

// Serialises the document (UTF-8, indented, with its declaration) and
// replaces the file with it, a byte-order mark in front. 1, or 0 with the
// file as it was.
int SaveScreenDataFile(const std::string& path, Cy_XmlDoc& document);

}  // namespace lumide::wizards
