// The read-only views of the two definition files whose script the
// generator converts: a form file (its parsed document, its Form element
// and that element's Script child) and a script file (its parsed document,
// whose root is the Script element). Each keeps the file's path as the unit
// holds it; the document is held for the view's life. Element names are
// matched without regard to case.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

namespace lumemit {

// What both views hold: the file's path and its parsed document.
class DefinitionFile {
public:
    const Cy_XString& Path() const { return m_path; }
    const Cy_ObjectPtrT<Cy_XmlDoc>& Document() const { return m_document; }

protected:
    // Reads the file, or parses the text when one is given; the root, null
    // when it cannot be read or is not well-formed.
    Cy_XmlNode Read(const Cy_XString* text, const Cy_XString& path);

    Cy_XString m_path;
    Cy_ObjectPtrT<Cy_XmlDoc> m_document;
};

class FormSource : public DefinitionFile {
public:
    // Reads and parses the file; 0 (an empty view) when it cannot be read
    // or is not well-formed.
    int Load(const Cy_XString& path) { return Fill(nullptr, path); }
    // The same over a text said to come from path.
    int LoadXml(const Cy_XString& text, const Cy_XString& path) { return Fill(&text, path); }

    // Null when absent.
    const Cy_XmlNode& Form() const { return m_form; }
    const Cy_XmlNode& Script() const { return m_script; }
    // The last Objects and Bind children of the Form element.
    const Cy_XmlNode& Objects() const { return m_objects; }
    const Cy_XmlNode& Bind() const { return m_bind; }
    // The "url" of every Style child of the Form element, as written.
    const Cy_XStrArray& CssReferences() const { return m_cssReferences; }

private:
    int Fill(const Cy_XString* text, const Cy_XString& path);

    Cy_XmlNode m_form;
    Cy_XmlNode m_script;
    Cy_XmlNode m_objects;
    Cy_XmlNode m_bind;
    Cy_XStrArray m_cssReferences;
};

class ScriptFileSource : public DefinitionFile {
public:
    int Load(const Cy_XString& path) { return Fill(nullptr, path); }
    int LoadXml(const Cy_XString& text, const Cy_XString& path) { return Fill(&text, path); }

    // The root when it is named Script, else null.
    const Cy_XmlNode& Script() const { return m_script; }

private:
    int Fill(const Cy_XString* text, const Cy_XString& path);

    Cy_XmlNode m_script;
};

// The first child element of that name (any case), or null.
Cy_XmlNode ChildElementNamed(const Cy_XmlNode& parent, const char* name);

}  // namespace lumemit
