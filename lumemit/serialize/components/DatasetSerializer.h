// The invisible objects that carry child elements: a dataset (its column
// and row definitions as contents, its events, and an entry for the
// preload list when it asks for one) and a gesture set (its gestures as
// contents). Both write the constructor, the attributes, the contents and
// then addChild.
#pragma once

#include "lumemit/serialize/base/CSerializeInvisibleComponent.h"

namespace lumemit {

class CSerializeDataset : public CSerializeInvisibleComponent {
public:
    using CSerializeInvisibleComponent::CSerializeInvisibleComponent;

    int Serialize(const Cy_XmlNode& node) override;
    void SerializeAttributes() override;
    // An application's dataset is kept by the application, a form's is
    // its child; an empty line follows either.
    void SerializeAddChild() override;

    // The preload list line, empty unless "preload" holds a true value;
    // the creator copies it after the run.
    const Cy_XString& PreloadText() const { return m_preloadText; }

protected:
    void NoteAttribute(const Cy_XString& name, const Cy_XString& value) override;

private:
    Cy_XString m_preloadText;
    Cy_XString m_url;
    Cy_XString m_arguments;
    int m_preload = 0;
};

class CSerializeGestureSet : public CSerializeInvisibleComponent {
public:
    using CSerializeInvisibleComponent::CSerializeInvisibleComponent;

    int Serialize(const Cy_XmlNode& node) override;
};

}  // namespace lumemit
