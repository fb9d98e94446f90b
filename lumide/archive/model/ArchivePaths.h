// ArchivePaths: the names and paths of a project archive. An archive holds,
// for each chosen source file of the application, the file the generator
// made for it in the compiled folder, plus the index "Include_Files.txt"
// that maps each source's address to that generated file inside the
// archive. Paths are UTF-8 with "/" between folders; a folder given with or
// without a trailing "/".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumide::archive {

inline constexpr const char* kIndexFileName = "Include_Files.txt";

// The text after the last dot of the file name, "" without one.
std::string FileExtension(const std::string& path);
// The file name without its folder.
std::string FileNameOf(const std::string& path);
// The folder of the path with a trailing "/", "" without a folder.
std::string FolderOf(const std::string& path);
// "a/b" -> "a/b/"; "" stays "".
std::string WithSlash(const std::string& folder);

// The archive file: output folder + name, with ".jzip" appended unless the
// name's extension already is "jzip" in any case.
std::string ArchiveFilePath(const std::string& outputFolder, const std::string& name);

// An output folder the archive makers accept: absolute ("/..."), not a
// network path ("//..." or "\\..."). The message for a refused one.
bool IsValidOutputFolder(const std::string& folder);
inline constexpr const char* kInvalidOutputPath = "Invalid output path.";

// The path made absolute against folder ("\" read as "/", "." and ".."
// resolved); an absolute path stays as it is, normalised.
std::string AbsolutePath(const std::string& path, const std::string& folder);
// The path of source relative to folder, "/" separated, when source lies
// below it after "." and ".." are resolved; "" otherwise.
std::string PathBelow(const std::string& source, const std::string& folder);

// The generated file of a source (its path relative to the application
// folder): none for a theme package, the relative path plus ".js" for an
// application definition, form, script or style sheet, else the relative
// path itself. Both results are relative to the compiled folder; "" means
// the source is never archived.
std::string GeneratedPathFor(const std::string& relativeSource);

// The address of an archived source in the index. serviceUrl gives
// "prefix::name" when a service of the project owns the source's folder,
// "" otherwise; a style sheet without a service is addressed "./" plus its
// path relative to the active application's folder, anything else by its
// file name. An empty address falls back to the generated path.
using ServiceUrlOf = std::function<std::string(const std::string& source)>;
std::string IndexAddress(const std::string& source, const std::string& generatedPath, const ServiceUrlOf& serviceUrl,
                         const std::string& activeApplication);
// Whether an index line can hold the pair: neither may break the line.
bool FitsIndexLine(const std::string& address, const std::string& generated);
// The index file's bytes: a UTF-8 byte-order mark, then one line
// "address, generated path" per file, joined by "\n", none after the last.
std::string IndexFileText(const std::vector<std::string>& addresses, const std::vector<std::string>& generated);

// The first "Archive%02d" (counting from 0) that no name equals exactly.
std::string NextArchiveName(const std::vector<std::string>& names);

// Why an archive name cannot be used, in the order the page checks it:
// empty, not an identifier (which also refuses every character a file
// name may not hold), double-byte characters, a separator or "..", the
// name of another archive (skip: the index of the
// archive being renamed, -1 for a new one). An empty message means valid.
struct NameProblem {
    std::string message;
    std::string caption;  // "Warning" or "Error"
    bool warning = false;
};
NameProblem ArchiveNameProblem(const std::string& name, const std::vector<std::string>& names, int skip);

// Removes later repeats (exact comparison), keeping the first in place.
void RemoveLaterDuplicates(std::vector<std::string>& list);

}  // namespace lumide::archive
