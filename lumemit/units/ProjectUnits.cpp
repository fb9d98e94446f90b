// The unit steps of a run.
#include "lumemit/units/ProjectUnits.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"

#include "lumemit/units/CObjectJTheme.h"
#include "lumemit/units/CObjectStyle.h"
#include "lumemit/units/SourceUnits.h"

namespace lumemit {

namespace {

// Loads and generates one unit; its load failure is the dispatch's.
int LoadAndGenerate(CObjectBase& unit, const Cy_XString& path)
{
    if (!unit.Load(path))
        return 0;
    (void)unit.Generate();
    return 1;
}

// Whether the component scripts the type definition's modules name can be
// found: a run that would list them in the start files needs their folder.
int HasComponentFolder(const GenerationContext& context)
{
    const Cy_XmlNode modules(context.typeDefinition.Root().GetChild("Modules", 0));
    if (modules.IsNull() || Cy_XmlNode(modules.GetFirstChild()).IsNull())
        return 1;
    const Cy_XString folder = ComponentModuleFolder();
    if (Cy_Dir::IsDir(folder))
        return 1;
    LogRefusal(kLogCritical, "Not exist Component Folder : %s\n", folder.GetString());
    return 0;
}

}  // namespace

int ProjectUnits::LoadDefinitions(GenerationContext& context)
{
    if (m_typeDefinition && m_globals)
        return 1;
    // The url the run's own application names the type definition by.
    const Cy_XmlNode named(context.application.Root().GetChild("TypeDefinition", 0));
    auto typeDefinition = std::make_unique<CObjectTypeDefinition>(context);
    typeDefinition->SetUrl(Cy_XString(named.IsNull() ? "" : named.GetAttrStr("url")));
    auto globals = std::make_unique<CObjectGlobalVariables>(context);
    if (!typeDefinition->Load(context.typeDefinition.path) || !globals->Load(context.globalVariables.path))
        return 0;
    m_typeDefinition = std::move(typeDefinition);
    m_globals = std::move(globals);
    return 1;
}

int ProjectUnits::GenerateApplication(GenerationContext& context, const ApplicationDocument& application)
{
    if (!HasComponentFolder(context) || !LoadDefinitions(context))
        return 0;
    CObjectApplication unit(context);
    if (!unit.Load(application.path))
        return 0;
    unit.UseDefinitions(m_typeDefinition.get(), m_globals.get());
    unit.UseTextSource(m_applicationTexts);
    return unit.Generate();
}

int ProjectUnits::GenerateForm(GenerationContext& context, const Cy_XString& path)
{
    CObjectForm unit(context);
    return LoadAndGenerate(unit, path);
}

int ProjectUnits::GenerateScriptFile(GenerationContext& context, const Cy_XString& path)
{
    CObjectVexlang unit(context);
    return LoadAndGenerate(unit, path);
}

int ProjectUnits::GenerateStyleSheet(GenerationContext& context, const Cy_XString& path)
{
    CObjectStyle unit(context);
    return LoadAndGenerate(unit, path);
}

int ProjectUnits::GenerateTheme(GenerationContext& context, const Cy_XString& themeId, const Cy_XString& file)
{
    CObjectJTheme unit(context);
    return unit.LoadTheme(themeId, file) && unit.Generate();
}

}  // namespace lumemit
