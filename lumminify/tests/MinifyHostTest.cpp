// The host of lumminify: the option parser's table, the usage texts, the
// folder search, the report records on a test socket, and the driver
// through the real program on real files.
#include "Cy_MinifyHost.h"

#include "lumv8base/text/Cy_XString.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

// Tests lumminify at two levels: some cases call Cy_MinifyHost directly, others start the built
// program through the shell and check its exit code, its standard output and the files it wrote.
// Utf8 and U16 convert between the host's UTF-16 and the bytes that files, arguments and
// expectations use. File tests work in a TempDir that is removed at the end of the test. Report
// tests start a ReportSocket before the program, wait for its thread to finish, and then take the
// stored records apart with Word and Units.
std::string Utf8(const std::u16string& text) { return Cy_XString(text.c_str(), int32_t(text.size())).ToUtf8String(); }
// Goes through Cy_XString and passes the length along, so the result does not depend on a
// terminating zero.
std::u16string U16(const std::string& text)
{
    Cy_XString out;
    out.SetUtf8(text.c_str(), int32_t(text.size()));
    return std::u16string(out.GetString(), size_t(out.GetLength()));
}

struct Outcome {
    // Stays -1 when the program could not be started, which no expected exit code equals.
    int code = -1;
    std::string out;
};

// Runs the program with the arguments (single-quoted for the shell) and
// the environment settings in front.
Outcome RunProgram(const std::vector<std::string>& args, const std::string& env = "LANG=C")
{
    // The settings are left unquoted on purpose of the shell's splitting: "LANG=C
    // LC_ALL=ko_KR.UTF-8" becomes two assignments for env. LUMMINIFY_PROGRAM must be a string
    // literal, as it is joined to the one before it.
    std::string command = "env " + env + " " LUMMINIFY_PROGRAM;
    // The quotes keep the ';' of a list such as "x.js;y.js" from ending the command. An argument
    // must not contain a single quote itself.
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    command += " 2>/dev/null";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    char buffer[4096];
    size_t n;
    // Reads to the end before closing, so the program can write more than the pipe holds without
    // being cut off.
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        outcome.out.append(buffer, n);
    int status = ::pclose(pipe);
    // pclose gives a wait status, not the code: an exit with 2 has to be unpacked by WEXITSTATUS.
    // The status is that of the shell, which reports 127 when the program is not found.
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// A missing file reads as an empty text, so a comparison with expected content fails without an
// exception. Use Exists where the two must be told apart.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
// The temporary stream is closed at the end of the statement, so the content is on file before the
// program is started. An existing file is replaced.
void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
bool Exists(const std::string& path)
{
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0;
}

class TempDir {
public:
    TempDir()
    {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/lumminify-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    // Removes the folder with what the program wrote into it; links inside are removed without
    // touching their targets.
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string path;
};

std::vector<std::u16string> Args(std::initializer_list<const char*> list)
{
    std::vector<std::u16string> out;
    for (const char* a : list)
        out.push_back(U16(a));
    return out;
}
// Turns a list into one comparable text, {"a.js", "b.js"} into "a.js|b.js" and an empty list into
// "".
std::string Joined(const std::vector<std::u16string>& list)
{
    std::string out;
    for (const std::u16string& item : list)
        out += (out.empty() ? "" : "|") + Utf8(item);
    return out;
}

// Each row is one command line with the expected verdict and, where it is accepted, the three
// resulting lists.
TEST(MinifyOptions, Table)
{
    struct Case {
        std::initializer_list<const char*> args;
        bool ok;
        const char* inputs;
        const char* outputs;
        const char* passThrough;
    };
    // The accepted rows show both separators, options matched in either case, and
    // unknown-to-the-host options passed on in their order and spelling. The refused ones cover
    // repeats (also "-Shrink" with "-shrink"), -F together with -P, help, an unknown option, and
    // suffixes holding "..". An -O with no value is accepted with an empty output list.
    const Case cases[] = {
        {{"-F", "a.js;b.js", "-O", "x.js;y.js"}, true, "a.js|b.js", "x.js|y.js", ""},
        {{"-F", "a.js,b.js", "-O", "x.js,y.js"}, true, "a.js|b.js", "x.js|y.js", ""},
        {{"-f", "a.js", "-o", "b.js", "-shrink", "-s", ".m"}, true, "a.js", "b.js", "-shrink|-s|.m"},
        {{"-F", "a.js", "-O", "b.js", "-Shrink", "-IgnoreEval", "-S", ".min"}, true, "a.js", "b.js",
         "-Shrink|-IgnoreEval|-S|.min"},
        {{"-F", "a.js", "-O", "b.js", "-Shrink", "-shrink"}, false, "", "", ""},
        {{"-F", "a.js", "-O", "b.js", "-IgnoreEval", "-IgnoreEval"}, false, "", "", ""},
        {{"-F", "a.js", "-O", "b.js", "-Q", "1", "-Q", "2"}, false, "", "", ""},
        {{"-F", "a.js", "-P", "src", "-O", "b.js"}, false, "", "", ""},
        {{"-F", "a.js", "-F", "b.js", "-O", "b.js"}, false, "", "", ""},
        {{"-F", "a.js", "-O", "b.js", "-O", "c.js"}, false, "", "", ""},
        {{"-H"}, false, "", "", ""},
        {{"-X"}, false, "", "", ""},
        {{"-F", "a.js", "-O", "b.js", "-S", "/../x"}, false, "", "", ""},
        {{"-F", "a.js", "-O", "b.js", "-S", ".."}, false, "", "", ""},
        {{"-F", "a.js", "-O"}, true, "a.js", "", ""},
    };
    for (const Case& c : cases) {
        // A new job for each row, so that lists filled by one row cannot show up in the next.
        Cy_MinifyJob job;
        std::vector<std::u16string> args = Args(c.args);
        bool ok = Cy_MinifyHost::ParseOptions(args, job);
        std::string line = Joined(args);
        EXPECT_EQ(c.ok, ok) << line;
        // The lists of a refused row are not compared; its empty strings are fillers, not
        // expectations.
        if (!ok || !c.ok)
            continue;
        EXPECT_EQ(c.inputs, Joined(job.inputs)) << line;
        EXPECT_EQ(c.outputs, Joined(job.outputs)) << line;
        EXPECT_EQ(c.passThrough, Joined(job.passThrough)) << line;
    }
    // One input against two outputs passes the parser, because the counts are compared later, in
    // CheckAndExpand.
    Cy_MinifyJob counts;
    ASSERT_TRUE(Cy_MinifyHost::ParseOptions(Args({"-F", "a.js", "-O", "x.js;y.js"}), counts));
    EXPECT_FALSE(Cy_MinifyHost::CheckAndExpand(counts));
    Cy_MinifyJob window;
    ASSERT_TRUE(Cy_MinifyHost::ParseOptions(Args({"-F", "a.js", "-O", "b.js", "-Q", "12"}), window));
    EXPECT_EQ(12, window.window);
}

TEST(MinifyUsage, NoArgumentsPrintTheLocaleLanguageAndExitTwo)
{
    const struct {
        const char* env;
        int country;
        const char* first;
        // Null means that the ending is not checked for this row.
        const char* last;
    } cases[] = {
        {"LANG=ko_KR.UTF-8", 82, "사용법: lumminify -F -O [args...]\n",
         " -H                          \"lumminify\" 명령어에 관한 도움말을 제공합니다.\n"},
        {"LANG=ja_JP.UTF-8", 81, "使い方: lumminify -F -O [args...]\n",
         " -H                          \"lumminify\"コマンドのヘルプ情報を提供します。\n"},
        {"LANG=C", 0, "How to use: lumminify -F -O [args...]\n",
         " -H                          Provide the help for \"lumminify\".\n"},
        {"LANG=C LC_ALL=ko_KR.UTF-8", 82, "사용법: lumminify -F -O [args...]\n", nullptr},
    };
    for (const auto& c : cases) {
        Outcome run = RunProgram({}, c.env);
        EXPECT_EQ(2, run.code) << c.env;
        // Both sides use the same tables, so this shows that the locale chose the right one and
        // that nothing else was printed. The literals below pin the wording itself.
        EXPECT_EQ(Utf8(Cy_MinifyHost::UsageText(c.country)), run.out) << c.env;
        EXPECT_EQ(0u, run.out.find(c.first)) << c.env;
        // The last occurrence must start exactly its own length before the end, which means that
        // the output ends with this line.
        if (c.last)
            EXPECT_EQ(run.out.size() - std::strlen(c.last), run.out.rfind(c.last)) << c.env;
        EXPECT_EQ(26, std::count(run.out.begin(), run.out.end(), '\n')) << c.env;
    }
    const std::string english = Utf8(Cy_MinifyHost::UsageText(0));
    EXPECT_NE(std::string::npos,
              english.find("\n -O <directory>              -P used\n"
                           "                                 Specify the output path to save compressed files.\n"
                           "                                 Note : If -P is used, only one directory must be "
                           "specified for -O and -P respectively.\n"));
    EXPECT_EQ(2, RunProgram({"-F", "a.js", "-O", "x.js;y.js"}).code);
    // Help asked for (the program's -H or the usual --help) is printed and
    // ends with 0; only a command line that does not fit is an error.
    for (const char* asked : {"-H", "-h", "--help"}) {
        // The options table has ParseOptions return false for -H, so the exit code is what
        // separates help from a wrong command line here.
        const Outcome help = RunProgram({asked}, "LANG=C");
        EXPECT_EQ(0, help.code) << asked;
        EXPECT_EQ(Utf8(Cy_MinifyHost::UsageText(0)), help.out) << asked;
    }
}

TEST(MinifySearch, FindsScriptsWithoutFollowingLinks)
{
    TempDir dir;
    const std::string src = dir.path + "/src";
    ASSERT_EQ(0, std::system(("mkdir -p '" + src + "/sub' '" + dir.path + "/elsewhere'").c_str()));
    WriteAll(src + "/a.js", "var a = 1;\n");
    // The upper-case extension must be found as well, while note.txt must not.
    WriteAll(src + "/sub/b.JS", "var b = 2;\n");
    WriteAll(src + "/note.txt", "x");
    WriteAll(dir.path + "/elsewhere/c.js", "var c = 3;\n");
    // The link leads to a folder outside src that holds a script. A search that followed it would
    // add a third path, /link/c.js.
    ASSERT_EQ(0, ::symlink((dir.path + "/elsewhere").c_str(), (src + "/link").c_str()));
    std::vector<std::u16string> found;
    ASSERT_TRUE(Cy_MinifyHost::SearchFolder(U16(src), found));
    // Paths come back relative to the searched folder with a leading slash, so they can be
    // appended to the output folder as they are.
    EXPECT_EQ("/a.js|/sub/b.JS", Joined(found));

    // The output folder does not exist yet; the run has to create it and the sub folder.
    const std::string out = dir.path + "/out";
    Outcome run = RunProgram({"-P", src, "-O", out});
    EXPECT_EQ(0, run.code) << run.out;
    EXPECT_EQ("var a=1;", ReadAll(out + "/a.js"));
    EXPECT_EQ("var b=2;", ReadAll(out + "/sub/b.JS"));
    EXPECT_FALSE(Exists(out + "/link"));
    EXPECT_NE(std::string::npos, run.out.find("Compress completed : " + out + "/sub/b.JS\n"));

    // -P wants a folder, and a single output folder with it: a file as source or two outputs is a
    // command-line error, exit code 2.
    EXPECT_EQ(2, RunProgram({"-P", src + "/a.js", "-O", out}).code);
    EXPECT_EQ(2, RunProgram({"-P", src, "-O", out + ";" + out + "2"}).code);
}

TEST(MinifyDriver, FilesSuffixFailuresAndProgramFolder)
{
    TempDir dir;
    const std::string a = dir.path + "/a.js", b = dir.path + "/b.js";
    WriteAll(a, "function f(a, b) {\n  var c = a + b // sum\n  return c\n}\n");
    WriteAll(b, "if (x) y()\n");
    // Inputs and outputs are paired by position, a.js with x.js and b.js with y.js.
    Outcome two = RunProgram({"-F", a + ";" + b, "-O", dir.path + "/x.js;" + dir.path + "/y.js", "-Shrink"});
    EXPECT_EQ(0, two.code);
    EXPECT_EQ("Compress completed : " + dir.path + "/x.js\nCompress completed : " + dir.path + "/y.js\n", two.out);
    // With -Shrink the parameters and the local variable are renamed but the function name f
    // stays. The comment is dropped and the missing semicolons are added.
    EXPECT_EQ("function f(_a,_b){var _c=_a+_b;return _c;}", ReadAll(dir.path + "/x.js"));
    EXPECT_EQ("if(x){y();}", ReadAll(dir.path + "/y.js"));

    // The suffix goes in front of the extension: m.js with .min is written to m.min.js.
    Outcome suffix = RunProgram({"-F", a, "-O", dir.path + "/m.js", "-S", ".min"});
    EXPECT_EQ("Compress completed : " + dir.path + "/m.min.js\n", suffix.out);
    EXPECT_EQ("function f(a,b){var c=a+b;return c;}", ReadAll(dir.path + "/m.min.js"));
    // Lower-case options reach main, which does not know them.
    Outcome lower = RunProgram({"-f", a, "-o", dir.path + "/n.js", "-shrink"});
    EXPECT_EQ("function f(a,b){var c=a+b;return c;}", ReadAll(dir.path + "/n.js"));

    const std::string bad = dir.path + "/bad.js", empty = dir.path + "/empty.js", keep = dir.path + "/keep.js";
    WriteAll(bad, "var x = (1;\n");
    WriteAll(empty, "");
    // One input with an unclosed parenthesis and one with no content: both have to fail without
    // touching the output.
    const char* inputs[] = {"bad.js", "empty.js"};
    for (const char* input : inputs) {
        WriteAll(keep, "untouched");
        // The time is taken before the run and followed by a 20 ms pause, so that a rewrite of the
        // file would get a different time stamp.
        struct stat before{};
        ::stat(keep.c_str(), &before);
        ::usleep(20000);
        Outcome fail = RunProgram({"-F", dir.path + "/" + input, "-O", keep});
        // A file that fails to compress does not change the exit code; the failure is told by the
        // report line.
        EXPECT_EQ(0, fail.code) << input;
        EXPECT_NE(std::string::npos, fail.out.find("Compress fail : " + keep + "\n")) << input << fail.out;
        struct stat after{};
        ::stat(keep.c_str(), &after);
        EXPECT_EQ("untouched", ReadAll(keep)) << input;
        // Catches a rewrite that left the same content, which the comparison before it would miss.
        EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec) << input;
    }
    Outcome op = RunProgram({"-F", bad, "-O", keep});
    // Matched letter for letter, with the spelling and the space before the newline as the script
    // prints them.
    EXPECT_NE(std::string::npos, op.out.find("Script Error: syntex error: mismatch () : expected ) \n")) << op.out;
    WriteAll(bad, "a &&= b;\n");
    EXPECT_NE(std::string::npos, RunProgram({"-F", bad, "-O", keep}).out.find("Compress fail : " + keep));

    // An output that cannot be written is a failure too.
    ::mkdir((dir.path + "/taken.js").c_str(), 0700);
    EXPECT_EQ("Compress fail : " + dir.path + "/taken.js\n", RunProgram({"-F", a, "-O", dir.path + "/taken.js"}).out);

    // A bare name is read from and written to the program's folder.
    std::string program = LUMMINIFY_PROGRAM;
    // Keeps the trailing slash, so "/opt/bin/lumminify" would give "/opt/bin/" and a name can be
    // appended directly.
    std::string folder = program.substr(0, program.rfind('/') + 1);
    // The process id keeps test runs going on at the same time from using each other's files in
    // this shared folder.
    const std::string name = "lumminify-bare-" + std::to_string(::getpid());
    WriteAll(folder + name + ".js", "var q = 1\n");
    Outcome bare = RunProgram({"-F", name + ".js", "-O", name + ".out.js"});
    EXPECT_EQ("Compress completed : " + folder + name + ".out.js\n", bare.out);
    EXPECT_EQ("var q=1;", ReadAll(folder + name + ".out.js"));
    // This folder is not a TempDir, so the two files have to be removed by hand.
    std::remove((folder + name + ".js").c_str());
    std::remove((folder + name + ".out.js").c_str());
}

// A stand-in for the IDE: a socket in a private folder that answers every
// record and keeps its bytes.
class ReportSocket {
public:
    // The socket is listening before the constructor returns, so a program started afterwards can
    // connect at once.
    explicit ReportSocket(const std::string& runtime, int window)
    {
        ::mkdir((runtime + "/lumetra").c_str(), 0700);
        path = runtime + "/lumetra/host-" + std::to_string(window) + ".sock";
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // sun_path is a short fixed array; copying one byte less than its size into the zeroed
        // structure keeps the terminator.
        std::strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(fd, 8);
        // Comes last, because Serve uses fd as soon as the thread runs.
        worker = std::thread([this] { Serve(); });
    }
    // Shutting the socket down wakes a thread still blocked in accept, which then returns. The
    // join must come before the thread member is destroyed, or the process would be terminated;
    // joinable is false when the test has joined already.
    ~ReportSocket()
    {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        if (worker.joinable())
            worker.join();
    }
    // The outer loop takes one connection after another, the inner one reads records from it until
    // the peer closes or sends the end record.
    void Serve()
    {
        for (;;) {
            int peer = ::accept(fd, nullptr, nullptr);
            if (peer < 0)
                return;
            for (;;) {
                std::vector<uint8_t> record(4 + 4636);
                size_t got = 0;
                // A stream may deliver a record in pieces, so it reads on until 4 + 4636 bytes are
                // there.
                while (got < record.size()) {
                    ssize_t n = ::read(peer, record.data() + got, record.size() - got);
                    if (n <= 0)
                        break;
                    got += size_t(n);
                }
                // The peer closed before a full record arrived; the part is dropped.
                if (got < record.size())
                    break;
                records.push_back(record);
                uint32_t answer = 1;
                if (::write(peer, &answer, 4) != 4)
                    break;
                // The kind of record lies at offset 4632 of the body, behind the 4 bytes in front;
                // 255 marks the end.
                bool end = record[4 + 4632] == 255;
                if (end)
                    break;
            }
            ::close(peer);
            if (!records.empty() && records.back()[4 + 4632] == 255)
                return;
        }
    }
    std::string path;
    int fd = -1;
    std::thread worker;
    // Filled by the worker without a lock, so read it after the thread has been joined.
    std::vector<std::vector<uint8_t>> records;
};

// memcpy reads the four bytes at any offset without an alignment rule, in the machine's own byte
// order.
uint32_t Word(const std::vector<uint8_t>& r, size_t offset)
{
    uint32_t v;
    std::memcpy(&v, r.data() + offset, 4);
    return v;
}
// The count is in UTF-16 units, so 9 units take 18 bytes; offset and count must stay inside the
// record.
std::string Units(const std::vector<uint8_t>& r, size_t offset, size_t count)
{
    std::u16string text(count, u'\0');
    std::memcpy(text.data(), r.data() + offset, count * 2);
    return Utf8(text);
}

TEST(MinifyReports, ResultsAndEndProcessReachTheSocket)
{
    TempDir dir;
    ::chmod(dir.path.c_str(), 0700);
    const std::string a = dir.path + "/a.js", bad = dir.path + "/bad.js";
    WriteAll(a, "var a = 1\n");
    WriteAll(bad, "x = (\n");
    // The number must equal the -Q value below, as it is part of the socket's name, host-41.sock.
    ReportSocket ide(dir.path, 41);
    Outcome run = RunProgram({"-F", a + ";" + bad, "-O", dir.path + "/o1.js;" + dir.path + "/o2.js", "-Q", "41"},
                             "LANG=C XDG_RUNTIME_DIR=" + dir.path);
    // Returns once the end record has been served; from then on the records can be read.
    ide.worker.join();
    EXPECT_EQ(0, run.code);
    // The script's own print stays on the console; results do not.
    EXPECT_EQ(0u, run.out.find("Script Error: ")) << run.out;
    EXPECT_EQ(std::string::npos, run.out.find("Compress")) << run.out;
    // An assertion that stops the test, since the loop indexes three records.
    ASSERT_EQ(3u, ide.records.size());
    const std::string texts[] = {"Compress completed : " + dir.path + "/o1.js",
                                 "Compress fail : " + dir.path + "/o2.js", "EndProcess"};
    for (size_t i = 0; i < 3; i++) {
        std::vector<uint8_t> r(ide.records[i].begin() + 4, ide.records[i].end());
        EXPECT_EQ(102u, Word(ide.records[i], 0));
        EXPECT_NE(0u, Word(r, 0));
        EXPECT_EQ(997u, Word(r, 4));
        EXPECT_EQ(10u, Word(r, 8));
        EXPECT_EQ("lumminify", Units(r, 12, 9));
        // The stored length counts the terminating zero: "EndProcess" has 10 characters and gives
        // 11.
        EXPECT_EQ(texts[i].size() + 1, Word(r, 532));
        EXPECT_EQ(texts[i], Units(r, 536, texts[i].size()));
        EXPECT_EQ(i == 2 ? 255u : 3u, Word(r, 4632));
    }
}

TEST(MinifyReports, AnOpenFolderIsRefusedAndReportsStayOnTheConsole)
{
    TempDir dir;
    const std::string a = dir.path + "/a.js";
    WriteAll(a, "var a = 1\n");
    ::mkdir((dir.path + "/lumetra").c_str(), 0777);
    ::chmod((dir.path + "/lumetra").c_str(), 0777);
    Outcome run = RunProgram({"-F", a, "-O", dir.path + "/o.js", "-Q", "5"}, "LANG=C XDG_RUNTIME_DIR=" + dir.path);
    EXPECT_EQ(0, run.code);
    // The refusal is printed once on standard output, and the result line follows where it would
    // have gone without -Q.
    EXPECT_EQ("lumminify: reports stay on the console: the IDE socket was refused (its folder is not private to "
              "this user)\nCompress completed : " + dir.path + "/o.js\n", run.out);
}

TEST(MinifyReports, RecordBytes)
{
    std::vector<uint8_t> r = Cy_MinifyHost::MakeRecordBytes(u"Compress completed : x.js\n", 3);
    ASSERT_EQ(4636u, r.size());
    EXPECT_EQ(uint32_t(::getpid()), Word(r, 0));
    EXPECT_EQ(997u, Word(r, 4));
    EXPECT_EQ(10u, Word(r, 8));
    EXPECT_EQ("lumminify", Units(r, 12, 9));
    // The text has 25 units without its newline, plus the terminator. The next check but one reads
    // that terminator at 536 + 25 * 2.
    EXPECT_EQ(26u, Word(r, 532));
    EXPECT_EQ("Compress completed : x.js", Units(r, 536, 25));
    EXPECT_EQ(0u, Word(r, 536 + 50));
    EXPECT_EQ(3u, Word(r, 4632));
    std::vector<uint8_t> end = Cy_MinifyHost::MakeRecordBytes(u"EndProcess", 255);
    EXPECT_EQ(11u, Word(end, 532));
    EXPECT_EQ(255u, Word(end, 4632));
    // A single trailing newline is dropped: "a\n\n" keeps one, so the length is 2 plus the
    // terminator.
    std::vector<uint8_t> two = Cy_MinifyHost::MakeRecordBytes(u"a\n\n", 3);
    EXPECT_EQ(3u, Word(two, 532));
    std::vector<uint8_t> lng = Cy_MinifyHost::MakeRecordBytes(std::u16string(5000, u'x'), 3);
    // A long text is cut to 2047 units and a terminator. These fill 4096 bytes from offset 536 and
    // end at 4632, right where the kind begins.
    EXPECT_EQ(2048u, Word(lng, 532));
    EXPECT_EQ(0u, lng[536 + 2047 * 2]);
}

}  // namespace
}  // namespace lumrt
