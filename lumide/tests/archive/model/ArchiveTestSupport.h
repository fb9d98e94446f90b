// Test helpers of the archive makers: a scratch folder that removes
// itself, file bytes in and out, a recording reporter with scripted
// answers, and the output of an outside program (unzip, zipinfo).
#pragma once

#include "lumide/archive/model/ArchiveBuild.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace archive_test {

class Scratch {
public:
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumarchiveXXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~Scratch()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }

private:
    std::string m_path;
};

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The standard output of a shell command.
inline std::string Shell(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        pclose(pipe);
    }
    return output;
}

inline std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

struct Shown {
    lumide::archive::BoxIcon icon;
    std::string caption, text;
};

struct RecordingReporter : lumide::archive::ArchiveReporter {
    int Box(lumide::archive::BoxIcon icon, const std::string& caption, const std::string& text) override
    {
        boxes.push_back({icon, caption, text});
        if (answers.empty())
            return icon == lumide::archive::BoxIcon::Question ? lumide::archive::kAnswerYes : lumide::archive::kAnswerOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void OutputLine(int kind, const std::string& text) override { lines.emplace_back(kind, text); }
    std::deque<int> answers;
    std::vector<Shown> boxes;
    std::vector<std::pair<int, std::string>> lines;
};

}  // namespace archive_test
