// The member maps of the layout trees, from the engine or fixed.
#include "lumemit/serialize/layout/LayoutClassMaps.h"

#include "lumemit/engine/ClassQueries.h"

#include <string_view>
#include <utility>

namespace lumemit {

// Answers which members a component class has, either from one fixed map or by asking the engine
// and keeping the reply under the class name. A plug-in is instead created and filled from its
// element, and the caller's holder keeps it alive. Teardown order matters: the map is dropped
// first because it names the instance's rows, and then the instance is detached from its parent.
HeldMemberMap::~HeldMemberMap()
{
    map = Cy_ObjectMapPtr();
    if (instance)
        instance->SetParentObject(nullptr);
}

LayoutClassMaps LayoutClassMaps::Fixed(Cy_ObjectMapPtr map)
{
    LayoutClassMaps maps;
    maps.m_fixed = true;
    maps.m_fixedMap = std::move(map);
    return maps;
}

Cy_ObjectMapPtr LayoutClassMaps::ClassMap(const Cy_XString& className)
{
    if (m_fixed)
        return m_fixedMap;
    std::string key(className.GetString(), size_t(className.GetLength()));
    if (auto found = m_kept.find(key); found != m_kept.end())
        return found->second;
    // A null reply is kept too, so an unknown class is asked for only once.
    Cy_ObjectMapPtr map = GetClassPropertyMap(m_global, className);
    m_kept.emplace(std::move(key), map);
    return map;
}

void LayoutClassMaps::MemberMap(const Cy_XString& tag, const Cy_XmlNode& element, HeldMemberMap& held)
{
    if (m_fixed || std::string_view(tag.GetString(), size_t(tag.GetLength())) != "Plugin") {
        held.map = ClassMap(tag);
        return;
    }
    held.map = CreateComponentForMap(m_global, tag, nullptr, held.instance);
    if (!held.instance)
        return;
    // Attributes and contents are loaded before the map is read again, because they decide which
    // members the instance has.
    const int count = element.GetAttrCount();
    for (int i = 0; i < count; ++i)
        if (const char* name = element.GetAttrID(i))
            (void)held.instance->LoadPropertyItem(name, element.GetAttrStr(i) ? element.GetAttrStr(i) : "");
    Cy_XmlNode contents(element.GetNode());
    (void)held.instance->LoadContents(contents);
    held.map = held.instance->GetObjPropertyMap();
}

}  // namespace lumemit
