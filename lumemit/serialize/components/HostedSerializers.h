// The ActiveX and applet components: written like any visible component,
// with one more line between the attributes and addChild that hands the
// hosted control or applet its parameters ("Param" children with a name
// and a value) as one XML text. ActiveX takes them from its first child
// element, whatever its name; the applet from every child named exactly
// "Contents".
#pragma once

#include "lumemit/serialize/base/CSerializeVisibleComponent.h"

namespace lumemit {

class CSerializeActiveX : public CSerializeVisibleComponent {
public:
    using CSerializeVisibleComponent::CSerializeVisibleComponent;

    int Serialize(const Cy_XmlNode& node) override;
    void SerializeInner() override;
};

class CSerializeApplet : public CSerializeVisibleComponent {
public:
    using CSerializeVisibleComponent::CSerializeVisibleComponent;

    int Serialize(const Cy_XmlNode& node) override;
    void SerializeInner() override;
};

// The parameters among the element's children as `<Param name=".."
// value=".."/>` pieces, name and value XML-escaped, before the script
// escaping.
Cy_XString ParamsText(const Cy_XmlNode& holder);
// ParamsText of the ActiveX element's first child, and of every applet
// child named exactly "Contents" joined.
Cy_XString ActiveXParamsText(const Cy_XmlNode& activeX);
Cy_XString AppletParamsText(const Cy_XmlNode& applet);

}  // namespace lumemit
