// The form and script-file views: reading, parsing and finding the
// elements the script converters read.
#include "lumemit/serialize/sources/DefinitionSources.h"

#include "lumemit/driver/GenerationContext.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"
#include "lumemit/serialize/sources/ComponentSource.h"

namespace lumemit {

namespace {

// The document of the file, or of the text when one is given; null when
// it cannot be read or is not well-formed.
Cy_ObjectPtrT<Cy_XmlDoc> Parsed(const Cy_XString* text, const Cy_XString& path)
{
    if (text) {
        ComponentSource parsed;
        return parsed.LoadXml(*text) ? parsed.Document() : Cy_ObjectPtrT<Cy_XmlDoc>();
    }
    ProjectDocument file;
    return file.Load(path) ? file.document : Cy_ObjectPtrT<Cy_XmlDoc>();
}

}  // namespace

Cy_XmlNode ChildElementNamed(const Cy_XmlNode& parent, const char* name)
{
    for (Cy_XmlNode child(parent.IsNull() ? nullptr : parent.GetFirstChild()); !child.IsNull();
         child.SetNode(child.GetNext()))
        if (IsElementNamed(child, name))
            return child;
    return Cy_XmlNode();
}

int FormSource::Load(const Cy_XString& path) { return Fill(nullptr, path); }

int FormSource::LoadXml(const Cy_XString& text, const Cy_XString& path) { return Fill(&text, path); }

int FormSource::Fill(const Cy_XString* text, const Cy_XString& path)
{
    *this = FormSource();
    m_path = path;
    m_document = Parsed(text, path);
    if (!m_document)
        return 0;
    m_form = ChildElementNamed(Cy_XmlNode(m_document->GetRootNode()), "Form");
    m_script = ChildElementNamed(m_form, "Script");
    return 1;
}

int ScriptFileSource::Load(const Cy_XString& path) { return Fill(nullptr, path); }

int ScriptFileSource::LoadXml(const Cy_XString& text, const Cy_XString& path) { return Fill(&text, path); }

int ScriptFileSource::Fill(const Cy_XString* text, const Cy_XString& path)
{
    *this = ScriptFileSource();
    m_path = path;
    m_document = Parsed(text, path);
    if (!m_document)
        return 0;
    const Cy_XmlNode root(m_document->GetRootNode());
    if (IsElementNamed(root, "Script"))
        m_script = root;
    return 1;
}

}  // namespace lumemit
