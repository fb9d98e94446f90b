// The per-user profile file ("lumetra.xml") as a file: its lock, its
// bounded read, its parse and its atomic replacement. Two owners share it:
// the start-up settings of the command line (the attributes of its "key"
// elements) and the applications' private values (their child elements),
// so both go through these few functions and meet the same lock.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>
#include <string>

class Cy_XmlDoc;
class Cy_XmlNode;
struct _xmlNode;

namespace Cy_ProfileFile {

// The root element's name, blank included.
inline constexpr const char* kRootName = "lumetra platform";
// A profile is a few kilobytes; anything past this is not one.
inline constexpr size_t kMaxBytes = 16u << 20;

// Held for every read-modify-write of a profile: an exclusive flock on
// "<profile>.lock", a file that is never renamed, so every writer meets the
// same lock whatever the profile's inode is.
class Lock {
public:
    explicit Lock(const std::string& profile);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    int m_fd = -1;
};

// The system path of an engine path (backslashes become slashes).
std::string SystemPathOf(const Cy_XString& path);
std::string FolderOf(const std::string& path);
// The file's bytes: 1 read, 0 missing, -1 unreadable or past kMaxBytes.
int Read(const std::string& path, std::string& bytes);
// Replaces the file by the bytes: a temporary file of mode 0600 beside it,
// flushed, then renamed over it. 0, or -1 with the old file as it was.
int32_t Replace(const std::string& path, const std::string& bytes);
// Moves a profile that does not parse out of the way ("<profile>.bad"), so
// that its owner can still look at it and nothing overwrites it.
void KeepAside(const std::string& path);
// Parses profile bytes; the root, when written as the profile's own root,
// carries that name again. False when the bytes are not XML.
bool Parse(std::string bytes, Cy_XmlDoc& doc);
// The profile text as the file holds it: the UTF-8 byte-order mark, then
// the text in code page 65001.
std::string Encode(const Cy_XString& text);
// The first "key" element of key and definition URL (both compared
// without case) among the root's children, whatever the root's name; null
// when none matches.
_xmlNode* FindRecord(const Cy_XmlNode& root, const Cy_XString& key, const Cy_XString& jadl);
// The same under the profile's own root only; null under any other root.
_xmlNode* FindKeyElement(const Cy_XmlNode& root, const Cy_XString& key, const Cy_XString& jadl);
// The first child element of that name, compared without case; null when
// there is none.
_xmlNode* FindChild(const Cy_XmlNode& parent, const char* name);
// The attribute's value; empty when missing.
Cy_XString Attr(const Cy_XmlNode& node, const char* name);
bool EqualNoCase(const char* a, const char* b);

}  // namespace Cy_ProfileFile
