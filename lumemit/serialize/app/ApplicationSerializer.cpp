// The application serialiser's driver, its attributes, style sheets and
// compiled script, and the checks every attribute loop shares.
#include "lumemit/serialize/app/ApplicationSerializer.h"

#include "lumemit/emit/FormEmitters.h"
#include "lumemit/engine/EngineStart.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/base/CSerializeBaseComponent.h"
#include "lumemit/serialize/compile/ScriptConversion.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

namespace lumemit {

namespace {

// A value between the single quotes of an HTML attribute.
Cy_XString HtmlAttributeText(const Cy_XString& value)
{
    // The apostrophe is replaced after EscapeXmlText has run, so the ampersand of its character
    // reference is not escaped a second time. A bare apostrophe would end the single-quoted
    // attribute early.
    Cy_XString text;
    const Cy_XString escaped = EscapeXmlText(value);
    for (int i = 0; i < escaped.GetLength(); ++i)
        text += escaped.GetString()[i] == '\'' ? Cy_XString("&#39;") : Cy_XString(escaped.GetString() + i, 1);
    return text;
}

}  // namespace

int LeadsOutOfProject(const Cy_XString& value)
{
    // The length test comes first, so indexes 0 and 1 are read only when both exist: "../x.css"
    // gives 1, while "./x.css", "." and an empty value give 0.
    return value.GetLength() >= 2 && value.GetString()[0] == '.' && value.GetString()[1] == '.' ? 1 : 0;
}

CSerializeApplication::CSerializeApplication(ApplicationSource* unit, GenerationContext& context,
                                             StyleSheetUnit* styleSheets)
    : CSerializeBaseObject<ApplicationSource>(unit), m_context(context), m_styleSheets(styleSheets)
{
}

int CSerializeApplication::Serialize()
{
    if (!m_unit)
        return 0;
    Cy_ApplicationObject* application = Engine(m_context).application;
    // A given list wins over the engine's map. With neither, m_memberList keeps what it held, and
    // while that is null GetMemberKind answers -1 for each name.
    if (m_givenMemberList)
        m_memberList = m_givenMemberList;
    else if (application)
        m_memberList = application->GetObjPropertyMap();
    // The member list must be in place before this step, because CheckedValue and GetMemberKind
    // both look names up in it. The texts are not cleared here, so a second call on the same
    // object would append everything again.
    SerializeAttributes();
    SerializeStyleSheets();
    SerializeScript();
    SerializeScreenInfo();
    SerializeMainFrame();
    SerializeTrays();
    SerializeWidgets();
    SerializeTheme();
    return 1;
}

Cy_XString CSerializeApplication::CheckedValue(const Cy_XString& name, const Cy_XString& value)
{
    if (LeadsOutOfProject(value))
        LogMessage(kLogWarning, "Cannot applied to specified path. Outside the scope of project path. (%s : %s)\n",
                   name.GetString(), value.GetString());
    // IsPathMember also answers -1, which would count as true in a plain test, hence the
    // comparison with 1. The conversion comes after the check above, so the log shows the value as
    // it was read.
    return IsPathMember(name) == 1 ? ToFileUrl(value, 0) : value;
}

void CSerializeApplication::WriteHandler(Cy_XString& text, const Cy_XString& objectPath, const Cy_XString& name,
                                         const Cy_XString& handler, bool fromApplication)
{
    // The object is reached through its path of ids below the application.
    if (!IsHandlerPath(handler) || (!objectPath.IsEmpty() && !IsHandlerPath(objectPath))) {
        // The warning names the event with its object: path "main.top" and name "onload" are
        // logged as "main.top.onload", and an empty path leaves just "onload".
        Cy_XString event = objectPath;
        if (!event.IsEmpty())
            event += ".";
        event += name;
        LogMessage(kLogWarning, "Invalid event handler. (%s : %s)\n", event.GetString(), handler.GetString());
        return;
    }
    if (fromApplication)
        text += ScriptApplicationAddEventHandler(objectPath, name, handler);
    else
        text += objectPath.IsEmpty() ? ScriptThisAddEventHandler(name, handler)
                                     : ScriptObjAddEventHandler(objectPath, name, handler);
}

void CSerializeApplication::SerializeAttributes()
{
    const Cy_XmlNode& application = m_unit->Application();
    // A null application element counts as having no attributes, so the loop is skipped and the
    // other steps still run.
    const int count = application.IsNull() ? 0 : application.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XString name(application.GetAttrID(i));
        const Cy_XString value = CheckedValue(name, Cy_XString(application.GetAttrStr(i)));
        // The template names the application itself; it has no id setter.
        const int kind = name.Compare("id") == 0 ? -1 : GetMemberKind(name);
        if (kind == 1) {
            // The empty object path registers the handler on the application itself. Handler lines
            // collect in m_eventText, apart from the setters in m_init.
            WriteHandler(m_eventText, Cy_XString(), name, value);
            continue;
        }
        if (kind != 0)
            continue;
        // This name and the next two are kept for their getters and write no setter, hence the
        // continue. They get here only as kind 0, so the member list has to know them.
        if (name.Compare("engineurl") == 0) {
            m_engineUrl = value;
            continue;
        }
        if (name.Compare("engineversion") == 0) {
            m_engineVersion = value;
            continue;
        }
        if (name.Compare("enginesetupkey") == 0) {
            m_engineSetupKey = value;
            continue;
        }
        // The locale is used twice: it sets the language of the HTML tag here and then falls
        // through to the ordinary setter below.
        if (name.Compare("locale") == 0) {
            Cy_XString lang(" lang='");
            // At most two characters are kept, so "en_US" gives lang='en', and a shorter value is
            // taken whole. Cutting before escaping keeps a character reference from being split.
            lang += HtmlAttributeText(Cy_XString(value.GetString(), value.GetLength() < 2 ? value.GetLength() : 2));
            lang += "'";
            m_unit->AppendHtmlTagAttribute(lang);
        }
        // The expression rewrite works on the plain value and the escaping comes last, so whatever
        // the rewrite returns is escaped too.
        m_init += ScriptThisSetter(name, EscapeScriptString(RewriteExpressionValue(name, value)));
    }
}

void CSerializeApplication::SerializeStyleSheets()
{
    const Cy_XStrArray& urls = m_unit->StyleSheetUrls();
    // The references are handled in the unit's order, so the lines they add to m_css follow it.
    // m_styleSheets may be null and is passed on as it is.
    for (int i = 0; i < urls.GetSize(); ++i)
        SerializeStyleSheetReference(m_context, urls.GetAt(i), Cy_XString(), m_styleSheets, m_css);
}

void CSerializeApplication::SerializeScript()
{
    const Cy_XmlNode& script = m_unit->Script();
    // A missing script element and one without a value both end up as empty text, which the test
    // below turns into no conversion, leaving m_compiled untouched.
    const char* value = script.IsNull() ? nullptr : script.GetValue();
    const Cy_XString text(value ? value : "");
    Cy_ApplicationObject* application = Engine(m_context).application;
    if (text.IsEmpty() || !application)
        return;
    ConvertScript(m_context, application, m_unit->Path(), text, m_compiled);
}

}  // namespace lumemit
