// What the IDE keeps when things go wrong around the orders sample's entry
// form: an IDE killed (SIGKILL) after a save and during a later unsaved
// edit leaves the saved file as it was saved, and the next start offers
// the recovery copy, which brings the unsaved edit back; a save into a
// read-only project folder names the file it could not write and changes
// nothing on disk; a form cut off in the middle opens with an error that
// names the file and line, and the rest of the project stays usable.
#include "tests/app/StudioScene.h"

#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/RecoveryAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/base/IdeState.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/project/pane/CDlgAutoRecoverProc.h"
#include "lumide/resources/StudioIds.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinControls.h"
#include "tests/TiBoxAnswer.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <linux/capability.h>

#include <algorithm>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace form_crash_recovery_test {

namespace fs = std::filesystem;
using studio_scene::StudioScene;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file below a folder with its bytes, by relative path.
std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadAll(entry.path().string());
    return files;
}

class OutputRecorder : public lumide::IdeOutputLines {
public:
    void AddMessage(int, uint32_t id, const Cy_XString& text) override
    {
        lines.push_back(std::to_string(id) + " " + (text.GetString() ? text.GetString() : ""));
    }
    std::vector<std::string> lines;
};

class FormCrashRecovery : public StudioScene {
protected:
    void SetUp() override
    {
        recoverySite = &lumide::AutoRecoverySite();
        formViewsSite = &lumide::FormDesignViewsSite();
        viewHost = &lumide::AssembledViewHost();
        StudioScene::SetUp();
        lumide::InstallProjectPane();
        lumide::InstallFormViews();
        project = Folder("orders");
        fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project, fs::copy_options::recursive);
        form = project + "/forms/entry.jfdl";
        previousOutput = lumide::IdeState::Get().output;
        lumide::IdeState::Get().output = &output;
    }
    void TearDown() override
    {
        if (Frame() != nullptr)
            Frame()->m_viewManager.CloseAllViews();
        lumide::IdeState::Get().output = previousOutput;
        GetOptionItems().autoRecover.useautorecovery = 0;
        lumide::RemoveFormViews();
        lumide::RemoveProjectPane();
        lumide::project::SetAutoRecoveryTimerWindow(nullptr);
        StudioScene::TearDown();
    }
    // The IDE started with auto-recovery on and start.jadl opened as the
    // project (File > Open Project).
    bool OpenProject()
    {
        if (!Start())
            return false;
        GetOptionItems().autoRecover.useautorecovery = 1;
        lumide::ShellProjectPort* port = lumide::ProjectPanePort(*Frame());
        if (port == nullptr)
            return false;
        Frame()->SetProjectPort(port);
        plat::headless::AnswerFileDialog({CString::FromUtf8(project + "/start.jadl").str()});
        Frame()->SendMessage(WM_COMMAND, 32923);
        Pump();
        return port->IsProjectOpen() != FALSE;
    }
    // File > Open of the entry form: its view, or null.
    CFormDesignView* OpenForm()
    {
        plat::headless::AnswerFileDialog({CString::FromUtf8(form).str()});
        Frame()->SendMessage(WM_COMMAND, 57601);
        Pump();
        CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(form), 0, -1);
        return frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->GetActiveView()) : nullptr;
    }
    // edtCustomer selected on the canvas and shown in the property pane,
    // then the row typed into; the pane's answer (1: taken), negative when
    // the road is missing.
    int TypeIntoRow(CFormDesignView* view, const char* row, const char* value)
    {
        auto* pane = dynamic_cast<CBarProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId));
        CQDPIDFormBase* design = view->GetDesignForm();
        if (pane == nullptr || design == nullptr)
            return -1;
        Cy_Object* edit = design->GetObjectByIDList(Cy_XString("divOrder.edtCustomer"));
        if (edit == nullptr)
            return -2;
        design->ResetTracker();
        if (design->AddTracker(CYTRCK_COMPONENT, nullptr, edit, 0) != 1)
            return -3;
        (void)design->OnUpdateSelection();
        view->GetPanesSite().ShowTreeObject(view, edit);
        CTiPropGridItem* item = pane->FindRowByPath(CString::FromUtf8(row), CString());
        if (item == nullptr)
            return -4;
        item->SetValue(CString::FromUtf8(value));
        return pane->OnItemValueChanged(item);
    }
    static std::string DocumentText(CFormDesignView* view)
    {
        xmlChar* bytes = nullptr;
        int size = 0;
        xmlDocDumpMemory(view->GetCanvasHost()->GetFormDoc()->GetDocument(), &bytes, &size);
        std::string text(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
        xmlFree(bytes);
        return text;
    }
    // The edtCustomer element's attribute as the text holds it ("" when
    // absent).
    static std::string CustomerAttribute(const std::string& text, const char* name)
    {
        const size_t at = text.find("<Edit id=\"edtCustomer\"");
        if (at == std::string::npos)
            return std::string();
        const size_t end = text.find('>', at);
        const std::string element = text.substr(at, end - at);
        const std::string key = std::string(" ") + name + "=\"";
        const size_t value = element.find(key);
        if (value == std::string::npos)
            return std::string();
        const size_t start = value + key.size();
        return element.substr(start, element.find('"', start) - start);
    }
    void SaveActiveForm()
    {
        Frame()->SendMessage(WM_COMMAND, 57603);
        Pump();
    }

    std::string project;
    std::string form;
    OutputRecorder output;
    lumide::IdeOutputLines* previousOutput = nullptr;
};

// The child IDE's side of the crash: the project and form opened, the
// width saved, the height typed and left unsaved, the recovery tick; each
// stage told on the pipe ('S' saved, 'R' the tick done, 'F' and a reason
// when a stage failed), then it waits to be killed.
TEST_F(FormCrashRecovery, AKilledIdeKeepsTheSaveAndOffersTheUnsavedEdit)
{
    struct stat before {};
    ASSERT_EQ(::stat(form.c_str(), &before), 0);
    const std::string original = ReadAll(form);
    ASSERT_EQ(CustomerAttribute(original, "width"), "212");
    ASSERT_EQ(CustomerAttribute(original, "height"), "24");

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        const auto tell = [&](const std::string& what) { (void)!::write(pipeFds[1], what.data(), what.size()); };
        const auto fail = [&](const char* why) {
            tell(std::string("F") + why);
            ::_exit(1);
        };
        if (!OpenProject())
            fail("project not opened");
        CFormDesignView* view = OpenForm();
        if (view == nullptr)
            fail("form not opened");
        if (!lumide::project::IsAutoRecoveryTimerRunning())
            fail("the open form did not start the recovery timer");
        if (TypeIntoRow(view, "width", "230") != 1)
            fail("width not taken");
        SaveActiveForm();
        if (view->IsModified())
            fail("still modified after the save");
        tell("S");
        if (TypeIntoRow(view, "height", "28") != 1)
            fail("height not taken");
        Frame()->SendMessage(WM_TIMER, lumide::kAutoRecoveryTimer);
        tell("R");
        for (;;)
            ::pause();
    }
    ::close(pipeFds[1]);
    const auto hear = [&]() {
        char c = 0;
        std::string said;
        if (::read(pipeFds[0], &c, 1) != 1)
            return std::string("(the child ended)");
        said += c;
        if (c == 'F')
            while (::read(pipeFds[0], &c, 1) == 1)
                said += c;
        return said;
    };
    std::string said = hear();
    std::string saved;
    struct stat after {};
    if (said == "S") {
        saved = ReadAll(form);
        (void)::stat(form.c_str(), &after);
        said = hear();
    }
    const std::string copyPath = project + "/forms/$entry.jfdl$";
    const std::string copy = ReadAll(copyPath);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    ASSERT_EQ(said, "R");
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The save replaced the file whole (a new file renamed over it) with
    // the width; the killed IDE left it so, with no temporary beside it.
    EXPECT_NE(after.st_ino, before.st_ino) << "written to a new file and renamed";
    EXPECT_EQ(CustomerAttribute(saved, "width"), "230");
    EXPECT_EQ(CustomerAttribute(saved, "height"), "24");
    EXPECT_EQ(ReadAll(form), saved) << "the saved file is intact";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(project + "/forms"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"$entry.jfdl$", "entry.jfdl", "help.jfdl", "list.jfdl"}));
    EXPECT_EQ(CustomerAttribute(copy, "height"), "28") << "the unsaved edit is in the recovery copy";

    // The next start offers the copy; Yes puts the edit back.
    TiBoxAnswer::ResetBoxes();
    TiBoxAnswer::AnswerBox(u"&Yes");
    // Yes shows the list of the files to put back, the form ticked.
    std::string listed;
    plat::headless::ScriptWhenBlocked([&] {
        HWND dialog = ::GetActiveWindow();
        char16_t caption[32] = {};
        ::GetWindowTextW(dialog, caption, 32);
        listed = CString(caption).ToUtf8();
        HWND list = ::GetDlgItem(dialog, lumide::kIdAutoRecoverList);
        for (int row = 0; row < int(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); ++row) {
            char16_t text[512] = {};
            LVITEMW item{};
            item.iSubItem = 0;
            item.pszText = text;
            item.cchTextMax = 512;
            ::SendMessageW(list, LVM_GETITEMTEXTW, WPARAM(row), LPARAM(&item));
            const bool ticked = (::SendMessageW(list, LVM_GETITEMSTATE, WPARAM(row), LVIS_STATEIMAGEMASK) >> 12) == 2;
            listed += std::string(" ") + (ticked ? "+" : "-") + CString(text).ToUtf8();
        }
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ASSERT_TRUE(OpenProject());
    EXPECT_EQ(listed, "AutoRecover +" + form);
    const std::vector<TiBoxAnswer::BoxShown> asked = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(CString(asked[0].text.c_str()).ToUtf8(), lumide::project::kRecoverPromptText);
    EXPECT_EQ(asked[0].caption, u"Confirm");
    EXPECT_EQ(asked[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_FALSE(fs::exists(copyPath)) << "the copy is gone once offered";
    CFormDesignView* view = OpenForm();
    ASSERT_NE(view, nullptr);
    const std::string shown = DocumentText(view);
    EXPECT_EQ(CustomerAttribute(shown, "height"), "28") << "the unsaved edit is back";
    EXPECT_EQ(CustomerAttribute(shown, "width"), "230") << "with the saved one";
    Cy_Variant height;
    (void)view->GetDesignForm()->GetObjectByIDList(Cy_XString("divOrder.edtCustomer"))->GetProperty(Cy_XString("height"), height);
    EXPECT_EQ(std::string(height.ToString().GetString()), "28") << "on the designer's component too";
}

// Root passes by a folder's permission bits: the save runs with the
// override capabilities out of the effective set (taken back after).
class WithoutOverride {
public:
    WithoutOverride()
    {
        if (::geteuid() != 0)
            return;
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~WithoutOverride()
    {
        if (m_lowered)
            (void)::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

void SetWritable(const std::string& folder, bool writable)
{
    const auto bits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const auto options = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, bits, options);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), bits, options);
}

TEST_F(FormCrashRecovery, ASaveIntoAReadOnlyProjectNamesTheFileAndChangesNothing)
{
    ASSERT_TRUE(OpenProject());
    CFormDesignView* view = OpenForm();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(TypeIntoRow(view, "width", "230"), 1);
    const auto onDisk = Snapshot(project);
    output.lines.clear();
    SetWritable(project, false);
    {
        WithoutOverride lowered;
        SaveActiveForm();
    }
    SetWritable(project, true);
    EXPECT_EQ(Snapshot(project), onDisk) << "nothing on disk changed";
    ASSERT_FALSE(output.lines.empty());
    EXPECT_EQ(output.lines[0], "16557 Fail to save file : \"" + form + "\" : " + std::strerror(EACCES));
    EXPECT_TRUE(view->IsModified()) << "the edit is still the view's to save";

    // Writable again, the same edit saves.
    SaveActiveForm();
    EXPECT_EQ(CustomerAttribute(ReadAll(form), "width"), "230");
    EXPECT_FALSE(view->IsModified());
}

}  // namespace form_crash_recovery_test

namespace form_crash_recovery_test {

// The line the project pane writes for a form that does not parse: the
// file, the parser's reason and its line.
bool NamesFileAndLine(const std::string& line, const std::string& path)
{
    static const std::regex shape("0 Form file is not valid XML : \"(.*)\" \\(.* line [0-9]+ \\[on line [0-9]+\\]\\)");
    std::smatch parts;
    return std::regex_match(line, parts, shape) && parts[1] == path;
}

TEST_F(FormCrashRecovery, ATruncatedFormNamesItsFileAndLineAndTheProjectGoesOn)
{
    const std::string whole = ReadAll(form);
    const std::string cut = whole.substr(0, whole.size() / 2);
    std::ofstream(form, std::ios::binary | std::ios::trunc) << cut;
    ASSERT_TRUE(OpenProject()) << "the project opens around the broken form";
    ASSERT_FALSE(output.lines.empty());
    EXPECT_TRUE(NamesFileAndLine(output.lines[0], form)) << output.lines[0];

    // Opened, it is named again and shown as text, every byte of it.
    output.lines.clear();
    plat::headless::AnswerFileDialog({CString::FromUtf8(form).str()});
    Frame()->SendMessage(WM_COMMAND, 57601);
    Pump();
    ASSERT_FALSE(output.lines.empty()) << "opening it says why it is not designed";
    EXPECT_TRUE(NamesFileAndLine(output.lines[0], form)) << output.lines[0];
    CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(form), 0, -1);
    ASSERT_NE(frame, nullptr);
    auto* text = dynamic_cast<CQDView*>(frame->GetActiveView());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(dynamic_cast<CFormDesignView*>(text), nullptr);
    EXPECT_EQ(ReadAll(form), cut) << "nothing written over it";

    // The IDE goes on: the project's other forms open in the designer.
    form = project + "/forms/list.jfdl";
    CFormDesignView* other = OpenForm();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->GetDesignForm(), nullptr);
    EXPECT_GT(other->GetDesignForm()->GetComponentObjectCount(), 0);
}

}  // namespace form_crash_recovery_test
