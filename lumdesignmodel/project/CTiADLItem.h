// CTiADLItem: the file item of an application definition (.jadl). It
// stands for the file's "Application" element (the application script is
// the root's "Script", beside it), gives the application editors the
// screen information, the layout with the main frame and its nested
// frames, the menus and tray menus, replays every change those editors
// record, and finds its own entry in the project file. A copy of
// "ScreenInfo" as it was when the file was opened is kept apart.
//
// Frames are addressed by dotted paths of frame ids whose first step is
// the main frame. Every replayed action is told to the tree's owner (1502),
// also one that found nothing to change.
#pragma once

#include "lumdesignmodel/project/CTiFileItem.h"

class CTiProjectItem;

class CTiADLItem : public CTiFileItem {
    CY_DECLARE_TYPE()
public:
    CTiADLItem();
    CTiADLItem(_xmlNode* node, TiObjectTree* tree, TiTreeItem treeItem, const char* name, int itemType,
               Cy_Object* object, CTiFile* file, uint32_t opMask);
    const char* GetTypeName() const override { return _TypeName(); }

    int Open(const Cy_XString& path, uint32_t opMask) override;
    int doUndoAction(CTiUndoItem* group, int index, int undo) override;
    int IsOpened() const { return m_opened; }
    // What the project's check of the application found: -1 loadable,
    // 1 loadable with a questionable id, 0 not loadable (paths differ).
    void SetCheckState(int state) { m_checkState = state; }
    int GetCheckState() const { return m_checkState; }
    // The editable mark: whether the application file could be edited when
    // the IDE last asked (the file neither read-only nor locked by another
    // process). The launch toolbar's theme controls read it.
    void SetEditable(int editable) { m_editable = editable; }
    int IsEditable() const { return m_editable; }

    CTiProjectItem* GetProjectItem() const;
    _xmlNode* GetProjectAdlNode(CTiProjectItem* project) const;
    _xmlNode* GetLayoutNode() const;
    // An undo record's id list below the application: the records of the
    // application's engine objects start with the application object's
    // own name (its file's path, which may hold dots), taken off here.
    Cy_XString GetRecordPath(const Cy_XString& ids) const;
    _xmlNode* GetScreenInfoNode() const;
    _xmlNode* AddLayoutNode();
    _xmlNode* AddScreenInfoNode();
    _xmlNode* GetMainFrameNode() const;
    _xmlNode* GetAppMenuNode() const;
    // The element a frame's frames or pages stand in: a MainFrame itself,
    // a frame set's "Frames" (the set itself when it holds its frames
    // right below it), a TabFrame's "TabFramePages"; with create a missing
    // holder is appended.
    static _xmlNode* GetFrameContentsNode(_xmlNode* frame, int create);
    _xmlNode* GetFrameNode(const char*) const { return nullptr; }
    // The ScreenInfo copy made by the last Open (an empty element without).
    _xmlNode* GetScreenInfoSnapshot() const;
    // The copy taken again from the ScreenInfo element as it is now.
    void TakeScreenInfoSnapshot();

private:
    void ReplayElement(CTiUndoItem& group, int index, int undo, int action);
    void ReplayAttribute(CTiUndoItem& group, int index, int undo);
    void ReplayContents(CTiUndoItem& group, int index, int undo);
    void ReplayScript(CTiUndoItem& group, int index, int undo);

    int m_opened = 0;
    int m_checkState = -1;
    int m_editable = 1;
    Cy_ObjectPtrT<Cy_XmlDoc> m_screenInfo;
};
