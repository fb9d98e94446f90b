// CTiFileItem: the tree object that stands for one file of the project. It
// owns the file's descriptor and, for XML files, the parsed document whose
// root element is the object's element; it records the file's undo history,
// knows the views that show the file, tells the tree whether the file holds
// unsaved changes, and keeps the last script error the engine reported for
// the file's scripts until someone reads it. The item kinds derive from it
// and override Open, Save, doUndoAction and IsLoadSuccess.
//
// Messages to windows, all sent synchronously:
//   1501 to each linked view after the label was refreshed,
//   1503 to a view to ask whether it holds changes of its own,
//   1504 to the tree's owner after a save (item, previous save point).
// The owner of the tree also hears 1502 from the item kinds after they
// replayed an undo action (SendUndoNotice).
#pragma once

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"

#include <span>
#include <vector>

class CView;
class Cy_ErrorAgent;

inline constexpr unsigned kTiMsgLabelChanged = 0x0400 + 477;   // 1501
inline constexpr unsigned kTiMsgUndoReplayed = 0x0400 + 478;   // 1502
inline constexpr unsigned kTiMsgIsModified = 0x0400 + 479;     // 1503
inline constexpr unsigned kTiMsgSaved = 0x0400 + 480;          // 1504
// The one script error the engine hands on unrecorded.
inline constexpr int kTiPassedOnScriptError = static_cast<int>(0x85000116u);

class CTiFileItem : public CTiObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    CTiFileItem();
    CTiFileItem(_xmlNode* node, TiObjectTree* tree, TiTreeItem treeItem, const char* name, int itemType,
                Cy_Object* object, uint32_t opMask);
    // Takes the descriptor (may be null).
    CTiFileItem(_xmlNode* node, TiObjectTree* tree, TiTreeItem treeItem, const char* name, int itemType,
                Cy_Object* object, CTiFile* file, uint32_t opMask);
    ~CTiFileItem() override;
    const char* GetTypeName() const override { return _TypeName(); }

    int Refresh() override;
    virtual int Close();
    virtual int Open(const Cy_XString& path, uint32_t opMask);
    // Opens the item over text in place of the file at path, which need
    // not exist (a file that could not be written, kept in memory); 1
    // opened.
    virtual int OpenText(const Cy_XString& path, const Cy_XString& text, uint32_t opMask);
    using CTiObject::Save;
    virtual int Save(int keepUnlocked);
    virtual int SaveAs(int itemType, const Cy_XString& currentPath, Cy_XString& newPath);
    virtual int Rename(const Cy_XString& newName);
    virtual int Delete();
    // Replays one action of a group; the item kinds know their actions.
    virtual int doUndoAction(CTiUndoItem* group, int index, int undo);
    int IsLoadSuccess() const override { return 1; }

    int IsModified() const;
    void UpdateModified();

    int Undo();
    int Redo();
    int OnUndoPoint();
    int CanUndo() const { return m_undoList.GetUndoItem() != nullptr; }
    int CanRedo() const { return m_undoList.GetRedoItem() != nullptr; }
    void LockUndo() { m_pending->Lock(); }
    void UnlockUndo() { m_pending->Unlock(); }
    // The group edits are recorded into now.
    CTiUndoItem* GetUndoItem() const { return m_pending; }
    CTiUndoItemList& GetUndoList() { return m_undoList; }

    int AddLinkedView(CView* view);
    int RemoveLinkedView(CView* view);
    CView* GetLinkedView(int index) const;
    int GetLinkedViewCount() const { return static_cast<int>(m_views.size()); }
    void SetSourceView(CView* view) { m_sourceView = view; }
    CView* GetSourceView() const { return m_sourceView; }

    void SetErrorAgent(Cy_ErrorAgent* agent) { m_errorAgent = agent; }
    int GetScriptErrorInfo(Cy_XString& text, int& line);
    void OnScriptErrorV(int code, const char* file, int line, const Cy_XString& text, const Cy_Variant& arg,
                        int flags) override;
    void OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& text, const Cy_Variant& first,
                         const Cy_Variant& second, int flags) override;
    void OnScriptErrorVA(int code, const char* file, int line, const Cy_XString& text,
                         const Cy_VariantArray& args, int flags) override;

    const Cy_XString& get_lastmodified();
    void set_lastmodified(const Cy_XString& stamp);
    Cy_XString get_filename() const;
    Cy_XString get_filepath() const;
    Cy_XString get_filetype() const;
    int get_readonly() const;

    // The script-visible rows (read-only): filename, filepath, filetype,
    // lastmodified, readonly, sourcecontrol.
    int32_t script_filename(Cy_Variant& out) const;
    int32_t script_filepath(Cy_Variant& out) const;
    int32_t script_filetype(Cy_Variant& out) const;
    int32_t script_lastmodified(Cy_Variant& out) const;
    int32_t script_readonly(Cy_Variant& out) const;
    int32_t script_sourcecontrol(Cy_Variant& out) const;
    // Those rows, which image and theme items show too.
    static std::span<const _MAP_OBJPROP_INFO> FileRows();

    CTiFile* GetFile() const { return m_file; }
    // Takes the descriptor (may be null) in place of the one held, which
    // is deleted: the project tree gives items their file once it knows
    // the path, before anything is read.
    void SetFile(CTiFile* file);
    Cy_XmlDoc* GetDocument() const { return m_document.Get(); }
    // The first of the two integers the item kinds keep: a form item's
    // "tree built" flag, set by the project pane.
    void SetLoadSuccess(int loaded) { m_flag1 = loaded; }
    int GetLoadFlag() const { return m_flag1; }
    int m_flag2 = 0;

    // The folder every write of this item must stay inside: the project
    // file's folder when the tree holds a project, else the file's own.
    Cy_XString GetProjectFolder() const;
    // Tells the tree's owner that an action of the group was replayed.
    void SendUndoNotice(CTiUndoItem* group, int index, int undo);

protected:
    void OnDestroy() override;
    // Parses the bytes as the item's document: 1 and the root, or 0.
    int ParseDocument(const Cy_Buffer& bytes, Cy_ObjectPtrT<Cy_XmlDoc>& document) const;
    // The file at path and its parsed document, the item left as it is: 1,
    // or 0 (nothing made) when the file cannot be opened, read or parsed.
    int ReadDocument(const Cy_XString& path, CTiFile*& file, Cy_ObjectPtrT<Cy_XmlDoc>& document) const;
    // The file and its parsed document become the item's; 1.
    int Adopt(CTiFile* file, const Cy_ObjectPtrT<Cy_XmlDoc>& document, uint32_t opMask);
    void RecordScriptError(int code, const char* file, int line, const Cy_VariantArray& args);

    Cy_ObjectPtrT<Cy_XmlDoc> m_document;
    CTiFile* m_file = nullptr;
    int m_flag1 = 0;
    CTiUndoItemList m_undoList;
    CTiUndoItem* m_pending = nullptr;
    std::vector<CView*> m_views;
    CView* m_sourceView = nullptr;
    Cy_ErrorAgent* m_errorAgent = nullptr;
    Cy_XString m_errorText;
    int32_t m_errorLine = -1;
    Cy_XString m_lastModified;
};

// A component group derives from the file item but does not answer to its
// name: the explorer must never treat a group as a file.
class CTiCompGroupItem : public CTiFileItem {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using CTiFileItem::CTiFileItem;
    const char* GetTypeName() const override { return _TypeName(); }
    using CTiObject::SetProperty;
    // Records the mask; a group has no file to read.
    int Open(const Cy_XString& path, uint32_t opMask) override;
    const Cy_XString& get_componentpath() const;
    const Cy_XString& get_version() const;
    void set_componentpath(const char* path) { SetAttrStr("componentpath", path); }
    void set_version(const char* version) { SetAttrStr("version", version); }
    long SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem);
    int32_t script_componentpath(Cy_Variant& out) const;
    int32_t script_set_componentpath(const Cy_Variant& value);
    int32_t script_version(Cy_Variant& out) const;
    int32_t script_set_version(const Cy_Variant& value);
};
