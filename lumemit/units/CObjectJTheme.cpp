// Extracting a theme package, filling its empty files and converting its
// style sheet.
#include "lumemit/units/CObjectJTheme.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/services/EmitPaths.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/units/CObjectStyle.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace lumemit {

namespace {

Cy_XString ThemesRoot()
{
    const EmitOptions& options = Options();
    Cy_XString folder = options.outputFolder;
    if (!options.ReportsFiles()) {
        folder += "/";
        folder += options.projectName;
    }
    folder += "/_theme_/";
    return folder;
}

bool IsEmptyContent(const Cy_XString& path)
{
    Cy_Buffer bytes;
    const int32_t read = Cy_File::ReadFile(path, bytes);
    return read == 0 || (read > 0 && (bytes.GetLength() == 0 || bytes.GetData()[0] == 0));
}

}  // namespace

Cy_XString CObjectJTheme::ExtractFolderOf(const Cy_XString& themeId, const Cy_XString& themePath) const
{
    const Cy_XString root = ThemesRoot();
    Cy_XString folder = root;
    Cy_XString rest = themeId;
    const int prefix = rest.Find("::", 0);
    if (prefix > 0) {
        folder += rest.Left(prefix);
        folder += "/";
    }
    // Both kinds of separator split the id's folders; its last part is
    // the package, named by its title below.
    rest.Replace("\\", "/");
    for (int split = rest.Find("/", 1); split > 0; split = rest.Find("/", 1)) {
        folder += rest.Left(split);
        folder += "/";
        rest = rest.Mid(split + 1);
    }
    folder += FileTitleOf(themePath);
    folder += "/";
    const Cy_XString normal = NormalPath(folder);
    if (FileTitleOf(themePath).IsEmpty() || normal.Compare(folder) != 0 || !IsBelowFolder(root, normal))
        return Cy_XString();
    return folder;
}

int CObjectJTheme::LoadTheme(const Cy_XString& themeId, const Cy_XString& themePath)
{
    m_extractFolder = ExtractFolderOf(themeId, themePath);
    if (themeId.Find("..", 0) == 0 || m_extractFolder.IsEmpty()) {
        m_extractFolder = Cy_XString();
        LogMessage(kLogError, "Not Support JTheme Absolute/Relative Path : %s\n", themePath.GetString());
        return 0;
    }
    if (!Cy_Dir::IsExist(themePath)) {
        LogMessage(kLogError, "Not exist JTheme : %s\n", themePath.GetString());
        return 0;
    }
    m_path = themePath;
    LogMessage(kLogPlain, "Loading... : %s\n", themePath.GetString());
    CJThemeReader reader;
    if (!reader.Load(themePath)) {
        LogMessage(kLogError, "Failed Reading : %s\n", themePath.GetString());
        return 0;
    }
    if (!reader.ExtractFiles(m_extractFolder, 0)) {
        LogMessage(kLogError, "Failed Uncompress JTheme : %s\n", themePath.GetString());
        return 0;
    }
    if (Options().ReportsFiles())
        LogMessage(kLogReport, "%s\n", m_extractFolder.GetString());
    FillEmptyFiles(themePath);
    return 1;
}

void CObjectJTheme::FillEmptyFiles(const Cy_XString& themePath) const
{
    // The installed themes and the engine's own are whole.
    const Cy_XString engine = EngineFolder();
    if (themePath.Find(ThemeFolder(), 0) == 0 || (!engine.IsEmpty() && themePath.Find(engine, 0) == 0))
        return;
    Cy_XString sibling = FolderOf(themePath);
    if (!EndsWithSeparator(sibling))
        sibling += "/";
    sibling += FileTitleOf(themePath);
    sibling += "/";
    if (!Cy_Dir::IsDir(sibling))
        return;
    std::error_code error;
    const std::filesystem::path extract(Cy_File::ToSystemPath(m_extractFolder).GetString());
    for (auto it = std::filesystem::recursive_directory_iterator(extract, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->is_symlink(error))
            continue;
        const std::string relative = std::filesystem::relative(it->path(), extract, error).generic_string();
        const Cy_XString target(it->path().c_str());
        if (error || !IsEmptyContent(target))
            continue;
        // The package names the file: its source must stay in the sibling
        // folder, and a link there is not followed out of it.
        const Cy_XString source = NormalPath(sibling + Cy_XString(relative.c_str()));
        if (!IsBelowFolder(sibling, source) || std::filesystem::is_symlink(source.GetString(), error) ||
            !std::filesystem::is_regular_file(source.GetString(), error))
            continue;
        (void)Cy_File::CopyFileW(source, target);
    }
}

int CObjectJTheme::Generate()
{
    Cy_XString sheet = m_extractFolder;
    sheet += "theme.css";
    CObjectStyle style(m_context);
    style.SetBesideSource(true);
    if (!style.Load(sheet))
        return 0;
    (void)style.Generate();
    (void)::unlink(Cy_File::ToSystemPath(sheet).GetString());
    return 1;
}

}  // namespace lumemit
