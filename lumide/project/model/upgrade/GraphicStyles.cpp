// The graphic style conversion of forms below 1.2: shapes and grids wrote
// their look as separate attributes, which the engine object read when
// the form was loaded in design mode; the object's style value now takes
// their place as the one "style" attribute.
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumide/project/model/lookup/ProjectXml.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiObject.h"

#include <libxml/tree.h>

#include <vector>

namespace lumide::project {

namespace {

constexpr int kItemContainer = 39;
// Containers nest no deeper than this in any form; deeper ones are left.
constexpr int kMaxNesting = 256;

constexpr const char* kShapeAttributes[] = {"fillbrush", "fillhatch", "fillgradation",
                                            "strokecap", "strokejoin", "strokepen"};
constexpr const char* kGridAttributes[] = {"linetype"};

// The first container item at or below item, in tree order.
HTREEITEM FirstContainer(const CTiTreeCtrl& tree, HTREEITEM item)
{
    std::vector<HTREEITEM> stack{item};
    while (!stack.empty()) {
        HTREEITEM at = stack.back();
        stack.pop_back();
        if (tree.GetItemType(at) == kItemContainer)
            return at;
        std::vector<HTREEITEM> children;
        for (HTREEITEM child = tree.GetChildItem(at); child; child = tree.GetNextSiblingItem(child))
            children.push_back(child);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

template <size_t N>
void ReplaceByStyle(CTiObject& object, _xmlNode* element, const char* const (&names)[N])
{
    for (const char* name : names) {
        xmlAttr* attribute = xmlHasProp(element, BAD_CAST name);
        if (!attribute || AttributeOf(element, name).empty())
            continue;
        Cy_Variant value;
        object.GetStylePropValue(value, "", nullptr, "", 0);
        Cy_XString text = value.IsEmpty() ? Cy_XString() : value.ToString();
        xmlSetProp(element, BAD_CAST "style", BAD_CAST(text.GetString() ? text.GetString() : ""));
        xmlRemoveProp(attribute);
    }
}

// The engine's classes go by their registered names ("Shape"), which
// their instances answer to without this library linking theirs.
void ConvertStaticText(CTiObject& object, _xmlNode* element, const char* version)
{
    Cy_XString text(AttributeOf(element, "text").c_str());
    if (text.IsEmpty())
        return;
    Cy_XString original = text;
    Cy_XString converted = Cy_Component::ChangeTextByVersion(text, Cy_XString(version));
    if (converted != original)
        object.SetProperty("text", Cy_Variant(converted), nullptr, 0, nullptr, nullptr);
}

int Convert(CTiObject* object, const char* version, int depth)
{
    CTiTreeCtrl* tree = object ? object->GetTreeCtrl() : nullptr;
    if (!tree)
        return 0;
    HTREEITEM container = depth < kMaxNesting && object->GetTreeItem() ? FirstContainer(*tree, object->GetTreeItem())
                                                                        : nullptr;
    if (!container)
        return 1;
    for (HTREEITEM child = tree->GetChildItem(container); child; child = tree->GetNextSiblingItem(child)) {
        CTiObject* childObject = tree->GetItemData(child);
        _xmlNode* element = childObject ? childObject->GetNode() : nullptr;
        Cy_Object* engine = childObject ? childObject->GetObject() : nullptr;
        if (!element || !engine)
            continue;
        if (engine->IsInstanceOf("Static"))
            ConvertStaticText(*childObject, element, version);
        else if (engine->IsInstanceOf("Shape"))
            ReplaceByStyle(*childObject, element, kShapeAttributes);
        else if (engine->IsInstanceOf("Grid"))
            ReplaceByStyle(*childObject, element, kGridAttributes);
        Convert(childObject, version, depth + 1);
    }
    return 1;
}

} // namespace

int ConvertFormGraphicStyles(CTiObject* object, const char* version)
{
    return Convert(object, version, 0);
}

} // namespace lumide::project
