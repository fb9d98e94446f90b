// The global dataset view's edits of whole datasets (GlobalDatasetEditor.h).
#include "lumide/views/globalds/GlobalDatasetEditor.h"

#include "lumide/core/ClipboardRoots.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/tree.h>

#include <algorithm>
#include <strings.h>

namespace lumide::globalds {

namespace {

// Keeps the dataset list, the selection and the XML element tree in step while whole datasets are
// added, removed, pasted, imported or exported. Adding, pasting and importing go through
// AppendDataset, which makes the element, asks the site for its project item, lists it through
// OnObjectAdded and records the undo; DeleteSelected does the reverse through OnObjectRemoved. The
// callers set the undo point themselves, once, after their loop. Selected positions index the
// entry list directly, so the code that replaces, inserts or erases entries also rewrites the
// selection.
const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// The element's position among the root's element children, -1 when it
// is not one of them.
int ElementIndex(_xmlNode* root, _xmlNode* element)
{
    // Only element children are counted, so whitespace text between datasets does not shift the
    // index: for text, A, text, B the index of B is 1. This is the position in the file's root,
    // which can differ from the position in the list.
    int index = 0;
    for (_xmlNode* child = root ? xmlFirstElementChild(root) : nullptr; child; child = xmlNextElementSibling(child), ++index)
        if (child == element)
            return index;
    return -1;
}

int ElementCount(_xmlNode* root) { return root ? int(xmlChildElementCount(root)) : 0; }

}  // namespace

XmlDocPtr ReadClipboardDatasets(const std::string& text)
{
    // The size is checked before parsing, so empty or oversized text costs no parse. An early
    // return further down frees the parsed document through its owner.
    if (text.empty() || text.size() > clipboard::kMaxClipboardUnits * 3)
        return nullptr;
    XmlDocPtr doc(CyXmlReadMemory(text.data(), int(text.size()), "noname.xml"));
    _xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root || (strcasecmp(ElementNameOf(root), clipboard::kDatasetClipboardRoot) != 0 &&
                  strcasecmp(ElementNameOf(root), clipboard::kFormClipboardRoot) != 0))
        return nullptr;
    // The parser itself refuses documents nested deeper than a form may be.
    if (!xmlFirstElementChild(root))
        return nullptr;
    return doc;
}

void GlobalDatasetEditor::SetEntries(std::vector<DatasetEntry> entries)
{
    // The old selection holds positions in the old list, so it cannot outlive the replacement.
    m_entries = std::move(entries);
    m_selection.clear();
}

std::vector<std::string> GlobalDatasetEditor::ShownIds() const
{
    std::vector<std::string> ids;
    ids.reserve(m_entries.size());
    for (const DatasetEntry& entry : m_entries)
        ids.push_back(entry.text);
    return ids;
}

int GlobalDatasetEditor::Find(const CTiObject* object) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].object == object)
            return int(i);
    return -1;
}

void GlobalDatasetEditor::SetSelection(std::vector<int> selection)
{
    // Sorting comes first because std::unique drops only neighbouring duplicates. With four
    // entries, {3, 1, 3, 9} becomes {1, 3}. The other methods index the list without a range check
    // and DeleteSelected takes the front as the lowest position, so both rely on this result.
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    selection.erase(std::remove_if(selection.begin(), selection.end(),
                                   [this](int i) { return i < 0 || i >= int(m_entries.size()); }),
                    selection.end());
    m_selection = std::move(selection);
}

CTiObject* GlobalDatasetEditor::SelectedObject() const
{
    return m_selection.size() == 1 ? m_entries[size_t(m_selection[0])].object : nullptr;
}

bool GlobalDatasetEditor::IsSelectionEditable() const
{
    return m_selection.size() == 1 && std::string(ElementNameOf(m_entries[size_t(m_selection[0])].element)) == "Dataset";
}

bool GlobalDatasetEditor::AppendDataset(_xmlNode* root, _xmlNode* source, const char* name, const std::string& id)
{
    // With a source the element is a deep copy and the name argument is not used; without one, an
    // empty element of that name is made.
    _xmlNode* element = source ? AppendDatasetCopy(root, source) : xmlNewChild(root, nullptr, X(name), nullptr);
    if (!element)
        return false;
    // Set after the copy, so that the id chosen by the caller replaces the one copied from the
    // source.
    xmlSetProp(element, X("id"), X(id.c_str()));
    CTiObject* object = m_site.AddDatasetItem(element, id);
    // Nothing has been listed or recorded yet at this point, so taking the element out again
    // undoes the whole attempt. Unlinking must come before freeing, or the root would keep a
    // pointer to freed memory.
    if (!object) {
        xmlUnlinkNode(element);
        xmlFreeNode(element);
        return false;
    }
    const int position = OnObjectAdded(object, element, id, -1);
    m_site.AddGlobalItem(element, ElementNameOf(element), id);
    // The element was appended, so its index is the last one among the root's elements. The list
    // position is passed separately.
    m_site.AddUndoRecord(kUndoCreate, object, ElementCount(root) - 1, nullptr, element, position);
    return true;
}

int GlobalDatasetEditor::AddDataset()
{
    _xmlNode* root = m_site.DatasetsRoot();
    if (!root)
        return -1;
    const std::vector<std::string> shown = ShownIds();
    std::string id;
    // A name must be free both in the list and in the rest of the file. If Dataset0 is listed and
    // another object is called Dataset1, the new dataset becomes Dataset2.
    for (int n = 0;; ++n) {
        id = "Dataset" + std::to_string(n);
        if (!IsIdShown(shown, id) && !m_site.IsObjectNameUsed(id))
            break;
    }
    if (!AppendDataset(root, nullptr, "Dataset", id))
        return -1;
    m_site.UndoPoint();
    return int(m_entries.size()) - 1;
}

int GlobalDatasetEditor::DeleteSelected()
{
    _xmlNode* root = m_site.DatasetsRoot();
    if (!root || m_selection.empty())
        return -1;
    // A copy is needed because OnObjectRemoved rewrites the selection while the loop runs.
    const std::vector<int> selection = m_selection;
    const int lowest = selection.front();
    // Going from the highest position down keeps the remaining positions valid, since erasing an
    // entry moves only those after it.
    for (auto at = selection.rbegin(); at != selection.rend(); ++at) {
        const int position = *at;
        // Copied by value, because OnObjectRemoved erases the entry from the list while its object
        // and element are still needed below.
        const DatasetEntry entry = m_entries[size_t(position)];
        const int index = ElementIndex(root, entry.element);
        // Recorded while the element is still in the tree, so the index is that of the element
        // before removal. The element is freed at the end of this pass, so the pointer handed over
        // here is not valid after that.
        m_site.AddUndoRecord(kUndoDelete, entry.object, index, entry.element, nullptr, position);
        m_site.DatasetRemoving(entry.object);
        (void)OnObjectRemoved(entry.object, position);
        // The entry has already left the list, so a further OnObjectRemoved for the same object
        // finds nothing and returns -1.
        m_site.DeleteDatasetItem(entry.object);
        // An element that is not a child of the root has index -1 and is left alone.
        if (index >= 0) {
            xmlUnlinkNode(entry.element);
            xmlFreeNode(entry.element);
        }
    }
    m_site.UndoPoint();
    if (m_entries.empty()) {
        m_site.RemoveEmptyDatasetsFolder();
        m_selection.clear();
        return -1;
    }
    // The entry that moved into the lowest deleted place is selected, or the last one if that
    // place is gone. Deleting {1, 3} of five leaves three and selects 1; deleting {3, 4} of five
    // selects 2.
    const int select = std::min(lowest, int(m_entries.size()) - 1);
    m_selection = {select};
    return select;
}

std::string GlobalDatasetEditor::CopyText() const
{
    if (m_selection.empty())
        return std::string();
    XmlDocPtr doc(xmlNewDoc(X("1.0")));
    _xmlNode* root = doc ? xmlNewDocNode(doc.get(), nullptr, X(clipboard::kDatasetClipboardRoot), nullptr) : nullptr;
    if (!root)
        return std::string();
    xmlDocSetRootElement(doc.get(), root);
    // The copies are made for the temporary document and freed with it. A copy that could not be
    // attached has no owner and is freed at once.
    for (int position : m_selection)
        if (_xmlNode* copy = xmlDocCopyNode(m_entries[size_t(position)].element, doc.get(), 1); copy && !xmlAddChild(root, copy))
            xmlFreeNode(copy);
    if (!xmlFirstElementChild(root))
        return std::string();
    // Indented, without a declaration, as the contents editors exchange it.
    xmlBuffer* buffer = xmlBufferCreate();
    std::string text;
    // A failed dump leaves the text empty, which CopySelected takes as nothing to copy, so the
    // clipboard is not touched.
    if (buffer && xmlNodeDump(buffer, doc.get(), root, 0, 1) >= 0)
        text.assign(reinterpret_cast<const char*>(xmlBufferContent(buffer)), size_t(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return text;
}

bool GlobalDatasetEditor::CopySelected()
{
    const std::string text = CopyText();
    return !text.empty() && m_site.PutClipboardText(text);
}

bool GlobalDatasetEditor::CanPasteText(const std::string& text)
{
    // The text is parsed only when it differs from the last one. The kept text starts empty with
    // the answer false, so empty text is answered without a parse. One acceptable child is enough
    // for true.
    if (text != m_lastPasteText) {
        m_lastPasteText = text;
        m_lastPasteAnswer = false;
        if (XmlDocPtr doc = ReadClipboardDatasets(text))
            for (_xmlNode* child = xmlFirstElementChild(xmlDocGetRootElement(doc.get())); child && !m_lastPasteAnswer;
                 child = xmlNextElementSibling(child))
                m_lastPasteAnswer = IsPasteableDatasetName(ElementNameOf(child));
    }
    return m_lastPasteAnswer;
}

int GlobalDatasetEditor::PasteText(const std::string& text)
{
    XmlDocPtr doc = ReadClipboardDatasets(text);
    _xmlNode* root = doc ? m_site.DatasetsRoot() : nullptr;
    if (!root)
        return -1;
    int pasted = 0;
    for (_xmlNode* child = xmlFirstElementChild(xmlDocGetRootElement(doc.get())); child; child = xmlNextElementSibling(child)) {
        if (!IsPasteableDatasetName(ElementNameOf(child)))
            continue;
        // ShownIds is read afresh for each child because AppendDataset extends the list, so two
        // pasted datasets with the same id get different names. With Dataset0 already shown,
        // pasting another Dataset0 gives Dataset1 if that is free.
        std::string id = DatasetIdOf(child);
        // A dataset without an id is named as a new one would be.
        if (id.empty())
            id = MakeUniqueDatasetID("Dataset", ShownIds());
        else if (IsIdShown(ShownIds(), id))
            id = MakeUniqueDatasetID(id, ShownIds());
        // A failure ends the paste but keeps the datasets already appended; they still get their
        // undo point below.
        if (!AppendDataset(root, child, ElementNameOf(child), id))
            break;
        ++pasted;
    }
    if (pasted == 0)
        return -1;
    m_site.UndoPoint();
    const int select = int(m_entries.size()) - 1;
    m_selection = {select};
    return select;
}

int GlobalDatasetEditor::ImportDatasets()
{
    const std::string path = m_site.ChooseDatasetFile(false, "Import Dataset");
    _xmlNode* root = path.empty() ? nullptr : m_site.DatasetsRoot();
    if (!root)
        return -1;
    ImportFile file = ReadImportFile(path);
    // Text that does not parse is reported in the output pane, while a missing or unreadable file
    // gets an error box.
    if (file.status == ImportFile::Status::NotXml) {
        m_site.AddOutput(kOutputError, file.message);
        return -1;
    }
    if (file.status != ImportFile::Status::Read) {
        m_site.ShowError(file.message);
        return -1;
    }
    // The accepted entries point into the document held by the file variable, so it has to live
    // until the loop below has copied them.
    ImportWalk walk = WalkImport(xmlDocGetRootElement(file.doc.get()), ShownIds(),
                                 [this](_xmlNode* element) { return m_site.CheckDataset(element); });
    for (const std::string& line : walk.errorLines)
        m_site.AddOutput(kOutputError, line);
    int imported = 0;
    for (const ImportEntry& entry : walk.accepted) {
        if (AppendDataset(root, entry.element, ElementNameOf(entry.element), entry.id))
            ++imported;
        else
            ++walk.failures;
    }
    // The summary takes its number of imported datasets from the size of this list, so it is cut
    // to those really appended. If one of three accepted entries is refused, the size becomes 2
    // and the failures grow by one.
    walk.accepted.resize(size_t(imported));
    m_site.AddOutput(kOutputInfo, walk.Summary());
    if (imported == 0)
        return -1;
    m_site.UndoPoint();
    const int select = int(m_entries.size()) - 1;
    m_selection = {select};
    return select;
}

void GlobalDatasetEditor::ExportDatasets()
{
    const std::string chosen = m_site.ChooseDatasetFile(true, "Export Dataset");
    if (chosen.empty())
        return;
    std::vector<_xmlNode*> datasets;
    for (int position : m_selection)
        datasets.push_back(m_entries[size_t(position)].element);
    // The qualification is needed: inside the class the bare name finds this member function,
    // which hides the free one.
    const ExportResult result = globalds::ExportDatasets(ExportFilePath(chosen), datasets);
    if (result.outcome == ExportResult::Outcome::Written)
        m_site.AddOutput(kOutputInfo, result.message);
    else
        m_site.ShowError(result.message);
}

void GlobalDatasetEditor::DatasetRenamed(CTiObject* object, const std::string& oldId, const std::string& newId)
{
    const int position = Find(object);
    if (position < 0)
        return;
    m_site.UpdateGlobalItem(m_entries[size_t(position)].element, "Dataset", "id", oldId, newId);
    m_entries[size_t(position)].text = newId;
}

int GlobalDatasetEditor::OnObjectAdded(CTiObject* object, _xmlNode* element, const std::string& text, int position)
{
    // A position equal to the size is valid and appends, as does one out of range, such as the -1
    // from AppendDataset.
    if (position < 0 || position > int(m_entries.size()))
        position = int(m_entries.size());
    m_entries.insert(m_entries.begin() + position, DatasetEntry{object, element, text});
    m_selection = {position};
    return position;
}

int GlobalDatasetEditor::OnObjectRemoved(CTiObject* object, int position)
{
    // The given position is only a hint; it is used if that entry really holds the object, else
    // the object is searched for.
    if (position < 0 || position >= int(m_entries.size()) || m_entries[size_t(position)].object != object)
        position = Find(object);
    if (position < 0)
        return -1;
    // The id is read before the entry is erased. DeleteSelected relies on this call for the
    // engine's side and makes none of its own.
    m_site.DeleteGlobalItem("Dataset", m_entries[size_t(position)].text);
    m_entries.erase(m_entries.begin() + position);
    std::vector<int> kept;
    // Positions behind the erased one move down by one: removing 3 from {1, 3, 5} leaves {1, 4}.
    for (int selected : m_selection)
        if (selected != position)
            kept.push_back(selected > position ? selected - 1 : selected);
    m_selection = std::move(kept);
    return position;
}

int GlobalDatasetEditor::OnObjectChanged(CTiObject* object, const std::string& text)
{
    const int position = Find(object);
    if (position >= 0)
        m_entries[size_t(position)].text = text;
    return position;
}

}  // namespace lumide::globalds
