// The global dataset view's sites over the main frame and the project pane
// (GlobalDatasetViewAssembly.h).
#include "lumide/assembly/GlobalDatasetViewAssembly.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/ButtonIcons.h"
#include "lumide/contents/core/DatasetSource.h"
#include "lumide/contents/ui/DatasetContentsView.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/formdesigner/edits/FormClipboard.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/globalds/view/CGlobalDatasetView.h"

#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lummfc/dialog/CFileDialog.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

namespace lumide {

using globalds::DatasetContentsPane;
using globalds::DatasetEntry;
using globalds::GlobalDatasetViewSite;
using project::CBarProjectModel;
using project::kItemDataset;
using project::kItemDatasetColumn;
using project::kItemDatasetFolder;

namespace {

// Shared by InstallGlobalDatasetViews and RemoveGlobalDatasetViews, so that removal clears the
// very slot that installation filled.
constexpr UINT kTemplateId = 133;
// Description and pattern come in pairs split by bars, and the double bar ends the list.
// ChooseDatasetFile uses it for both opening and saving.
constexpr char16_t kDatasetFilter[] = u"DataSet File (*.xml)|*.xml||";

// Walks from the model to the type definition item, its document and then the root element, giving
// null as soon as one of them is absent. The node still belongs to the document, so callers must
// not free it.
_xmlNode* TypeDefinitionRootOf(CBarProjectModel* model)
{
    CTiTypedefItem* typedefItem = model != nullptr ? model->GetTypedefItem() : nullptr;
    Cy_XmlDoc* document = typedefItem != nullptr ? typedefItem->GetDocument() : nullptr;
    return document != nullptr ? xmlDocGetRootElement(document->GetDocument()) : nullptr;
}

// The contents editor's site in the view: the global variables file's
// undo group and point, the frame's editing mode.
class GlobalsContentsSite : public DatasetViewSite {
public:
    // The model is looked up afresh on each call and nothing is kept, so the answer follows
    // whatever project the frame holds now. With no project or no global variables item the editor
    // gets null.
    CTiUndoItem* UndoGroup() override
    {
        CBarProjectModel* model = FrameProjectModel();
        CTiGlobalvarsItem* globals = model != nullptr ? model->GetGlobalvarsItem() : nullptr;
        return globals != nullptr ? globals->GetUndoItem() : nullptr;
    }
    void CloseUndoStep() override
    {
        CBarProjectModel* model = FrameProjectModel();
        if (CTiGlobalvarsItem* globals = model != nullptr ? model->GetGlobalvarsItem() : nullptr)
            (void)globals->OnUndoPoint();
    }
    void SetDatasetEditMode(int mode) override
    {
        if (CMainFrame* frame = GetMainFrame())
            frame->SetDatasetEditMode(mode);
    }
    _xmlNode* TypeDefinitionRoot() override { return TypeDefinitionRootOf(FrameProjectModel()); }
};

// Adapts CDatasetContentsView to the pane interface that the global dataset view works with. It
// owns the editor together with the site the editor asks for its undo item, and most calls pass
// straight through.
class EmbeddedContents : public DatasetContentsPane {
public:
    EmbeddedContents() : m_view(m_site) {}
    ~EmbeddedContents() override
    {
        // The window is taken down while the view object is still whole. The handle is null when
        // Create was never called or failed, and then there is nothing to destroy.
        if (m_view.GetSafeHwnd() != nullptr)
            m_view.DestroyWindow();
    }
    bool Create(CWnd& parent, const RECT& place)
    {
        if (!m_view.CreateView(&parent))
            return false;
        // The mode is set once the window exists but before it is placed and shown, so the editor
        // first appears already set up for global variables.
        m_view.SetModeFlag(int(contents::DatasetHome::GlobalVariables));
        m_view.MoveWindow(&place);
        m_view.ShowWindow(SW_SHOW);
        return true;
    }
    HWND Window() override { return m_view.GetSafeHwnd(); }
    void Attach(CTiObject* object) override { (void)m_view.AttachObject(object, 1); }
    CTiObject* Shown() override { return m_view.GetTargetObject(); }
    // Nothing of the outgoing element is read: it may be gone already.
    void Clear() override { m_view.ClearContents(0); }
    void SetReadOnly(bool on) override { m_view.SetReadOnly(on ? 1 : 0); }
    void Enable(bool on) override { m_view.EnableControls(on ? 1 : 0); }
    void Refresh() override { m_view.ResetAndRefresh(); }
    bool ApplyPendingSource() override
    {
        // The editor's integer result becomes a plain yes or no: zero means the source was not
        // applied.
        return m_view.Source().ApplyXmlSource(contents::kOfferRecovery) != 0;
    }
    bool Holds(HWND window) override
    {
        // Null is refused first because GetSafeHwnd is also null before the window is made, and
        // the two nulls would then compare as equal. IsChild covers descendants at any depth, so a
        // cell editor inside a grid counts as held too.
        return window != nullptr && (window == m_view.GetSafeHwnd() || ::IsChild(m_view.GetSafeHwnd(), window));
    }
    // Pane numbers below 3 count as lists: 2 is one, 3 is not.
    bool IsList(HWND window) override { return m_view.GetPaneOfHandle(window) < 3; }
    void Copy() override { m_view.CopyInFocusedPane(); }
    void Cut() override { m_view.CutInFocusedPane(); }
    void Paste() override { m_view.PasteInFocusedPane(); }
    void Delete(HWND focus) override { m_view.DeleteInPane(CWnd::FromHandle(focus)); }
    void SetNull() override { m_view.SetSelectedCellsUndefined(); }
    void SetEmpty() override { m_view.SetSelectedCellsEmpty(); }
    void SelectAll() override { m_view.SelectAllInFocusedPane(); }
    BOOL Translate(MSG* message) override { return m_view.PreTranslateMessage(message); }

private:
    // Must stay declared before m_view. The view is constructed with a reference to this site, and
    // because members are destroyed in reverse order the site also outlives the view.
    GlobalsContentsSite m_site;
    CDatasetContentsView m_view;
};

// Answers one dataset view from the main frame and the current project model. Apart from the view
// it keeps no state: model, globals item and folder are found again on every call, so each method
// must cope with their being absent.
class FrameDatasetViewSite : public GlobalDatasetViewSite {
public:
    explicit FrameDatasetViewSite(CQDMDIView& view) : m_view(view) {}

    // ---- the file and its tree ----
    CTiGlobalvarsItem* Globals() const
    {
        CBarProjectModel* model = FrameProjectModel();
        return model != nullptr ? model->GetGlobalvarsItem() : nullptr;
    }
    CTiFileItem* GlobalsFileItem() override { return Globals(); }
    _xmlNode* DatasetsRoot() override
    {
        CTiGlobalvarsItem* globals = Globals();
        return globals != nullptr ? globals->GetNode() : nullptr;
    }
    // With create set, a missing folder is added under the global variables item; without it the
    // tree is only searched and null means there is no folder yet. Queries pass false so that
    // merely asking never changes the tree. Both ways need a model, a globals item and that item's
    // place in the tree.
    HTREEITEM FolderItem(bool create)
    {
        CBarProjectModel* model = FrameProjectModel();
        CTiGlobalvarsItem* globals = Globals();
        if (model == nullptr || globals == nullptr || globals->GetTreeItem() == nullptr)
            return nullptr;
        if (create)
            return model->FindOrAddChildFolder(globals->GetTreeItem(), kItemDatasetFolder, "Datasets",
                                               globals->GetNode());
        return model->GetTree().GetChildItem(globals->GetTreeItem(), kItemDatasetFolder, "", 0);
    }
    CTiObject* DatasetsFolder(bool create) override
    {
        HTREEITEM folder = FolderItem(create);
        // The model needs no check of its own here, since FolderItem gives a folder only when
        // there is a model.
        return folder != nullptr ? FrameProjectModel()->GetTree().GetItemData(folder) : nullptr;
    }
    CTiObject* FolderOfObject(CTiObject* object) override
    {
        // A null object is switched on as -1 and falls to the default. A folder, a dataset and a
        // column all lead to the same single Datasets folder, which is looked up and not created.
        switch (object != nullptr ? object->GetItemType() : -1) {
        case kItemDatasetFolder:
        case kItemDataset:
        case kItemDatasetColumn:
            return DatasetsFolder(false);
        default:
            return nullptr;
        }
    }
    std::vector<DatasetEntry> ListDatasets() override
    {
        std::vector<DatasetEntry> entries;
        HTREEITEM folder = FolderItem(false);
        if (folder == nullptr)
            return entries;
        CTiTreeCtrl& tree = FrameProjectModel()->GetTree();
        // Only direct children of the folder are listed, in tree order, and items without an
        // object are passed over. A null name is replaced by an empty one because a std::string
        // cannot be built from null. The entries hold plain pointers to objects and nodes, so a
        // list should not be kept across a deletion.
        for (HTREEITEM child = tree.GetChildItem(folder); child != nullptr; child = tree.GetNextSiblingItem(child))
            if (CTiObject* object = tree.GetItemData(child))
                entries.push_back({object, object->GetNode(), object->GetName() ? object->GetName() : ""});
        return entries;
    }
    CTiObject* AddDatasetItem(_xmlNode* element, const std::string& id) override
    {
        CBarProjectModel* model = FrameProjectModel();
        // Creates the folder when this is the first dataset, unlike the lookups elsewhere in the
        // class.
        HTREEITEM folder = FolderItem(true);
        if (model == nullptr || folder == nullptr)
            return nullptr;
        HTREEITEM item = model->AddFileItem(id.c_str(), element, kItemDataset, folder);
        if (item == nullptr)
            return nullptr;
        (void)model->CreateItemObject(item, kItemDataset, nullptr);
        LockGlobals();
        // The object is read back from the tree item, so the caller gets what the tree really
        // holds, which may be null.
        return model->GetTree().GetItemData(item);
    }
    void DeleteDatasetItem(CTiObject* object) override
    {
        if (CBarProjectModel* model = FrameProjectModel(); model != nullptr && object != nullptr)
            (void)model->GetTree().DeleteItem(object->GetTreeItem());
        LockGlobals();
    }
    void RemoveEmptyDatasetsFolder() override
    {
        CBarProjectModel* model = FrameProjectModel();
        // The folder is looked up without creating it; asking for creation would make the very
        // folder this is meant to remove. DeleteEmptyFolder is left to judge whether it is empty.
        if (HTREEITEM folder = FolderItem(false); model != nullptr && folder != nullptr)
            (void)model->DeleteEmptyFolder(folder, kItemDatasetFolder, Globals());
    }
    bool IsObjectNameUsed(const std::string& name) override
    {
        CBarProjectModel* model = FrameProjectModel();
        CTiGlobalvarsItem* globals = Globals();
        // The search starts at the global variables item rather than the Datasets folder, and
        // passes -1 where FolderItem passes a type. Without a project the answer is false, so
        // false alone does not mean that a dataset can be added.
        return model != nullptr && globals != nullptr && globals->GetTreeItem() != nullptr &&
               model->GetTree().GetChildItem(globals->GetTreeItem(), -1, name.c_str(), 1) != nullptr;
    }
    void RenameDatasetItem(CTiObject* object, const std::string& id) override
    {
        CBarProjectModel* model = FrameProjectModel();
        if (model == nullptr || object == nullptr)
            return;
        // The object's name and the tree's label are set together so that the two agree. No
        // duplicate check is made here; IsObjectNameUsed is a separate call.
        object->SetName(id.c_str());
        (void)model->GetTree().SetItemText(object->GetTreeItem(), id.c_str());
    }

    // ---- the engines ----
    void AddGlobalItem(_xmlNode* element, const std::string& kind, const std::string& id) override
    {
        // Without a main frame the call does nothing and the caller is not told; the same holds
        // for the delete and update calls below.
        if (CMainFrame* frame = GetMainFrame())
            (void)frame->GetPlatformGlobalTools().AddGlobalItem(element, kind.c_str(), id.c_str());
    }
    void DeleteGlobalItem(const std::string& kind, const std::string& id) override
    {
        if (CMainFrame* frame = GetMainFrame())
            (void)frame->GetPlatformGlobalTools().DeleteGlobalItem(kind.c_str(), id.c_str());
    }
    void UpdateGlobalItem(_xmlNode* element, const std::string& kind, const std::string& property,
                          const std::string& oldValue, const std::string& newValue) override
    {
        if (CMainFrame* frame = GetMainFrame())
            (void)frame->GetPlatformGlobalTools().UpdateGlobalItem(element, kind.c_str(), property.c_str(),
                                                                   oldValue.c_str(), newValue.c_str());
    }

    // ---- undo ----
    void AddUndoRecord(int action, CTiObject* object, int index, _xmlNode* before, _xmlNode* after,
                       int position) override
    {
        // Records go to the same undo item that GlobalsContentsSite hands to the contents editor,
        // so edits made in either place share one history. The action number is cast unchecked and
        // must be a valid basic action. With no undo item the record is dropped.
        CTiGlobalvarsItem* globals = Globals();
        if (CTiUndoItem* undo = globals != nullptr ? globals->GetUndoItem() : nullptr)
            (void)undo->Add(static_cast<__qd_act_area>(globalds::kDatasetUndoArea), static_cast<__qd_action_basic>(action),
                            object, index, before, after, position);
    }
    void UndoPoint() override
    {
        if (CTiGlobalvarsItem* globals = Globals())
            (void)globals->OnUndoPoint();
    }

    // ---- boxes, output, files, clipboard ----
    void ShowError(const std::string& text) override
    {
        (void)::MessageBoxW(m_view.GetSafeHwnd(), CString::FromUtf8(text.c_str()).GetString(), u"Error",
                            MB_OK | MB_ICONERROR);
    }
    void AddOutput(int kind, const std::string& text) override
    {
        project::AddOutputLine(kind, 0, Cy_XString(text.c_str()));
    }
    // Returns the chosen path as UTF-8, or an empty string when the user cancels. Saving asks
    // before overwriting, while opening accepts only an existing file. A name typed without an
    // extension gets xml, so "orders" becomes "orders.xml".
    std::string ChooseDatasetFile(bool save, const std::string& title) override
    {
        CBarProjectModel* model = FrameProjectModel();
        Cy_XString folder;
        if (model != nullptr)
            model->GetProjectFolder(folder, true);
        CFileDialog dialog(save ? FALSE : TRUE, u"xml", nullptr,
                           OFN_HIDEREADONLY | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST), kDatasetFilter,
                           &m_view);
        // The dialog's structure stores only raw pointers to the title and the start folder, so
        // both strings are named locals that live until DoModal has returned.
        const CString caption = CString::FromUtf8(title.c_str());
        dialog.m_ofn.lpstrTitle = caption;
        const CString start = CString::FromUtf8(folder.GetString() ? folder.GetString() : "");
        dialog.m_ofn.lpstrInitialDir = start;
        if (dialog.DoModal() != IDOK)
            return std::string();
        return dialog.GetPathName().ToUtf8();
    }
    bool PutClipboardText(const std::string& text) override
    {
        return formclipboard::PutClipboardText(Cy_XString(text.c_str(), int(text.size()))) != 0;
    }
    std::string ClipboardText() override
    {
        Cy_XString text;
        if (!formclipboard::GetClipboardText(text))
            return std::string();
        // The text is copied by its stored length. An empty result may mean either that no text
        // could be fetched or that the text was empty; callers cannot tell the two apart.
        return std::string(text.GetString(), size_t(text.GetLength()));
    }
    std::string CheckDataset(_xmlNode* element) override
    {
        // The host has no state, so a fresh one answers just as the pane's own site does. An empty
        // string means the dataset is valid; otherwise the code filled in by the validator is
        // turned into its message.
        GlobalsContentsSite host;
        int code = 0;
        return contents::ValidateDatasetXml(element, &code, host) ? std::string() : contents::GetValidationMessage(code);
    }

    // ---- the window's neighbours ----
    std::unique_ptr<DatasetContentsPane> MakeContentsPane(CWnd& parent, const RECT& place, UINT) override
    {
        auto pane = std::make_unique<EmbeddedContents>();
        // On failure the half-made pane is destroyed as the unique_ptr goes out of scope, and the
        // caller must handle null.
        if (!pane->Create(parent, place))
            return nullptr;
        return pane;
    }
    void ShowInPropertyPane(CTiObject* object) override
    {
        CBarProperty* pane = MainFramePropertyPane();
        if (pane == nullptr || pane->GetSafeHwnd() == nullptr)
            return;
        // Null empties the pane here, whereas SetPropertyComboObject ignores null and leaves the
        // pane showing what it had.
        if (object == nullptr)
            (void)pane->ClearProperties();
        else
            (void)pane->ShowTreeObject(&m_view, object);
    }
    void SetPropertyComboObject(CTiObject* object) override
    {
        CBarProperty* pane = MainFramePropertyPane();
        if (pane != nullptr && pane->GetSafeHwnd() != nullptr && object != nullptr)
            (void)pane->ShowTreeObject(&m_view, object);
    }
    void RemoveFromPropertyPane(CTiObject* object) override
    {
        CBarProperty* pane = MainFramePropertyPane();
        // The pane is given the inner object held by the tree object, not the tree object itself
        // that the two show methods pass.
        if (pane != nullptr && object != nullptr && object->GetObject() != nullptr)
            (void)pane->RemoveObject(object->GetObject());
    }
    HICON ButtonIcon(UINT id, bool disabled) override
    {
        // Image lists 15 (the buttons) and 17 (their disabled looks): Add
        // the plus, Delete the cross, Export and Import the arrows up and
        // down.
        struct Icon {
            UINT id;
            int image;
            int disabledImage;
        };
        static constexpr Icon kIcons[] = {{CGlobalDatasetView::kAddId, 1, 46},
                                          {CGlobalDatasetView::kDeleteId, 2, 47},
                                          {CGlobalDatasetView::kExportId, 3, 48},
                                          {CGlobalDatasetView::kImportId, 4, 49}};
        // For example, Delete gives image 2 of list 15 when enabled and image 47 of list 17 when
        // disabled. An id outside the table gets no icon.
        for (const Icon& entry : kIcons)
            if (entry.id == id)
                return SharedListIcon(disabled ? 17 : 15, disabled ? entry.disabledImage : entry.image);
        return nullptr;
    }
    bool RouteToProjectExplorer(UINT id) override
    {
        CMainFrame* frame = GetMainFrame();
        CBarProject* pane = frame != nullptr ? FrameProjectPane(*frame) : nullptr;
        // A pane can only have come from a frame, so the frame is safe to use after the first
        // test. The command is passed on only while the focus is in the project explorer; false
        // tells the caller that it was not handled there.
        if (pane == nullptr || !frame->IsFocusInProjectExplorer())
            return false;
        return pane->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr) != FALSE;
    }

private:
    // Called after a dataset item is added or deleted, as both change the global variables file.
    // It does nothing when there is no globals item or the item has no file.
    void LockGlobals()
    {
        CTiGlobalvarsItem* globals = Globals();
        if (globals != nullptr && globals->GetFile() != nullptr)
            CQDFileLockManager::GetInstance()->Lock(globals->GetFile()->GetFileFullPath(), kLockOpLock);
    }

    // Not owned, so the site must not outlive its view. It serves as owner of the error box and
    // the file dialog, and is named to the property pane as the view behind the shown object.
    CQDMDIView& m_view;
};

// A factory without state: each view gets a site of its own, bound to that view and owned by the
// caller.
class FrameViews : public globalds::GlobalDatasetViews {
public:
    std::unique_ptr<GlobalDatasetViewSite> MakeSite(CQDMDIView& view) override
    {
        return std::make_unique<FrameDatasetViewSite>(view);
    }
};

}  // namespace

globalds::GlobalDatasetViews& FrameGlobalDatasetViews()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static FrameViews views;
    return views;
}

void InstallGlobalDatasetViews() { SetTemplateViewClass(kTemplateId, LUM_RUNTIME_CLASS(CGlobalDatasetView)); }

void RemoveGlobalDatasetViews() { SetTemplateViewClass(kTemplateId, nullptr); }

CQDView* OpenGlobalDatasetViewOn(CTiObject* object)
{
    CMainFrame* frame = GetMainFrame();
    CQDView* view = frame != nullptr ? frame->OpenGlobalDatasetView(0) : nullptr;
    // The dataset is shown only if the opened view really is a CGlobalDatasetView and an object
    // was given. The view is returned either way and ShowDataset's result is dropped, so a
    // non-null return means that a view is open, not that the dataset is on show.
    if (auto* datasets = dynamic_cast<CGlobalDatasetView*>(view); datasets != nullptr && object != nullptr)
        (void)datasets->ShowDataset(object);
    return view;
}

}  // namespace lumide
