// A component that holds components (a div, a popup div, a tab): written
// like any visible component, then the preload entry of the form it shows
// by url, then its children through the serialisers of their classes
// (nested containers by a container of their own), then its layout
// functions. Its layouts are read by its own layout manager.
#pragma once

#include "lumemit/serialize/base/CSerializeVisibleComponent.h"
#include "lumemit/serialize/layout/CSerializeLayoutManager.h"

namespace lumemit {

class CSerializeContainer : public CSerializeVisibleComponent, public CSerializeLayoutManager {
public:
    explicit CSerializeContainer(Cy_PlatformGlobal* global)
        : CSerializeVisibleComponent(global), CSerializeLayoutManager(global)
    {
    }

    // Loads the element's layouts, then the base step, the constructor,
    // the attributes, addChild, the preload entry, the children and the
    // layout functions.
    int Serialize(const Cy_XmlNode& node) override;
    // The children, from the default layout when there is one, else from
    // the element itself.
    void SerializeInner() override;
    void SerializeLayoutFunctions();
    void SerializePreload(const Cy_XmlNode& node);

    // The form's texts the blocks and the entries are appended to; not
    // owned, null to write none.
    virtual void SetLayoutFunctions(Cy_XString* text) { m_layoutFunctions = text; }
    virtual void SetPreload(Cy_XString* text) { m_preload = text; }
    // This container's node in its creator's merged layout (the tab pages
    // of a Tab are looked up in it); null when it has none.
    void SetNode(CComponentNodeStruct* node) { m_node = node; }

protected:
    // The position names are the constructor's and the layouts' alone,
    // whatever kind the container's class gives them.
    void SerializeEntry(const Cy_XString& name, const Cy_XString& value, int kind, bool fromList) override;

    Cy_XString* m_layoutFunctions = nullptr;
    Cy_XString* m_preload = nullptr;
    CComponentNodeStruct* m_node = nullptr;
};

// The preload entry of a form shown by url: the url escaped as a script
// string (plain urls keep their bytes).
Cy_XString FormPreloadEntry(const Cy_XString& url);

}  // namespace lumemit
