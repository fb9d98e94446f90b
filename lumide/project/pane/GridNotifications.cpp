// The property grid's notifications to the pane (0x2ADF, the code in
// wParam): the edit and event roads, the in-place buttons and verbs, the
// drop-down lists the grid cannot fill alone (form URLs, user forms,
// layouts, images) and the user and application properties added or
// deleted, written into the project object's element with undo records.
// While the grid fills its rows only its two list requests are answered.
#include "lumide/project/pane/CBarProperty.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/XTPPropertyGridDefines.h"

#include <libxml/tree.h>

#include <string>
#include <strings.h>

using namespace lumide::project;

namespace grid_notifications {

// Undo areas and actions of the properties written here.
constexpr int kAreaDatasetUserProperty = 6;
// These areas and actions are cast to __qd_act_area and __qd_action_basic in RecordUndo, so the
// numbers must agree with those enums.
constexpr int kAreaApplicationProperty = 20;
constexpr int kActionChanged = 3;
constexpr int kActionAdded = 9;
constexpr int kActionDeleted = 10;
constexpr unsigned kVerbAddApplicationProperty = 100;
// Sent to a CSS view by DescribeRow, with the shown object in wParam and the row in lParam.
constexpr UINT kMsgPropertyDescription = 0xBD4;
// Property-info flag of a property that is never edited in the grid.
constexpr uint32_t kReadOnlyInfoFlag = 0x40;

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    return strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

// The type test passes over the text nodes libxml2 keeps between elements. The name is compared
// with case.
bool NameIs(_xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, BAD_CAST name) == 0;
}

// The undo record of one property of the object, in its file's list.
void RecordUndo(CTiObject* object, int area, int action, const std::string& name, const std::string& oldValue,
                const std::string& newValue, bool undoPoint)
{
    // The object may be the file item itself, otherwise the file item it belongs to is used. When
    // neither exists nothing is recorded.
    auto* file = dynamic_cast<CTiFileItem*>(object);
    if (!file && object)
        file = dynamic_cast<CTiFileItem*>(object->GetFileItem());
    if (!file)
        return;
    if (CTiUndoItem* undo = file->GetUndoItem())
        undo->Add(static_cast<__qd_act_area>(area), static_cast<__qd_action_basic>(action), object->GetObject(),
                  Cy_XString(name.c_str()), Cy_XString(oldValue.c_str()), Cy_XString(newValue.c_str()), 0);
    // A caller with several changes passes false for each record and sets one point at the end, as
    // AddApplicationProperties does.
    if (undoPoint)
        file->OnUndoPoint();
}

// The application object whose property map names the application
// properties an item (the application's own or a screen's) may carry.
Cy_Object* ApplicationEngineOf(CTiObject* object)
{
    if (!object)
        return nullptr;
    if (object->GetItemType() == kItemApplication)
        return object->GetObject();
    // An item other than the application reaches it through its ADL item, and the result is null
    // when it has none.
    CTiObject* application = object->GetADLItem();
    return application ? application->GetObject() : nullptr;
}

// An object under the global variables that belongs to no form. The object must not be null. The
// user property undo records below are written only for these.
bool IsGlobalObject(CTiObject* object)
{
    return object->GetGlobalvarsItem(0) && !object->GetFDLItem();
}

}  // namespace grid_notifications

// What lParam points to depends on the code, so each case casts it for itself. Most codes answer
// 0, and -1 tells the grid that the pane did not take the action.
LRESULT CBarProperty::OnGridNotify(WPARAM wParam, LPARAM lParam)
{
    const int code = static_cast<int>(wParam);
    // Answering 0 here also keeps values set during a fill from being written back as if the user
    // had edited them. ShowApplicationProperties sets the flag for that reason.
    if (m_grid.m_bLoading)
        return code == XTP_PGN_FILL_FORM_LIST || code == XTP_PGN_FILL_USERFORM_LIST
                   ? FillOwnerList(code, reinterpret_cast<CXTPPropertyGridItemConstraints*>(lParam))
                   : 0;
    // Holds a row only for the codes whose cases use it. For the others lParam is a button, verb,
    // list, name or object, and this pointer must not be touched.
    auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
    switch (code) {
    case XTP_PGN_SELECTION_CHANGED:
        DescribeRow(row);
        return 0;
    case XTP_PGN_ITEMVALUE_CHANGED:
        // In events mode the value is a handler name and goes to EditEventHandler, in the other
        // modes it is a property value. A false result from either becomes -1.
        return (m_nMode == kModeEvents ? EditEventHandler(row, 3) : OnItemValueChanged(row)) ? 0 : -1;
    case XTP_PGN_EDIT_DBLCLICK:
        return m_nMode == kModeEvents && EditEventHandler(row, 15) ? 0 : -1;
    case XTP_PGN_INPLACEBUTTONDOWN:
        OnInplaceButton(reinterpret_cast<CXTPPropertyGridInplaceButton*>(lParam));
        return 0;
    case XTP_PGN_VERB_CLICK: {
        auto* verb = reinterpret_cast<CXTPPropertyGridVerb*>(lParam);
        if (verb && verb->GetID() == grid_notifications::kVerbAddApplicationProperty)
            AddApplicationProperties();
        return 0;
    }
    case XTP_PGN_AFTEREDIT:
        // Here lParam is a notify structure with the row inside it. An item that is not a
        // CTiPropGridItem sets the current row to null.
        if (auto* edit = reinterpret_cast<XTP_PROPERTYGRID_NOTIFYEDIT*>(lParam))
            m_pCurrentRow = dynamic_cast<CTiPropGridItem*>(edit->pItem);
        return 0;
    case XTP_PGN_OPEN_URL:
        OpenFileRow(row);
        return 0;
    case XTP_PGN_BIND_DATASET:
        if (row && Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kFormDesign) {
            CTiObject* object = m_grid.m_pTiObject;
            // The bind target is named by the project object's dotted id, else by the engine
            // object's name, else by an empty string.
            const std::string target = object                ? object->GetDottedID().GetString()
                                       : m_grid.m_pObject && m_grid.m_pObject->GetName() ? m_grid.m_pObject->GetName()
                                                                                         : "";
            if (Host().EditBindItem(m_pLinkedView, row, target, row->GetAttrPropID().ToUtf8()))
                Host().NotifyDesignObjectsChanged(m_pLinkedView);
        }
        return 0;
    case XTP_PGN_BIND_CHANGED:
        // Outside binds mode the change is refused with -1. In binds mode the answer is 0 even
        // when the linked view is no form design and nothing is applied.
        if (m_nMode != kModeBinds)
            return -1;
        if (Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kFormDesign)
            Host().ApplyBindRow(m_pLinkedView, row);
        return 0;
    case XTP_PGN_FILL_FORM_LIST:
    case XTP_PGN_FILL_USERFORM_LIST:
        return 0;  // only while the grid fills
    case XTP_PGN_FILL_IMAGE_LIST:
    case XTP_PGN_FILL_FORMCOMP_LIST:
        return FillOwnerList(code, reinterpret_cast<CXTPPropertyGridItemConstraints*>(lParam));
    case XTP_PGN_USERPROP_ADDED:
        // An added name arrives as a CString, but a deleted one as a Cy_XString, so the casts of
        // these cases cannot be exchanged.
        if (auto* name = reinterpret_cast<const CString*>(lParam))
            OnUserPropertyChanged(name->ToUtf8(), true);
        return 0;
    case XTP_PGN_USERPROP_DELETED:
        if (auto* name = reinterpret_cast<const Cy_XString*>(lParam))
            OnUserPropertyChanged(name->GetString(), false);
        return 0;
    case XTP_PGN_APPPROP_DELETED:
        if (auto* name = reinterpret_cast<const Cy_XString*>(lParam))
            OnApplicationPropertyDeleted(name->GetString());
        return 0;
    case XTP_PGN_APPITEM_SHOWN:
        ShowApplicationProperties(reinterpret_cast<CTiObject*>(lParam));
        return 0;
    case XTP_PGN_EDIT_CHANGED:
    case XTP_PGN_EDIT_ENTER:
        // Enter in the in-place edit: an answer of 0 would take the key and
        // leave the typed text uncommitted. The pane has no use for it, so
        // the edit ends the edit itself and the row's change comes back as
        // code 3.
        return -1;
    default:
        return 0;
    }
}

// A CSS view is sent the row and supplies the description itself. Otherwise the help text is
// looked up by the object's type and the property id.
void CBarProperty::DescribeRow(CTiPropGridItem* row)
{
    if (!row)
        return;
    if (m_pShownCssObject && Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kCss) {
        ::SendMessageW(m_pLinkedView->GetSafeHwnd(), grid_notifications::kMsgPropertyDescription,
                       reinterpret_cast<WPARAM>(m_pShownCssObject), reinterpret_cast<LPARAM>(row));
        return;
    }
    if (m_nMode == kModeBinds)
        return;
    Cy_Object* top = GetSuperObject(m_grid.m_pObject);
    // A missing object or type name leaves an empty type, and the lookup still runs with it. Forms
    // are looked up as "Form", not under their engine type name.
    std::string type = top && top->GetTypeName() ? top->GetTypeName() : "";
    if (type == "QdForm")
        type = "Form";
    const std::string help = Host().GetPropertyHelp(type, row->GetPropID(0).ToUtf8(), m_nMode == kModeEvents ? 0 : 2);
    if (help.empty())
        return;
    // The help list writes its line breaks as "/n".
    std::string text;
    // "First/nSecond" becomes two lines. A "/" before another character or at the very end is
    // copied as it is, and the bound on at + 1 keeps the look-ahead inside the text.
    for (size_t at = 0; at < help.size(); ++at) {
        if (help[at] == '/' && at + 1 < help.size() && help[at + 1] == 'n') {
            text.push_back('\n');
            ++at;
        } else {
            text.push_back(help[at]);
        }
    }
    row->SetDescription(CString(text.c_str()));
}

void CBarProperty::OnInplaceButton(CXTPPropertyGridInplaceButton* button)
{
    auto* row = button ? dynamic_cast<CTiPropGridItem*>(button->GetItem()) : nullptr;
    if (!row)
        return;
    const UINT id = button->GetID();
    // Other buttons return before the current row is changed.
    if (id != 100 && id != 300 && id != 400 && id != 401)
        return;
    // The row is remembered even when the grid has no object and the button then does nothing.
    m_pCurrentRow = row;
    if (!m_grid.m_pObject)
        return;
    if (id == 100) {
        // The edit type picks the dialog: 12 and 107 open the contents editor, 111 the effect
        // editor. Other types do nothing.
        const int type = row->GetEditType();
        if (type == 12 || type == 107)
            SendMessage(kMsgEditContents, 0, reinterpret_cast<LPARAM>(row));
        else if (type == 111)
            SendMessage(kMsgEditEffect, 0, reinterpret_cast<LPARAM>(row));
    } else if (id == 300) {
        // The column list comes from the dataset the component is bound to. Without one there are
        // no columns to offer, so the value is reset. An object that is no component leaves the
        // row alone.
        if (Cy_Component* component = dynamic_cast<Cy_Component*>(m_grid.m_pObject)) {
            if (Cy_Object* dataset = component->GetBindDataset())
                m_grid.SetColumnList(row, dataset);
            else
                row->ResetValue();
        }
    } else {
        // Buttons 400 and 401 pass the button in wParam, where button 100 passes 0, so the handler
        // can tell which way it was called.
        SendMessage(kMsgEditContents, reinterpret_cast<WPARAM>(button), reinterpret_cast<LPARAM>(row));
    }
}

// A file row names a project file by service URL; a web address is left
// alone (it is the runtime's to fetch, never a file of the project).
void CBarProperty::OpenFileRow(CTiPropGridItem* row)
{
    // A null row counts as an empty value.
    const std::string value = row ? row->GetValue().ToUtf8() : "";
    if (value.empty() || grid_notifications::StartsWithNoCase(value, "http://") ||
        grid_notifications::StartsWithNoCase(value, "https://"))
        return;
    std::string path;
    // The value must both resolve to a path and name an existing file, otherwise the click has no
    // effect.
    if (Host().ResolveServiceUrl(value, path) && CTiFile::IsExist(path.c_str()))
        Host().OpenProjectFile(path);
}

// Appends to the list it is given and returns 0 for every code, also when the list is null.
int CBarProperty::FillOwnerList(int code, CXTPPropertyGridItemConstraints* list)
{
    using namespace grid_notifications;
    if (!list)
        return 0;
    switch (code) {
    case XTP_PGN_FILL_FORM_LIST:
        for (const std::string& url : Host().GetFormUrls())
            list->AddConstraint(CString(url.c_str()));
        break;
    case XTP_PGN_FILL_IMAGE_LIST:
        // The view is handed over only when it is a CSS view. For every other kind null is passed.
        for (const std::string& name :
             Host().GetImageNames(Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kCss ? m_pLinkedView : nullptr))
            list->AddConstraint(CString(name.c_str()));
        break;
    case XTP_PGN_FILL_USERFORM_LIST:
        FillUserForms(list);
        break;
    case XTP_PGN_FILL_FORMCOMP_LIST:
        FillLayoutNames(list);
        break;
    default:
        break;
    }
    return 0;
}

// The type definition's user forms, the form the object belongs to left
// out: a form never holds itself.
void CBarProperty::FillUserForms(CXTPPropertyGridItemConstraints* list)
{
    using namespace grid_notifications;
    // A missing object, type definition or node leaves root null, and the loop below then adds
    // nothing.
    CTiObject* object = m_grid.m_pTiObject;
    CTiObject* typeDef = object ? object->GetTypeDefItem(1) : nullptr;
    _xmlNode* root = typeDef ? typeDef->GetNode() : nullptr;
    // Stays empty when the object belongs to no form with a file, which turns the own-form test
    // off.
    std::string ownForm;
    if (auto* form = dynamic_cast<CTiFileItem*>(object ? object->GetFDLItem() : nullptr))
        if (form->GetFile())
            ownForm = form->GetFile()->GetFileFullPath().GetString();
    for (_xmlNode* group = root ? root->children : nullptr; group; group = group->next) {
        if (!NameIs(group, "Components"))
            continue;
        for (_xmlNode* component = group->children; component; component = component->next) {
            if (!NameIs(component, "Component") || strcasecmp(AttributeOf(component, "type").c_str(), "UserForm") != 0)
                continue;
            const std::string module = AttributeOf(component, "module");
            std::string path;
            // A module that does not resolve is compared as written.
            if (!Host().ResolveServiceUrl(module, path))
                path = module;
            // Paths are compared without case: with the object in "/p/Main.x", a component
            // resolving to "/p/main.x" is left out. The list gets the component's id, not its
            // path.
            if (!ownForm.empty() && strcasecmp(path.c_str(), ownForm.c_str()) == 0)
                continue;
            list->AddConstraint(CString(AttributeOf(component, "id").c_str()));
        }
    }
}

// The other layouts of the layout folder the object lies in.
void CBarProperty::FillLayoutNames(CXTPPropertyGridItemConstraints* list)
{
    CTiObject* object = m_grid.m_pTiObject;
    CTiTreeCtrl* tree = object ? object->GetTreeCtrl() : nullptr;
    // Only objects inside a form, lying directly under a layout folder, get a list. For the rest
    // it stays as it was.
    if (!tree || !object->GetFDLItem())
        return;
    HTREEITEM parent = tree->GetParentItem(object->GetTreeItem());
    CTiObject* folder = parent ? tree->GetItemData(parent) : nullptr;
    if (!folder || folder->GetItemType() != kItemLayoutFolder)
        return;
    for (HTREEITEM child = tree->GetChildItem(parent); child; child = tree->GetNextSiblingItem(child)) {
        CTiObject* sibling = tree->GetItemData(child);
        // The object itself is told apart by pointer, and siblings without a name are skipped.
        if (sibling && sibling != object && sibling->GetName() && *sibling->GetName())
            list->AddConstraint(CString(sibling->GetName()));
    }
}

void CBarProperty::OnUserPropertyChanged(const std::string& name, bool added)
{
    using namespace grid_notifications;
    CTiObject* object = m_grid.m_pTiObject;
    if (!object || !object->GetNode() || name.empty())
        return;
    // A form design view records the property through the host, whatever the object's type. The
    // element is edited below only for a normal dataset.
    if (Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kFormDesign)
        Host().RecordUserProperty(m_pLinkedView, name, added);
    if (!dynamic_cast<Cy_NormalDataset*>(m_grid.m_pObject))
        return;
    Cy_XmlNode element(object->GetNode());
    if (added) {
        // A new property starts as an empty attribute, so it is present in the element before it
        // has a value.
        element.SetAttrStr(name.c_str(), "");
        if (IsGlobalObject(object))
            RecordUndo(object, kAreaDatasetUserProperty, kActionAdded, name, "", "", true);
    } else {
        // The old value is read before the attribute goes, since the undo record needs it.
        const std::string old = AttributeOf(object->GetNode(), name.c_str());
        element.RemoveAttribute(name.c_str());
        if (IsGlobalObject(object))
            RecordUndo(object, kAreaDatasetUserProperty, kActionDeleted, name, old, "", true);
    }
}

void CBarProperty::OnApplicationPropertyDeleted(const std::string& name)
{
    using namespace grid_notifications;
    CTiObject* object = m_grid.m_pTiObject;
    if (!object || !object->GetADLItem() || name.empty())
        return;
    // Read before the deletion for the undo record, which is written only when DelAttrStr
    // succeeds.
    const std::string old = object->GetAttrStr(name.c_str()).GetString();
    if (object->DelAttrStr(name.c_str()))
        RecordUndo(object, kAreaApplicationProperty, kActionDeleted, name, old, "", true);
}

// With create false an existing category is looked up and none is made.
CXTPPropertyGridItem* CBarProperty::ApplicationCategory(bool create)
{
    return m_grid.GetCategoryItem(TI_CATEGORY_APPLICATION, create);
}

// The category row removed and forgotten, so the next one is made anew.
void CBarProperty::RemoveApplicationCategory()
{
    if (CXTPPropertyGridItem* category = ApplicationCategory(false))
        category->Remove();
    // Without this the grid's category table would go on pointing at the removed row, and the next
    // lookup would return it.
    m_grid.m_aCategories[TI_CATEGORY_APPLICATION].m_pItem = nullptr;
}

CTiPropGridItem* CBarProperty::AddApplicationPropertyRow(const std::string& name, const std::string& value,
                                                         CXTPPropertyGridItem* category)
{
    Cy_Object* application = grid_notifications::ApplicationEngineOf(m_grid.m_pTiObject);
    // A name the application's property map does not know gets no row. Callers rely on the null
    // result to skip such names.
    const _MAP_OBJPROP_INFO* info = application ? CTiObject::FindPropInfo(application, name.c_str()) : nullptr;
    if (!info || !category)
        return nullptr;
    CTiPropGridItem* row = m_grid.AddProperty(application, info, category, false, nullptr);
    if (!row)
        return nullptr;
    // An empty value is not set, so the row keeps what AddProperty gave it.
    if (!value.empty())
        row->SetValue(CString(value.c_str()));
    // Read-only is set after the value. Either the whole grid or the property's own flag is enough
    // for it.
    if (m_grid.m_bReadOnly || (info->info.flags & grid_notifications::kReadOnlyInfoFlag))
        row->SetReadOnly(TRUE);
    return row;
}

void CBarProperty::ShowApplicationProperties(CTiObject* object)
{
    _xmlNode* element = object ? object->GetNode() : nullptr;
    Cy_Object* application = grid_notifications::ApplicationEngineOf(object);
    if (!element || !application)
        return;
    // The category is rebuilt from the element's attributes, so rows of a previously shown object
    // must go first.
    RemoveApplicationCategory();
    CXTPPropertyGridItem* category = ApplicationCategory(true);
    if (!category)
        return;
    category->Expand();
    bool hasTheme = false;
    for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        const std::string name = reinterpret_cast<const char*>(attribute->name);
        // The "name" attribute and attributes the application does not define get no row here.
        if (name == "name" || !CTiObject::FindPropInfo(application, name.c_str()))
            continue;
        hasTheme = hasTheme || name == "themeid";
        const std::string value = AttributeOf(element, name.c_str());
        // A row of the same name under another category does not count as existing, and a separate
        // one is added to this category.
        if (CTiPropGridItem* existing = m_grid.FindItem(CString(name.c_str()), 0);
            existing && existing->GetParentItem() == category)
            existing->SetValue(CString(value.c_str()));
        else
            AddApplicationPropertyRow(name, value, category);
    }
    // The theme row is shown even when the element has no such attribute. The loading flag makes
    // OnGridNotify answer 0 meanwhile, so showing the empty row does not write an attribute.
    if (!hasTheme) {
        m_grid.m_bLoading = true;
        AddApplicationPropertyRow("themeid", "", category);
        m_grid.m_bLoading = false;
    }
}

// Each pair from the dialog changes, deletes or adds one property, in the grid, in the element and
// in the undo list. An empty value for an existing row means deletion, except for "themeid".
void CBarProperty::AddApplicationProperties()
{
    using namespace grid_notifications;
    CTiObject* object = m_grid.m_pTiObject;
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!object || !Host().RunAddApplicationPropertyDialog(object, pairs) || !object->GetADLItem())
        return;
    CXTPPropertyGridItem* category = ApplicationCategory(true);
    if (!category)
        return;
    category->Expand();
    for (const auto& [name, value] : pairs) {
        if (name.empty())
            continue;
        CTiPropGridItem* row = nullptr;
        // Rows are matched by caption. The category is tested on each turn because an earlier pair
        // may have removed it.
        for (int i = 0; category && category->GetChilds() && i < category->GetChilds()->GetCount(); ++i)
            if (category->GetChilds()->GetAt(i)->GetCaption() == CString(name.c_str()))
                row = dynamic_cast<CTiPropGridItem*>(category->GetChilds()->GetAt(i));
        if (row) {
            if (row->GetValue() == CString(value.c_str()))
                continue;
            // Read before SetAttrStr overwrites it. If that call fails, neither a record nor a
            // removal follows.
            const std::string old = object->GetAttrStr(name.c_str()).GetString();
            row->SetValue(CString(value.c_str()));
            if (!object->SetAttrStr(name.c_str(), value.c_str()))
                continue;
            if (!value.empty()) {
                RecordUndo(object, kAreaApplicationProperty, kActionChanged, name, old, value, false);
            } else if (name != "themeid") {
                // Clearing a property that held "5" records a deletion with old value "5", then
                // removes the attribute, which was just set to "", and the row.
                RecordUndo(object, kAreaApplicationProperty, kActionDeleted, name, old, "", false);
                object->DelAttrStr(name.c_str());
                row->Remove();
                // An empty category is not left in the grid. If the only row is cleared by one
                // pair and the next pair adds a property, the category is made anew in the add
                // branch.
                if (!category->HasChilds()) {
                    RemoveApplicationCategory();
                    category = nullptr;
                }
            } else {
                // The theme row stays with an empty value and is recorded as a change, then
                // handled like an edit made in the grid.
                RecordUndo(object, kAreaApplicationProperty, kActionChanged, name, old, "", false);
                OnItemValueChanged(row);
            }
        } else {
            if (!category && !(category = ApplicationCategory(true)))
                break;
            // The row comes first: when the application does not know the name, no row is made and
            // the attribute is not written either.
            if (AddApplicationPropertyRow(name, value, category) && object->SetAttrStr(name.c_str(), value.c_str()))
                RecordUndo(object, kAreaApplicationProperty, kActionAdded, name, "", value, false);
        }
    }
    // One undo point closes all pairs, so undo takes the dialog's changes back as one step. The
    // file is found the same way as in RecordUndo.
    auto* file = dynamic_cast<CTiFileItem*>(object);
    if (!file)
        file = dynamic_cast<CTiFileItem*>(object->GetFileItem());
    if (file)
        file->OnUndoPoint();
}
