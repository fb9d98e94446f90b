// The contents models end to end on the orders sample's list form, opened
// in the form view over the engine with the grid's and chart's classes:
// its dataset edited through the model (a column added, a cell typed, two
// rows pasted, a column to BLOB and back), every step undone through the
// view's undo list back to the opened bytes; then a column and a row
// kept, the chart's formats rewritten through the chart model, the form
// saved into a scratch copy of the sample, and the generator run on it.
#include "tests/contents/ContentsTestHost.h"
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/contents/core/ChartFormatsModel.h"
#include "lumide/contents/core/DatasetClipboard.h"
#include "lumide/contents/core/DatasetElementModel.h"
#include "lumide/contents/core/SaveXmlDocText.h"
#include "platform/module/Module.h"
#include "platform/process/Process.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace contents_test {

namespace fs = std::filesystem;
using namespace lumide::contents;

std::string Sample(const std::string& name)
{
    std::ifstream in(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ContentsEndToEnd : public form_design_view_test::FormViewTreeFixture {
protected:
    std::string FormText() const override { return Sample("forms/list.jfdl"); }
    void PrepareEngine() override
    {
        for (const char* name : {"lumsheet", "lumplot"}) {
            plat::ModuleHandle module = plat::LoadModule(name);
            ASSERT_TRUE(module) << name;
            (void)scene->Global()->RegisterModuleClasses(module);
        }
    }
    void SetUp() override
    {
        FormViewTreeFixture::SetUp();
        if (HasFatalFailure())
            return;
        contents.external = [this] { return canvas->GetPendingUndo(); };
        contents.closeStep = [this] { (void)form->OnUndoPoint(); };
        ASSERT_TRUE(model.Attach(item->FindObjectItem("dsCategory")->GetNode(),
                                 form->GetInvObjByIDList(Cy_XString("dsCategory")), "dsCategory", formPath));
    }

    TestHost contents;
    DatasetElementModel model{contents};
    DatasetClipboard clipboard{model};
};

TEST_F(ContentsEndToEnd, DatasetEditsUndoAndTheSavedFormGenerates)
{
    const std::string opened = DocumentText(*view);
    ASSERT_EQ(model.AddColumn(), 2);
    ASSERT_TRUE(model.ChangeRowCell(0, 2, "first"));
    const char rows[] = "<QdDatasetClipBoard><Row><Col id=\"code\">NW</Col><Col id=\"name\">Network</Col></Row>"
                        "<Row><Col id=\"code\">TR</Col></Row></QdDatasetClipBoard>";
    xmlDoc* pasted = xmlReadMemory(rows, int(sizeof(rows) - 1), "c.xml", nullptr, 0);
    ASSERT_EQ(clipboard.PasteXml(DatasetList::Rows, xmlDocGetRootElement(pasted)), 3);
    xmlFreeDoc(pasted);
    ASSERT_TRUE(model.ChangeColumnCell(1, 1, "BLOB"));
    ASSERT_TRUE(model.ChangeColumnCell(1, 1, "STRING"));
    EXPECT_NE(DocumentText(*view), opened);
    for (int step = 0; step < 5; ++step)
        ASSERT_EQ(view->Undo(), 1) << step;
    EXPECT_EQ(DocumentText(*view), opened);
    model.ResetAndRefresh();

    // What stays: a column with a cell, and the chart's second format.
    ASSERT_EQ(model.AddColumn(), 2);
    ASSERT_TRUE(model.ChangeRowCell(1, 2, "kept"));
    _xmlNode* chart = item->FindObjectItem("chtTotals")->GetNode();
    _xmlNode* formats = xml::FirstChild(chart, "Formats");
    ASSERT_NE(formats, nullptr);
    ChartFormatsModel charts(contents, scene->Global(), form->GetObjectByIDList(Cy_XString("chtTotals")));
    ASSERT_TRUE(charts.Open(SaveXmlDocText(formats), "default"));
    EXPECT_EQ(charts.AddFormat(true), "format00");
    xml::DocPtr written(xmlReadMemory(charts.FormatsText().c_str(), int(charts.FormatsText().size()), "f.xml", nullptr,
                                      XML_PARSE_NOBLANKS),
                        xml::FreeDoc);
    ASSERT_TRUE(written);
    xml::CopyContent(formats, xmlDocGetRootElement(written.get()));

    // The saved form in a scratch copy of the sample, through the generator.
    const fs::path project = fs::path(formPath).parent_path() / "orders";
    fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project, fs::copy_options::recursive);
    const std::string saved = DocumentText(*view);
    EXPECT_NE(saved.find("<Col id=\"Column0\">kept</Col>"), std::string::npos);
    EXPECT_NE(saved.find("<Format id=\"format00\">"), std::string::npos);
    std::ofstream(project / "forms/list.jfdl", std::ios::binary) << saved;
    const std::string out = (fs::path(formPath).parent_path() / "generated").string();
    plat::ProcessId generator = 0;
    ASSERT_TRUE(plat::StartProcess(LUM_EMIT_PROGRAM, {"-A", (project / "start.jadl").string(), "-O", out, "-P", "orders"},
                                   nullptr, generator));
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(generator, code));
    EXPECT_EQ(code, 0);
    std::ifstream script(out + "/orders/forms/list.jfdl.js", std::ios::binary);
    std::ostringstream generated;
    generated << script.rdbuf();
    EXPECT_NE(generated.str().find("kept"), std::string::npos);
}

}  // namespace contents_test
