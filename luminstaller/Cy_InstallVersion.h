// Versions of the files the installer carries and finds installed: each
// file's version note (platform/file/VersionNote.h), their comparison, and
// the test that decides whether a payload file replaces an installed one.
#pragma once

#include <cstdint>
#include <string>

namespace Cy_InstallVersion {

// 1 when first is higher, -1 when lower, 0 when equal. "." and "," part the
// numbers alike; each part counts by its leading digits (none: 0); with
// equal common parts the one with more parts is higher; an empty version
// is below every other.
int Compare(const std::string& first, const std::string& second);

// The version of name in folder: 0 with the version (empty when there is
// no such file or it has no note), 1 for an empty name, 0x80070000 | the
// error when the file cannot be read. The name is taken as written: file
// names here differ by case.
int32_t FileVersion(const std::string& folder, const std::string& name, std::string& version);

// Whether the source file replaces the target by version: the source has a
// version, the target could be read, and it has none or a lower one.
bool ReplacesByVersion(const std::string& sourceFolder, const std::string& targetFolder, const std::string& name);

}  // namespace Cy_InstallVersion
