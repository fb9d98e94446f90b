// The serialiser of a component with a position inside its parent: its
// constructor carries the position and the six coordinates, its
// attributes (or the caller's property list in their place) become
// setters, style lines and event lines, and it is added to its parent.
#pragma once

#include "lumemit/serialize/base/CSerializeBaseComponent.h"
#include "lumemit/serialize/base/PropertyListEntry.h"

namespace lumemit {

class CSerializeVisibleComponent : public CSerializeBaseComponent {
public:
    using CSerializeBaseComponent::CSerializeBaseComponent;

    int Serialize(const Cy_XmlNode& node) override;
    void SerializeCreate() override;
    void SerializeAttributes() override;
    void SerializeAddChild() override;
    void SerializeContents() override;
    virtual void SetPropertyList(const PropertyList* list);
    // What a kind writes beside the attributes (parameters, formats, an
    // inner dataset); nothing for the plain component.
    virtual void SerializeInner();

protected:
    // The base step, then the constructor, the attributes, the inner part,
    // addChild and the contents: the order of the kinds with an inner part.
    int SerializeWithInner(const Cy_XmlNode& node);
    // One attribute or property list entry.
    virtual void SerializeEntry(const Cy_XString& name, const Cy_XString& value, int kind, bool fromList);
    // A property entry (kind 0): nothing for the id and the position
    // names, the style lines for "style", else a setter when the member
    // list knows the name.
    virtual void WriteProperty(const Cy_XString& name, const Cy_XString& value);

    const PropertyList* m_propertyList = nullptr;
};

// The position part of a constructor for the element: its "position" (or
// "absolute") and the six coordinates, each escaped between double quotes
// or null when absent.
Cy_XString ElementPositionArguments(const Cy_XmlNode& element);

}  // namespace lumemit
