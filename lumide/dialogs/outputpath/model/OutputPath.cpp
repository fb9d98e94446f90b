// The folder question's rules (OutputPath.h).
#include "lumide/dialogs/outputpath/model/OutputPath.h"

#include "lumbase/io/Cy_Folder.h"

#include <filesystem>
#include <strings.h>

namespace lumide::dialogs {

namespace {

// Decides what becomes of a typed folder. Accept makes it when missing, refuses the project's
// generate folder in mode 2, records it in m_chosen and passes it to Store when it is to be kept.
// Store picks the option by mode and reports a failed save as an output line. Options and messages
// go through m_host, while directories are tested and made directly.
struct ModeTexts {
    const char* caption;
    const char* prompt;
};

constexpr ModeTexts kModes[] = {
    {"Generate Path", "Input the Path where store the Generate Files"},
    {"Component Lib Path", "Enter the path of the ComponentLib files"},
    {"Save all contents of the Project as Compress JS", "Enter the path of the compressed JS"},
};

const ModeTexts& TextsOf(int mode)
{
    // A mode outside 0 to 2 takes the first entry, so -1 or 3 does not index past the table.
    return kModes[mode >= 0 && mode <= 2 ? mode : 0];
}

// "." and ".." resolved without the file system, no final slash.
std::string Normalised(const std::string& path)
{
    std::string text = std::filesystem::path(path).lexically_normal().string();
    // Stopping at one character keeps the root "/". "/a/b/../c/" becomes "/a/c/" above and "/a/c"
    // here.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::string SaveFailedText(const std::string& path)
{
    return "Fail to save file : \"" + path + "\"";
}

}  // namespace

std::string OutputPath::Caption() const
{
    return TextsOf(m_mode).caption;
}

std::string OutputPath::Prompt() const
{
    return TextsOf(m_mode).prompt;
}

std::string OutputPath::InitialText() const
{
    return m_mode == 2 ? m_host.ProjectOption("compresspath") : std::string();
}

bool OutputPath::IsProjectGenerateFolder(const std::string& folder) const
{
    const std::string generatePath = m_host.GeneratePath();
    // The stem drops folder and extension: "/work/shop.jprj" gives "shop". With the generate path
    // "/out" the folder compared is "/out/shop", which "/OUT/./shop/" matches.
    const std::string project = std::filesystem::path(m_host.ProjectFilePath()).stem().string();
    // Without this, an empty project name would make the generate path itself count as the
    // project's folder.
    if (generatePath.empty() || project.empty())
        return false;
    const std::string working = Normalised(generatePath + "/" + project);
    return strcasecmp(Normalised(folder).c_str(), working.c_str()) == 0;
}

bool OutputPath::Accept(const std::string& folder, bool saveInOptions)
{
    if (!CanAccept(folder))
        return false;
    // MakeDir runs only when the folder is not there yet; if it fails, the box is shown and
    // nothing is recorded or stored.
    if (!Cy_Dir::IsDir(folder.c_str()) && !Cy_Dir::MakeDir(folder.c_str())) {
        m_host.ShowError("Fail to create directory.\n\"" + folder + "\"");
        return false;
    }
    if (m_mode == 2 && IsProjectGenerateFolder(folder)) {
        m_host.ShowError("Select a different one from the working directory of project.");
        return false;
    }
    // Set after the last refusal, so a refused folder leaves Chosen as it was. A failed save in
    // Store does not undo it, and Accept still returns true.
    m_chosen = folder;
    if (saveInOptions || m_mode == 2)
        Store(folder);
    return true;
}

void OutputPath::Store(const std::string& folder)
{
    if (m_mode == 0) {
        if (!m_host.SetGeneratePath(folder))
            m_host.AddOutputLine(kIdsFailToSaveFile, SaveFailedText(m_host.ConfigurationFilePath()));
        return;
    }
    const char* key = m_mode == 1 ? "baselibpath" : "compresspath";
    if (!m_host.SetProjectOption(key, folder))
        m_host.AddOutputLine(kIdsFailToSaveFile, SaveFailedText(m_host.EnvironmentFilePath()));
}

}  // namespace lumide::dialogs
