// Hunts for crashes, hangs, leaks and a progress that does not end full
// when a project written by hand is opened by its start file: the first
// input byte chooses one file of a small application (start file, type
// definition, global variables, a form, a form in a sub-folder) and how the
// conversion questions are answered (Yes or No), the rest replaces that
// file's bytes; the application definition is opened as a project, every
// form of its services is loaded with the path checks, and the project is
// closed. The files start at the oldest versions, so that every
// conversion runs on what the input gives it.
#include "FuzzBoxes.h"
#include "FuzzFlags.h"
#include "FuzzIdle.h"
#include "FuzzScratch.h"

#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/tests/project/doubles/RecordingPorts.h"

#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lummfc/dialog/DialogManager.h"

#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using lumide_fuzz::ProjectFile;

constexpr ProjectFile kApplication[] = {
    {"start.jadl", "<ADL version=\"1.0\">\n\t<TypeDefinition url=\"td.xml\"/>\n\t<GlobalVariables url=\"globals.xml\"/>\n"
                   "\t<Application id=\"a\">\n\t\t<Layout>\n\t\t\t<MainFrame id=\"m\" left=\"0\" top=\"0\" width=\"80\" "
                   "height=\"60\">\n\t\t\t\t<FrameSet id=\"fs\">\n\t\t\t\t\t<ChildFrame id=\"c1\" formurl=\"Base::a.jfdl\"/>"
                   "\n\t\t\t\t\t<ChildFrame id=\"c2\" formurl=\"Base::sub/b.jfdl\"/>\n\t\t\t\t</FrameSet>\n\t\t\t"
                   "</MainFrame>\n\t\t</Layout>\n\t</Application>\n</ADL>\n"},
    {"td.xml", "<TypeDefinition version=\"1.0\">\n\t<Services>\n\t\t<Service prefixid=\"Base\" type=\"form\" "
               "url=\"forms\"/>\n\t\t<Service prefixid=\"Svc\" type=\"JSP\" url=\"/svc/\"/>\n\t</Services>\n"
               "\t<Components>\n\t\t<Component id=\"Button\" type=\"BIN\" classname=\"Button\" module=\"lumwidgets\"/>"
               "\n\t\t<Component id=\"Grid\" type=\"BIN\" classname=\"Grid\" module=\"lumsheet\"/>\n\t</Components>\n"
               "</TypeDefinition>\n"},
    {"globals.xml", "<GlobalVariables>\n\t<Dataset id=\"g\">\n\t\t<ColumnInfo><Column id=\"c\" type=\"STRING\" "
                    "size=\"4\"/></ColumnInfo>\n\t\t<Rows><Row><Col id=\"c\">x</Col></Row></Rows>\n\t</Dataset>\n"
                    "\t<Variable id=\"v\" initval=\"1\"/>\n</GlobalVariables>\n"},
    {"forms/a.jfdl", "<FDL version=\"1.0\">\n\t<TypeDefinition url=\"../td.xml\"/>\n\t<Form id=\"a\" onload=\"f\">\n"
                     "\t\t<Objects><Dataset id=\"d\"><ColumnInfo><Column id=\"c\"/></ColumnInfo></Dataset></Objects>\n"
                     "\t\t<Layout width=\"80\" height=\"60\">\n\t\t\t<Button id=\"b\" left=\"1\" top=\"2\" width=\"30\" "
                     "height=\"20\"/>\n\t\t\t<Div id=\"v\"><Layout><Button id=\"w\"/></Layout></Div>\n\t\t</Layout>\n"
                     "\t\t<Bind><BindItem id=\"x\" compid=\"b\" propid=\"text\" datasetid=\"g\" columnid=\"c\"/></Bind>\n"
                     "\t\t<Script><![CDATA[var n = 0; function f(o, e) { n = 1; }]]></Script>\n\t</Form>\n</FDL>\n"},
    {"forms/sub/b.jfdl", "<FDL version=\"1.4\"><TypeDefinition url=\"../../td.xml\"/><GlobalVariables "
                         "url=\"../../globals.xml\"/><Form id=\"b\"><Layouts><Layout><Button id=\"b\"/></Layout>"
                         "</Layouts></Form></FDL>\n"},
};
constexpr size_t kFiles = sizeof kApplication / sizeof kApplication[0];

} // namespace

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    using namespace lumide::project;
    const std::string folder = lumide_fuzz::ScratchFolder() + "/s";
    lumide_fuzz::BoxAnswer() = (data[0] / kFiles) % 2 == 0 ? u"&Yes" : u"&No";
    lumide_fuzz::WriteProjectFiles(folder, kApplication, data[0] % kFiles, data + 1, size - 1);
    lumide_fuzz::AnswerBoxesWhenBlocked();
    // The component libraries a type definition names load with the
    // project and go with it; the fuzzer keeps counting coverage in every
    // library it saw, so they are held for the whole run.
    static const bool held = [] {
        for (const char* library : {"lumwidgets", "lumsheet", "lumplot"})
            (void)plat::LoadModule(library);
        return true;
    }();
    (void)held;
    static DesignEngines* engines = new DesignEngines;
    project_doubles::RecordingFrame frame;
    CBarProjectModel model;
    model.SetFrame(&frame);
    model.SetDesignTools(engines);
    const int opened = model.OpenProject((folder + "/start.jadl").c_str());
    if (opened && model.GetProjectItem() && frame.progressSum != 500000)
        std::abort();
    if (opened && model.GetProjectItem()) {
        CTiTreeCtrl& tree = model.GetTree();
        for (HTREEITEM service = tree.GetChildItem(model.GetProjectItem()->GetTreeItem()); service;
             service = tree.GetNextSiblingItem(service))
            model.LoadFormItem(service, false, true, true);
    }
    model.CloseProject(false);
    // The conversion questions' boxes leave window, font and bitmap
    // wrappers the idle pass would drop.
    lumide_fuzz::RunIdleCleanup();
    return 0;
}
