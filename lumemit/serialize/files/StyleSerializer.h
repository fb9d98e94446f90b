// The style serialiser: a style sheet's grouped declarations as script,
// one style value object per declaration registered for every selector
// and pseudo class that uses it. The sheet's unit hands over its entries
// and its value converter; the style value types come from the style map.
#pragma once

#include "lumemit/serialize/base/CSerializeBaseObject.h"
#include "lumemit/serialize/sources/StyleSource.h"

#include <functional>

namespace lumemit {

// A declaration value in the form its style value type's object takes,
// already escaped for the script string; "" where the type has no
// conversion (the value is then written escaped as it is).
using StyleValueConverter = std::function<Cy_XString(const Cy_XString& styleType, const Cy_XString& value)>;

class CSerializeStyle : public CSerializeBaseObject<const StyleSource> {
public:
    // Without a converter every value is written escaped as it is.
    CSerializeStyle(const StyleSource* unit, StyleValueConverter converter)
        : CSerializeBaseObject<const StyleSource>(unit), m_converter(std::move(converter))
    {
    }

    // Every entry with a property name and a selector; always 1.
    int Serialize() override;

    const Cy_XString& Output() const { return m_output; }

private:
    void WriteEntry(const StyleEntry& entry);

    StyleValueConverter m_converter;
    Cy_XString m_output;
};

// A selector as it is registered: trimmed, its line feeds removed (a
// carriage return stays), its quotes as written.
Cy_XString RegisteredSelector(const Cy_XString& selector);

}  // namespace lumemit
