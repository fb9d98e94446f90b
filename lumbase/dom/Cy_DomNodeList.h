// Groups of DOM node objects handed to script: node lists (every "childNodes"
// and search result, and a document's node registry through the counted
// holder Cy_DomNodeArray) and named node maps (an element's "attributes").
//
// Both are snapshots: filled when the call runs, they neither follow later
// changes of the tree nor change it. They keep their node objects alive but
// not the objects' document; once it is gone the entries are inert.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>
#include <map>

class Cy_DomNode;

// An ordered list of counted node objects (an entry may be null) with the
// object-array script members.
class Cy_DomNodeArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};

// Exists as a type identity only.
class Cy_DomAttributeArrayObject : public Cy_DomNodeArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
};

// A counted holder of one node list, created on first use.
class Cy_DomNodeArray {
public:
    Cy_DomNodeArray() = default;
    ~Cy_DomNodeArray() { Release(); }
    Cy_DomNodeArray(const Cy_DomNodeArray&) = delete;
    Cy_DomNodeArray& operator=(const Cy_DomNodeArray&) = delete;

    // The held list, created when none is held (null only when memory runs out).
    Cy_DomNodeArrayObject* GetOrCreate();
    Cy_DomNodeArrayObject* Get() const { return m_list.Get(); }
    // Appends node with a reference (the same object may be appended twice);
    // its index or -1 when memory runs out.
    [[nodiscard]] int Add(Cy_Object* node);
    int GetCount() const;
    Cy_Object* GetAt(int index) const;
    // First index holding node (pointer comparison), -1 when absent.
    int IndexOf(const Cy_Object* node) const;
    // Removes count entries from index when 0 <= index < entries.
    void RemoveAt(int index, int count = 1);
    void Release() { m_list.Release(); }

private:
    Cy_ObjectPtrT<Cy_DomNodeArrayObject> m_list;
};

// Node objects by name; keys unique and ordered by cy_strcmp.
class Cy_DomNamedNodeMap : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_DomNamedNodeMap() = default;
    ~Cy_DomNamedNodeMap() override;

    const char* GetTypeName() const override;

    // The object root's GetSize (a drawing size) stays reachable beside it.
    using Cy_Object::GetSize;
    int32_t GetSize() const;
    // The index-th entry in key order, or null.
    Cy_DomNode* GetItem(int index) const;
    // The entry stored under exactly name (byte-wise), or null.
    Cy_DomNode* GetNamedItem(const Cy_XString& name) const;
    // Stores node under name, replacing an entry; node, or null for an empty
    // name or a null node.
    Cy_DomNode* SetNamedItem(const Cy_XString& name, Cy_DomNode* node);
    // Erases the entry of name and returns its object, or null. The object
    // lives on as long as the caller holds it (a value or holder).
    Cy_ObjectPtrT<Cy_DomNode> RemoveNamedItem(const Cy_XString& name);

    int32_t get_length(Cy_Variant& out) const;
    int32_t method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getNamedItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setNamedItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeNamedItem(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    struct KeyLess {
        bool operator()(const Cy_XString& a, const Cy_XString& b) const;
    };
    std::map<Cy_XString, Cy_ObjectPtrT<Cy_DomNode>, KeyLess> m_items;
};
