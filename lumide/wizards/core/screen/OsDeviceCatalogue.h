// The device and OS catalogue (lumetra_os_device.xml in the data folder):
// the loading steps every reader performs before it looks at a section
// (the built-in default written when the file is missing, an older file
// upgraded to 1.3 and written back), and the sections the screen template
// dialogs read.
#pragma once

#include "lumide/wizards/core/screen/ScreenTable.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <string>
#include <vector>

namespace lumide::wizards {

// The version the catalogue's readers expect; older files are upgraded.
inline constexpr double kOsDeviceCatalogueVersion = 1.3;

// Loads the catalogue at path into document: 1, or 0 when a step stopped
// (no default written, unreadable, unparsable, no root, too deep, a failed
// upgrade); then the readers show empty lists, no message is shown and the
// file is left as it was. An upgraded catalogue that cannot be written
// back is still read.
int LoadOsDeviceCatalogue(const std::string& path, Cy_XmlDoc& document);

// Brings a parsed catalogue to 1.3 when it is older (an old `Os` section
// kept): 1 when it was upgraded, 0 when it was current, -1 when the
// upgrade failed.
int UpgradeOsDeviceCatalogue(Cy_XmlDoc& document);

// The first child element of parent with that name, or null.
_xmlNode* CatalogueSection(_xmlNode* parent, const char* name);

// The `id` of every element child of the section, in document order (empty
// for a missing attribute); nothing for a missing section.
std::vector<CString> CatalogueSectionIds(_xmlNode* section);

// One group of the basic templates ("Desktop", "Tablet", "Phone") with its
// screens as table rows (ScreenRowOf's defaults).
struct ScreenTemplateGroup {
    CString name;
    std::vector<ScreenRow> screens;
};

// The groups of the catalogue's `BasicTemplate` section that are present,
// in the order Desktop, Tablet, Phone.
std::vector<ScreenTemplateGroup> BasicTemplateGroups(const Cy_XmlDoc& catalogue);

}  // namespace lumide::wizards
