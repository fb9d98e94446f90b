// The contents value.
#include "lumcore/PlatformLib/Style/Cy_Contents.h"

CY_IMPLEMENT_STYLE_VALUE(Cy_Contents, Cy_PropertyValue_Interface)

Cy_Contents::Cy_Contents(Cy_VisualObject*) {}

Cy_Contents::~Cy_Contents() = default;

void Cy_Contents::Init()
{
    SetDefault();
}

void Cy_Contents::Init(const Cy_XString& text)
{
    Load(text);
}

void Cy_Contents::CatchUp() const
{
    Cy_ContentsSource* source = m_source;
    m_source = nullptr;  // the source's own reads then read what is stored
    source->WriteContents(const_cast<Cy_Contents&>(*this));
}

void Cy_Contents::Reset()
{
    m_source = nullptr;
    m_text = "";
    m_document.Release();
}

void Cy_Contents::SetDefault()
{
    Reset();
    CyNoteStyleValueChange();
}

void Cy_Contents::OnDestroy()
{
    m_source = nullptr;
    m_document.Release();
    CyNoteStyleValueChange();
}

int Cy_Contents::ChkDefault() const
{
    BringUpToDate();
    return m_text.IsEmpty() ? 1 : 0;
}

bool Cy_Contents::MakeDocument()
{
    if (!m_document)
        m_document = new Cy_XmlDoc;
    return m_document && m_document->CreateLibXml2() != 0;
}

int32_t Cy_Contents::Load(const Cy_XString& text, const Cy_XString&)
{
    const Cy_StyleValueWrite write;
    Reset();
    m_text = text;
    if (text.IsEmpty())
        return 0;
    if (!MakeDocument())
        return -1;
    // A text that does not parse leaves no document: Save gives the text.
    m_document->LoadXML(m_text.GetString(), m_text.GetLength());
    return 0;
}

int32_t Cy_Contents::Load(Cy_XmlNode node, const Cy_XString&)
{
    const Cy_StyleValueWrite write;
    Reset();
    if (node.IsNull())
        return 0;
    if (!MakeDocument())
        return -1;
    Cy_XmlNode root(m_document->GetRootNode());
    if (root.IsNull())
        return -1;
    const int result = CopyNodeAll(node, root);
    if (result == 0)
        m_document->SaveXML_NODECL(m_text, Cy_XString("utf-8"), 1);
    return result;
}

int32_t Cy_Contents::Save(Cy_XString& out, const Cy_XString&) const
{
    BringUpToDate();
    if (m_document && m_document->IsAvailable()) {
        out = "";
        m_document->SaveXML_NODECL(out, Cy_XString("utf-8"), 1);
    } else {
        out = m_text;
    }
    return 0;
}

int Cy_Contents::CopyNodeAll(Cy_XmlNode source, Cy_XmlNode target)
{
    if (source.IsNull() || target.IsNull())
        return -1;
    return source.CopyAllTo(&target) ? 0 : -1;
}

CY_PUBLISH_CLASS(Style, 13, "Contents", Cy_Contents, 0x11, CY_CLASSGROUP_STYLEVALUE)
