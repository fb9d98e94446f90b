// AddFileItem: the one way every builder of the project tree adds an item.
// It finds the child that already stands for the text or inserts one, and
// prepares a new item for its kind: components and style sheets get the
// file they name, a dataset its column list, variables and images their
// entry in the design-time engines.
//
// Texts compare exactly, except for services, variables and layout
// folders (2, 16, 39), which compare without case. A child whose text is
// empty stands only for the empty text: were it to match every text, one
// form file named ".jfdl" would take the place of every later form of its
// service.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"

#include <libxml/tree.h>

namespace lumide::project {

namespace {


bool ComparesWithoutCase(int type)
{
    return type == kItemService || type == kItemVariable || type == kItemLayoutFolder;
}

// The index key of a child: its type and exact text (types compared
// without case are never indexed).
std::string IndexKey(int type, const char* text)
{
    std::string key = std::to_string(type);
    key += '\x1f';
    key += text ? text : "";
    return key;
}

bool TextsMatch(int type, const char* childText, const char* text)
{
    if (!*childText || !*text)
        return !*childText && !*text;
    return ComparesWithoutCase(type) ? CompareStrNoCase(childText, text) == 0 : CompareStr(childText, text) == 0;
}

} // namespace

CBarProjectModel::ChildIndexScope::ChildIndexScope(CBarProjectModel& model, HTREEITEM parent)
    : m_model(model), m_previous(model.m_indexParent)
{
    m_saved.swap(model.m_childIndex);
    model.m_indexParent = parent;
    CQDFilterTreeModel& tree = model.m_tree;
    for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child)) {
        const int type = tree.GetItemType(child);
        if (!ComparesWithoutCase(type))
            model.m_childIndex.emplace(IndexKey(type, tree.GetItemText(child).GetString()), child);
    }
}

CBarProjectModel::ChildIndexScope::~ChildIndexScope()
{
    m_model.m_indexParent = m_previous;
    m_model.m_childIndex.swap(m_saved);
}

HTREEITEM CBarProjectModel::FindChildItem(HTREEITEM parent, int type, const char* text) const
{
    const char* wanted = text ? text : "";
    if (parent && parent == m_indexParent && !ComparesWithoutCase(type)) {
        const auto found = m_childIndex.find(IndexKey(type, wanted));
        return found == m_childIndex.end() ? nullptr : found->second;
    }
    if (!parent)
        return nullptr;
    // Every text that matches is the same label without case, so the
    // tree's label index names the few children worth a look.
    return m_tree.FindChildWhere(parent, wanted, [&](HTREEITEM child) {
        return m_tree.GetItemType(child) == type && TextsMatch(type, m_tree.GetItemText(child).GetString(), wanted);
    });
}

HTREEITEM CBarProjectModel::FindOrAddChildFolder(HTREEITEM parent, int type, const char* text, _xmlNode* element)
{
    for (HTREEITEM child = m_tree.GetChildItem(parent); child; child = m_tree.GetNextSiblingItem(child)) {
        if (m_tree.GetItemType(child) == type)
            return child;
    }
    return m_tree.InsertItem(text, type, element, 0, parent, TVI_LAST);
}

void CBarProjectModel::AttachFile(HTREEITEM item, const char* path)
{
    auto* fileItem = dynamic_cast<CTiFileItem*>(m_tree.GetItemData(item));
    if (!fileItem)
        return;
    auto* file = new CTiFile;
    file->SetPath(path);
    fileItem->SetFile(file);
    fileItem->set_lastmodified(Cy_XString());
}

HTREEITEM CBarProjectModel::AddFileItem(const char* text, _xmlNode* element, int type, HTREEITEM parent,
                                        HTREEITEM after)
{
    Cy_XString itemText;
    StripFileUrl(text ? text : "", itemText);
    if (HTREEITEM found = FindChildItem(parent, type, itemText))
        return found;

    // A style sheet belongs to the application or form above it; without
    // one there is no file to resolve it against.
    Cy_XString stylePath;
    if (type == kItemStyleSheet) {
        HTREEITEM owner = m_tree.GetParentItem(parent, kItemApplication);
        if (!owner)
            owner = m_tree.GetParentItem(parent, kItemForm);
        auto* ownerItem = owner ? dynamic_cast<CTiFileItem*>(m_tree.GetItemData(owner)) : nullptr;
        if (!ownerItem || !ownerItem->GetFile())
            return nullptr;
        ResolveServiceUrl(itemText, &stylePath, ownerItem->GetFile()->GetFileFullPath());
    }

    HTREEITEM item = m_tree.InsertItem(itemText, type, element, 0, parent, after);
    if (!item)
        return nullptr;
    if (parent == m_indexParent && !ComparesWithoutCase(type))
        m_childIndex.emplace(IndexKey(type, itemText), item);
    switch (type) {
    case kItemScriptComponent:
    case kItemCompositeComponent:
    case kItemUserFormComponent: {
        std::string module = AttributeOf(element, "module");
        Cy_XString path;
        if (!module.empty() && ResolveServiceUrl(module.c_str(), &path, nullptr))
            AttachFile(item, path);
        break;
    }
    case kItemComponentFile:
        AttachFile(item, itemText);
        break;
    case kItemDataset:
        if (auto* dataset = dynamic_cast<CTiDatasetItem*>(m_tree.GetItemData(item)))
            dataset->RefreshColumnList();
        break;
    case kItemVariable:
    case kItemImage:
        if (m_designTools)
            m_designTools->AddGlobalItem(element, element ? reinterpret_cast<const char*>(element->name) : "",
                                         itemText);
        break;
    case kItemStyleSheet:
        AttachFile(item, stylePath);
        break;
    default:
        break;
    }
    return item;
}

} // namespace lumide::project
