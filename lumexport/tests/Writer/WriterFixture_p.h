// What the writer's tests share: the export object's road flags set as the
// flow sets them (through the probe the object befriends), the walk of one
// grid into a buffer, the buffer's text, its cells and their classes, and
// a grid made without a form for cells the shared scene does not hold.
#pragma once

#include "lumexport/Export/Cy_ExportObjectAsync.h"
#include "lumexport/Writer/Cy_ExportGridWork.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "lumsheet/Core/Cy_Grid.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

struct Cy_ExportWriterProbe {
    static void SetRoad(Cy_ExportObjectAsync& exporter, int32_t fileMode, int32_t useAutomation)
    {
        exporter.m_fileMode = fileMode;
        exporter.m_useAutomation = useAutomation;
    }
    static void SetOutput(Cy_ExportObjectAsync& exporter, const std::string& path, int32_t opened)
    {
        exporter.m_outputPath = Cy_XString(path.c_str());
        exporter.m_opened = opened;
    }
    static void SetPlatformGlobal(Cy_ExportObjectAsync& exporter, Cy_PlatformGlobal* global)
    {
        exporter.m_platformGlobal = global;
    }
    static void SetPageName(Cy_ExportObjectAsync& exporter, const char* name) { exporter.m_pageName = name; }
    static void SetAppVersion(Cy_ExportObjectAsync& exporter, int32_t version) { exporter.m_appVersion = version; }
    static int32_t StartRow(const Cy_ExportObjectAsync& exporter) { return exporter.m_startRow; }
    static int32_t StartColumn(const Cy_ExportObjectAsync& exporter) { return exporter.m_startColumn; }
    static int32_t RecordsDone(const Cy_ExportObjectAsync& exporter) { return exporter.m_recordsDone; }
    static int32_t MergeMode(const Cy_ExportObjectAsync& exporter) { return exporter.m_mergeMode; }
    static int32_t Opened(const Cy_ExportObjectAsync& exporter) { return exporter.m_opened; }
};

namespace writer_test {

inline std::string Text(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

// The item's options as addExportItem would give them.
struct Options {
    int32_t head = 0xF000;
    int32_t select = 1;
    int32_t merge = 1;
    int32_t value = 1;
    int32_t image = 0;
    uint32_t exceptStyle = 0;
    const char* range = "";
};

// One grid through PrepareGridWork and WriteGridRows on the paste road's
// flags (no start padding) unless fileMode is set.
class Walk {
public:
    explicit Walk(int32_t fileMode = 0) { Cy_ExportWriterProbe::SetRoad(*exporter, fileMode, 0); }
    std::string Rows(Cy_Grid* grid, const Options& options = {})
    {
        work.grid = grid;
        work.headValue = options.head;
        work.selectValue = options.select;
        work.mergeValue = options.merge;
        work.valueValue = options.value;
        work.imageValue = options.image;
        work.exceptStyleBits = options.exceptStyle;
        work.range = options.range;
        EXPECT_EQ(exporter->PrepareGridWork(work), 1);
        Cy_Buffer buffer;
        exporter->WriteGridRows(buffer, work);
        return Text(buffer);
    }

    Cy_ObjectPtrT<Cy_ExportObjectAsync> exporter{new Cy_ExportObjectAsync};
    Cy_ExportGridWork work;
};

// The table rows of the rows' text, each as the list of its cells' texts
// ("<td ...>...</td>"), padding rows as empty lists.
inline std::vector<std::vector<std::string>> CellsByRow(const std::string& html)
{
    std::vector<std::vector<std::string>> rows;
    static const std::regex row("<tr>([\\s\\S]*?)</tr>");
    static const std::regex cell("<td[\\s\\S]*?</td>");
    for (std::sregex_iterator r(html.begin(), html.end(), row), end; r != end; ++r) {
        const std::string inner = (*r)[1].str();
        std::vector<std::string> cells;
        for (std::sregex_iterator c(inner.begin(), inner.end(), cell); c != end; ++c)
            cells.push_back(c->str());
        rows.push_back(cells);
    }
    return rows;
}

// The class names of each row's cells.
inline std::vector<std::vector<std::string>> ClassesByRow(const std::string& html)
{
    std::vector<std::vector<std::string>> classes;
    static const std::regex name(" class=(\\w+)");
    for (const auto& cells : CellsByRow(html)) {
        std::vector<std::string> names;
        for (const std::string& cell : cells) {
            std::smatch match;
            names.push_back(std::regex_search(cell, match, name) ? match[1].str() : "");
        }
        classes.push_back(names);
    }
    return classes;
}

inline int Count(const std::string& text, const std::string& piece)
{
    int count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// A grid without a form over a dataset of string columns: the body band's
// cells as given, one head row naming the columns, one body row, each
// column 80 wide.
struct LooseGrid {
    Cy_ObjectPtrT<Cy_Grid> grid{new Cy_Grid};
    Cy_ObjectPtrT<Cy_NormalDataset> dataset{new Cy_NormalDataset};

    LooseGrid(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& records,
              const std::string& bodyCells)
    {
        dataset->SetName("rows");
        std::string sizes, head;
        for (size_t i = 0; i < columns.size(); ++i) {
            EXPECT_GE(dataset->AddColumn(Cy_XString(columns[i].c_str()), CY_COLTYPE_STRING, 512, 0), 0);
            sizes += "<Column size=\"80\"/>";
            head += "<Cell col=\"" + std::to_string(i) + "\" text=\"" + columns[i] + "\"/>";
        }
        for (const auto& record : records) {
            const int row = dataset->AppendRow(0);
            EXPECT_GE(row, 0);
            for (size_t i = 0; i < record.size(); ++i)
                EXPECT_GE(dataset->SetColumn(row, int(i), Cy_Variant(Cy_XString(record[i].c_str()))), 0);
        }
        const std::string xml = "<Grid><Formats><Format id=\"default\"><Columns>" + sizes +
                                "</Columns><Rows><Row size=\"20\" band=\"head\"/><Row size=\"20\"/></Rows>"
                                "<Band id=\"head\">" + head + "</Band><Band id=\"body\">" + bodyCells +
                                "</Band></Format></Formats></Grid>";
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
        EXPECT_NE(doc->LoadXML(xml.c_str(), static_cast<int>(xml.size())), 0);
        Cy_XmlNode root(doc->GetRootNode());
        EXPECT_EQ(grid->LoadContents(root), 0);
        Cy_Variant value;
        value.SetObject(dataset.Get(), 0);
        EXPECT_EQ(grid->set_binddataset(value), 0);
        grid->statusFlags = CY_COMPONENT_CREATED;
        EXPECT_EQ(grid->RequestStyledReset(Cy_Grid::kResetAll, 1), 0);
    }
};

}  // namespace writer_test
