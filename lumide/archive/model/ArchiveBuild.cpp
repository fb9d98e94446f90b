// ArchiveBuild: see ArchiveBuild.h for the order of checks and builds.
#include "lumide/archive/model/ArchiveBuild.h"

#include "lumide/build/core/CQdZipWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace lumide::archive {

namespace fs = std::filesystem;

// Checks a list of archives and packs each from the generated files in the compiled folder.
// MakeArchives validates the whole list, asks about overwriting and clears the way before it calls
// MakeArchive for each entry. MakeArchive maps sources to generated files, puts an index file into
// the compiled folder for the time of packing, zips both and restores the folder. The text
// builders word what goes to the reporter, while return codes and the optional outcome tell the
// caller what failed and where to put the focus.
std::string EmptyFieldMessage(const std::string& subject)
{
    return subject + " is empty. Enter " + subject + ".";
}

std::string MissingFolderMessage(const std::string& subject, const std::string& path)
{
    return subject + " is not exist.\n\"" + path + "\"";
}

std::string OverwriteMessage(const std::string& path)
{
    return "The archive file is already exist. Do you want to overwrite?\n\"" + path + "\"";
}

std::string WriteFailedMessage(const std::string& path)
{
    return "Fail to write file.\n\"" + path + "\"";
}

std::string CreateFailedMessage(const std::string& path)
{
    return "Fail to create.\n\"" + path + "\"";
}

std::string CreatedMessage(const std::string& path)
{
    return "Successfully created file : \"" + path + "\"";
}

std::string MakeDirFailedMessage(const std::string& folder)
{
    return "Fail to create directory.\n\"" + folder + "\"";
}

namespace {

// The error_code overload keeps a failed query from throwing; the answer is then false.
bool IsFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// Looks at the entry itself without following a link, so a link whose target is gone still counts
// as occupying the name.
bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Records where the focus should go, if the caller asked for it, and hands the code back so that a
// refusal is one return statement. A row of -1 stands for no particular row.
int Refuse(ArchiveBuildOutcome* outcome, ArchiveFocus focus, int row, int code)
{
    if (outcome) {
        outcome->focus = focus;
        outcome->row = row;
    }
    return code;
}

// The archive from the index and the generated files, or none at all: a
// file that cannot be added removes what was written.
bool ZipFiles(const std::string& archivePath, const std::string& base, const std::vector<std::string>& files)
{
    build::CQdZipWriter writer;
    if (!writer.Open(archivePath, base, 0))
        return false;
    bool whole = true;
    // After the first file that fails, the short circuit skips AddFile for the rest.
    for (const std::string& file : files)
        whole = whole && writer.AddFile(file);
    // Close runs even after a failed add, and before the removal, so the writer has finished with
    // the file by then.
    const bool closed = writer.Close();
    if (!whole && closed) {
        std::error_code error;
        fs::remove(archivePath, error);
    }
    return whole && closed;
}

// Runs to the end on purpose of its result: with the names a, b, a, looking for "a" gives 2. An
// unknown name gives -1.
int LastRowNamed(const ArchiveBuildInput& input, const std::string& name)
{
    int row = -1;
    for (size_t i = 0; i < input.archives.size(); ++i)
        if (input.archives[i].name == name)
            row = static_cast<int>(i);
    return row;
}

}  // namespace

// Replaces any earlier content. A failed open, write or close leaves the stream in a failed state,
// so one test is enough; it must follow close, which flushes the last buffered bytes.
bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

// Appends the first free number: if path and path0 exist, the file becomes path1. True with an
// empty movedTo means there was nothing to move. On false, errno still tells the caller why the
// rename failed.
bool MoveAside(const std::string& path, std::string& movedTo)
{
    movedTo.clear();
    if (!Exists(path))
        return true;
    std::string free;
    for (unsigned n = 0; free.empty(); ++n)
        if (!Exists(path + std::to_string(n)))
            free = path + std::to_string(n);
    if (std::rename(path.c_str(), free.c_str()) != 0)
        return false;
    movedTo = free;
    return true;
}

// Returns 1 when the archive was written and 0 otherwise. The sources are taken by value because
// duplicates are removed from this copy.
int MakeArchive(const ArchiveBuildInput& input, const std::string& archivePath, std::vector<std::string> sources,
                const std::string& name, ArchiveReporter& reporter, ArchiveBuildOutcome* outcome)
{
    const std::string compiled = WithSlash(input.compiledFolder);
    RemoveLaterDuplicates(sources);
    std::vector<std::string> addresses, generated;
    for (const std::string& source : sources) {
        // A source outside the application folder has no place in the
        // compiled folder: its member name would leave the archive's root.
        const std::string relative = PathBelow(source, input.applicationFolder);
        const std::string inArchive = relative.empty() ? std::string() : GeneratedPathFor(relative);
        if (inArchive.empty() || !IsFile(compiled + inArchive))
            continue;
        // A line break in a name would split its index line in two.
        const std::string address = IndexAddress(source, inArchive, input.serviceUrl, input.activeApplication);
        if (!FitsIndexLine(address, inArchive))
            continue;
        // The two lists grow together, so entry i of one belongs to entry i of the other when the
        // index text is made.
        addresses.push_back(address);
        generated.push_back(inArchive);
    }
    // Sources without a usable generated file are passed over silently. Of three sources with one
    // generated file, that one is packed; only when none is left does the archive fail.
    if (sources.empty() || generated.empty()) {
        if (sources.empty())
            reporter.Box(BoxIcon::Warning, "Warning",
                         "The Archive '" + name + "' has no selected file. Select the file.");
        else
            reporter.Box(BoxIcon::Error, "Error",
                         "The Archive '" + name + "' has no Generate file.\n\"" + archivePath + "\"");
        return Refuse(outcome, ArchiveFocus::ArchiveList, LastRowNamed(input, name), 0);
    }

    // The index is packed from disk like the other members, so it has to lie in the compiled
    // folder for a while. A file that already has its name is moved aside first and put back
    // below.
    const std::string indexPath = compiled + kIndexFileName;
    std::string movedAside;
    if (!MoveAside(indexPath, movedAside)) {
        reporter.Box(BoxIcon::Error, "", std::strerror(errno));
        return 0;
    }

    bool written = false;
    if (WriteFileBytes(indexPath, IndexFileText(addresses, generated))) {
        // The index goes first, which puts it at the top of the archive.
        std::vector<std::string> files = {indexPath};
        for (const std::string& inArchive : generated)
            files.push_back(compiled + inArchive);
        written = ZipFiles(archivePath, compiled, files);
        if (!written)
            reporter.Box(BoxIcon::Error, "Error", CreateFailedMessage(archivePath));
    } else {
        reporter.Box(BoxIcon::Error, "Error", CreateFailedMessage("Index-File[" + indexPath + "]"));
    }
    // Runs after failures too, and a missing file is no error since the index may never have been
    // created. It must come before the rename below, or it would delete the restored file.
    if (std::remove(indexPath.c_str()) != 0 && errno != ENOENT)
        reporter.Box(BoxIcon::Error, "Error", std::strerror(errno));
    // A failed restore is reported but does not change the result: an archive that was written
    // still counts as made.
    if (!movedAside.empty() && std::rename(movedAside.c_str(), indexPath.c_str()) != 0)
        reporter.Box(BoxIcon::Error, "Error", std::strerror(errno));
    if (!written)
        return 0;
    reporter.OutputLine(kOutputInformation, CreatedMessage(archivePath));
    return 1;
}

// With kCheckOnly the list is validated without questions or changes on disk. Old archives are
// removed and folders created only with kBuild. An empty list passes once the folder checks
// succeed.
int MakeArchives(const ArchiveBuildInput& input, int mode, ArchiveReporter& reporter, ArchiveBuildOutcome* outcome)
{
    if (input.outputFolder.empty()) {
        reporter.Box(BoxIcon::Warning, "Warning", EmptyFieldMessage("OutputPath"));
        return Refuse(outcome, ArchiveFocus::OutputField, -1, kFolderEmpty);
    }
    if (input.compiledFolder.empty()) {
        reporter.Box(BoxIcon::Warning, "Warning", EmptyFieldMessage("Compiled Path"));
        return Refuse(outcome, ArchiveFocus::CompiledField, -1, kFolderEmpty);
    }
    if (!IsFolder(input.compiledFolder)) {
        reporter.Box(BoxIcon::Error, "Error", MissingFolderMessage("Compiled Path", input.compiledFolder));
        return Refuse(outcome, ArchiveFocus::CompiledField, -1, kCompiledMissing);
    }
    std::vector<std::string> paths;
    for (size_t row = 0; row < input.archives.size(); ++row) {
        const ArchiveEntry& entry = input.archives[row];
        if (entry.files.empty()) {
            reporter.Box(BoxIcon::Error, "", "There is no file selected [" + entry.name + "].");
            return Refuse(outcome, ArchiveFocus::ArchiveList, static_cast<int>(row), kArchiveNoFiles);
        }
        if (entry.name.empty()) {
            reporter.Box(BoxIcon::Warning, "Warning", EmptyFieldMessage("ArchiveName"));
            return Refuse(outcome, ArchiveFocus::ArchiveList, -1, kArchiveNoName);
        }
        // The names come from the page's checks, but a project may carry
        // anything: a name that would leave the output folder is refused.
        if (!IsValidOutputFolder(input.outputFolder) || entry.name.find_first_of("/\\") != std::string::npos ||
            entry.name == "." || entry.name == "..") {
            reporter.Box(BoxIcon::Error, "Error", kInvalidOutputPath);
            return Refuse(outcome, ArchiveFocus::OutputField, -1, kInvalidOutput);
        }
        const std::string path = ArchiveFilePath(input.outputFolder, entry.name);
        // Each refusal returns instead of skipping the entry, so paths[row] matches
        // input.archives[row] in the loops below.
        paths.push_back(path);
        if (mode == kCheckOnly)
            continue;
        if (Exists(path) && reporter.Box(BoxIcon::Question, "Confirm", OverwriteMessage(path)) != kAnswerYes)
            return Refuse(outcome, ArchiveFocus::None, -1, kOverwriteDeclined);
    }
    // Only once every archive may be written is an old one removed, so a
    // "No" to a later question loses no archive.
    for (size_t row = 0; mode == kBuild && row < paths.size(); ++row) {
        const std::string& path = paths[row];
        std::error_code error;
        if (Exists(path) && !fs::remove(path, error)) {
            reporter.Box(BoxIcon::Error, "Error", WriteFailedMessage(path));
            return Refuse(outcome, ArchiveFocus::None, -1, kDeleteFailed);
        }
        const std::string folder = FolderOf(path);
        // The result of create_directories is ignored, as it is also false when the folder already
        // exists. Looking again decides.
        if (!IsFolder(folder) && (fs::create_directories(folder, error), !IsFolder(folder))) {
            reporter.Box(BoxIcon::Error, "Error", MakeDirFailedMessage(folder));
            return Refuse(outcome, ArchiveFocus::None, -1, kInvalidOutput);
        }
    }
    if (mode == kCheckOnly)
        return kArchivesDone;
    // Stops at the first archive that fails; those made before it stay in place.
    for (size_t row = 0; row < input.archives.size(); ++row)
        if (!MakeArchive(input, paths[row], input.archives[row].files, input.archives[row].name, reporter, outcome))
            return kBuildFailed;
    return kArchivesDone;
}

}  // namespace lumide::archive
