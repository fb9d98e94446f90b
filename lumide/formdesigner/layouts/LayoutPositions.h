// Positions of components in a form's layouts, as far as the form
// definition decides them: the step page a moved component lands on, and
// the Initialize commands of "Layout Resize" that take a named layout's own
// positions away again.
//
// Step pages: a form with a step count N of 2 or more shows N pages side by
// side, each as wide as the layout (W). A component's `positionstep` is its
// page (0 when absent or empty), its stored position relative to that page;
// a negative step pins it to its page.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <vector>

struct _xmlNode;
class Cy_Object;
class CTiFDLItem;
class CTiObject;

namespace lumide::formedits {
class FormEditRecorder;
}

namespace lumide::layouts {

// The step of a component: `positionstep` of holder (its entry of the
// shown named layout, or its own element), or of its own element when empty
// there, as a decimal; 0 when absent.
int StepOf(_xmlNode* holder, _xmlNode* own);

// A component of page step moved to position (relative to that page): 1
// when it lands on another page, with newStep that page and position made
// relative to it; else 0 and both untouched. The page is its absolute left
// edge divided by the page width (page 0 beyond the last page's end, and
// for an edge left of the first page); a pinned step, a page width of 0 or
// less (no step pages) or the last page's end itself move nothing.
int MoveToStepPage(int step, int pageWidth, int stepCount, Cy_Rect& position, int& newStep);

// The sub-edited container resized on the canvas: the sub layout of the
// selected sub layout tab (its displayed name, "default" the default
// layout) takes the new size and nothing of the container's own element
// changes. A named sub layout is recorded as action 11 (layout before and
// after), the default one as two actions 12 ("width", then "height"). 1
// when the container has that sub layout.
int ResizeSubLayout(CTiObject* container, const char* tabName, int width, int height,
                    formedits::FormEditRecorder* recorder);

// Removes the position attributes of the component's entry in layout; an
// entry left with fewer than two attributes goes too. Recorded as action 11
// on owner. 1 when anything was removed.
int ResetComponentInLayout(CTiObject* component, _xmlNode* layout, Cy_Object* owner,
                           formedits::FormEditRecorder* recorder);

// Removes `width` and `height` of the container's sub layout named as the
// form's current named layout. Recursive: also the entries of its children
// and their sub layouts, the sizes unrecorded; 1 when an entry changed.
// Otherwise the sizes alone, recorded as action 11 on the container; 1.
// 0 without such a sub layout.
int ResetSubLayoutSizes(CTiObject* container, _xmlNode* formLayout, bool recursive,
                        formedits::FormEditRecorder* recorder);

// "Initialize": every component of the form loses its own positions in the
// current named layout, and its sub layouts all the way down. 1 when
// anything changed (the caller commits the undo group and shows the layout
// again).
int InitializeLayout(CTiFDLItem* form, _xmlNode* formLayout, formedits::FormEditRecorder* recorder);

// "Select Initialize": the same for the selected components, each in the
// layout of its container named as the form's, their sub layouts' sizes
// only.
int InitializeSelectedInLayout(CTiFDLItem* form, const std::vector<CTiObject*>& selection, _xmlNode* formLayout,
                               formedits::FormEditRecorder* recorder);

}  // namespace lumide::layouts
