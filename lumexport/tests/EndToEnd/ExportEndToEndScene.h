// The scene of the export's end-to-end tests: the shared report grid
// (tests/Support/ExportGridScene.h: a one-row head, a suppressed column,
// masked numbers, colours, a summary) on a form that also declares an
// "ExcelExportObject", the way an application gets one: the form's
// application reads a type definition that sends "Grid" to lumsheet and
// "ExcelExportObject" to lumexport, the module agent loads the libraries
// by name (the grid's first) and their classes are registered; the form
// then makes both from its definition. The form's script runs the export,
// as an application's script would. The application has a main frame
// (with a status bar, in a window of its own), over which the export's
// progress window is centred.
//
// Every file the export writes lands in a fresh folder that stands for the
// user's documents folder (XDG_DOCUMENTS_DIR), where the export may write
// without asking; the registry store is a fresh one, so no program is
// registered for ".cell" documents and none starts. LUM_EXPORT_E2E_KEEP=1
// keeps the folder after the test and says where it is.
//
//   class MyTest : public export_e2e::ExportEndToEndScene {};
//   TEST_F(MyTest, Something) {
//       ASSERT_TRUE(BuildReport());
//       EXPECT_EQ(Export({.type = kHancel, .file = Path("report.cell")}), 6);
//   }
#pragma once

#include "tests/Support/ExportGridScene.h"

#include "lumexport/Export/Cy_ExportObjectAsync.h"
#include "lumexport/Module/Cy_ExportLoadTime.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "support/TempRegistryStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace export_e2e {

namespace fs = std::filesystem;

inline constexpr int32_t kExcel = 0x100;
inline constexpr int32_t kHancel = 0x400;

// One export the form's script runs: the object's properties, then the
// grid as its one item with the item's options (keyword texts).
struct ExportRun {
    int32_t type = kHancel;
    std::string file;
    std::string saveMode = "save";
    std::string openMode = "overwrite";
    std::string activeMode = "noactive";
    std::string range = "Report!A1";
    std::string merge = "merge";
    std::string size = "both";
    std::string password;
};

class ExportEndToEndScene : public export_test::ExportGridScene {
protected:
    // The type definition's name, under which the application shares it.
    static constexpr const char* kTypeDefinition = "export-e2e-td.xml";

    void SetUp() override
    {
        ExportGridScene::SetUp();
        if (IsSkipped())
            return;
        m_store = std::make_unique<plat_test::TempRegistryStore>();
        ASSERT_TRUE(m_store->Ready());
        char pattern[] = "/tmp/lumexport-e2e.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"))
            m_savedDocuments = documents;
        setenv("XDG_DOCUMENTS_DIR", m_folder.c_str(), 1);
    }

    void TearDown() override
    {
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        if (m_mainFrame) {
            const Cy_ObjectPtrT<Cy_FrameBase> keep(m_mainFrame);
            m_global->SetMainFrame(nullptr);
            m_mainFrame->Destroy();
            m_mainFrame = nullptr;
        }
        if (m_agentMade) {
            // Class objects the modules made go with the registry, before
            // the agent lets the modules go.
            m_global->Close();
            CyGetApp()->GetContextList().Remove(kTypeDefinition);
            (void)CyGetApp()->RemoveModuleAgent(kTypeDefinition);
        }
        ExportGridScene::TearDown();
        if (m_agentMade) {
            // Registration named the class objects after the tables; the
            // program links both libraries, so fresh ones keep the tests
            // after this one seeing the classes' own names.
            CyExportUnload();
            CyExportLoad();
            CySheetUnload();
            CySheetLoad();
        }
        m_store.reset();
        if (!m_folder.empty() && std::getenv("LUM_EXPORT_E2E_KEEP"))
            std::fprintf(stderr, "the export's files are kept in %s\n", m_folder.c_str());
        else if (!m_folder.empty()) {
            std::error_code ignored;
            fs::remove_all(m_folder, ignored);
        }
        if (m_savedDocuments)
            setenv("XDG_DOCUMENTS_DIR", m_savedDocuments->c_str(), 1);
        else
            unsetenv("XDG_DOCUMENTS_DIR");
    }

    // The report form with its grid over options.records records and the
    // export object, laid out and painted; false (with failures noted)
    // when it could not be made.
    bool BuildReport(const export_test::GridSceneOptions& options = {},
                     const std::string& exportAttributes = kProgressAttributes)
    {
        if (m_global->InitClassRegistry() != 0 || !LoadTypeDefinition()) {
            ADD_FAILURE() << "the type definition does not load";
            return false;
        }
        if (!ShowMainFrame())
            return false;
        if (!ShowForm(options, Definition(options, exportAttributes)))
            return false;
        if (!Grid() || !Exporter()) {
            ADD_FAILURE() << "the form made no grid or no ExcelExportObject";
            return false;
        }
        return true;
    }

    Cy_FrameBase* MainFrame() const { return m_mainFrame; }

    // The form's export object, as its definition made it.
    Cy_ExportObjectAsync* Exporter() const
    {
        return form ? dynamic_cast<Cy_ExportObjectAsync*>(form->GetInvisibleObject(Cy_XString("exporter"), 0))
                    : nullptr;
    }

    // Runs the export through the form's script: exportData()'s answer.
    int32_t Export(const ExportRun& run)
    {
        const Cy_Variant args[] = {Cy_Variant(run.type), Text(run.file), Text(run.saveMode), Text(run.openMode),
                                   Text(run.activeMode), Text(run.range), Text(run.merge), Text(run.size),
                                   Text(run.password)};
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString("exportGrid"), args, int(std::size(args)), result), 0);
        return result.Deref().ToInt32();
    }

    // A record's name set afresh (through the form's dataset, as a script
    // would), so that a text such as "007" reaches the export.
    void SetName(int record, const char* name)
    {
        ASSERT_NE(Rows(), nullptr);
        ASSERT_EQ(Rows()->SetColumn(record, 2, Cy_Variant(Cy_XString(name))), 0);
        PaintAll();
    }

    // A path in the scene's documents folder.
    std::string Path(const std::string& name) const { return (fs::path(m_folder) / name).string(); }
    // A folder in it for a reader's output.
    std::string Folder(const std::string& name) const { return Path(name); }

    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // What the scene's export object shows while it exports: the panel of
    // "exportprogress", the records counted over the whole export.
    static constexpr const char* kProgressAttributes =
        R"(exportuitype="exportprogress" exporteventtype="totalrecord" exportmessageready="Exporting the report")"
        R"( exportmessageprocess="Item %d: record %d of %d" exportmessagecomplete="Report exported")";

private:
    static Cy_Variant Text(const std::string& text) { return Cy_Variant(Cy_XString(text.c_str())); }

    // The form: the shared report grid and its dataset, the export object
    // and the script that runs it.
    static std::string Definition(const export_test::GridSceneOptions& options, const std::string& exportAttributes)
    {
        const std::string select = options.selectType.empty() ? "" : " selecttype=\"" + options.selectType + "\"";
        return "<FDL version=\"2.0\"><Form id=\"report\"><Objects>" + export_test::DatasetXml(options.records) +
               "<ExcelExportObject id=\"exporter\" " + exportAttributes + "/></Objects><Layout>"
               "<Grid id=\"grid\" left=\"10\" top=\"10\" width=\"" + std::to_string(options.width - 20) +
               "\" height=\"" + std::to_string(options.height - 20) + "\" binddataset=\"ds\"" + select + " " +
               options.gridAttributes + ">" + export_test::GridFormats(options) + "</Grid></Layout>"
               "<Script type=\"vexlang4.0\"><![CDATA[" + kScript + "]]></Script></Form></FDL>";
    }

    static constexpr const char* kScript = R"(
        function exportGrid(type, file, save, open, active, range, merge, size, password) {
            exporter.exporttype = type;
            exporter.exportpassword = password;
            exporter.exportfilename = file;
            exporter.exportsavemode = save;
            exporter.exportopenmode = open;
            exporter.exportactivemode = active;
            exporter.clear();
            exporter.addExportItem(0x100, grid, range, "default", "allrecord", merge, "allstyle", "none", "", size);
            return exporter.exportData();
        }
    )";

    // The application's style sheet: the frames, and the progress panel's
    // two parts by their names (they take no rules by class).
    static constexpr const char* kApplicationSheet = R"(
        ChildFrame { border: 1 solid #5a6b7c; background: #f4f1ea; }
        ExportProgress { background: #f4f1ea; }
        #statustext { font: antialias 9 DejaVu Sans; color: #202830; }
        #progressbar { barcolor: #3c78d8; smooth: true; background: #ffffff; border: 1 solid #8a96a3; }
    )";

    // The application's main frame, built from its layout and shown in a
    // window of its own below the report's (both inside Xvfb's 640 x 480
    // screen, neither over the other).
    bool ShowMainFrame()
    {
        static constexpr char kLayout[] =
            R"(<Application><Layout><MainFrame id="main" left="20" top="250" width="600" height="220")"
            R"( titletext="Reports" showtitlebar="false" showstatusbar="true" background="#f4f1ea">)"
            R"(<ChildFrame id="work" showtitlebar="false"/></MainFrame></Layout></Application>)";
        m_appDoc = new Cy_XmlDoc();
        if (!m_appDoc->LoadXML(kLayout, int(sizeof kLayout - 1)))
            return false;
        Cy_XmlNode node(m_appDoc->GetRootNode());
        // The built-in theme sheet (the theme package itself is not there),
        // then the application's own.
        (void)m_global->BuildThemeStyle();
        EXPECT_EQ(m_global->GetStyleSheets().AddStyleSheet(kApplicationSheet), 0);
        EXPECT_EQ(m_global->GetApplication()->BuildApplication(&node, m_global, &m_global->GetStyleSheets()), 0);
        m_mainFrame = m_global->GetApplication()->GetMainFrame();
        if (!m_mainFrame || !m_mainFrame->CreateFormWindow(WS_POPUP | WS_VISIBLE, 20, 250, 600, 220, nullptr)) {
            ADD_FAILURE() << "no main frame";
            return false;
        }
        m_global->SetMainFrame(m_mainFrame);
        Pump();
        return true;
    }

    // "Grid" from lumsheet, "ExcelExportObject" from lumexport and "Div"
    // from lumwidgets, through the module agent.
    bool LoadTypeDefinition()
    {
        const std::string types =
            "<TypeDefinition><Services><Service prefixid=\"Base\" type=\"form\" url=\"http://host/app/\"/></Services>"
            "<Components>"
            "<Component id=\"ExcelExportObject\" type=\"BIN\" classname=\"ExcelExportObject\" module=\"lumexport\"/>"
            "<Component id=\"Grid\" type=\"BIN\" classname=\"Grid\" module=\"lumsheet\"/>"
            "<Component id=\"Div\" type=\"BIN\" classname=\"Div\" module=\"lumwidgets\"/>"
            "</Components></TypeDefinition>";
        m_global->SetTypeDefinitionName(Cy_XString(kTypeDefinition));
        Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
        context->SetName(kTypeDefinition);
        if (CyGetApp()->GetContextList().Add(kTypeDefinition, context.Get()) < 0)
            return false;
        Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
        if (!document->LoadXML(types.c_str(), int(types.size())) ||
            context->LoadContextNode(Cy_XmlNode(document->GetRootNode()), m_global) != 0)
            return false;
        Cy_ModuleAgent* agent = m_global->CreateModuleAgent(context.Get());
        m_agentMade = true;
        if (!agent)
            return false;
        for (int i = 0; i < agent->GetModuleCount(); ++i)
            if (Cy_Module* module = agent->GetModuleAt(i))
                EXPECT_EQ(m_global->RegisterModuleClasses(module->GetHandle()), 0) << module->GetName();
        return m_global->GetClassObjectManager().Find("ExcelExportObject") != nullptr;
    }

    Cy_FrameBase* m_mainFrame = nullptr;
    std::unique_ptr<plat_test::TempRegistryStore> m_store;
    std::string m_folder;
    std::optional<std::string> m_savedDocuments;
    bool m_agentMade = false;
    Cy_ObjectPtrT<Cy_XmlDoc> m_appDoc;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

}  // namespace export_e2e
