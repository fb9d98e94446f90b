// The desktop entry writer of DesktopEntry.h.
#include "platform/shell/DesktopEntry.h"

#include "platform/error/LastError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

bool HasControl(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

// The escapes every string value of the file takes: only the backslash
// here, as nothing with a line break or tab gets this far.
std::string EscapeValue(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string QuoteArgument(const std::string& argument)
{
    std::string out = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            out += '\\';
        if (c == '%')
            out += '%';
        out += c;
    }
    out += '"';
    return out;
}

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

std::string DesktopExecLine(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string line = QuoteArgument(program);
    for (const std::string& argument : arguments)
        line += ' ' + QuoteArgument(argument);
    return line;
}

bool WriteDesktopEntry(const std::string& path, const DesktopEntry& entry)
{
    bool bad = entry.name.empty() || entry.program.empty() || entry.program[0] != '/' || path.empty();
    for (const std::string* field : {&entry.name, &entry.comment, &entry.program, &entry.icon, &entry.workingFolder})
        bad = bad || HasControl(*field);
    for (const std::string& argument : entry.arguments)
        bad = bad || HasControl(argument);
    if (bad) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }

    std::string text = "[Desktop Entry]\nVersion=1.0\nType=Application\n";
    text += "Name=" + EscapeValue(entry.name) + "\n";
    if (!entry.comment.empty())
        text += "Comment=" + EscapeValue(entry.comment) + "\n";
    text += "Exec=" + EscapeValue(DesktopExecLine(entry.program, entry.arguments)) + "\n";
    if (!entry.icon.empty())
        text += "Icon=" + EscapeValue(entry.icon) + "\n";
    if (!entry.workingFolder.empty())
        text += "Path=" + EscapeValue(entry.workingFolder) + "\n";

    // A short name of its own, so that an entry whose name fills the folder's
    // limit still has room for its temporary file.
    const size_t slash = path.rfind('/');
    std::string temporary = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".entry.XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        SetLastError(ErrorFromErrno(errno));
        return false;
    }
    const bool written = fchmod(fd, 0644) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
    const int error = errno;
    if (close(fd) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = written ? errno : error;
        unlink(temporary.c_str());
        SetLastError(ErrorFromErrno(cause));
        return false;
    }
    return true;
}

}  // namespace plat
