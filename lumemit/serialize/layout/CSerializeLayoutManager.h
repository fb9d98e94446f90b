// The second base of the form, container and tab-page serialisers: it
// reads an owner element's default layout, named layouts and init values
// into layout trees, and builds the merged node (the init values overlaid
// by the default layout) in which the owner looks its children up.
//
// Layout elements held in a "Layouts" child win: once one was loaded,
// "Layout" children of the owner itself are ignored. An unnamed layout (or
// one named "undefined") is the default; a named layout seen a second time
// is ignored whole. The loaded nodes stay until the manager goes.
#pragma once

#include "lumemit/serialize/layout/NodeMerge.h"

#include "lumbase/object/Cy_ObjectMap.h"

namespace lumemit {

class CSerializeLayoutManager {
public:
    // The class maps of the engine global, or the maps given.
    explicit CSerializeLayoutManager(Cy_PlatformGlobal* global = nullptr);
    explicit CSerializeLayoutManager(LayoutClassMaps classes);
    virtual ~CSerializeLayoutManager() = default;
    CSerializeLayoutManager(const CSerializeLayoutManager&) = delete;
    CSerializeLayoutManager& operator=(const CSerializeLayoutManager&) = delete;

    // Everything of one owner element; nothing for a null element.
    virtual void LoadLayouts(const Cy_XmlNode& element);
    virtual void LoadLayoutsElement(const Cy_XmlNode& element);
    virtual void LoadLayout(const Cy_XmlNode& layout);
    virtual void LoadInitValue(const Cy_XmlNode& initValue);
    // The value lines of one layout's components, appended to the output
    // and returned.
    virtual Cy_XString WriteNodeValues(Cy_XString& output, const ComponentNodeList& nodes);
    // The layout blocks of the owner (its script expression, element and
    // size), appended to the output: the default block, then one per named
    // layout beside the default one. Nothing without a default layout or a
    // class the engine knows.
    virtual void WriteLayoutFunctions(const Cy_XString& objectName, const Cy_XmlNode& element, int width, int height,
                                      Cy_XString& output);
    // The value lines of a tab control's pages, under "p.<path>.".
    virtual Cy_XString WriteTabpageValues(Cy_XString& output, const TabpageNodeList& pages, const Cy_XString& path);

    const Cy_XmlNode& DefaultLayoutElement() const { return m_defaultLayoutElement; }
    const Cy_XmlNode& InitValueElement() const { return m_initValueElement; }
    int HasLayout() const { return m_hasLayout; }
    int HasLayoutsElement() const { return m_hasLayoutsElement; }
    const CComponentLayoutNodeStruct& InitValues() const { return m_initValues; }
    const CComponentLayoutNodeStruct& DefaultLayout() const { return m_defaultLayout; }
    CComponentLayoutNodeStruct& MergedNode() { return m_merged; }
    const LayoutNodeList& NamedLayouts() const { return m_namedLayouts; }

protected:
    // The blocks of the named layouts held beside the default one.
    void WriteNamedLayouts(const Cy_XString& objectName, const Cy_XmlNode& holder, Cy_ObjectMapPtr map,
                           Cy_XString& output);

    LayoutClassMaps m_classes;  // before the nodes, which point to it
    Cy_XmlNode m_defaultLayoutElement;
    Cy_XmlNode m_initValueElement;
    int m_hasLayout = 0;
    int m_hasLayoutsElement = 0;
    CComponentLayoutNodeStruct m_initValues;
    CComponentLayoutNodeStruct m_defaultLayout;
    CComponentLayoutNodeStruct m_merged;
    LayoutNodeList m_namedLayouts;
};

// True for an absent, empty or "undefined" layout name: the default one.
bool IsDefaultLayoutName(const char* name);

}  // namespace lumemit
