// The scene the export library's tests share: an application (a platform
// global with its class registry, the component and grid libraries loaded
// by name and registered), an engine window and in it a form holding one
// real grid, "grid", bound to the form's dataset "ds". What the export
// reads of a report grid is all there:
//
//   head     Dept         Amount              Name          (one row)
//   body     bind:dept    bind:amount         bind:name
//            suppressed   #,##0.00 number     text, red
//            blue on pale
//   summary  Total        sum of amount       count
//
// Record i holds dept "Sales", "Service" or "Support" in runs of three
// (records 0-2 "Sales", 3-5 "Service", ...), amount 1234.5 + 1000 * i and
// name "item i" (RecordOf). A second body format row (bodyRows 2) shows
// "note i" from the column note under the name.
//
//   class MyTest : public export_test::ExportGridScene {};
//   TEST_F(MyTest, Something) {
//       Cy_Grid* grid = Build({.records = 10, .bodyRows = 2});
//       SelectRows({2, 3, 7});            // multirow selection, ctrl-clicks
//       SetRecordCount(3);                // ds cleared, three records
//       ...Form(), Rows(), DatasetXml(5), Call("f", {...})...
//   }
//
// The grid is laid out and painted once; datasets and grids made by a
// test outside the form (Cy_Grid without a form) need none of this.
#pragma once

#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Registration/Cy_SheetLoadTime.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/module/Module.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace export_test {

// What the fixture's form looks like; every field has the value most
// tests want.
struct GridSceneOptions {
    int records = 6;     // records ds starts with
    int bodyRows = 1;    // format rows of the body band: 1, or 2 (name over note)
    // The dept cell's suppressalign ("first", "middle", "last", ...); empty
    // leaves the cell's own default.
    std::string suppressAlign;
    // The grid's selecttype; "multirow" lets SelectRows pick any rows.
    std::string selectType = "multirow";
    // More attributes for the Grid element (e.g. "autofit=\"true\"").
    std::string gridAttributes;
    // The form's script (vexlang), called through Call; empty for none.
    std::string script;
    // Libraries loaded by name and registered after lumwidgets and
    // lumsheet ("lumexport" once its class table is there).
    std::vector<std::string> moreLibraries;
    int width = 460, height = 240;  // the window and the form
};

// The values of record i, as the dataset holds them.
struct Record {
    std::string dept;
    double amount = 0;
    std::string name;
    std::string note;
};

inline Record RecordOf(int i)
{
    static const char* const kDepts[] = {"Sales", "Service", "Support"};
    return {kDepts[(i / 3) % 3], 1234.5 + 1000.0 * i, "item " + std::to_string(i), "note " + std::to_string(i)};
}

// The dataset ds as XML text with records 0 to count - 1: how the form
// defines it, and the source text of an XML export item.
inline std::string DatasetXml(int count, const char* id = "ds")
{
    std::string xml = std::string("<Dataset id=\"") + id +
                      "\"><ColumnInfo><Column id=\"dept\" type=\"STRING\" size=\"16\"/>"
                      "<Column id=\"amount\" type=\"BIGDECIMAL\" size=\"16\"/>"
                      "<Column id=\"name\" type=\"STRING\" size=\"32\"/>"
                      "<Column id=\"note\" type=\"STRING\" size=\"32\"/></ColumnInfo><Rows>";
    for (int i = 0; i < count; ++i) {
        const Record record = RecordOf(i);
        char amount[32];
        std::snprintf(amount, sizeof amount, "%.2f", record.amount);
        xml += "<Row><Col id=\"dept\">" + record.dept + "</Col><Col id=\"amount\">" + amount +
               "</Col><Col id=\"name\">" + record.name + "</Col><Col id=\"note\">" + record.note + "</Col></Row>";
    }
    return xml + "</Rows></Dataset>";
}

// The grid's Formats element for the options (what the grid reads as its
// format text).
inline std::string GridFormats(const GridSceneOptions& options)
{
    const bool twoRows = options.bodyRows >= 2;
    const std::string span = twoRows ? " rowspan=\"2\"" : "";
    const std::string align =
        options.suppressAlign.empty() ? "" : " suppressalign=\"" + options.suppressAlign + "\"";
    std::string rows = "<Row size=\"24\" band=\"head\"/><Row size=\"22\"/>";
    if (twoRows)
        rows += "<Row size=\"20\"/>";
    rows += "<Row size=\"22\" band=\"summ\"/>";
    std::string body =
        "<Cell text=\"bind:dept\" suppress=\"1\"" + span + align +
        " background=\"#e8f0fe\" color=\"#1a3c8c\"/>"
        "<Cell col=\"1\" text=\"bind:amount\" displaytype=\"number\" mask=\"#,##0.00\" align=\"right\"" +
        span + "/><Cell col=\"2\" text=\"bind:name\" color=\"#b00020\"/>";
    if (twoRows)
        body += "<Cell row=\"1\" col=\"2\" text=\"bind:note\"/>";
    return "<Formats><Format id=\"default\">"
           "<Columns><Column size=\"80\"/><Column size=\"110\"/><Column size=\"120\"/></Columns>"
           "<Rows>" + rows + "</Rows>"
           "<Band id=\"head\" cellbackground=\"#dde3ec\" cellcolor=\"#1a202c\">"
           "<Cell text=\"Dept\"/><Cell col=\"1\" text=\"Amount\"/><Cell col=\"2\" text=\"Name\"/></Band>"
           "<Band id=\"body\">" + body + "</Band>"
           "<Band id=\"summary\" cellbackground=\"#f4e9c9\">"
           "<Cell text=\"Total\"/>"
           "<Cell col=\"1\" text=\"expr:ds.getSum('amount')\" displaytype=\"number\" mask=\"#,##0.00\"/>"
           "<Cell col=\"2\" text=\"expr:ds.getRowCount()\"/></Band>"
           "</Format></Formats>";
}

class ExportGridScene : public cy_paint_test::PaintScene {
protected:
    void TearDown() override
    {
        if (form) {
            form->Destroy();
            form = nullptr;
        }
        // The registry and what the libraries registered in it go with the
        // application, before the libraries are let go.
        if (m_global && !m_libraries.empty())
            m_global->Close();
        PaintScene::TearDown();
        for (plat::ModuleHandle library : m_libraries)
            if (library)
                plat::FreeModule(library);
        // Registered by name, the grid library's classes answer to the
        // script's names; the program links the library, so they stay so
        // for the tests after this one unless made afresh.
        if (!m_libraries.empty()) {
            CySheetUnload();
            CySheetLoad();
        }
        m_libraries.clear();
    }

    // The form with its grid over options.records records, laid out and
    // painted; null (with a failure noted) when it could not be made.
    Cy_Grid* Build(const GridSceneOptions& options = {})
    {
        m_options = options;
        EXPECT_EQ(m_global->InitClassRegistry(), 0);
        std::vector<std::string> libraries = {"lumwidgets", "lumsheet"};
        libraries.insert(libraries.end(), options.moreLibraries.begin(), options.moreLibraries.end());
        for (const std::string& name : libraries) {
            m_libraries.push_back(plat::LoadModule(name.c_str()));
            EXPECT_NE(m_libraries.back(), nullptr) << name;
            if (!m_libraries.back() || m_global->RegisterModuleClasses(m_libraries.back()) != 0) {
                ADD_FAILURE() << "cannot register " << name;
                return nullptr;
            }
        }
        return ShowForm(options, FormDefinition(options)) ? Grid() : nullptr;
    }

    // The form of that definition in a window of the options' size, its
    // components on their canvases, created, laid out and painted; false
    // (with a failure noted) when the definition does not load.
    bool ShowForm(const GridSceneOptions& options, const std::string& definition)
    {
        Cy_ContainerCanvas* root = MakeWindow(options.width, options.height, 0xFFFFFFFF);
        root->SetFocusAcceptable(1);
        m_formClass->SetOwningManager(&m_global->GetClassObjectManager());
        form = new Cy_FormBase();
        form->SetPlatformGlobal(m_global);
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/report.xfdl"));
        m_doc = new Cy_XmlDoc();
        if (!m_doc->LoadXML(definition.c_str(), int(definition.size())) || form->LoadUrl(m_doc.Get(), nullptr, 0) != 0) {
            ADD_FAILURE() << "the form does not load:\n" << definition;
            return false;
        }
        const Cy_Rect all(0, 0, options.width, options.height);
        EXPECT_EQ(form->CreateCanvas(nullptr, root, nullptr, all, 0, form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT),
                  0);
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#ffffff")));
        for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
            auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
            EXPECT_NE(component->CreateComponentCanvas(component, form->GetComponentCanvas(), form.Get()), nullptr);
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        PaintAll();
        return true;
    }

    Cy_FormBase* Form() const { return form.Get(); }
    Cy_Grid* Grid() const
    {
        return form ? dynamic_cast<Cy_Grid*>(form->GetComponentObject(Cy_XString("grid"))) : nullptr;
    }
    Cy_NormalDataset* Rows() const
    {
        return form ? dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("ds"))) : nullptr;
    }

    // ds holding records 0 to count - 1 (its rows cleared and appended, as
    // a script would; the grid follows, its selection back to one row).
    void SetRecordCount(int count)
    {
        Cy_NormalDataset* rows = Rows();
        ASSERT_NE(rows, nullptr);
        (void)rows->ClearData(1);
        for (int i = 0; i < count; ++i) {
            const Record record = RecordOf(i);
            const int at = rows->AppendRow(CY_ROWTYPE_NORMAL);
            ASSERT_GE(at, 0);
            (void)rows->SetColumn(at, 0, Cy_Variant(Cy_XString(record.dept.c_str())));
            (void)rows->SetColumn(at, 1, Cy_Variant(record.amount));
            (void)rows->SetColumn(at, 2, Cy_Variant(Cy_XString(record.name.c_str())));
            (void)rows->SetColumn(at, 3, Cy_Variant(Cy_XString(record.note.c_str())));
        }
        ASSERT_EQ(rows->GetRowCount(), count);
    }

    // The grid's selection: exactly these rows (ctrl-clicks in a multirow
    // grid, the first one a plain click), the dataset's flags with it.
    void SelectRows(std::initializer_list<int> rows)
    {
        Cy_Grid* grid = Grid();
        ASSERT_NE(grid, nullptr);
        bool first = true;
        for (int row : rows) {
            EXPECT_EQ(grid->ChangeSelect(0, row, 0, first ? 0 : kCtrl, 0, Cy_Grid::kNoRow), 1) << row;
            first = false;
        }
    }

    // Calls a function of the form's script; its result code, the answer
    // in result.
    int32_t Call(const char* function, std::initializer_list<Cy_Variant> arguments, Cy_Variant& result)
    {
        std::vector<Cy_Variant> args(arguments);
        return form ? form->CallMethod(Cy_XString(function), args.data(), int(args.size()), result) : -1;
    }
    // The same, the answer as text.
    std::string Call(const char* function, std::initializer_list<Cy_Variant> arguments = {})
    {
        Cy_Variant result;
        EXPECT_EQ(Call(function, arguments, result), 0) << function;
        return result.Deref().ToString().GetString();
    }

    const GridSceneOptions& Options() const { return m_options; }

    Cy_ObjectPtrT<Cy_FormBase> form;

private:
    static constexpr int32_t kCtrl = 2;  // ChangeSelect's mode with Ctrl held

    static std::string FormDefinition(const GridSceneOptions& options)
    {
        const std::string select = options.selectType.empty() ? "" : " selecttype=\"" + options.selectType + "\"";
        return "<FDL version=\"2.0\"><Form id=\"report\"><Objects>" + DatasetXml(options.records) + "</Objects><Layout>"
               "<Grid id=\"grid\" left=\"10\" top=\"10\" width=\"" + std::to_string(options.width - 20) +
               "\" height=\"" + std::to_string(options.height - 20) + "\" binddataset=\"ds\"" + select + " " +
               options.gridAttributes + ">" + GridFormats(options) + "</Grid></Layout>" +
               (options.script.empty() ? "" : "<Script type=\"vexlang4.0\"><![CDATA[" + options.script + "]]></Script>") +
               "</Form></FDL>";
    }

    GridSceneOptions m_options;
    std::vector<plat::ModuleHandle> m_libraries;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
};

}  // namespace export_test
