// The checks Next makes when it leaves the first page, also run by Finish: the
// name, the location, and that no project or application file of the name
// is there already. Each failure shows its box, puts the focus where the
// user mends it and leaves the page as it was.
#include "lumide/wizards/core/project/NewProject.h"

#include "lumide/wizards/core/project/NewProjectPaths.h"

#include "lumdesignmodel/util/TiNames.h"

#include <filesystem>

namespace lumide::wizards {

using namespace newproject;

bool newproject::PathExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
           !error;
}

std::string newproject::FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void NewProjectWizard::Refuse(const CString& text, const char16_t* caption, UINT icon, NewProjectFocus where)
{
    m_messages.Show(MakeMessage(text, caption, icon));
    focus = where;
}

bool NewProjectWizard::CheckProjectFileFree(const Cy_XString& path)
{
    if (!PathExists(path.GetString()))
        return true;
    Refuse(u"Project is already exist.\n\"" + CString(path.GetString()) + u"\"", u"Error", MB_ICONERROR,
           NewProjectFocus::Name);
    return false;
}

bool NewProjectWizard::NextValidation()
{
    if (name.IsEmpty()) {
        Refuse(u"Project name is empty. Enter name.", u"Warning", MB_ICONEXCLAMATION, NewProjectFocus::Name);
        return false;
    }
    CString message;
    if (HasSpecialCharsInString(name, &message, u"Project and adl, fdl file names", false)) {
        Refuse(message, u"Error", MB_ICONERROR, NewProjectFocus::Name);
        return false;
    }
    if (!CheckValidIDString(name, &message, 0)) {
        Refuse(message, u"Error", MB_ICONERROR, NewProjectFocus::Name);
        return false;
    }
    projectName = ToXString(name);
    if (location.IsEmpty()) {
        focus = NewProjectFocus::Location;
        return false;
    }
    const Cy_XString previous = projectFolder;
    const Cy_XString folder(WithSlash(location.ToUtf8()).c_str());

    // A type definition chosen under the old location moves with it.
    const std::string old = previous.GetString();
    const std::string typedefPath = typeDefinitionPath.ToUtf8();
    if (!old.empty() && !typedefPath.empty() && typedefPath.compare(0, old.size(), old) == 0)
        typeDefinitionPath = CString((folder.GetString() + typedefPath.substr(old.size())).c_str());

    const Cy_XString jprj = folder + projectName + ".jprj";
    const Cy_XString jadl = folder + projectName + ".jadl";
    if (mode == kModeCreateProject && !CheckProjectFileFree(jprj))
        return false;
    // A new project writes its application file over whatever is there,
    // so an existing one refuses the create mode too.
    if (PathExists(jadl.GetString())) {
        Refuse(u"This file is already exist.\n\"" + CString(jadl.GetString()) + u"\"", u"Error", MB_ICONERROR,
               NewProjectFocus::Name);
        return false;
    }
    projectFolder = folder;
    projectPath = mode == kModeCreateProject ? jprj : Cy_XString();
    adlPath = jadl;
    page = mode == kModeCreateProject ? 2 : 3;
    if (page == 2 && typeDefinitionPath.IsEmpty())
        FillDefaultTypeDefinitionPath();
    return true;
}

bool NewProjectWizard::Next()
{
    if (page == 1)
        return NextValidation();
    if (page == 2) {
        page = 3;
        return true;
    }
    return false;
}

bool NewProjectWizard::Previous()
{
    if (page == 2 && mode == kModeCreateProject) {
        page = 1;
        return true;
    }
    if (page == 3) {
        page = mode == kModeCreateProject ? 2 : 1;
        return true;
    }
    return false;
}

}  // namespace lumide::wizards
