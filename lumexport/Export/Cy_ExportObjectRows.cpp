// The export object's script surface: its keyword accessors, the methods
// over its three item lists and the property and method rows that publish
// them. Plain texts, numbers and the events are read and written through
// their rows alone; what an accessor here does beyond that is keep the
// cached keyword values (eventTypeValue, uiTypeValue, exportSizeValue) in
// step with their keywords.
//
// Item lists: an item type is GRID, DATASET or XML (Cy_ExportValues); any
// other value addresses no list, which the methods answer with their
// neutral results (-1, null, false or 0), never an error. Only a missing
// argument is an error (CY_E_MORE_ARGUMENTS).
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"
#include "Export/Cy_ExportItemList_p.h"
#include "lumexport/Item/Cy_ExportItem.h"
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumsheet/Core/Cy_Grid.h"

#include <array>

namespace {

using E = Cy_ExportObjectAsync;
namespace V = Cy_ExportValues;

// The value of an optional keyword argument through its table: fallback
// when the argument is missing or names no keyword.
int32_t KeywordArgument(const Cy_Variant* args, int argc, int index, const Cy_StyleEnumInfo& table,
                        int32_t fallback)
{
    if (index >= argc || args[index].IsEmpty())
        return fallback;
    Cy_Enum keyword(nullptr, &table);
    keyword.SetEnum(args[index].Deref().ToString());
    return keyword.GetCurIdx() < 0 ? fallback : keyword.GetCurValue();
}

// Whether source may be exported as an item of the type: a grid (or a
// script instance built over one) for GRID, a dataset for DATASET, a
// non-empty text for XML.
bool SourceFits(int32_t itemType, const Cy_Variant& source)
{
    if (itemType == V::kItemXml)
        return !source.Deref().ToString().IsEmpty();
    Cy_Object* object = source.Deref().ToObject();
    if (itemType == V::kItemDataset)
        return object && object->IsInstanceOf(Cy_Dataset::_TypeCode());
    if (itemType != V::kItemGrid || !object)
        return false;
    if (object->IsInstanceOf(Cy_Grid::_TypeCode()))
        return true;
    if (!object->IsInstanceOf(Cy_UserInstanceObject::_TypeCode()))
        return false;
    // A script class extending the grid keeps the native grid as the end
    // of its chain of super objects; the chain is short, the bound guards
    // against a ring.
    int depth = 0;
    for (Cy_Object* inner = object->GetSuperObject(); inner && depth < 64; inner = inner->GetSuperObject(), ++depth)
        if (inner->IsInstanceOf(Cy_Grid::_TypeCode()))
            return true;
    return false;
}

Cy_ExportItem* AsExportItem(const Cy_Variant& value)
{
    return CyObjectAs<Cy_ExportItem>(value.Deref().ToObject());
}

}  // namespace

// --- the item lists -----------------------------------------------------------------

Cy_ObjectPtrT<Cy_ObjectArrayObject>* Cy_ExportObjectAsync::ListOf(int32_t itemType)
{
    switch (itemType) {
    case V::kItemGrid:
        return &m_gridItems;
    case V::kItemDataset:
        return &m_datasetItems;
    case V::kItemXml:
        return &m_xmlItems;
    default:
        return nullptr;
    }
}

int32_t Cy_ExportObjectAsync::AppendItem(int32_t itemType, Cy_ExportItem* item)
{
    Cy_ObjectPtrT<Cy_ObjectArrayObject>* list = ListOf(itemType);
    if (!list || !item)
        return -1;
    if (!*list)
        *list = Cy_ObjectPtrT<Cy_ObjectArrayObject>::Fresh(new Cy_ObjectArrayObject);
    return *list ? (*list)->Add(Cy_ObjectPtr(item)) : -1;
}

int32_t Cy_ExportObjectAsync::CountItems() const
{
    using cy_export_list::Count;
    return Count(m_gridItems) + Count(m_datasetItems) + Count(m_xmlItems);
}

// --- keyword accessors --------------------------------------------------------------

int32_t Cy_ExportObjectAsync::get_activepagename(Cy_Variant& result) const
{
    result.Set(m_activePageName);
    return 0;
}

int32_t Cy_ExportObjectAsync::set_activepagename(const Cy_Variant& value)
{
    m_activePageName = value.Deref().ToString();
    m_pageName = m_activePageName.IsEmpty() ? Cy_XString("Export") : m_activePageName;
    return 0;
}

int32_t Cy_ExportObjectAsync::get_exportopenmode(Cy_Variant& result) const
{
    return Cy_ExportItem::ReadKeyword(m_openMode, result);
}

int32_t Cy_ExportObjectAsync::set_exportopenmode(const Cy_Variant& value)
{
    m_openMode.SetEnum(value.Deref().ToString());
    return 0;
}

int32_t Cy_ExportObjectAsync::get_exportsavemode(Cy_Variant& result) const
{
    return Cy_ExportItem::ReadKeyword(m_saveMode, result);
}

int32_t Cy_ExportObjectAsync::set_exportsavemode(const Cy_Variant& value)
{
    m_saveMode.SetEnum(value.Deref().ToString());
    return 0;
}

int32_t Cy_ExportObjectAsync::get_exportactivemode(Cy_Variant& result) const
{
    return Cy_ExportItem::ReadKeyword(m_activeMode, result);
}

int32_t Cy_ExportObjectAsync::set_exportactivemode(const Cy_Variant& value)
{
    m_activeMode.SetEnum(value.Deref().ToString());
    return 0;
}

int32_t Cy_ExportObjectAsync::get_exportasyncmode(Cy_Variant& result) const
{
    return Cy_ExportItem::ReadKeyword(m_asyncMode, result);
}

int32_t Cy_ExportObjectAsync::set_exportasyncmode(const Cy_Variant& value)
{
    m_asyncMode.SetEnum(value.Deref().ToString());
    return 0;
}

int32_t Cy_ExportObjectAsync::get_exporteventtype(Cy_Variant& result) const
{
    return Cy_ExportItem::ReadKeyword(m_eventType, result);
}

int32_t Cy_ExportObjectAsync::set_exporteventtype(const Cy_Variant& value)
{
    m_eventType.SetEnum(value.Deref().ToString());
    m_eventTypeValue = m_eventType.GetCurValue();
    return 0;
}

int32_t Cy_ExportObjectAsync::get_exportuitype(Cy_Variant& result) const
{
    return Cy_ExportItem::ReadKeyword(m_uiType, result);
}

int32_t Cy_ExportObjectAsync::set_exportuitype(const Cy_Variant& value)
{
    m_uiType.SetEnum(value.Deref().ToString());
    m_uiTypeValue = m_uiType.GetCurValue();
    return 0;
}

int32_t Cy_ExportObjectAsync::get_exportsize(Cy_Variant& result) const
{
    return Cy_ExportItem::ReadKeyword(m_exportSize, result);
}

int32_t Cy_ExportObjectAsync::set_exportsize(const Cy_Variant& value)
{
    m_exportSize.SetEnum(value.Deref().ToString());
    m_exportSizeValue = m_exportSize.GetCurValue();
    return 0;
}

int32_t Cy_ExportObjectAsync::get_commdataformat(Cy_Variant& result) const
{
    Cy_Enum keyword(nullptr, &g_Enum_CommDataFormat);
    keyword.SetEnum(m_commDataFormat);
    result.Set(keyword.GetCurName());
    return 0;
}

int32_t Cy_ExportObjectAsync::set_commdataformat(const Cy_Variant& value)
{
    m_commDataFormat = KeywordArgument(&value, 1, 0, g_Enum_CommDataFormat, 0);
    return 0;
}

// --- methods ------------------------------------------------------------------------

int32_t Cy_ExportObjectAsync::method_addExportItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    result.Set(int32_t(-1));
    const int32_t itemType = args[0].Deref().ToInt32();
    if (argc == 2) {
        if (!args[1].Deref().ToObject())
            return CY_E_MORE_ARGUMENTS;
        if (Cy_ExportItem* item = AsExportItem(args[1]))
            result.Set(AppendItem(itemType, item));
        return 0;
    }
    if (!ListOf(itemType) || !SourceFits(itemType, args[1]))
        return 0;
    Cy_ObjectPtrT<Cy_ExportItem> item = Cy_ObjectPtrT<Cy_ExportItem>::Fresh(new Cy_ExportItem);
    if (!item)
        return 0;
    item->SetClassObjectBase(Cy_ExportItem::GetClassObject());
    const int32_t head = KeywordArgument(args, argc, 3, g_Enum_ExportHeadType, V::kHeadDefault);
    const int32_t select = KeywordArgument(args, argc, 4, g_Enum_ExportSelectType, V::kAllRecord);
    const int32_t merge = KeywordArgument(args, argc, 5, g_Enum_ExportMergeType, V::kMergeSuppress);
    const int32_t valueMode = KeywordArgument(args, argc, 6, g_Enum_ExportValueType, V::kAllStyle);
    const int32_t image = KeywordArgument(args, argc, 7, g_Enum_ExportImageType, V::kImageNone);
    item->SetAll(itemType, args[2].Deref().ToString(), args[1].Deref(), head, select, merge, valueMode, 0);
    item->ExportImage().SetEnum(image);
    if (argc > 8 && !args[8].IsEmpty())
        item->ExceptStyle().SetEnum(args[8].Deref().ToString());
    // A size left out is unset (-1, no keyword), so that the export's
    // exportsize decides; an unknown keyword means width.
    const bool sized = argc > 9 && !args[9].IsEmpty();
    item->ExportSize().SetEnum(sized ? KeywordArgument(args, argc, 9, g_Enum_ExportSize, V::kSizeWidth) : -1);
    item->Resolve(1);
    result.Set(AppendItem(itemType, item.Get()));
    return 0;
}

int32_t Cy_ExportObjectAsync::method_getExportItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_ObjectPtrT<Cy_ObjectArrayObject>* list = ListOf(args[0].Deref().ToInt32());
    Cy_Object* item = list && *list ? (*list)->GetObjectAt(args[1].Deref().ToInt32()) : nullptr;
    if (item)
        result.SetObject(item, 0);
    else
        result.SetNULL();
    return 0;
}

int32_t Cy_ExportObjectAsync::method_setExportItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 3 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_ObjectPtrT<Cy_ObjectArrayObject>* list = ListOf(args[0].Deref().ToInt32());
    // Anything but an item empties the entry rather than storing a
    // stranger the export would have to skip.
    const int replaced =
        list && *list ? (*list)->SetAt(args[1].Deref().ToInt32(), Cy_ObjectPtr(AsExportItem(args[2]))) : 0;
    result.SetBoolean(replaced ? 1 : 0);
    return 0;
}

int32_t Cy_ExportObjectAsync::method_delExportItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_ObjectPtrT<Cy_ObjectArrayObject>* list = ListOf(args[0].Deref().ToInt32());
    const int removed = list && *list ? (*list)->RemoveAt(args[1].Deref().ToInt32()) : 0;
    result.SetBoolean(removed ? 1 : 0);
    return 0;
}

int32_t Cy_ExportObjectAsync::method_clearExportItems(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_ObjectPtrT<Cy_ObjectArrayObject>* list = ListOf(args[0].Deref().ToInt32());
    const int32_t count = list ? cy_export_list::Count(*list) : 0;
    if (list)
        list->Release();
    result.Set(count);
    return 0;
}

int32_t Cy_ExportObjectAsync::method_countExportItems(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_ObjectPtrT<Cy_ObjectArrayObject>* list = ListOf(args[0].Deref().ToInt32());
    result.Set(list ? cy_export_list::Count(*list) : 0);
    return 0;
}

int32_t Cy_ExportObjectAsync::method_clear(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(CountItems());
    m_gridItems.Release();
    m_datasetItems.Release();
    m_xmlItems.Release();
    return 0;
}

int32_t Cy_ExportObjectAsync::method_count(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(CountItems());
    return 0;
}

int32_t Cy_ExportObjectAsync::method_exportItems(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_ObjectPtr hold(this);
    result.Set(ExportItemsOfType(args[0].Deref().ToInt32()));
    return 0;
}

int32_t Cy_ExportObjectAsync::method_exportData(const Cy_Variant*, int, Cy_Variant& result)
{
    const Cy_ObjectPtr hold(this);
    result.Set(ExportAll());
    return 0;
}

int32_t Cy_ExportObjectAsync::method_destroy(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}


// --- rows ---------------------------------------------------------------------------

namespace {

// Every property row: group 19 (6 for the events), the design level flagA
// and the row flags flagB.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO ExportRow(const char* name, int32_t typeCode, int32_t flagA, uint32_t flagB,
                                      const char* defaultText, const char* help, const void* keywords = nullptr,
                                      int32_t group = 19)
{
    return CyDescribed(CyPropRow<Getter, Setter>(name, -1, flagB, help, defaultText, group),
                       {.level = flagA, .typeCode = typeCode, .values = keywords});
}

// The rows' value kinds.
constexpr int32_t kTextKind = 1, kPathKind = 10, kNumberKind = 0, kKeywordKind = 21, kBooleanKind = 2,
                  kEventKind = 37, kObjectKind = 100;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ExportObjectAsync> {
    static const _MAP_OBJPROP_INFO properties[23];
    static const std::array<_MAP_OBJMETHOD_INFO, 20> methods;
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ExportObjectAsync>::properties[23] = {
    ExportRow<CyReadMember<&E::m_name>, CyWriteMember<&E::m_name>>("name", kTextKind, 1, 0x20, "", "name Property"),
    ExportRow<CyReadMember<&E::m_exportType>, CyWriteMember<&E::m_exportType>>("exporttype", kNumberKind, 1, 0, "",
                                                                               "exporttype Property"),
    ExportRow<CyReadMember<&E::m_exportFileName>, CyWriteMember<&E::m_exportFileName>>(
        "exportfilename", kPathKind, 1, 0, "", "exportfilename Property"),
    ExportRow<&E::get_activepagename, &E::set_activepagename>("activepagename", kPathKind, 0, 0, "",
                                                              "activepagename Property"),
    ExportRow<CyReadMember<&E::m_exportPassword>, CyWriteMember<&E::m_exportPassword>>(
        "exportpassword", kTextKind, 1, 0, "", "exportpassword Property"),
    ExportRow<&E::get_exportopenmode, &E::set_exportopenmode>("exportopenmode", kKeywordKind, 1, 1, "noopen",
                                                              "exportopenmode Property", &g_Enum_ExportOpenMode),
    ExportRow<&E::get_exportsavemode, &E::set_exportsavemode>("exportsavemode", kKeywordKind, 1, 1, "nosave",
                                                              "exportsavemode Property", &g_Enum_ExportSaveMode),
    ExportRow<&E::get_exportactivemode, &E::set_exportactivemode>(
        "exportactivemode", kKeywordKind, 0, 1, "active", "exportactivemode Property", &g_Enum_ExportActiveMode),
    ExportRow<&E::get_exportasyncmode, &E::set_exportasyncmode>("exportasyncmode", kKeywordKind, 0, 1, "sync",
                                                                "exportasyncmode Property", &g_Enum_ExportAsyncMode),
    ExportRow<&E::get_exporteventtype, &E::set_exporteventtype>("exporteventtype", kKeywordKind, 1, 1, "none",
                                                                "exporteventtype Property", &g_Enum_ExportEventType),
    ExportRow<&E::get_exportuitype, &E::set_exportuitype>("exportuitype", kKeywordKind, 1, 1, "none",
                                                          "exportuitype Property", &g_Enum_ExportUIType),
    ExportRow<CyReadMember<CyField<&E::m_messages, &Cy_ExportMessages::alert>>,
              CyWriteMember<CyField<&E::m_messages, &Cy_ExportMessages::alert>>>(
        "exportmessagealert", kTextKind, 1, 0, "", "exportmessagealert Property"),
    ExportRow<CyReadMember<CyField<&E::m_messages, &Cy_ExportMessages::ready>>,
              CyWriteMember<CyField<&E::m_messages, &Cy_ExportMessages::ready>>>(
        "exportmessageready", kTextKind, 1, 0, "", "exportmessageready Property"),
    ExportRow<CyReadMember<CyField<&E::m_messages, &Cy_ExportMessages::process>>,
              CyWriteMember<CyField<&E::m_messages, &Cy_ExportMessages::process>>>(
        "exportmessageprocess", kTextKind, 1, 0, "", "exportmessageprocess Property"),
    ExportRow<CyReadMember<CyField<&E::m_messages, &Cy_ExportMessages::complete>>,
              CyWriteMember<CyField<&E::m_messages, &Cy_ExportMessages::complete>>>(
        "exportmessagecomplete", kTextKind, 1, 0, "", "exportmessagecomplete Property"),
    ExportRow<&E::get_exportsize, &E::set_exportsize>("exportsize", kKeywordKind, 0, 1, "width", "exportsize Property",
                                                      &g_Enum_ExportSize),
    ExportRow<CyReadMember<&E::m_commCompress>, CyWriteMember<&E::m_commCompress>>("commcompress", kBooleanKind, 1, 0,
                                                                                   "", "commcompress Property"),
    ExportRow<&E::get_commdataformat, &E::set_commdataformat>("commdataformat", kKeywordKind, 0, 0, "",
                                                              "commdataformat Property", &g_Enum_CommDataFormat),
    ExportRow<CyReadMember<&E::m_exportUrl>, CyWriteMember<&E::m_exportUrl>>("exporturl", kPathKind, 1, 0, "",
                                                                             "exporturl Property"),
    ExportRow<CyReadEvent<&E::m_onsuccessEvent, "onsuccess">>(
        "onsuccess", kEventKind, 1, CY_PROPFLAG_EVENT, "", "onsuccess(obj:Object,e:lumetra.ExcelExportEventInfo)",
        nullptr, 6),
    ExportRow<CyReadEvent<&E::m_onprogressEvent, "onprogress">>(
        "onprogress", kEventKind, 1, CY_PROPFLAG_EVENT, "",
        "onprogress(obj:Object,e:lumetra.ExcelExportProgressEventInfo)", nullptr, 6),
    ExportRow<CyReadEvent<&E::m_onerrorEvent, "onerror">>(
        "onerror", kEventKind, 1, CY_PROPFLAG_EVENT, "", "onerror(obj:Object,e:lumetra.ExcelExportErrorEventInfo)",
        nullptr, 6),
    ExportRow<CyRead<&E::GetParentObject>>("parent", kObjectKind, 1, 0x20, "", "Parent Property"),
};

namespace {

// The eleven own rows, then the event-sink rows.
constexpr std::array<_MAP_OBJMETHOD_INFO, 20> MethodRows()
{
    constexpr auto sink = Cy_ExportEventSink::SinkMethodRows();
    std::array<_MAP_OBJMETHOD_INFO, 20> rows{
        CyMethodRow<&E::method_addExportItem>(
            "addExportItem",
            "addExportItem(constExportItemType,objExportItem);addExportItem(constExportItemType,varExportSource,"
            "strRange[,enumExportHead[,enumExportSelect[,enumExportMerge[,enumExportValue[,enumExportImage[,"
            "enumExportSize]]]]]]))",
            1, 0, 1, 0),
        CyMethodRow<&E::method_getExportItem>("getExportItem", "getExportItem(constExportItemType,nItemIndex)", 1,
                                              0, 1, 0),
        CyMethodRow<&E::method_setExportItem>(
            "setExportItem", "setExportItem(constExportItemType,nItemIndex,objExportItem)", 1, 0, 1, 0),
        CyMethodRow<&E::method_delExportItem>("delExportItem", "delExportItem(constExportItemType,nItemIndex)", 1,
                                              0, 1, 0),
        CyMethodRow<&E::method_clearExportItems>("clearExportItems", "clearExportItems(constExportItemType)", 1, 0,
                                                 1, 0),
        CyMethodRow<&E::method_countExportItems>("countExportItems", "countExportItems(constExportItemType)", 1, 0,
                                                 1, 0),
        CyMethodRow<&E::method_clear>("clear", "clear()", 1, 0, 1, 0),
        CyMethodRow<&E::method_count>("count", "count()", 1, 0, 1, 0),
        CyMethodRow<&E::method_exportItems>("exportItems", "exportItems()", 1, 0, 1, 0),
        CyMethodRow<&E::method_exportData>("exportData", "exportData()", 1, 0, 1, 0),
        CyMethodRow<&E::method_destroy>("destroy", "destroy()", 1, 0, 1, 0),
    };
    for (size_t i = 0; i < sink.size(); ++i)
        rows[11 + i] = sink[i];
    return rows;
}

}  // namespace

constexpr std::array<_MAP_OBJMETHOD_INFO, 20> Cy_ScriptTable<Cy_ExportObjectAsync>::methods = MethodRows();

CY_IMPLEMENT_MEMBER_MAPS(Cy_ExportObjectAsync, Cy_Object, Cy_ScriptTable<Cy_ExportObjectAsync>::properties,
                         Cy_ScriptTable<Cy_ExportObjectAsync>::methods)
