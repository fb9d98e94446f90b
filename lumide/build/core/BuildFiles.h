// File helpers the build core shares: whole reads under a ceiling, whole
// writes through a temporary file renamed over the old one, and the small
// path tests the build's steps repeat.
#pragma once

#include <cstdint>
#include <string>

namespace lumide::build {

// Files the core reads whole (project files, start files, module lists)
// are refused above this size.
inline constexpr uint64_t kMaxReadBytes = 256ull << 20;

bool ReadWholeFile(const std::string& path, std::string& bytes, uint64_t limit = kMaxReadBytes);
// The bytes written to a temporary file beside path, flushed and renamed
// over it; a failed write leaves the old file.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
bool Exists(const std::string& path);
// The text after the last "." of the file name, "" without one.
std::string ExtensionOf(const std::string& path);
bool EqualsNoCase(const std::string& a, const std::string& b);
std::string LowerCase(std::string text);
// The folder part of a path (before the last "/"), "" without one.
std::string FolderOf(const std::string& path);
// The file name without its extension.
std::string StemOf(const std::string& path);
// "\" read as "/".
std::string Slashed(std::string path);
// relative made absolute against folder (an absolute one kept), "." and
// ".." resolved lexically.
std::string AbsoluteAgainst(const std::string& folder, const std::string& relative);
// The text without a UTF-8 byte-order mark at its start.
std::string WithoutBom(const std::string& bytes);

}  // namespace lumide::build
