// HarvestFileList: what the check-in, check-out and add dialogs list of
// the paths they are offered, and the rule of their Diff button.
#pragma once
#include <string>
#include <vector>

namespace lumvcsharvest {

class CHarvestProc;

class HarvestFileList {
public:
    enum class Kind { CheckIn, Remove, CheckOut, Add };

    // The offered paths a dialog of this kind lists, in their order: those
    // checked out for check-in; checked out or in for removal; every one
    // for check-out; those not under Harvest for adding. Only paths inside
    // the project folder are listed.
    static std::vector<std::string> Listed(CHarvestProc& proc, Kind kind, const std::vector<std::string>& offered);

    // Diff compares one row: enabled while exactly one row is selected,
    // remembering that row; -1 for none.
    void RowsListed(int count)
    {
        m_diffEnabled = count == 1;
        if (count != 1)
            m_diffItem = -1;
    }
    void RowChanged(int row, int selected)
    {
        m_diffEnabled = selected == 1;
        if (m_diffEnabled)
            m_diffItem = row;
    }
    bool DiffEnabled() const { return m_diffEnabled; }
    int DiffItem() const { return m_diffItem; }

private:
    bool m_diffEnabled = true;
    int m_diffItem = -1;
};

}  // namespace lumvcsharvest
