// Property edits written back into project files (message 0xBD0 of the
// property pane). The pane never writes a file itself: the edited object's
// owning file item gets the change of its element, an undo record, the
// lock that marks it for saving and an undo point; then the tree, the
// design-time engines and the views follow by the object's kind. A value
// the object's setter refuses still reaches the element through a plain
// attribute write with its own undo record, so an edit is never lost.
#include "lumide/project/model/edits/PropertyEdits.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/ports/PropertyEditHost.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignkit/propgrid/TiModelRow.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::project {

namespace property_edits {

// Turns the text of a property row into a write on the edited object, picking the route by row
// kind, property name and item type. OnPropertyChanged first finds the owning file, rewrites file
// paths, and passes the reload, lock-state and undo-area gates; a row stopped at one of them
// writes nothing. Most routes leave their outcome in one result, and a negative one leads to the
// raw attribute write. Lock, undo point and FollowPropertyEdit come after the write, in that
// order, so the follow-ups read an element that already holds the new value.
constexpr int kRowFile = 11;
constexpr int kRowDatasetContents = 108;
constexpr int kRowObjectChoice = 114;
constexpr int kRowObjectChoiceList = 115;
constexpr int kActionPropertySet = 3;
constexpr int kAreaFrames = 14;

constexpr const char* kReadOnlyText = "Fail to modify a property. The file is read-only : \"%s\"";
constexpr uint32_t kInvalidValueId = 16611;
constexpr const char* kInvalidValueText = "Fail to set property '%s' of '%s'. Invalid value '%s'.";
constexpr const char* kInnerDatasetText =
    "Cannot use the ID. The ID(of Dataset) 'innerdataset' is a invalid identifier.";

// Looks at the start of the text alone: "../img/a.png" counts as relative, while "img/a.png" does
// not and still goes through the path conversion.
bool StartsRelative(const std::string& value)
{
    for (const char* lead : {"./", ".\\", "../", "..\\"})
        if (value.rfind(lead, 0) == 0)
            return true;
    return false;
}

std::string FolderOfPath(const std::string& path)
{
    // The slash stays on the result: "C:/app/main.x" gives "C:/app/", and a bare "main.x" gives an
    // empty folder.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The engine object's property map or, for a dotted name, the last part's
// map knows the name.
bool IsKnownProperty(Cy_Object* engine, const std::string& name)
{
    if (!engine)
        return false;
    if (CTiObject::FindPropInfo(engine, name.c_str()) || FindPropertyInfo(engine, name.c_str()))
        return true;
    // For "font.size" the dot is at 4, so "size" is looked up, on the same engine object and not
    // on a sub-object.
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && CTiObject::FindPropInfo(engine, name.substr(dot + 1).c_str());
}

// An attribute the element holds is one of the object's, also while no
// engine object shows it.
bool HasAttribute(CTiObject* object, const std::string& name)
{
    // The attribute's presence counts, not its content: one holding "" is still found, so clearing
    // it takes the normal route with an undo record.
    return object->GetNode() && xmlHasProp(object->GetNode(), reinterpret_cast<const xmlChar*>(name.c_str()));
}

bool IsQueryStatement(Cy_Object* engine)
{
    if (!engine)
        return false;
    return engine->IsDerivedFrom("Cy_SQLStatement") || CompareStrNoCase(engine->GetTypeName(), "LiteDBStatement") == 0;
}

// The global-variables element name of a global item's kind.
const char* GlobalElementName(int itemType, _xmlNode* element)
{
    // Global objects fall to the default, where the tag itself is the name. That pointer belongs
    // to the XML node and must not be kept beyond the node's life.
    switch (itemType) {
    case kItemDataset:
        return "Dataset";
    case kItemVariable:
        return "Variable";
    case kItemImage:
        return "Image";
    default:
        return element ? reinterpret_cast<const char*>(element->name) : "";
    }
}

} // namespace property_edits


int PropertyUndoArea(int itemType, int ownerType)
{
    // The frame types share one area, which OnPropertyChanged also uses as its sign that a style
    // state applies to the edit.
    if (itemType >= 22 && itemType <= 29)
        return property_edits::kAreaFrames;
    switch (itemType) {
    case kItemComponentFolder:
        return 28;
    case kItemDataset:
        return 6;
    case kItemVariable:
        return 8;
    case kItemImage:
        return 7;
    case kItemObject:
        // An object outside the global variables gets area 0. That is a valid area: the caller
        // turns away negative numbers only, so the edit goes on.
        return ownerType == kItemGlobals ? 9 : 0;
    case kItemApplication:
        return 11;
    case 30:
        return 15;
    case kItemWidget:
        return 16;
    case kItemStyleSheet:
        // The same style sheet type maps by its file: 13 in an application, 4 in a form, 0
        // elsewhere.
        return ownerType == kItemApplication ? 13 : ownerType == kItemForm ? 4 : 0;
    case kItemTray:
        return 17;
    case kItemTrayPopupItem:
        return 18;
    case kItemScreen:
        return 20;
    default:
        return -1;
    }
}

// Returns -1 when the edit cannot be placed (no object, row, owning file, name or undo area) or
// the host rejects the value, and 1 for clearing a property nobody knows. 0 covers a written edit
// but also a reload, a read-only file and the reserved dataset id, so it does not prove that the
// value was stored. A setter's refusal is not passed on, because the fallback write has taken over
// by then.
int CBarProjectModel::OnPropertyChanged(CTiObject* object, CTiPropGridItem* row)
{
    if (!object || !row)
        return -1;
    const std::string name = row->GetPropID(1).ToUtf8();
    std::string value = row->GetValue().ToUtf8();
    // An application is its own file; every other object's file is above it.
    auto* owner = object->GetItemType() == kItemApplication ? dynamic_cast<CTiFileItem*>(object) : nullptr;
    if (!owner)
        owner = dynamic_cast<CTiFileItem*>(object->GetFileItem());
    if (!owner || !owner->GetFile() || name.empty())
        return -1;
    const Cy_XString ownerPath = owner->GetFile()->GetFileFullPath();
    const int itemType = object->GetItemType();

    if (row->GetEditType() == property_edits::kRowFile && !value.empty()) {
        Cy_XString prefix;
        // A file in a service folder is stored by prefix and bare file name. If the prefix comes
        // back as "Base", "C:/work/base/main.x" becomes "Base::main.x"; folders between the
        // service folder and the file do not appear in the result.
        if (GetServicePrefixOfFolder(value.c_str(), &prefix) && !prefix.IsEmpty()) {
            const size_t slash = value.find_last_of("/\\");
            value = std::string(prefix.GetString()) + "::" + value.substr(slash == std::string::npos ? 0 : slash + 1);
        } else if (!property_edits::StartsRelative(value)) {
            Cy_XString target(value.c_str()), relative;
            // Other paths are made relative to the folder of the owning file. On -2 no relative
            // form is taken and the value stays as the row gave it.
            if (CTiFile::GetRelativePath(Cy_XString(property_edits::FolderOfPath(ownerPath.GetString()).c_str()), target, relative,
                                         1) != -2)
                value = relative.GetString();
        }
    }

    // One look at the file answers both whether it changed on disk and
    // whether it may be written. The user chose to reload a file that
    // changed: the object the row showed belongs to the old tree, and the
    // edit is not applied.
    Cy_XString stamp;
    const int lockState = CQDFileLockManager::GetInstance()->GetLockState(ownerPath, stamp);
    if (ConfirmReload(owner, stamp))
        return 0;
    // Free and already locked are the two states that let the edit through. Any other state ends
    // in an output line, before an undo record or attribute has been touched.
    if (lockState != kLockFree && lockState != kLockLocked) {
        Cy_XString line;
        line.Format(property_edits::kReadOnlyText, ownerPath.GetString());
        AddOutputLine(0, 0, line);
        return 0;
    }
    const int area = PropertyUndoArea(itemType, owner->GetItemType());
    if (area < 0)
        return -1;

    CTiUndoItem* undo = owner->GetUndoItem();
    Cy_Object* engine = object->GetObject();
    // Must be read before the write: the undo record needs it, and on a rename the engines can
    // find their entry only under the old id.
    const Cy_XString oldValue = object->GetAttrStr(name.c_str());
    int result = 0;
    const int rowKind = row->GetEditType();
    if (rowKind == property_edits::kRowDatasetContents) {
        result = m_editHost ? m_editHost->WriteDatasetContents(object, row, undo, area) : -1;
    } else if (rowKind == property_edits::kRowObjectChoice || rowKind == property_edits::kRowObjectChoiceList) {
        // When the host resolves the text to an object, that object replaces the string in the
        // variant. An empty value, a missing host or an unknown choice leaves the plain string to
        // be set.
        Cy_Object* chosen = m_editHost && !value.empty() ? m_editHost->GetChoiceObject(row, value.c_str()) : nullptr;
        Cy_Variant newValue{Cy_XString(value.c_str())};
        if (chosen)
            newValue.SetObject(chosen, 0);
        result = object->SetProperty(name.c_str(), newValue, undo, area, nullptr, TiModelRow(row));
        if (result >= 0 && m_editHost)
            m_editHost->RefreshQueryPane(engine);
    } else if (name == "query" && property_edits::IsQueryStatement(engine)) {
        result = object->SetProperty(name.c_str(), Cy_Variant(Cy_XString(value.c_str())), undo, area, nullptr,
                                     TiModelRow(row));
        if (result >= 0 && m_editHost)
            m_editHost->RefreshQueryPane(engine);
    } else if (name == "useajax" && itemType == kItemApplication && engine) {
        // "1" and "true" in any case switch it on, any other text switches it off. The value goes
        // straight to the engine object without an undo record, so the save point is declared lost
        // before the modified state is updated.
        const bool on = value == "1" || CompareStrNoCase(value.c_str(), "true") == 0;
        engine->SetProperty(Cy_XString("useajax"), Cy_Variant(on));
        owner->GetUndoList().SetSavePointLost();
        owner->UpdateModified();
        return 0;
    } else if (value.empty() && itemType != kItemScreen && !property_edits::IsKnownProperty(engine, name) &&
               !property_edits::HasAttribute(object, name)) {
        // Reached for an empty value when neither the engine object nor the element has such a
        // property. There is nothing to take back, so this leaves without undo record, lock or
        // undo point. Screens are kept out of this route and go through the setter.
        object->SetAttrStr(name.c_str(), "");
        return 1;
    } else {
        // Stays null outside the frame area, so the setter gets a pseudo state for frame edits
        // alone.
        const char* pseudo = nullptr;
        if (area == property_edits::kAreaFrames && m_editHost) {
            CopyToCurrentStyle(object, name.c_str(), m_editHost->GetPseudoState());
            pseudo = m_editHost->GetPseudoText();
        }
        // A value rejected here ends the edit. It must not run on into the negative-result branch
        // below, which would write the invalid text into the element.
        if (m_editHost && !m_editHost->CheckRowValue(object, row, value.c_str())) {
            Cy_XString line;
            line.Format(property_edits::kInvalidValueText, name.c_str(), object->GetDottedID().GetString(), value.c_str());
            AddOutputLine(0, property_edits::kInvalidValueId, line);
            return -1;
        }
        // The id is reserved in any letter case, so "InnerDataset" is refused too. The test stands
        // before the setter, so the element keeps its old id.
        if (itemType == kItemDataset && name == "id" && CompareStrNoCase(value.c_str(), "innerdataset") == 0) {
            MsgBox(CString(property_edits::kInnerDatasetText), u"Error", MB_OK | MB_ICONSTOP);
            return 0;
        }
        result = object->SetProperty(name.c_str(), Cy_Variant(Cy_XString(value.c_str())), undo, area, pseudo,
                                     TiModelRow(row));
        // Also when the write falls back below: the engines show every row.
        if (name == "filterstr" && value.empty() && m_designTools)
            m_designTools->ClearDatasetFilter(object->GetAttrStr("id"));
    }
    // Any route above that ended negative arrives here. The record is added before the attribute
    // changes, and it names the object by its id from before the edit: renaming a widget from "a"
    // to "b" records object "a", old value "a", new value "b".
    if (result < 0) {
        // An object without an engine object (a widget) is named by its id.
        const auto action = static_cast<__qd_action_basic>(property_edits::kActionPropertySet);
        if (undo && engine)
            undo->Add(area, action, engine, Cy_XString(name.c_str()), oldValue, Cy_XString(value.c_str()), 0);
        else if (undo)
            undo->Add(area, action, Cy_XString(name == "id" ? oldValue : object->GetAttrStr("id")),
                      Cy_XString(name.c_str()), oldValue, Cy_XString(value.c_str()), 0);
        object->SetAttrStr(name.c_str(), value.c_str());
    }
    // Files already locked are not locked a second time, and a type definition file is not locked
    // here at all.
    if (owner->GetItemType() != kItemTypeDefinition && !CQDFileLockManager::GetInstance()->IsLocked(ownerPath))
        CQDFileLockManager::GetInstance()->Lock(ownerPath, kLockOpLock);
    // Comes after both ways of recording, the setter's and the fallback's, so the undo point
    // follows the record in either case.
    owner->OnUndoPoint();
    if (m_editHost)
        m_editHost->ShowObjectImage(object);
    // Hands on the value as written, after any path rewriting, and not the row's own text.
    FollowPropertyEdit(object, name, oldValue.GetString(), value);
    return 0;
}

// Expects the element to be changed already. An object without a tree item skips the tree work,
// but the engines are still brought up to date.
void CBarProjectModel::FollowPropertyEdit(CTiObject* object, const std::string& name, const std::string& oldValue,
                                          const std::string& value)
{
    const int itemType = object->GetItemType();
    HTREEITEM item = object->GetTreeItem();
    // Members shown by their id (screens by their name) follow a rename.
    const bool shownById = itemType == kItemDataset || itemType == kItemVariable || itemType == kItemImage ||
                           itemType == kItemObject || itemType == kItemWidget || itemType == kItemTray ||
                           itemType == kItemTrayPopupItem;
    // The label and the object's own name change together, so that lookups by either agree.
    if (item && ((shownById && name == "id") || (itemType == kItemScreen && name == "name"))) {
        m_tree.SetItemText(item, value.c_str());
        object->SetName(value.c_str());
    }
    switch (itemType) {
    case kItemApplication:
        // The themes are loaded again before the active one is marked, so the mark is set on the
        // entries now in the tree.
        if (name == "themeid" && item) {
            LoadApplicationThemes(item);
            MarkActiveTheme(item);
        } else if (name == "id") {
            // The old id is passed because the element already carries the new one by now.
            SetAdlAttribute(oldValue.c_str(), "id", value.c_str());
        }
        break;
    case kItemScreen:
        if (name == "name" && m_editHost) {
            CTiObject* application = object->GetADLItem();
            m_editHost->OnScreenRenamed(value.c_str(),
                                        application ? application->GetAttrStr("themeid").GetString() : "");
        }
        break;
    case kItemDataset:
    case kItemVariable:
    case kItemImage:
    case kItemObject:
        // Limited to objects under the global variables. Renaming "ds1" to "ds2" passes "ds1" and
        // "ds2"; editing another property of "ds2" passes "ds2" twice, which makes the engines
        // drop the entry and build it again from the element.
        if (m_designTools && object->GetGlobalvarsItem(0)) {
            const bool renamed = name == "id";
            const std::string id = object->GetAttrStr("id").GetString();
            m_designTools->UpdateGlobalItem(object->GetNode(), property_edits::GlobalElementName(itemType, object->GetNode()),
                                            renamed ? oldValue.c_str() : id.c_str(), id.c_str());
        }
        break;
    case kItemTray:
        // Runs for an edit of any tray property, not just its id.
        if (item)
            AddTrayPopupItems(object->GetNode(), item);
        break;
    case kItemStyleSheet:
        if (name == "url" && item)
            m_tree.SetItemText(item, value.c_str());
        break;
    default:
        break;
    }
}

} // namespace lumide::project
