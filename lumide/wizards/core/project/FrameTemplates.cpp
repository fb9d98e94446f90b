// The frame templates file of the data folder: `FrameTemplate` elements by
// id, each holding the main frame a new application starts with. The file
// is made from its resource when missing.
#include "lumide/wizards/core/project/NewProject.h"

#include "lumide/base/IdeState.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/resources/ModelResources.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <cstring>

namespace lumide::wizards {

_xmlNode* FindFrameTemplate(Cy_XmlDoc& document, const char* id)
{
    const Cy_XString path = DataFilePath(kFrameTemplateFileName);
    Cy_Buffer bytes;
    if (path.IsEmpty() || !EnsureResourceFile(path.GetString(), kResFrameTemplate, &bytes, 0, kTiResourceHtml) ||
        !document.Load(bytes))
        return nullptr;
    Cy_XmlNode root(document.GetRootNode());
    for (_xmlNode* child = root.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        Cy_XmlNode entry(child);
        const char* entryId = entry.GetAttrStr("id");
        if (std::strcmp(entry.GetName(), "FrameTemplate") == 0 && entryId && std::strcmp(entryId, id) == 0)
            return entry.GetFirstChild();
    }
    return nullptr;
}

}  // namespace lumide::wizards
