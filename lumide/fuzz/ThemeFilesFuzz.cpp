// Hunts for crashes, hangs and escapes from the scratch folder when theme
// files come from outside. An even first byte: the rest is a theme
// package whose image names are read, and which, when the style system's
// reader takes it, is extracted and packed again; the repacked package
// must read back. An odd first byte: the rest is a project file whose
// recently used themes the theme manager loads, lists, changes and drops.
#include "FuzzScratch.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/themes/CQDThemeManager.h"
#include "lumide/themes/ThemePackages.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class ScratchProject : public lumide::themes::ThemeProjectAccess {
public:
    explicit ScratchProject(std::string path) : m_path(std::move(path)), m_doc(m_path.c_str()) {}
    std::string ProjectFilePath() override { return m_path; }
    _xmlNode* ProjectElement() override { return m_doc.Root(); }
    bool SaveProject() override { return m_doc.Write(m_path.c_str()); }
    int ShowMessage(const std::string&, const char16_t*, UINT) override { return IDCANCEL; }

private:
    std::string m_path;
    lumide::project::ProjectDocument m_doc;
};

void Package(const std::string& path)
{
    std::vector<std::string> images;
    lumide::themes::ReadThemePackageImages(path, images);
    CJThemeReader reader;
    reader.SetExtractLimits(int64_t(4) << 20, 256);
    const std::string folder = lumide_fuzz::ScratchFolder() + "/extracted";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!reader.Load(path.c_str()) || !reader.ExtractFiles(folder.c_str(), 0))
        return;
    const std::string again = lumide_fuzz::ScratchFolder() + "/again.jtheme";
    if (lumide::themes::BuildThemePackageFromFolder(folder, again, false) && !CJThemeReader().Load(again.c_str()))
        __builtin_trap();
}

void ProjectRecords(const std::string& path)
{
    const std::string themes = lumide_fuzz::ScratchFolder() + "/themes";
    ScratchProject project(path);
    lumide::themes::CQDThemeManager manager(themes, &project);
    manager.Reload(true);
    lumide::themes::CQDThemeManager::EntryList list;
    manager.GetThemeList(lumide_fuzz::ScratchFolder() + "/app.xadl", list);
    const std::vector<lumide::themes::CQDThemeManager::Entry> recent = manager.RecentThemes();
    for (const auto& entry : recent) {
        manager.IsRecentThemeExtern(entry.second);
        manager.SetExtracted(entry.second.c_str(), true);
        manager.RemoveTheme(entry.second.c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        Package(lumide_fuzz::WriteInput("input.jtheme", data + 1, size - 1));
    else
        ProjectRecords(lumide_fuzz::WriteInput("input.xprj", data + 1, size - 1));
    return 0;
}
