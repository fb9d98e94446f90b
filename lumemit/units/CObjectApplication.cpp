// Analysing an application definition and writing its scripts; the start
// files and pages are in ApplicationStartFiles.cpp.
#include "lumemit/units/CObjectApplication.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/engine/EngineStart.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/files/GlobalVariablesSerializer.h"
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"
#include "lumemit/templates/Templates.h"
#include "lumemit/text/TextEncoders.h"
#include "lumemit/units/ApplicationFragments.h"
#include "lumemit/units/DefinitionUnits.h"

namespace lumemit {

namespace {

Cy_XString AbsoluteUrl(const Cy_XString& url, const Cy_XString& documentPath)
{
    Cy_XString path = url;
    if (!path.IsEmpty())
        CTiFile::GetAbsolutePath(path, documentPath);
    return path;
}

}  // namespace

Cy_XString QuotedScriptText(const Cy_XString& text)
{
    Cy_XString quoted("\"");
    quoted += EscapeScriptString(text);
    quoted += "\"";
    return quoted;
}

int CObjectApplication::Analyze()
{
    const Cy_XmlNode root = Root();
    if (!IsElementNamed(root, "ADL"))
        return 0;
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (IsElementNamed(child, "TypeDefinition")) {
            m_typeDefinitionUrl = child.GetAttrStr("url");
            m_typeDefinitionPath = AbsoluteUrl(m_typeDefinitionUrl, m_path);
        } else if (IsElementNamed(child, "GlobalVariables")) {
            m_globalVariablesUrl = child.GetAttrStr("url");
            m_globalVariablesPath = AbsoluteUrl(m_globalVariablesUrl, m_path);
        } else if (IsElementNamed(child, "Script")) {
            m_script = child;
        } else if (IsElementNamed(child, "Application")) {
            m_application = child;
            const Cy_XString themeId(child.GetAttrStr("themeid"));
            (void)m_themeIds.Add(themeId.IsEmpty() ? Cy_XString("default.jtheme") : themeId);
            m_secondThemeId = child.GetAttrStr("hithemeid");
            for (Cy_XmlNode inner(child.GetFirstChild()); !inner.IsNull(); inner.SetNode(inner.GetNext())) {
                if (IsElementNamed(inner, "Style"))
                    (void)m_styleUrls.Add(Cy_XString(inner.GetAttrStr("url")));
                else if (IsElementNamed(inner, "Layout"))
                    m_layout = inner;
                else if (IsElementNamed(inner, "ScreenInfo"))
                    m_screenInfo = inner;
            }
        }
    }
    return 1;
}

int CObjectApplication::Generate()
{
    LogMessage(kLogPlain, "Collecting File information : %s\n", m_path.GetString());
    Fragments fragments;
    if (m_textSource)
        (void)m_textSource(*this, fragments.application);
    if (m_typeDefinition) {
        CSerializeTypeDefinition serializer(&m_typeDefinition->Source());
        (void)serializer.Serialize();
        fragments.TakeTypeDefinition(serializer);
    }
    if (m_globals) {
        CSerializeGlobalVariables serializer(&m_globals->Source(), EngineGlobal(m_context));
        (void)serializer.Serialize();
        fragments.TakeGlobals(serializer);
    }
    const EmitOptions& options = Options();
    const TargetPlatforms platforms = ChooseTargetPlatforms(options.targetList, !options.archivePath.IsEmpty());
    if (!options.noScripts)
        WriteScripts(fragments);
    if (!options.noStartFiles)
        WriteStartFiles(fragments, platforms);
    return 1;
}

void CObjectApplication::WriteScripts(const Fragments& fragments)
{
    const ApplicationTexts& app = fragments.application;
    const Cy_XString preloadFunction = ScriptPreloadFunction(fragments.preload);
    const Cy_XString preloadCall = ScriptPreloadCall(fragments.preload);

    Cy_XString path = GetOutputPath();
    PlaceholderTable script(kTemplateJadl);
    fragments.AddDefinitionTexts(script, QuotedScriptText(m_globalVariablesUrl));
    AddPlaceholder(script, "#{ADL_INIT}", app.init);
    AddPlaceholder(script, "#{ADL_MAINFRAME}", app.mainFrame);
    AddPlaceholder(script, "#{ADL_WIDGET}", app.widget);
    AddPlaceholder(script, "#{ADL_TRAY}", app.tray);
    AddPlaceholder(script, "#{ADL_PRELOAD_FUNCTION}", preloadFunction);
    AddPlaceholder(script, "#{ADL_MAINFRAME_CREATEBODY}", app.mainFrameCreateBody);
    AddPlaceholder(script, "#{ADL_EVENT}", app.event);
    AddPlaceholder(script, "#{ADL_SCREENINFO}", app.screenInfo);
    AddPlaceholder(script, "#{ADL_COMPILED_SCRIPT}", app.compiledScript);
    AddPlaceholder(script, "#{THEME_LOAD}", app.theme);
    AddPlaceholder(script, "#{ADL_PRELOAD_FUNCTION_CALL}", preloadCall);
    AddPlaceholder(script, "#{ADL_CSS}", app.css);
    AddPlaceholder(script, "#{ADL_FILENAME}", EscapeScriptString(GetFileName()));
    (void)WriteResult(script, path);

    path = GetQuickViewOutputPath();
    PlaceholderTable quickView(kTemplateQuickJadl);
    fragments.AddDefinitionTexts(quickView, QuotedScriptText(m_globalVariablesUrl));
    AddPlaceholder(quickView, "#{ADL_INIT}", app.init);
    AddPlaceholder(quickView, "#{ADL_MAINFRAME}", app.mainFrame);
    AddPlaceholder(quickView, "#{ADL_PRELOAD_FUNCTION}", preloadFunction);
    AddPlaceholder(quickView, "#{ADL_SCREENINFO}", app.screenInfo);
    AddPlaceholder(quickView, "#{THEME_LOAD}", app.theme);
    AddPlaceholder(quickView, "#{ADL_PRELOAD_FUNCTION_CALL}", preloadCall);
    AddPlaceholder(quickView, "#{ADL_CSS}", app.css);
    Cy_XString quickViewName = GetFileName();
    quickViewName += ".quickview.js";
    (void)WriteResult(quickView, path, quickViewName.GetString());
}

}  // namespace lumemit
