// The compiled-XML path dialog (429): the files saved as compiled XML and
// where each goes, as a two-column list ("Item", "Target (Path)") the user
// edits. The caller gives the target base folder, the type definition's
// path and the pairs; after OK the rows of the given pairs are the edited
// pairs (counted by the given pairs, not by the rows shown) and every
// further row an added pair. An added file's target is its path relative
// to the type definition, made absolute against the target base. Delete
// clears the selected editable cells.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lumide::build {

inline constexpr UINT kCompileXmlDialog = 429;
inline constexpr int kCompileXmlPlace = 1076;
inline constexpr int kCompileXmlAdd = 1077;
inline constexpr int kCompileXmlList = 1078;

using PathPairs = std::vector<std::pair<std::string, std::string>>;

// The target of an added file: its path relative to the type definition's
// folder, made absolute against the target base.
std::string AddedXmlTarget(const std::string& file, const std::string& typeDefinition, const std::string& targetBase);

}  // namespace lumide::build

class CDlgCompileXmlPath : public CQDResizeDialog {
public:
    explicit CDlgCompileXmlPath(CWnd* pParent = nullptr);
    ~CDlgCompileXmlPath() override;

    // Set before DoModal.
    std::string targetBase;
    std::string typeDefinition;
    lumide::build::PathPairs pairs;  // the edited pairs after OK
    lumide::build::PathPairs added;  // filled on OK

    CTiReportControl* Report() { return m_report.get(); }
    // A chosen file added as a row.
    void AddFile(const std::string& path);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnAdd();
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CTiReportControl> m_report;
    // The given pairs a row shows (the rows of given pairs come first).
    std::vector<size_t> m_shownPairs;
};
