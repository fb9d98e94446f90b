// The small item kinds: attribute getters and setters and the property
// rows built on them, the column items of a dataset, the file an image or
// theme item holds, and the attributes of a component group.
#include "lumdesignmodel/project/CTiSmallItems.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"

#include <libxml/tree.h>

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

int32_t CTiVariableItem::script_id(Cy_Variant& out) const
{
    out = Cy_Variant(Cy_XString(get_id()));
    return 0;
}
int32_t CTiVariableItem::script_set_id(const Cy_Variant& value)
{
    set_id(value.Deref().ToString());
    return 0;
}
int32_t CTiVariableItem::script_initval(Cy_Variant& out) const
{
    out = Cy_Variant(Cy_XString(get_initval()));
    return 0;
}
int32_t CTiVariableItem::script_set_initval(const Cy_Variant& value)
{
    set_initval(value.Deref().ToString());
    return 0;
}
int32_t CTiVariableItem::script_usecookie(Cy_Variant& out) const
{
    out = Cy_Variant(get_usecookie() == 1);
    return 0;
}
int32_t CTiVariableItem::script_set_usecookie(const Cy_Variant& value)
{
    set_usecookie(value.Deref().ToBoolean() ? 1 : 0);
    return 0;
}

namespace {

const _MAP_OBJPROP_INFO kVariableRows[] = {
    CyPropRow<&CTiVariableItem::script_id, &CTiVariableItem::script_set_id>("id", 0, 0x20, "", "0", 15),
    CyPropRow<&CTiVariableItem::script_initval, &CTiVariableItem::script_set_initval>("initval", 0, 0x20, "", "0",
                                                                                      15),
    CyPropRow<&CTiVariableItem::script_usecookie, &CTiVariableItem::script_set_usecookie>("usecookie", 0, 0x20, "",
                                                                                          "0", 15),
};

const _MAP_OBJPROP_INFO kCompGroupRows[] = {
    CyPropRow<&CTiCompGroupItem::script_componentpath, &CTiCompGroupItem::script_set_componentpath>(
        "componentpath", 0, 0, "", "", 8),
    CyPropRow<&CTiCompGroupItem::script_version, &CTiCompGroupItem::script_set_version>("version", 0, 0, "", "", 8),
};

} // namespace

CY_IMPLEMENT_MEMBER_MAPS(CTiVariableItem, Cy_Object, kVariableRows, std::span<const _MAP_OBJMETHOD_INFO>())
// Image and theme items show what a file item shows, through its accessors.
CY_IMPLEMENT_MEMBER_MAPS(CTiImageItem, CTiFileItem, CTiFileItem::FileRows(), std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(CTiThemeItem, CTiFileItem, CTiFileItem::FileRows(), std::span<const _MAP_OBJMETHOD_INFO>())
// A group is not a file: its rows sit on the engine object's alone.
CY_IMPLEMENT_MEMBER_MAPS(CTiCompGroupItem, Cy_Object, kCompGroupRows, std::span<const _MAP_OBJMETHOD_INFO>())

int CTiCompGroupItem::Open(const Cy_XString&, uint32_t opMask)
{
    SetOpMask(opMask);
    return 1;
}

long CTiCompGroupItem::SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem)
{
    return CTiObject::SetProperty(name, value, undoItem, 1, "", nullptr);
}

int32_t CTiCompGroupItem::script_componentpath(Cy_Variant& out) const
{
    out = Cy_Variant(Cy_XString(get_componentpath()));
    return 0;
}
int32_t CTiCompGroupItem::script_set_componentpath(const Cy_Variant& value)
{
    set_componentpath(value.Deref().ToString());
    return 0;
}
int32_t CTiCompGroupItem::script_version(Cy_Variant& out) const
{
    out = Cy_Variant(Cy_XString(get_version()));
    return 0;
}
int32_t CTiCompGroupItem::script_set_version(const Cy_Variant& value)
{
    set_version(value.Deref().ToString());
    return 0;
}

int CTiCompInfoItem::Open(const Cy_XString&, uint32_t opMask)
{
    SetOpMask(opMask);
    return 1;
}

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
TI_SHARED_GETTER(CTiCompGroupItem, componentpath)
TI_SHARED_GETTER(CTiCompGroupItem, version)
#undef TI_SHARED_GETTER

long CTiCompInfoItem::SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem)
{
    return CTiObject::SetProperty(name, value, undoItem, 1, "", nullptr);
}

long CTiDatasetItem::SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem)
{
    return CTiObject::SetProperty(name, value, undoItem, 1, "", nullptr);
}

void CTiDatasetItem::RefreshColumnList()
{
    TiObjectTree* tree = GetTree();
    if (!tree || !GetTreeItem())
        return;
    tree->DeleteTreeChildren(GetTreeItem());  // every item below this one
    _xmlNode* columns = GetNode() ? TiFindChild(GetNode(), TiService::kColumnInfo) : nullptr;
    for (int i = 0;; ++i) {
        _xmlNode* column = TiFindChild(columns, TiService::kColumn, i);
        if (!column)
            break;
        const char* id = Cy_XmlNode(column).GetAttrStr("id");
        tree->InsertTreeItem(id ? id : "", kColumnItem, nullptr, GetTreeItem());
    }
}

int CTiVariableItem::get_usecookie() const
{
    const char* value = GetNode() ? Cy_XmlNode(GetNode()).GetAttrStr("usecookie") : nullptr;
    return value && CompareStrNoCase(value, "true") == 0 ? 1 : 0;
}

int CTiImageItem::SetImageFile(const char* path)
{
    if (m_file && CompareStrNoCase(m_file->GetFileFullPath(), path) != 0) {
        m_file->Close();
        delete m_file;
        m_file = nullptr;
    }
    if (m_file || !CTiFile::IsExist(path))
        return 0;
    m_file = new CTiFile;
    m_file->SetPath(path);
    return 1;
}
