// The root of the component serialisers: one object writes one element of
// a form or application definition as runtime script lines.
//
// Life of one serialiser:
//   1. create it (with the engine global the class member maps come from),
//   2. SetParentExpr, SetOutput, SetEventOutput (and SetPropertyList),
//   3. Serialize(element): the element, tag name, id and member list are
//      read, then the kind writes its constructor, attributes and addChild,
//   4. destroy it; the outputs belong to the caller and are never touched.
// Without a main output nothing is written; without an event output event
// lines go to the main output.
#pragma once

#include "lumemit/serialize/base/CSerializeBase.h"

#include "lumbase/xml/Cy_XmlNode.h"

class Cy_PlatformGlobal;

namespace lumemit {

class CSerializeBaseComponent : public CSerializeBase {
public:
    explicit CSerializeBaseComponent(Cy_PlatformGlobal* global) : m_global(global) {}

    virtual void SetParentExpr(const Cy_XString& parentExpr);
    // full: the parent, a dot and the id (either alone when the other is
    // empty; an id that is no script name as `["<escaped id>"]`); else the
    // id.
    virtual Cy_XString GetObjectExpr(bool full);
    // The base step only: keeps the element, its name, its id and the
    // member map of its class. 1, or 0 for a null element.
    virtual int Serialize(const Cy_XmlNode& node);
    virtual void SerializeCreate() = 0;
    virtual void SerializeAttributes() = 0;
    virtual void SetOutput(Cy_XString* output);
    virtual void SetOutput(Cy_XString& output);
    virtual void SetEventOutput(Cy_XString* output);
    virtual void SetEventOutput(Cy_XString& output);
    virtual void Write(const Cy_XString& text);
    virtual void WriteEvent(const Cy_XString& text);
    virtual void SerializeAddChild() = 0;
    virtual void SerializeContents() = 0;

    // A member list that the base step takes in place of the engine's map
    // of the element's class (the fuzz targets and oracles, which run
    // without an engine); null to ask the engine again.
    void UseMemberList(const Cy_ObjectMapPtr& memberList) { m_givenMemberList = memberList; }

    const Cy_XmlNode& Element() const { return m_element; }
    const Cy_XString& TagName() const { return m_tagName; }
    const Cy_XString& Id() const { return m_id; }
    const Cy_XString& ParentExpr() const { return m_parentExpr; }

protected:
    // The base step, then the constructor, attributes and addChild.
    int SerializeParts(const Cy_XmlNode& node);
    // The event-handler line for an attribute, or a warning and nothing
    // when the handler is not a script name (a dotted path of identifiers)
    // or the id, through which the line reaches the object, is not one
    // identifier.
    void WriteEventHandler(const Cy_XString& object, const Cy_XString& name, const Cy_XString& handler);
    // The value as it goes between double quotes: the expression rewrite
    // where it applies, then the script-string escaping.
    static Cy_XString PreparedValue(const Cy_XString& name, const Cy_XString& value);

    Cy_PlatformGlobal* m_global;
    Cy_XmlNode m_element;
    Cy_XString m_tagName;
    Cy_XString m_id;
    Cy_XString m_parentExpr;
    Cy_XString* m_output = nullptr;
    Cy_XString* m_eventOutput = nullptr;
    Cy_ObjectMapPtr m_givenMemberList;
};

// 1 when the text is a script name path: identifiers of ASCII letters,
// digits, "_" and "$", none starting with a digit, joined by single dots.
int IsHandlerPath(const Cy_XString& text);

}  // namespace lumemit
