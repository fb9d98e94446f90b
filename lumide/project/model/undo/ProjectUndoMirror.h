// ProjectUndoMirror: the project tree following its files' undo and redo
// steps. It owns the model's message window, the parent of the tree
// control, through which the file items' sends reach the model (1502 a
// step replayed, 1504 a file saved); a replayed step's file kind picks its
// mirror (UndoGlobals.cpp, UndoApplication.cpp, UndoForm.cpp,
// UndoTypeDefinition.cpp). The model hands AttachMessageWindow and
// OnUndoReplayed on to it; the mirrors change the tree and tell the panes
// through the model.
#pragma once

#include "lumide/project/model/ports/ModelPart.h"
#include "lumide/project/model/undo/ModelMessageWindow.h"

#include "platform/window/WinControls.h"

struct _xmlNode;
class Cy_Object;
class CTiADLItem;
class CTiFDLItem;
class CTiFileItem;
class CTiGlobalvarsItem;
class CTiUndoItem;

namespace lumide::project {

struct UndoStep;

class ProjectUndoMirror : private ModelPart {
public:
    using ModelPart::ModelPart;

    // The message window made (once) and set as the tree's parent; null
    // when it cannot be made.
    HWND AttachMessageWindow();
    // Message 1502: the tree, the engines and the views follow a step of
    // the file's undo list that was just undone (undo set) or redone. 0,
    // or -1 when a frame path cannot be followed.
    int OnUndoReplayed(CTiFileItem* file, CTiUndoItem* group, int index, int undo);

private:
    // The mirrors of a replayed step by the file's kind.
    int MirrorGlobalsStep(CTiGlobalvarsItem* globals, const UndoStep& step);
    int MirrorApplicationStep(CTiADLItem* application, const UndoStep& step);
    int MirrorFormStep(CTiFDLItem* form, const UndoStep& step);
    int MirrorTypedefStep(const UndoStep& step);
    int MirrorFrameStep(CTiADLItem* application, const UndoStep& step);
    void MirrorPropertyStep(HTREEITEM member, const UndoStep& step);
    // The folder's child of the type (any: -1) shown with the id, without
    // case; a member removed with its view told (its emptied folder with
    // it when asked); a member added for a live element with its object.
    HTREEITEM FindMemberItem(HTREEITEM folder, int itemType, const char* id) const;
    void RemoveMemberItem(HTREEITEM item, int position, bool dropEmptyFolder);
    HTREEITEM AddMemberItem(HTREEITEM folder, int itemType, _xmlNode* element, const char* text,
                            Cy_Object* parentObject, int position);

    ModelMessageWindow m_messageWindow;
};

} // namespace lumide::project
