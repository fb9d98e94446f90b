// A scripted build host for the build core's tests: the project and the
// settings are fields, message boxes are answered from a queue and
// recorded, output lines are recorded. Also a scratch folder that removes
// itself and small file helpers.
#pragma once

#include "lumide/build/core/BuildHost.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lumide::build::test {

struct ShownBox {
    BoxKind kind;
    std::string title, text;
};

class ScriptedHost : public BuildHost {
public:
    std::string installFolder, projectFile, projectFolder, activeApplication, defaultOutput, themeFolder;
    std::string exportFolder;
    std::vector<ThemeFolderChild> themeChildren;
    std::map<std::string, std::string> options, settings;
    bool chooseOk = false;
    std::string chosenFolder;
    int saveModifiedAnswer = 1;
    int saveModifiedCalls = 0;
    std::function<void()> onSaveModified;  // what the save does meanwhile
    bool generateOnSave = true;
    std::deque<int> answers;  // box answers in order; kBoxOk when empty
    std::vector<ShownBox> boxes;
    std::vector<std::pair<int, std::string>> lines;
    uint64_t reportNumber = 4242;
    std::string searchPath;

    std::string InstallFolder() override { return installFolder; }
    std::string ProjectFilePath() override { return projectFile; }
    std::string ProjectFolder() override { return projectFolder; }
    std::string ActiveApplicationPath() override { return activeApplication; }
    std::vector<ThemeFolderChild> ActiveThemeFolder() override { return themeChildren; }
    std::string ProjectOption(const std::string& key) override { return options[key]; }
    bool SetProjectOption(const std::string& key, const std::string& value) override
    {
        options[key] = value;
        return true;
    }
    std::string Setting(const std::string& key) override { return settings[key]; }
    std::string DefaultOutputFolder() override { return defaultOutput; }
    bool ChooseOutputFolder(std::string& folder) override
    {
        boxes.push_back({BoxKind::Information, "OutputPath", ""});
        folder = chosenFolder;
        return chooseOk;
    }
    std::string ExportFolder() override { return exportFolder.empty() ? BuildHost::ExportFolder() : exportFolder; }
    std::string ThemeFolder() override { return themeFolder; }
    void AddOutputLine(int kind, const std::string& text) override { lines.emplace_back(kind, text); }
    int MessageBox(BoxKind kind, const std::string& title, const std::string& text) override
    {
        boxes.push_back({kind, title, text});
        if (answers.empty())
            return kBoxOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int SaveModified(int, int, int, int) override
    {
        ++saveModifiedCalls;
        if (onSaveModified)
            onSaveModified();
        return saveModifiedAnswer;
    }
    bool GenerateOnSave() override { return generateOnSave; }
    uint64_t ReportNumber() override { return reportNumber; }
    const std::string* SearchPath() override { return searchPath.empty() ? nullptr : &searchPath; }
};

// A folder under the system's temporary folder, removed with its contents.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return m_path; }
    // path relative to the folder, its folders made.
    std::string Write(const std::string& relative, const std::string& bytes) const;

private:
    std::string m_path;
};

std::string ReadFileBytes(const std::string& path);
// The arguments the argument recorder installed at program wrote.
std::vector<std::string> RecordedArguments(const std::string& program);
// The recorder copied to path (made executable).
void InstallRecorder(const std::string& path);
// Runs a command through /usr/bin/env with the arguments; its standard
// output, and the exit code.
std::string RunTool(const std::vector<std::string>& args, int* exitCode = nullptr);

}  // namespace lumide::build::test
