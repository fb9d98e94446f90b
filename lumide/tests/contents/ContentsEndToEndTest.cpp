// The contents models end to end on the orders sample's list form, opened
// in the form view over the engine with the grid's and chart's classes:
// its dataset edited through the model (a column added, a cell typed, two
// rows pasted, a column to BLOB and back), every step undone through the
// view's undo list back to the opened bytes; then a column and a row
// kept, the chart's formats rewritten through the chart model, the form
// saved into a scratch copy of the sample, the generator run on it and the
// saved form opened in the engine, where the new format and column show.
#include "tests/contents/ContentsTestHost.h"
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/contents/core/BindItemModel.h"
#include "lumide/contents/core/ChartFormatsModel.h"
#include "lumide/contents/core/DatasetClipboard.h"
#include "lumide/contents/core/DatasetElementModel.h"
#include "lumide/contents/core/InnerContentsModel.h"
#include "lumide/contents/core/SaveXmlDocText.h"
#include "platform/module/Module.h"
#include "platform/process/Process.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <filesystem>
#include <unistd.h>
#include <vector>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>

namespace contents_test {

namespace fs = std::filesystem;
using namespace lumide::contents;

// Generates the scratch project and answers the form's generated script.
std::string Generate(const fs::path& project, const std::string& out, const char* form)
{
    plat::ProcessId generator = 0;
    EXPECT_TRUE(plat::StartProcess(LUM_EMIT_PROGRAM, {"-A", (project / "start.jadl").string(), "-O", out, "-P", "orders"},
                                   nullptr, generator));
    int32_t code = -1;
    EXPECT_TRUE(plat::WaitProcess(generator, code));
    EXPECT_EQ(code, 0);
    std::ifstream script(out + "/orders/forms/" + form + ".js", std::ios::binary);
    std::ostringstream generated;
    generated << script.rdbuf();
    return generated.str();
}

// What a started program writes on its pipe until it ends, or up to the
// first line feed when line is set.
std::string ReadPipe(int pipe, bool line)
{
    std::string out;
    char buffer[4096];
    for (ssize_t got; (line ? out.find('\n') == std::string::npos : true) &&
                      (got = ::read(pipe, buffer, line ? 1 : sizeof buffer)) > 0;)
        out.append(buffer, size_t(got));
    return out;
}

// The scratch project opened in the engine through the orders sample's
// scripted host, settled, then the steps: what they print; the exit status
// in code. Served, the project comes from the sample's server with its
// orders (the host alone finds no orders).
std::string RunSaved(const fs::path& project, const std::vector<std::string>& steps, int32_t& code, bool served = false)
{
    code = -1;
    plat::StartOptions options;
    options.output = plat::StartOptions::Output::ToPipe;
    options.input = plat::StartOptions::Input::Null;
    std::string definition = (project / "start.jadl").string();
    plat::ProcessId server = 0;
    int serverPipe = -1;
    if (served) {
        const std::string script = std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/server.py";
        if (!plat::StartProcessWith("/usr/bin/python3",
                                    {script, "--port", "0", "--db", (project / "orders.sqlite").string(), "--app",
                                     project.string()},
                                    options, server, serverPipe))
            return std::string();
        const std::string ready = ReadPipe(serverPipe, true);
        if (ready.rfind("READY ", 0) != 0 || ready.size() < 8) {
            (void)plat::EndProcess(server, 5000);
            ::close(serverPipe);
            return "the server did not start: " + ready;
        }
        definition = ready.substr(6, ready.size() - 7) + "app/start.jadl";
    }
    std::vector<std::string> args = {definition, "settle"};
    args.insert(args.end(), steps.begin(), steps.end());
    options.environment = {{"LUM_WINDOW_BACKEND", std::string("headless")}};
    plat::ProcessId host = 0;
    int hostPipe = -1;
    std::string out;
    if (plat::StartProcessWith(LUM_ORDERS_DRIVE, args, options, host, hostPipe)) {
        out = ReadPipe(hostPipe, false);
        ::close(hostPipe);
        (void)plat::WaitProcess(host, code);
    }
    if (served) {
        (void)plat::EndProcess(server, 5000);
        ::close(serverPipe);
    }
    return out;
}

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
    ASSERT_TRUE(charts.SetPlainProperty(charts.Control(2), charts.ControlElement(2), "text", "Copied totals"));
    xml::DocPtr written(xmlReadMemory(charts.FormatsText().c_str(), int(charts.FormatsText().size()), "f.xml", nullptr,
                                      XML_PARSE_NOBLANKS),
                        xml::FreeDoc);
    ASSERT_TRUE(written);
    xml::CopyContent(formats, xmlDocGetRootElement(written.get()));
    // The property pane's part: the chart shows the new format.
    xml::SetAttr(chart, "formatid", "format00");

    // The saved form in a scratch copy of the sample, through the generator.
    const fs::path project = fs::path(formPath).parent_path() / "orders";
    fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project, fs::copy_options::recursive);
    const std::string saved = DocumentText(*view);
    EXPECT_NE(saved.find("<Col id=\"Column0\">kept</Col>"), std::string::npos);
    EXPECT_NE(saved.find("<Format id=\"format00\">"), std::string::npos);
    std::ofstream(project / "forms/list.jfdl", std::ios::binary) << saved;
    const std::string generated =
        Generate(project, (fs::path(formPath).parent_path() / "generated").string(), "list.jfdl");
    EXPECT_NE(generated.find("kept"), std::string::npos);

    // The engine runs the saved form: the new format and the new column.
    int32_t code = -1;
    const std::string read =
        RunSaved(project, {"read", "list.form.chtTotals.formatid", "read", "list.form.chtTotals.title.text", "read",
                           "list.form.dsCategory.colcount", "png", (project / "shots").string()},
                 code, true);
    EXPECT_EQ(code, 0) << read;
    EXPECT_NE(read.find("list.form.chtTotals.formatid=format00\n"), std::string::npos) << read;
    EXPECT_NE(read.find("list.form.chtTotals.title.text=Copied totals\n"), std::string::npos) << read;
    EXPECT_NE(read.find("list.form.dsCategory.colcount=3\n"), std::string::npos) << read;
}

// The entry form: the combo's inner dataset written by the generic
// contents model through the canvas's inner-dataset edit, a bind item
// taken out by the bind item model; both undone back to the opened bytes,
// then made again, saved, generated and opened in the engine with the
// sample's orders, where the combo lists its new rows and the product no
// longer follows the order.
class ContentsEndToEndEntry : public ContentsEndToEnd {
protected:
    std::string FormText() const override { return Sample("forms/entry.jfdl"); }
    void SetUp() override
    {
        FormViewTreeFixture::SetUp();
        if (HasFatalFailure())
            return;
        contents.external = [this] { return canvas->GetPendingUndo(); };
        contents.closeStep = [this] { (void)form->OnUndoPoint(); };
    }
    void Edit()
    {
        // The canvas's own road, its contents editor answered by the
        // generic contents model.
        bindingSite.editDatasetContents = [this](Cy_Object* component, _xmlNode* element, _xmlNode* dataset,
                                              _xmlNode*& result) {
            editor.emplace(contents);
            editor->SetTarget(component, element);
            editor->SetContentsNode(dataset);
            editor->Open();
            for (const char* code : {"HW", "SW"}) {
                const int row = editor->AddRow();
                editor->ChangeCell(row, 0, code);
                editor->ChangeCell(row, 1, std::string(code) + " items");
            }
            if (!editor->Accept())
                return false;
            result = editor->Result();
            return true;
        };
        Cy_Object* combo = form->GetObjectByIDList(Cy_XString("divOrder.cboCategory"));
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(canvas->EditInnerDataset(combo, Cy_XString("innerdataset")), 1);
        auto* inner = CyObjectAs<Cy_Dataset>(GetInnerDataset(combo, nullptr));
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->GetRowCount(), 2) << "the design surface's combo holds the items";
        afterInner = DocumentText(*view);

        BindItemModel binds(contents, item.Get(), BindItemModel::Edit);
        binds.Open();
        int product = -1;
        for (int i = 0; i < int(binds.Rows().size()); ++i)
            if (binds.Rows()[size_t(i)].id == "bProduct")
                product = i;
        ASSERT_GE(product, 0);
        binds.DeleteRows({product});
        ASSERT_EQ(binds.Accept(), 1);
    }
    std::optional<InnerContentsModel> editor;
    std::string afterInner;
};

TEST_F(ContentsEndToEndEntry, InnerDatasetAndBindItemsUndoAndGenerate)
{
    const std::string opened = DocumentText(*view);
    Edit();
    if (HasFatalFailure())
        return;
    const std::string edited = DocumentText(*view);
    EXPECT_NE(edited.find("<Col id=\"datacolumn\">HW items</Col>"), std::string::npos) << edited;
    EXPECT_EQ(edited.find("bProduct"), std::string::npos);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), afterInner) << "the bind items come back byte for byte";
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), opened) << "the combo comes back byte for byte";
    ASSERT_EQ(view->Redo(), 1);
    EXPECT_EQ(DocumentText(*view), afterInner);
    ASSERT_EQ(view->Redo(), 1);
    EXPECT_EQ(DocumentText(*view), edited);

    const fs::path project = fs::path(formPath).parent_path() / "orders";
    fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project, fs::copy_options::recursive);
    std::ofstream(project / "forms/entry.jfdl", std::ios::binary) << edited;
    const std::string generated =
        Generate(project, (fs::path(formPath).parent_path() / "generated").string(), "entry.jfdl");
    EXPECT_NE(generated.find("HW items"), std::string::npos);
    // The combo takes the dataset its own lines make, and no empty text
    // after it.
    EXPECT_NE(generated.find("obj.set_innerdataset(cboCategory_innerdataset);"), std::string::npos) << generated;
    EXPECT_EQ(generated.find("obj.set_innerdataset(\"\");"), std::string::npos) << generated;
    EXPECT_EQ(generated.find("bProduct"), std::string::npos);

    int32_t code = -1;
    const std::string read =
        RunSaved(project, {"read", "entry.form.loaded", "read", "entry.form.divOrder.edtCustomer.value", "read",
                           "entry.form.divOrder.edtProduct.value", "read", "entry.form.divOrder.cboCategory.value",
                           "read", "entry.form.divOrder.cboCategory.text", "read",
                           "entry.form.divOrder.cboCategory.innerdataset.rowcount", "write",
                           "entry.form.divOrder.cboCategory.index=1", "read", "entry.form.divOrder.cboCategory.text",
                           "png", (project / "shots").string()},
                 code, true);
    EXPECT_EQ(code, 0) << read;
    EXPECT_NE(read.find("entry.form.loaded=1\n"), std::string::npos) << read;
    EXPECT_NE(read.find("entry.form.divOrder.edtCustomer.value=Northwind Traders\n"), std::string::npos) << read;
    EXPECT_NE(read.find("entry.form.divOrder.edtProduct.value=undefined\n"), std::string::npos)
        << "the product's bind item went: " << read;
    // The combo shows the rows of its inner dataset: the order's category,
    // then the second row when it is picked.
    for (const char* line : {"entry.form.divOrder.cboCategory.innerdataset.rowcount=2\n",
                             "entry.form.divOrder.cboCategory.value=HW\n"
                             "entry.form.divOrder.cboCategory.text=HW items\n",
                             "entry.form.divOrder.cboCategory.text=SW items\n"})
        EXPECT_NE(read.find(line), std::string::npos) << line << read;
}

}  // namespace contents_test
