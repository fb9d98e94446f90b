// Save As's checks and the resize percentages (FormSaveAs.h).
#include "lumide/dialogs/saveas/model/FormSaveAs.h"

#include "lumdesignmodel/util/TiNames.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <strings.h>
#include <system_error>

namespace lumide::dialogs {
namespace {

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string ForbiddenMessage(const std::string& name)
{
    CString message;
    if (::HasSpecialCharsInString(CString::FromUtf8(name.c_str()), &message, CString(u"File names"), false) == 0)
        return std::string();
    return message.ToUtf8();
}

// Inside the folder, both taken lexically with "." and ".." folded.
bool Inside(const std::string& path, const std::string& folder)
{
    std::string base = std::filesystem::path(folder).lexically_normal().generic_string();
    if (base.empty())
        return true;
    if (base.back() != '/')
        base += '/';
    const std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
    return normal.size() > base.size() && normal.compare(0, base.size(), base) == 0 &&
           normal.find('/', base.size()) == std::string::npos;
}

}  // namespace

std::string FormSaveAs::WithExtension(const std::string& name)
{
    const size_t length = std::char_traits<char>::length(kExtension);
    if (name.size() > length && ::strcasecmp(name.c_str() + name.size() - length, kExtension) == 0)
        return name;
    return name + kExtension;
}

std::string FormSaveAs::StartName(const std::string& currentPath)
{
    return std::filesystem::path(currentPath).filename().string();
}

std::string FormSaveAs::TargetOf(const std::string& service, const std::string& name) const
{
    const std::string url = service.empty() ? name : service + "::" + name;
    return Trim(m_places.resolve ? m_places.resolve(url) : url);
}

std::string FormSaveAs::FolderOf(const std::string& service) const
{
    if (service.empty() || !m_places.resolve)
        return std::string();
    return m_places.resolve(service + "::");
}

std::vector<std::string> FormSaveAs::FilesOf(const std::string& service) const
{
    std::vector<std::string> files;
    const std::string folder = FolderOf(service);
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error) || name.size() <= 5 ||
            ::strcasecmp(name.c_str() + name.size() - 5, kExtension) != 0)
            continue;
        files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

SaveAsAnswer FormSaveAs::Check(const std::string& typed, const std::string& service, const std::string& currentPath,
                               const std::function<bool(const std::string& question)>& overwrite) const
{
    SaveAsAnswer answer;
    answer.name = Trim(typed);
    if (answer.name.empty())
        return answer;
    answer.error = ForbiddenMessage(answer.name);
    if (!answer.error.empty())
        return answer;
    answer.name = WithExtension(answer.name);
    const std::string target = TargetOf(service, answer.name);
    // A name such as ".." folded into the path must not leave the service.
    const std::string folder = FolderOf(service);
    if (!service.empty() && !folder.empty() && !Inside(target, folder)) {
        answer.error = ForbiddenMessage("/");
        return answer;
    }
    if (m_places.exists && m_places.exists(target)) {
        const std::string question = "This file is already exist. Do you want to overwrite?\n\"" + target + "\"";
        if (!overwrite || !overwrite(question))
            return answer;
    }
    if (::strcasecmp(target.c_str(), currentPath.c_str()) != 0 && m_places.shownInView &&
        m_places.shownInView(target)) {
        answer.error = "This file is already opened. Replace with different name.\n\"" + answer.name + "\"";
        return answer;
    }
    answer.accepted = true;
    answer.target = target;
    return answer;
}

int ResizeScale::ReadPercent(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str())
        return 0;
    if (errno == ERANGE || value > INT_MAX)
        return value > 0 ? INT_MAX : 0;
    return value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

bool ResizeScale::Read(const std::string& x, const std::string& y, double* scaleX, double* scaleY)
{
    const int percentX = ReadPercent(x);
    const int percentY = ReadPercent(y);
    if (percentX <= 0 || percentY <= 0)
        return false;
    if (scaleX != nullptr)
        *scaleX = percentX / 100.0;
    if (scaleY != nullptr)
        *scaleY = percentY / 100.0;
    return true;
}

}  // namespace lumide::dialogs
