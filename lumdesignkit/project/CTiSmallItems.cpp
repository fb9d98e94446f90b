// The small item kinds: attribute getters and setters, the column items of
// a dataset, and the file an image or theme item holds.
#include "lumdesignkit/project/CTiSmallItems.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/project/TiProjectFormats.h"

#include <libxml/tree.h>

// Gives the small items their values straight from the attributes of their XML elements, with no
// cached fields behind the getters. Script access to a component info item goes through a property
// table whose functions call the same getters. A dataset item rebuilds its column items in the
// project tree from its element, and an image item owns at most one file object, replaced when the
// path changes.
CY_IMPLEMENT_TYPE(CTiCompInfoItem, CTiFileItem, "TiCompInfoItem")
CY_IMPLEMENT_TYPE(CTiDatasetItem, CTiFileItem, "TiDatasetItem")
CY_IMPLEMENT_TYPE(CTiVariableItem, CTiObject, "TiVariableItem")
CY_IMPLEMENT_TYPE(CTiImageItem, CTiFileItem, "TiImageItem")
CY_IMPLEMENT_TYPE(CTiThemeItem, CTiImageItem, "TiThemeItem")
CY_IMPLEMENT_TYPE(CTiStatementItem, CTiObject, "TiStatementItem")

namespace {

constexpr int kColumnItem = 14;

// The getters hand out one text per getter, overwritten by its next call.
const Cy_XString& Shared(Cy_XString& text, _xmlNode* element, const char* name)
{
    // A missing element and a missing attribute both end as an empty text, so callers can't tell
    // them apart.
    const char* value = element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
    text = value ? value : "";
    return text;
}

} // namespace

#define TI_SCRIPT_GETTER(Class, name)                          \
    int32_t Class::script_##name(Cy_Variant& out) const        \
    {                                                          \
        out = Cy_Variant(Cy_XString(get_##name()));            \
        return 0;                                              \
    }
TI_SCRIPT_GETTER(CTiCompInfoItem, id)
TI_SCRIPT_GETTER(CTiCompInfoItem, version)
TI_SCRIPT_GETTER(CTiCompInfoItem, classname)
TI_SCRIPT_GETTER(CTiCompInfoItem, type)
TI_SCRIPT_GETTER(CTiCompInfoItem, module)
#undef TI_SCRIPT_GETTER

int32_t CTiCompInfoItem::script_set_classname(const Cy_Variant& value)
{
    set_classname(value.Deref().ToString());
    return 0;
}

namespace {

// Only "classname" names a setter; the other four rows have a getter alone.
const _MAP_OBJPROP_INFO kCompInfoRows[] = {
    CyPropRow<&CTiCompInfoItem::script_id>("id", 0, 0x40, "", "0", 15),
    CyPropRow<&CTiCompInfoItem::script_version>("version", 0, 0x40, "", "0", 15),
    CyPropRow<&CTiCompInfoItem::script_classname, &CTiCompInfoItem::script_set_classname>("classname", 0, 0x40, "",
                                                                                           "0", 15),
    CyPropRow<&CTiCompInfoItem::script_type>("type", 0, 0x40, "", "0", 15),
    CyPropRow<&CTiCompInfoItem::script_module>("module", 0, 0x40, "", "0", 15),
};

} // namespace

CY_IMPLEMENT_MEMBER_MAPS(CTiCompInfoItem, CTiFileItem, kCompInfoRows, std::span<const _MAP_OBJMETHOD_INFO>())

int CTiCompInfoItem::Open(const Cy_XString&, uint32_t opMask)
{
    // The path is ignored and nothing is loaded here. Until the item has an element, its getters
    // return empty texts.
    SetOpMask(opMask);
    return 1;
}

// Each getter has one static text for all items of the class: a.get_id() and b.get_id() return the
// same object, so copy the first before asking for the second. get_id() and get_type() don't
// disturb each other.
#define TI_SHARED_GETTER(Class, name)                  \
    const Cy_XString& Class::get_##name() const        \
    {                                                  \
        static Cy_XString text;                        \
        return Shared(text, GetNode(), #name);         \
    }
TI_SHARED_GETTER(CTiCompInfoItem, id)
TI_SHARED_GETTER(CTiCompInfoItem, version)
TI_SHARED_GETTER(CTiCompInfoItem, classname)
TI_SHARED_GETTER(CTiCompInfoItem, type)
TI_SHARED_GETTER(CTiCompInfoItem, module)
TI_SHARED_GETTER(CTiVariableItem, id)
TI_SHARED_GETTER(CTiVariableItem, initval)
#undef TI_SHARED_GETTER

long CTiCompInfoItem::SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem)
{
    return CTiObject::SetProperty(name, value, undoItem, 1, "", nullptr);
}

long CTiDatasetItem::SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem)
{
    return CTiObject::SetProperty(name, value, undoItem, 1, "", nullptr);
}

// The old column items go before the element is read again, so repeated calls don't list a column
// twice.
void CTiDatasetItem::RefreshColumnList()
{
    CTiTreeCtrl* tree = GetTreeCtrl();
    if (!tree || !GetTreeItem())
        return;
    tree->DeleteChildItem(GetTreeItem());  // every item below this one
    _xmlNode* columns = GetNode() ? TiFindChild(GetNode(), TiService::kColumnInfo) : nullptr;
    // The index counts column elements from 0 and the first one not found ends the list: three
    // columns take four lookups.
    for (int i = 0;; ++i) {
        _xmlNode* column = TiFindChild(columns, TiService::kColumn, i);
        if (!column)
            break;
        // A column without an id still gets an item, with an empty caption, so the items stay in
        // step with the elements.
        const char* id = Cy_XmlNode(column).GetAttrStr("id");
        tree->InsertItem(id ? id : "", kColumnItem, nullptr, GetTreeItem());
    }
}

int CTiVariableItem::get_usecookie() const
{
    const char* value = GetNode() ? Cy_XmlNode(GetNode()).GetAttrStr("usecookie") : nullptr;
    // "TRUE" and "true" give 1; a missing attribute or another text, such as "1", gives 0.
    return value && CompareStrNoCase(value, "true") == 0 ? 1 : 0;
}

int CTiImageItem::SetImageFile(const char* path)
{
    if (m_file && CompareStrNoCase(m_file->GetFileFullPath(), path) != 0) {
        m_file->Close();
        delete m_file;
        m_file = nullptr;
    }
    // A file still held here has the requested path already (case ignored), so it is kept.
    if (m_file || !CTiFile::IsExist(path))
        return 0;
    m_file = new CTiFile;
    m_file->SetPath(path);
    return 1;
}
