// Quick view of a form (QuickViewForm.h).
#include "lumide/formdesigner/quickview/QuickViewForm.h"

#include "lumide/launch/RunQuickView.h"
#include "lumide/project/model/paths/FileUrls.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "platform/window/MessageBox.h"

#include <filesystem>

namespace lumide::quickview {

namespace {

// Runs one form in the runtime program on its generated script. QuickViewForm drives the sequence
// through the port: it commits the edit, saves and generates where needed, collects the launch
// fields, and hands them to MakeQuickViewArguments for the argument vector. That vector goes to
// StartRuntime or, extended by WithDebugPort, to the debugger. Each check that fails ends the run
// with 0, and work already done, such as a save, is not rolled back.
constexpr int kNoGenerator = -1;

bool FileExists(const std::string& path)
{
    // The error_code overload reports a file system failure as false instead of throwing, so an
    // unreadable path counts as a missing file.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The form file's name with its extension ("/p/Base/sample.jfdl" gives
// "sample.jfdl"; a backslash counts as a separator too).
std::string FileNameOf(const std::string& path)
{
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string FirstOfList(const char* ids)
{
    // Building a std::string from a null pointer is undefined, so a missing attribute becomes
    // empty text here. "Desktop,Tablet" is cut at index 7 to "Desktop"; a text without a comma
    // comes back whole.
    const std::string text = ids ? ids : "";
    const size_t comma = text.find(',');
    return comma == std::string::npos ? text : text.substr(0, comma);
}

}  // namespace

bool QuickViewPort::StartRuntime(const std::vector<std::string>& arguments)
{
    ILaunchHost* host = LaunchHost();
    // A port without a launch host fails here before anything is started, and any answer other
    // than 1 counts as not started.
    return host && RunQuickView(*host, arguments, 0) == 1;
}

Cy_XString QuickViewScreenId(const Cy_XmlDoc* document, const QuickViewLayouts& layouts)
{
    // While the layout bar shows, its id is final: an empty one is returned as it is, without
    // falling back to the document.
    if (layouts.layoutBarShown)
        return Cy_XString(FirstOfList(layouts.shownScreenId.GetString()).c_str());
    if (!document)
        return Cy_XString();
    const Cy_XmlNode root(document->GetRootNode());
    if (root.IsNull())
        return Cy_XString();
    const Cy_XmlNode form(root.GetChild("Form", 0));
    if (form.IsNull())
        return Cy_XString();
    const Cy_XmlNode list(form.GetChild("Layouts", 0));
    if (list.IsNull())
        return Cy_XString();
    for (Cy_XmlNode layout(list.GetFirstChild()); !layout.IsNull(); layout = Cy_XmlNode(layout.GetNext())) {
        const char* tag = layout.GetName();
        // Children of Layouts with another tag are skipped, so they cannot be mistaken for the
        // unnamed layout.
        if (!tag || Cy_XString(tag).Compare("Layout") != 0)
            continue;
        const char* name = layout.GetAttrStr("name");
        // A missing name and an empty one both mark the default layout. The first such layout
        // decides, even when it has no screenid and the result is empty.
        if (!name || !*name)
            return Cy_XString(FirstOfList(layout.GetAttrStr("screenid")).c_str());
    }
    return Cy_XString();
}

std::vector<std::string> MakeQuickViewArguments(const QuickViewArguments& fields)
{
    // With group "Base" and file "sample.jfdl" the last element becomes "Base::sample.jfdl".
    // Switch and value are separate elements, so each pair must stay adjacent and in this order.
    std::vector<std::string> args = {fields.suppressPopup ? "-V" : "-VQ", "true", "-S", fields.startUrl, "-i",
                                     fields.groupName + "::" + fields.formFileName};
    if (fields.fromView) {
        args.push_back("-SCR");
        args.push_back(fields.screenId);
    }
    if (!fields.variables.empty()) {
        args.push_back("-V");
        args.push_back(fields.variables);
    }
    return args;
}

std::vector<std::string> WithDebugPort(std::vector<std::string> arguments, int port)
{
    arguments.push_back("-D");
    arguments.push_back(std::to_string(port));
    return arguments;
}

int QuickViewForm(QuickViewPort& port, const QuickViewRequest& request)
{
    // Committing comes first so that the modified check, the save and the generation below see the
    // value still being typed.
    port.CommitPropertyEdit();
    QuickViewItem item;
    // The document pointer is borrowed from the port and read again after the questions and the
    // save, so it has to stay valid until the arguments are built.
    if (!port.FormItem(item) || item.filePath.IsEmpty() || !item.document)
        return 0;

    bool saved = false;
    bool upgrade = false;
    if (request.fromView && port.IsModified()) {
        int saveAnswer = 0;
        const formview::NewVersionAnswer answer = formview::ConfirmSaveAsNewVersion(
            *item.document, CString(item.filePath.GetString()), [&](const formview::FormMessage& message) {
                const int reply = port.Ask(message);
                // Other questions may pass through the same callback; just the answer to the save
                // question is kept for the decision below.
                if (message.stringId == kIdsSaveChanges)
                    saveAnswer = reply;
                return reply;
            });
        if (answer == formview::NewVersionAnswer::kAbandon)
            return 0;
        upgrade = answer == formview::NewVersionAnswer::kGoOnAndUpgrade;
        // saveAnswer stays 0 when the save question never came up, and 0 is not IDNO, so the form
        // is saved in that case too.
        if (saveAnswer != IDNO) {
            if (!port.SaveForm())
                return 0;
            saved = true;
        }
    }
    if (!formview::FormDefinitionVersion(*item.document))
        return 0;

    // A fresh save makes an existing script outdated, so generation runs then even if the file is
    // there.
    if (saved || !FileExists(port.GeneratedScriptPath())) {
        port.GenerateForm();
        // The predicate holds until the state returns to -1, which keeps the launch from going
        // ahead while the generator still runs.
        PumpWhileRunning([&port] { return port.GeneratorState() != kNoGenerator; });
    }
    if (item.groupName.IsEmpty() || !item.hasFormNode)
        return 0;
    if (port.EmptyApplicationDefinitionPath().IsEmpty())
        return 0;

    Cy_XString variables;
    // When no variables are asked for, the text stays empty and the vector gets no variables pair.
    if (request.askVariables && !port.AskVariables(variables))
        return 0;

    const LaunchProject project = port.Project();
    if (project.generatePath.IsEmpty()) {
        port.Ask(formview::FormMessage{CString(u"Generate Path is empty! Please set up in Options Menu."), u"Error",
                                       MB_OK | MB_ICONERROR, 0});
        return 0;
    }

    QuickViewArguments fields;
    fields.suppressPopup = port.SuppressLaunchPopup();
    Cy_XString start, url;
    MakeLaunchStartPath(project, start, Cy_XString("start.json"));
    project::MakeRuntimeStartUrl(start.GetString(), url);
    fields.startUrl = url.GetString();
    fields.groupName = item.groupName.GetString();
    fields.formFileName = FileNameOf(item.filePath.GetString());
    fields.fromView = request.fromView != 0;
    if (fields.fromView)
        fields.screenId = QuickViewScreenId(item.document, port.Layouts()).GetString();
    fields.variables = variables.GetString();
    const std::vector<std::string> arguments = MakeQuickViewArguments(fields);

    const bool started = request.debug ? port.StartUnderDebugger(WithDebugPort(arguments, port.DebugPort()))
                                       : port.StartRuntime(arguments);
    if (!started)
        return 0;
    // The refresh waits for a successful start; the early return above skips it otherwise.
    if (upgrade)
        port.RefreshItem();
    return 1;
}

}  // namespace lumide::quickview
