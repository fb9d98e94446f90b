// The grid: written like any visible component, but a "formats" property
// from a layout and an unknown "useinputpanel" are left out, and its
// formats (the first child element: formats of columns, rows, bands and
// cells) go to the runtime grid as one XML text.
#pragma once

#include "lumemit/serialize/base/CSerializeVisibleComponent.h"

namespace lumemit {

class CSerializeGrid : public CSerializeVisibleComponent {
public:
    using CSerializeVisibleComponent::CSerializeVisibleComponent;

    int Serialize(const Cy_XmlNode& node) override;
    // obj._setContents with the formats text, written also when it is empty.
    void SerializeInner() override;

protected:
    // A layout's entries lose every backslash and their "formats"; an
    // unknown "useinputpanel" goes whatever the road.
    void SerializeEntry(const Cy_XString& name, const Cy_XString& value, int kind, bool fromList) override;
};

// The formats of a grid element as the runtime grid reads them, before
// the script escaping: every column child written as Column, every row
// child as Row, band children as Cell with one level of sub-cells, other
// format children and all text dropped. Empty for a grid without child.
Cy_XString GridFormatsText(const Cy_XmlNode& grid);

}  // namespace lumemit
