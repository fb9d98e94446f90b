// A scene for the IDE report control's tests: an owner window that logs
// every WM_NOTIFY the control sends (code, row, item and column) and the
// owner messages of read-only lists, and a CTiReportControl of a chosen
// kind inside it, on a clean headless layer.
#pragma once

#include "lumdesignkit/controls/report/CTiReportControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ti_report_scene {

struct Heard {
    UINT code = 0;  // a WM_NOTIFY code, or the owner message (9024, 9025)
    CXTPReportRow* row = nullptr;
    CXTPReportRecordItem* item = nullptr;
    CXTPReportColumn* column = nullptr;
    LPARAM lParam = 0;
};

class Scene {
public:
    explicit Scene(int kind, int width = 480, int height = 300);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    CTiReportControl& Report() { return *m_report; }
    HWND Owner() const { return m_owner; }
    std::vector<Heard> heard;
    // Answers WM_NOTIFY (0 when unset).
    std::function<LRESULT(NMHDR*)> answer;
    size_t Count(UINT code) const;
    std::vector<Heard> Of(UINT code) const;
    // The codes heard, as "-57 -57 9025" (negative codes signed).
    std::string Codes() const;

    // Client point of a cell's middle (row index, kit column position).
    POINT CellPoint(int row, int position);
    POINT HeaderPoint(int position);

    // What the owner window hears; false hands the message on.
    bool Hear(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    // A framework window, as the IDE's frames are: it reflects the drawing
    // of the pop-ups it owns to them.
    class OwnerWindow : public CWnd {
    public:
        explicit OwnerWindow(Scene* scene) : m_scene(scene) {}
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    private:
        Scene* m_scene;
    };
    OwnerWindow m_ownerWindow{this};
    HWND m_owner = nullptr;
    std::unique_ptr<CTiReportControl> m_report;
};

void Pump();
void ClickAt(HWND hwnd, POINT client, UINT modifiers = 0);
void RightClickAt(HWND hwnd, POINT client);
void DoubleClickAt(HWND hwnd, POINT client);
void Press(UINT key, UINT modifiers = 0);
void Type(const std::u16string& text);
// Puts the text on the clipboard as CF_UNICODETEXT; reads it back.
void SetClipboardText(const std::u16string& text);
std::u16string ClipboardText();

// The picture of the window with the given pop-ups laid over it at their
// places, written as PNG and compared byte for byte with the reference
// tests/scenes/report/<name>.png (LUM_UPDATE_REFERENCES=1 writes the
// references from this run; look at them before committing them). A
// differing picture is kept in the temporary folder.
void ExpectPicture(const std::string& name, HWND window, std::initializer_list<HWND> popups = {});

class TiReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace ti_report_scene
