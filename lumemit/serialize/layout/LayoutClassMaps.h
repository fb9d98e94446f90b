// Where the layout trees and their writer take a component class's member
// map from: the design-mode engine's class registry, each class's map kept
// for the life of the holder once asked, or one fixed map that answers for
// every class (the fuzz targets and oracles, which run without an engine).
//
// A plug-in's members depend on the control it loads, so its map comes
// from an instance made and loaded from the element; that map names rows
// the instance owns, so the instance is held with the map (MemberMap) and
// goes when the answer does. It is never kept.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <string>
#include <unordered_map>

class Cy_PlatformGlobal;

namespace lumemit {

// A member map and, for a plug-in, the instance whose rows it names,
// released (its parent let go first) when the answer goes.
struct HeldMemberMap {
    HeldMemberMap() = default;
    ~HeldMemberMap();
    HeldMemberMap(const HeldMemberMap&) = delete;
    HeldMemberMap& operator=(const HeldMemberMap&) = delete;

    Cy_ObjectPtr instance;
    Cy_ObjectMapPtr map;  // let go before the instance
};

class LayoutClassMaps {
public:
    explicit LayoutClassMaps(Cy_PlatformGlobal* global = nullptr) : m_global(global) {}
    // Every class answers this map; no engine is asked.
    static LayoutClassMaps Fixed(Cy_ObjectMapPtr map);

    Cy_PlatformGlobal* Global() const { return m_global; }
    // The class's map, or null for a class the engine does not know.
    Cy_ObjectMapPtr ClassMap(const Cy_XString& className);
    // The map a component element's attributes are judged by: the class
    // map, or for "Plugin" the map of an instance loaded from the element.
    void MemberMap(const Cy_XString& tag, const Cy_XmlNode& element, HeldMemberMap& held);

private:
    Cy_PlatformGlobal* m_global;
    bool m_fixed = false;
    Cy_ObjectMapPtr m_fixedMap;
    std::unordered_map<std::string, Cy_ObjectMapPtr> m_kept;
};

}  // namespace lumemit
