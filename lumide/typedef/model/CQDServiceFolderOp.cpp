// Moving and copying a service's folder.
#include "lumide/typedef/model/CQDServiceFolderOp.h"

#include "lumide/typedef/ports/TypedefHost.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Moves or copies a service's folder tree from its old URL to its new one. Run resolves both URLs
// to paths, refuses a new folder within the old one and hands over to Move or Copy. Move lists the
// files first and stops at the first failure, while Copy walks the tree and goes on past an entry
// that fails. Failures are written as output lines through the host.
std::string Quoted(const char* what, const std::string& path)
{
    return std::string(what) + "\"" + path + "\"";
}

constexpr const char* kMakeFolderFailed = "Fail to make directory : ";
constexpr const char* kMoveFailed = "Fail to move file : ";
constexpr const char* kCopyFailed = "Fail to copy file : ";

// The search goes on behind the inserted value, so a value that contains the key is not replaced
// again: "a" to "aa" turns "ba" into "baa" and stops. The key must not be empty, or the loop would
// not end.
std::string Replaced(std::string text, const std::string& key, const std::string& value)
{
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// The folder of a URL, normalised, without a trailing "/".
fs::path FolderOf(const std::string& url, const std::string& projectFolder)
{
    // With the project folder "/p", "svc/../lib/" becomes "/p/svc/../lib/", then "/p/lib/" and
    // finally "/p/lib". An absolute URL ignores the project folder.
    fs::path path = !url.empty() && url.front() == '/' ? fs::path(url) : fs::path(projectFolder) / url;
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_parent_path() && path != path.root_path())
        path = path.parent_path();
    return path;
}

// Whether inner is outer or lies inside it (by their normalised text).
bool IsWithin(const fs::path& inner, const fs::path& outer)
{
    // Seen from "/p/a", "/p/a/b" gives "b" and "/p/a" itself gives ".", both within. "/p/ab" gives
    // "../ab" and is outside, which a plain prefix test would get wrong.
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

// A regular file's bytes into target, replacing it; false on any failure.
bool CopyFileBytes(const fs::path& source, const fs::path& target)
{
    // O_NOFOLLOW makes the open fail when the last path element is a link; CopyEntry handles links
    // before it comes here.
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return false;
    struct stat info {};
    // A new target gets the source's permission bits, less the umask; an existing one keeps its
    // own.
    const int out = ::fstat(in, &info) == 0
                        ? ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                                 info.st_mode & 07777)
                        : -1;
    bool ok = out >= 0;
    while (ok) {
        // Null offsets let both file positions advance, so each call continues where the last one
        // ended, with at most 1 MiB at a time. Zero is the end of the source, a negative result a
        // failure.
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, 1 << 20, 0);
        if (copied == 0)
            break;
        ok = copied > 0;
    }
    // Closing can report a write error that was held back, so it counts towards the result.
    if (out >= 0 && ::close(out) != 0)
        ok = false;
    ::close(in);
    return ok;
}

// A link as a link, or a file's bytes, replacing what target held.
bool CopyEntry(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(source, error))) {
        const fs::path link = fs::read_symlink(source, error);
        if (error)
            return false;
        // create_symlink fails on an existing name, so the target goes first. The error of this
        // removal is overwritten by the next call.
        fs::remove(target, error);
        fs::create_symlink(link, target, error);
        return !error;
    }
    return CopyFileBytes(source, target);
}

bool MoveEntry(const fs::path& source, const fs::path& target)
{
    // Within one file system a rename is enough and also replaces an existing file. Only EXDEV, a
    // move across file systems, falls back to copying, and the source is then unlinked after the
    // copy succeeded.
    if (::rename(source.c_str(), target.c_str()) == 0)
        return true;
    if (errno != EXDEV || !CopyEntry(source, target))
        return false;
    return ::unlink(source.c_str()) == 0;
}

}  // namespace

CQDServiceFolderOp::CQDServiceFolderOp(TypedefHost& host, std::string oldUrl, std::string newUrl, std::string prefix)
    : m_host(host), m_oldUrl(std::move(oldUrl)), m_newUrl(std::move(newUrl)), m_prefix(std::move(prefix))
{
}

std::string CQDServiceFolderOp::ChoiceText(Choice choice) const
{
    static const char* const kTexts[] = {"Only Use '$NEWURL$' as '$PREFIX$'", "Rename '$OLDURL$' to '$NEWURL$'",
                                         "Copy '$OLDURL$' to '$NEWURL$'"};
    std::string text = kTexts[choice == kMove ? 1 : choice == kCopy ? 2 : 0];
    text = Replaced(text, "$OLDURL$", m_oldUrl);
    text = Replaced(text, "$NEWURL$", m_newUrl);
    return Replaced(text, "$PREFIX$", m_prefix);
}

bool CQDServiceFolderOp::Run(Choice choice, const std::string& projectFolder)
{
    // Using the new URL only is a success that touches no files.
    if (choice != kMove && choice != kCopy)
        return true;
    const fs::path from = FolderOf(m_oldUrl, projectFolder);
    const fs::path to = FolderOf(m_newUrl, projectFolder);
    // Only this direction is refused: moving "/p/a/b" to "/p/a" is allowed, "/p/a" to "/p/a/b" is
    // not.
    if (IsWithin(to, from)) {
        m_host.OutputLine(Quoted(choice == kMove ? kMoveFailed : kCopyFailed, from.string()));
        return false;
    }
    return choice == kMove ? Move(from.string(), to.string()) : Copy(from.string(), to.string());
}

// Files moved before a failure stay in the new folder, since nothing is rolled back.
bool CQDServiceFolderOp::Move(const std::string& fromText, const std::string& toText)
{
    const fs::path from(fromText);
    const fs::path to(toText);
    std::error_code error;
    // The list is complete before the first move, so the walk never runs over a tree that is
    // changing. Links to folders are listed as entries of their own; real folders are not listed.
    std::vector<fs::path> files;  // relative to from
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error))
        if (!it->is_directory(error) || it->is_symlink(error))
            files.push_back(it->path().lexically_relative(from));
    for (const fs::path& relative : files) {
        const fs::path target = to / relative;
        // Parent folders are made as files need them; one that exists already is no error.
        fs::create_directories(target.parent_path(), error);
        if (error) {
            m_host.OutputLine(Quoted(kMakeFolderFailed, target.parent_path().string()));
            return false;
        }
        if (!MoveEntry(from / relative, target)) {
            m_host.OutputLine(Quoted(kMoveFailed, (from / relative).string()));
            return false;
        }
    }
    // The emptied folders, deepest first; one still holding anything stays.
    for (const fs::path& relative : files)
        for (fs::path folder = relative.parent_path(); !folder.empty(); folder = folder.parent_path())
            ::rmdir((from / folder).c_str());
    ::rmdir(from.c_str());
    // rmdir refuses a folder that is not empty and its result is ignored. Each file tries its
    // parents again, so the order of the list does not matter: "a/b/f" tries "a/b", then "a".
    return true;
}

bool CQDServiceFolderOp::Copy(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (!fs::is_directory(to, error)) {
        fs::create_directories(to, error);
        if (error) {
            m_host.OutputLine(Quoted(kMakeFolderFailed, to));
            return false;
        }
    }
    return CopyTree(from, to);
}

// An entry that fails is reported and skipped, so the result stays true and the rest is still
// copied.
bool CQDServiceFolderOp::CopyTree(const std::string& fromText, const std::string& toText)
{
    const fs::path from(fromText);
    const fs::path to(toText);
    std::error_code error;
    for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        const fs::path target = to / it->path().filename();
        // Kept apart from the iterator's error, which would end the loop.
        std::error_code entryError;
        // A link to a folder also passes is_directory, so it is sent to CopyEntry instead; the
        // recursion thus cannot run in circles through links.
        if (it->is_directory(entryError) && !it->is_symlink(entryError)) {
            fs::create_directory(target, entryError);
            // A folder that is already there is accepted and merged into; anything else in its
            // place skips this whole subtree.
            if (entryError && !fs::is_directory(target, entryError)) {
                m_host.OutputLine(Quoted(kMakeFolderFailed, target.string()));
                continue;
            }
            CopyTree(it->path().string(), target.string());
        } else if (!CopyEntry(it->path(), target)) {
            m_host.OutputLine(Quoted(kCopyFailed, it->path().string()));
        }
    }
    return true;
}
