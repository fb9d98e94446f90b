// TiObjectTree: the tree a project object is shown in, as the project model
// sees it. The model walks, fills and labels the tree's items and tells its
// owner of saves and undo replays through this interface; the project tree
// control (lumdesignkit's CTiTreeCtrl) implements it, so the model never
// includes a window.
//
// Items are the view's own handles, opaque here: the model keeps them and
// hands them back, and never looks inside one. A null item answers null,
// 0 or -1 as the view's own operations do.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

struct _TREEITEM;
using TiTreeItem = _TREEITEM*;

class CTiObject;

class TiObjectTree {
public:
    // Whether the tree is shown in a window of its own (a tree used
    // unshown is not).
    virtual bool IsTreeShown() const = 0;
    virtual unsigned TreeItemCount() const = 0;

    // ---- walking ----
    virtual TiTreeItem TreeRoot() const = 0;
    virtual TiTreeItem TreeFirstChild(TiTreeItem item) const = 0;
    virtual TiTreeItem TreeNextSibling(TiTreeItem item) const = 0;
    virtual TiTreeItem TreeParent(TiTreeItem item) const = 0;
    // The item itself when of the type, else its nearest ancestor of it.
    virtual TiTreeItem TreeAncestorOfType(TiTreeItem item, int type) const = 0;
    // The first of the children (and with recursive their subtrees) of the
    // parent, the top level for null, of the type and the whole UTF-8 name
    // (any name for null).
    virtual TiTreeItem TreeFindChild(TiTreeItem parent, int type, const char* name, int recursive) const = 0;

    // ---- items ----
    virtual int TreeItemType(TiTreeItem item) const = 0;
    virtual CTiObject* TreeItemObject(TiTreeItem item) const = 0;
    virtual Cy_XString TreeItemLabel(TiTreeItem item) const = 0;
    virtual void SetTreeItemLabel(TiTreeItem item, const char* text) = 0;
    // Where a new item goes among its siblings.
    enum class Place { Last, First, After };
    // A new item of the UTF-8 text and the type below the parent (the top
    // level for null), holding the object given, or the one the tree makes
    // for the type when null; null when it cannot be made.
    virtual TiTreeItem InsertTreeItem(const char* text, int type, CTiObject* object, TiTreeItem parent,
                                      Place place = Place::Last, TiTreeItem after = nullptr) = 0;
    // Every item below the item (not the item itself).
    virtual void DeleteTreeChildren(TiTreeItem item) = 0;

    // ---- notices to the tree's owner ----
    // A file item was saved; the save point before the save.
    virtual void NoteSaved(CTiObject* fileItem, int previousSavePoint) = 0;
    // A file item replayed an undo group: {file item, group, index, undo}.
    virtual void NoteUndoReplayed(const intptr_t values[4]) = 0;

protected:
    ~TiObjectTree() = default;
};
