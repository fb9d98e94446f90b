// The plug-in component: its members depend on the control it loads, so
// the properties it writes are judged by the member map of an instance of
// the class loaded from the element (made for the attributes and released
// after them), and written through the plug-in's generic property call.
// The "Param" and "PersistData" entries of its first child "Contents"
// follow the attributes.
#pragma once

#include "lumemit/serialize/base/CSerializeVisibleComponent.h"

namespace lumemit {

class CSerializePlugin : public CSerializeVisibleComponent {
public:
    using CSerializeVisibleComponent::CSerializeVisibleComponent;

    int Serialize(const Cy_XmlNode& node) override;
    void SerializeAttributes() override;
    void SerializeInner() override;

protected:
    void WriteProperty(const Cy_XString& name, const Cy_XString& value) override;

private:
    // The loaded instance's map while the attributes are written.
    Cy_ObjectMapPtr m_instanceMap;
};

}  // namespace lumemit
