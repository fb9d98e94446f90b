// The value lists of the grid's choice rows: each filler remembers the
// row's shown value, empties the row's choices, fills them from their
// source (the project tree, the form's and the application's objects, the
// engine's tables, the device list file, the theme folder) and, for most,
// sorts them and shows the remembered value again, so that a refill never
// loses what the row showed. Also the service-prefixed file names and the
// verbs below the grid.
//
// The device list file lives in the user's data folder: the program folder
// is read-only in a normal install, so it is written only there (from the
// library's template when missing, and again when upgraded); a copy beside
// the program is read while the user has none, never written.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumuikit/KitMessages.h"

#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/values/TiPropValueTables.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Touch/Cy_Gesture.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr char kDeviceFileName[] = "lumetra_os_device.xml";
constexpr double kDeviceFileVersion = 1.3;
constexpr int kTreeGlobals = 11;
constexpr int kTreeGestureSets = 19;
constexpr int kTreeApplication = 21;
constexpr int kTreeContainer = 39;
constexpr int kTreeComponent = 40;

CString ToCString(const char* text) { return XSTR_TO_CSTR(text ? text : ""); }

// Keeps the row's shown value over a refill of its choices.
class KeptValue {
public:
    explicit KeptValue(CTiPropGridItem* row) : m_row(row), m_value(row->GetValue()) {}
    void Restore() const { m_row->SetValue(m_value); }

private:
    CTiPropGridItem* m_row;
    CString m_value;
};

// Sorts (the kit's completion of a filled list) and shows the value again.
void Complete(CTiPropGridItem* row, const KeptValue& kept)
{
    row->GetConstraints()->Sort();
    kept.Restore();
}

void AddUnique(CXTPPropertyGridItemConstraints* list, const CString& text, Cy_Object* object)
{
    if (list->FindConstraint(text, TRUE) < 0)
        list->AddConstraint(text, reinterpret_cast<DWORD_PTR>(object));
}

// The objects of a named collection, in order.
std::vector<Cy_Object*> ObjectsOf(const Cy_ObjectHashArray* objects)
{
    std::vector<Cy_Object*> found;
    if (!objects || !objects->Get())
        return found;
    for (int i = 0; i < objects->Get()->GetCount(); ++i)
        if (Cy_Object* object = objects->GetAt(i))
            found.push_back(object);
    return found;
}

// The first item of the type at any depth below the item (its subtree in
// pre-order), or null.
HTREEITEM FindBelow(CTiTreeCtrl* tree, HTREEITEM item, int type)
{
    std::vector<HTREEITEM> pending;
    for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
        pending.push_back(child);
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        HTREEITEM at = pending.back();
        pending.pop_back();
        CTiObject* object = tree->GetItemData(at);
        if (object && object->GetItemType() == type)
            return at;
        std::vector<HTREEITEM> children;
        for (HTREEITEM child = tree->GetChildItem(at); child; child = tree->GetNextSiblingItem(child))
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

bool IsDeviceFileCurrent(Cy_XmlDoc& document)
{
    Cy_XmlNode root(document.GetRootNode());
    const char* version = root.IsNull() ? nullptr : root.GetAttrStr("version");
    return version && std::strtod(version, nullptr) >= kDeviceFileVersion;
}

bool LoadFile(Cy_XmlDoc& document, const Cy_XString& path)
{
    Cy_Buffer bytes;
    return Cy_Dir::IsExist(path.GetString()) && CTiFile::ReadFile(path.GetString(), bytes) >= 0 &&
           bytes.GetLength() > 0 && document.Load(bytes) > 0 && document.GetRootNode();
}

bool SaveFile(const Cy_XmlDoc& document, const Cy_XString& path)
{
    Cy_XString text;
    return document.SaveXML(text, Cy_XString("UTF-8"), 1) && CTiFile::WriteFile(path.GetString(), text, 65001) >= 0;
}

} // namespace

// ---- the fillers -------------------------------------------------------------

void CTiPropGrid::FillList(CTiPropGridItem* pItem, TiListFiller filler, int nEditType)
{
    if (!pItem)
        return;
    const TiEditTypeRule& rule = TiEditTypeRuleOf(nEditType);
    switch (filler) {
    case TiListFiller::FDLList: SetOwnerList(pItem, XTP_PGN_FILL_FORM_LIST); break;
    case TiListFiller::UserFormList: SetOwnerList(pItem, XTP_PGN_FILL_USERFORM_LIST); break;
    case TiListFiller::FormCompList: SetOwnerList(pItem, XTP_PGN_FILL_FORMCOMP_LIST); break;
    case TiListFiller::EffectList: SetEffectList(pItem, nEditType); break;
    case TiListFiller::DatasetList: SetDatasetList(pItem); break;
    case TiListFiller::InterpolationList: SetInterpolationList(pItem); break;
    case TiListFiller::TargetCompList: SetTargetCompList(pItem); break;
    case TiListFiller::SQLConnectionList: SetSQLConnectionList(pItem, nEditType); break;
    case TiListFiller::GestureSetList: SetGestureSetList(pItem); break;
    case TiListFiller::MediaList: SetMediaList(pItem); break;
    case TiListFiller::ThemeList: SetThemeList(pItem); break;
    case TiListFiller::OSDeviceList:
        SetOSDeviceList(pItem, Cy_XString(CString(rule.listName ? rule.listName : u"").ToUtf8().c_str()));
        break;
    case TiListFiller::ImageList: SetImageList(pItem); break;
    case TiListFiller::EnumItems: SetEnumItems(pItem); break;
    case TiListFiller::EnumMultiItems: SetEnumMultiItems(pItem); break;
    default: break;
    }
}

void CTiPropGrid::SetOwnerList(CTiPropGridItem* pItem, int nCode)
{
    const KeptValue kept(pItem);
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    SendNotifyMessageW(static_cast<WPARAM>(nCode), reinterpret_cast<LPARAM>(list));
    Complete(pItem, kept);
}

void CTiPropGrid::SetFunctionList(CTiPropGridItem* pItem)
{
    if (!pItem)
        return;
    const KeptValue kept(pItem);
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    for (int i = 0; m_pFunctionNames && i < m_pFunctionNames->GetCount(); ++i)
        list->AddConstraint(XSTR_TO_CSTR(m_pFunctionNames->GetAt(i).GetString()));
    Complete(pItem, kept);
}

void CTiPropGrid::SetMediaList(CTiPropGridItem* pItem)
{
    if (!pItem)
        return;
    const KeptValue kept(pItem);
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    CTiTreeCtrl* tree = m_pTiObject ? m_pTiObject->GetTreeCtrl() : nullptr;
    HTREEITEM root = tree ? tree->GetRootItem() : nullptr;
    CTiObject* project = root ? tree->GetItemData(root) : nullptr;
    if (project && project->GetNode()) {
        const Cy_XString active = project->GetAttrStr("active_adl");
        HTREEITEM first = FindBelow(tree, root, kTreeApplication);
        for (HTREEITEM at = first; at; at = tree->GetNextSiblingItem(at)) {
            CTiObject* application = tree->GetItemData(at);
            if (!application || application->GetItemType() != kTreeApplication || !application->GetNode())
                continue;
            if (std::strcmp(application->GetAttrStr("id").GetString(), active.GetString()) != 0)
                continue;
            _xmlNode* screens = Cy_XmlNode(application->GetNode()).GetChild("ScreenInfo", 0);
            for (_xmlNode* screen = screens ? Cy_XmlNode(screens).GetFirstChild() : nullptr; screen;
                 screen = Cy_XmlNode(screen).GetNext())
                list->AddConstraint(ToCString(Cy_XmlNode(screen).GetAttrStr("name")));
        }
    }
    Complete(pItem, kept);
}

void CTiPropGrid::SetTargetCompList(CTiPropGridItem* pItem)
{
    if (!pItem)
        return;
    const KeptValue kept(pItem);
    pItem->GetConstraints()->RemoveAll();
    if (CTiObject* form = m_pTiObject ? m_pTiObject->GetFDLItem() : nullptr)
        SetTargetCompList_Helper(pItem->GetConstraints(), form);
    Complete(pItem, kept);
}

void CTiPropGrid::SetTargetCompList_Helper(CXTPPropertyGridItemConstraints* pList, CTiObject* pTiObject)
{
    CTiTreeCtrl* tree = pTiObject ? pTiObject->GetTreeCtrl() : nullptr;
    if (!pList || !tree || !pTiObject->GetTreeItem())
        return;
    HTREEITEM container = FindBelow(tree, pTiObject->GetTreeItem(), kTreeContainer);
    if (!container)
        return;
    // Depth first without recursion: each level keeps the next child to
    // visit, so nested components follow the component that holds them.
    std::vector<HTREEITEM> next{tree->GetChildItem(container)};
    while (!next.empty()) {
        HTREEITEM at = next.back();
        if (!at) {
            next.pop_back();
            continue;
        }
        next.back() = tree->GetNextSiblingItem(at);
        CTiObject* item = tree->GetItemData(at);
        if (item && item->GetItemType() == kTreeComponent)
            pList->AddConstraint(ToCString(item->GetDottedID().GetString()));
        HTREEITEM inner = FindBelow(tree, at, kTreeContainer);
        if (inner && next.size() < static_cast<size_t>(kMaxFdlDepth))
            next.push_back(tree->GetChildItem(inner));
    }
}

void CTiPropGrid::SetEffectList(CTiPropGridItem* pItem, int nEditType)
{
    if (!pItem)
        return;
    const KeptValue kept(pItem);
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    for (Cy_Object* object : ObjectsOf(m_pFormObjects))
        AddEffectItem(list, nEditType, object);
    for (Cy_Object* object : GlobalObjects())
        AddEffectItem(list, nEditType, object);
    list->Sort();
    if (list->GetCount() > 0)
        list->InsertConstraint(0, u"none", 0, -1);
    kept.Restore();
}

void CTiPropGrid::AddEffectItem(CXTPPropertyGridItemConstraints* pList, int nEditType, const Cy_Object* pObject)
{
    if (!pList || !pObject)
        return;
    if (nEditType == CY_VTEFFECTTRIGGER && !pObject->IsInstanceOf(Cy_Animation::_TypeCode()))
        return;
    AddUnique(pList, ToCString(pObject->GetName()), const_cast<Cy_Object*>(pObject));
}

std::vector<Cy_Object*> CTiPropGrid::GlobalObjects() const
{
    Cy_GlobalVariableContext* globals = m_pPlatformGlobal ? m_pPlatformGlobal->GetGlobalVariableContext() : nullptr;
    return globals ? ObjectsOf(&globals->GetInVisibleObjectList()) : std::vector<Cy_Object*>();
}

void CTiPropGrid::SetSQLConnectionList(CTiPropGridItem* pItem, int nEditType)
{
    if (!pItem)
        return;
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    for (Cy_Object* object : ObjectsOf(m_pFormObjects))
        AddSQLConnection(list, object, nEditType);
    for (Cy_Object* object : GlobalObjects())
        AddSQLConnection(list, object, nEditType);
}

void CTiPropGrid::AddSQLConnection(CXTPPropertyGridItemConstraints* pList, const Cy_Object* pObject, int nEditType)
{
    if (!pList || !pObject)
        return;
    // Told apart by type and class name: the grid does not link the
    // connection libraries.
    const char* type = pObject->GetTypeName();
    const bool admitted = nEditType == CY_VTSQLCONNECTION ? pObject->IsInstanceOf("SQLConnection") != 0
                          : nEditType == CY_VTLDBCONNECTION ? type && std::strcmp(type, "LiteDBConnection") == 0
                                                            : false;
    if (admitted)
        AddUnique(pList, ToCString(pObject->GetName()), const_cast<Cy_Object*>(pObject));
}

void CTiPropGrid::SetGestureSetList(CTiPropGridItem* pItem)
{
    if (!pItem)
        return;
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    for (Cy_Object* object : ObjectsOf(m_pFormObjects))
        if (object != m_pObject && object->IsInstanceOf(Cy_GestureSet::_TypeCode()))
            list->AddConstraint(ToCString(object->GetName()), reinterpret_cast<DWORD_PTR>(object));
    CTiTreeCtrl* tree = m_pTiObject ? m_pTiObject->GetTreeCtrl() : nullptr;
    if (!m_pPlatformGlobal || !tree)
        return;
    HTREEITEM root = tree->GetRootItem();
    HTREEITEM globals = root ? FindBelow(tree, root, kTreeGlobals) : nullptr;
    HTREEITEM sets = globals ? FindBelow(tree, globals, kTreeGestureSets) : nullptr;
    for (HTREEITEM child = sets ? tree->GetChildItem(sets) : nullptr; child; child = tree->GetNextSiblingItem(child)) {
        CTiObject* item = tree->GetItemData(child);
        Cy_Object* object = item ? item->GetObject() : nullptr;
        if (object && object->IsInstanceOf(Cy_GestureSet::_TypeCode()))
            AddUnique(list, ToCString(object->GetName()), object);
    }
}

void CTiPropGrid::SetImageList(CTiPropGridItem* pItem)
{
    if (!pItem)
        return;
    const KeptValue kept(pItem);
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    if (!m_pPlatformGlobal)
        return;
    if (Cy_GlobalVariableContext* globals = m_pPlatformGlobal->GetGlobalVariableContext())
        if (Cy_ImageArrayObject* images = globals->GetImageUrlList().Get())
            for (int i = 0; i < images->GetCount(); ++i)
                list->AddConstraint(ToCString(images->GetAt(i).name.GetString()));
    list->Sort();
    SendNotifyMessageW(XTP_PGN_FILL_IMAGE_LIST, reinterpret_cast<LPARAM>(list));
    kept.Restore();
}

void CTiPropGrid::SetThemeList(CTiPropGridItem* pItem)
{
    if (!pItem)
        return;
    const KeptValue kept(pItem);
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    Cy_XString folder = Cy_SystemUtil::ConvertRealPath(Cy_XString("%THEME%"), Cy_XString());
    if (!folder.IsEmpty() && folder.GetString()[folder.GetLength() - 1] != '/')
        folder += "/";
    if (!folder.IsEmpty() && (Cy_Dir::IsDir(folder.GetString()) || Cy_Dir::MakeDir(folder.GetString()))) {
        Cy_XStrArray names;
        Cy_Dir::GetList(folder.GetString(), names, "jtheme");
        for (int i = 0; i < names.GetCount(); ++i) {
            Cy_XString path(folder);
            path += names.GetAt(i);
            const CString name = ToCString(names.GetAt(i).GetString());
            if (Cy_Dir::IsDir(path.GetString()) || name.GetLength() < 7 ||
                name.Right(7).CompareNoCase(u".jtheme") != 0)
                continue;
            list->AddConstraint(name);
        }
    }
    Complete(pItem, kept);
}

void CTiPropGrid::SetInterpolationList(CTiPropGridItem* pItem)
{
    if (!pItem)
        return;
    const KeptValue kept(pItem);
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    const Cy_ObjectMapPtr& map = Cy_InterpolationObject::Cy_InterpolationObjectClassObject::GetPropertyMapList();
    for (int i = 0; i < CyObjMapCount(map); ++i)
        if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i); row && row->item.name)
            list->AddConstraint(u"Interpolation." + ToCString(row->item.name));
    Complete(pItem, kept);
}

int CTiPropGrid::SetEnumItems(CTiPropGridItem* pItem) { return FillEnumItems(pItem, m_bAnyMode); }

int CTiPropGrid::SetEnumMultiItems(CTiPropGridItem* pItem) { return FillEnumItems(pItem, false); }

int CTiPropGrid::FillEnumItems(CTiPropGridItem* pItem, bool bMarked)
{
    if (!pItem || !m_pObject)
        return -1;
    const _MAP_OBJPROP_INFO* row = FindPropertyInfo(m_pObject, pItem->GetPropID(0).ToUtf8().c_str());
    if (!row)
        return -1;
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    if (list->GetCount() > 0)
        list->RemoveAll();
    std::vector<TiKeyword> keywords;
    TiReadKeywords(row->info.valueTable, keywords);
    if (!keywords.empty())
        pItem->EnableComboTextDelete(1);
    for (const TiKeyword& keyword : keywords) {
        if (keyword.flag == kTiKeywordHidden)
            continue;
        const int image = bMarked ? pItem->GetMetrics(FALSE, TRUE)->m_nImage : -1;
        list->AddConstraint(keyword.name, static_cast<DWORD_PTR>(keyword.value), image);
    }
    return list->GetCount();
}

// ---- the device list file ----------------------------------------------------

int CTiPropGrid::LoadOSDeviceDocument(const Cy_XString& userFolder, const Cy_XString& programFolder,
                                      Cy_XmlDoc& document)
{
    Cy_XString userPath(userFolder);
    userPath += kDeviceFileName;
    Cy_XString programPath(programFolder);
    programPath += kDeviceFileName;
    bool write = false;
    if (!userFolder.IsEmpty() && LoadFile(document, userPath)) {
        // the user's own copy
    } else if (!programFolder.IsEmpty() && LoadFile(document, programPath)) {
        write = true;  // an installed copy: upgraded into the user's folder only
    } else if (LoadResourceXml(kTiDeviceTemplate_1_3, document) && document.GetRootNode()) {
        write = true;
    } else {
        return 0;
    }
    if (!IsDeviceFileCurrent(document)) {
        Cy_XmlNode root(document.GetRootNode());
        if (!Validate_Os_Device_VersionUP_1_3(root))
            return 0;
        write = true;
    }
    if (write && !userFolder.IsEmpty() && (Cy_Dir::IsDir(userFolder.GetString()) || Cy_Dir::MakeDir(userFolder.GetString())))
        SaveFile(document, userPath);
    return 1;
}

void CTiPropGrid::SetOSDeviceList(CTiPropGridItem* pItem, const Cy_XString& group)
{
    if (!pItem)
        return;
    const KeptValue kept(pItem);
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    if (LoadOSDeviceDocument(Cy_SystemUtil::GetAppFolderPath(), Cy_SystemUtil::GetExecutePath(), *document)) {
        Cy_XmlNode root(document->GetRootNode());
        _xmlNode* section = root.GetChild(group.GetString(), 0);
        for (_xmlNode* child = section ? Cy_XmlNode(section).GetFirstChild() : nullptr; child;
             child = Cy_XmlNode(child).GetNext())
            list->AddConstraint(ToCString(Cy_XmlNode(child).GetAttrStr("id")));
    }
    kept.Restore();
}

// ---- service-prefixed names and verbs -----------------------------------------

int CTiPropGrid::GetPrefixID(const char* folder, Cy_XString& prefix)
{
    Cy_TypeDefinitionContext* types =
        m_pPlatformGlobal ? m_pPlatformGlobal->GetTypeDefinitionContext(Cy_XString()) : nullptr;
    if (!types || !folder)
        return 0;
    for (int i = 0; i < types->GetServiceCount(); ++i) {
        Cy_Service* service = types->GetServiceAt(i);
        if (!service)
            continue;
        Cy_XString url = service->GetUrl();
        CTiFile::GetAbsolutePath(url, Cy_XString());
        if (CString(ToCString(url.GetString())).CompareNoCase(ToCString(folder)) == 0) {
            prefix = service->GetName();
            return 1;
        }
    }
    return 0;
}

int CTiPropGrid::GetPrefixdUrl(const char* path, Cy_XString& url)
{
    if (!path)
        return 0;
    const char* slash = std::strrchr(path, '/');
    const char* backslash = std::strrchr(path, '\\');
    const char* cut = slash > backslash ? slash : backslash;
    if (!cut)
        return 0;
    const Cy_XString folder(std::string(path, cut + 1).c_str());
    Cy_XString prefix;
    if (!GetPrefixID(folder.GetString(), prefix))
        return 0;
    url = prefix;
    url += "::";
    url += cut + 1;
    return 1;
}

void CTiPropGrid::AddVerb(LPCWSTR text, unsigned int nID)
{
    CXTPPropertyGridVerbs* verbs = GetVerbs();
    if (verbs && !verbs->Find(nID))
        verbs->Add(text ? text : u"", nID);
}
