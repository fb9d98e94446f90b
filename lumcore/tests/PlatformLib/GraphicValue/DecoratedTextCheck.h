// Test helpers for decorated strings: a compact text form of one kind's runs
// ("0-1:#ffff0000 1-3:~", EMPTY as "~", texts quoted) and a check of the run
// invariant over all ten kinds.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_DecoratedXString.h"

#include <cstdio>
#include <string>

// Turns the run lists of a decorated string into short texts that tests can compare. DumpRuns
// walks the point list of one kind and formats each run's value with DecorateValueText, while
// CheckRuns walks the lists of all kinds and describes the first broken rule it meets. Both only
// read the string and rely on a run being stored as a start point followed by its end point.
inline std::string DecorateValueText(const Cy_Variant& value)
{
    if (value.IsEmpty())
        return "~";
    if (value.GetTag() == CY_VT_INT32) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "#%08x", static_cast<unsigned>(value.GetInt32Raw()));
        return buffer;
    }
    return "'" + std::string(value.ToString().GetString()) + "'";
}

// The kind is used as an index without a check, so it must lie between 0 and KindCount - 1.
inline std::string DumpRuns(const Cy_DecoratedXString& text, int kind)
{
    const CY_DECORATE_TABLE* table = text.GetDecorateTable();
    if (!table || table->count == 0)
        return "none";
    std::string out;
    for (const CY_DECORATE_NODE* node = table->entries[kind].points.GetHead(); node; node = node->next) {
        const CY_DECORATE_POINT& p = node->point;
        // A start writes the separator and the opening position, an end adds its position and the
        // value. The value is taken from the end point; one on a start point would not show.
        if (p.start) {
            out += (out.empty() ? "" : " ") + std::to_string(p.position) + "-";
        } else {
            out += std::to_string(p.position) + ":" + DecorateValueText(p.value);
        }
    }
    return out;
}

// "" when every kind keeps the invariant, else what is wrong.
inline std::string CheckRuns(const Cy_DecoratedXString& text)
{
    // A text without runs passes. The return also keeps the loop below from using a decorate table
    // that may be null.
    if (!text.HasRuns())
        return "";
    const int length = text.GetText().GetLength();
    for (int kind = 0; kind < CY_DECORATE_TABLE::KindCount; ++kind) {
        const CY_DECORATE_NODE* node = text.GetDecorateTable()->entries[kind].points.GetHead();
        const std::string where = "kind " + std::to_string(kind) + ": ";
        if (!node)
            return where + "no points";
        if (!node->point.start || node->point.position != 0)
            return where + "does not start at 0";
        int previousEnd = 0;
        bool first = true;
        // Each round takes a start and its end: node is set to end at the bottom and the loop step
        // moves on to the next start.
        for (; node; node = node->next) {
            const CY_DECORATE_NODE* end = node->next;
            if (!node->point.start || !end || end->point.start)
                return where + "starts and ends do not alternate";
            if (!first && node->point.position != previousEnd)
                return where + "runs do not touch";
            // Equal positions pass, so an empty run is allowed.
            if (end->point.position < node->point.position)
                return where + "run ends before it starts";
            previousEnd = end->point.position;
            first = false;
            node = end;
        }
        if (previousEnd != length)
            return where + "last run ends at " + std::to_string(previousEnd) + ", text has " + std::to_string(length);
    }
    return "";
}
