// What the panes take from the item selected in the project tree: the
// object they show (a form's layout folder and its layouts show the
// form), the file whose active view the property pane links to, the
// read-only state of the status bar and of the panes, whether the query
// result pane lists rows and the style folder a style sheet sets. The
// project pane window asks for it when the selection changes and does the
// showing itself.
#pragma once

#include "platform/window/WinControls.h"

#include <string>

class CTiObject;
class Cy_Object;

namespace lumide::project {

struct SelectionState {
    // The object the panes show and its tree item (null without one).
    CTiObject* object = nullptr;
    HTREEITEM objectItem = nullptr;
    // Its engine object, and whether that is a frame (the property pane's
    // pseudo-state list takes it).
    Cy_Object* engineObject = nullptr;
    bool frameObject = false;
    // An application menu's application file, a form's file: the property
    // pane links to the file's view of viewKind (-1: any kind) when that
    // view is the active one. Empty for anything else.
    std::string viewFile;
    int viewKind = -1;
    // The file is neither locked by this IDE nor editable: the status
    // bar's read-only indicator.
    bool fileReadOnly = false;
    // The read-only bit of the property, style and query panes: also set
    // for a form and everything in it.
    bool panesReadOnly = false;
    // A table or view of a local database: the query result pane lists
    // its rows.
    bool showsRows = false;
    // A style sheet's owner folder with a trailing "/": the main frame's
    // current style folder. Empty for anything else.
    std::string styleFolder;
};

} // namespace lumide::project
