// The project file collector.
#include "lumide/build/core/CQdProjectFileCollector.h"

#include "lumide/build/core/BuildFiles.h"
#include "lumide/build/core/BuildXml.h"
#include "lumide/project/model/lookup/ProjectXml.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>

namespace lumide::build {

namespace {

// Chains of files referring to further files deeper than this are cut
// (each level is a distinct file, so only a generated tree gets here).
constexpr int kMaxDepth = 200;

bool Holds(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Only these four kinds are opened and searched for further references. A file of another kind,
// such as an image, is listed in the result but never read.
bool IsScannedKind(const std::string& path)
{
    const std::string extension = ExtensionOf(path);
    return extension == "xml" || extension == "jfdl" || extension == "jadl" || extension == "jprj";
}

std::string ValueOf(xmlAttr* attribute)
{
    // The last argument has libxml2 put the contents of entity references into the text. The
    // string is the caller's to free and may be null for an empty attribute, hence the copy before
    // xmlFree.
    xmlChar* text = xmlNodeListGetString(attribute->doc, attribute->children, 1);
    std::string value = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return value;
}


// "::" after the first character: a service reference.
size_t ServiceSeparator(const std::string& reference)
{
    // The search starts at the second character, so a reference beginning with "::" has no prefix
    // and is treated as a plain path.
    const size_t at = reference.find("::", 1);
    return reference.empty() ? std::string::npos : at;
}

}  // namespace

// Clears what an earlier call learned, since services, images and scanned files belong to one
// start file. Results are appended to the caller's list, and files already in it are neither added
// nor followed.
int CQdProjectFileCollector::Collect(const std::string& path, std::vector<std::string>& result)
{
    m_services.clear();
    m_images.clear();
    m_scanned.clear();
    m_servicesLoaded = m_imagesLoaded = false;
    m_depth = 0;
    return CollectFile(path, result);
}

int CQdProjectFileCollector::CollectFile(const std::string& path, std::vector<std::string>& result)
{
    // The start file is at depth 0. A file found at the depth limit is still listed by
    // CollectRoot, but not opened here.
    if (!IsScannedKind(path) || m_depth >= kMaxDepth)
        return 0;
    project::ProjectDocument document(path.c_str());
    return CollectRoot(document.Root(), path, result);
}

// Works on text in memory; path only decides the kind, the folder for relative references and the
// entry in m_scanned. A file referring back to path therefore does not cause its copy on disk to
// be scanned.
int CQdProjectFileCollector::CollectText(const std::string& text, const std::string& path,
                                         std::vector<std::string>& result)
{
    m_services.clear();
    m_images.clear();
    m_scanned.clear();
    m_servicesLoaded = m_imagesLoaded = false;
    m_depth = 0;
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    // The size limit also keeps the cast to int in range.
    if (text.size() > kMaxReadBytes || !IsScannedKind(path) ||
        document->LoadXML(text.data(), static_cast<int>(text.size())) != 1)
        return 0;
    return CollectRoot(document->GetRootNode(), path, result);
}

int CQdProjectFileCollector::CollectRoot(_xmlNode* root, const std::string& path, std::vector<std::string>& result)
{
    if (!root)
        return 0;
    // Services must be loaded before images, because image urls may have a service prefix that
    // Resolve looks up in m_services. Each flag is set only when a definition was really found, so
    // a start file without one leaves the search to the files it leads to.
    if (!m_servicesLoaded)
        LoadTypeDefinition(root, path);
    if (!m_imagesLoaded)
        LoadGlobalVariables(root, path);
    std::vector<std::string> found;
    if (!Holds(m_scanned, path)) {
        Scan(root, path, found);
        m_scanned.push_back(path);
    }
    ++m_depth;
    for (const std::string& file : found) {
        if (Holds(result, file))
            continue;
        // Added before it is followed, which ends cycles: if A refers to B and B to A, A is listed
        // once, and its second visit finds it in m_scanned and yields nothing.
        result.push_back(file);
        CollectFile(file, result);
    }
    --m_depth;
    return 1;
}

// Finds the named definition either as the root itself or through the url of the root's child of
// that name, then calls use with its root and its file. The file matters because relative urls
// inside a definition are resolved against the definition's folder. The node belongs to a local
// document, so use must copy what it keeps.
template <typename Use>
void CQdProjectFileCollector::WithDefinition(_xmlNode* root, const std::string& path, const char* name, Use use)
{
    if (project::IsElementNamedNoCase(root, name)) {
        use(root, path);
        return;
    }
    if (!project::IsElementNamedNoCase(root, "Project") && !project::IsElementNamedNoCase(root, "ADL") &&
        !project::IsElementNamedNoCase(root, "FDL"))
        return;
    const std::string url = project::AttributeOf(FirstChildNoCase(root, name), "url");
    // A url with a service prefix is not followed, as the services may not be loaded yet.
    if (!FirstChildNoCase(root, name) || url.empty() || ServiceSeparator(url) != std::string::npos)
        return;
    const std::string file = AbsoluteAgainst(FolderOf(path), url);
    project::ProjectDocument document(file.c_str());
    if (_xmlNode* used = document.Root())
        use(used, file);
}

void CQdProjectFileCollector::LoadTypeDefinition(_xmlNode* root, const std::string& path)
{
    WithDefinition(root, path, "TypeDefinition", [this](_xmlNode* definition, const std::string& file) {
        _xmlNode* services = FirstChildNoCase(definition, "Services");
        for (_xmlNode* service = services ? services->children : nullptr; service; service = service->next) {
            if (!project::IsElementNamedNoCase(service, "Service"))
                continue;
            const std::string prefix = project::AttributeOf(service, "prefixid");
            const std::string url = project::AttributeOf(service, "url");
            if (prefix.empty() || url.empty())
                continue;
            std::string folder = AbsoluteAgainst(FolderOf(file), url);
            // Resolve appends the rest of a reference directly, so the folder must end with "/".
            // Prefix "Base" with url "./forms" in "/p/types.xml" becomes "/p/forms/", and
            // "Base::main.jfdl" then gives "/p/forms/main.jfdl".
            if (folder.back() != '/')
                folder += '/';
            m_services.emplace_back(prefix, folder);
        }
        // Set even when no service was listed, so the definition is not read again for each file.
        m_servicesLoaded = true;
    });
}

void CQdProjectFileCollector::LoadGlobalVariables(_xmlNode* root, const std::string& path)
{
    WithDefinition(root, path, "GlobalVariables", [this](_xmlNode* globals, const std::string& file) {
        for (_xmlNode* images = globals->children; images; images = images->next) {
            if (!project::IsElementNamedNoCase(images, "Images"))
                continue;
            for (_xmlNode* image = images->children; image; image = image->next) {
                if (!project::IsElementNamedNoCase(image, "Image"))
                    continue;
                const std::string id = project::AttributeOf(image, "id");
                const std::string url = project::AttributeOf(image, "url");
                if (id.empty() || url.empty())
                    continue;
                std::string resolved = Resolve(url, file);
                // An image whose service prefix is unknown resolves to "" and is left out.
                if (!resolved.empty())
                    m_images.emplace_back(id, std::move(resolved));
            }
        }
        m_imagesLoaded = true;
    });
}

std::string CQdProjectFileCollector::Resolve(const std::string& reference, const std::string& path) const
{
    const size_t separator = ServiceSeparator(reference);
    if (separator == std::string::npos)
        return AbsoluteAgainst(FolderOf(path), reference);
    const std::string prefix = reference.substr(0, separator);
    // The first service with the prefix wins when two share it; an unknown prefix gives "".
    for (const auto& [id, folder] : m_services)
        if (id == prefix)
            return folder + Slashed(reference.substr(separator + 2));
    return {};
}

// Tries the reference as a file first and as an image id second. With no file "/p/logo" but an
// image "logo" stored as "/p/img/logo.png", the image file is added. A reference that matches
// neither is dropped silently.
void CQdProjectFileCollector::Check(const std::string& reference, const std::string& path,
                                    std::vector<std::string>& found)
{
    const std::string resolved = Resolve(reference, path);
    if (IsFile(resolved) && !Holds(found, resolved)) {
        found.push_back(resolved);
        return;
    }
    for (const auto& [id, file] : m_images)
        if (id == reference) {
            if (IsFile(file) && !Holds(found, file))
                found.push_back(file);
            return;
        }
}

void CQdProjectFileCollector::Scan(_xmlNode* element, const std::string& path, std::vector<std::string>& found)
{
    static constexpr const char* kOpen = "URL('";
    static constexpr const char* kClose = "')";
    for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        const char* name = reinterpret_cast<const char*>(attribute->name);
        const std::string value = ValueOf(attribute);
        if (value.empty())
            continue;
        if (std::strcmp(name, "style") == 0) {
            // A style may hold several references, so each is taken in turn. In "URL('a.png')
            // URL('b.png')" the first runs from 5 to 10 and the search goes on at 12. An unclosed
            // one ends the loop.
            for (size_t at = value.find(kOpen); at != std::string::npos; at = value.find(kOpen, at)) {
                const size_t start = at + std::strlen(kOpen);
                const size_t end = value.find(kClose, start);
                if (end == std::string::npos)
                    break;
                if (end > start)
                    Check(value.substr(start, end - start), path, found);
                at = end + std::strlen(kClose);
            }
        } else if (std::strcmp(name, "url") == 0 || std::strcmp(name, "formurl") == 0) {
            // These attributes hold the bare reference, without the URL('...') wrapping.
            Check(value, path, found);
        } else if (const size_t at = value.find(kOpen); at != std::string::npos) {
            const size_t start = at + std::strlen(kOpen);
            const size_t end = value.find(kClose, start);
            // Other attributes give only their first reference, and a missing close takes the rest
            // of the value.
            const std::string reference = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!reference.empty())
                Check(reference, path, found);
        }
    }
    for (_xmlNode* child = element->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            Scan(child, path, found);
}

}  // namespace lumide::build
