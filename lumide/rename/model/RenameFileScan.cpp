// The file scans: one walk over the lines serves both kinds of rename.
#include "lumide/rename/model/RenameFileScan.h"

#include "lumide/rename/model/RenamePatterns.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumide::rename {

namespace {

// Splits raw bytes into lines and reports matching ones through a callback, keeping the designer's
// numbering as it goes. The bytes ReadRenameFile delivers go into either the prefix or the tag
// scan; both run the same line walk and differ in the matcher they pass and in whether script
// lines are listed. All counters live inside one walk, so scans share no state. The sink is called
// during the scan, and the text it gets is a view into the caller's bytes, which must stay alive
// and unchanged until the scan returns.
constexpr std::string_view kScriptOpen = "<![CDATA[";
constexpr std::string_view kScriptClose = "]]>";
constexpr std::string_view kEmptyScript = "<Script></Script>";

bool HasExtension(const char* path, std::initializer_list<const char*> extensions)
{
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    // A slash after the last dot means the dot belongs to a directory: "/a.b/file" has no
    // extension. A null path or a name without a dot ends here too.
    if (dot == nullptr || std::strchr(dot, '/') != nullptr)
        return false;
    const std::string_view ext(dot + 1);
    // Equal length plus a match at position 0 makes this a whole comparison: "XML" equals "xml",
    // while "xmlx" does not.
    for (const char* wanted : extensions)
        if (ext.size() == std::strlen(wanted) && FindNoCase(ext, wanted) == 0)
            return true;
    return false;
}

bool Holds(std::string_view line, std::string_view text)
{
    return FindNoCase(line, text) != std::string_view::npos;
}

// The counters of the class comment; match(line) answers the tag form
// found (0 or more) or -1.
template <class MATCH>
void ScanLines(std::string_view bytes, bool form, bool listInScript, const MATCH& match, const RenameHitSink& sink)
{
    int line = 1;
    int scriptLine = 1;
    bool inScript = false;
    size_t start = 0;
    while (start < bytes.size()) {
        const void* feed = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
        const size_t end = feed ? size_t(static_cast<const char*>(feed) - bytes.data()) : bytes.size();
        const std::string_view text = bytes.substr(start, end - start);
        // Steps over the line feed. When the bytes end in one, start reaches the size and the loop
        // stops, so no extra empty line is counted.
        start = end + 1;
        if (!text.empty()) {
            // The match is taken before the script tracking but listed after it, because the
            // tracking below may still change this line's number.
            const int found = match(text);
            if (form) {
                if (Holds(text, kScriptOpen)) {
                    scriptLine = 1;
                    inScript = true;
                }
                bool removed = false;
                if (inScript && Holds(text, kScriptClose)) {
                    line -= scriptLine;
                    inScript = false;
                    removed = true;
                }
                if (!removed && !inScript && Holds(text, kEmptyScript))
                    line -= 1;
            }
            // inScript is already false on the line that ends the script, so the tag scan can list
            // that line.
            if (found >= 0 && (listInScript || !inScript)) {
                RenameFileHit hit;
                hit.line = line;
                hit.scriptLine = inScript ? scriptLine : -1;
                // listInScript also tells the two scans apart: it is true for the prefix scan,
                // whose hits carry no tag form.
                hit.tagForm = listInScript ? -1 : found;
                hit.text = text;
                sink(hit);
            }
        }
        ++line;
        if (inScript)
            ++scriptLine;
    }
}

} // namespace

bool IsFormFile(const char* path)
{
    return HasExtension(path, {"jfdl"});
}

bool TakesPrefixRenames(const char* path)
{
    return HasExtension(path, {"xml", "jadl", "jfdl", "css", "jjs"});
}

bool TakesTagRenames(const char* path)
{
    return HasExtension(path, {"xml", "jadl", "jfdl"});
}

void ScanPrefix(std::string_view bytes, bool form, const Cy_XString& oldId, const RenameHitSink& sink)
{
    const Cy_XString pattern = RenamePatternOf(kPrefixRename, kOpeningTag, oldId);
    // A view into pattern, which therefore has to be a named local that outlives the walk.
    const std::string_view wanted(pattern.GetString(), size_t(pattern.GetLength()));
    ScanLines(
        bytes, form, true,
        [wanted](std::string_view text) {
            // A rejected first occurrence does not rule the line out: for the id B, "AB:: B::" is
            // a hit through its second one.
            return FindOccurrence(text, wanted, kPrefixRename) != std::string_view::npos ? 0 : -1;
        },
        sink);
}

void ScanTags(std::string_view bytes, bool form, const Cy_XString& oldId, const RenameHitSink& sink)
{
    const RenamePatterns patterns = MakeRenamePatterns(oldId);
    const std::string_view opening(patterns.opening.GetString(), size_t(patterns.opening.GetLength()));
    const std::string_view closing(patterns.closing.GetString(), size_t(patterns.closing.GetLength()));
    ScanLines(
        bytes, form, false,
        [opening, closing](std::string_view text) {
            // The opening form is tested first, so a line holding both forms yields one hit,
            // marked as opening.
            if (Holds(text, opening))
                return int(kOpeningTag);
            return Holds(text, closing) ? int(kClosingTag) : -1;
        },
        sink);
}

int CountLinesBeforeScript(std::string_view bytes)
{
    int before = 0;
    size_t start = 0;
    while (start < bytes.size()) {
        const void* feed = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
        const size_t end = feed ? size_t(static_cast<const char*>(feed) - bytes.data()) : bytes.size();
        const std::string_view text = bytes.substr(start, end - start);
        if (Holds(text, kScriptOpen) || Holds(text, kEmptyScript))
            return before;
        ++before;
        start = end + 1;
    }
    return before;
}

bool ReadRenameFile(const char* path, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // The size comes from the open descriptor, so it belongs to the file being read even if the
    // path is replaced meanwhile. Directories and devices are refused; a file of exactly the cap
    // is accepted.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || size_t(info.st_size) > kRenameFileCap) {
        ::close(fd);
        return false;
    }
    bytes.resize(size_t(info.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        // One read may return fewer bytes than asked for, hence the offset. Bytes added to the
        // file after fstat are not read.
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += size_t(n);
    }
    ::close(fd);
    // A file that shrank while it was read is taken as far as it went.
    bytes.resize(got);
    return true;
}

} // namespace lumide::rename
