// GlobalDatasetEditor: the global dataset view's list of datasets and the
// edits of whole datasets on it (add, delete, copy, paste, import, export,
// rename), without windows. The datasets are the dataset children of the
// global variables file's root; the list shows one entry per dataset item
// of the project tree's "Datasets" folder, in tree order.
//
// Every edit keeps the same order of work, so that the file, the project
// tree, the design-time engine and the undo list agree after it:
//   1. the element is appended to (or removed from) the root;
//   2. the project tree gets (or loses) the dataset's item, the folder
//      being made for the first dataset and removed after the last;
//   3. the engine's global context gets (or loses) the global dataset,
//      once per dataset;
//   4. one undo record per dataset, and one undo point for the whole edit.
// What lies outside the list (the tree, the engine, the undo list, boxes,
// files and the clipboard) is the site's.
#pragma once

#include "lumide/views/globalds/GlobalDatasets.h"

#include <string>
#include <vector>

class CTiObject;
struct _xmlNode;

namespace lumide::globalds {

// The undo area of global datasets and the records' actions.
inline constexpr int kDatasetUndoArea = 6;
inline constexpr int kUndoCreate = 1;
inline constexpr int kUndoDelete = 2;

// The output pane's kinds.
inline constexpr int kOutputError = 0;
inline constexpr int kOutputInfo = 2;

class GlobalDatasetSite {
public:
    virtual ~GlobalDatasetSite() = default;
    // The global variables file's root element; null without the file.
    virtual _xmlNode* DatasetsRoot() { return nullptr; }
    // The dataset's project item, last under the "Datasets" folder (made
    // when missing), with its design-time object: its project object, or
    // null when none was made.
    virtual CTiObject* AddDatasetItem(_xmlNode* /*element*/, const std::string& /*id*/) { return nullptr; }
    // A dataset about to go: the contents editor lets go of it when it
    // shows it, the property pane drops it.
    virtual void DatasetRemoving(CTiObject*) {}
    // The object's item deleted from the project trees.
    virtual void DeleteDatasetItem(CTiObject*) {}
    // Whether another object of the file bears the name (a new dataset's
    // id must be free in the whole file).
    virtual bool IsObjectNameUsed(const std::string&) { return false; }
    // The "Datasets" folder item removed when no dataset is left under it.
    virtual void RemoveEmptyDatasetsFolder() {}
    // The design-time engine's global context.
    virtual void AddGlobalItem(_xmlNode* /*element*/, const std::string& /*kind*/, const std::string& /*id*/) {}
    virtual void DeleteGlobalItem(const std::string& /*kind*/, const std::string& /*id*/) {}
    virtual void UpdateGlobalItem(_xmlNode* /*element*/, const std::string& /*kind*/, const std::string& /*property*/,
                                  const std::string& /*oldValue*/, const std::string& /*newValue*/)
    {
    }
    // One undo record of the global variables file (area 6); before and
    // after are the element as it was and as it is.
    virtual void AddUndoRecord(int /*action*/, CTiObject*, int /*index*/, _xmlNode* /*before*/, _xmlNode* /*after*/,
                               int /*position*/)
    {
    }
    // Files the records since the last point as one undo step.
    virtual void UndoPoint() {}
    // An error box (caption "Error").
    virtual void ShowError(const std::string& /*text*/) {}
    virtual void AddOutput(int /*kind*/, const std::string& /*text*/) {}
    // The file chosen for an export (save) or an import (open), starting in
    // the project folder; "" when cancelled.
    virtual std::string ChooseDatasetFile(bool /*save*/, const std::string& /*title*/) { return std::string(); }
    // The contents editor's check of an imported Dataset: "" when it takes
    // it, else the reason.
    virtual std::string CheckDataset(_xmlNode*) { return std::string(); }
    virtual bool PutClipboardText(const std::string&) { return false; }
    virtual std::string ClipboardText() { return std::string(); }
};

struct DatasetEntry {
    CTiObject* object = nullptr;
    _xmlNode* element = nullptr;
    std::string text;  // the id the list shows
};

class GlobalDatasetEditor {
public:
    explicit GlobalDatasetEditor(GlobalDatasetSite& site) : m_site(site) {}

    void SetEntries(std::vector<DatasetEntry> entries);
    const std::vector<DatasetEntry>& Entries() const { return m_entries; }
    std::vector<std::string> ShownIds() const;
    int Find(const CTiObject* object) const;

    // The selected list positions, ascending.
    void SetSelection(std::vector<int> selection);
    const std::vector<int>& Selection() const { return m_selection; }
    // The single selected dataset's object, else null.
    CTiObject* SelectedObject() const;
    // Only a single selected Dataset is editable in the contents editor.
    bool IsSelectionEditable() const;

    // The edits; each answers the list position to select afterwards, -1
    // when nothing changed.
    int AddDataset();
    int DeleteSelected();
    int PasteText(const std::string& text);
    int Paste() { return PasteText(m_site.ClipboardText()); }
    int ImportDatasets();
    void ExportDatasets();

    // The clipboard text of the selected datasets, "" for none.
    std::string CopyText() const;
    bool CopySelected();
    // Whether the text holds datasets a paste takes (the last text's
    // answer is kept).
    bool CanPasteText(const std::string& text);

    // The property pane's question (message 2325): is the id shown, in any
    // case?
    bool IsIdUsed(const std::string& id) const { return IsIdShownNoCase(ShownIds(), id); }
    // The contents editor renamed the shown dataset.
    void DatasetRenamed(CTiObject* object, const std::string& oldId, const std::string& newId);

    // What the project explorer tells the view.
    int OnObjectAdded(CTiObject* object, _xmlNode* element, const std::string& text, int position);
    int OnObjectRemoved(CTiObject* object, int position);
    int OnObjectChanged(CTiObject* object, const std::string& text);

private:
    // An element appended under the root for the source, named and copied,
    // with its project item, engine entry and undo record; false when it
    // could not be made (nothing is left behind).
    bool AppendDataset(_xmlNode* root, _xmlNode* source, const char* name, const std::string& id);

    GlobalDatasetSite& m_site;
    std::vector<DatasetEntry> m_entries;
    std::vector<int> m_selection;
    std::string m_lastPasteText;
    bool m_lastPasteAnswer = false;
};

// The clipboard document's datasets: the root QdDatasetClipBoard or
// QdFormClipBoard (any case) with at least one element child; null
// otherwise.
XmlDocPtr ReadClipboardDatasets(const std::string& text);

}  // namespace lumide::globalds
