// Loading, saving and the value accessors of the per-key profile.
//
// Element and attribute names and values come from callers (the command
// line, script natives); a name that is no XML name, or a control
// character in a value, would make a file no later load can parse, losing
// every setting in it: such names are refused and such characters dropped.
#include "lumengine/platform/Cy_ProfileXml.h"

#include "lumengine/platform/Cy_SystemUtil.h"
#include "platform/Cy_SystemUtilFd_p.h"
#include "platform/Cy_SystemUtilText_p.h"

#include <libxml/tree.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace lumrt {
namespace {

using namespace sysutil;

bool IsXmlName(const std::string& name)
{
    // xmlValidateName returns 0 for a valid name; its second argument, 0, refuses blanks around
    // the name.
    return !name.empty() && xmlValidateName(reinterpret_cast<const xmlChar*>(name.c_str()), 0) == 0;
}

// The text without the characters XML cannot hold (controls other than
// tab, line feed and carriage return; U+FFFE and U+FFFF): libxml2 would
// write them as references that no reader, libxml2 included, accepts.
std::string XmlText(const Cy_XString& text)
{
    const std::string bytes = ToUtf8(text);
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so this test cannot cut one
        // apart.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            continue;
        // U+FFFE is EF BF BE and U+FFFF is EF BF BF. Masking the last byte with 0xFE turns both BE
        // and BF into BE, so one comparison catches the two.
        if (c == 0xEF && i + 2 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(bytes[i + 2]) & 0xFE) == 0xBE) {
            // Skips two bytes; the loop's own step skips the third.
            i += 2;
            continue;
        }
        out += char(c);
    }
    return out;
}

bool SameNoCase(const char* value, const Cy_XString& text)
{
    // A missing attribute arrives as null and matches nothing, not even an empty text.
    return value && EqualsNoCase(Utf16(value), Units(text));
}

// The file's bytes; false when it cannot be read or passes the limit.
bool ReadFile(const std::string& path, std::string& bytes)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bytes.clear();
    char chunk[65536];
    bool ok = true;
    while (true) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        // A read interrupted by a signal is repeated, not taken for a failure.
        if (got < 0 && errno == EINTR)
            continue;
        // The limit is tested before appending, so the buffer never grows past it; a file of
        // exactly 16 MiB is still accepted. A negative count is caught first and never reaches the
        // cast to size_t.
        if (got < 0 || bytes.size() + size_t(got) > size_t(Cy_ProfileXml::kMaxProfileBytes)) {
            ok = got == 0;
            break;
        }
        if (got == 0)
            break;
        bytes.append(chunk, size_t(got));
    }
    (void)close(fd);
    return ok;
}

// Writes bytes beside path and renames them over it.
bool ReplaceFile(const std::string& path, const std::string& bytes)
{
    // mkstemp rewrites the X characters in place, so it needs a writable, null-terminated buffer.
    // Keeping the file in the same folder keeps the rename within one file system, where it
    // replaces the target in one step.
    std::vector<char> temporary(path.begin(), path.end());
    const std::string suffix = ".XXXXXX";
    temporary.insert(temporary.end(), suffix.begin(), suffix.end());
    temporary.push_back('\0');
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // The data is flushed before the rename; otherwise a crash could leave the profile's name on a
    // file whose contents never reached the disk.
    const bool complete = WriteAllBytes(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
    (void)close(fd);
    if (!complete || rename(temporary.data(), path.c_str()) != 0) {
        (void)unlink(temporary.data());
        return false;
    }
    return true;
}

// Empty parts are dropped, so "/a//b\c" gives a, b and c. A path of separators alone gives an
// empty list, which both callers refuse.
std::vector<std::string> PathParts(const Cy_XString& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : ToUtf8(path)) {
        if (c == '/' || c == '\\') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

// Tells a missing attribute from an empty one: -1 leaves value untouched, while 0 with an empty
// value means the attribute exists.
int GetAttribute(const Cy_XmlNode& node, const char16_t* name, Cy_XString& value)
{
    if (node.IsNull() || !node.IsHaveAttr(name))
        return -1;
    value.Empty();
    node.GetAttrStr(name, value);
    return 0;
}

int SetAttribute(Cy_XmlNode& node, const char16_t* name, const Cy_XString& value)
{
    if (node.IsNull() || !name || !IsXmlName(Cy_XString(name).ToUtf8String()))
        return -1;
    return node.SetAttrStr(Cy_XString(name).ToUtf8String().c_str(), XmlText(value).c_str()) ? 0 : -1;
}

// Follows the first child of each name and stops with -1 at the first one missing, leaving value
// as it was. An element without text gives 0 and an empty value.
int GetElementValue(const Cy_XmlNode& start, const Cy_XString& path, Cy_XString& value)
{
    const std::vector<std::string> parts = PathParts(path);
    if (start.IsNull() || parts.empty())
        return -1;
    Cy_XmlNode node = start;
    for (const std::string& part : parts) {
        node = Cy_XmlNode(node.GetChild(part.c_str(), 0));
        if (node.IsNull())
            return -1;
    }
    const char* text = node.GetValue();
    value = FromUtf8(text ? text : "");
    return 0;
}

int SetElementValue(const Cy_XmlNode& start, const Cy_XString& path, const Cy_XString& value)
{
    const std::vector<std::string> parts = PathParts(path);
    if (start.IsNull() || parts.empty())
        return -1;
    // All names are checked before any element is created, so a path refused for its last part
    // leaves no new parents in the tree.
    for (const std::string& part : parts)
        if (!IsXmlName(part))
            return -1;
    Cy_XmlNode node = start;
    for (const std::string& part : parts) {
        Cy_XmlNode next(node.GetChild(part.c_str(), 0));
        // Existing elements are reused and only the missing tail is appended: setting "a/b" where
        // a exists adds b alone.
        if (next.IsNull())
            next = Cy_XmlNode(node.AppendChild(part.c_str()));
        if (next.IsNull())
            return -1;
        node = next;
    }
    node.SetValue(XmlText(value).c_str(), 1);
    return 0;
}

}  // namespace

int Cy_ProfileXml::Load(const Cy_XString& key, const Cy_XString& bootstrap, const Cy_XString& fileName)
{
    Cy_XString folder;
    if (Cy_SystemUtil::GetSettingXmlPath(folder) != 0)
        return -1;
    return LoadFile(key, bootstrap, folder + fileName);
}

int Cy_ProfileXml::LoadFile(const Cy_XString& key, const Cy_XString& bootstrap, const Cy_XString& path)
{
    // The node handles refer to the old document, so they are dropped before anything below can
    // free it.
    m_key = m_settings = m_common = Cy_XmlNode();
    m_path = path;
    return LoadPath(key, bootstrap);
}

int Cy_ProfileXml::LoadPath(const Cy_XString& key, const Cy_XString& bootstrap)
{
    const std::string file = ToUtf8(m_path);
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        // Save writes whatever document is loaded, so the previous one must go first; otherwise
        // its settings would land in the new file. The fresh file is then read back like an
        // existing one.
        FreeDoc();
        if (Save() != 0)
            return -1;
    }
    std::string bytes;
    if (!ReadFile(file, bytes))
        return -1;
    if (bytes.empty()) {
        // Rewritten fresh for the next load; this one has nothing to parse.
        FreeDoc();
        (void)Save();
        // Drops the document Save just created, so a failed load leaves none behind.
        FreeDoc();
        return -1;
    }
    return LoadProfileBytes(key, bootstrap, bytes);
}

int Cy_ProfileXml::LoadProfileBytes(const Cy_XString& key, const Cy_XString& bootstrap, const std::string& bytes)
{
    m_key = m_settings = m_common = Cy_XmlNode();
    // The size is tested again because callers may pass bytes that never went through ReadFile.
    if (bytes.empty() || bytes.size() > size_t(kMaxProfileBytes) || !LoadXML(bytes) || !GetRootNode())
        return -1;
    Cy_XmlNode root(GetRootNode());
    // Compared as they were stored, control characters dropped.
    const Cy_XString storedKey = FromUtf8(XmlText(key));
    const Cy_XString storedBootstrap = FromUtf8(XmlText(bootstrap));
    // Both root names are accepted here, and Save renames the root to "lumetra", so a file with
    // the other name changes over at its next save.
    if (root.CompareTag(u"lumetra") == 0 || root.CompareTag(u"kestrelix") == 0) {
        for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child = Cy_XmlNode(child.GetNext())) {
            // Both attributes must match, ignoring case, so one key started from two bootstrap
            // URLs has two separate elements. The first match wins.
            if (child.CompareTag(u"key") == 0 && SameNoCase(child.GetAttrStr("id"), storedKey) &&
                SameNoCase(child.GetAttrStr("jadl"), storedBootstrap)) {
                m_key = child;
                break;
            }
        }
    }
    // The new element exists in memory only until Save. Its attributes go through the same filter
    // as the values compared above; otherwise a key with a control character would never be found
    // again and each load would add another element.
    if (m_key.IsNull()) {
        m_key = Cy_XmlNode(root.AppendChild("key"));
        m_key.SetAttrStr("id", XmlText(key).c_str());
        m_key.SetAttrStr("jadl", XmlText(bootstrap).c_str());
    }
    // These two are shared by all keys in the file and are created when absent, so the setters
    // have a node to write to after a successful load.
    m_settings = Cy_XmlNode(root.GetChild("settings", 0));
    if (m_settings.IsNull())
        m_settings = Cy_XmlNode(root.AppendChild("settings"));
    m_common = Cy_XmlNode(root.GetChild("common", 0));
    if (m_common.IsNull())
        m_common = Cy_XmlNode(root.AppendChild("common"));
    return m_key.IsNull() || m_settings.IsNull() || m_common.IsNull() ? -1 : 0;
}

// Needs a path, so it fails after Close and on a profile filled only by LoadProfileBytes. With no
// document loaded it creates one, which is how LoadPath makes a new file.
int Cy_ProfileXml::Save()
{
    if (m_path.IsEmpty())
        return -1;
    if (!GetDocument() && !CreateLibXml2())
        return -1;
    Cy_XmlNode root(GetRootNode());
    if (root.IsNull())
        return -1;
    root.SetName("lumetra");
    std::string bytes;
    // The text is built in memory first, so a failure here leaves the file on disk untouched.
    if (!SaveXML(bytes, "utf-8", 1))
        return -1;
    return ReplaceFile(ToUtf8(m_path), bytes) ? 0 : -1;
}

// Changes not yet saved are lost. The accessors then return -1, as the nodes they work on are
// null.
int Cy_ProfileXml::Close()
{
    m_key = m_settings = m_common = Cy_XmlNode();
    FreeDoc();
    m_path.Empty();
    return 0;
}

int Cy_ProfileXml::GetPrivateSettingValue(const char16_t* name, Cy_XString& value) const
{
    return GetAttribute(m_key, name, value);
}

// Changes the loaded tree only, as the other setters do; Save must follow for the value to reach
// the file.
int Cy_ProfileXml::SetPrivateSettingValue(const char16_t* name, const Cy_XString& value)
{
    return SetAttribute(m_key, name, value);
}

int Cy_ProfileXml::GetPublicSettingValue(const char16_t* name, Cy_XString& value) const
{
    return GetAttribute(m_settings, name, value);
}

int Cy_ProfileXml::SetPublicSettingValue(const char16_t* name, const Cy_XString& value)
{
    return SetAttribute(m_settings, name, value);
}

int Cy_ProfileXml::GetPrivateProfileValue(const Cy_XString& path, Cy_XString& value) const
{
    return GetElementValue(m_key, path, value);
}

int Cy_ProfileXml::SetPrivateProfileValue(const Cy_XString& path, const Cy_XString& value)
{
    return SetElementValue(m_key, path, value);
}

// Public profile values live under the common element, whereas public settings are attributes of
// the settings element, so the same name in both does not collide.
int Cy_ProfileXml::GetPublicProfileValue(const Cy_XString& path, Cy_XString& value) const
{
    return GetElementValue(m_common, path, value);
}

int Cy_ProfileXml::SetPublicProfileValue(const Cy_XString& path, const Cy_XString& value)
{
    return SetElementValue(m_common, path, value);
}

}  // namespace lumrt
