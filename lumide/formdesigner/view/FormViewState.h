// Small rules of the form view's state: the tab style bits of a layout tab
// position, whether the design page shows a layout other than the default
// one, and the id under which the project's type definition registers the
// form as a composite component.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <functional>

class Cy_XmlNode;

namespace lumide::formview {

// The tab control style for a layout tab position: 0 top, 1 left, 2 bottom,
// 3 right; any other position leaves style as it is.
DWORD LayoutTabStyle(DWORD style, int position);

// What the shown-layout test reads of the view.
struct ShownLayout {
    // A component's sub layout is edited, the component's element has a
    // `Layout` child and its container is a form.
    bool subLayoutEdited = false;
    // That form's current layout name.
    Cy_XString subLayoutName;
    // The layout tab bar is shown and exists as a window.
    bool layoutBarShown = false;
    // The bar has a tab other than the first selected.
    bool layoutBarOffDefault = false;
};
// True while a layout other than the default one is shown.
bool IsNonDefaultLayoutShown(const ShownLayout& shown);

// The "id" of the first child of the type definition's `Components` whose
// "type" is "Composite" and whose "module", resolved to a file path, is
// documentPath (any case); empty when none.
using ModuleResolver = std::function<Cy_XString(const char* module)>;
Cy_XString FindCompositeComponentId(const Cy_XmlNode& typeDefinitionRoot, const ModuleResolver& resolve,
                                    const Cy_XString& documentPath);

}  // namespace lumide::formview
