// The two units of project files without result files of their own: the
// type definition (component modules, components, services, update
// settings) and the global variables (images, datasets, variables). The
// run loads each once; the application unit's generation runs their
// serialisers over the views they hold and places the texts.
#pragma once

#include "lumemit/serialize/sources/GlobalVariablesSource.h"
#include "lumemit/serialize/sources/TypeDefinitionSource.h"
#include "lumemit/units/CObjectBase.h"

namespace lumemit {

class CObjectTypeDefinition : public CObjectBase {
public:
    using CObjectBase::CObjectBase;

    // The url the application names the file by, as written there (set
    // before Load).
    void SetUrl(const Cy_XString& url) { m_url = url; }

    // Any root; the last Components, Services, Update and Modules children.
    int Analyze() override;
    int Generate() override { return 0; }

    const Cy_XmlNode& Components() const { return m_components; }
    const Cy_XmlNode& Services() const { return m_services; }
    const Cy_XmlNode& Update() const { return m_update; }
    const Cy_XmlNode& Modules() const { return m_modules; }
    // The serialiser's view of the same file.
    const TypeDefinitionSource& Source() const { return m_source; }

private:
    Cy_XString m_url;
    Cy_XmlNode m_components;
    Cy_XmlNode m_services;
    Cy_XmlNode m_update;
    Cy_XmlNode m_modules;
    TypeDefinitionSource m_source;
};

class CObjectGlobalVariables : public CObjectBase {
public:
    using CObjectBase::CObjectBase;

    // Any root; the last Images child.
    int Analyze() override;
    int Generate() override { return 0; }

    Cy_XmlNode RootElement() const { return Root(); }
    const Cy_XmlNode& Images() const { return m_images; }
    const GlobalVariablesSource& Source() const { return m_source; }

private:
    Cy_XmlNode m_images;
    GlobalVariablesSource m_source;
};

}  // namespace lumemit
