// The device and OS catalogue of OsDeviceCatalogue.h.
#include "lumide/wizards/core/screen/OsDeviceCatalogue.h"

#include "lumide/wizards/core/screen/ScreenDataFiles.h"
#include "lumide/resources/ModelResources.h"

#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstdlib>

namespace lumide::wizards {

namespace {

// A version text as a decimal number; missing or no number gives 0.
double VersionOf(_xmlNode* root)
{
    const char* text = Cy_XmlNode(root).GetAttrStr("version");
    return text ? std::strtod(text, nullptr) : 0.0;
}

// The kit's upgrade drops an old `Os` section, which other readers of the
// catalogue still read: it is set aside under another name while the
// upgrade runs and takes its name back in its place.
constexpr char kKeptOsName[] = "lumide.keptOs";

int UpgradeKeepingOs(_xmlNode* root)
{
    _xmlNode* os = CatalogueSection(root, "Os");
    if (os)
        Cy_XmlNode(os).SetName(kKeptOsName);
    Cy_XmlNode cursor(root);
    const int upgraded = Validate_Os_Device_VersionUP_1_3(cursor);
    if (os)
        Cy_XmlNode(os).SetName("Os");
    return upgraded;
}

}  // namespace

int UpgradeOsDeviceCatalogue(Cy_XmlDoc& document)
{
    _xmlNode* root = document.GetRootNode();
    if (!root)
        return -1;
    if (VersionOf(root) >= kOsDeviceCatalogueVersion)
        return 0;
    return UpgradeKeepingOs(root) ? 1 : -1;
}

int LoadOsDeviceCatalogue(const std::string& path, Cy_XmlDoc& document)
{
    if (!OpenScreenDataFile(path, kResOsDevice, document))
        return 0;
    const int upgraded = UpgradeOsDeviceCatalogue(document);
    if (upgraded < 0) {
        document.FreeDoc();
        return 0;
    }
    // A folder the user may only read keeps the old file; the lists are
    // still the upgraded ones, and the next reader tries the write again.
    if (upgraded > 0)
        (void)SaveScreenDataFile(path, document);
    return 1;
}

_xmlNode* CatalogueSection(_xmlNode* parent, const char* name)
{
    return parent ? Cy_XmlNode(parent).GetChild(name, 0) : nullptr;
}

std::vector<CString> CatalogueSectionIds(_xmlNode* section)
{
    std::vector<CString> ids;
    for (_xmlNode* entry = section ? Cy_XmlNode(section).GetFirstChild() : nullptr; entry;
         entry = Cy_XmlNode(entry).GetNext()) {
        const char* id = Cy_XmlNode(entry).GetAttrStr("id");
        ids.push_back(CString(id ? id : ""));
    }
    return ids;
}

std::vector<ScreenTemplateGroup> BasicTemplateGroups(const Cy_XmlDoc& catalogue)
{
    std::vector<ScreenTemplateGroup> groups;
    _xmlNode* basic = CatalogueSection(catalogue.GetRootNode(), "BasicTemplate");
    for (const char* name : {"Desktop", "Tablet", "Phone"}) {
        _xmlNode* group = CatalogueSection(basic, name);
        if (!group)
            continue;
        ScreenTemplateGroup entry{CString(name), {}};
        for (_xmlNode* screen = Cy_XmlNode(group).GetFirstChild(); screen; screen = Cy_XmlNode(screen).GetNext())
            entry.screens.push_back(ScreenRowOf(screen));
        groups.push_back(std::move(entry));
    }
    return groups;
}

}  // namespace lumide::wizards
