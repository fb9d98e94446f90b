// The small item kinds of the project tree: a component class of the type
// definition and its property access, a dataset with its column items, a
// global variable, an image or theme file, and an SQL statement. None of
// them reads a file of its own.
#pragma once

#include "lumdesignmodel/project/CTiFileItem.h"

// One Component element of the type definition.
class CTiCompInfoItem : public CTiFileItem {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using CTiFileItem::CTiFileItem;
    const char* GetTypeName() const override { return _TypeName(); }
    using CTiObject::SetProperty;
    // Records the mask; nothing is read.
    int Open(const Cy_XString& path, uint32_t opMask) override;
    const Cy_XString& get_id() const;
    const Cy_XString& get_version() const;
    const Cy_XString& get_classname() const;
    const Cy_XString& get_type() const;
    const Cy_XString& get_module() const;
    // Only the class name is the user's to change.
    void set_id(const char*) {}
    void set_version(const char*) {}
    void set_classname(const char* classname) { SetAttrStr("classname", classname); }
    void set_type(const char*) {}
    void set_module(const char*) {}
    static int ChangeAllReference(const char*, const char*, int) { return 0; }
    long SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem);
    // Script accessors of the rows id, version, classname, type, module.
    int32_t script_id(Cy_Variant& out) const;
    int32_t script_version(Cy_Variant& out) const;
    int32_t script_classname(Cy_Variant& out) const;
    int32_t script_type(Cy_Variant& out) const;
    int32_t script_module(Cy_Variant& out) const;
    int32_t script_set_classname(const Cy_Variant& value);
};

class CTiDatasetItem : public CTiFileItem {
    CY_DECLARE_TYPE()
public:
    using CTiFileItem::CTiFileItem;
    const char* GetTypeName() const override { return _TypeName(); }
    using CTiObject::SetProperty;
    void RefreshColumnList();
    long SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem);
};

class CTiVariableItem : public CTiObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using CTiObject::CTiObject;
    const char* GetTypeName() const override { return _TypeName(); }
    const Cy_XString& get_id() const;
    const Cy_XString& get_initval() const;
    int get_usecookie() const;
    void set_id(const char* id) { SetAttrStr("id", id); }
    void set_initval(const char* value) { SetAttrStr("initval", value); }
    void set_usecookie(int use) { SetAttrStr("usecookie", use == 1 ? "true" : "false"); }
    // Script accessors of the rows id, initval, usecookie.
    int32_t script_id(Cy_Variant& out) const;
    int32_t script_set_id(const Cy_Variant& value);
    int32_t script_initval(Cy_Variant& out) const;
    int32_t script_set_initval(const Cy_Variant& value);
    int32_t script_usecookie(Cy_Variant& out) const;
    int32_t script_set_usecookie(const Cy_Variant& value);
};

// An image or theme file: only its path and dates are kept.
class CTiImageItem : public CTiFileItem {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using CTiFileItem::CTiFileItem;
    const char* GetTypeName() const override { return _TypeName(); }
    // 1 when a new existing path is now held; 0 for the path already held
    // (in any case) or a path that does not exist.
    int SetImageFile(const char* path);
};

class CTiThemeItem : public CTiImageItem {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using CTiImageItem::CTiImageItem;
    const char* GetTypeName() const override { return _TypeName(); }
    int SetThemeFile(const char* path) { return SetImageFile(path); }
    void SetExtern(int flag) { m_extern = flag; }
    int IsExtern() const { return m_extern; }

private:
    int m_extern = 0;
};

class CTiStatementItem : public CTiObject {
    CY_DECLARE_TYPE()
public:
    CTiStatementItem(_xmlNode* node, TiObjectTree* tree, TiTreeItem treeItem, const char* name, int itemType)
        : CTiObject(node, tree, treeItem, name, itemType, nullptr, 0)
    {
    }
    const char* GetTypeName() const override { return _TypeName(); }
    const Cy_XString& GetQueryStr() const { return m_query; }
    void SetQueryStr(const char* text) { m_query = text; }

private:
    Cy_XString m_query;
};
