// A component that lists items (combo, list box, radio, menu, popup menu,
// calendar) and may carry them as an inner dataset: its first child
// element, made into a dataset variable, filled and assigned to the
// component after it is added to its parent and before its attributes.
#pragma once

#include "lumemit/serialize/base/CSerializeVisibleComponent.h"

namespace lumemit {

class CSerializeItemContainer : public CSerializeVisibleComponent {
public:
    using CSerializeVisibleComponent::CSerializeVisibleComponent;

    int Serialize(const Cy_XmlNode& node) override;
    // The inner dataset's three lines, or nothing without a child.
    void SerializeInner() override;

private:
    // The component as the inner dataset's parent: its full object
    // expression, or the parent's member by name for an id that is not
    // one identifier.
    Cy_XString ComponentReference();
};

// The script variable for the text "<component>_<dataset>": every byte
// outside ASCII letters, digits, "_" and "$" becomes "_", and a leading
// digit gets "_" before it, so that the variable is one identifier.
Cy_XString InnerDatasetVariable(const Cy_XString& name);

}  // namespace lumemit
