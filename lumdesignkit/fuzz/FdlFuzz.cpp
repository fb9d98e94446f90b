// Hunts for crashes, unbounded recursion and leaks in the form-definition
// helpers: the input is parsed as XML, the structure tests run over the
// whole tree, and every element (to a bounded depth) has its layouts
// looked up and its position attributes migrated.
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    if (!doc->LoadXML(reinterpret_cast<const char*>(data), static_cast<int>(size)))
        return 0;
    _xmlNode* root = doc->GetRootNode();
    CheckFDL_Befroe_1_4(root);
    CheckFDL_After_1_4(root);
    std::vector<std::pair<_xmlNode*, int>> pending{{root, 0}};
    int visited = 0;
    while (!pending.empty() && visited++ < 10000) {
        auto [element, depth] = pending.back();
        pending.pop_back();
        GetChildLayoutNode(element, 0);
        GetChildLayoutNode(element, 1);
        GetFdlVersion(element);
        Cy_XString text;
        CTiPositionUtil::MakePositionStringByPositionProperty(element, text, 1);
        CTiPositionUtil::PositionMigration(element);
        if (depth >= kMaxFdlDepth)
            continue;
        for (_xmlNode* child = Cy_XmlNode(element).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
            pending.emplace_back(child, depth + 1);
    }
    return 0;
}
