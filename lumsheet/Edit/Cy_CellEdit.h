// Cy_CellEdit: the grid's in-cell editor. Every grid embeds one; it owns
// the component-library controls laid over a cell while it is edited (edit,
// text area, mask edit, combo, calendar, button, the expand button beside
// a cell) and three that are never shown as editors but that the cell
// painters and the hit test borrow (check box, progress bar, a second mask
// edit). A control is made the first time its kind is needed and is reused
// for every later cell of that kind until the grid goes.
//
// The editor picks a cell's control (its edit type), configures it from the
// cell's edit properties as evaluated for the edited row, places it over the
// cell, hooks its events to the grid's edit relays, and writes its value
// back into the bound dataset through the cell's text binding, putting the
// old value back into the control when the dataset refuses the new one.
//
// States:
//   idle (m_bEditing 0) ──ShowEditor shows a control──▶ editing
//   editing ──EndEdit, commit accepted──▶ idle
//   editing ──EndEdit, commit refused──▶ editing (old value, focus back)
// m_bIdle is 0 only while EndEdit commits: a commit fires dataset events
// that may try to end the edit again, and those calls return at once.
//
// Where the members live:
//   Cy_CellEdit.cpp        class, controls, their events and styles, release
//   Cy_CellEditShow.cpp    showing, placing and filling the controls
//   Cy_CellEditCommit.cpp  reading the control back, writing, ending
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

class Cy_Button;
class Cy_Calendar;
class Cy_Cell;
class Cy_CheckBox;
class Cy_Combo;
class Cy_Component;
class Cy_Edit;
class Cy_EditCompCtx;
class Cy_Grid;
class Cy_MaskEdit;
class Cy_ProgressBar;
class Cy_RawCell;
class Cy_TextArea;

class Cy_CellEdit {
public:
    // The edit types of a cell's "edittype", and the two kinds that are no
    // edit type (11 the painters' progress bar, 12 their mask edit).
    enum Kind : int32_t {
        kEditNone = 0,
        kEditText = 1,
        kEditTextArea = 2,
        kEditDate = 3,
        kEditMask = 4,
        kEditCombo = 6,
        kEditButton = 7,
        kEditTree = 8,
        kEditExpand = 9,
        kEditCheckBox = 10,
        kEditProgressBar = 11,
        kEditDrawMask = 12,
        kEditMaskNumber = 13,
        kEditNormal = 15,
        kEditReadOnly = 16,
        kAllKinds = 0xFFFF,  // BindControlStyles: every control
    };
    // Where a control too small to be seen is put: out of sight, still able
    // to take the focus.
    static constexpr Cy_Rect kHiddenPlace{-100, -100, -101, -101};

    Cy_CellEdit();
    virtual ~Cy_CellEdit();
    Cy_CellEdit(const Cy_CellEdit&) = delete;
    Cy_CellEdit& operator=(const Cy_CellEdit&) = delete;

    int IsEditing() const { return m_bEditing; }
    int IsExpandShown() const { return m_bExpandShown; }
    // The cell being edited while editing, else null.
    Cy_Cell* GetEditingCell() const;
    // Sets and returns m_nEditType: 0 without a cell or with the default;
    // "normal" becomes the grid's default edit type for the cell.
    int32_t ResolveEditType(Cy_RawCell* cell);
    // Sets and returns m_nEditFilter: the cell's "editfilter" flags, 0 for
    // none or the default.
    int32_t ReadEditFilter(Cy_RawCell* cell);
    // The control of a kind (1, 2, 16, 3, 4, 13, 6, 7, 9, 10, 11, 12), null
    // for other kinds or while it is not made.
    Cy_Component* GetControl(int32_t kind) const;
    // The shown control and its kind; kind 0 and null when not editing.
    Cy_Component* GetEditControl(int32_t& kind) const;
    // The shown control's edit context (text, text area, date, mask and
    // combo kinds); null otherwise or when not editing.
    Cy_EditCompCtx* GetEditContext(int32_t& kind) const;

    // Makes the kind's control when it does not exist yet (and the expand
    // button for a kind 9 or an "expandshow" cell), then points its styles
    // at the cell. 1.
    int32_t CreateControl(int32_t kind, Cy_RawCell* cell);
    // Refers the kind's style properties to the cell (null: the control's
    // own again); 0xFFFF every control. Kinds 0, 5, 8, 12, 14, 15 and the
    // unknown bind nothing. 1.
    int32_t BindControlStyles(int32_t kind, Cy_RawCell* cell);

    // --- showing (Cy_CellEditShow.cpp) ----------------------------------------------------
    // Shows the editor for the cell at (m_nCellIdx, m_nRow, m_nPivot), the
    // body band's edit cell there when none is given; m_bEditing.
    int32_t ShowEditor(Cy_RawCell* cell);
    // Places the shown control and the expand button again after a scroll
    // or resize; 0 when not editing.
    int32_t MoveEditor();
    // Puts a value into the shown control, keeping its caret; the value is
    // the one a refused commit puts back. 1.
    int32_t SetControlValue(const Cy_Variant& value);
    // The control's selection (start, end), or (0, 0) when select is 0. 1.
    int32_t SelectControlText(int select, int32_t start, int32_t end);
    // Clears the selection and completes a pending composition; 0 without
    // an edit context.
    int32_t FinishComposition();
    // The focus to the shown control (kinds 1, 2, 16, 3, 4, 13, 6). 0.
    int32_t FocusControl();
    // Every existing control but the check box and the painters' mask edit
    // made invisible. 1.
    int32_t HideControls();
    // Brings the IME of the control the cell would use into the cell's
    // mode before an edit starts; 1 when a text-taking control was readied.
    int32_t PrepareIme(Cy_RawCell* cell);
    // Opens (and asks after) a combo's list or a date cell's month
    // calendar; 1 for those kinds, else 0.
    int32_t DropDown(Cy_RawCell* cell);
    int32_t IsDroppedDown(Cy_RawCell* cell);

    // --- committing (Cy_CellEditCommit.cpp) --------------------------------------------------
    // Writes the shown control's value: 1 success or nothing to write, 0
    // refused (the old value is back in the control).
    int32_t UpdateValue();
    // Whether the edit may still be written: not once the grid is
    // read-only, nor once the cell's edit type (set, bound or computed) is
    // "none" at the edited row. Either may change while the editor shows.
    bool MayWriteBack();
    // Writes a value through the edited cell's text binding, every row or
    // cell of its run with "suppressedit": 1 written or nothing to do, 0
    // refused.
    int32_t WriteValue(const Cy_Variant& value);
    // Commits and hides; m_bEditing afterwards (1 when the commit was
    // refused and the editor stays). committed takes the commit's result.
    int32_t EndEdit(int32_t& committed, int focusGrid);
    // Ends the running edit without writing it, for when its cell or row is
    // gone (new formats, a band edit, another dataset): the controls are
    // hidden and let go of the cell, and the focus a control held goes
    // back to the grid. A commit under way is left to end the edit itself.
    // m_bEditing afterwards.
    int32_t DropEdit();

    // Detaches every control from the grid when the grid is destroyed; the
    // references stay until the editor goes.
    void ReleaseControls();

    // --- members, in their order ----------------------------------------------------------------
    Cy_Grid* m_pGrid = nullptr;  // the owner, set by the grid; not counted
    Cy_RawCell* m_pEditCell = nullptr;
    Cy_Variant m_varOrgValue;
    int32_t m_nCellIdx = -1;
    int32_t m_nRow = -1;
    int32_t m_nPivot = -1;
    int32_t m_nEditType = 0;
    int32_t m_nEditFilter = 0;
    int32_t m_bEditing = 0;
    int32_t m_bExpandShown = 0;
    int32_t m_bIdle = 1;
    Cy_ObjectPtrT<Cy_Edit> m_pEdit;
    Cy_ObjectPtrT<Cy_MaskEdit> m_pMaskEdit;
    Cy_ObjectPtrT<Cy_TextArea> m_pTextArea;
    Cy_ObjectPtrT<Cy_Button> m_pButton;
    Cy_ObjectPtrT<Cy_Button> m_pExpandButton;
    Cy_ObjectPtrT<Cy_Combo> m_pCombo;
    Cy_ObjectPtrT<Cy_Calendar> m_pCalendar;
    Cy_ObjectPtrT<Cy_CheckBox> m_pCheckBox;
    Cy_ObjectPtrT<Cy_ProgressBar> m_pProgressBar;
    Cy_ObjectPtrT<Cy_MaskEdit> m_pDrawMaskEdit;

private:
    // Makes, names and creates one control on the grid's canvas; null when
    // it could not be made.
    template <class Control>
    Control* MakeControl(Cy_ObjectPtrT<Control>& slot, const char* name, int flags, int32_t kind);
    void MakeExpandButton();
    // The cell's edit type, "normal" resolved, without keeping it.
    int32_t EditTypeOf(Cy_RawCell* cell) const;
    // Kinds 0, 8, 10, 11 and 12 never get an editor.
    static bool HasEditor(int32_t kind);
    // Takes cell (null: the body cell at m_nCellIdx for m_nRow) as the edit
    // cell, its edit type and filter read; null when there is none. The
    // caller has checked the grid, its body band and the position.
    Cy_RawCell* TakeEditCell(Cy_RawCell* cell);
    // Setting up the shown control for the cell (Cy_CellEditShow.cpp);
    // the calendar may turn an empty text value into null.
    void ConfigureText(Cy_RawCell& cell, int32_t maxLength);
    void ConfigureCombo(Cy_RawCell& cell);
    void ConfigureCalendar(Cy_RawCell& cell, Cy_Variant& value);
    // The typing limit: the cell's "editlimit" when positive, else the
    // bound column's size (0 no limit).
    int32_t MaxLengthOf(Cy_RawCell& cell) const;
    Cy_Rect InnerRect(Cy_RawCell& cell, const Cy_Rect& expand);
    void KeepOffGridLines(Cy_RawCell& cell, Cy_Rect& rect) const;
    Cy_Rect PlaceOf(Cy_RawCell& cell, const Cy_Rect& edit, const Cy_Rect& expand);
    // Where the shown control and the expand button go over the cell: off
    // the grid lines, and out of sight when too small to be seen.
    void Placement(Cy_RawCell& cell, Cy_Rect& place, Cy_Rect& expand);
    // The cell's date format: its "mask" when it has one, else the grid's
    // date mask.
    Cy_XString DateFormatOf(Cy_RawCell* cell) const;
    // The cell's locale name, else the grid's.
    Cy_XString LocaleOf(Cy_RawCell* cell) const;
    // The position of the idle state: no cell, no type, row and pivot -9.
    void ResetPosition();
};
