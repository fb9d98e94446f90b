// Hunts for crashes, hangs, leaks and a progress that does not end full
// when the files of a project come from outside: the first input byte
// chooses one file of a small project (project file, type definition,
// global variables, application, form, script, business model list), the
// rest replaces that file's bytes, and the project is opened, every item
// refreshed and the project closed. Boxes are answered by closing them.
// An open that gets past its engines must step exactly 500000.
#include "FuzzFlags.h"
#include "FuzzBoxes.h"
#include "FuzzScratch.h"

#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/tests/project/doubles/RecordingPorts.h"

#include "lumdesignmodel/project/CTiProjectItem.h"

#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

using lumide_fuzz::ProjectFile;

constexpr ProjectFile kProject[] = {
    {"p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\"/><TypeDefinition url=\"td.xml\"/>"
               "<GlobalVariables url=\"globals.xml\"/><Services><Service id=\"Svc\" url=\"svc.jds\"/></Services></Project>"},
    {"td.xml", "<TypeDefinition version=\"1.1\"><Components><Component id=\"Button\" classname=\"Button\" "
               "type=\"BIN\" module=\"lumwidgets\"/></Components><Services>"
               "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/><Service prefixid=\"Lib\" type=\"js\" "
               "url=\"./Lib/\"/><Service prefixid=\"Files\" type=\"file\" url=\"./Lib/\"/>"
               "<Service prefixid=\"Svc\" type=\"bs\" url=\"./svc/\"/></Services></TypeDefinition>"},
    {"globals.xml", "<GlobalVariables><Dataset id=\"ds\"><ColumnInfo><Column id=\"c\"/></ColumnInfo></Dataset>"
                    "<Variable id=\"v\"/><Images><Image id=\"i\" url=\"Base::i.png\"/></Images></GlobalVariables>"},
    {"a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
               "<Application id=\"a\"><Style url=\"a.css\"/><Layout><MainFrame id=\"MainFrame\"><FrameSet id=\"fs\">"
               "<Frames><ChildFrame id=\"c\"/></Frames></FrameSet></MainFrame><Tray id=\"t\"><TrayPopupMenuItems>"
               "<PopupMenu id=\"m\"/></TrayPopupMenuItems></Tray></Layout><ScreenInfo><Screen name=\"s\"/>"
               "</ScreenInfo></Application></ADL>"},
    {"Base/f.jfdl", "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"../globals.xml\"/>"
                    "<Form id=\"f\"><Objects><Dataset id=\"d\"/></Objects><Layout><Button id=\"b\"/><Div id=\"v\">"
                    "<Layouts><Layout><Button id=\"w\"/></Layout></Layouts></Div></Layout><Bind><BindItem id=\"x\" "
                    "compid=\"b\" propid=\"text\" datasetid=\"d\"/></Bind><Script>function a() {}</Script></Form></FDL>"},
    {"Lib/s.js", "function one() {}\nclass K { two() {} }\n"},
    {"svc.jds", "<Root><Dataset><Rows><Row><Col id=\"domain\">d</Col><Col id=\"model\">m</Col><DatasetLayout>"
                "<Dataset id=\"input\"/></DatasetLayout></Row></Rows></Dataset></Root>"},
};

void Refresh(lumide::project::CBarProjectModel& model, HTREEITEM item, int depth)
{
    // Refreshing the project reopens it: the items below are gone then.
    for (HTREEITEM child = model.GetTree().GetChildItem(item); child && depth < 3;) {
        HTREEITEM next = model.GetTree().GetNextSiblingItem(child);
        model.RefreshItem(child);
        child = next;
    }
}

} // namespace

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    using namespace lumide::project;
    const std::string folder = lumide_fuzz::ScratchFolder() + "/p";
    lumide_fuzz::WriteProjectFiles(folder, kProject, data[0] % std::size(kProject), data + 1, size - 1);
    lumide_fuzz::AnswerBoxesWhenBlocked();
    // One set of engines for the run: they load each application and make
    // the item objects; every close gives them up.
    static DesignEngines* engines = new DesignEngines;
    project_doubles::RecordingFrame frame;
    CBarProjectModel model;
    model.SetFrame(&frame);
    model.SetDesignTools(engines);
    const int opened = model.OpenProject((folder + "/p.jprj").c_str());
    if (opened && frame.progressSum != 500000)
        std::abort();
    if (opened) {
        Refresh(model, model.GetProjectItem()->GetTreeItem(), 0);
        frame.saveModifiedAnswer = 1;
        if (model.GetProjectItem())
            model.RefreshItem(model.GetProjectItem()->GetTreeItem());
    }
    model.CloseProject(false);
    return 0;
}
