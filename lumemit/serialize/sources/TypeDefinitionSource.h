// The read-only view of a type definition file: its parsed document and
// the four elements the type-definition serialiser reads (the first
// Services, Modules, Components and Update children of the root, matched
// without regard to case), with the "url" by which the application names
// the file, as written there.
#pragma once

#include "lumemit/serialize/sources/DefinitionSources.h"

namespace lumemit {

class TypeDefinitionSource : public DefinitionFile {
public:
    // Reads and parses the file; 0 (an empty view keeping the url) when it
    // cannot be read or is not well-formed.
    int Load(const Cy_XString& path, const Cy_XString& url) { return Fill(nullptr, path, url); }
    // The same over a text said to come from path.
    int LoadXml(const Cy_XString& text, const Cy_XString& path, const Cy_XString& url)
    {
        return Fill(&text, path, url);
    }

    const Cy_XString& Url() const { return m_url; }
    // Null when absent.
    const Cy_XmlNode& Services() const { return m_services; }
    const Cy_XmlNode& Modules() const { return m_modules; }
    const Cy_XmlNode& Components() const { return m_components; }
    const Cy_XmlNode& Update() const { return m_update; }

private:
    int Fill(const Cy_XString* text, const Cy_XString& path, const Cy_XString& url);

    Cy_XString m_url;
    Cy_XmlNode m_services;
    Cy_XmlNode m_modules;
    Cy_XmlNode m_components;
    Cy_XmlNode m_update;
};

}  // namespace lumemit
