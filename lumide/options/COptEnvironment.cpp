// The Options/Environment items (COptEnvironment.h).
#include "lumide/options/COptEnvironment.h"

#include "lumide/base/IdeState.h"

using lumide::IntAttr;
using lumide::TextAttr;

lumide::ConfigAttrs COptEnvGeneral::Attrs()
{
    return {IntAttr("recentfile", recentfile, 8), IntAttr("recentprj", recentprj, 8),
            TextAttr("workfolder", workfolder), TextAttr("lastproject", lastproject)};
}

void COptEnvGeneral::Load()
{
    lumide::LoadAttrs(node, Attrs());
    if (workfolder.IsEmpty())
        workfolder = lumide::IdeState::Get().defaultProjectFolder;
}

lumide::ConfigAttrs COptStartUpNew::Attrs()
{
    return {IntAttr("autoopen", autoopen, 0), IntAttr("bsfilelink", bsfilelink, 0), IntAttr("whatsnew", whatsnew, 0)};
}

lumide::ConfigAttrs COptAutoRecorver::Attrs()
{
    return {IntAttr("useautorecovery", useautorecovery, 0), IntAttr("autosavetime", autosavetime, 10),
            IntAttr("makebak", makebak, 0), IntAttr("makebakver", makebakver, 1)};
}

COptTheme::COptTheme()
{
    Load();
}

void COptTheme::Load()
{
    skinStyleFile = "theme/DarkGray.cjstyles";
    skinSectionFile = "NormalSkin.ini";
}

void COptShowInformation::Reset()
{
    values[0] = 1;
    values[1] = 0;
    values[2] = 1;
    values[3] = 0;
}

lumide::ConfigAttrs COptProjectExplorer::Attrs()
{
    return {IntAttr("projectloadtype", projectloadtype, 2), IntAttr("showtabtitle", showtabtitle, 0),
            IntAttr("showtreetitle", showtreetitle, 0)};
}

lumide::ConfigAttrs COptScript::Attrs()
{
    return {IntAttr("removefunc", removefunc, 0), IntAttr("intellisense", intellisense, 10)};
}

lumide::ConfigAttrs COptLaunch::Attrs()
{
    return {IntAttr("nonequickviewpopup", nonequickviewpopup, 0)};
}
