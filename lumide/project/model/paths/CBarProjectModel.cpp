// The project paths and service URLs of CBarProjectModel. Prefixes match
// exactly (they are the services' labels); folders compare without case,
// ASCII only, as the project's paths are compared everywhere.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::project {

// m_tree is bound to what m_ownTree holds, so the class must declare m_ownTree first: members are
// initialised in declaration order, not in the order written here.
CBarProjectModel::CBarProjectModel() : m_ownTree(std::make_unique<CQDFilterTreeModel>()), m_tree(*m_ownTree) {}

CBarProjectModel::CBarProjectModel(CQDFilterTreeModel& tree) : m_tree(tree) {}

namespace {


std::string Slashed(const char* text)
{
    // Null reads as empty text, so callers can pass optional strings straight in.
    std::string out = text ? text : "";
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}

void EndWithSlash(std::string& text)
{
    // Empty text becomes "/", the root. A caller for whom empty means "no folder" has to test for
    // that first, as GetProjectFolder does.
    if (text.empty() || text.back() != '/')
        text += '/';
}

Cy_XString FullPathOf(const CTiFileItem* item)
{
    // A missing item and an item without a file both give an empty path.
    return item && item->GetFile() ? item->GetFile()->GetFileFullPath() : Cy_XString();
}

// A reference made absolute against base, with "/" throughout.
std::string Absolute(const char* reference, const Cy_XString& base)
{
    Cy_XString path(Slashed(reference).c_str());
    // The call rewrites path in place. Slashes are turned again afterwards because base may have
    // brought in backslashes of its own.
    CTiFile::GetAbsolutePath(path, base);
    return Slashed(path.GetString());
}

} // namespace

void CBarProjectModel::SetProjectFolder(const char* folder)
{
    std::string text = Slashed(folder);
    // The size test keeps a lone "/" as the root folder, while "/p/a//" is cut to "/p/a".
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    m_projectFolder = text.c_str();
}

Cy_XString& CBarProjectModel::GetProjectFolder(Cy_XString& out, bool trailing) const
{
    std::string text = m_projectFolder.GetString();
    // An unset folder stays empty even with trailing; a "/" added here would point at the root of
    // the disk.
    if (trailing && !text.empty())
        EndWithSlash(text);
    out = text.c_str();
    return out;
}

Cy_XString& CBarProjectModel::GetTypeDefinitionPath(Cy_XString& out) const
{
    out = FullPathOf(m_typedefItem);
    return out;
}

Cy_XString& CBarProjectModel::GetGlobalVariablesPath(Cy_XString& out) const
{
    out = FullPathOf(m_globalvarsItem);
    return out;
}

HTREEITEM CBarProjectModel::FindTopItemByText(const char* text) const
{
    HTREEITEM root = m_tree.GetRootItem();
    if (!root || !text)
        return nullptr;
    // Looks at the direct children of the root only, and the first service item with that exact
    // text wins.
    for (HTREEITEM child = m_tree.GetChildItem(root); child; child = m_tree.GetNextSiblingItem(child))
        if (m_tree.GetItemType(child) == kItemService && std::string(m_tree.GetItemText(child).GetString()) == text)
            return child;
    return nullptr;
}

int CBarProjectModel::ResolveServiceUrl(const char* url, Cy_XString* out, const char* base) const
{
    std::string text = url ? url : "";
    size_t colons = text.find("::");
    Cy_XString typedefPath = FullPathOf(m_typedefItem);
    std::string resolved;
    // A service URL needs a non-empty prefix and a type definition item. "::a.js", or "svc::a.js"
    // while no type definition is loaded, goes to the else branch as a plain path.
    if (colons != std::string::npos && colons > 0 && m_typedefItem) {
        CTiObject* object = ServiceObject(text.substr(0, colons).c_str());
        // An unknown prefix leaves out as it was, so callers must look at the result before using
        // it.
        if (!object)
            return 0;
        // One separator between the folder and the file, whether the
        // folder exists or not.
        resolved = Absolute(object->GetAttrStr("url"), typedefPath);
        EndWithSlash(resolved);
        // Skips both colons: in "svc::a.js" they start at 3, so the file is taken from 5. With the
        // folder "/p/form" the result is "/p/form/a.js".
        resolved += Slashed(text.substr(colons + 2).c_str());
    } else {
        // Only a plain path uses the caller's base; a service URL is resolved against the type
        // definition whatever base says.
        resolved = Absolute(text.c_str(), base ? Cy_XString(base) : typedefPath);
    }
    if (out)
        *out = resolved.c_str();
    // Success means the text could be resolved. The disk is not looked at, so the file may not
    // exist.
    return 1;
}

Cy_XString CBarProjectModel::ServiceFolderOf(_xmlNode* service) const
{
    const std::string url = AttributeOf(service, "url");
    // Without a type definition path there is no base for Absolute, so the url is resolved through
    // AbsoluteInProject instead.
    if (!m_typedefItem || FullPathOf(m_typedefItem).IsEmpty())
        return AbsoluteInProject(url.c_str());
    return Cy_XString(Absolute(url.c_str(), FullPathOf(m_typedefItem)).c_str());
}

CTiObject* CBarProjectModel::ServiceObject(const char* prefix) const
{
    HTREEITEM service = FindTopItemByText(prefix);
    return service ? m_tree.GetItemData(service) : nullptr;
}

int CBarProjectModel::GetServiceFolder(const char* prefix, Cy_XString* out) const
{
    if (out)
        *out = "";
    CTiObject* object = ServiceObject(prefix);
    if (!object)
        return 0;
    if (out)
        *out = ServiceFolderOf(object->GetNode());
    return 1;
}

int CBarProjectModel::GetServiceUrlAttr(const char* prefix, Cy_XString* out) const
{
    CTiObject* object = ServiceObject(prefix);
    if (!object)
        return 0;
    // The attribute as written, not resolved; GetServiceFolder gives the absolute folder.
    if (out)
        *out = object->GetAttrStr("url");
    return 1;
}

int CBarProjectModel::GetServicePrefixOfFolder(const char* path, Cy_XString* out) const
{
    if (out)
        *out = "";
    std::string folder = Slashed(path);
    size_t slash = folder.rfind('/');
    // Keeps the last slash: "/p/form/a.js" gives "/p/form/". A folder must therefore be passed
    // with its trailing slash, or its own name is cut off as if it were a file. A path without a
    // slash gives "", which matches no service, as each service folder below ends with "/".
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    _xmlNode* services = m_typedefItem ? GetOrAppendChild(m_typedefItem->GetNode(), "Services", 0, false) : nullptr;
    if (!services)
        return 0;
    Cy_XString typedefPath = FullPathOf(m_typedefItem);
    for (_xmlNode* child = services->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        xmlChar* url = xmlGetProp(child, BAD_CAST "url");
        std::string serviceFolder = Absolute(url ? reinterpret_cast<const char*>(url) : "", typedefPath);
        // xmlGetProp returns a copy the caller must free; serviceFolder already holds its own text
        // by now.
        if (url)
            xmlFree(url);
        EndWithSlash(serviceFolder);
        // The whole folder has to match, so a file in "/p/form/sub/" does not belong to a service
        // at "/p/form/". When two services share a folder, the first in document order is taken.
        if (CompareStrNoCase(serviceFolder.c_str(), folder.c_str()) != 0)
            continue;
        xmlChar* prefix = xmlGetProp(child, BAD_CAST "prefixid");
        if (out)
            *out = prefix ? reinterpret_cast<const char*>(prefix) : "";
        if (prefix)
            xmlFree(prefix);
        return 1;
    }
    return 0;
}

int CBarProjectModel::MakeServiceUrl(const char* path, Cy_XString* out) const
{
    std::string text = Slashed(path);
    size_t slash = text.rfind('/');
    std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    Cy_XString prefix;
    // A path ending in a slash has no file name and is refused. On failure out keeps its old
    // value.
    if (name.empty() || !GetServicePrefixOfFolder(text.c_str(), &prefix))
        return 0;
    if (out)
        *out = (std::string(prefix.GetString()) + "::" + name).c_str();
    return 1;
}

Cy_XString& CBarProjectModel::GetSelectedItemPath(Cy_XString& out) const
{
    out = "";
    HTREEITEM item = m_tree.GetSelectedItem();
    CTiObject* object = item ? m_tree.GetItemData(item) : nullptr;
    if (!object)
        return out;
    int type = m_tree.GetItemType(item);
    // The path of a folder below a service is put together upwards from the item texts. For "b"
    // inside "a" inside a service at "/p/form", relative grows from "b" to "a/b" and the result is
    // "/p/form/a/b/".
    if (type == kItemServiceFolder) {
        std::string relative = m_tree.GetItemText(item).GetString();
        for (HTREEITEM parent = m_tree.GetParentItem(item); parent; parent = m_tree.GetParentItem(parent)) {
            if (!m_tree.GetItemData(parent))
                break;
            int parentType = m_tree.GetItemType(parent);
            if (parentType == kItemServiceFolder) {
                relative = std::string(m_tree.GetItemText(parent).GetString()) + "/" + relative;
            } else if (parentType == kItemService) {
                Cy_XString folder;
                GetServiceFolder(m_tree.GetItemText(parent), &folder);
                std::string text = folder.GetString();
                EndWithSlash(text);
                out = (text + relative + "/").c_str();
                return out;
            }
        }
        // Reached when the walk meets no service, either at the top of the tree or at a parent
        // without data; the result is then just the joined folder names.
        out = relative.c_str();
        return out;
    }
    if (type == kItemService) {
        GetServiceFolder(m_tree.GetItemText(item), &out);
        return out;
    }
    auto* file = dynamic_cast<CTiFileItem*>(object);
    // An item that is not a file itself, such as an element inside one, answers with the path of
    // the file item it reports. If that is null too, the cast stays null and FullPathOf gives an
    // empty path.
    if (!file)
        file = dynamic_cast<CTiFileItem*>(object->GetFileItem());
    out = FullPathOf(file);
    return out;
}

} // namespace lumide::project
