// The control's store of rows: blocks of plain rows handed out in order
// and freed all at once when the rows are rebuilt, so Populate makes a
// hundred thousand rows with a few dozen allocations. Child-row lists are
// kept here too, for the rows whose records have children.
#pragma once

#include "lumuikit/report/CXTPReportRow.h"

#include <memory>
#include <vector>

class CXTPReportRowStore {
public:
    CXTPReportRow* Make()
    {
        if (m_used == kBlockRows || m_blocks.empty()) {
            m_blocks.push_back(std::make_unique<CXTPReportRow[]>(kBlockRows));
            m_used = 0;
        }
        return &m_blocks.back()[m_used++];
    }
    CXTPReportRows* MakeList()
    {
        m_lists.push_back(std::make_unique<CXTPReportRows>());
        return m_lists.back().get();
    }
    void Clear()
    {
        m_blocks.clear();
        m_lists.clear();
        m_used = 0;
    }

private:
    static constexpr size_t kBlockRows = 4096;
    std::vector<std::unique_ptr<CXTPReportRow[]>> m_blocks;
    std::vector<std::unique_ptr<CXTPReportRows>> m_lists;
    size_t m_used = 0;
};
