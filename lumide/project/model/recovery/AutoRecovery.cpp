// The recovery copies of AutoRecovery.h. Listings stay inside the project
// folder: links are not followed and the depth is bounded.
#include "lumide/project/model/recovery/AutoRecovery.h"

#include "lumide/base/IdeState.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/AutoRecoverChooser.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace lumide::project {

namespace fs = std::filesystem;

namespace {

// Keeps a document's unsaved text in a sibling file and, after a crash, offers to put such copies
// back. MakeRecoveryFilePath derives the sibling's path, so writing, deleting and recovering agree
// on it without a stored list. RecoverCrashedFiles walks the project folder, collects the files
// that have a copy, asks the user, restores the chosen ones through CopyBack and then deletes the
// copies, except those whose restore failed.
void ReportCopyFailure(const std::string& path)
{
    if (IdeOutputLines* output = IdeState::Get().output) {
        Cy_XString text;
        text.Format(kFailToCopyFileText, path.c_str());
        output->AddMessage(0, kIdsFailToCopyFile, text);
    }
}

bool IsRecoveryName(const std::string& name)
{
    // Two characters are needed so that a lone "$" is not taken for a copy; "$a.js$" matches.
    return name.size() >= 2 && name.front() == '$' && name.back() == '$';
}

// Puts the copy back over the file; the file keeps its permission bits.
bool CopyBack(const std::string& file, const std::string& copy)
{
    std::error_code ec;
    // Read before the replacement, since ReplaceFile puts a new file in place and the old mode
    // would be lost.
    fs::perms perms = fs::status(file, ec).permissions();
    bool hadPerms = !ec;
    std::ifstream in(copy, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A copy that cannot be opened ends here, before the file is touched.
    if (!in.good() && !in.eof())
        return false;
    if (CTiFile::ReplaceFile(file.c_str(), bytes.data(), bytes.size()) != 0)
        return false;
    if (hadPerms)
        fs::permissions(file, perms, ec);
    return true;
}

} // namespace

bool IsAutoRecoveryOn()
{
    return GetOptionItems().autoRecover.useautorecovery != 0;
}

Cy_XString MakeRecoveryFilePath(const char* path)
{
    std::string text = path ? path : "";
    size_t slash = text.rfind('/');
    if (slash == std::string::npos)
        return Cy_XString();
    // "/p/a.js" has its last slash at 2, which gives "/p/" + "$" + "a.js" + "$", that is
    // "/p/$a.js$".
    std::string out = text.substr(0, slash + 1) + "$" + text.substr(slash + 1) + "$";
    return Cy_XString(out.c_str());
}

int WriteRecoveryFile(const char* path, const Cy_XString& text)
{
    // Empty text writes nothing, so an earlier copy stays as it was.
    if (!IsAutoRecoveryOn() || !path || !*path || text.GetLength() == 0)
        return 0;
    std::error_code ec;
    Cy_XString copy = MakeRecoveryFilePath(path);
    if (copy.GetLength() == 0 || !fs::is_regular_file(path, ec))
        return 0;
    return CTiFile::ReplaceFile(copy.GetString(), text.GetString(), size_t(text.GetLength())) == 0 ? 1 : 0;
}

int DeleteRecoveryFile(const char* path)
{
    Cy_XString copy = MakeRecoveryFilePath(path);
    if (copy.GetLength() == 0)
        return 0;
    std::error_code ec;
    fs::remove(copy.GetString(), ec);
    // A missing file sets no error in remove, so an absent copy also gives 1.
    return ec ? 0 : 1;
}

int64_t GetAutoSaveIntervalMs()
{
    // Widened before multiplying: 40000 minutes make 2400000000 ms, more than a 32-bit int holds.
    return int64_t(GetOptionItems().autoRecover.autosavetime) * 60000;
}

int RecoverCrashedFiles(const char* projectFolder, AutoRecoverChooser& chooser)
{
    if (!IsAutoRecoveryOn() || !projectFolder || !*projectFolder)
        return 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(projectFolder, fs::directory_options::none, ec), end;
    if (ec)
        return 0;
    std::vector<Cy_XString> found;
    for (; it != end; it.increment(ec)) {
        if (ec)
            return 0;
        // Entries at the limit are still examined; only the descent below them stops.
        if (it.depth() >= kMaxProjectFolderDepth)
            it.disable_recursion_pending();
        const fs::directory_entry& entry = *it;
        // is_regular_file follows links, so links are excluded separately; copies are skipped so
        // that no copy of a copy is looked for.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || IsRecoveryName(entry.path().filename().string()))
            continue;
        Cy_XString copy = MakeRecoveryFilePath(entry.path().c_str());
        if (fs::is_regular_file(fs::symlink_status(copy.GetString(), ec)))
            found.emplace_back(entry.path().c_str());
    }
    if (found.empty())
        return 1;
    std::sort(found.begin(), found.end());
    std::vector<Cy_XString> chosen;
    // The chooser opens only after Yes. No or a cancelled choice leaves recover false, and the
    // copies are still deleted below.
    bool recover = MsgBox(CString(kRecoverPromptText), u"Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES &&
                   chooser.Choose(found, chosen);
    std::vector<std::string> kept;
    if (recover)
        for (const Cy_XString& path : chosen) {
            if (std::find(found.begin(), found.end(), path) == found.end())
                continue;  // only what was offered
            if (!CopyBack(path.GetString(), MakeRecoveryFilePath(path).GetString())) {
                ReportCopyFailure(path.GetString());
                kept.emplace_back(path.GetString());
            }
        }
    // Declined and unticked files lose their copies too; only a failed restore keeps its copy.
    for (const Cy_XString& path : found)
        if (std::find(kept.begin(), kept.end(), path.GetString()) == kept.end())
            DeleteRecoveryFile(path);
    return 1;
}

} // namespace lumide::project
