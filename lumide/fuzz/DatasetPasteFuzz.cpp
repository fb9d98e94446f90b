// Hunts for crashes, hangs, unbounded memory and leaks when outside texts
// reach the dataset view: the first byte picks the road (a clipboard
// document through the acceptance rule and the paste into the list the
// byte names, a cell text pasted at a focused cell the byte places, a
// source text through the check, the replace and the dataset check), the
// rest is the text. Each input works on a fresh small dataset element over
// a fresh engine dataset; afterwards the model's lists still match the
// element (every rows-list row is a Row of the element).
#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/DatasetClipboard.h"
#include "lumide/contents/core/DatasetElementModel.h"
#include "lumide/contents/core/DatasetSource.h"
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace lumide::contents;

constexpr char kDataset[] =
    "<Dataset id=\"ds1\"><ColumnInfo><ConstColumn id=\"ConstColumn0\" type=\"STRING\" size=\"30\" value=\"k\"/>"
    "<Column id=\"Column0\" type=\"STRING\" size=\"256\"/><Column id=\"b\" type=\"BLOB\" size=\"256\"/></ColumnInfo>"
    "<Rows><Row><Col id=\"Column0\">x</Col><Col id=\"b\">aGk=</Col></Row><Row/></Rows></Dataset>";

// Answers Yes and No in turn; keeps nothing.
class Host : public ContentsHost {
public:
    bool AskYesNo(const std::string&, const std::string&) override { return (++asked % 2) == 0; }
    void AddOutputLine(bool, const std::string&) override {}
    bool ValidateComponentId(const std::string& id, bool) override { return !id.empty() && id.size() < 64; }
    int asked = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    xmlDoc* doc = xmlReadMemory(kDataset, int(sizeof(kDataset) - 1), "ds.xml", nullptr, XML_PARSE_NOBLANKS);
    Host host;
    Cy_ObjectPtrT<Cy_NormalDatasetObject> engine(new Cy_NormalDatasetObject(Cy_XString("ds1")));
    {
        DatasetElementModel model(host);
        if (!model.Attach(xmlDocGetRootElement(doc), engine.Get(), "ds1", ""))
            std::abort();
        DatasetClipboard clipboard(model);
        DatasetSource source(model);
        const auto list = DatasetList(data[1] % 3);
        switch (data[0] % 3) {
        case 0:
            if (xmlDoc* pasted = DatasetClipboard::MatchDocument(text, {"ConstColumn", "Column", "Row"})) {
                (void)clipboard.PasteXml(list, xmlDocGetRootElement(pasted));
                xmlFreeDoc(pasted);
            }
            break;
        case 1:
            (void)clipboard.PasteText(list, text, (data[1] >> 2) % 4, (data[1] >> 4) % 6);
            break;
        default: {
            (void)source.CheckSourceXml(text, true);
            (void)source.ReplaceFromSource(text);
            int code = 0;
            (void)ValidateDatasetXml(model.Element(), &code, host);
            (void)GetValidationMessage(code);
            break;
        }
        }
        model.ResetAndRefresh();
        for (int row = 0; row < model.RowCount(); ++row)
            if (!model.ListElement(DatasetList::Rows, row))
                std::abort();
    }
    xmlFreeDoc(doc);
    return 0;
}
