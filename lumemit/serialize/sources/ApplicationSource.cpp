// The application view: reading the definition and finding what the
// application serialiser reads.
#include "lumemit/serialize/sources/ApplicationSource.h"

#include "lumemit/serialize/layout/LayoutNodeStructs.h"

namespace lumemit {

// Reads an application definition and picks out the elements, style sheet addresses and theme ids
// needed later. Filling starts from a blank object, so nothing from an earlier definition remains,
// and it stops with 0 when no root can be read. A definition without an application element still
// counts as read. Theme ids pass through a check that keeps each one once.
void ApplicationSource::AddThemeId(const Cy_XString& themeId)
{
    if (m_themeIds.Find(themeId.GetString()) < 0)
        (void)m_themeIds.Add(themeId);
}

int ApplicationSource::Fill(const Cy_XString* text, const Cy_XString& path)
{
    *this = ApplicationSource();
    const Cy_XmlNode root = Read(text, path);
    if (root.IsNull())
        return 0;
    m_application = ChildElementNamed(root, "Application");
    m_layout = ChildElementNamed(m_application, "Layout");
    m_screenInfo = ChildElementNamed(m_application, "ScreenInfo");
    m_script = ChildElementNamed(root, "Script");
    const Cy_XmlNode typeDefinition = ChildElementNamed(root, "TypeDefinition");
    if (!typeDefinition.IsNull())
        m_typeDefinitionUrl = Cy_XString(typeDefinition.GetAttrStr("url"));
    // A missing application element gives a null start node, so the loop does not run.
    for (Cy_XmlNode child(m_application.IsNull() ? nullptr : m_application.GetFirstChild()); !child.IsNull();
         child.SetNode(child.GetNext()))
        if (IsElementNamed(child, "Style"))
            (void)m_styleSheetUrls.Add(Cy_XString(child.GetAttrStr("url")));
    const Cy_XString themeId(m_application.IsNull() ? "" : m_application.GetAttrStr("themeid"));
    // A missing or empty theme id falls back to the default theme, so the list is never left empty
    // here.
    AddThemeId(themeId.IsEmpty() ? Cy_XString("default.jtheme") : themeId);
    if (!m_application.IsNull())
        m_hiThemeId = Cy_XString(m_application.GetAttrStr("hithemeid"));
    return 1;
}

}  // namespace lumemit
