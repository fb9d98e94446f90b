// What the format objects (cells, sub-cells, bands) ask of the grid that
// owns them, and tell it. The format sits below the grid: it reaches its owner only
// through this interface, which the grid implements. An owner that is not
// a grid (a form holding a detached format, a test's plain component) has
// none, and the format then works on its own.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <cstdint>

class Cy_Cell;
class Cy_CellBand;
struct Cy_GridStyleInfo;
class Cy_Object;
class Cy_RawCell;
class Cy_XString;

class Cy_GridFormatOwner {
public:
    // The owner as a grid, null when it is none.
    static Cy_GridFormatOwner* Of(Cy_Component* owner) { return dynamic_cast<Cy_GridFormatOwner*>(owner); }

    // A property of the cell changed. Any property may reach the look a
    // paint keeps for the cell; one that is not a style value may also
    // reach the suppressed runs counted over its texts.
    virtual void OnCellLookChanged(const Cy_Cell& cell) = 0;
    virtual void OnCellTextChanged(const Cy_Cell& cell) = 0;
    // The cell's tree level or status binding was set anew.
    virtual void OnCellTreeBindingChanged(const Cy_Cell& cell) = 0;
    // A sub-cell's effective values refreshed for a row (withStyle: with
    // the style fallbacks); the same cell.
    virtual Cy_RawCell* PrepareSubCell(Cy_Cell* sub, int32_t row, int32_t pivot, int withStyle) = 0;
    // The format's column count, for a band that has no columns yet.
    virtual int32_t FormatColCountFor(Cy_CellBand* band) = 0;
    // A style value of the cell (name: its style property) or of a band
    // changed: the looks and records resolved from it no longer hold.
    virtual void OnCellStyleChanged(const Cy_Cell& cell, const Cy_XString& name) = 0;
    virtual void OnBandStyleChanged(const Cy_CellBand& band) = 0;

    // The cell editor's nine controls, in the order of the grid's control
    // properties, as the cells tell them apart when a control asks a cell
    // for a style value. The editor owns them; the grid only notes them.
    enum Cy_GridCellControl : int {
        kCtrlEdit,
        kCtrlMaskEdit,
        kCtrlTextArea,
        kCtrlButton,
        kCtrlExpand,
        kCtrlCombo,
        kCtrlCalendar,
        kCtrlCheckBox,
        kCtrlProgressBar,
        kCtrlCount
    };
    // The kind of the control requester is, or -1; the control of a kind,
    // null for none.
    virtual int FindCellControl(const Cy_Object* requester) const = 0;
    virtual const Cy_Object* CellControlOf(int kind) const = 0;
    // What a cell's control falls back on: the alignment code it centres
    // on, and the normal style record of the band the cell sits in (head,
    // summary, else body).
    virtual int32_t DefaultControlAlign(Cy_Cell& cell) = 0;
    virtual const Cy_GridStyleInfo* BandRecordOf(const Cy_Object* band) = 0;

protected:
    ~Cy_GridFormatOwner() = default;
};
