// The form view's layout display, its window-free parts: the captions of
// the layout tabs and the layout elements of a form or container.
#pragma once

#include "lumstrings/strings/CString.h"

#include <vector>

struct _xmlNode;

namespace lumide::formview {

// "Default" for the layout without a name, empty for none; a named one by
// the caption style (each attribute's text as it stands, an absent one
// empty): 0 "screenid [widthxheight]", 1 "name [widthxheight]" (also for
// any other style), 2 "screenid.name", 3 "widthxheight", 4 "name".
CString LayoutCaption(_xmlNode* layout, int style = 1);
// The `Layout` children of an element in order, those inside its
// `Layouts` included.
std::vector<_xmlNode*> LayoutsOf(_xmlNode* element);
// The first layout without a name; null when there is none.
_xmlNode* DefaultLayoutOf(_xmlNode* element);
// The k-th (from 0) layout with a name, in document order; null past them.
_xmlNode* NamedLayoutOf(_xmlNode* element, int k);
// An attribute read as an integer; 0 when absent.
int LayoutNumber(_xmlNode* layout, const char* attribute);

}  // namespace lumide::formview
