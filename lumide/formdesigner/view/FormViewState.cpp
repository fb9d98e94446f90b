// The form view's state rules: layout tab position, shown layout and the
// composite component id.
#include "lumide/formdesigner/view/FormViewState.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "platform/window/WinControls.h"

#include <cstring>

namespace lumide::formview {

DWORD LayoutTabStyle(DWORD style, int position)
{
    // Positions 0 to 3 settle both bits, so the result does not depend on the former position: a
    // style with TCS_BOTTOM asked for position 1 comes out with TCS_VERTICAL as the only one of
    // the two.
    const DWORD both = TCS_BOTTOM | TCS_VERTICAL;
    switch (position) {
    case 0: return style & ~both;
    case 1: return (style & ~DWORD(TCS_BOTTOM)) | TCS_VERTICAL;
    case 2: return (style & ~DWORD(TCS_VERTICAL)) | TCS_BOTTOM;
    case 3: return style | both;
    default: return style;
    }
}

bool IsNonDefaultLayoutShown(const ShownLayout& shown)
{
    // An edited sub layout decides alone, whatever the tab bar shows; an empty name counts as
    // non-default.
    if (shown.subLayoutEdited)
        return shown.subLayoutName.Compare("default") != 0;
    return shown.layoutBarShown && shown.layoutBarOffDefault;
}

Cy_XString FindCompositeComponentId(const Cy_XmlNode& typeDefinitionRoot, const ModuleResolver& resolve,
                                    const Cy_XString& documentPath)
{
    // An empty document path stops here, since a module that resolves to an empty path would
    // otherwise match it.
    if (typeDefinitionRoot.IsNull() || documentPath.IsEmpty())
        return Cy_XString();
    const Cy_XmlNode components(typeDefinitionRoot.GetChild("Components", 0));
    if (components.IsNull())
        return Cy_XString();
    for (Cy_XmlNode child(components.GetFirstChild()); !child.IsNull(); child = Cy_XmlNode(child.GetNext())) {
        const char* type = child.GetAttrStr("type");
        const char* module = child.GetAttrStr("module");
        if (!type || std::strcmp(type, "Composite") != 0 || !module)
            continue;
        // The first match ends the search, so a matching component without an id gives the same
        // empty string as no match.
        if (resolve(module).CompareNoCase(documentPath.GetString()) == 0) {
            const char* id = child.GetAttrStr("id");
            return Cy_XString(id ? id : "");
        }
    }
    return Cy_XString();
}

}  // namespace lumide::formview
