// The records the cell painters fill for the cell being painted and then
// paint from, one per kind of content (text, check box, combo, date,
// image, button, bar, expand button), and the argument bundle every
// display-type painter takes. The grid owns one set
// (Cy_Grid::m_drawCaches); each record is refilled for every painted cell
// of its kind, so between cells it holds the last cell's values and no
// record is made per cell.
//
// Style fields are counted pointers to the values the editor's control of
// the matching kind answers for the cell; null means the control has no
// such value, and the control painters then paint without it.
#pragma once

#include "lumsheet/Format/Cy_GridStyleInfo.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <vector>

class Cy_Painter;
class Cy_RawCell;

using Cy_BorderTypePtr = Cy_ObjectPtrT<Cy_BorderType>;
using Cy_MarginPtr = Cy_ObjectPtrT<Cy_Margin>;

// The check box of a "checkbox" cell (and of a tree cell): its size, its
// alignment (bit 1 centred vertically, 2 bottom, 4 centred horizontally, 8
// right) and the check value the box stands for (what the hit test
// answers), then its look as the check-box control gives it for `status`
// (1 normal, 12 focused, 15 pressed, 17 mouse over).
struct Cy_GridCheckInfo {
    int32_t size = 0;
    int32_t align = 0;
    int32_t value = 0;
    int32_t initialised = 0;
    int32_t markStyle = 1;
    int32_t status = 1;
    int32_t checked = 0;
    Cy_BackGroundPtr boxBackground;
    Cy_EnumPtr boxImageMode;
    Cy_GradationsPtr boxGradation;
    Cy_BorderPtr boxBorder;
    Cy_BorderTypePtr boxBorderType;
    Cy_MarginPtr boxMargin;
    Cy_Colorref checkColour = Cy_Colorref::FromValue(0xff000000);
    void* checkImage = nullptr;
    Cy_XString valueText;
};

// A text cell: what the text painter draws and, with the control display
// "display", the text control's box around it.
struct Cy_GridTextInfo {
    int32_t ctrlDisplay = 0;
    int32_t align = 0;
    int32_t textFlags = 17;
    int32_t decorate = 0;
    int32_t lineSpace = 0;
    Cy_BackGroundPtr ctrlBackground;
    Cy_GradationsPtr ctrlGradation;
    Cy_BorderPtr ctrlBorder;
    Cy_BorderTypePtr ctrlBorderType;
    Cy_MarginPtr ctrlMargin;
    Cy_PaddingPtr ctrlPadding;
    Cy_AlignPtr ctrlAlign;
    Cy_FontPtr ctrlFont;
    Cy_ColorPtr ctrlColor;
    Cy_XString dispText;
    const Cy_XString* text = &dispText;
};

// A combo or date cell: the box, its edit part and its drop button.
struct Cy_GridComboInfo {
    int32_t ctrlDisplay = 0;
    int32_t align = 0;
    int32_t textFlags = 17;
    Cy_BackGroundPtr boxBackground;
    Cy_GradationsPtr boxGradation;
    Cy_BorderPtr boxBorder;
    Cy_BorderTypePtr boxBorderType;
    Cy_MarginPtr boxMargin;
    Cy_BackGroundPtr editBackground;
    Cy_GradationsPtr editGradation;
    Cy_BorderPtr editBorder;
    Cy_BorderTypePtr editBorderType;
    Cy_PaddingPtr editPadding;
    Cy_AlignPtr editAlign;
    Cy_BackGroundPtr buttonBackground;
    Cy_EnumPtr buttonImageMode;
    Cy_GradationsPtr buttonGradation;
    Cy_BorderPtr buttonBorder;
    Cy_BorderTypePtr buttonBorderType;
    Cy_MarginPtr buttonMargin;
    Cy_ObjectPtr buttonImage;  // the image value; its loaded image is drawn
    Cy_ScalarPtr buttonSize;
    Cy_FontPtr font;
    Cy_ColorPtr colour;
    Cy_XString text;
};

// An "image" cell: the loaded image of its display picture (null for
// none), the text suppression compares, the placement.
struct Cy_GridImageInfo {
    void* image = nullptr;
    Cy_ObjectPtr holder;  // keeps the image alive while it is drawn
    Cy_XString text;
    int32_t align = 5;
};

// A "button" cell (and, with the bar fields, a "bar" cell).
struct Cy_GridButtonInfo {
    Cy_BackGroundPtr background;
    Cy_EnumPtr imageMode;
    Cy_GradationsPtr gradation;
    Cy_BorderPtr border;
    Cy_BorderTypePtr borderType;
    Cy_MarginPtr margin;
    Cy_ColorPtr colour;
    Cy_FontPtr font;
    int32_t align = 5;
    int32_t padding[4] = {0, 0, 0, 0};  // left, top, right, bottom
    int32_t textFlags = 17;
    Cy_XString text;
};

struct Cy_GridBarInfo : Cy_GridButtonInfo {
    Cy_ColorPtr barColour;
    Cy_GradationsPtr barGradation;
    Cy_EnumPtr direction;
    int32_t value = 0;
};

// The expand button any cell may show at its right end.
struct Cy_GridExpandInfo {
    int32_t initialised = 0;
    Cy_BackGroundPtr background;
    Cy_EnumPtr imageMode;
    Cy_GradationsPtr gradation;
    Cy_BorderPtr border;
    Cy_BorderTypePtr borderType;
    Cy_MarginPtr margin;
    Cy_ColorPtr colour;
    Cy_FontPtr font;
    int32_t align = 5;
    int32_t textFlags = 17;
    Cy_XString label;
    void* image = nullptr;
    Cy_ObjectPtr imageHolder;
};

// The look DrawCell chooses for a cell at a row from the cell's effective
// style values over the band's records: the display type's painters draw
// with it (null values: none).
struct Cy_GridCellLook {
    int32_t align = 0;
    int32_t textFlags = 17;
    int32_t drawFlags = 0;    // the line type's value, "exvert" when unset
    bool selColours = false;  // the selection's background and colour
    Cy_BackGroundPtr background;
    Cy_GradationsPtr gradation;
    Cy_BorderPtr line;
    Cy_EnumPtr lineType;
    Cy_PaddingPtr padding;
    Cy_FontPtr font;
    Cy_ColorPtr colour;
};

// The looks kept for a held cell during one paint: one for each of what
// still varies from row to row, selected (bit 1) and an odd row (bit 2);
// `kept` marks those chosen in the paint numbered `paint`.
struct Cy_GridHeldLooks {
    uint32_t paint = 0;
    uint32_t kept = 0;
    Cy_GridCellLook looks[4];
};

struct Cy_GridDrawCaches {
    Cy_GridTextInfo text;
    Cy_GridCheckInfo check;
    Cy_GridComboInfo combo;
    Cy_GridComboInfo date;
    Cy_GridImageInfo image;
    Cy_GridButtonInfo button;
    Cy_GridBarInfo bar;
    Cy_GridExpandInfo expand;
    // The check-box status DrawCell leaves for the check-box step.
    int32_t checkStatus = 1;
    // The text a plain ("no keyword") cell hands the suppression builder.
    Cy_XString plainText;
    // The text context decorated cells are laid out and painted through,
    // made on first use.
    Cy_ObjectPtr decorateContext;

    // Cells whose look is the same on every row are resolved once: a mark
    // per cell of the head, body and summary bands (by the cell's index in
    // its band), set once the cell's effective style values hold its
    // row-independent resolution. The marks and the kept looks stand from
    // paint to paint while nothing they rest on changed:
    //   1. no change road moved lookChanges (Cy_Grid::NoteLookChange);
    //   2. the paint's key is the one the marks were set under: the style
    //      era (values replaced or loaded through a holder, rules, style
    //      sheets), the bands, their sizes and pseudo states, the mode;
    //   3. the cell's own resolution still holds (kStyleResolved), which
    //      the cell drops at any change of its styles.
    // A paint that finds 1 or 2 broken clears every mark and numbers its
    // looks anew; 3 is checked per cell.
    std::vector<uint8_t> heldHead, heldBody, heldSumm;
    struct LookKey {
        uint64_t changes = 0;
        uint64_t styleEra = 0;
        const void* bands[3] = {};
        int32_t counts[3] = {};
        int32_t pseudo[4] = {};  // the grid's and each band's
        bool design = false;
        bool selColours = false;
        bool operator==(const LookKey&) const = default;
    };
    LookKey lookKey;
    bool lookKeySet = false;
    uint64_t lookChanges = 0;
    // The hand-over between the row's cell loop and DrawCell for the cell
    // being painted: kLookResolve resolve it as always, kLookFirst resolve
    // it and say whether it may be held (DrawCell answers kLookNowHeld),
    // kLookHeld its values are held already.
    enum : int { kLookResolve = 0, kLookFirst = 1, kLookHeld = 2, kLookNowHeld = 3 };
    int look = kLookResolve;
    // A held cell's looks, kept beside its mark (same index), numbered by
    // the paint that chose them, so that no paint sees another's: valid
    // only while the band records are the same for every row of the paint
    // (no band style bound, computed or following the pointer row).
    std::vector<Cy_GridHeldLooks> looksHead, looksBody, looksSumm;
    uint32_t paint = 0;
    bool bandLooksFixed = false;
    // The hand-over of the painted cell's kept looks (null: none), and the
    // look of a cell that keeps none.
    Cy_GridHeldLooks* heldLooks = nullptr;
    Cy_GridCellLook cellLook;
    // The text value the cell loop has just read for a held cell at its
    // dataset row and pivot, handed to the display text of that cell once
    // (nothing runs between the two for a held cell), so that the text is
    // not read from the dataset twice; cell null: none.
    struct PreparedText {
        const Cy_RawCell* cell = nullptr;
        int32_t raw = 0;
        int32_t pivot = 0;
        Cy_Variant value;
    } preparedText;
};

// What DrawCell hands a display-type painter: the cell and its three
// rectangles (the whole cell, inside its lines, inside lines and padding),
// the border flags (0x400 paint, bit 1 omit the bottom line, bit 2 the
// right one), the resolved alignment and text flags, and the chosen
// background, gradation, line, line type, font and text colour (each may
// be null).
struct Cy_GridCellDraw {
    Cy_Painter* painter = nullptr;
    Cy_RawCell* cell = nullptr;
    Cy_Rect cellRect;
    Cy_Rect borderRect;
    Cy_Rect contentRect;
    int edgeFlags = 0;
    unsigned borderFlags = 0;
    int32_t align = 0;
    int32_t textFlags = 17;
    Cy_BackGroundPtr background;
    Cy_GradationsPtr gradation;
    Cy_BorderPtr line;
    Cy_EnumPtr lineType;
    Cy_FontPtr font;
    Cy_ColorPtr colour;
    int32_t row = 0;
    int32_t pivot = 0;
};
