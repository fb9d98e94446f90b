// What the application frame view reaches outside itself: the project
// explorer's frame items (made with their elements, engine objects and
// undo steps, or taken out), the property pane, the output pane, the
// project pane's command routing and the project items' image list. The
// view host hands it out (ViewHost::AdlViews); every member answers
// "none", so a view without the IDE around it edits nothing.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"

class CImageList;
class CTiObject;
class CWnd;
struct AFX_CMDHANDLERINFO;
struct _xmlNode;

namespace lumide::views {

class AdlViewSite {
public:
    virtual ~AdlViewSite() = default;

    // A new frame of the type (23-29) below the project item of parent,
    // before the item of `before` (null: as the last child): its element
    // named by the first free number among the file's objects, its item,
    // engine object and undo step. The new object, or null.
    virtual CTiObject* InsertFrame(int /*type*/, CTiObject* /*parent*/, CTiObject* /*before*/) { return nullptr; }
    // The project item of a frame element already in the file, after the
    // n-th child of parent's item (from 1; 0 first), with its engine
    // object and the items of its frames or pages. The new object, or null.
    virtual CTiObject* AddFrameItem(_xmlNode* /*element*/, int /*type*/, CTiObject* /*parent*/, int /*after*/)
    {
        return nullptr;
    }
    // The object's project item (and its subtree) taken out of the
    // explorer's trees; the element stays the caller's.
    virtual void DeleteFrameItem(CTiObject* /*object*/) {}

    // The property pane shows the object for the view (null: nothing).
    virtual void ShowTreeObject(CWnd* /*view*/, CTiObject* /*object*/) {}
    // A line of the output pane (kind 0: an error).
    virtual void AddOutputLine(int /*kind*/, const CString& /*line*/) {}
    // The keyboard focus lies in the project pane; a command handed to
    // the pane's routing (TRUE when it took it).
    virtual bool IsFocusInProjectPane() { return false; }
    virtual BOOL RouteToProjectPane(UINT /*id*/, int /*code*/, void* /*extra*/, AFX_CMDHANDLERINFO* /*info*/)
    {
        return FALSE;
    }
    // The project items' shared image list, by item type (null: none).
    virtual CImageList* ItemImages() { return nullptr; }
};

} // namespace lumide::views
