// Node lists, their counted holder and named node maps of the script DOM.
#include "lumbase/dom/Cy_DomNodeList.h"

#include "dom/Cy_Dom_p.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/dom/Cy_DomNode.h"
#include "lumbase/value/Cy_Variant.h"

#include <iterator>

using namespace lum::dom;

// --- node lists ----------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_DomNodeArrayObject, Cy_ObjectArrayObject, "DomNodeArrayObject")

const char* Cy_DomNodeArrayObject::GetTypeName() const
{
    return _TypeName();
}

CY_IMPLEMENT_TYPE(Cy_DomAttributeArrayObject, Cy_DomNodeArrayObject, "DomAttributeArray")

const char* Cy_DomAttributeArrayObject::GetTypeName() const
{
    return _TypeName();
}

Cy_DomNodeArrayObject* Cy_DomNodeArray::GetOrCreate()
{
    if (!m_list)
        m_list = new Cy_DomNodeArrayObject;
    return m_list.Get();
}

int Cy_DomNodeArray::Add(Cy_Object* node)
{
    Cy_DomNodeArrayObject* list = GetOrCreate();
    return list ? list->Add(Cy_ObjectPtr(node)) : -1;
}

int Cy_DomNodeArray::GetCount() const
{
    return m_list ? m_list->GetCount() : 0;
}

Cy_Object* Cy_DomNodeArray::GetAt(int index) const
{
    if (!m_list || index < 0 || index >= m_list->GetCount())
        return nullptr;
    return m_list->GetObjectAt(index);
}

int Cy_DomNodeArray::IndexOf(const Cy_Object* node) const
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (m_list->GetObjectAt(i) == node)
            return i;
    return -1;
}

void Cy_DomNodeArray::RemoveAt(int index, int count)
{
    if (m_list && index >= 0 && index < m_list->GetCount())
        m_list->RemoveAt(index, count);
}

// --- named node maps -------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_DomNamedNodeMap, Cy_Object, "DomNamedNodeMap")

namespace {

constexpr _MAP_OBJPROP_INFO kNamedNodeMapProps[] = {
    PropRow<&Cy_DomNamedNodeMap::get_length>("length", 521, "Number", 0, "childNodes"),
};

constexpr _MAP_OBJMETHOD_INFO kNamedNodeMapMethods[] = {
    MethodRow<&Cy_DomNamedNodeMap::method_get_item>("get_item", "get_item(index)", 5201, 1),
    MethodRow<&Cy_DomNamedNodeMap::method_getNamedItem>("getNamedItem", "getNamedItem(nodeName)", 5202, 1),
    MethodRow<&Cy_DomNamedNodeMap::method_setNamedItem>("setNamedItem", "setNamedItem(nodeName, newNode)", 5203,
                                                        2),
    MethodRow<&Cy_DomNamedNodeMap::method_removeNamedItem>("removeNamedItem", "removeNamedItem(nodeName)", 5204,
                                                           1),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_DomNamedNodeMap, Cy_Object, kNamedNodeMapProps, kNamedNodeMapMethods)

bool Cy_DomNamedNodeMap::KeyLess::operator()(const Cy_XString& a, const Cy_XString& b) const
{
    return cy_strcmp(a.GetString(), b.GetString()) < 0;
}

Cy_DomNamedNodeMap::~Cy_DomNamedNodeMap()
{
    m_items.clear();
}

const char* Cy_DomNamedNodeMap::GetTypeName() const
{
    return _TypeName();
}

void Cy_DomNamedNodeMap::OnDestroy()
{
    m_items.clear();
}

int32_t Cy_DomNamedNodeMap::GetSize() const
{
    return static_cast<int32_t>(m_items.size());
}

Cy_DomNode* Cy_DomNamedNodeMap::GetItem(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_items.size())
        return nullptr;
    return std::next(m_items.begin(), index)->second.Get();
}

Cy_DomNode* Cy_DomNamedNodeMap::GetNamedItem(const Cy_XString& name) const
{
    if (m_items.empty() || name.IsEmpty())
        return nullptr;
    auto it = m_items.find(name);
    return it == m_items.end() ? nullptr : it->second.Get();
}

Cy_DomNode* Cy_DomNamedNodeMap::SetNamedItem(const Cy_XString& name, Cy_DomNode* node)
{
    if (name.IsEmpty() || !node)
        return nullptr;
    m_items[name] = node;
    return node;
}

Cy_ObjectPtrT<Cy_DomNode> Cy_DomNamedNodeMap::RemoveNamedItem(const Cy_XString& name)
{
    if (m_items.empty() || name.IsEmpty())
        return nullptr;
    auto it = m_items.find(name);
    if (it == m_items.end())
        return nullptr;
    Cy_ObjectPtrT<Cy_DomNode> node = it->second;
    m_items.erase(it);
    return node;
}

int32_t Cy_DomNamedNodeMap::get_length(Cy_Variant& out) const
{
    out.Set(GetSize());
    return 0;
}

int32_t Cy_DomNamedNodeMap::method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    SetObjectOrNull(result, GetItem(args[0].ToInt32()));
    return 0;
}

int32_t Cy_DomNamedNodeMap::method_getNamedItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    SetObjectOrNull(result, GetNamedItem(TextArg(args[0])));
    return 0;
}

int32_t Cy_DomNamedNodeMap::method_setNamedItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x3))
        return code;
    Cy_DomNode* node = nullptr;
    if (const int32_t code = RequireNodeArg(args[1], node))
        return code;
    SetObjectOrNull(result, SetNamedItem(TextArg(args[0]), node));
    return 0;
}

int32_t Cy_DomNamedNodeMap::method_removeNamedItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    Cy_ObjectPtrT<Cy_DomNode> removed = RemoveNamedItem(TextArg(args[0]));
    SetObjectOrNull(result, removed.Get());
    return 0;
}
