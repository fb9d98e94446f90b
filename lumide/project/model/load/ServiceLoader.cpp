// The contents of service items: a business service's domains, models and
// dataset layouts from its cached model list (".jds"), a file service's
// folder, a script service's script files with the functions they declare.
// Each loader spreads the progress share it is given over its entries
// (ProgressSpread) and answers 0 when it did not run, so that its caller
// steps the share instead.
//
// Service folders are named by project files, outside input: a listing
// follows no symbolic link out of the service's folder and goes no deeper
// than kMaxProjectFolderDepth; a model list is written back into the
// project file only when it lies inside the project.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/model/load/ProgressSpread.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiServiceItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/project/TiProjectFormats.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace lumide::project {

namespace {

constexpr uint32_t kServiceOpenFlags = 111;

// Whitespace between elements is a text node in libxml2, so only element nodes count.
// LoadBusinessService ticks once for each node counted here; the two tests must stay alike or the
// progress no longer adds up to the share.
int CountElements(_xmlNode* first)
{
    int count = 0;
    for (_xmlNode* node = first; node; node = node->next)
        count += node->type == XML_ELEMENT_NODE;
    return count;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// the bytes of non-ASCII names are where char is signed.
std::string LowerText(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The extension comes without its dot and in its own case: "a.min.js" gives "js", while "readme"
// and "readme." both give an empty string.
std::string FileExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// Empty parts are dropped: "js;;css" gives "js" and "css", and an empty text gives no parts.
// Spaces are kept as part of an entry.
std::vector<std::string> SplitList(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // Setting end to the text's size when no separator is left takes the last part; start then
    // becomes size + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Whether an entry of a listing may be shown: a link only when what it
// names stays inside the service's folder.
bool StaysInside(const std::filesystem::directory_entry& entry, const std::filesystem::path& root)
{
    std::error_code error;
    if (!entry.is_symlink(error))
        return true;
    const std::filesystem::path target = std::filesystem::canonical(entry.path(), error);
    if (error)
        return false;
    // The slash added to the root keeps a neighbour with the same beginning out: for the root
    // "/p/svc" the target "/p/svc2/a.js" does not match "/p/svc/". The root has to be canonical
    // already, as both callers make it, because the target is compared as text. A link to the root
    // itself does not match either, and a broken link has failed above.
    const std::string inside = target.string(), top = root.string() + "/";
    return inside.compare(0, top.size(), top) == 0;
}

// Gives a file item its path without reading anything: the new CTiFile carries the path alone, and
// the cleared modification time leaves no stamp from an earlier file. An object that is no
// CTiFileItem, or null, is left as it is.
void AttachEmptyFile(CTiObject* object, const Cy_XString& path)
{
    auto* fileItem = dynamic_cast<CTiFileItem*>(object);
    if (!fileItem)
        return;
    auto* file = new CTiFile;
    file->SetPath(path);
    fileItem->SetFile(file);
    fileItem->set_lastmodified(Cy_XString());
}

} // namespace

// Turns a reference from the project file into an absolute path with forward slashes. The
// reference loses its file URL form first, then is resolved against the project folder; the
// backslashes are replaced last, in the folder's part as well. A null reference counts as empty.
Cy_XString CBarProjectModel::AbsoluteInProject(const char* reference) const
{
    Cy_XString folder;
    GetProjectFolder(folder, true);
    Cy_XString path;
    StripFileUrl(reference ? reference : "", path);
    CTiFile::GetAbsolutePath(path, folder);
    std::string text = path.GetString() ? path.GetString() : "";
    std::replace(text.begin(), text.end(), '\\', '/');
    return Cy_XString(text.c_str());
}

// Answers the first child of the project's Services element whose id is the prefix, or null
// without a project item, a Services element or a match. Business services ask without regard to
// case, file services with the exact case.
_xmlNode* CBarProjectModel::FindProjectServiceElement(const char* prefix, bool ignoreCase) const
{
    _xmlNode* services = m_projectItem ? FirstChildNamed(m_projectItem->GetNode(), "Services") : nullptr;
    for (_xmlNode* child = services ? services->children : nullptr; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const std::string id = AttributeOf(child, "id");
        if ((ignoreCase ? CompareStrNoCase(id.c_str(), prefix) : CompareStr(id.c_str(), prefix)) == 0)
            return child;
    }
    return nullptr;
}

Cy_XString CBarProjectModel::JoinDisplayValues(_xmlNode* element, const char* ids)
{
    return CTiServiceItem::GetDispItemText(ids ? ids : "", element);
}

// Finds the service's settings in the project, settles the path of its model list, opens the list
// and turns each Row into tree items. Every return of 0 comes before the ProgressSpread is made,
// so no part of the share has been stepped when the caller steps it instead.
int CBarProjectModel::LoadBusinessService(HTREEITEM item, int share)
{
    auto* service = dynamic_cast<CTiServiceItem*>(m_tree.GetItemData(item));
    if (!service || !service->GetNode())
        return 0;
    const std::string prefix = AttributeOf(service->GetNode(), "prefixid");
    std::string url, serviceIds, parameterIds, columnIds;
    if (_xmlNode* settings = FindProjectServiceElement(prefix.c_str(), true)) {
        url = AttributeOf(settings, "url");
        // The display ids are read only beside a url. With a default name, such as "Orders.jds"
        // for the prefix "Orders", they stay empty, and models then show their "model" cell,
        // columns their id and parameters their name.
        if (!url.empty()) {
            serviceIds = AttributeOf(settings, "dispsvctxt");
            parameterIds = AttributeOf(settings, "dispparamtxt");
            columnIds = AttributeOf(settings, "dispcolumntxt");
        } else {
            url = prefix + ".jds";
            SetAttributeText(settings, "url", url.c_str());
        }
    } else {
        url = prefix + ".jds";
    }
    const Cy_XString path = AbsoluteInProject(url.c_str());
    Cy_XString folder;
    GetProjectFolder(folder, true);
    // This test stands before the existence check and the open, so a list outside the project is
    // neither read nor attached to the item.
    if (!CTiFile::IsInsideProject(folder, path))
        return 0;
    // A list that does not exist yet still leaves its path on the item, though nothing is loaded.
    if (!CTiFile::IsExist(path)) {
        AttachEmptyFile(service, path);
        return 0;
    }
    // The item keeps its Service element (its url and prefix are asked for
    // later); the model list is its document.
    _xmlNode* element = service->GetNode();
    const int opened = service->Open(path, kServiceOpenFlags);
    // The element is put back before the result is looked at, so that the item has its Service
    // element after a failed open too.
    service->SetNode(element);
    if (!opened || !service->GetDocument() || !service->GetDocument()->GetRootNode())
        return 0;
    _xmlNode* root = service->GetDocument()->GetRootNode();
    _xmlNode* dataset = FirstChildNamed(root, "Dataset");
    if (!dataset)
        return 0;
    // The count covers the element children of the first Dataset, and the loop below ticks for
    // those alone. Rows of later sibling elements are loaded as well but without progress; ticking
    // for them would step more than the share.
    ProgressSpread progress(m_frame, share, CountElements(dataset->children));
    for (_xmlNode* set = dataset; set; set = set->next) {
        if (set->type != XML_ELEMENT_NODE)
            continue;
        for (_xmlNode* rows = set->children; rows; rows = rows->next) {
            if (rows->type == XML_ELEMENT_NODE && set == dataset)
                progress.Tick();
            if (!IsElementNamedNoCase(rows, "Rows"))
                continue;
            for (_xmlNode* row = rows->children; row; row = row->next)
                if (IsElementNamedNoCase(row, "Row"))
                    LoadBusinessRow(row, rows, item, serviceIds, parameterIds, columnIds);
        }
    }
    return 1;
}

// Cells are read in document order: a "domain" cell makes a domain item and moves the parent to
// it, and the first other cell decides the model and ends the walk. With the cells domain "Sales"
// and model "Order", "Order" lands under "Sales"; with no domain before it, a model lands directly
// under the service.
void CBarProjectModel::LoadBusinessRow(_xmlNode* row, _xmlNode* rows, HTREEITEM serviceItem,
                                       const std::string& serviceIds, const std::string& parameterIds,
                                       const std::string& columnIds)
{
    HTREEITEM parent = serviceItem;
    HTREEITEM model = nullptr;
    for (_xmlNode* col = row->children; col; col = col->next) {
        if (!IsElementNamedNoCase(col, "Col"))
            continue;
        const std::string id = AttributeOf(col, "id");
        if (CompareStrNoCase(id.c_str(), "domain") == 0) {
            parent = m_tree.InsertItem(TiGetText(col), kItemServiceDomain, rows, 0, serviceItem, TVI_LAST);
            continue;
        }
        // With display ids the text is joined from the whole row, so it does not matter which cell
        // was reached. Without them the cell must be "model", in this exact case, or the row gets
        // no model item and its layout is not loaded.
        if (!serviceIds.empty())
            model = m_tree.InsertItem(JoinDisplayValues(row, serviceIds.c_str()), kItemBusinessModel, row, 0, parent);
        else if (CompareStr(id.c_str(), "model") == 0)
            model = m_tree.InsertItem(TiGetText(col), kItemBusinessModel, row, 0, parent);
        break;
    }
    if (model)
        LoadModelLayout(model, row, parameterIds, columnIds);
}

// The order of the datasets matters: "input" and "output" become folder items first, and a later
// dataset is then filled into the item that names it. The walk ends at the first dataset whose id
// no item carries.
void CBarProjectModel::LoadModelLayout(HTREEITEM model, _xmlNode* row, const std::string& parameterIds,
                                       const std::string& columnIds)
{
    _xmlNode* layout = FirstChildNamed(row, "DatasetLayout");
    for (_xmlNode* dataset = layout ? layout->children : nullptr; dataset; dataset = dataset->next) {
        if (!IsElementNamedNoCase(dataset, "Dataset"))
            continue;
        const std::string id = AttributeOf(dataset, "id");
        if (CompareStrNoCase(id.c_str(), "input") == 0 || CompareStrNoCase(id.c_str(), "output") == 0) {
            m_tree.InsertItem(id.c_str(), kItemDatasetFolder, dataset, 0, model);
            continue;
        }
        HTREEITEM target = FindDatasetItemByValue(model, id.c_str());
        if (!target)
            break;
        LoadLayoutDataset(dataset, target, parameterIds, columnIds);
    }
}

// Compares the value, case included, with the text of each element directly below the child's
// node, not with the child's own label. LoadLayoutDataset moves an item's node to the dataset it
// loads, so a later search sees that dataset's elements instead.
HTREEITEM CBarProjectModel::FindDatasetItemByValue(HTREEITEM model, const char* value) const
{
    for (HTREEITEM child = m_tree.GetChildItem(model); child; child = m_tree.GetNextSiblingItem(child)) {
        CTiObject* object = m_tree.GetItemData(child);
        _xmlNode* element = object ? object->GetNode() : nullptr;
        for (_xmlNode* node = element ? element->children : nullptr; node; node = node->next)
            if (node->type == XML_ELEMENT_NODE && CompareStr(TiGetText(node), value) == 0)
                return child;
    }
    return nullptr;
}

void CBarProjectModel::LoadLayoutDataset(_xmlNode* dataset, HTREEITEM item, const std::string& parameterIds,
                                         const std::string& columnIds)
{
    if (CTiObject* object = m_tree.GetItemData(item))
        object->SetNode(dataset);
    // Columns and rows take two passes, so the column items are inserted before the parameters and
    // nested datasets whatever the order of ColumnInfo and Rows in the dataset.
    for (_xmlNode* info = dataset->children; info; info = info->next) {
        if (!IsElementNamedNoCase(info, "ColumnInfo"))
            continue;
        for (_xmlNode* column = info->children; column; column = column->next) {
            if (!IsElementNamedNoCase(column, "Column"))
                continue;
            Cy_XString text = columnIds.empty() ? Cy_XString(AttributeOf(column, "id").c_str())
                                                : CTiServiceItem::GetDispColumnText(columnIds.c_str(), column);
            m_tree.InsertItem(text, kItemDatasetColumn, column, 0, item);
        }
    }
    for (_xmlNode* rows = dataset->children; rows; rows = rows->next) {
        if (!IsElementNamedNoCase(rows, "Rows"))
            continue;
        for (_xmlNode* row = rows->children; row; row = row->next) {
            if (!IsElementNamedNoCase(row, "Row"))
                continue;
            Cy_XString name, type;
            for (_xmlNode* col = row->children; col; col = col->next) {
                // A node that is no Col gets an empty id and so matches neither name. These two
                // ids are compared with their case, unlike the element names; if one appears
                // twice, the last cell counts.
                const std::string id = IsElementNamedNoCase(col, "Col") ? AttributeOf(col, "id") : std::string();
                if (id == "name")
                    name = TiGetText(col);
                else if (id == "type")
                    type = TiGetText(col);
            }
            const bool isDataset = CompareStrNoCase(type, "Dataset") == 0;
            // A row of type "Dataset" keeps its plain name even when parameter ids are set; other
            // rows show the joined values. A row without a type becomes a parameter.
            const Cy_XString text = !parameterIds.empty() && !isDataset ? JoinDisplayValues(row, parameterIds.c_str())
                                                                        : name;
            m_tree.InsertItem(text, isDataset ? kItemDataset : kItemServiceParameter, row, 0, item);
        }
    }
}

int CBarProjectModel::LoadFileService(HTREEITEM item, int share)
{
    CTiObject* service = m_tree.GetItemData(item);
    if (!m_projectItem || !service || !service->GetNode())
        return 0;
    const Cy_XString folder = ServiceFolderOf(service->GetNode());
    _xmlNode* settings = FindProjectServiceElement(AttributeOf(service->GetNode(), "prefixid").c_str(), false);
    const std::string extensions = AttributeOf(settings, "file_ext");
    // Sub-folders are taken in only when the attribute reads "true", in any case; an empty or
    // other value leaves them out.
    const bool include = CompareStrNoCase(AttributeOf(settings, "include_subdir").c_str(), "true") == 0;
    return LoadFileServiceFiles(item, folder, extensions.c_str(), include, share);
}

// Lists one folder completely, sorts it, then adds its items, calling itself for each sub-folder.
// A folder that cannot be opened or lies too deep gives empty lists and still answers 1: the
// spread of 0 entries has then stepped the whole share at once, and a 0 would make the caller step
// it again.
int CBarProjectModel::LoadFileServiceFiles(HTREEITEM item, const char* folder, const char* extensionText,
                                           bool include, int share, int depth)
{
    const std::string listText = LowerText(extensionText ? extensionText : "");
    const std::vector<std::string> extensions = SplitList(listText, ';');
    // The star counts as a wildcard only when it is the whole list. In "*;js" it is compared as an
    // extension like the others, and entries are expected without a dot: ".js" does not match a
    // file's "js".
    const bool every = listText.empty() || listText == "*";
    std::string top = folder ? folder : "";
    if (top.empty() || top.back() != '/')
        top += '/';
    std::vector<std::string> folders, files;
    std::error_code error;
    // The canonical path serves the listing and the link test; the paths given to the items are
    // built from top, so they keep the folder's spelling as the caller passed it.
    const std::filesystem::path root = std::filesystem::canonical(CySystemPath(top.c_str()), error);
    if (!error && depth <= kMaxProjectFolderDepth) {
        std::filesystem::directory_iterator it(root, error), end;
        // The increment with an error code does not throw: a listing that fails midway ends the
        // loop, and the entries gathered so far are still added.
        for (; !error && it != end; it.increment(error)) {
            // The root is the folder of this level, not of the whole service, so a link in a
            // sub-folder that points back up to a folder above it is left out too.
            if (!StaysInside(*it, root))
                continue;
            const std::string name = it->path().filename().string();
            std::error_code kind;
            if (it->is_directory(kind)) {
                if (include)
                    folders.push_back(top + name);
                continue;
            }
            const std::string extension = LowerText(FileExtension(name));
            // Theme files stay out even when every extension is accepted or the list names theirs.
            if (extension == "jtheme")
                continue;
            if (every || std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
                files.push_back(top + name);
        }
    }
    // A directory iterator promises no order, so sorting makes the tree the same on each load. The
    // order goes by bytes: "Zoo" comes before "apple".
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    // Made after the listing because it needs the final count. For a share of 2 over 5 entries, 2
    // / 5 is 0, so m_every grows to 3, where 6 / 5 gives a step of 1; one whole group fits into 5,
    // the remaining 1 is stepped here and the third tick steps the other.
    ProgressSpread progress(m_frame, share, static_cast<int>(folders.size() + files.size()));
    // A sub-folder's walk indexes its own items and gives this level's
    // index back when it ends.
    ChildIndexScope index(*this, item);
    for (const std::string& sub : folders) {
        HTREEITEM child = AddFileItem(GetFileTitleFromPath(sub.c_str(), 1), nullptr, kItemServiceFolder, item);
        // The folder's step stands for everything in it: the share is
        // spread over this level's entries only.
        LoadFileServiceFiles(child, sub.c_str(), extensionText, include, 0, depth + 1);
        // The call above passed a share of 0, for which a ProgressSpread sets no step on the
        // frame. This matters because the frame's step is shared: this level's step size is still
        // in force here.
        progress.Tick();
    }
    for (const std::string& path : files) {
        ReportLoading(path.c_str());
        HTREEITEM child = AddFileItem(GetFileTitleFromPath(path.c_str(), 1), nullptr, kItemServiceFile, item);
        AttachEmptyFile(m_tree.GetItemData(child), Cy_XString(path.c_str()));
        progress.Tick();
    }
    return 1;
}

void CBarProjectModel::ReportLoading(const char* path)
{
    if (!m_frame)
        return;
    Cy_XString text;
    text.Format("Loading project file \"%s\" ...", path);
    m_frame->SetStatusText(text);
}

// The answer rests on the component list, so the type definition has to be loaded before the
// script services; with an empty list each script file becomes a plain script. Modules are
// resolved to paths first and compared without regard to case.
bool CBarProjectModel::IsScriptComponentModule(const char* path) const
{
    for (int i = 0; i < m_components.GetCount(); ++i) {
        const _BASIC_COMP_INFO_* entry = m_components.Items(i);
        if (!entry || CompareStrNoCase(entry->type, "Script") != 0 || entry->module.IsEmpty())
            continue;
        Cy_XString module;
        if (ResolveServiceUrl(entry->module, &module, nullptr) && CompareStrNoCase(module, path) == 0)
            return true;
    }
    return false;
}

// Reads the one folder without its sub-folders. Unlike a file service, it answers 0 when no script
// is found, before a spread is made, and so leaves the share to its caller.
int CBarProjectModel::LoadScriptServiceFiles(HTREEITEM item, int share)
{
    CTiObject* service = item ? m_tree.GetItemData(item) : nullptr;
    if (!service || !service->GetNode())
        return 0;
    const Cy_XString folder = ServiceFolderOf(service->GetNode());
    std::vector<std::string> files;
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(CySystemPath(folder), error);
    // When canonical fails it gives an empty path, which the iterator cannot open either, so error
    // is set again and the loop does not run.
    std::filesystem::directory_iterator it(root, error), end;
    std::string top = folder.GetString();
    if (top.empty() || top.back() != '/')
        top += '/';
    for (; !error && it != end; it.increment(error)) {
        std::error_code kind;
        const std::string name = it->path().filename().string();
        const std::string extension = LowerText(FileExtension(name));
        // The directory test keeps a folder named like "lib.js" from being listed as a script.
        if (!it->is_directory(kind) && StaysInside(*it, root) && (extension == "js" || extension == "jjs"))
            files.push_back(top + name);
    }
    if (files.empty())
        return 0;
    std::sort(files.begin(), files.end());
    ProgressSpread progress(m_frame, share, static_cast<int>(files.size()));
    ChildIndexScope index(*this, item);
    for (const std::string& path : files) {
        ReportLoading(path.c_str());
        const int type = IsScriptComponentModule(path.c_str()) ? kItemScriptComponent : kItemScript;
        HTREEITEM child = AddFileItem(GetFileTitleFromPath(path.c_str(), 0), nullptr, type, item);
        AttachEmptyFile(m_tree.GetItemData(child), Cy_XString(path.c_str()));
        LoadScriptFileVariables(child, path.c_str());
        progress.Tick();
    }
    return 1;
}

// Replaces the layout of the first Row in the list's document whose domain and model both match
// without regard to case, using the Dataset elements of the model's document. Answers 0 only when
// the list has no document root; finding no row also gives 1. The change is made to the document
// in memory.
int CBarProjectModel::CopyDatasetLayout(HTREEITEM listItem, HTREEITEM modelItem, const char* domain,
                                        const char* model)
{
    auto* list = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(listItem));
    _xmlNode* root = list && list->GetDocument() ? list->GetDocument()->GetRootNode() : nullptr;
    if (!root)
        return 0;
    auto* source = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(modelItem));
    _xmlNode* described = source && source->GetDocument() ? source->GetDocument()->GetRootNode() : nullptr;
    // A missing cell reads as empty text, so a null or empty domain matches a row that has no
    // domain cell.
    const auto cell = [](_xmlNode* row, const char* id) {
        for (_xmlNode* col = row->children; col; col = col->next)
            if (col->type == XML_ELEMENT_NODE && CompareStrNoCase(AttributeOf(col, "id").c_str(), id) == 0)
                return Cy_XString(TiGetText(col));
        return Cy_XString();
    };
    for (_xmlNode* set = root->children; set; set = set->next)
        for (_xmlNode* rows = set->children; rows; rows = rows->next)
            for (_xmlNode* row = rows->children; row; row = row->next) {
                if (row->type != XML_ELEMENT_NODE || !IsElementNamedNoCase(row, "Row"))
                    continue;
                if (CompareStrNoCase(cell(row, "domain").GetString(), domain ? domain : "") != 0 ||
                    CompareStrNoCase(cell(row, "model").GetString(), model ? model : "") != 0)
                    continue;
                _xmlNode* layout = FirstChildNamed(row, "DatasetLayout");
                if (!layout)
                    layout = xmlNewChild(row, nullptr, BAD_CAST "DatasetLayout", nullptr);
                // Each child is unlinked before it is freed, because xmlFreeNode does not take a
                // node out of its parent: layout->children would go on pointing to freed memory.
                // The check on layout covers xmlNewChild answering null.
                while (layout && layout->children) {
                    _xmlNode* old = layout->children;
                    xmlUnlinkNode(old);
                    xmlFreeNode(old);
                }
                // The datasets are copied deep and for the row's own document, so the model's
                // document keeps its nodes and the list does not depend on it afterwards. Without
                // a model document the layout ends up empty.
                for (_xmlNode* dataset = described ? described->children : nullptr; layout && dataset;
                     dataset = dataset->next)
                    if (IsElementNamedNoCase(dataset, "Dataset"))
                        xmlAddChild(layout, xmlDocCopyNode(dataset, row->doc, 1));
                return 1;
            }
    return 1;
}

} // namespace lumide::project
