// The find and bookmark tests' scene: a scratch folder of files, the
// registry pointed into it, an output that keeps the pane's text, and a
// code editor on a window of its own.
#pragma once

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/find/FindSearch.h"
#include "lummfc/controls/CStatic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace find_test {

// The pane's text as the output pane shows it: each line ended with a line
// feed unless it has one.
class PaneText : public lumide::find::FindOutput {
public:
    void AddLine(std::string_view line) override
    {
        text.append(line);
        if (line.empty() || line.back() != '\n')
            text += '\n';
    }
    std::string text;
};

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;

private:
    std::string m_oldConfig;
    bool m_hadConfig = false;
};

// A code editor with text, on a popup window of its own.
class Editor {
public:
    Editor();
    ~Editor();
    CLumcodeedit editor;

private:
    CStatic m_holder;
};

}  // namespace find_test
