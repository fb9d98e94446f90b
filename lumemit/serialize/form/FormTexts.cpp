// The form serialiser's components, style-sheet references and bind
// items.
#include "lumemit/serialize/form/FormSerializer.h"

#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/form/ComponentDispatch.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

namespace {

// Without a unit of its own the form hands a sheet to the run's units.
class RunStyleSheetUnit : public StyleSheetUnit {
public:
    explicit RunStyleSheetUnit(GenerationContext& context) : m_context(context) {}
    int Load(const Cy_XString& path) override
    {
        m_path = path;
        return 1;
    }
    int Generate() override { return m_context.Units().GenerateStyleSheet(m_context, m_path); }

private:
    GenerationContext& m_context;
    Cy_XString m_path;
};

Cy_XString EscapedAttribute(const Cy_XmlNode& element, const char* name)
{
    return EscapeScriptString(Cy_XString(element.GetAttrStr(name)));
}

}  // namespace

void CSerializeForm::SerializeComponents()
{
    if (!HasLayout())
        return;
    ChildWriteScope scope;
    scope.global = m_global;
    scope.parentExpr = Cy_XString("this");
    scope.output = &m_uiInit;
    scope.eventOutput = &m_eventText;
    scope.layoutFunctions = &m_layoutFunctions;
    scope.preload = &m_preload;
    scope.merged = &MergedNode();
    scope.form = true;
    WriteComponentChildren(DefaultLayoutElement(), scope);
}

void CSerializeForm::SerializeCss()
{
    const Cy_XStrArray& references = m_unit->CssReferences();
    for (int i = 0; i < references.GetSize(); ++i)
        SerializeCssReference(references.GetAt(i));
}

void CSerializeForm::SerializeCssReference(const Cy_XString& reference)
{
    const Cy_XString path = ResolveServiceFolder(reference, m_unit->Path(), m_context.Scope());
    if (path.IsEmpty())
        return;
    const Cy_XString line = ScriptLoadCss(EscapeScriptString(ToFileUrl(reference, 0)));
    if (m_context.generatedCss.Find(path) >= 0) {
        m_css += line;
        LogMessage(kLogPlain, "Already Generate CSS file ... : %s\n", path.GetString());
        return;
    }
    RunStyleSheetUnit runUnit(m_context);
    StyleSheetUnit& unit = m_styleSheets ? *m_styleSheets : runUnit;
    if (!unit.Load(path) || !unit.Generate()) {
        ++m_context.fail;
        return;
    }
    (void)m_context.generatedCss.Add(path);
    m_css += line;
}

void CSerializeForm::SerializeBindItems()
{
    const Cy_XmlNode& bind = m_unit->Bind();
    for (Cy_XmlNode item(bind.IsNull() ? nullptr : bind.GetFirstChild()); !item.IsNull();
         item.SetNode(item.GetNext()))
        m_bindItems += ScriptNewBindItem(EscapedAttribute(item, "id"), EscapedAttribute(item, "compid"),
                                         EscapedAttribute(item, "propid"), EscapedAttribute(item, "datasetid"),
                                         EscapedAttribute(item, "columnid"));
}

}  // namespace lumemit
