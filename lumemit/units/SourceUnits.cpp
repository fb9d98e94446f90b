// Analysing and writing forms and script files.
#include "lumemit/units/SourceUnits.h"

#include "lumemit/driver/GenerationContext.h"
#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/files/VexlangSerializer.h"
#include "lumemit/serialize/form/FormSerializer.h"
#include "lumemit/templates/Templates.h"
#include "lumemit/text/TextEncoders.h"

#include <utility>

namespace lumemit {

int CObjectForm::Analyze()
{
    const Cy_XmlNode root = Root();
    if (!IsElementNamed(root, "FDL"))
        return 0;
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (IsElementNamed(child, "TypeDefinition"))
            m_typeDefinitionUrl = child.GetAttrStr("url");
        else if (m_form.IsNull() && IsElementNamed(child, "Form"))
            m_form = child;
    }
    if (m_form.IsNull())
        return 0;
    const std::pair<const char*, Cy_XmlNode*> kept[] = {
        {"Script", &m_script}, {"Objects", &m_objects}, {"Bind", &m_bind}, {"InitValue", &m_initValue}};
    for (Cy_XmlNode child(m_form.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (IsElementNamed(child, "Style")) {
            (void)m_styleUrls.Add(Cy_XString(child.GetAttrStr("url")));
            continue;
        }
        for (const auto& [name, slot] : kept)
            if (IsElementNamed(child, name))
                *slot = child;
    }
    (void)m_source.LoadXml(m_text, m_path);
    return 1;
}

int CObjectForm::Generate()
{
    LogMessage(kLogPlain, "Collecting File information : %s\n", m_path.GetString());
    CSerializeForm serializer(&m_source, m_context, m_styleSheets);
    (void)serializer.Serialize();
    const Cy_XString path = GetOutputPath();
    PlaceholderTable table(kTemplateJfdl);
    AddPlaceholder(table, "#{FDL_FILENAME}", EscapeScriptString(GetFileName()));
    AddPlaceholder(table, "#{FDL_TYPEDEF_URL}", m_typeDefinitionUrl);
    AddPlaceholder(table, "#{FDL_OBJECT_INIT}", serializer.ObjectInitText());
    AddPlaceholder(table, "#{FDL_CSS}", serializer.CssText());
    AddPlaceholder(table, "#{FDL_PRELOAD_FUNCTION}", ScriptPreloadFunction(serializer.PreloadText()));
    AddPlaceholder(table, "#{FDL_COMPILED_SCRIPT}", serializer.CompiledScript());
    AddPlaceholder(table, "#{FDL_ATTRIBUTES}", serializer.AttributeText());
    AddPlaceholder(table, "#{FDL_UI_INIT}", serializer.UiInitText());
    AddPlaceholder(table, "#{FDL_LAYOUT_FUNCTIONS}", serializer.LayoutFunctionsText());
    AddPlaceholder(table, "#{FDL_BINDITEM}", serializer.BindItemText());
    AddPlaceholder(table, "#{FDL_COMPS_EVENT}", serializer.EventText());
    AddPlaceholder(table, "#{FDL_PRELOAD_FUNCTION_CALL}", ScriptPreloadCall(serializer.PreloadText()));
    (void)WriteResult(table, path);
    return 1;
}

int CObjectVexlang::Analyze()
{
    const Cy_XmlNode root = Root();
    if (!IsElementNamed(root, "Script"))
        return 0;
    m_script = root;
    (void)m_source.LoadXml(m_text, m_path);
    return 1;
}

int CObjectVexlang::Generate()
{
    LogMessage(kLogPlain, "Collecting File information : %s\n", m_path.GetString());
    CSerializeVexlang serializer(&m_source, m_context);
    (void)serializer.Serialize();
    const Cy_XString path = GetOutputPath();
    PlaceholderTable table(kTemplateJjs);
    AddPlaceholder(table, "#{JJS_FILENAME}", EscapeScriptString(GetFileName()));
    AddPlaceholder(table, "#{USER_COMPILED_SCRIPT}", serializer.Output());
    (void)WriteResult(table, path);
    return 1;
}

}  // namespace lumemit
