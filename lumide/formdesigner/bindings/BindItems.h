// The form's bind list as the property edits change it: one attribute of a
// `BindItem` under the form's `Bind` element, recorded as action 28 and, for
// the item's `id`, followed by the bind item's text in the project tree
// (below the form item's "Bind" folder). The rest of the bind code (adding,
// deleting, copying bind items and the bind marks) builds on these.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <vector>

struct _xmlNode;
class CTiFDLItem;

namespace lumide::formedits {
class FormEditRecorder;
}

namespace lumide::formbindings {

// The first `BindItem` of the form whose `id` equals id exactly; null when
// none.
_xmlNode* FindBindItem(CTiFDLItem* form, const char* id);

// The form's `BindItem`s whose attribute equals value exactly, in order
// (taken before an edit changes them).
std::vector<_xmlNode*> BindItemsNaming(CTiFDLItem* form, const char* attribute, const char* value);

// Sets the attribute of the first `BindItem` with that id: 1 when found,
// else 0 (nothing written or recorded).
int SetBindItemAttribute(CTiFDLItem* form, const char* id, const char* attribute, const char* value,
                         formedits::FormEditRecorder* recorder);
// The same on a given element: 0 when it is null, else 1. The record is
// written also when the value does not change.
int SetBindItemAttribute(CTiFDLItem* form, _xmlNode* element, const char* attribute, const char* value,
                         formedits::FormEditRecorder* recorder);

// A component renamed: every `BindItem` whose `compid` is oldDottedId gets
// newDottedId. The number of items changed.
int RenameBoundComponent(CTiFDLItem* form, const char* oldDottedId, const char* newDottedId,
                         formedits::FormEditRecorder* recorder);

}  // namespace lumide::formbindings
