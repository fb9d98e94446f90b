// PreviewTemplate: writing, reading and deleting the preview template's
// file, and finding its entries.
#include "lumide/views/css/preview/PreviewTemplate.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/resources/ModelResources.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace lumide::css {

namespace {

// Brings the preview template from the linked-in resource into a parsed document and answers
// lookups in it. Load sends the resource through a short-lived file, first in the install folder
// and then in the cache folder, and passes the bytes to LoadText, which parses them and sets
// m_root. The lookups start at m_root and return null nodes when nothing is loaded or nothing
// fits, so callers need no separate check that a template was loaded.
Cy_XmlNode ChildElement(const Cy_XmlNode& parent, const char* name)
{
    if (parent.IsNull())
        return Cy_XmlNode();
    for (_xmlNode* at = parent.GetFirstChild(); at; at = Cy_XmlNode(at).GetNext()) {
        const Cy_XmlNode child(at);
        const char* childName = child.GetName();
        if (childName && std::strcmp(childName, name) == 0)
            return child;
    }
    return Cy_XmlNode();
}

// Writes the resource to `path` (its folder made first), reads it back
// into `bytes` and deletes the file whatever happened.
bool ThroughFile(const std::string& path, Cy_Buffer& bytes)
{
    // The error_code overloads keep a file system failure from throwing. A folder that cannot be
    // made is not reported here; success is judged by the result of EnsureResourceFile alone,
    // where only 1 counts.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const int read = EnsureResourceFile(path.c_str(), static_cast<uint16_t>(kResCssPreviewTemplate), &bytes, 0,
                                        kTiResourceHtml);
    std::filesystem::remove(path, ignored);
    return read == 1;
}

}  // namespace

std::string PreviewTemplate::TemplatePath(const std::string& folder)
{
    // The join keeps one separator however the folder ends.
    std::string path = folder;
    // With process id 4711, both "/opt/ide" and "/opt/ide//" give
    // "/opt/ide/lumetra_CssPreview_templ.4711.xml".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path + "/lumetra_CssPreview_templ." + std::to_string(static_cast<long>(getpid())) + ".xml";
}

std::string PreviewTemplate::CacheFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    std::string base;
    // A variable set to an empty string counts as unset. With HOME as "/home/u" the result is then
    // "/home/u/.cache/lumetra/14"; with neither variable it is "/tmp/lumetra/14".
    if (cache && *cache)
        base = cache;
    else if (const char* home = std::getenv("HOME"))
        base = std::string(home) + "/.cache";
    else
        base = "/tmp";
    return base + "/lumetra/14";
}

bool PreviewTemplate::Load(const std::string& installFolder)
{
    // Cleared before anything can fail, so a failed reload does not leave the entries of the
    // earlier template behind.
    m_doc = nullptr;
    m_root = Cy_XmlNode();
    Cy_Buffer bytes;
    if (!ThroughFile(TemplatePath(installFolder), bytes) && !ThroughFile(TemplatePath(CacheFolder()), bytes))
        return false;
    return LoadText(std::string(reinterpret_cast<const char*>(bytes.GetData()), static_cast<size_t>(bytes.GetLength())));
}

bool PreviewTemplate::LoadText(const std::string& bytes)
{
    m_root = Cy_XmlNode();
    m_doc = Cy_ObjectPtrT<Cy_XmlDoc>::Fresh(new Cy_XmlDoc());
    // Text that parses but yields no root element is a failure too, so true guarantees that m_root
    // is set.
    if (!m_doc->LoadXML(bytes.c_str(), static_cast<int>(bytes.size())) || !m_doc->GetRootNode()) {
        m_doc = nullptr;
        return false;
    }
    m_root = Cy_XmlNode(m_doc->GetRootNode());
    return true;
}

Cy_XmlNode PreviewTemplate::GetPreCreateObjects() const { return ChildElement(m_root, "PreCreateObject"); }

Cy_XmlNode PreviewTemplate::FindComponent(const Cy_XString& typeName) const
{
    const Cy_XmlNode components = ChildElement(m_root, "Components");
    if (components.IsNull())
        return Cy_XmlNode();
    // The first entry wins when two share an id.
    for (_xmlNode* at = components.GetFirstChild(); at; at = Cy_XmlNode(at).GetNext()) {
        const Cy_XmlNode entry(at);
        const char* id = entry.GetAttrStr("id");
        if (id && std::strcmp(entry.GetName(), "Component") == 0 && typeName == id)
            return entry;
    }
    return Cy_XmlNode();
}

}  // namespace lumide::css
