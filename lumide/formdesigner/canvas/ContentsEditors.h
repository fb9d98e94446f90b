// The editors of a component's structured contents and of linked forms:
// which editor serves which component, what it is given and what is done
// with its result (CQDFormCtrl::OpenContentsEditor, ContentsEditors.cpp).
//
// The editors themselves (the grid's formats, the splitter's and chart's
// formats, the dataset pane, the inner-dataset editor, the property pane's
// setter) are the frame's; they reach the canvas through the
// ContentsEditorSite it is given (lumide/core/ContentsEditorSite.h).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/core/ContentsEditorSite.h"
#include "platform/window/WinDef.h"

class CTiObject;
class Cy_Object;
struct _xmlNode;

namespace lumide::formedits {

// What a formats editor is given.
struct ContentsEditorRequest {
    CTiObject* item = nullptr;
    Cy_Object* component = nullptr;
    // The component's `Formats` element (made when it was missing).
    _xmlNode* formats = nullptr;
    // The grid's bound dataset (its `binddataset`), or null.
    Cy_Object* dataset = nullptr;
    Cy_XString formatId;
    // The grid's `position1` object, or null.
    Cy_Object* position = nullptr;
    bool readOnly = false;
    // The form document's caption.
    Cy_XString caption;
};


// "Open the linked form?"
inline constexpr const char* kOpenLinkedFormQuestion = "Open the linked form?";

}  // namespace lumide::formedits
