// A scene for the tree-list control's tests: an owner window that logs
// every WM_NOTIFY the controls inside it send (code, item, column or
// source) and answers them through a hook, with one or two CTreeListCtrl
// children, on a clean headless layer; pixel reading and pictures of the
// owner with the control's pop-ups laid over it.
#pragma once

#include "lumdesignkit/controls/treelist/CTreeListCtrl.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace ti_treelist_scene {

struct Heard {
    HWND from = nullptr;
    int code = 0;
    CTreeListItem* item = nullptr;
    int column = 0;
    CTreeListCtrl* source = nullptr;
    bool operator==(const Heard&) const = default;
};

// Which codes carry the drop record.
bool IsDropCode(int code);

class Scene {
public:
    // One control at (10, 10) of the given size; `second` adds another to
    // its right.
    explicit Scene(DWORD style, int width = 300, int height = 200, bool second = false,
                   DWORD windowStyle = WS_CHILD | WS_VISIBLE);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    CTreeListCtrl& List() { return *m_list; }
    CTreeListCtrl& Other() { return *m_other; }
    HWND Owner() const { return m_ownerWindow.m_hWnd; }
    CWnd& OwnerWnd() { return m_ownerWindow; }

    std::vector<Heard> heard;
    std::function<LRESULT(const Heard&)> answer;
    // The codes heard, as "-450 -451".
    std::string Codes() const;

    // Two text columns "Name" (120) and "Value" (100), both editable (kind 1).
    void AddColumns(CTreeListCtrl& list);
    // Client point at the middle of a cell's text part.
    CPoint CellPoint(CTreeListCtrl& list, CTreeListItem* item, int column);

private:
    class OwnerWindow : public CWnd {
    public:
        explicit OwnerWindow(Scene* scene) : m_scene(scene) {}
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    private:
        Scene* m_scene;
    };
    OwnerWindow m_ownerWindow{this};
    std::unique_ptr<CTreeListCtrl> m_list;
    std::unique_ptr<CTreeListCtrl> m_other;
};

// One column "A" of the given width and `count` rows "row", inserted under
// a held redraw; and the page of the vertical bar (rows a page shows).
void FillRows(CTreeListCtrl& list, int count, int columnWidth);
int VerticalPage(CTreeListCtrl& list);

void Pump();
void ClickAt(HWND hwnd, CPoint client, UINT modifiers = 0);
void DoubleClickAt(HWND hwnd, CPoint client);
void Press(UINT key, UINT modifiers = 0);
void Type(const std::u16string& text);
void MoveTo(HWND hwnd, CPoint client);

// The window's picture with the given pop-ups laid over it.
plat::headless::Image Picture(HWND window, std::initializer_list<HWND> popups = {});
// A pixel of a picture as 0x00BBGGRR, at client coordinates of `of` in
// the picture of `window`.
COLORREF PixelAt(const plat::headless::Image& image, HWND window, HWND of, int x, int y);
// Compares with tests/scenes/treelist/<name>.png (LUM_UPDATE_REFERENCES=1
// writes it); a differing picture is kept in the temporary folder.
void ExpectTreeListPicture(const std::string& name, HWND window, std::initializer_list<HWND> popups = {});

class TiTreeListTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace ti_treelist_scene
