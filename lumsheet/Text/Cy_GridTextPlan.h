// What a cell's display text and its text record take from the cell alone,
// worked out on the first row a paint lays the cell out and kept for the
// rest of that paint: the display type, whether evaluating the cell for a
// row writes anything into the grid's display cell, the locale's
// conventions, and the row-free fields of the text record. Every row
// still reads its own value and lays it out; only what no row can change
// is kept.
//
// A plan holds while all of these stand (Cy_GridTexts::TextPlanFor checks them):
//   1. the paint it was made in is still running (a new paint, and any
//      text asked outside a paint, works everything out afresh);
//   2. no change road moved the grid's look-change count (a property of a
//      cell set in the middle of a paint); the style era is no part of
//      the key, as resolving the styles of the cells a paint does not hold
//      moves it on every row, and the record's style values are kept only
//      for cells whose look the paint holds;
//   3. the grid is bound to the same dataset (the column types the
//      default display type rests on) and its own locale is the same;
//   4. none of the cell's properties the display text copies is bound or
//      computed, checked when the plan is made (such a cell gets none).
// The plans live in a fixed table of slots chosen by the cell's address; a
// cell whose slot another cell took works its plan out again.
#pragma once

#include <clocale>
#include <cstdint>

class Cy_Cell;

struct Cy_GridTextPlan {
    // What the plan was made under.
    Cy_Cell* cell = nullptr;
    uint32_t paint = 0;
    uint64_t changes = 0;
    const void* dataset = nullptr;
    int32_t locale = -1;
    // Whether the cell may have a plan at all (4 above).
    bool rowFree = true;

    // The display text: set once the first text of the cell was laid out.
    bool laidOut = false;
    // Evaluating the cell wrote into the display cell (a literal mask,
    // locale or display type), so each row evaluates it again.
    bool writes = false;
    int32_t type = -1;        // the display type the text is laid out by
    int32_t layoutType = -1;  // the type handed to the layout (-1: its own)
    // The locale's conventions the number, currency and date layouts read,
    // looked up on first use.
    bool localeRead = false;
    bool hasLocale = false;
    lconv conventions{};
    // Whether the text layouts find a string mask, read on first use.
    bool maskRead = false;
    bool hasMask = false;

    // The text record's fields that rest on the cell's own values, kept
    // for the alignment and text flags they were worked out for.
    bool infoKept = false;
    int32_t infoAlignIn = 0, infoFlagsIn = 0;
    int32_t align = 0, textFlags = 0, ctrlDisplay = 0, decorate = 0, lineSpace = 0;

    // The suppression settings the painters' record starts from, kept when
    // none of them is bound or computed.
    bool suppKept = false;
    int32_t suppValue = 0, suppAlign = 0, suppEditAll = 0;
};

struct Cy_GridTextPlans {
    static constexpr int kSlots = 64;
    // The serial of the running paint (0: none yet).
    uint32_t paint = 0;
    Cy_GridTextPlan slots[kSlots];
    // The plan handed out last, so that the steps after the text of the
    // same cell find it by the cell's address alone.
    Cy_GridTextPlan* last = nullptr;

    Cy_GridTextPlan& SlotOf(const Cy_Cell* cell)
    {
        // Cells are pool objects of one size: the bits above the
        // allocation granule spread them over the slots.
        const auto bits = reinterpret_cast<uintptr_t>(cell) >> 4;
        return slots[(bits ^ (bits >> 6) ^ (bits >> 12)) % kSlots];
    }
};
