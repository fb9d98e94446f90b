// Small random grids for the fuzz targets: a Formats text of one to four
// columns (left, body and right bands, zero widths among them), an
// optional head and summary row, one or two body rows and a cell at each
// position with random spans, display and edit types, suppression and a
// tree cell now and then; a few rows of data for its three columns; and
// the grid's behaviour settings. Everything is read from the input.
#pragma once

#include "GridFuzzScene.h"

#include <string>
#include <vector>

namespace grid_fuzz {

template <size_t N>
const char* PickOf(Bytes& in, const char* const (&names)[N])
{
    return names[in.Pick(int(N))];
}

inline std::string RandomFormats(Bytes& in)
{
    static const char* const kColSizes[] = {"0", "6", "7", "30", "60", "90"};
    static const char* const kRowSizes[] = {"0", "20", "22", "40"};
    static const char* const kColBands[] = {"body", "body", "left", "right"};
    static const char* const kDisplay[] = {"normal", "text", "number", "date", "checkbox", "combo",
                                           "image", "button", "bar", "tree", "none", "decoratetext"};
    static const char* const kEdit[] = {"none", "normal", "text", "textarea", "date", "mask",
                                        "combo", "button", "checkbox", "expand", "tree", "readonly"};
    static const char* const kBinds[] = {"bind:a", "bind:b", "bind:c", "x&quot;y", ""};
    const int cols = 1 + in.Pick(4);
    const bool head = in.Pick(4) != 0, summary = in.Pick(3) == 0;
    const int bodyRows = 1 + in.Pick(2);
    std::string text = R"(<Formats><Format id="default"><Columns>)";
    for (int c = 0; c < cols; ++c)
        text += std::string(R"(<Column size=")") + PickOf(in, kColSizes) + R"(" band=")" + PickOf(in, kColBands) +
                R"("/>)";
    text += "</Columns><Rows>";
    if (head)
        text += R"(<Row size="24" band="head"/>)";
    for (int r = 0; r < bodyRows; ++r)
        text += std::string(R"(<Row size=")") + PickOf(in, kRowSizes) + R"("/>)";
    if (summary)
        text += R"(<Row size="18" band="summ"/>)";
    text += "</Rows>";

    // A band's cells, one a position; a span now and then covers the next.
    const auto band = [&](const char* id, int rows, bool body) {
        text += std::string(R"(<Band id=")") + id + R"(">)";
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const uint8_t shape = in.Byte();
                if (shape % 7 == 6)
                    continue;  // an uncovered position
                const int colspan = shape % 5 == 4 && c + 1 < cols ? 2 : 1;
                const int rowspan = shape % 11 == 10 && r + 1 < rows ? 2 : 1;
                text += "<Cell row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(c) + "\"";
                if (colspan > 1)
                    text += R"( colspan="2")";
                if (rowspan > 1)
                    text += R"( rowspan="2")";
                if (body) {
                    text += std::string(R"( text=")") + PickOf(in, kBinds) + R"(" displaytype=")" +
                            PickOf(in, kDisplay) + R"(" edittype=")" + PickOf(in, kEdit) + "\"";
                    const uint8_t extra = in.Byte();
                    if (extra & 1)
                        text += R"( suppress="1")";
                    if (extra & 2)
                        text += R"( treelevel="bind:a")";
                    if (extra & 4)
                        text += R"( combodataset="ds" combocodecol="a" combodatacol="b")";
                } else {
                    text += " text=\"" + std::string(id) + std::to_string(c) + "\"";
                }
                if (shape % 13 == 12)
                    text += R"(><Cell text="bind:b"/><Cell row="1" text="s"/></Cell>)";
                else
                    text += "/>";
                c += colspan - 1;
            }
        }
        text += "</Band>";
    };
    if (head)
        band("head", 1, false);
    band("body", bodyRows, true);
    if (summary)
        band("summary", 1, false);
    return text + "</Format></Formats>";
}

// Up to maxRows rows; a column "a" of tree levels 0 to 2 (so that a tree
// cell bound to it makes a tree), texts that repeat (for suppression) and
// hold quotes and commas.
inline std::vector<Row> RandomRows(Bytes& in, int maxRows)
{
    static const char* const kTexts[] = {"", "x", "x", "a\"b", "c,d", "long text that wraps and wraps", "7"};
    std::vector<Row> rows(size_t(in.Pick(maxRows + 1)));
    for (Row& row : rows) {
        const uint8_t byte = in.Byte();
        row = {std::to_string(byte % 3), kTexts[(byte >> 2) % 7], kTexts[(byte >> 5) % 7]};
    }
    return rows;
}

// The behaviour settings a grid's input runs through.
inline void RandomSettings(Bytes& in, Cy_Grid& grid)
{
    static const char* const kSettings[][6] = {
        {"selecttype", "row", "cell", "area", "multirow", "multiarea"},
        {"autoenter", "none", "select", "key", "none", "key"},
        {"cellsizingtype", "none", "col", "row", "both", "both"},
        {"cellmovingtype", "none", "col", "col,band", "none", "col"},
        {"treeinitstatus", "collapse,null", "expand,null", "collapse,all", "expand,all", "expand,all"},
        {"readonly", "false", "false", "false", "true", "false"},
        {"autosizingtype", "none", "col", "row", "both", "none"},
        {"cellsizebandtype", "body", "allband", "nohead", "noleft", "nohead,noleft"},
        {"suppresslevel", "allcompare", "allskip", "sameskip", "sameskip", "allskip"},
        {"summarytype", "default", "top", "default", "top", "default"},
    };
    for (const auto& setting : kSettings)
        (void)grid.SetProperty(Cy_XString(setting[0]), Cy_Variant(Cy_XString(setting[1 + in.Pick(5)])));
}

}  // namespace grid_fuzz
