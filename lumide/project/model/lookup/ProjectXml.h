// A project file read for one operation, and the output-pane line the
// project operations report through. Project files are outside input:
// they are read under the size ceiling through the engine's parser (no
// network, no DTD) and written back whole, through a temporary file
// renamed over the old one.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <cstdint>
#include <string>

struct _xmlNode;

namespace lumide::project {

class ProjectDocument {
public:
    explicit ProjectDocument(const char* path);
    bool IsRead() const { return m_read; }      // the bytes could be read
    bool IsParsed() const { return m_parsed; }  // and parsed
    _xmlNode* Root() const;
    // Serialised and written back whole; the line of 16557 on failure.
    bool Write(const char* path);
    // Whether Write would put back the very bytes that were read.
    bool WritesWhatWasRead() const;

private:
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc{new Cy_XmlDoc};
    std::string m_bytes;
    bool m_read = false;
    bool m_parsed = false;
};

// Tells the output pane why the project file at path (of the kind named,
// "Form", "TypeDefinition" ...) is not used: it cannot be read, does not
// parse (the parser's reason with its line), or its root is not the
// expected one. Reads the file again to tell those apart.
void ReportUnusableFile(const char* kind, const char* path, const char* expectedRoot);

// An attribute's text, "" when the node or the attribute is missing.
std::string AttributeOf(_xmlNode* node, const char* name);

// Whether the node is an element of that name, compared without case
// (false for null).
bool IsElementNamedNoCase(_xmlNode* node, const char* name);
// The first element child of that name (exact bytes), or null.
_xmlNode* FirstChildNamed(_xmlNode* parent, const char* name);
// The script of an application definition: the root's Script element,
// beside the Application element given (where the application script
// view writes it), else one inside Application; null when there is none.
_xmlNode* ApplicationScriptOf(_xmlNode* application);
// Sets (or adds at the end) an attribute with its text.
void SetAttributeText(_xmlNode* element, const char* name, const char* value);
// The element's position among its parent's element children.
int ElementIndexOf(const _xmlNode* element);
// One line in the output pane (kind 0 error, 1 warning, 2 plain).
void AddOutputLine(int kind, uint32_t stringId, const Cy_XString& text);

} // namespace lumide::project
