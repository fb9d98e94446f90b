// The read-only view of an application definition (a .jadl file) that the
// application serialiser reads: the parsed document, its Application
// element with that element's Layout and ScreenInfo children, the root's
// Script element, the type definition's url, the style sheets the
// application names and its hithemeid, each as the file holds it; and the
// two lists the serialiser adds to while it writes: the theme ids (first
// the application's own "themeid", "default.jtheme" when it has none, then
// each screen's) and the attribute text of the start page's HTML tag.
// Element names are matched without regard to case.
#pragma once

#include "lumemit/serialize/sources/DefinitionSources.h"

namespace lumemit {

class ApplicationSource : public DefinitionFile {
public:
    // Reads and parses the file; 0 (an empty view) when it cannot be read
    // or is not well-formed.
    int Load(const Cy_XString& path) { return Fill(nullptr, path); }
    // The same over a text said to come from path.
    int LoadXml(const Cy_XString& text, const Cy_XString& path) { return Fill(&text, path); }

    // Null when absent.
    const Cy_XmlNode& Application() const { return m_application; }
    const Cy_XmlNode& Layout() const { return m_layout; }
    const Cy_XmlNode& ScreenInfo() const { return m_screenInfo; }
    const Cy_XmlNode& Script() const { return m_script; }
    // The "url" of the TypeDefinition child of the root, as written.
    const Cy_XString& TypeDefinitionUrl() const { return m_typeDefinitionUrl; }
    // The "url" of every Style child of the Application element, in order.
    const Cy_XStrArray& StyleSheetUrls() const { return m_styleSheetUrls; }
    const Cy_XString& HiThemeId() const { return m_hiThemeId; }

    const Cy_XStrArray& ThemeIds() const { return m_themeIds; }
    // Adds the id unless the list holds it already (exact comparison).
    void AddThemeId(const Cy_XString& themeId);
    const Cy_XString& HtmlTagAttributes() const { return m_htmlTagAttributes; }
    void AppendHtmlTagAttribute(const Cy_XString& text) { m_htmlTagAttributes += text; }

private:
    int Fill(const Cy_XString* text, const Cy_XString& path);

    Cy_XmlNode m_application;
    Cy_XmlNode m_layout;
    Cy_XmlNode m_screenInfo;
    Cy_XmlNode m_script;
    Cy_XString m_typeDefinitionUrl;
    Cy_XStrArray m_styleSheetUrls;
    Cy_XString m_hiThemeId;
    Cy_XStrArray m_themeIds;
    Cy_XString m_htmlTagAttributes;
};

}  // namespace lumemit
