// The start files and pages of an application: the platforms a target list
// chooses, the framework script lists, and the files themselves, each
// beside the application script.
#include "lumdesignmodel/project/CTiFile.h"
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/emit/HtmlFragments.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/services/EmitPaths.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/templates/Templates.h"
#include "lumemit/text/TextEncoders.h"
#include "lumemit/units/ApplicationFragments.h"

#include <vector>

namespace lumemit {

namespace {

constexpr const char kFrameworkFolder[] = "./lumetra14lib/framework/";

// The link from a start file to a script beside it: "./app.jadl.js".
Cy_XString StartFileLink(const Cy_XString& startFile, const Cy_XString& script)
{
    if (startFile.IsEmpty() || script.IsEmpty())
        return Cy_XString();
    Cy_XString path = script;
    Cy_XString relative;
    if (CTiFile::GetRelativePath(startFile, path, relative, 1) < 0)
        return Cy_XString();
    relative = ToFileUrl(relative, 0);
    relative.Trim();
    return relative;
}

std::vector<const char*> FrameworkScripts(FrameworkTarget target, bool merged)
{
    switch (target) {
    case FrameworkTarget::Windows:
        if (merged)
            return {"Framework.js"};
        return {"SystemBase.js", "SystemBase_Runtime.js", "BasicObjs.js", "ErrorDefine.js",
                "Platform_Runtime.js", "Platform.js", "CssObjs.js"};
    case FrameworkTarget::Html5:
        if (merged)
            return {"Framework.js"};
        return {"SystemBase.js", "SystemBase_HTML5.js", "BasicObjs.js", "Platform_HTML5.js",
                "Platform.js", "CssObjs.js", "ErrorDefine.js"};
    case FrameworkTarget::Android:
        if (merged)
            return {"Framework.js", "Device.js", "Device_Android.js"};
        return {"SystemBase.js", "SystemBase_Runtime.js", "BasicObjs.js", "ErrorDefine.js", "Platform_Runtime.js",
                "Platform.js", "CssObjs.js", "Device.js", "Device_Android.js"};
    case FrameworkTarget::Ios:
        if (merged)
            return {"Framework.js", "Device.js", "Device_iOS.js"};
        return {"SystemBase.js", "SystemBase_Runtime.js", "BasicObjs.js", "ErrorDefine.js", "Platform_Runtime.js",
                "Platform.js", "CssObjs.js", "Device.js", "Device_iOS.js"};
    }
    return {};
}

}  // namespace

TargetPlatforms ChooseTargetPlatforms(const Cy_XString& targetList, bool archiveRun)
{
    TargetPlatforms platforms;
    const std::vector<Cy_XString> entries = SplitOptionList(targetList);
    if (entries.empty()) {
        platforms.windows = platforms.html5 = !archiveRun;
        platforms.android = platforms.ios = archiveRun;
        return platforms;
    }
    for (const Cy_XString& entry : entries) {
        if (!archiveRun && entry.CompareNoCase("Windows") == 0)
            platforms.windows = true;
        else if (!archiveRun && entry.CompareNoCase("HTML5") == 0)
            platforms.html5 = true;
        else if (archiveRun && entry.CompareNoCase("Android") == 0)
            platforms.android = true;
        else if (archiveRun && entry.CompareNoCase("iOS") == 0)
            platforms.ios = true;
    }
    return platforms;
}

Cy_XString FrameworkScriptList(FrameworkTarget target, bool merged, bool pageForm)
{
    Cy_XString list;
    for (const char* script : FrameworkScripts(target, merged)) {
        if (pageForm) {
            list += "<script type=\"text/javascript\" src=\"";
            list += kFrameworkFolder;
            list += script;
            list += "\"></script>\n";
            continue;
        }
        if (!list.IsEmpty())
            list += ",\n";
        list += " \"";
        list += kFrameworkFolder;
        list += script;
        list += "\"";
    }
    return list;
}

Cy_XString CObjectApplication::StartFilePath(const char* name) const
{
    const Cy_XString script = GetOutputPath();
    if (script.IsEmpty())
        return Cy_XString();
    Cy_XString path = FolderOf(script);
    if (!EndsWithSeparator(path))
        path += "/";
    path += name;
    return path;
}

void CObjectApplication::WriteStartFiles(const Fragments& fragments, const TargetPlatforms& platforms)
{
    if (platforms.windows)
        WriteStartFile(fragments, FrameworkTarget::Windows, "start.json");
    if (platforms.html5) {
        WritePage(fragments, kTemplateLaunch, "index.html");
        WritePage(fragments, kTemplateQuickView, "QuickView.html");
        WritePage(fragments, kTemplatePopup, "popup.html");
    }
    if (platforms.android)
        WriteStartFile(fragments, FrameworkTarget::Android, "start_android.json");
    if (platforms.ios)
        WriteStartFile(fragments, FrameworkTarget::Ios, "start_ios.json");
}

void CObjectApplication::WriteStartFile(const Fragments& fragments, FrameworkTarget target, const char* name)
{
    const ApplicationTexts& app = fragments.application;
    const Cy_XString path = StartFilePath(name);
    const bool windows = target == FrameworkTarget::Windows;
    PlaceholderTable table(windows ? kTemplateStartWin
                                   : target == FrameworkTarget::Android ? kTemplateStartAnd : kTemplateStartIos);
    AddPlaceholder(table, "#{FRAMEWORK}", FrameworkScriptList(target, Options().mergedFramework, false));
    AddPlaceholder(table, "#{COMPONENTS}", fragments.componentPaths);
    AddPlaceholder(table, "#{FORM_URL_LIST}", app.formUrlList);
    AddPlaceholder(table, "#{JADL_URL}", EscapeScriptString(StartFileLink(path, GetOutputPath())));
    AddPlaceholder(table, "#{JADL_QUICKVIEW_URL}", EscapeScriptString(StartFileLink(path, GetQuickViewOutputPath())));
    if (windows) {
        AddPlaceholder(table, "#{JADL_ENGINEURL}", app.engineUrl);
        AddPlaceholder(table, "#{JADL_ENGINESETUPKEY}", app.engineSetupKey);
        AddPlaceholder(table, "#{JADL_ENGINEVERSION}", app.engineVersion);
    }
    AddPlaceholder(table, "#{TYPEDEFINITION_RESOURCE}", fragments.resources);
    if (!windows)
        AddPlaceholder(table, "#{ARCHIVE_RESOURCE}", fragments.archiveResources);
    AddPlaceholder(table, "#{ADL_NAME}", EscapeScriptString(FileTitleOf(m_path)));
    AddPlaceholder(table, "#{ADL_FILENAME}", EscapeScriptString(GetFileName()));
    (void)WriteResult(table, path, name);
}

void CObjectApplication::WritePage(const Fragments& fragments, int kind, const char* name)
{
    const ApplicationTexts& app = fragments.application;
    const Cy_XString path = StartFilePath(name);
    PlaceholderTable table(kind);
    if (kind != kTemplateQuickView)
        AddPlaceholder(table, "#{HTMLTAG}", app.htmlTagAttributes);
    AddPlaceholder(table, "#{FRAMEWORK}", FrameworkScriptList(FrameworkTarget::Html5, Options().mergedFramework, true));
    AddPlaceholder(table, "#{COMPONENTS}", fragments.componentTags);
    if (kind != kTemplateQuickView)
        AddPlaceholder(table, "#{TITLETAG}", HtmlTitle(EscapeXmlText(app.title)));
    if (kind != kTemplatePopup) {
        AddPlaceholder(table, "#{ADL_NAME}", EscapeScriptString(FileTitleOf(m_path)));
        AddPlaceholder(table, "#{ADL_FILENAME}", EscapeScriptString(GetFileName()));
    }
    (void)WriteResult(table, path, name);
}

}  // namespace lumemit
