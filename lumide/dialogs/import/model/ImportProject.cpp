// The Import dialog's checks (ImportProject.h).
#include "lumide/dialogs/import/model/ImportProject.h"

#include "lumdesignmodel/util/TiNames.h"

#include <filesystem>
#include <strings.h>
#include <system_error>

namespace lumide::dialogs {
namespace {

namespace fs = std::filesystem;

// Absolute and normal, links resolved as far as they exist, with "/"
// separators.
std::string Normal(const std::string& path)
{
    std::error_code error;
    fs::path normal = fs::weakly_canonical(fs::absolute(path, error), error);
    // Without a canonical path the text alone is normalised: "/a/b/../c" becomes "/a/c", with
    // links left as they are.
    if (error)
        normal = fs::path(path).lexically_normal();
    return normal.generic_string();
}

// The path lies below the folder (not the folder itself); "/prj2/a" is
// not below "/prj".
bool LiesBelow(const std::string& path, const std::string& folder)
{
    if (folder.empty())
        return false;
    std::string base = Normal(folder);
    // The closing "/" makes the comparison stop at a folder border. "/prj" becomes "/prj/", which
    // "/prj/a.jfdl" starts with and exceeds in length, while "/prj" itself is too short. A root of
    // "/" gets no second one.
    if (base.empty() || base.back() != '/')
        base += '/';
    const std::string normal = Normal(path);
    return normal.size() > base.size() && normal.compare(0, base.size(), base) == 0;
}

std::string Quoted(const std::string& text, const std::string& path)
{
    return text + "\n\"" + path + "\"";
}

// The forbidden-character message of the first of "/" and "\" in the
// name, or of "/" for a ".." part: such a name moves the target out of
// its folder.
std::string LeavingNameMessage(const std::string& name)
{
    // The earlier of the two separators is reported: "a\b/c" names "\".
    const size_t slash = name.find_first_of("/\\");
    std::string shown;
    if (slash != std::string::npos)
        shown = name.substr(slash, 1);
    else if (name.find("..") != std::string::npos)
        shown = "/";
    else
        return std::string();
    // The call below is used for the message it fills in; its result is dropped, as the name is
    // already known to be refused.
    CString message;
    (void)::HasSpecialCharsInString(CString::FromUtf8(shown.c_str()), &message, CString(u"File names"), false);
    return message.ToUtf8();
}

}  // namespace

// Ignores case. The caller takes -1 as "keep the current type".
int ImportProject::TypeOf(const std::string& text)
{
    if (::strcasecmp(text.c_str(), kFormType) == 0)
        return 0;
    if (::strcasecmp(text.c_str(), kExportType) == 0)
        return 1;
    return -1;
}

std::string ImportProject::FilterOf(int type)
{
    return type == 1 ? "Export Project File (*.jprj_export)|*.jprj_export|" : "Form Definition Files (*.jfdl)|*.jfdl|";
}

// Cuts at the last separator of either kind and then at the last dot: "/a/order.v2.jfdl" gives
// "order.v2". A dot in first place is not taken as an extension, so ".jfdl" stays whole.
std::string ImportProject::NameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

// The tests run in order and the first failure decides message and focus. A form ends up as a file
// in its service's folder, a project as a folder below the target path.
ImportAnswer ImportProject::Check(const ImportInput& input) const
{
    using Field = ImportAnswer::Field;
    ImportAnswer answer;
    // Sets focus and error and leaves accepted untouched, so acceptance takes reaching one of the
    // two ends below.
    auto refuse = [&answer](Field focus, std::string error) {
        answer.focus = focus;
        answer.error = std::move(error);
        return answer;
    };
    // Without an exists callback no source counts as present, and the import is refused.
    const bool exists = !input.source.empty() && m_places.exists && m_places.exists(input.source);
    if (!exists)
        return refuse(Field::kSource,
                      input.source.empty() ? std::string() : Quoted("This file is not exist.", input.source));
    if (input.type == 0) {
        // A source below the project folder is refused as already existing there.
        if (LiesBelow(input.source, m_places.projectFolder))
            return refuse(Field::kSource, Quoted("This file is already exist.", input.source));
        if (std::string leaving = LeavingNameMessage(input.targetName); !leaving.empty())
            return refuse(Field::kTargetName, std::move(leaving));
        std::string folder = m_places.serviceFolder ? m_places.serviceFolder(input.targetGroup) : std::string();
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        // Folder "/prj/Work" and name "order" give "/prj/Work/order.jfdl"; the extension is added
        // here, so the name comes without it.
        const std::string destination = folder + input.targetName + ".jfdl";
        if (m_places.exists && m_places.exists(destination))
            return refuse(Field::kTargetName, Quoted("This file is already exist.", destination));
        answer.accepted = true;
        answer.destination = destination;
        return answer;
    }
    // Empty fields are refused without a message. The path test also guards the back() call below,
    // which needs a non-empty string.
    if (input.targetName.empty())
        return refuse(Field::kTargetName, std::string());
    if (input.targetPath.empty())
        return refuse(Field::kTargetPath, std::string());
    if (std::string leaving = LeavingNameMessage(input.targetName); !leaving.empty())
        return refuse(Field::kTargetName, std::move(leaving));
    std::string folder = input.targetPath;
    if (folder.back() != '/')
        folder += '/';
    // Path "/out" and name "shop" give "/out/shop". The name was checked for separators and ".."
    // before this, which keeps the result directly below the chosen path.
    folder += input.targetName;
    if (m_places.holdsFiles && m_places.holdsFiles(folder))
        return refuse(Field::kTargetName,
                      Quoted("This target path already exist. Replace with different target name.", folder));
    answer.accepted = true;
    answer.destination = folder;
    return answer;
}

}  // namespace lumide::dialogs
