// The application's screens, trays, widgets and theme. Tray and widget
// attributes are told apart by the tray's and the widget's own class maps,
// whatever the engine knows; only plain properties become setters.
#include "lumemit/serialize/app/ApplicationSerializer.h"

#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/engine/WidgetClassMaps.h"
#include "lumemit/serialize/base/CSerializeVisibleComponent.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

#include "lumcore/PlatformLib/Form/Cy_WidgetObject.h"

namespace lumemit {

namespace {

// Escapes before adding the outer quotes, so the two delimiters themselves stay unescaped; empty
// text gives a pair of quotes.
Cy_XString Quoted(const Cy_XString& text)
{
    Cy_XString quoted("\"");
    quoted += EscapeScriptString(text);
    quoted += "\"";
    return quoted;
}

// The plain properties of the element as setters on the variable; the
// names skipped and the position names (when asked) write nothing.
void WriteSetters(const Cy_XmlNode& element, const Cy_ObjectMapPtr& map, const char* variable, bool skipPosition,
                  Cy_XString& text)
{
    const int count = element.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XString name(element.GetAttrID(i));
        // The id is skipped because both callers already pass it to the creation call.
        if (name.Compare("id") == 0 || (skipPosition && IsGeometryAttribute(name, 1)))
            continue;
        // State 0 marks a plain property. Names with another state, such as the 1 that the frame
        // code treats as a handler, are dropped without a message.
        if (FlaggedPropertyState(map, name) == 0)
            text += ScriptSetter(Cy_XString(variable), name, EscapeScriptString(Cy_XString(element.GetAttrStr(i))), 0);
    }
}

}  // namespace

void CSerializeApplication::SerializeScreenInfo()
{
    const Cy_XmlNode& screenInfo = m_unit->ScreenInfo();
    Cy_XString entries;
    // A missing screen element becomes a null node, so the loop body does not run.
    for (Cy_XmlNode screen(screenInfo.IsNull() ? nullptr : screenInfo.GetFirstChild()); !screen.IsNull();
         screen.SetNode(screen.GetNext())) {
        Cy_XString fields;
        const int count = screen.GetAttrCount();
        for (int i = 0; i < count; ++i) {
            const Cy_XString name(screen.GetAttrID(i));
            const Cy_XString value = CheckedValue(name, Cy_XString(screen.GetAttrStr(i)));
            // Testing the index is enough for the separator because no attribute is skipped: id
            // "a" and themeid "b" give "id":"a", "themeid":"b" when CheckedValue leaves them
            // unchanged. A skip added to this loop would need another test.
            if (i > 0)
                fields += ", ";
            fields += Quoted(name);
            fields += ":";
            fields += Quoted(value);
            // SerializeTheme reads the unit's theme ids, so this has to run first for a screen's
            // theme to count there.
            if (name.Compare("themeid") == 0)
                m_unit->AddThemeId(value);
        }
        if (!entries.IsEmpty())
            entries += ",\n";
        entries += ScreenInfoEntry(fields);
    }
    // Without screens nothing is appended, not even an empty list.
    if (!entries.IsEmpty())
        m_screenInfo += ScriptScreenInfo(entries);
}

void CSerializeApplication::SerializeTrays()
{
    const Cy_XmlNode& layout = m_unit->Layout();
    for (Cy_XmlNode tray(layout.IsNull() ? nullptr : layout.GetFirstChild()); !tray.IsNull();
         tray.SetNode(tray.GetNext())) {
        if (!IsElementNamed(tray, "Tray"))
            continue;
        // Each tray reuses the one script variable, so its creation, setters and release must stay
        // together in this order.
        m_tray += ScriptCreateTray(EscapeScriptString(Cy_XString(tray.GetAttrStr("id"))));
        // Trays get no position arguments at creation, so position names are not skipped here and
        // become setters if the map has them as plain.
        WriteSetters(tray, WidgetClassMap("Tray"), "tray", false, m_tray);
        m_tray += ScriptReleaseVariable(Cy_XString("tray"));
    }
}

void CSerializeApplication::SerializeWidgets()
{
    const Cy_XmlNode& layout = m_unit->Layout();
    for (Cy_XmlNode widget(layout.IsNull() ? nullptr : layout.GetFirstChild()); !widget.IsNull();
         widget.SetNode(widget.GetNext())) {
        if (!IsElementNamed(widget, "Widget"))
            continue;
        m_widget += ScriptCreateWidget(EscapeScriptString(Cy_XString(widget.GetAttrStr("id"))),
                                       ElementPositionArguments(widget));
        // Position names are skipped because the creation call already carries them.
        WriteSetters(widget, Cy_WidgetObject::GetPropertyMapList(), "widget", true, m_widget);
        m_widget += ScriptReleaseVariable(Cy_XString("widget"));
    }
}

void CSerializeApplication::SerializeTheme()
{
    const Cy_XStrArray& themeIds = m_unit->ThemeIds();
    // Only the first theme id is loaded; with none, the load call is still written, with an empty
    // id.
    const Cy_XString themeId = themeIds.GetSize() > 0 ? ToFileUrl(themeIds.GetAt(0), 0) : Cy_XString();
    m_theme += ScriptLoadTheme(EscapeScriptString(themeId), EscapeScriptString(m_unit->HiThemeId()));
}

}  // namespace lumemit
