// What the global dataset view reaches outside itself, over the edits'
// own site: the global variables file the main frame keeps, its
// "Datasets" folder in the project tree, the contents editor it embeds,
// the property pane, the button icons and the project explorer's Save. The
// IDE's assembly makes one site a view (GlobalDatasetViews, through the
// view host); a view made without one gets the answers of none.
#pragma once

#include "lumide/views/globalds/GlobalDatasetEditor.h"

#include "platform/window/WinControls.h"

#include <memory>
#include <vector>

class CTiFileItem;
class CTiObject;
class CWnd;
class CQDMDIView;

namespace lumide::globalds {

// The embedded contents editor (control 447): it shows the selected
// dataset, tells its parent 10024 (its tab: 1 while the source is edited)
// and 10124 (a change applied).
class DatasetContentsPane {
public:
    virtual ~DatasetContentsPane() = default;
    virtual HWND Window() = 0;
    // Shows the object's dataset (nothing happens without an element).
    virtual void Attach(CTiObject*) = 0;
    virtual CTiObject* Shown() = 0;
    virtual void Clear() = 0;
    virtual void SetReadOnly(bool) = 0;
    virtual void Enable(bool) = 0;
    virtual void Refresh() = 0;
    // A pending source edit applied; false keeps the view open.
    virtual bool ApplyPendingSource() = 0;
    // Whether the window is the editor or inside it, and whether it is one
    // of its lists.
    virtual bool Holds(HWND) = 0;
    virtual bool IsList(HWND) = 0;
    // The editor's own commands on its focused list.
    virtual void Copy() = 0;
    virtual void Cut() = 0;
    virtual void Paste() = 0;
    virtual void Delete(HWND focus) = 0;
    virtual void SetNull() = 0;
    virtual void SetEmpty() = 0;
    virtual void SelectAll() = 0;
    virtual BOOL Translate(MSG*) = 0;
};

class GlobalDatasetViewSite : public GlobalDatasetSite {
public:
    // The global variables file item the main frame keeps, null for none.
    virtual CTiFileItem* GlobalsFileItem() { return nullptr; }
    // The "Datasets" folder object (made when missing with create); null
    // without the file.
    virtual CTiObject* DatasetsFolder(bool /*create*/) { return nullptr; }
    // The folder object of a Datasets folder, a dataset or a dataset's
    // column item; null for any other.
    virtual CTiObject* FolderOfObject(CTiObject*) { return nullptr; }
    // The datasets under the folder, in tree order.
    virtual std::vector<DatasetEntry> ListDatasets() { return {}; }
    virtual std::unique_ptr<DatasetContentsPane> MakeContentsPane(CWnd& /*parent*/, const RECT& /*place*/, UINT /*id*/)
    {
        return nullptr;
    }
    // The property pane.
    virtual void ShowInPropertyPane(CTiObject*) {}
    virtual void SetPropertyComboObject(CTiObject*) {}
    virtual void RemoveFromPropertyPane(CTiObject*) {}
    // The dataset item's text and object name after a rename.
    virtual void RenameDatasetItem(CTiObject*, const std::string& /*id*/) {}
    // The shared icon of a button (null: none), and its disabled look.
    virtual HICON ButtonIcon(UINT /*id*/, bool /*disabled*/) { return nullptr; }
    // The project explorer's command while it has the focus (Save).
    virtual bool RouteToProjectExplorer(UINT /*id*/) { return false; }
    // The main frame's panes for the view.
    virtual void RefreshPanes(CQDMDIView*) {}
};

// The assembly's maker of a view's site.
class GlobalDatasetViews {
public:
    virtual ~GlobalDatasetViews() = default;
    virtual std::unique_ptr<GlobalDatasetViewSite> MakeSite(CQDMDIView& view) = 0;
};

}  // namespace lumide::globalds
