// The profile file's lock, read, parse and replacement (see
// Cy_ProfileFile_p.h).
#include "PlatformLib/App/Cy_ProfileFile_p.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "PlatformLib/App/Cy_AppFolders_p.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Cy_ProfileFile {

namespace {

// The profile's root name holds a blank, which no XML name may; the reader
// parses the root under this stand-in and gives the element its own name
// back before anyone looks at it.
constexpr const char* kParsedRootName = "lumetra_platform";

// Each tag of the root as the profile writes it, "<lumetra platform" or
// "</lumetra platform" followed by '>', '/' or white space, in any case.
void MapRootTags(std::string& text)
{
    const size_t nameLength = std::strlen(kRootName);
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '<')
            continue;
        const size_t start = at + 1 + (at + 1 < text.size() && text[at + 1] == '/' ? 1 : 0);
        if (start + nameLength >= text.size() || strncasecmp(text.c_str() + start, kRootName, nameLength) != 0)
            continue;
        const char next = text[start + nameLength];
        if (next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\r' || next == '\n')
            text.replace(start, nameLength, kParsedRootName);
    }
}

}  // namespace

Lock::Lock(const std::string& profile)
{
    const std::string path = profile + ".lock";
    m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd >= 0) {
        while (flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

Lock::~Lock()
{
    if (m_fd >= 0)
        close(m_fd);
}

std::string SystemPathOf(const Cy_XString& path)
{
    return CySystemPath(path.GetString());
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

int Read(const std::string& path, std::string& bytes)
{
    return Cy_AppFolders::ReadSmallFile(path, kMaxBytes, bytes);
}

int32_t Replace(const std::string& path, const std::string& bytes)
{
    const std::string folder = FolderOf(path);
    Cy_Dir::MakeDir(folder.c_str());
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    bool ok = fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += size_t(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && rename(name.data(), path.c_str()) == 0)
        return 0;
    unlink(name.data());
    return -1;
}

void KeepAside(const std::string& path)
{
    (void)rename(path.c_str(), (path + ".bad").c_str());
}

bool Parse(std::string bytes, Cy_XmlDoc& doc)
{
    MapRootTags(bytes);
    if (bytes.size() > size_t(std::numeric_limits<int>::max()) || !doc.LoadXML(bytes.c_str(), int(bytes.size())))
        return false;
    Cy_XmlNode root(doc.GetRootNode());
    if (root.IsNull())
        return false;
    if (EqualNoCase(root.GetName(), kParsedRootName))
        root.SetName(Cy_XString(kRootName));
    return true;
}

std::string Encode(const Cy_XString& text)
{
    const Cy_AString bytes = text.ConvertCodePageTo(65001);
    std::string out("\xEF\xBB\xBF");
    out.append(bytes.GetString(), size_t(bytes.GetLength()));
    return out;
}

_xmlNode* FindRecord(const Cy_XmlNode& root, const Cy_XString& key, const Cy_XString& jadl)
{
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.MoveToNext()) {
        if (EqualNoCase(child.GetName(), "key") && Attr(child, "id").CompareNoCase(key.GetString()) == 0 &&
            Attr(child, "jadl").CompareNoCase(jadl.GetString()) == 0)
            return child.GetNode();
    }
    return nullptr;
}

_xmlNode* FindKeyElement(const Cy_XmlNode& root, const Cy_XString& key, const Cy_XString& jadl)
{
    return EqualNoCase(root.GetName(), kRootName) ? FindRecord(root, key, jadl) : nullptr;
}

_xmlNode* FindChild(const Cy_XmlNode& parent, const char* name)
{
    for (Cy_XmlNode child(parent.GetFirstChild()); !child.IsNull(); child.MoveToNext()) {
        if (EqualNoCase(child.GetName(), name))
            return child.GetNode();
    }
    return nullptr;
}

Cy_XString Attr(const Cy_XmlNode& node, const char* name)
{
    const char* value = node.GetAttrStr(name);
    return Cy_XString(value ? value : "");
}

bool EqualNoCase(const char* a, const char* b)
{
    return strcasecmp(a ? a : "", b ? b : "") == 0;
}

}  // namespace Cy_ProfileFile
