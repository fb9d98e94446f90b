// Hunts for crashes, leaks and broken promises in the global dataset
// view's import walk over any XML and in its naming of ids. The first byte
// picks the ids the list shows already; the rest is the imported file.
// Every accepted id must be new to the list and unique among the accepted,
// the counts must add up, and a copy of each accepted element must keep its
// name and take no dataset namespace declaration along.
#include "lumide/views/globalds/GlobalDatasets.h"


#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"

#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace lumide::globalds;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const char* names[] = {"ds", "DS", "ds_0", "Dataset0", "ds01", "a", "A_0", ""};
    std::vector<std::string> shown;
    for (int bit = 0; bit < 8; ++bit)
        if (data[0] & (1 << bit))
            shown.push_back(names[bit]);
    XmlDocPtr doc(CyXmlReadMemory(reinterpret_cast<const char*>(data + 1), int(size - 1), "noname.xml"));
    if (!doc)
        return 0;
    // The second byte's low bit refuses every Dataset the check sees.
    const bool refuse = size > 1 && (data[1] & 1);
    const ImportWalk walk = WalkImport(xmlDocGetRootElement(doc.get()), shown,
                                       [refuse](_xmlNode*) { return refuse ? std::string("refused") : std::string(); });
    if (int(walk.accepted.size()) + walk.failures != walk.total)
        std::abort();
    std::vector<std::string> seen = shown;
    Cy_XmlDoc target;
    if (!target.CreateLibXml2())
        return 0;
    for (const ImportEntry& entry : walk.accepted) {
        if (entry.id.empty() || IsIdShown(seen, entry.id))
            std::abort();
        seen.push_back(entry.id);
        _xmlNode* copy = AppendDatasetCopy(target.GetRootNode(), entry.element);
        if (!copy || std::strcmp(reinterpret_cast<const char*>(copy->name),
                                 reinterpret_cast<const char*>(entry.element->name)) != 0)
            std::abort();
        for (xmlNs* ns = copy->nsDef; ns; ns = ns->next)
            if (ns->href && std::strcmp(reinterpret_cast<const char*>(ns->href), kDatasetXmlNamespace) == 0)
                std::abort();
    }
    // Any id over any list: the answer is never in the list.
    const std::string id(reinterpret_cast<const char*>(data + 1), std::min<size_t>(size - 1, 64));
    if (IsIdShown(seen, MakeUniqueDatasetID(id, seen)))
        std::abort();
    return 0;
}
