// ArchiveBuild: checking the archive page and turning each of its archives
// into a ".jzip" in the output folder. An archive holds the generated file
// of each chosen source that exists in the compiled folder, under its path
// relative to that folder, and the index "Include_Files.txt" at its top.
//
// The order MakeArchives keeps:
//   1. both folders filled and the compiled folder present;
//   2. for every archive: files chosen, a name, a valid output folder, and
//      (building only) the overwrite question, the delete of the old file
//      and the creation of its folder: every question is asked before the
//      first archive is built, so a "No" builds nothing;
//   3. (building only) the archives in row order; the first failure stops,
//      the archives already built stay.
// While one archive is built an index file already in the compiled folder
// is moved aside ("Include_Files.txt0", ...) and put back afterwards.
#pragma once

#include "lumide/archive/model/ArchivePaths.h"
#include "lumide/archive/model/ArchiveTree.h"

#include <string>
#include <vector>

namespace lumide::archive {

enum class BoxIcon { Warning, Error, Question };
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
inline constexpr int kOutputInformation = 2;

// What the makers report through: message boxes and output-pane lines.
class ArchiveReporter {
public:
    virtual ~ArchiveReporter() = default;
    // A box with OK, or Yes and No for a question; the answer.
    virtual int Box(BoxIcon icon, const std::string& caption, const std::string& text) = 0;
    virtual void OutputLine(int kind, const std::string& text) = 0;
};

// MakeArchives' results; callers only compare with kArchivesDone.
inline constexpr int kArchivesDone = -1;
inline constexpr int kArchiveNoFiles = 0;
inline constexpr int kFolderEmpty = 1;
inline constexpr int kCompiledMissing = 2;
inline constexpr int kArchiveNoName = 3;
inline constexpr int kInvalidOutput = 4;
inline constexpr int kOverwriteDeclined = 5;
inline constexpr int kDeleteFailed = 6;
inline constexpr int kBuildFailed = 8;

// Where the page puts the focus after a refused check (the wizard also
// goes back to the file page).
enum class ArchiveFocus { None, OutputField, CompiledField, ArchiveList };

struct ArchiveBuildInput {
    std::string outputFolder;
    std::string compiledFolder;
    std::string applicationFolder;
    std::string activeApplication;
    ServiceUrlOf serviceUrl;
    std::vector<ArchiveEntry> archives;
};

struct ArchiveBuildOutcome {
    ArchiveFocus focus = ArchiveFocus::None;
    int row = -1;  // the archive row to focus, -1 for none
};

inline constexpr int kCheckOnly = 1;
inline constexpr int kBuild = 0;
int MakeArchives(const ArchiveBuildInput& input, int mode, ArchiveReporter& reporter,
                 ArchiveBuildOutcome* outcome = nullptr);

// One archive from its chosen sources; nonzero when it was written.
int MakeArchive(const ArchiveBuildInput& input, const std::string& archivePath, std::vector<std::string> sources,
                const std::string& name, ArchiveReporter& reporter, ArchiveBuildOutcome* outcome = nullptr);

// A file standing where a maker writes a scratch file of its own is moved
// to the first free "<path>0", "<path>1", ... and put back afterwards.
// movedTo is "" when nothing stood there; false when the move failed.
bool MoveAside(const std::string& path, std::string& movedTo);

// Writes the bytes over the file; false when they were not all written.
bool WriteFileBytes(const std::string& path, const std::string& bytes);

// The message texts the makers share.
std::string EmptyFieldMessage(const std::string& subject);                           // 16509
std::string MissingFolderMessage(const std::string& subject, const std::string& path);  // 16510
std::string OverwriteMessage(const std::string& path);                               // 16507
std::string WriteFailedMessage(const std::string& path);                             // 16558
std::string CreateFailedMessage(const std::string& path);                            // 16604
std::string CreatedMessage(const std::string& path);                                 // 16608
std::string MakeDirFailedMessage(const std::string& folder);

}  // namespace lumide::archive
