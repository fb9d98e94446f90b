// ThemeArchive: see ThemeArchive.h.
#include "lumide/archive/model/ThemeArchive.h"

#include "lumide/build/core/CQdZipWriter.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <strings.h>

namespace lumide::archive {

namespace fs = std::filesystem;

namespace {

// "prefix::name.jtheme" -> {"prefix", "name"}.
std::pair<std::string, std::string> ThemeRow(const std::string& rowText)
{
    // The first "::" separates the prefix and the last dot ends the name: "lib::dark.blue.jtheme"
    // gives "lib" and "dark.blue". Without "::" the prefix is empty.
    const size_t colons = rowText.find("::");
    const std::string prefix = colons == std::string::npos ? std::string() : rowText.substr(0, colons);
    std::string name = FileNameOf(colons == std::string::npos ? rowText : rowText.substr(colons + 2));
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return {prefix, name};
}

// Prefix and name are joined into paths as plain text, so each must be a single folder name. A
// ".." or a slash would lead to a folder other than the theme's own below "_theme_".
bool SafeSegment(const std::string& segment)
{
    return !segment.empty() && segment != "." && segment != ".." && segment.find_first_of("/\\") == std::string::npos;
}

// An empty file gives an empty text with ok set, so callers must go by ok, not by the text, to
// notice a file that cannot be opened.
std::string ReadAll(const std::string& path, bool* ok)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    *ok = static_cast<bool>(in) || in.eof();
    return text.str();
}

// A scratch folder beside nothing the user owns, removed when done.
struct Staging {
    // When no folder can be made, path stays empty; users must test it before building paths on
    // it.
    Staging()
    {
        std::string pattern = (fs::temp_directory_path() / "lumthemeXXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    // Cleans up on every way out of the owning scope. An instance must not be copied, since the
    // first copy destroyed would remove the folder for the others.
    ~Staging()
    {
        std::error_code error;
        if (!path.empty())
            fs::remove_all(path, error);
    }
    std::string path;
};

}  // namespace

// Builds the path without checking its parts; MakeThemeArchive does that before using the folder.
// Target "/out" and row "lib::dark.jtheme" give "/out/_theme_/lib/dark", with no slash at the end.
std::string CompiledThemeFolder(const std::string& target, const std::string& rowText)
{
    if (target.empty() || rowText.empty())
        return {};
    const auto [prefix, name] = ThemeRow(rowText);
    std::string folder = WithSlash(target) + "_theme_/";
    if (!prefix.empty())
        folder += prefix + "/";
    return folder + name;
}

std::string ThemeArchivePath(const std::string& output, const std::string& rowText)
{
    if (output.empty())
        return {};
    // The prefix does not enter the file name: "a::dark.jtheme" and "b::dark.jtheme" both give
    // "dark.zip", and the second one made meets the overwrite question.
    return WithSlash(output) + ThemeRow(rowText).second + ".zip";
}

std::vector<std::string> FilesBelow(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    // An error ends the walk with the files found so far, and a missing folder gives an empty
    // list. Directories are not listed, so empty ones do not reach the archive.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path().generic_string());
    // Directory order is unspecified. Sorting keeps the image block the same from run to run and
    // decides which script ThemeScriptOf finds last.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ThemeImageBlock(const std::vector<std::string>& files, const std::string& folder)
{
    std::string block = "\t\tif (this._localcache_path)\n\t\t{\n";
    for (const std::string& file : files) {
        const std::string extension = FileExtension(file);
        if (strcasecmp(extension.c_str(), "css") == 0 || strcasecmp(extension.c_str(), "js") == 0)
            continue;
        const std::string relative = PathBelow(file, folder);
        if (!relative.empty())
            block += "\t\t\tthis._addLocalThemeCacheUrl(\"theme://" + relative + "\");\n";
    }
    return block + "\t\t}\n";
}

std::string ThemeScriptOf(const std::vector<std::string>& files)
{
    std::string script;
    // There is no early exit, so the last match wins. Only that script is patched; others are
    // archived as copied.
    for (const std::string& file : files)
        if (strcasecmp(FileExtension(file).c_str(), "js") == 0)
            script = file;
    return script;
}

// The search continues in the original script behind each marker, so the inserted block is not
// searched. A script without a marker comes back unchanged.
std::string PatchThemeScript(const std::string& script, const std::string& block)
{
    const std::string marker = kThemeImagesMarker;
    std::string out;
    size_t from = 0;
    for (size_t at; (at = script.find(marker, from)) != std::string::npos; from = at + marker.size())
        out += script.substr(from, at - from) + block;
    return out + script.substr(from);
}

int MakeThemeArchive(const std::string& target, const std::string& output, const std::string& rowText,
                     ArchiveReporter& reporter)
{
    const auto [prefix, name] = ThemeRow(rowText);
    const std::string folder = CompiledThemeFolder(target, rowText);
    std::error_code error;
    if (folder.empty()) {
        reporter.Box(BoxIcon::Warning, "Warning", EmptyFieldMessage("Compiled Path"));
        return 0;
    }
    // The prefix may be missing but the name may not. Both are tested before the disk is asked
    // about the folder built from them.
    if ((!prefix.empty() && !SafeSegment(prefix)) || !SafeSegment(name) || !fs::is_directory(folder, error)) {
        reporter.Box(BoxIcon::Error, "Error", MissingFolderMessage("Compiled Path", folder));
        return 0;
    }
    const std::string archive = ThemeArchivePath(output, rowText);
    if (archive.empty()) {
        reporter.Box(BoxIcon::Warning, "Warning", EmptyFieldMessage("OutputPath"));
        return 0;
    }
    if (!IsValidOutputFolder(output)) {
        reporter.Box(BoxIcon::Error, "Error", kInvalidOutputPath);
        return 0;
    }
    if (fs::exists(fs::symlink_status(archive, error))) {
        // Asked before any copying; an answer other than yes ends the row without a further
        // message.
        if (reporter.Box(BoxIcon::Question, "Confirm", OverwriteMessage(archive)) != kAnswerYes)
            return 0;
        if (!fs::remove(archive, error)) {
            reporter.Box(BoxIcon::Error, "Error", WriteFailedMessage(archive));
            return 0;
        }
    }
    const std::string archiveFolder = FolderOf(archive);
    // What counts is whether the folder is there afterwards, because create_directories also
    // returns false when it had nothing to create.
    if (!fs::is_directory(archiveFolder, error) &&
        (fs::create_directories(archiveFolder, error), !fs::is_directory(archiveFolder, error))) {
        reporter.Box(BoxIcon::Error, "Error", MakeDirFailedMessage(archiveFolder));
        return 0;
    }

    const std::vector<std::string> files = FilesBelow(folder);
    const std::string script = ThemeScriptOf(files);
    Staging staging;
    std::vector<std::string> staged;
    // Without a scratch folder this starts false, which skips the copying and patching and ends in
    // the failure report below.
    bool copied = !staging.path.empty();
    for (const std::string& file : files) {
        if (!copied)
            break;
        const std::string relative = PathBelow(file, folder);
        if (relative.empty())
            continue;
        // Repeats the file's place below the theme folder, since the staged files are added with
        // the scratch folder as their base.
        const fs::path copy = fs::path(staging.path) / relative;
        fs::create_directories(copy.parent_path(), error);
        copied = fs::copy_file(file, copy, error) && !error;
        // A copy gets a new modification time, so the source's time is set on it.
        if (copied)
            fs::last_write_time(copy, fs::last_write_time(file, error), error);
        staged.push_back(copy.generic_string());
    }
    // Patching must follow the copying, because it overwrites the staged copy. The text is read
    // from the generated script and written only to that copy.
    if (!script.empty() && copied) {
        bool read = false;
        const std::string text = ReadAll(script, &read);
        if (!read) {
            // This is reported but does not stop the run: the archive is made with the script copy
            // as it stands.
            reporter.OutputLine(0, "This file is not exist : \"" + script + "\"");
        } else {
            const std::string copy = staging.path + "/" + PathBelow(script, folder);
            // Remembered because the rewrite below changes it; the patched script keeps the time
            // of the generated one.
            const auto time = fs::last_write_time(copy, error);
            copied = WriteFileBytes(copy, PatchThemeScript(text, ThemeImageBlock(files, folder)));
            fs::last_write_time(copy, time, error);
        }
    }
    build::CQdZipWriter writer;
    // Nothing is added after a failed copy, and Close must succeed too before the archive counts
    // as made.
    const bool made = copied && writer.AddFiles(staged, staging.path, archive, 1) && writer.Close();
    if (!made) {
        reporter.Box(BoxIcon::Error, "Error", CreateFailedMessage(archive));
        return 0;
    }
    reporter.OutputLine(kOutputInformation, CreatedMessage(archive));
    return 1;
}

int MakeThemeArchives(const std::string& target, const std::string& output, const std::vector<std::string>& rows,
                      ArchiveReporter& reporter)
{
    int made = 0;
    // Each call gives 0 or 1, so the sum is the number of archives: three rows with one overwrite
    // declined give 2 when the others succeed.
    for (const std::string& row : rows)
        made += MakeThemeArchive(target, output, row, reporter);
    return made;
}

}  // namespace lumide::archive
