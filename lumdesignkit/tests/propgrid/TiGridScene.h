// A property grid in a headless window for the tests: an owner that logs
// every notification (code, lParam) and answers from a script, and the
// grid as its child. The owner answers -1 (not handled) to the codes that
// ask whether it consumes a key (4, 15, 16) unless scripted, 0 otherwise.
#pragma once

#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lummfc/window/CWnd.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct TiGridHeard {
    WPARAM code;
    LPARAM param;
};

class TiGridOwner : public CWnd {
public:
    std::vector<TiGridHeard> heard;
    std::map<WPARAM, LRESULT> answers;
    // Runs inside the notification, after it is logged.
    std::function<void(WPARAM, LPARAM)> during;
    std::vector<LPARAM> Params(WPARAM code) const;
    int Count(WPARAM code) const { return static_cast<int>(Params(code).size()); }

protected:
    LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()
};

class TiGridScene {
public:
    TiGridScene();
    ~TiGridScene();
    TiGridScene(const TiGridScene&) = delete;
    TiGridScene& operator=(const TiGridScene&) = delete;

    // A plain row under the category (made on first use).
    CTiPropGridItem* AddRow(const char16_t* caption, int category = TI_CATEGORY_MISC);
    // Takes the queued messages, pre-translation first as the IDE's pump does.
    static void Pump();
    static void Press(UINT key);
    static void Type(const std::u16string& text);
    // A file's bytes (empty when it cannot be read), for pictures.
    static std::string FileBytes(const std::string& path);
    // The grid's headless picture against fixtures/propgrid/<name>
    // (LUM_UPDATE_PICTURES=1 writes the reference anew).
    void ExpectPicture(const std::string& name);
    // The same for any window (a popup) as the screen shows it.
    static void ExpectWindowPicture(HWND window, const std::string& name);
    // Clicks the row's value and selects its whole text in the editor.
    void EditRow(CXTPPropertyGridItem* row);
    // Opens the row's editor, replaces its text by typing and presses Enter.
    void EnterText(CXTPPropertyGridItem* row, const std::u16string& text);

    TiGridOwner owner;
    CTiPropGrid grid;
};
