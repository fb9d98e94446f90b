// The form serialiser's components, style-sheet references and bind
// items.
#include "lumemit/serialize/form/FormSerializer.h"

#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/serialize/form/ComponentDispatch.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

namespace {

// Each value is escaped here because ScriptNewBindItem places it in script text.
Cy_XString EscapedAttribute(const Cy_XmlNode& element, const char* name)
{
    return EscapeScriptString(Cy_XString(element.GetAttrStr(name)));
}

}  // namespace

void CSerializeForm::SerializeComponents()
{
    // Unlike a container, which falls back to its own element, a form without layouts writes no
    // components.
    if (!HasLayout())
        return;
    // ownerNode keeps its null default, as the form has no node in a creator's layout. The events,
    // layout functions and preload entries go to the form's own members, which nested containers
    // also fill.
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
    // Sheets are added to the CSS text in the order of the references.
    for (int i = 0; i < references.GetSize(); ++i)
        SerializeStyleSheetReference(m_context, references.GetAt(i), m_unit->Path(), m_styleSheets, m_css);
}

void CSerializeForm::SerializeBindItems()
{
    const Cy_XmlNode& bind = m_unit->Bind();
    // A missing Bind element makes the first item null, so the loop ends at once and the text
    // stays empty.
    for (Cy_XmlNode item(bind.IsNull() ? nullptr : bind.GetFirstChild()); !item.IsNull();
         item.SetNode(item.GetNext()))
        m_bindItems += ScriptNewBindItem(EscapedAttribute(item, "id"), EscapedAttribute(item, "compid"),
                                         EscapedAttribute(item, "propid"), EscapedAttribute(item, "datasetid"),
                                         EscapedAttribute(item, "columnid"));
}

}  // namespace lumemit
