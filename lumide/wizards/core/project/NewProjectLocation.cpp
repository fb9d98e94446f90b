// The new project wizard's first two pages as values: the frame
// template table, the project template list, and the rules that keep the
// Location field in step with the mode and the name:
//   1. as the page opens: the open project's folder, else the projects
//      folder (the options', or the default one) followed by the name;
//   2. switching to "Add to Current Project": the open project's folder;
//   3. switching to "Create a new Project": the projects folder when the
//      options name one or Location still shows the open project,
//      followed by the name; otherwise Location is kept;
//   4. while creating, the last folder of Location follows the name.
#include "lumide/wizards/core/project/NewProject.h"

#include "lumide/wizards/core/project/NewProjectPaths.h"

#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>

namespace lumide::wizards {

using namespace newproject;

namespace {

constexpr const char kTemplateExtension[] = ".jprjtmpl";
constexpr size_t kTemplateExtensionLength = sizeof(kTemplateExtension) - 1;

bool SameNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

const std::vector<FrameTemplateRow>& FrameTemplateTable()
{
    static const std::vector<FrameTemplateRow> rows = {
        {0, u"Default", u"FrameSet type : Default Frame", "default"},
        {1, u"HFrame_Simple", u"FrameSet type : Horizontal Simple", "hframeset_simple"},
        {4, u"VFrame_Simple", u"FrameSet type : Vertical Simple", "vframeset_simple"},
    };
    return rows;
}

std::string FindProjectTemplate(const std::vector<Cy_XString>& folders, const std::string& name)
{
    for (const Cy_XString& folder : folders) {
        const std::filesystem::path base(folder.GetString() != nullptr ? folder.GetString() : "");
        std::error_code error;
        if (std::filesystem::is_regular_file(base / (name + kTemplateExtension), error))
            return (base / (name + kTemplateExtension)).string();
        for (std::filesystem::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
            const std::string file = it->path().filename().string();
            if (file.size() == name.size() + kTemplateExtensionLength && file.compare(0, name.size(), name) == 0 &&
                strcasecmp(file.c_str() + name.size(), kTemplateExtension) == 0)
                return it->path().string();
        }
    }
    return "";
}

std::vector<CString> ListProjectTemplates(const std::vector<Cy_XString>& folders)
{
    std::vector<CString> names;
    std::vector<std::string> seen;
    for (const Cy_XString& folder : folders) {
        std::error_code error;
        std::vector<std::string> found;
        for (std::filesystem::directory_iterator it(folder.GetString(), error), end; !error && it != end;
             it.increment(error)) {
            const std::string file = it->path().filename().string();
            if (file.size() <= kTemplateExtensionLength ||
                strcasecmp(file.c_str() + file.size() - kTemplateExtensionLength, kTemplateExtension) != 0)
                continue;
            found.push_back(file.substr(0, file.size() - kTemplateExtensionLength));
        }
        // The listing's own order is the file system's; sorted, the list
        // reads the same on every machine.
        std::sort(found.begin(), found.end());
        for (const std::string& name : found) {
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                continue;
            seen.push_back(name);
            names.emplace_back(name.c_str());
        }
    }
    return names;
}

NewProjectWizard::NewProjectWizard(NewProjectHost& host, WizardMessages& messages)
    : screens(ScreenDialog::NewProjectPage, messages), m_host(host), m_messages(messages)
{
    const int index = GetLanguageIndex(CyGetLCID());
    language = uxs_langtable_LangStr(index >= 0 ? index : 0);
}

void NewProjectWizard::Start()
{
    projectTemplates = ListProjectTemplates(m_host.TemplateFolders());
    frameTemplateId = FrameTemplateTable().front().id;
    templateKind = 0;
    ApplyLocationRule(LocationCase::Start);
    mode = m_host.ProjectFolder().IsEmpty() ? kModeCreateProject : kModeAddToProject;
    modeListEnabled = mode == kModeAddToProject;
    caption = mode == kModeCreateProject ? u"New Project" : u"Add Project";
    banner = mode == kModeCreateProject ? 901 : 904;
    page = 1;
    focus = NewProjectFocus::Name;
}

void NewProjectWizard::ChangeMode(int newMode)
{
    mode = newMode;
    caption = mode == kModeCreateProject ? u"New Project" : u"Add Project";
    banner = mode == kModeCreateProject ? 901 : 904;
    ApplyLocationRule(mode == kModeCreateProject ? LocationCase::ToCreate : LocationCase::ToAdd);
}

void NewProjectWizard::ApplyLocationRule(LocationCase when)
{
    const std::string project = m_host.ProjectFolder().GetString();
    const std::string options = m_host.OptionsProjectsFolder().GetString();
    const std::string projects = options.empty() ? std::string(m_host.DefaultProjectsFolder().GetString()) : options;
    std::string before = location.ToUtf8();
    std::string after = before;
    if (when == LocationCase::Start)
        after = project.empty() ? projects : project;
    else if (when == LocationCase::ToAdd && !project.empty())
        after = project;
    else if (when == LocationCase::ToCreate && (!options.empty() || (!project.empty() && before == project)))
        after = projects;
    after = WithSlash(after);
    before = WithSlash(before);
    const std::string typed = name.ToUtf8();
    if (when != LocationCase::ToAdd && !SameNoCase(after, before) && !typed.empty())
        after += typed;
    location = CString(after.c_str());
}

void NewProjectWizard::ChangeName(const CString& newName)
{
    name = newName;
    if (mode != kModeCreateProject)
        return;
    std::string folder = location.ToUtf8();
    const std::string typed = name.ToUtf8();
    if (SameNoCase(folder, m_host.OptionsProjectsFolder().GetString())) {
        location = CString((WithSlash(folder) + typed).c_str());
        return;
    }
    const size_t slash = folder.find_last_of('/');
    const std::string parent = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    const std::string last = slash == std::string::npos ? folder : folder.substr(slash + 1);
    if (SameNoCase(last, typed))
        return;
    location = CString((parent + typed).c_str());
}

void NewProjectWizard::FillDefaultTypeDefinitionPath()
{
    typeDefinitionPath =
        typeDefinitionChoice == 0 ? CString((std::string(projectFolder.GetString()) + "default_typedef.xml").c_str())
                                  : CString();
}

}  // namespace lumide::wizards
