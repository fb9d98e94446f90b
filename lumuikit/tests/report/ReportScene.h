// A scene for the report tests: a top-level owner window that logs every
// WM_NOTIFY the report sends (code and the record's row, item and column)
// and a report control inside it, on a clean headless layer.
#pragma once

#include "lumuikit/report/CXTPReportControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace report_scene {

struct Heard {
    UINT code = 0;
    CXTPReportRow* row = nullptr;
    CXTPReportRecordItem* item = nullptr;
    CXTPReportColumn* column = nullptr;
    CXTPReportInplaceButton* button = nullptr;
};

class Scene {
public:
    Scene(int width = 400, int height = 300);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    CXTPReportControl& Report() { return *m_report; }
    HWND Owner() const { return m_owner; }
    std::vector<Heard> heard;
    // Answers WM_NOTIFY (0 when unset).
    std::function<LRESULT(NMHDR*)> answer;
    size_t Count(UINT code) const;
    // The notifications of one code, in order.
    std::vector<Heard> Of(UINT code) const;

    // Columns of text items, then records of one text item each column
    // ("r<row>c<column>").
    void Fill(int columns, int records);
    // Client point of a cell's middle (or x pixels in from its left).
    POINT CellPoint(int row, int columnPosition, int x = -1);

private:
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_owner = nullptr;
    std::unique_ptr<CXTPReportControl> m_report;
};

void Pump();
void ClickAt(HWND hwnd, POINT client, UINT modifiers = 0);
void DoubleClickAt(HWND hwnd, POINT client);
void Type(const std::u16string& text);
void Press(UINT key);

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace report_scene
