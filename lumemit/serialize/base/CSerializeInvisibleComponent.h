// The serialiser of an object without a position (a dataset and the
// like): created with its id and the form, its known properties and its
// events written plainly, added to the form. Its contents call is there
// for the kinds that carry child elements; the plain Serialize does not
// make it.
#pragma once

#include "lumemit/serialize/base/CSerializeBaseComponent.h"

namespace lumemit {

class CSerializeInvisibleComponent : public CSerializeBaseComponent {
public:
    using CSerializeBaseComponent::CSerializeBaseComponent;

    int Serialize(const Cy_XmlNode& node) override;
    void SerializeCreate() override;
    void SerializeAttributes() override;
    void SerializeAddChild() override;
    // The child elements as one XML text, handed to _setContents.
    void SerializeContents() override;

protected:
    // Each attribute as the attribute writer reads it (a path member's
    // backslashes already turned), for the kinds that remember some.
    virtual void NoteAttribute(const Cy_XString& name, const Cy_XString& value) {}
    // The base step, then the constructor, the attributes, the contents
    // and addChild: the order of the kinds that carry child elements.
    int SerializeWithContents(const Cy_XmlNode& node);
};

}  // namespace lumemit
