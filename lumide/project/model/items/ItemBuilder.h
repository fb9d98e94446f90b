// ItemBuilder: the one way every builder of the project tree adds an item
// (AddFileItem and its lookups, the child index a loader names), the
// items' engine objects, the frame tree and the inserted frames and
// widgets. It owns the child index and reaches the tree's neighbours
// through the model, which hands its item calls on to it (see
// CBarProjectModel.h).
#pragma once

#include "lumide/project/model/ports/ModelPart.h"
#include "lumide/project/model/items/ChildIndex.h"

#include "platform/window/WinControls.h"

struct _xmlNode;
class Cy_Object;
class CTiADLItem;
class CTiObject;
class CTiUndoItem;

namespace lumide::project {

class ItemBuilder : private ModelPart {
public:
    using ModelPart::ModelPart;

    // The index a ChildIndexScope names its parent in.
    ChildIndex& GetChildIndex() { return m_childIndex; }

    // ---- CollectionProperty.cpp ----
    bool WriteCollectionProperty(CTiObject* object, const char* property, CTiUndoItem* undo, int area);

    // ---- FileItems.cpp ----
    HTREEITEM FindChildItem(HTREEITEM parent, int type, const char* text) const;
    HTREEITEM FindOrAddChildFolder(HTREEITEM parent, int type, const char* text, _xmlNode* element);
    void AttachFile(HTREEITEM item, const char* path);
    HTREEITEM AddFileItem(const char* text, _xmlNode* element, int type, HTREEITEM parent, HTREEITEM after = TVI_LAST);

    // ---- ItemObjects.cpp ----
    Cy_Object* CreateItemObject(HTREEITEM item, int type, Cy_Object* parent);
    void LoadFrameChildren(_xmlNode* element, HTREEITEM item, Cy_Object* object, int depth = 0);
    void LoadMainFrameContents(_xmlNode* mainFrame, HTREEITEM item);
    CTiADLItem* SelectedApplication() const;
    // The undo step of an added frame element (and the undo point).
    void RecordFrameAdded(CTiADLItem* adl, HTREEITEM item, int index, _xmlNode* element, bool undoPoint);
    HTREEITEM InsertMainFrame(bool undoPoint);
    HTREEITEM InsertFrame(int type);
    HTREEITEM InsertFrameAt(int type, HTREEITEM parent, HTREEITEM before);
    HTREEITEM AddFrameItem(_xmlNode* element, int type, HTREEITEM parent, HTREEITEM after);
    int AddWidget(const char* formUrl, const char* backgroundImage);
    static _xmlNode* AppendNewMainFrame(_xmlNode* layout);

private:
    ChildIndex m_childIndex;
};

} // namespace lumide::project
