// CDlgEditEffect: the modal editor of a component's effect property
// (dialog 456 "Effect"). The property's text is parsed into records, one
// list entry "ItemNN" each; the selected entry's record is edited on the
// page of its kind, and written back from the page whenever another entry
// is shown. OK composes every record again and checks it: an entry that
// composes to nothing, or to a text that reads back as something else, is
// marked light magenta and the user is asked whether to drop it.
#pragma once

#include "lumide/animation/core/EffectItem.h"
#include "lumide/animation/ui/DlgEditEffectPages.h"
#include "lumide/animation/ui/EffectEditorSite.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/gdi/CGdiObject.h"

class CMenu;
class CTiPropGridItem;
class Cy_Animation;

namespace lumide::animation {

inline constexpr COLORREF kInvalidEntryColour = 0xFFE6FF;
inline constexpr const char16_t* kMissingItemQuestion =
    u"There is a animation where the essential item is not input. From present status to the case which will do "
    u"removes input the item which is problem with automatic. Input in present status?";

class CDlgEditEffect : public CQDResizeDialog {
    LUM_DECLARE_DYNAMIC(CDlgEditEffect)

public:
    // A record with the result of its last check (1 new or passed).
    class _QdEffctItemEx : public CQdEffectItem {
    public:
        _QdEffctItemEx() = default;
        _QdEffctItemEx(const _QdEffctItemEx& other) = default;
        int32_t m_valid = 1;
    };

    // With a grid item, its value is edited and the result handed to it;
    // without, the text given.
    CDlgEditEffect(CWnd* parent, EffectEditorSite& site, CTiPropGridItem* item, const Cy_XString& value = {});
    ~CDlgEditEffect() override;

    // The text OK produced (also handed to the grid item).
    const Cy_XString& Result() const { return m_result; }

    int GetEntryCount() const;
    _QdEffctItemEx* EntryRecord(int index) const;
    int CurrentIndex() const { return m_currentIndex; }
    CDlgEditEffectPage* PageOfKind(int32_t kind);
    CListCtrl& List() { return m_list; }

    // The "+" menu's entries (property, transition, move) with a name.
    const AnimationClassRecord& ClassRecord(int32_t kind) const;
    // Adds an entry of the class whose command was chosen; false for a
    // command of no class.
    bool AddByCommand(UINT command);
    void SelectEntry(int index);
    void RemoveSelected();
    void MoveSelected(int by);
    void CheckSyntax();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Pops the "+" menu up at the point: the command chosen, or 0.
    virtual UINT TrackAddMenu(CMenu& menu, int x, int y);
    // A window closed by other means than OK and Cancel still frees its
    // entries' records.
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void FindClassRecords();
    int AppendEntry(int position, int32_t kind, const CQdEffectItem* from);
    int ImageOfKind(int32_t kind) const;
    void ShowEntry(int index);
    void SaveCurrent();
    void OnSelectionChanged();
    void UpdateButtons(int selected);
    void DeleteAllEntries();
    void OnAdd();
    int FirstSelected() const;

    EffectEditorSite& m_site;
    CTiPropGridItem* m_item;
    Cy_XString m_value;
    Cy_XString m_result;
    CListCtrl m_list;
    CDlgEditEffectMove m_move;
    CDlgEditEffectTransition m_transition;
    CDlgEditEffectProperty m_property;
    CDlgEditEffectSyntax m_syntax;
    // Move, transition and property, in that order.
    AnimationClassRecord m_classes[3];
    Cy_ObjectPtrT<Cy_Animation> m_animation;
    CFont m_bold;
    _QdEffctItemEx* m_current = nullptr;
    int m_currentIndex = -1;
    bool m_showing = false;
};

}  // namespace lumide::animation
