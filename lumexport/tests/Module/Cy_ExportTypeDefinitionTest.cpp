// The library as an application meets it: its type definition lists the
// export and import objects and the export item with module="lumexport",
// the module agent loads the library by that name (after lumsheet), and a
// form's Objects section makes each of them by its script name. The
// form's script then drives the import object as a script would.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumexport/Item/Cy_ExportItem.h"
#include "lumexport/Module/Cy_ExportLoadTime.h"
#include "lumexport/Progress/Cy_ExportProgress.h"
#include "lumsheet/Registration/Cy_SheetLoadTime.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ExportTypeDefinition : public cy_paint_test::PaintScene {
protected:
    static constexpr const char* kTypeDefinition = "export-test-td.xml";

    void SetUp() override
    {
        cy_paint_test::PaintScene::SetUp();
        if (IsSkipped())
            return;
        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        LoadTypeDefinition();
    }

    void TearDown() override
    {
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        if (m_agentMade) {
            // Class objects a module made go with the registry, before the
            // agent lets the module go.
            m_global->Close();
            CyGetApp()->GetContextList().Remove(kTypeDefinition);
            (void)CyGetApp()->RemoveModuleAgent(kTypeDefinition);
        }
        cy_paint_test::PaintScene::TearDown();
        // Registration named the class objects after the table; the program
        // links both libraries, so fresh ones keep the tests after this one
        // seeing the classes' own names.
        if (m_agentMade) {
            CyExportUnload();
            CyExportLoad();
            CySheetUnload();
            CySheetLoad();
        }
    }

    // The form of the Objects section and the script.
    void Build(const std::string& objects, const std::string& script)
    {
        const std::string definition = "<FDL version=\"2.0\"><Form id=\"main\"><Objects>" + objects +
                                       "</Objects><Script type=\"vexlang4.0\"><![CDATA[" + script +
                                       "]]></Script></Form></FDL>";
        m_formClass->SetOwningManager(&m_global->GetClassObjectManager());
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/export.xfdl"));
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(definition.c_str(), int(definition.size())));
        ASSERT_EQ(form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
        (void)form->RunOnCreated();
    }

    // Calls a function of the form's script: its answer as text.
    std::string Call(const char* function)
    {
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString(function), nullptr, 0, result), 0) << function;
        return result.Deref().ToString().GetString();
    }

    Cy_ClassObjectManager& Registry() { return m_global->GetClassObjectManager(); }

    Cy_ObjectPtrT<Cy_FormBase> form;

private:
    void LoadTypeDefinition()
    {
        const std::string types =
            "<TypeDefinition><Services><Service prefixid=\"Base\" type=\"form\" url=\"http://host/app/\"/></Services>"
            "<Components>"
            "<Component id=\"Dataset\" type=\"BIN\" classname=\"Dataset\" module=\"lumwidgets\"/>"
            "<Component id=\"ExcelExportObject\" type=\"BIN\" classname=\"ExcelExportObject\" module=\"lumexport\"/>"
            "<Component id=\"ExportItem\" type=\"BIN\" classname=\"ExportItem\" module=\"lumexport\"/>"
            "<Component id=\"ExcelImportObject\" type=\"BIN\" classname=\"ExcelImportObject\" module=\"lumexport\"/>"
            "</Components></TypeDefinition>";
        m_global->SetTypeDefinitionName(Cy_XString(kTypeDefinition));
        Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
        context->SetName(kTypeDefinition);
        ASSERT_GE(CyGetApp()->GetContextList().Add(kTypeDefinition, context.Get()), 0);
        Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
        ASSERT_TRUE(document->LoadXML(types.c_str(), int(types.size())));
        ASSERT_EQ(context->LoadContextNode(Cy_XmlNode(document->GetRootNode()), m_global), 0);
        Cy_ModuleAgent* agent = m_global->CreateModuleAgent(context.Get());
        ASSERT_NE(agent, nullptr);
        m_agentMade = true;
        for (int i = 0; i < agent->GetModuleCount(); ++i)
            if (Cy_Module* module = agent->GetModuleAt(i))
                ASSERT_EQ(m_global->RegisterModuleClasses(module->GetHandle()), 0) << module->GetName();
    }

    bool m_agentMade = false;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

constexpr const char* kDataset =
    "<Dataset id=\"ds\"><ColumnInfo><Column id=\"name\" type=\"STRING\" size=\"16\"/></ColumnInfo>"
    "<Rows><Row><Col id=\"name\">a</Col></Row><Row><Col id=\"name\">b</Col></Row></Rows></Dataset>";

}  // namespace

TEST_F(ExportTypeDefinition, TheAgentRegistersEveryRow)
{
    for (const char* name : {"ExcelExportObject", "ExportItem", "ExportTypes", "ExportItemTypes",
                             "ExcelExportEventInfo", "ExportProgress", "ExcelImportObject", "ImportTypes",
                             "ExcelImportProgressEventInfo"})
        EXPECT_NE(Registry().Find(name), nullptr) << name;
    // A base class object is registered itself; the progress component's,
    // a platform class object, as a clone of its kind.
    EXPECT_EQ(Registry().Find("ExportItem"), Cy_ExportItem::GetClassObject());
    Cy_ClassObjectBase* progress = Registry().Find("ExportProgress");
    ASSERT_NE(progress, nullptr);
    EXPECT_NE(progress, Cy_ExportProgress::GetClassObject());
    EXPECT_NE(dynamic_cast<Cy_ExportProgress::Cy_ExportProgressClassObject*>(progress), nullptr);
    EXPECT_EQ(progress->GetStatus(), 1u);
}

TEST_F(ExportTypeDefinition, AFormMakesTheObjectsByName)
{
    Build(std::string(kDataset) +
              "<ExcelExportObject id=\"exp\"/><ExportItem id=\"item\"/>"
              "<ExcelImportObject id=\"imp\" importtype=\"256\" importurl=\"http://host/in.xlsx\"/>",
          "function names() { return '' + exp + '|' + item + '|' + imp; }\n"
          "function constants() { return ExportTypes.EXCEL2007 + '|' + ExportItemTypes.XML + '|' +"
          " ImportTypes.EXCEL; }");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Call("names"), "[object ExcelExportObject]|[object ExportItem]|[object ExcelImportObject]");
    EXPECT_EQ(Call("constants"), "1280|768|256");
}

// importData() gives no value and touches no dataset; the onsuccess event
// object is one object, and a handler added to it is never called.
TEST_F(ExportTypeDefinition, ImportDataDoesNothing)
{
    Build(std::string(kDataset) + "<ExcelImportObject id=\"imp\" importtype=\"256\" importurl=\"http://host/in.xlsx\"/>",
          "var heard = 0;\n"
          "function onok(obj, e) { heard++; }\n"
          "function run() {\n"
          "  var first = imp.onsuccess;\n"
          "  var added = imp.addEventHandler('onsuccess', onok, this);\n"
          "  var answer = imp.importData();\n"
          "  imp.destroy();\n"
          "  return (first == imp.onsuccess) + '|' + added + '|' + (answer == undefined) + '|' + imp.importtype +\n"
          "         '|' + ds.getRowCount() + '|' + ds.getColumn(1, 'name') + '|' + heard;\n"
          "}");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Call("run"), "true|0|true|256|2|b|0");
}

// The event-handler methods as a script calls them: by function and by
// name, found, removed and cleared; an event of another name, or a
// property that is no event, takes nothing.
TEST_F(ExportTypeDefinition, HandlerMethodsOfTheImportObject)
{
    Build("<ExcelImportObject id=\"imp\"/>",
          "function onok(obj, e) {}\n"
          "function other(obj, e) {}\n"
          "function run() {\n"
          "  var log = [];\n"
          "  log.push(imp.addEventHandler('onsuccess', onok, this));\n"
          "  log.push(imp.addEventHandlerLookup('onsuccess', 'other', this));\n"
          "  log.push(imp.findEventHandler('onsuccess', other, this));\n"
          "  log.push(imp.findEventHandlerLookup('onsuccess', 'onok', this));\n"
          "  log.push(imp.removeEventHandler('onsuccess', onok, this));\n"
          "  log.push(imp.findEventHandler('onsuccess', onok, this));\n"
          "  log.push(imp.addEventHandler('onerror', onok, this));\n"
          "  log.push(imp.addEventHandler('importtype', onok, this));\n"
          "  log.push(imp.addEventHandlerLookup('onsuccess', 'nosuchfunction', this));\n"
          "  log.push(imp.setEventHandler('onerror', other, this));\n"
          "  log.push(imp.clearEventHandler('onsuccess'));\n"
          "  log.push(imp.findEventHandler('onsuccess', other, this));\n"
          "  return log.join(',');\n"
          "}");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Call("run"), "0,1,1,0,1,-1,0,-1,-1,0,1,-1");
}
