// The type-definition serialiser's order of work, its service lines and
// its registerclass list.
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"

#include "lumemit/driver/EmitOptions.h"
#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/emit/StartFileFragments.h"
#include "lumemit/serialize/SerializeText.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

namespace {

// An attribute escaped for the double-quoted string it is written into;
// "" when absent.
Cy_XString ScriptStringAttribute(const Cy_XmlNode& element, const char* name)
{
    return EscapeScriptString(ElementAttribute(element, name));
}

}  // namespace

// Meant for one run per object: the base path and the registerclass list are assigned anew, but
// the service and module texts are appended to and would be doubled by a second call.
int CSerializeTypeDefinition::Serialize()
{
    m_componentBasePath = kComponentScriptFolder;
    WriteServices();
    WriteModules();
    WriteComponents();
    WriteUpdate();
    // Without an archive path the archive description stays empty.
    if (!Options().archivePath.IsEmpty())
        WriteArchiveUpdate();
    return 1;
}

void CSerializeTypeDefinition::WriteServices()
{
    if (!m_unit || m_unit->Services().IsNull())
        return;
    // The definition's own url is the same for every service, so it is escaped once ahead of the
    // loop and leads each entry.
    const Cy_XString url = EscapeScriptString(m_unit->Url());
    for (Cy_XmlNode service(m_unit->Services().GetFirstChild()); !service.IsNull();
         service.SetNode(service.GetNext())) {
        // The values are matched to the members of ServiceEntry by position alone. They are all
        // strings, so two swapped lines would still compile and put values in the wrong places.
        ServiceEntry entry{url,
                           ScriptStringAttribute(service, "prefixid"),
                           ScriptStringAttribute(service, "type"),
                           ScriptStringAttribute(service, "url"),
                           ScriptStringAttribute(service, "cachelevel"),
                           ScriptStringAttribute(service, "codepage"),
                           ScriptStringAttribute(service, "language"),
                           ScriptStringAttribute(service, "version"),
                           ScriptStringAttribute(service, "communicationversion")};
        // Only an absent code page is replaced by the word null; the other absent attributes stay
        // empty strings.
        if (entry.codePage.IsEmpty())
            entry.codePage = "null";
        m_services += ScriptAddService(entry);
    }
}

void CSerializeTypeDefinition::WriteComponents()
{
    // The brackets are written even without a unit or components, so the start files get a valid
    // empty list: "var registerclass = [", a line feed and "];".
    m_registerClass = "var registerclass = [\n";
    if (m_unit && !m_unit->Components().IsNull()) {
        for (Cy_XmlNode component(m_unit->Components().GetFirstChild()); !component.IsNull();
             component.SetNode(component.GetNext())) {
            m_registerClass += "\t\t";
            m_registerClass += ComponentClassEntry(ScriptStringAttribute(component, "id"), ScriptStringAttribute(component, "classname"),
                                                   ScriptStringAttribute(component, "type"));
        }
    }
    m_registerClass += "];";
}

}  // namespace lumemit
