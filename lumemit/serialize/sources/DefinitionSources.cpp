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
    // A given text goes through ComponentSource, whose local view dies here; the returned pointer
    // keeps the document alive. The path is not opened in that case.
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

Cy_XmlNode DefinitionFile::Read(const Cy_XString* text, const Cy_XString& path)
{
    // Stored before parsing, so after a failed load Path() still names the file while Document()
    // is null.
    m_path = path;
    m_document = Parsed(text, path);
    return Cy_XmlNode(m_document ? m_document->GetRootNode() : nullptr);
}

int FormSource::Fill(const Cy_XString* text, const Cy_XString& path)
{
    *this = FormSource();
    const Cy_XmlNode root = Read(text, path);
    if (root.IsNull())
        return 0;
    // A document without a Form child still loads with 1: ChildElementNamed takes the null parent
    // and gives null, and the loop below does not run.
    m_form = ChildElementNamed(root, "Form");
    m_script = ChildElementNamed(m_form, "Script");
    // The first Script wins because ChildElementNamed stops at its first match, whereas this loop
    // runs to the end and lets a later Objects or Bind replace an earlier one.
    for (Cy_XmlNode child(m_form.IsNull() ? nullptr : m_form.GetFirstChild()); !child.IsNull();
         child.SetNode(child.GetNext())) {
        if (IsElementNamed(child, "Objects"))
            m_objects = child;
        else if (IsElementNamed(child, "Bind"))
            m_bind = child;
        else if (IsElementNamed(child, "Style"))
            (void)m_cssReferences.Add(Cy_XString(child.GetAttrStr("url")));
    }
    return 1;
}

int ScriptFileSource::Fill(const Cy_XString* text, const Cy_XString& path)
{
    *this = ScriptFileSource();
    const Cy_XmlNode root = Read(text, path);
    if (root.IsNull())
        return 0;
    // Another root name is not a failure: the result is still 1, with Script() null, so callers
    // must test the node as well as the result.
    if (IsElementNamed(root, "Script"))
        m_script = root;
    return 1;
}

}  // namespace lumemit
