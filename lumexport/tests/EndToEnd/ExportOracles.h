// The outside readers the export's end-to-end tests check a written file
// with: openpyxl (tests/oracles/xlsx_dump.py, one fact a line) and
// LibreOffice Calc (tests/oracles/soffice_convert.py, to UTF-8 csv or to
// .xlsx). Both run on Debian's interpreter, /usr/bin/python3, where the
// system's openpyxl loads, each as an argument vector: no shell ever reads
// a path. A reader that is not installed makes the caller skip, never pass.
//
//   export_oracles::Result dump = export_oracles::XlsxDump(path);
//   if (dump.Missing()) GTEST_SKIP() << dump.error;
//   ASSERT_EQ(dump.status, 0) << dump.error;
//   EXPECT_TRUE(export_oracles::HasLine(dump.output, "merge Export!A2:A4"));
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace export_oracles {

inline constexpr const char* kSystemPython = "/usr/bin/python3";
// What soffice_convert.py answers when LibreOffice is not installed.
inline constexpr int kSkipStatus = 77;

// A reader's exit status (-1 when it could not be started or was ended by
// a signal), what it printed and what it said on stderr.
struct Result {
    int status = -1;
    std::string output;
    std::string error;
    bool Missing() const { return status == kSkipStatus; }
};

inline std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs argv[0] with the arguments, stdin from /dev/null, stdout and stderr
// into temporary files read back once it ended.
inline Result Run(const std::vector<std::string>& argv)
{
    Result result;
    char outName[] = "/tmp/lumoracle-outXXXXXX";
    char errName[] = "/tmp/lumoracle-errXXXXXX";
    const int out = mkstemp(outName);
    const int err = mkstemp(errName);
    if (out < 0 || err < 0) {
        result.error = "cannot make the temporary output files";
        if (out >= 0) {
            close(out);
            std::remove(outName);
        }
        if (err >= 0) {
            close(err);
            std::remove(errName);
        }
        return result;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    pid_t pid = -1;
    int status = 0;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0)
        result.error = "cannot start " + argv[0];
    else if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    posix_spawn_file_actions_destroy(&actions);
    close(out);
    close(err);
    result.output = ReadWhole(outName);
    result.error += ReadWhole(errName);
    std::remove(outName);
    std::remove(errName);
    return result;
}

inline std::string OracleScript(const char* name)
{
    return (std::filesystem::path(LUM_EXPORT_ORACLES) / name).string();
}

// Whether the system interpreter loads openpyxl.
inline bool HaveOpenpyxl()
{
    static const bool have = Run({kSystemPython, "-c", "import openpyxl"}).status == 0;
    return have;
}

// The facts of an .xlsx file as xlsx_dump.py prints them; status 77 when
// openpyxl is not there.
inline Result XlsxDump(const std::string& path)
{
    if (!HaveOpenpyxl())
        return {kSkipStatus, "", "openpyxl does not load in /usr/bin/python3"};
    return Run({kSystemPython, OracleScript("xlsx_dump.py"), path});
}

// LibreOffice's conversion of input into outdir ("csv" or "xlsx"; html
// reads input as an HTML table): on success output is the converted
// file's path, without the line end.
inline Result SofficeConvert(const std::string& target, const std::string& input, const std::string& outdir,
                             bool html)
{
    std::vector<std::string> argv = {kSystemPython, OracleScript("soffice_convert.py"), target};
    if (html)
        argv.push_back("--html");
    argv.push_back(input);
    argv.push_back(outdir);
    Result result = Run(argv);
    while (!result.output.empty() && (result.output.back() == '\n' || result.output.back() == '\r'))
        result.output.pop_back();
    return result;
}

// The converted file's text (csv) or its facts (xlsx through openpyxl),
// as the Result of the last step that ran.
inline Result SofficeCsv(const std::string& input, const std::string& outdir, bool html)
{
    Result converted = SofficeConvert("csv", input, outdir, html);
    if (converted.status == 0)
        converted.output = ReadWhole(converted.output);
    return converted;
}

inline Result SofficeXlsxDump(const std::string& input, const std::string& outdir, bool html)
{
    if (!HaveOpenpyxl())
        return {kSkipStatus, "", "openpyxl does not load in /usr/bin/python3"};
    Result converted = SofficeConvert("xlsx", input, outdir, html);
    return converted.status == 0 ? XlsxDump(converted.output) : converted;
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline bool HasLine(const std::string& text, const std::string& line)
{
    for (const std::string& each : Lines(text))
        if (each == line)
            return true;
    return false;
}

// The lines that start with prefix, in order.
inline std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& each : Lines(text))
        if (each.compare(0, prefix.size(), prefix) == 0)
            found.push_back(each);
    return found;
}

}  // namespace export_oracles
