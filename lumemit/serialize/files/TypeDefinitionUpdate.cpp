// The update descriptions: each update group of the type definition (and,
// with -archive, of the archive file) as one JSON member naming its
// system, with its levels of file groups and their resource records. The
// names, urls and every resource value are escaped as JSON strings.
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"

#include "lumemit/driver/EmitOptions.h"
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/emit/StartFileFragments.h"
#include "lumemit/serialize/sources/DefinitionSources.h"
#include "lumemit/serialize/SerializeText.h"
#include "lumemit/text/TextEncoders.h"

#include <cctype>
#include <string>

namespace lumemit {

namespace {

Cy_XString Lowered(const Cy_XString& text)
{
    std::string bytes(text.GetString(), size_t(text.GetLength()));
    for (char& c : bytes)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return Cy_XString(bytes.data(), int(bytes.size()));
}

// A file group's name: its type, the first blank an underscore, lower case.
Cy_XString LevelName(const Cy_XmlNode& element)
{
    Cy_XString type = ElementAttribute(element, "type");
    const int blank = type.Find(u' ');
    if (blank >= 0)
        type.SetAt(blank, '_');
    return EscapeScriptString(Lowered(type));
}

Cy_XString SystemName(const Cy_XmlNode& group)
{
    Cy_XString system = ElementAttribute(group, "systemtype");
    if (system.CompareNoCase("win32") == 0)
        system = "windows";
    else if (system.CompareNoCase("iphone") == 0)
        system = "IOS";
    return EscapeScriptString(Lowered(system));
}

// True when some element three levels below the group has an attribute.
bool HasResources(const Cy_XmlNode& group)
{
    for (Cy_XmlNode level1(group.GetFirstChild()); !level1.IsNull(); level1.SetNode(level1.GetNext()))
        for (Cy_XmlNode level2(level1.GetFirstChild()); !level2.IsNull(); level2.SetNode(level2.GetNext()))
            for (Cy_XmlNode resource(level2.GetFirstChild()); !resource.IsNull(); resource.SetNode(resource.GetNext()))
                if (resource.GetAttrCount() > 0)
                    return true;
    return false;
}

UpdateValues UrlOnly(const Cy_XmlNode& element)
{
    UpdateValues values;
    values.updateUrl = ElementAttribute(element, "url");
    return values;
}

// The level-2 group's resource records, from its "resources" key on.
void WriteResources(const Cy_XmlNode& level2, Cy_XString& target, bool archive)
{
    target += ",\n            \"resources\" :\n            [";
    const char* separator = archive ? ",\n           " : ",\n             ";
    for (Cy_XmlNode resource(level2.GetFirstChild()); !resource.IsNull(); resource.SetNode(resource.GetNext())) {
        target += UpdateFileEntry(EscapeScriptString(ElementAttribute(resource, "type")), ElementAttribute(resource, "file"),
                                  ElementAttribute(resource, "targetpath"), ElementAttribute(resource, "version"), ElementAttribute(resource, "failpass"));
        if (resource.GetNext())
            target += separator;
    }
    target += "]\n        }";
}

// Applies f to the children of element that have children of their own.
template <typename F>
void ForEachParent(const Cy_XmlNode& element, F f)
{
    for (Cy_XmlNode child(element.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        if (child.GetFirstChild())
            f(child);
}

}  // namespace

int WriteUpdateGroup(const Cy_XmlNode& group, Cy_XString& target, bool archive)
{
    if (group.IsNull() || !HasResources(group))
        return 0;
    UpdateValues header = UrlOnly(group);
    if (archive) {
        header.timeout = ElementAttribute(group, "timeout");
        header.retry = ElementAttribute(group, "retry");
        header.autoUpdate = ElementAttribute(group, "autoupdate");
    }
    target += UpdateBlock(SystemName(group), header);
    ForEachParent(group, [&](const Cy_XmlNode& level1) {
        target += ",\n";
        target += UpdateBlockLevel2(LevelName(level1), UrlOnly(level1));
        ForEachParent(level1, [&](const Cy_XmlNode& level2) {
            target += ",\n";
            target += UpdateBlockLevel3(LevelName(level2), UrlOnly(level2));
            WriteResources(level2, target, archive);
        });
        target += "\n    }";
    });
    target += "\n}";
    return 1;
}

namespace {

// The groups under update into target, a written group after another
// separated by ",\n".
void WriteGroups(const Cy_XmlNode& update, Cy_XString& target, bool archive)
{
    for (Cy_XmlNode group(update.GetFirstChild()); !group.IsNull(); group.SetNode(group.GetNext())) {
        Cy_XString text;
        if (!WriteUpdateGroup(group, text, archive))
            continue;
        if (!target.IsEmpty())
            target += ",\n";
        target += text;
    }
}

}  // namespace

void CSerializeTypeDefinition::WriteUpdate()
{
    if (m_unit && !m_unit->Update().IsNull())
        WriteGroups(m_unit->Update(), m_update, false);
}

void CSerializeTypeDefinition::WriteArchiveUpdate()
{
    ProjectDocument archive;
    if (!archive.Load(Options().archivePath))
        return;
    const Cy_XmlNode update = ChildElementNamed(ChildElementNamed(archive.Root(), "ArchiveInfo"), "Update");
    if (!update.IsNull())
        WriteGroups(update, m_archiveUpdate, true);
}

}  // namespace lumemit
