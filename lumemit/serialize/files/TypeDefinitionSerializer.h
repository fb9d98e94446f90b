// The type-definition serialiser: from the type definition an application
// names it writes the texts of the start files and the HTML start page:
// the component base path, the script tags and the path list of the
// component modules, the service lines, the registerclass list, and the
// update descriptions of the type definition and, with -archive, of the
// archive file. Every value read from a file is escaped for the syntax it
// lands in: script strings, JSON strings, an HTML attribute.
//
// The services and components are written in TypeDefinitionSerializer.cpp,
// the modules in TypeDefinitionModules.cpp, the update descriptions in
// TypeDefinitionUpdate.cpp.
#pragma once

#include "lumemit/serialize/base/CSerializeBaseObject.h"
#include "lumemit/serialize/sources/TypeDefinitionSource.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <vector>

namespace lumemit {

class CSerializeTypeDefinition : public CSerializeBaseObject<const TypeDefinitionSource> {
public:
    explicit CSerializeTypeDefinition(const TypeDefinitionSource* unit)
        : CSerializeBaseObject<const TypeDefinitionSource>(unit)
    {
    }

    // Fills the seven texts from the unit and the run's options; always 1.
    int Serialize() override;

    const Cy_XString& ComponentBasePath() const { return m_componentBasePath; }
    const Cy_XString& ScriptTagList() const { return m_scriptTags; }
    const Cy_XString& ServiceText() const { return m_services; }
    const Cy_XString& RegisterClassText() const { return m_registerClass; }
    const Cy_XString& UpdateDescription() const { return m_update; }
    const Cy_XString& ArchiveUpdateDescription() const { return m_archiveUpdate; }
    const Cy_XString& ComponentPathList() const { return m_componentPaths; }

private:
    void WriteServices();
    void WriteModules();
    void WriteComponents();
    void WriteUpdate();
    void WriteArchiveUpdate();

    Cy_XString m_componentBasePath;
    Cy_XString m_scriptTags;
    Cy_XString m_services;
    Cy_XString m_registerClass;
    Cy_XString m_update;
    Cy_XString m_archiveUpdate;
    Cy_XString m_componentPaths;
};

// The folder module urls are read against: -B and "/component/", or the
// program's own folder and "/lumetra14lib/component/"; ends with "/".
Cy_XString ComponentModuleFolder();

// The script names of one module (its url as the type definition writes
// it, relative to folder): a plain script is itself; a JSON module is,
// with mergedFramework (-M), its own name with the extension "js", else
// the names its "scripts" value lists, behind the url's folder. A module
// that is missing or cannot be read gives an error line and no name.
std::vector<Cy_XString> ReadModuleScripts(const Cy_XString& url, const Cy_XString& folder, bool mergedFramework);

// One update group into target (its separator is the caller's); the
// archive form adds the timeout, retry and autoupdate of the group and
// aligns the resources one blank less. 0, target untouched, when the
// group holds no resource with an attribute.
int WriteUpdateGroup(const Cy_XmlNode& group, Cy_XString& target, bool archive);

}  // namespace lumemit
