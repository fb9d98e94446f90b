// The info file (CHarvestInfo.h).
#include "info/CHarvestInfo.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <cstdlib>
#include <libxml/tree.h>
#include <strings.h>
#include <sys/stat.h>

namespace lumvcsharvest {

namespace {

// Keeps an XML document that ties local paths to Harvest item ids, and moves it between memory and
// one file in the project folder. SetRootPath comes first: without a path Load and Save return 0,
// and no folder can be found. Folder lookups start at the Repository entry, descend through the
// Dir entries and append those the lookup callback can supply, so a search may change the
// document. Such changes reach the disk when Save runs.
constexpr const char* kFileName = "HarvestInfo.qd";

bool IsNamed(const _xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && node->name &&
           ::strcasecmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// The first sibling from child on whose "url" is path.
Cy_XmlNode FindByUrl(_xmlNode* child, const std::string& path)
{
    for (_xmlNode* node = child; node; node = node->next) {
        // libxml2 keeps the white space between elements as text nodes, which have no url to
        // compare.
        if (node->type != XML_ELEMENT_NODE)
            continue;
        Cy_XmlNode entry(node);
        const char* url = entry.GetAttrStr("url");
        if (url && path == url)
            return entry;
    }
    return Cy_XmlNode();
}

}  // namespace

Cy_XmlNode FirstNamed(_xmlNode* child, const char* name)
{
    for (_xmlNode* node = child; node; node = node->next)
        if (IsNamed(node, name))
            return Cy_XmlNode(node);
    return Cy_XmlNode();
}

std::string AttributeOf(const Cy_XmlNode& node, const char* name)
{
    // A null node reads like a missing attribute, so callers can pass a lookup's result on
    // unchecked.
    const char* value = node.IsNull() ? nullptr : node.GetAttrStr(name);
    return value ? value : "";
}

void CHarvestInfo::SetRootPath(const std::string& folder)
{
    m_rootPath = folder;
    // FindFolderNode compares paths exactly, so "/w/app//" has to become "/w/app"; a lone "/"
    // stays.
    while (m_rootPath.size() > 1 && m_rootPath.back() == '/')
        m_rootPath.pop_back();
    m_filePath = m_rootPath.empty() ? std::string() : m_rootPath + "/" + kFileName;
}

int CHarvestInfo::StartDocument()
{
    if (!m_document.CreateLibXml2())
        return 0;
    Cy_XmlNode root(m_document.GetRootNode());
    // Load accepts no other root name, so a saved new document can be read back.
    root.SetName(Cy_XString("HarvestInfo"));
    root.AddAttrStr("version", "1.0");
    return 1;
}

int CHarvestInfo::Load()
{
    if (m_filePath.empty())
        return 0;
    struct stat info {};
    if (::stat(m_filePath.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        if (info.st_size > kMaxFileSize) {
            // Dropping the document held makes the root check below start a new one.
            m_document.FreeDoc();
        } else {
            Cy_Buffer buffer;
            // A file that can't be read, or is empty, leaves the document held untouched; it is
            // freed only once there are bytes to replace it.
            if (CTiFile::ReadFile(m_filePath.c_str(), buffer) > 0) {
                m_document.FreeDoc();
                const Cy_XString text = buffer.ToString(0xFFFFFFFFu);
                if (m_document.LoadXML(text.GetString(), text.GetLength())) {
                    _xmlNode* root = m_document.GetRootNode();
                    if (!IsNamed(root, "HarvestInfo"))
                        return 0;
                }
            }
        }
    }
    if (m_document.GetRootNode())
        return 1;
    return StartDocument();
}

int CHarvestInfo::Save()
{
    if (m_filePath.empty())
        return 0;
    Cy_XString text;
    if (!SaveDOM(&m_document, text))
        return 0;
    CTiFile::WriteFile(m_filePath.c_str(), text, 65001);
    return 1;
}

Cy_XmlNode CHarvestInfo::GetRepositoryNode() const
{
    _xmlNode* root = m_document.GetRootNode();
    return root ? FirstNamed(root->children, "Repository") : Cy_XmlNode();
}

Cy_XmlNode CHarvestInfo::AddRepositoryNode(const std::string& id)
{
    Cy_XmlNode root(m_document.GetRootNode());
    if (root.IsNull())
        return Cy_XmlNode();
    // No search for an existing entry is made here; GetRepositoryNode returns the first one, so a
    // second would stay hidden behind it.
    Cy_XmlNode entry(root.AppendChild("Repository"));
    entry.AddAttrStr("id", id.c_str());
    return entry;
}

Cy_XmlNode CHarvestInfo::FindFileNode(const Cy_XmlNode& dir, const std::string& path) const
{
    if (dir.IsNull())
        return Cy_XmlNode();
    Cy_XmlNode first = FirstNamed(dir.GetNode()->children, "File");
    return first.IsNull() ? first : FindByUrl(first.GetNode(), path);
}

int CHarvestInfo::RemoveFileNode(Cy_XmlNode& dir, const std::string& path)
{
    Cy_XmlNode entry = FindFileNode(dir, path);
    if (entry.IsNull())
        return 0;
    return dir.RemoveChild(entry.GetNode()) ? 1 : 0;
}

Cy_XmlNode CHarvestInfo::FindFolderNode(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || m_rootPath.empty())
        return Cy_XmlNode();
    Cy_XmlNode container;
    if (path == m_rootPath)
        container = GetRepositoryNode();
    else if (path.size() > m_rootPath.size())
        container = FindFolderNode(path.substr(0, slash));
    if (container.IsNull())
        return container;
    Cy_XmlNode first = FirstNamed(container.GetNode()->children, "Dir");
    if (!first.IsNull()) {
        Cy_XmlNode found = FindByUrl(first.GetNode(), path);
        if (!found.IsNull())
            return found;
    }
    const std::string parent = AttributeOf(container, "id");
    if (!m_lookup)
        return Cy_XmlNode();
    // The parent's id and the last path part name the folder to the server; an empty id is sent as
    // 0.
    const int64_t id = m_lookup(std::strtoll(parent.c_str(), nullptr, 10), path.substr(slash + 1));
    if (id == -1)
        return Cy_XmlNode();
    // The new entry answers later searches without a query, while an unknown folder leaves nothing
    // behind and is asked for again.
    Cy_XmlNode entry(container.AppendChild("Dir"));
    entry.AddAttrStr("id", std::to_string(id).c_str());
    entry.AddAttrStr("url", path.c_str());
    return entry;
}

}  // namespace lumvcsharvest
