// OutputPath: the rules of the one-folder question the IDE asks in three
// modes, without its window:
//   0  the generate path, asked when the generator is to run and none is
//      set; stored (with "Save in Options") as the IDE's "outputpath"
//   1  the component library path, stored as the project's "baselibpath"
//   2  the folder of the compressed scripts, always stored as the
//      project's "compresspath"; never the project's own generate folder
// The folder typed is made when missing; what is stored and the boxes go
// through the host.
#pragma once

#include <string>

namespace lumide::dialogs {

class OutputPathHost {
public:
    virtual ~OutputPathHost() = default;
    // The IDE's generate path ("outputpath").
    virtual std::string GeneratePath() = 0;
    // The open project file's path.
    virtual std::string ProjectFilePath() = 0;
    // An attribute of the project environment's Options element, "" when
    // missing; a write saves the environment file (false when that failed).
    virtual std::string ProjectOption(const std::string& key) = 0;
    virtual bool SetProjectOption(const std::string& key, const std::string& value) = 0;
    // The generate path stored and the configuration file saved; false
    // when the save failed.
    virtual bool SetGeneratePath(const std::string& folder) = 0;
    // The configuration file's and the environment file's paths, named by
    // a failed save's output line.
    virtual std::string ConfigurationFilePath() = 0;
    virtual std::string EnvironmentFilePath() = 0;
    // A line of the output pane (its string id and text).
    virtual void AddOutputLine(int stringId, const std::string& text) = 0;
    // An error box (title "Error", the error icon).
    virtual void ShowError(const std::string& text) = 0;
};

class OutputPath {
public:
    static constexpr int kIdsFailToSaveFile = 16557;
    static constexpr int kIdsWorkingFolderRefused = 16571;

    OutputPath(OutputPathHost& host, int mode) : m_host(host), m_mode(mode) {}

    int Mode() const { return m_mode; }
    std::string Caption() const;
    std::string Prompt() const;
    // The edit's first text: the stored "compresspath" in mode 2.
    std::string InitialText() const;
    // Mode 2 always stores: its "Save in Options" is hidden.
    bool ShowsSaveInOptions() const { return m_mode != 2; }
    static bool CanAccept(const std::string& text) { return !text.empty(); }

    // OK over the typed folder: true when it was accepted (made when
    // missing, stored when asked or in mode 2); false when it was refused
    // and the question stays open, its box shown.
    bool Accept(const std::string& folder, bool saveInOptions);
    const std::string& Chosen() const { return m_chosen; }

    // Whether the folder is the project's generate folder (the generate
    // path and the project's name), whatever its case, final slash or
    // "." and ".." parts.
    bool IsProjectGenerateFolder(const std::string& folder) const;

private:
    void Store(const std::string& folder);

    OutputPathHost& m_host;
    int m_mode;
    std::string m_chosen;
};

}  // namespace lumide::dialogs
