// Small engine objects for the tests: a named object with a parent, as the
// undo records and the tree objects walk them, without an application.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"

class TiNamedObject : public Cy_Object {
public:
    TiNamedObject(const char* name, Cy_Object* parent) : m_name(name), m_parent(parent) {}
    const char* GetName() const override { return m_name; }
    void SetName(const char* name) override { m_name = name; }
    Cy_Object* GetParentObject() const override { return m_parent.Get(); }

private:
    Cy_XString m_name;
    Cy_ObjectPtr m_parent;
};

// A document parsed from text; the root element or null.
struct TiTestDoc {
    Cy_ObjectPtrT<Cy_XmlDoc> doc{new Cy_XmlDoc};
    explicit TiTestDoc(const char* text) { doc->LoadXML(text, -1); }
    _xmlNode* Root() const { return doc->GetRootNode(); }
};
