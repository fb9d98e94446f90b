// The fixture project of the project pane's model end to end, written
// afresh into "p" of a test's folder: two applications ("first", and
// "second" in a subfolder, active), a type definition with a form service
// "Base", a script service "Lib" (with a script component), a file service
// "Files" and a business service "Svc", global variables of every kind,
// ten forms with layouts, binds, style sheets and scripts (form7 without a
// default layout, form9 of an older version). The tests of later steps
// run their users on a copy of it.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "tests/ModelTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace explorer_fixture_project {

inline std::string FormText(int n)
{
    const std::string id = "form" + std::to_string(n);
    std::string text = "<FDL version=\"" + std::string(n == 9 ? "1.3" : "1.5") +
                       "\"><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"../globals.xml\"/>"
                       "<Form id=\"" + id + "\"><Objects><Dataset id=\"dsLocal\"/></Objects><Layouts><Layout>"
                       "<Static id=\"title\"/><Edit id=\"name\"/><Div id=\"box\"><Layouts><Layout><Edit id=\"inner\"/>"
                       "</Layout><Layout name=\"compact\"/></Layouts></Div></Layout><Layout name=\"wide\"/></Layouts>"
                       "<Bind><BindItem id=\"b0\" compid=\"name\" propid=\"value\" datasetid=\"dsLocal\"/>"
                       "<BindItem id=\"b1\" compid=\"box.inner\" propid=\"value\" datasetid=\"dsOrders\"/></Bind>"
                       "<Style url=\"Base::form.css\"/><Script><![CDATA[function " + id + "_onload() {}\n"
                       "function helper" + std::to_string(n) + "() {}\n]]></Script></Form></FDL>";
    if (n == 7)  // no default layout: reported, shown unloaded
        text = "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"../globals.xml\"/>"
               "<Form id=\"form7\"><Layout name=\"only\"/></Form></FDL>";
    return text;
}

class ExplorerFixtureProject : public model_test_support::ModelTest {
protected:
    // The expected file of the run in the fixtures' "projects/<set>"
    // folder, or with LUM_UPDATE_EXPECTED set the file written from what
    // the run gave (to look at and check in).
    std::string Expected(const std::string& set, const std::string& name, const std::string& actual)
    {
        const std::string path = std::string(LUM_IDE_FIXTURES) + "/projects/" + set + "/" + name;
        if (std::getenv("LUM_UPDATE_EXPECTED"))
            Write(std::filesystem::relative(path, m_folder).string(), actual);
        return Read(path);
    }
    // Writes the project; its folder.
    std::string WriteProject()
    {
        const std::string folder = Path("p");
        for (const char* sub : {"Base", "Lib", "Files/docs", "sub"})
            std::filesystem::create_directories(folder + "/" + sub);
        Write("p/p.jprj", "<Project active_adl=\"second\" version=\"1.3\"><ADL id=\"first\" url=\"first.jadl\" "
                          "useajax=\"false\"/><ADL id=\"second\" url=\"sub/second.jadl\" useajax=\"false\"/>"
                          "<TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/><Services>"
                          "<Service id=\"Svc\" url=\"svc.jds\" dispsvctxt=\"model\"/>"
                          "<Service id=\"Files\" file_ext=\"txt;xml\" include_subdir=\"true\"/></Services></Project>");
        Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Components>"
                          "<Component id=\"Static\" classname=\"Static\" type=\"BIN\" module=\"lumwidgets\"/>"
                          "<Component id=\"Edit\" classname=\"Edit\" type=\"BIN\" module=\"lumwidgets\"/>"
                          "<Component id=\"Div\" classname=\"Div\" type=\"BIN\" module=\"lumwidgets\"/>"
                          "<Component id=\"calc\" classname=\"calc\" type=\"Script\" module=\"Lib::calc.js\"/>"
                          "</Components><Services><Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>"
                          "<Service prefixid=\"Lib\" type=\"js\" url=\"./Lib/\"/>"
                          "<Service prefixid=\"Files\" type=\"file\" url=\"./Files/\"/>"
                          "<Service prefixid=\"Svc\" type=\"bs\" url=\"./svc/\"/></Services>"
                          "<Update><Item systemtype=\"LINUX\"/></Update></TypeDefinition>");
        Write("p/globals.xml", "<GlobalVariables><Dataset id=\"dsOrders\"><ColumnInfo><Column id=\"id\"/>"
                               "<Column id=\"total\"/></ColumnInfo></Dataset><Variable id=\"count\"/>"
                               "<LiteDBConnection id=\"db\"/><Images><Image id=\"logo\" url=\"Base::logo.png\"/>"
                               "<Image id=\"gone\" url=\"none.png\"/></Images></GlobalVariables>");
        const char* adl = "<ADL version=\"1.2\"><TypeDefinition url=\"%std.xml\"/><GlobalVariables "
                          "url=\"%sglobals.xml\"/><Application id=\"%s\"><Style url=\"Base::app.css\"/><Layout>"
                          "<MainFrame id=\"MainFrame\"><FrameSet id=\"fs\"><Frames><ChildFrame id=\"c0\" "
                          "formurl=\"Base::form0.jfdl\"/><ChildFrame id=\"c1\"/></Frames></FrameSet></MainFrame>"
                          "<Widget id=\"w\" formurl=\"Base::form1.jfdl\"/></Layout><ScreenInfo><Screen name=\"desk\"/>"
                          "</ScreenInfo></Application></ADL>";
        Cy_XString first, second;
        first.Format(adl, "", "", "first");
        second.Format(adl, "../", "../", "second");
        Write("p/first.jadl", first.GetString());
        Write("p/sub/second.jadl", second.GetString());
        for (int n = 0; n < 10; ++n)
            Write("p/Base/form" + std::to_string(n) + ".jfdl", FormText(n));
        Write("p/Base/form.css", "Edit { color: #000000; }");
        Write("p/Base/app.css", "Static { color: #000000; }");
        Write("p/Base/logo.png", "png");
        Write("p/Lib/calc.js", "function add(a, b) { return a + b; }\n");
        Write("p/Lib/tools.jjs", "function one() {}\nfunction two() {}\n");
        Write("p/Files/readme.txt", "x");
        Write("p/Files/data.xml", "<x/>");
        Write("p/Files/skip.png", "x");
        Write("p/Files/docs/guide.txt", "x");
        Write("p/svc.jds", "<Root><Dataset id=\"list\"><Rows><Row><Col id=\"domain\">sales</Col><Col id=\"model\">"
                           "orders</Col><DatasetLayout><Dataset id=\"input\"/><Dataset id=\"output\"/></DatasetLayout>"
                           "</Row></Rows></Dataset></Root>");
        return folder;
    }
};

} // namespace explorer_fixture_project
