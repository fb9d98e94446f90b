// What the generation unit tests share: a project folder and an output
// folder of their own, the run's options over them (root, output, project
// "app"), the linked-in templates and a log file, and readers of the log
// and of the result files.
#pragma once

#include "lumemit/driver/EmitOptions.h"
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/templates/Templates.h"
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace UnitsTestSupport {

inline Cy_XString X(const std::string& text) { return Cy_XString(text.c_str(), int(text.size())); }
inline std::string S(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }

class UnitRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        EmitTestSupport::ResetGenerator();
        ASSERT_EQ(lumemit::CreateTemplates(), 1);
        root = m_folder / "proj";
        output = m_folder / "out";
        m_log = m_folder / "run.log";
        std::filesystem::create_directories(root);
        lumemit::EmitOptions& options = lumemit::MutableOptions();
        options.rootFolder = X(root + "/");
        options.outputFolder = X(output);
        options.projectName = "app";
        options.applicationPath = X(root + "/app.jadl");
        StartLog();
    }
    void TearDown() override { EmitTestSupport::ResetGenerator(); }

    // A fresh log file from here on.
    void StartLog()
    {
        std::filesystem::remove(m_log);
        lumemit::SetLogTarget(0, X(m_log));
        lumemit::EnableLogFile();
    }
    std::string Log() const
    {
        std::error_code error;
        return std::filesystem::exists(m_log, error) ? EmitTestSupport::ReadWholeFile(m_log) : std::string();
    }
    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        const std::string path = root + "/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EmitTestSupport::WriteWholeFile(path, bytes);
        return path;
    }
    // A result file's text behind its byte-order mark ("<missing>" when
    // it is not there or has none).
    std::string Result(const std::string& relative) const
    {
        const std::string path = output + "/" + relative;
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            return "<missing>";
        const std::string bytes = EmitTestSupport::ReadWholeFile(path);
        return bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : "<no mark>";
    }
    // The result files the log says were saved, in order, relative to
    // the output folder.
    std::vector<std::string> SavedFiles() const
    {
        const std::string marker = "    Save a Result File : " + output + "/";
        std::vector<std::string> names;
        const std::string log = Log();
        for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
            const size_t start = at + marker.size();
            names.push_back(log.substr(start, log.find('\n', start) - start));
        }
        return names;
    }
    // The regular files below the output folder, relative, sorted.
    std::vector<std::string> FilesOnDisk() const
    {
        std::vector<std::string> names;
        std::error_code error;
        if (std::filesystem::exists(output, error))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(output))
                if (entry.is_regular_file())
                    names.push_back(std::filesystem::relative(entry.path(), output).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    lumemit::GenerationContext& context = lumemit::TheContext();
    EmitTestSupport::TempFolder m_folder;
    std::string root;
    std::string output;
    std::string m_log;
};

}  // namespace UnitsTestSupport
