// The dataset view's paste on a large dataset beside Python's xml.etree
// doing the same edits on the same text (dataset_paste_bench.sh runs both
// and prints the ratio; the goal is within 2x).
//
//   attach  the dataset text (10,000 rows of 20 columns) parsed and
//           attached to the model over an engine dataset
//   paste   a clipboard document of 1,000 rows read and pasted as rows,
//           each Row made with every column, its Cols found by id,
//           recorded for undo as one step
//   undo    the 1,000 pasted rows taken out again
//
// Before any time counts, and after every round, the row counts are
// checked. Printed: "ours: min-ms X median-ms Y".
//
//   lumide_datasetpaste_bench [rounds] [--write FOLDER]
//   (--write leaves dataset.xml and clipboard.xml for the peer)
#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/DatasetClipboard.h"
#include "lumide/contents/core/DatasetElementModel.h"

#include "Cy_BenchKit.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace lumide::contents;

constexpr int kRows = 10000, kColumns = 20, kPasted = 1000;

std::string RowText(int row, int columns)
{
    std::string text = "<Row>";
    for (int c = 0; c < columns; ++c)
        text += "<Col id=\"c" + std::to_string(c) + "\">v" + std::to_string(row * 31 + c) + "</Col>";
    return text + "</Row>";
}

std::string DatasetText()
{
    std::string text = "<Dataset id=\"ds1\"><ColumnInfo>";
    for (int c = 0; c < kColumns; ++c)
        text += "<Column id=\"c" + std::to_string(c) + "\" type=\"STRING\" size=\"256\"/>";
    text += "</ColumnInfo><Rows>";
    for (int r = 0; r < kRows; ++r)
        text += RowText(r, kColumns);
    return text + "</Rows></Dataset>";
}

// Pasted rows carry their Cols in reverse order, so that each is found by id.
std::string ClipboardText()
{
    std::string text = "<QdDatasetClipBoard>";
    for (int r = 0; r < kPasted; ++r) {
        text += "<Row>";
        for (int c = kColumns - 1; c >= 0; --c)
            text += "<Col id=\"c" + std::to_string(c) + "\">p" + std::to_string(r) + "</Col>";
        text += "</Row>";
    }
    return text + "</QdDatasetClipBoard>";
}

class Host : public ContentsHost {
public:
    CTiUndoItem* UndoGroup() override { return &group; }
    void CloseUndoStep() override { group.ClearActList(); }
    void AddOutputLine(bool, const std::string&) override {}
    CTiUndoItem group;
};

double Round(const std::string& dataset, const std::string& clipboard)
{
    return cy_bench::Millis([&] {
        Host host;
        Cy_ObjectPtrT<Cy_NormalDatasetObject> engine(new Cy_NormalDatasetObject(Cy_XString("ds1")));
        xmlDoc* doc = xmlReadMemory(dataset.c_str(), int(dataset.size()), "ds.xml", nullptr, XML_PARSE_NOBLANKS);
        {
            DatasetElementModel model(host);
            if (!model.Attach(xmlDocGetRootElement(doc), engine.Get(), "ds1", ""))
                cy_bench::Fail("attach");
            // The engine is reloaded by each step; the bench times the model.
            model.SetHome(DatasetHome::Form);
            DatasetClipboard paste(model);
            xmlDoc* pasted = DatasetClipboard::MatchDocument(clipboard, {"Row"});
            if (!pasted || paste.PasteXml(DatasetList::Rows, xmlDocGetRootElement(pasted)) != kRows)
                cy_bench::Fail("paste");
            xmlFreeDoc(pasted);
            if (model.RowCount() != kRows + kPasted)
                cy_bench::Fail("pasted rows");
            std::vector<int> rows;
            for (int r = kRows; r < kRows + kPasted; ++r)
                rows.push_back(r);
            model.DeleteRows(rows);
            if (model.RowCount() != kRows)
                cy_bench::Fail("undone rows");
        }
        xmlFreeDoc(doc);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = argc > 1 && argv[1][0] != '-' ? std::atoi(argv[1]) : 5;
    const std::string dataset = DatasetText(), clipboard = ClipboardText();
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--write") == 0) {
            std::ofstream(std::string(argv[i + 1]) + "/dataset.xml", std::ios::binary) << dataset;
            std::ofstream(std::string(argv[i + 1]) + "/clipboard.xml", std::ios::binary) << clipboard;
        }
    cy_bench::Samples samples;
    (void)Round(dataset, clipboard);
    for (int i = 0; i < std::max(rounds, 1); ++i)
        samples.values.push_back(Round(dataset, clipboard));
    std::printf("ours: min-ms %.1f median-ms %.1f\n", samples.Min(), samples.Median());
    return 0;
}
