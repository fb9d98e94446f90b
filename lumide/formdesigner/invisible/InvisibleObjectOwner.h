// InvisibleObjectOwner: what the invisible-object pane needs of the design
// canvas that docks it (the form view's canvas host implements it). The
// pane never includes the canvas: it asks through these members. Every
// member but the canvas window and its design form has an answer meaning
// "none", so a canvas that does not yet build a service leaves it out.
#pragma once

#include "platform/window/WinDef.h"

class CImageList;
class CQDPIDFormBase;
class CTiObject;
class CWnd;
class Cy_Object;

namespace lumide::project {
class CQDTreeModel;
}

class InvisibleObjectOwner {
public:
    virtual ~InvisibleObjectOwner() = default;

    // The canvas window: it hears 2035 and 2038 and is where the pane is
    // docked. The pane keeps its owner only when this is one of the IDE's
    // resize dialogs.
    virtual CWnd* GetCanvasWnd() = 0;
    // The design-time form the canvas shows; null before a form is loaded.
    virtual CQDPIDFormBase* GetDesignForm() = 0;

    // The canvas's insert cursor for a component class; null: the arrow.
    virtual HCURSOR GetInsertCursor(const char* /*className*/) { return nullptr; }
    // The canvas's own key filter; TRUE when it took the message.
    virtual BOOL FilterKey(MSG* /*msg*/) { return FALSE; }
    // The main frame's lock while a dataset source is edited: non-zero when
    // the message must not reach the pane.
    virtual int FilterInputWhileDatasetEditing(HWND /*window*/, unsigned /*message*/) { return 0; }
    // Non-zero when a component of the form uses the dataset as its
    // "innerdataset".
    virtual int IsUsedAsInnerDataset(Cy_Object* /*dataset*/) { return 0; }
    // A gesture set dropped on a component; the default is the design
    // form's own binding.
    virtual int DropGestureSet(Cy_Object* component, Cy_Object* gestureSet);

    // The IDE's image list at an index of its array (11 normal, 10 small
    // icons of the component classes); null when it has none.
    virtual CImageList* GetImageList(int /*index*/) { return nullptr; }
    // The 16 x 16 icon of the object's component class; null when the
    // object has no component class. Not owned by the caller.
    virtual HICON GetComponentIcon(Cy_Object* /*object*/) { return nullptr; }

    // The dataset and query panes, which hear every selection change
    // (2035), and the dataset pane's refresh (show, clear); null and
    // nothing while the owner has no such panes.
    virtual HWND GetDatasetPane() { return nullptr; }
    virtual HWND GetQueryPane() { return nullptr; }
    virtual void RefreshDatasetPane(int /*show*/, int /*clear*/) {}

    // The project explorer's tree, which reads its own drag records; null
    // when no project is open.
    virtual const lumide::project::CQDTreeModel* GetProjectTree() { return nullptr; }
    // Whether the canvas's view is a form design view (the only one that
    // takes datasets from the project explorer).
    virtual bool IsFormDesignView() { return false; }
    // The form view's check of a dropped project entry: the dataset object
    // the entry already stands for in this form, or null.
    virtual Cy_Object* FindDropDataset(CTiObject* /*entry*/) { return nullptr; }
    // The form view makes a "Dataset" invisible object from the entry; the
    // object made, or null.
    virtual Cy_Object* CreateDropDataset(CTiObject* /*entry*/) { return nullptr; }
};
