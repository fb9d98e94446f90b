// What the generator's tests share: a fresh temporary folder, a report
// host that records what the generator sends to its socket, the reset of
// the generator's process-wide state, and a run of the program itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace EmitTestSupport {

// A folder of its own below the system's temporary folder, removed after.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(const std::string& relative) const { return (m_path / relative).string(); }

private:
    std::filesystem::path m_path;
};

// One record as it arrived: its data word and its 4636 bytes.
struct ArrivedRecord {
    uint32_t dataWord = 0;
    std::vector<uint8_t> bytes;

    uint32_t Word(size_t offset) const;
    // The text field's units (length field minus 1, or 2048 for a piece).
    std::u16string Text() const;
    std::string TextUtf8() const;
};

// A host on XDG_RUNTIME_DIR/lumetra/host-<number>.sock (XDG_RUNTIME_DIR
// pointing into a private temporary folder for the host's life), taking
// any number of connections and answering every record.
class ReportHost {
public:
    explicit ReportHost(uint64_t number, bool answer = true);
    ~ReportHost();
    ReportHost(const ReportHost&) = delete;
    ReportHost& operator=(const ReportHost&) = delete;
    // Stops the host and hands over what arrived, in order.
    std::vector<ArrivedRecord> Stop();
    const std::string& RuntimeFolder() const { return m_runtime; }

private:
    void Serve();
    void ServePeer(int peer);

    bool m_answer;
    TempFolder m_folder;
    std::string m_runtime;
    std::string m_socketPath;
    std::string m_savedRuntime;
    bool m_hadRuntime = false;
    int m_listener = -1;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<ArrivedRecord> m_arrived;
    bool m_stopped = false;
};

// The log lines a run sent: pieces joined, one text per line, the end
// record as "<end>".
std::vector<std::string> JoinLines(const std::vector<ArrivedRecord>& records);

// Puts the generator's process-wide state (options, log, context,
// templates) back to its start.
void ResetGenerator();

// Runs the program with the arguments and the environment changes (a
// value of "\x01" unsets the variable); its standard output and error and
// its exit code.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
    std::string errors;
};
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment);
// The same for another program, named by its path; started in folder
// when one is given, else in the test's own.
ProgramRun RunProgramAt(const std::string& program, const std::vector<std::string>& arguments,
                        const std::map<std::string, std::string>& environment, const std::string& folder = "");

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

// The path with links and dots resolved; as given when it does not exist.
std::string AbsolutePath(const std::string& path);
// The files below a folder, as sorted names relative to it.
std::vector<std::string> FilesBelow(const std::filesystem::path& root);
// What a shell command prints on its standard output; succeeded tells
// whether it ended with 0.
std::string CommandOutput(const std::string& command, bool& succeeded);

}  // namespace EmitTestSupport
