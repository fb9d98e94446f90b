// The native side of lumminify apart from V8: the job the command line
// asks for, the folder search, the usage text, and the reports that go to
// the console or, under -Q, to the IDE's report socket.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumrt {

// What the option parser fills in.
struct Cy_MinifyJob {
    enum : int { modeFiles = 1, modeFolder = 16 };
    int mode = 0;
    std::vector<std::u16string> inputs;
    std::vector<std::u16string> outputs;
    // Handed to main unchanged, in command-line order.
    std::vector<std::u16string> passThrough;
    bool shrinkSeen = false;
    bool ignoreEvalSeen = false;
    bool windowSet = false;
    long long window = 0;
};

class Cy_MinifyHost {
public:
    // The process's exit codes.
    enum : int { exitOk = 0, exitFailed = 1, exitUsage = 2 };
    // The most files and folder levels a -P search takes.
    static constexpr int kMaxSearchDepth = 32;
    static constexpr size_t kMaxSearchFiles = 100000;
    // The longest report text one record carries.
    static constexpr size_t kMaxReportUnits = 2047;

    // Blocks 4003 to 4011 in the language of a country code
    // (plat::UserCountryCode: 82 Korean, 81 Japanese, else English), each line ended by a line feed.
    static std::u16string UsageText(int country);

    // Walks the arguments after the program path; false means usage.
    static bool ParseOptions(const std::vector<std::u16string>& args, Cy_MinifyJob& job);
    // The checks after parsing, the -P search and the output folders;
    // false means usage.
    static bool CheckAndExpand(Cy_MinifyJob& job);
    // Script files under folder, as "/"-separated paths relative to it with
    // a leading "/", in listing order; links are not followed. False when
    // the search passed its depth or file cap.
    static bool SearchFolder(const std::u16string& folder, std::vector<std::u16string>& out);
    // The report socket for -Q N.
    static std::string SocketPath(long long window);

    explicit Cy_MinifyHost(int country) : m_country(country) {}
    // A result line: on the console as it is, or as one record (level 3)
    // with one trailing line feed removed.
    void Report(const std::u16string& text);
    // The last record (level 255), only under -Q.
    void EndProcess();
    void SetWindow(long long window) { m_window = window; }
    void PrintUsage() const;
    // The record bytes of one report.
    static std::vector<uint8_t> MakeRecordBytes(const std::u16string& text, int level);

private:
    void Send(const std::u16string& text, int level);

    int m_country;
    long long m_window = 0;
};

// UTF-8 text to standard output, written whole.
void MinifyWriteConsole(const std::string& utf8);

}  // namespace lumrt
