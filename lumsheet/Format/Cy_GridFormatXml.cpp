// Reading and writing one Format element of a grid format document.
#include "lumsheet/Format/Cy_GridFormatXml.h"

#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridXml.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace {

// The first element child of node named name, case ignored; null if none.
_xmlNode* FindChild(const Cy_XmlNode& node, const char* name)
{
    for (_xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        const char* childName = Cy_XmlNode(child).GetName();
        if (childName && strcasecmp(childName, name) == 0)
            return child;
    }
    return nullptr;
}

void AppendPart(Cy_XString& out, const Cy_Object* part)
{
    if (!part)
        return;
    Cy_XString text;
    part->Save(text);
    out += text;
}

void LoadBand(Cy_CellBand* band, _xmlNode* element)
{
    if (!band)
        return;
    Cy_XmlNode node(element);  // a null node loads an empty band
    band->Load(node);
}

void LoadList(Cy_CellSizeList* list, _xmlNode* element)
{
    if (!list)
        return;
    if (element) {
        Cy_XmlNode node(element);
        list->Load(node);
    } else {
        list->Clear();
    }
}

std::atomic<int32_t> g_maxColumns{Cy_GridFormatLimits().columns};
std::atomic<int32_t> g_maxRows{Cy_GridFormatLimits().rows};
std::atomic<int32_t> g_maxCells{Cy_GridFormatLimits().cells};

bool IsElement(_xmlNode* node) { return Cy_XmlNode(node).GetName() != nullptr; }

// The element children of node, counted up to limit + 1 (past it the
// count no longer matters).
int64_t CountElements(_xmlNode* node, int64_t limit)
{
    int64_t count = 0;
    if (!node)
        return 0;
    for (_xmlNode* child = Cy_XmlNode(node).GetFirstChild(); child && count <= limit;
         child = Cy_XmlNode(child).GetNext())
        count += IsElement(child) ? 1 : 0;
    return count;
}

// The cells of a band element with all their sub-cells, counted up to
// limit + 1; iterative, since nesting comes from outside.
int64_t CountCells(_xmlNode* band, int64_t limit)
{
    int64_t count = 0;
    std::vector<_xmlNode*> pending{band};
    while (!pending.empty() && count <= limit) {
        _xmlNode* node = pending.back();
        pending.pop_back();
        for (_xmlNode* child = Cy_XmlNode(node).GetFirstChild(); child && count <= limit;
             child = Cy_XmlNode(child).GetNext())
            if (IsElement(child)) {
                ++count;
                if (Cy_XmlNode(child).GetFirstChild())
                    pending.push_back(child);
            }
    }
    return count;
}

// The cells of every band of the format, counted up to limit + 1.
int64_t CountFormatCells(const Cy_XmlNode& format, int64_t limit)
{
    int64_t count = 0;
    for (_xmlNode* child = format.GetFirstChild(); child && count <= limit; child = Cy_XmlNode(child).GetNext()) {
        const char* name = Cy_XmlNode(child).GetName();
        if (name && strcasecmp(name, "band") == 0)
            count += CountCells(child, limit - count);
    }
    return count;
}

void ClearParts(const Cy_GridFormatParts& parts)
{
    for (Cy_CellSizeList* list : {parts.cols, parts.rows})
        if (list)
            list->Clear();
    for (Cy_CellBand* band : {parts.head, parts.body, parts.summ})
        if (band)
            band->Clear();
}

}  // namespace

void Cy_GridFormatXml::SetLimits(const Cy_GridFormatLimits& limits)
{
    const Cy_GridFormatLimits defaults;
    g_maxColumns = limits.columns > 0 ? std::min(limits.columns, kMaxLineLimit) : defaults.columns;
    g_maxRows = limits.rows > 0 ? std::min(limits.rows, kMaxLineLimit) : defaults.rows;
    g_maxCells = limits.cells > 0 ? limits.cells : defaults.cells;
}

bool Cy_GridFormatXml::PlaceFits(int64_t row, int64_t rowSpan, int64_t col, int64_t colSpan)
{
    const auto fits = [](int64_t start, int64_t span, int64_t limit) {
        return span >= 1 && span <= limit && start >= -limit && start + span <= limit;
    };
    return fits(row, rowSpan, g_maxRows.load()) && fits(col, colSpan, g_maxColumns.load());
}

bool Cy_GridFormatXml::ExtentFits(int64_t rows, int64_t cols)
{
    return rows <= g_maxRows.load() && cols <= g_maxColumns.load();
}

Cy_GridFormatLimits Cy_GridFormatXml::GetLimits()
{
    return {g_maxColumns.load(), g_maxRows.load(), g_maxCells.load()};
}

int32_t Cy_GridFormatXml::CheckLimits(const Cy_XmlNode& format, Cy_XString* why)
{
    const Cy_GridFormatLimits limits = GetLimits();
    _xmlNode* cols = FindChild(format, "columns");
    const struct {
        int64_t count;
        int32_t limit;
        const char* what;
    } parts[] = {
        {CountElements(cols ? cols : FindChild(format, "cols"), limits.columns), limits.columns, "columns"},
        {CountElements(FindChild(format, "rows"), limits.rows), limits.rows, "rows"},
        {CountFormatCells(format, limits.cells), limits.cells, "cells"},
    };
    for (const auto& part : parts) {
        if (part.count <= part.limit)
            continue;
        if (why)
            *why = (std::string("more than ") + std::to_string(part.limit) + " " + part.what + " in a format")
                       .c_str();
        return CY_GRID_E_FORMAT_TOO_LARGE;
    }
    return 0;
}

bool Cy_GridFormatXml::SureWithinLimits(const Cy_GridFormatParts& parts)
{
    const Cy_GridFormatLimits limits = GetLimits();
    if ((parts.cols && parts.cols->Count() > limits.columns) || (parts.rows && parts.rows->Count() > limits.rows))
        return false;
    // Sub-cells are few: only a cell that has some is kept for the walk.
    int64_t cells = 0;
    std::vector<const Cy_Cell*> nested;
    for (const Cy_CellBand* band : {parts.head, parts.body, parts.summ}) {
        const int count = band ? band->Count() : 0;
        cells += count;
        for (int i = 0; i < count; ++i)
            if (const Cy_Cell* cell = band->Get(i); cell && cell->SubCount() > 0)
                nested.push_back(cell);
    }
    while (!nested.empty() && cells <= limits.cells) {
        const Cy_Cell* cell = nested.back();
        nested.pop_back();
        cells += cell->SubCount();
        for (int i = 0; i < cell->SubCount(); ++i)
            if (const Cy_Cell* sub = cell->SubGet(i); sub && sub->SubCount() > 0)
                nested.push_back(sub);
    }
    return cells <= limits.cells;
}

int32_t Cy_GridFormatXml::Save(Cy_XString& out, const Cy_XString& formatId, const Cy_GridFormatParts& parts)
{
    out = "\t<Format id=\"";
    out += formatId.IsEmpty() ? Cy_XString("default") : CyGridEscapeName(formatId);
    out += "\">\n";
    AppendPart(out, parts.cols);
    AppendPart(out, parts.rows);
    AppendPart(out, parts.head);
    AppendPart(out, parts.body);
    AppendPart(out, parts.summ);
    out += "\t</Format>";
    return 0;
}

int32_t Cy_GridFormatXml::Load(Cy_XmlNode& format, const Cy_GridFormatParts& parts)
{
    if (const int32_t refused = CheckLimits(format)) {
        ClearParts(parts);
        return refused;
    }
    _xmlNode* head = nullptr;
    _xmlNode* body = nullptr;
    _xmlNode* summ = nullptr;
    int bands = 0;
    for (_xmlNode* child = format.GetFirstChild(); child && bands < 3; child = Cy_XmlNode(child).GetNext()) {
        Cy_XmlNode node(child);
        if (!node.GetName() || strcasecmp(node.GetName(), "band") != 0)
            continue;
        ++bands;
        const char* id = node.GetAttrStr("id");
        if (!id)
            continue;
        if (strcasecmp(id, "head") == 0)
            head = child;
        else if (strcasecmp(id, "body") == 0)
            body = child;
        else if (strcasecmp(id, "summ") == 0 || strcasecmp(id, "summary") == 0)
            summ = child;
    }
    LoadBand(parts.head, head);
    LoadBand(parts.body, body);
    LoadBand(parts.summ, summ);

    _xmlNode* cols = FindChild(format, "columns");
    LoadList(parts.cols, cols ? cols : FindChild(format, "cols"));
    LoadList(parts.rows, FindChild(format, "rows"));
    if (parts.rows && parts.rows->Count() == 0) {
        const auto rowsOf = [](const Cy_CellBand* band) { return band ? band->GetMaxRow() : 0; };
        parts.rows->MakeSize(rowsOf(parts.head), rowsOf(parts.body), rowsOf(parts.summ), kDefaultRowSize,
                             kDefaultRowSize, kDefaultRowSize, 1);
    }
    return 0;
}

int32_t Cy_GridFormatXml::Load(const Cy_XString& text, const Cy_GridFormatParts& parts)
{
    if (static_cast<size_t>(text.GetLength()) > kMaxText)
        return -1;
    return CyGridLoadText(text, [&](Cy_XmlNode& format) { return Load(format, parts); });
}
