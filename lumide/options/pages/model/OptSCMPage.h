// The Source Control page model: the adaptor choice ("Not Used." first,
// then the tools the manager found) and the option rows of the chosen
// adaptor, stored into COptSCM and handed to the adaptor on OK.
#pragma once

#include "lumide/options/pages/model/OptionsPageModel.h"
#include "lumide/options/pages/model/ScmChoice.h"

#include <vector>

namespace lumide::optpages {

inline constexpr const char* kScmNotUsed = "Not Used.";

// One row of the options grid.
struct ScmOptionRow {
    enum class Kind { Boolean, Text, File };
    std::string caption;
    Kind kind = Kind::Text;
    std::string value;  // "True" or "False" for a Boolean row
};

class OptSCMPage : public OptionsPageModel {
public:
    OptSCMPage(OptionsPagesSite& site, ScmChoice& choice) : m_site(site), m_choice(choice) {}
    void Load() override;
    // 1 when the adaptor choice changed on the page.
    int SaveOptions() override;

    // The user picks entry index of the combo.
    void SelectTool(int index);
    // The file row's browse result: a command template whose first
    // placeholder is the chosen program, the other two left for the
    // adaptor to fill with file paths.
    void BrowseFile(int row, const std::string& path);
    static std::string CommandTemplate(const std::string& path);

    std::vector<std::string> tools;  // combo 1087
    int selectedTool = 0;
    std::vector<ScmOptionRow> rows;
    int selectedRow = -1;
    bool changed = false;

private:
    void BuildRows();

    OptionsPagesSite& m_site;
    ScmChoice& m_choice;
};

}  // namespace lumide::optpages
