// The read-only view of a global-variables file: its parsed document, its
// root when that is named GlobalVariables (without regard to case), and
// the last Images child of that root, whose images the application keeps.
#pragma once

#include "lumemit/serialize/sources/DefinitionSources.h"

namespace lumemit {

class GlobalVariablesSource : public DefinitionFile {
public:
    // Reads and parses the file; 0 (an empty view) when it cannot be read
    // or is not well-formed.
    int Load(const Cy_XString& path) { return Fill(nullptr, path); }
    int LoadXml(const Cy_XString& text, const Cy_XString& path) { return Fill(&text, path); }

    // Null when absent.
    const Cy_XmlNode& Root() const { return m_root; }
    const Cy_XmlNode& Images() const { return m_images; }

private:
    int Fill(const Cy_XString* text, const Cy_XString& path);

    Cy_XmlNode m_root;
    Cy_XmlNode m_images;
};

}  // namespace lumemit
