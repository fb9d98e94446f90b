// CDlgStylePage: what the four pages of the style pane share. Each page is
// a child dialog of the pane's task panel that turns clicks and typed
// values into style value texts and writes them through the property
// pane's rows (StylePropertyRows); it never touches the object.
//
// Shared here:
//   - the colour groups (swatch, colour edit, alpha combo): picking,
//     committing the typed colour, loading, resetting and painting;
//   - the choice buttons of one enumeration: a click on the choice already
//     set removes it, any other click sets it;
//   - the keyboard: Tab on the page's last control moves to the next
//     page's colour edit, Enter applies a typed value by sending the
//     control a kill-focus then a set-focus;
//   - the three one-pixel separator lines of the border and background
//     pages (statics 6011-6013).
// Commands 1 and 2 (Enter and Escape as dialog commands) are swallowed.
#pragma once

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/resource/DialogTemplate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Cy_Enum;

class Cy_Color;

namespace lumide::style {

class StylePropertyRows;

inline constexpr int kSeparatorIds[] = {6011, 6012, 6013};
inline constexpr COLORREF kSeparatorColour = RGB(157, 159, 161);

// The colour the picker answers with (each byte 0-255).
struct PickedColour {
    int red = 255, green = 255, blue = 255, alpha = 255;
};

// The colour picker a swatch opens: the frame's pane installs the colour
// picker dialog (resource 328); this default answers with a scripted
// colour, or nothing for Cancel.
class ColourPicker {
public:
    virtual ~ColourPicker() = default;
    // The picked colour for the starting colour word (-1: none).
    virtual std::optional<PickedColour> Pick(int32_t start)
    {
        (void)start;
        return script;
    }
    std::optional<PickedColour> script;
};

// One colour group of a page and the colour row it writes.
struct ColourGroupIds {
    int swatch, edit, alpha;
    const char* property;
    const char* caption;  // "" for the property's own row
};

struct ColourGroup {
    ColourGroupIds ids;
    int red = 255, green = 255, blue = 255, alpha = 255;
    // The text page repaints its swatch from the committed text at once;
    // this is the colour painted then (-1 paints the stored bytes).
    int32_t shownWord = -1;
};

// A combo's row text; empty for no such row.
std::string ComboRowText(HWND combo, int row);

// The keyword an enumerated style value holds; empty when it is missing or
// still at its default.
std::string EnumValueName(const Cy_Enum* value);

// The items of the pages' dialog templates (dialog units): a label, a
// flat button 17 x 13, an edit 12 high, a bold section caption, a
// separator line, and a colour group's six items in one row at y.
DialogItemTemplate StyleLabel(const char16_t* text, short x, short y, short cx);
DialogItemTemplate StyleFlatButton(int id, const char16_t* text, short x, short y);
DialogItemTemplate StyleEdit(int id, short x, short y, short cx);
DialogItemTemplate StyleCaption(int id, const char16_t* text, short y);
DialogItemTemplate StyleSeparator(int id, short y);
void AddColourGroupItems(std::vector<DialogItemTemplate>& items, const ColourGroupIds& ids, short y);

}  // namespace lumide::style

class CDlgStylePage : public CDialog {
    LUM_DECLARE_DYNAMIC(CDlgStylePage)
public:
    CDlgStylePage(UINT templateId, lumide::style::StylePropertyRows& rows);
    ~CDlgStylePage() override;

    // The swatches' picker (not owned); null keeps the page's own, which
    // cancels unless scripted.
    void SetColourPicker(lumide::style::ColourPicker* picker) { m_pPicker = picker; }
    lumide::style::ColourPicker& Picker() { return m_pPicker ? *m_pPicker : m_ownPicker; }
    // What Tab on the page's last control does (the next page's colour edit).
    void SetTabOut(std::function<void()> tabOut) { m_tabOut = std::move(tabOut); }
    // The main frame's accelerator table: true when it took the key.
    void SetFrameAccelerators(std::function<bool(MSG*)> accelerators) { m_accelerators = std::move(accelerators); }
    // The colour edit the previous page's Tab moves to.
    virtual int FirstColourEditId() const { return 0; }

    const lumide::style::ColourGroup* FindColourGroup(int swatchId) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The controls by id, for the pane and the page's tests.
    std::string ItemText(int id) const;
    void SetItemText(int id, const std::string& text);
    bool IsButtonChecked(int id) const;
    void CheckButton(int id, bool checked);
    void EnableItems(std::initializer_list<int> ids, bool enable);
    bool IsItemEnabled(int id) const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;
    // A control's notification the shared parts did not take.
    virtual bool OnPageCommand(UINT id, UINT code) { (void)id, (void)code; return false; }
    // The control whose Tab leaves the page (0: none).
    virtual int LastControlId() const { return 0; }
    // Whether a key-down that is neither Tab nor Enter goes to the main
    // frame's accelerators first: every key but Delete, which the page's
    // edits keep.
    virtual bool OffersKeyToFrame(UINT key) const { return key != VK_DELETE; }

    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();

    LUM_DECLARE_MESSAGE_MAP()

    // The page's flat buttons, each bound to its id with a tooltip.
    void AddButton(int id, const char16_t* tooltip);
    CTiStyleButtonControl* Button(int id) const;

    // The colour groups.
    void AddColourGroup(const lumide::style::ColourGroupIds& ids, bool repaintOnCommit);
    void ResetColourGroup(int swatchId);
    void LoadColourGroup(int swatchId, const Cy_Color& colour);
    void EnableColourGroup(int swatchId, bool enable);

    // A choice button of a group: state 2 unchecks it and removes the
    // choice; otherwise it is checked alone in its group and written.
    void ClickChoice(int buttonId, int code, std::initializer_list<int> group, const char* property,
                     const char* caption, const char* keyword);
    void CheckOnly(int buttonId, std::initializer_list<int> group);

    lumide::style::StylePropertyRows& m_rows;

private:
    struct GroupSlot {
        lumide::style::ColourGroup group;
        bool repaintOnCommit = false;
    };
    GroupSlot* FindSlot(int id, int which);
    void PickColour(GroupSlot& slot);
    void CommitColour(GroupSlot& slot);
    void RepaintSwatch(int swatchId);
    std::string AlphaText(int alphaId) const;
    void ShowAlpha(int alphaId, int percent);

    std::vector<std::unique_ptr<CTiStyleButtonControl>> m_buttons;
    std::vector<int> m_buttonIds;
    std::vector<const char16_t*> m_tooltips;
    std::vector<GroupSlot> m_groups;
    lumide::style::ColourPicker m_ownPicker;
    lumide::style::ColourPicker* m_pPicker = nullptr;
    std::function<void()> m_tabOut;
    std::function<bool(MSG*)> m_accelerators;
    CBrush m_separatorBrush;
};
