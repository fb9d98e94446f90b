// Client runs and queries of CHarvestProc (CHarvestProc.h).
#include "core/CHarvestProc.h"

#include "clients/HarvestQueries.h"
#include "vcs/common/paths/LocalPaths.h"
#include "vcs/common/run/ToolRun.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <iconv.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace lumvcsharvest {

namespace {

// Starts the Harvest clients and turns what they leave in the results folder into text and
// records. RunQuery writes the SQL to a file, runs hsql through RunTool and reads hsql's output
// file; RunTool supplies the login file, captures the console and appends the result file's text.
// The file names are fixed, so two runs sharing a results folder must follow one another and not
// overlap.
constexpr size_t kResultRead = 4096;
// hsql's output file is read whole, up to this size.
constexpr size_t kMaxRecordsFile = size_t(256) << 20;

// Reads at most limit bytes of a file; false when it cannot be opened.
bool ReadBytes(const std::string& path, size_t limit, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    char buffer[8192];
    while (bytes.size() < limit) {
        // The request shrinks with the room left, so bytes never grows past limit: with 4096 the
        // first read asks for 4096, not 8192, and any further content stays unread.
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, size_t(got));
    }
    ::close(fd);
    return true;
}

// hsql writes its records in the Korean code page (949); a byte that does
// not decode becomes U+FFFD.
std::string FromCodePage949(const std::string& bytes)
{
    iconv_t cd = ::iconv_open("UTF-8", "CP949");
    // Without a converter the bytes go back unchanged, so plain ASCII records can still be read.
    if (cd == iconv_t(-1))
        return bytes;
    std::string out;
    char buffer[4096];
    char* in = const_cast<char*>(bytes.data());
    size_t left = bytes.size();
    while (left > 0) {
        char* to = buffer;
        size_t room = sizeof buffer;
        const size_t done = ::iconv(cd, &in, &left, &to, &room);
        out.append(buffer, size_t(to - buffer));
        // E2BIG only means the buffer is full, and the next round goes on with an empty one. Any
        // other error replaces one byte and steps over it, which also guarantees that the loop
        // ends.
        if (done == size_t(-1) && errno != E2BIG) {
            out += "\xEF\xBF\xBD";
            ++in;
            --left;
        }
    }
    ::iconv_close(cd);
    return out;
}

// The login file of one run: the user and the password on two lines,
// readable by its owner alone, removed when the run is over.
class LoginFile {
public:
    LoginFile(const std::string& path, const std::string& user, const std::string& password) : m_path(path)
    {
        // Removing an old file and then creating with O_EXCL means the password goes into a new
        // file with mode 0600, never into an existing file or through a link. Any failure, a short
        // write included, leaves Ok() false.
        if (m_path.empty() || (::unlink(m_path.c_str()) != 0 && errno != ENOENT))
            return;
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        const std::string text = user + "\n" + password + "\n";
        m_ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
        ::close(fd);
    }
    ~LoginFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    // A copy's destructor would remove the file while the other object's run still needs it.
    LoginFile(const LoginFile&) = delete;
    LoginFile& operator=(const LoginFile&) = delete;
    bool Ok() const { return m_ok; }

private:
    std::string m_path;
    bool m_ok = false;
};

}  // namespace

// Answers 1 once the client has started, whatever its exit code, and 0 when it could not be run.
// Text is appended to output, so what the caller already had there stays.
int CHarvestProc::RunTool(const HarvestCommand& line, std::string& output, const std::string& folder)
{
    if (m_resultsFolder.empty() || m_harvestHome.empty() || !IsOneName(line.Program()))
        return 0;
    std::optional<LoginFile> login;
    if (line.NeedsLogin()) {
        login.emplace(ResultPath("Login.qd"), line.LoginUser(), line.LoginPassword());
        if (!login->Ok())
            return 0;
    }
    lumvcs::CommandLine command(CString::FromUtf8(lumvcs::JoinLocal(m_harvestHome, line.Program())));
    for (const std::string& argument : line.Arguments(ResultPath("Login.qd")))
        command.Add(CString::FromUtf8(argument));
    lumvcs::RunSetup setup;
    setup.workingFolder = folder.empty() ? m_resultsFolder : folder;
    setup.reportFolder = "Harvest";
    lumvcs::RunResult result;
    lumvcs::RunCaptured(command, setup, ResultPath("Result.qd"), result);
    // Ends the login file's life here, before a message box below can hold the function up.
    login.reset();
    if (!result.started)
        return 0;
    output += result.output.ToUtf8();
    // Exit codes 0 and 3 pass quietly; any other is shown with the command text, and the run still
    // counts as done.
    if (result.exitCode != 0 && result.exitCode != 3)
        Message("\"" + line.Text() + "\":\nreturn [" + std::to_string(result.exitCode) + "]", nullptr, MB_OK);
    output += ReadResultFile();
    return 1;
}

std::string CHarvestProc::ReadResultFile()
{
    std::string bytes;
    if (!ReadBytes(ResultPath("Result.qd"), kResultRead, bytes))
        return {};
    std::string text = CString::FromUtf8(bytes).ToUtf8();
    // Text of blanks alone gives npos and is cut to nothing.
    const size_t last = text.find_last_not_of(" \t\r\n");
    text.resize(last == std::string::npos ? 0 : last + 1);
    const size_t failed = text.find("Process Execute failed");
    if (failed != std::string::npos && failed > 0)
        Message(text, u"Failed", MB_ICONERROR);
    return text;
}

int CHarvestProc::WriteQueryFile(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return 0;
    // A write may take only part of the text, so the loop goes on from done. The answer is 1 only
    // when everything was written, which keeps hsql from being given half a statement.
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            break;
        done += size_t(wrote);
    }
    ::close(fd);
    return done == text.size() ? 1 : 0;
}

int CHarvestProc::RunQuery(const std::string& sql, std::vector<std::string>& records)
{
    const std::string sqlPath = ResultPath("Project.sql");
    const std::string outPath = ResultPath("Result_SQL.qd");
    if (sqlPath.empty() || !WriteQueryFile(sqlPath, sql))
        return 0;
    // The old output file is removed before the run, so a file found afterwards comes from this
    // query and not from an earlier one.
    const HarvestCommand line("hsql  -b %s -f \"%s\" -usr %s -pw %s -o \"%s\"",
                              {Value(m_settings.broker), Value(sqlPath), User(), Password(), Value(outPath)});
    ::unlink(outPath.c_str());
    std::string console;
    if (!RunTool(line, console))
        return 0;
    std::string bytes;
    if (!ReadBytes(outPath, kMaxRecordsFile, bytes)) {
        // With neither a file nor console text, the query runs once more without -o, for the
        // messages RunTool may show; its output is dropped and the query still fails.
        if (TrimText(console).empty()) {
            const HarvestCommand again("hsql  -b %s -f \"%s\" -usr %s -pw %s",
                                       {Value(m_settings.broker), Value(sqlPath), User(), Password()});
            std::string unused;
            RunTool(again, unused);
        }
        return 0;
    }
    ReadRecords(FromCodePage949(bytes), records);
    return 1;
}

}  // namespace lumvcsharvest
