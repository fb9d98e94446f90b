// Compressing the generated application's scripts (command 33086) and
// launching it (33081). The compressor "lumminify" of the program folder
// runs in the batches of base/CompressorBatches.h, each started with an
// argument vector (never through a shell).
// Each batch is waited for with the framework's message loop running, so
// its report lines ("Compress completed :", "Compress fail :") and its end
// record reach the pane; the wait also ends when the process exits, so a
// compressor that crashes or never reports cannot hang the IDE (a batch
// that ended so is told with one error line).
#include "lumide/project/pane/CBarProject.h"

#include "lumide/base/IdeState.h"
#include "lumide/base/CompressorBatches.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumbase/text/Cy_XString.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/process/Process.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

using namespace lumide::project;

namespace {

// Gathers the .js files below a chosen folder, passes them batch by batch to an external process,
// and builds the argument list that opens the generated application in the quick viewer.
// CompressProjectScripts checks the preconditions, has CollectScriptFiles fill the list and gives
// it to RunCompressor, which runs one batch at a time. The shared state is m_compressorId, the
// process being waited for or -1 for none: RunCompressor sets it, and EndCompressor clears it to
// end the wait. The success and failure counts restart at zero with a run and feed its summary
// line.
constexpr const char* kCompressorName = "lumminify";
// String 16620, 16621.
constexpr const char16_t* kCannotRunText = u"Cannot run '%s'";
constexpr const char16_t* kGeneratePathEmptyText = u"Generate Path is empty! Please set up in Options Menu.";

std::string CompressorPath()
{
    return lumide::CompressorProgram(lumide::IdeState::Get().programFolder.GetString());
}

void ErrorBox(const char16_t* text)
{
    MsgBox(CString(text), u"Error", MB_ICONERROR);
}

void CannotRunBox()
{
    CString text;
    text.Format(kCannotRunText, CString(kCompressorName).GetString());
    MsgBox(text, u"Error", MB_ICONERROR);
}

// The tail must be given in lower case, since only the text is lowered. With Main.JS and .js, n is
// 3 and the comparison starts at index 7 - 3 = 4, the dot. The cast to unsigned char is needed
// because tolower is undefined for negative char values other than EOF.
bool EndsWithNoCase(const std::string& text, const char* tail)
{
    const size_t n = std::char_traits<char>::length(tail);
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != tail[i])
            return false;
    return true;
}

}  // namespace

// Walks the folders depth first and appends source and target pairs to the caller's list, keeping
// the relative layout: a/b.js below the source becomes a/b.js below the target.
void CBarProject::CollectScriptFiles(const std::string& source, const std::string& target,
                                     std::vector<std::pair<std::string, std::string>>& list)
{
    std::error_code error;
    std::vector<std::filesystem::directory_entry> entries;
    for (const auto& entry : std::filesystem::directory_iterator(source, error))
        entries.push_back(entry);
    // Directory iteration has no specified order, so the sort by name makes the order of the list
    // repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        const std::string from = (std::filesystem::path(source) / name).string();
        const std::string to = (std::filesystem::path(target) / name).string();
        if (entry.is_directory(error)) {
            CollectScriptFiles(from, to, list);
        } else if (EndsWithNoCase(name, ".js")) {
            // Made only when a script is found, so folders without scripts leave no empty folder
            // in the target.
            std::filesystem::create_directories(target, error);
            list.emplace_back(from, to);
        }
    }
}

std::vector<std::vector<std::string>> CBarProject::MakeCompressorBatches(
    const std::vector<std::pair<std::string, std::string>>& list, bool shrink, bool ignoreEval, int reportNumber)
{
    return lumide::MakeCompressorBatches(list, shrink, ignoreEval, static_cast<uint64_t>(reportNumber));
}

bool CBarProject::RunCompressor(const std::vector<std::pair<std::string, std::string>>& list, bool shrink,
                                bool ignoreEval)
{
    // An empty list counts as success, and no summary line is written.
    if (list.empty())
        return true;
    m_compressorId = -1;
    m_compressSuccess = 0;
    m_compressFailure = 0;
    const std::string program = CompressorPath();
    for (const auto& args : MakeCompressorBatches(list, shrink, ignoreEval, Host().GetReportNumber())) {
        plat::ProcessId id = 0;
        // A batch that cannot start ends the whole run: later batches are not tried and the
        // summary is not written.
        if (!plat::StartProcess(program, args, nullptr, id)) {
            CannotRunBox();
            return false;
        }
        // Set before any message is dispatched below, because EndCompressor ignores an id that
        // differs from this one.
        m_compressorId = static_cast<long>(id);
        // A waiter thread learns of the exit and wakes the loop below.
        struct Exit {
            std::atomic<bool> done{false};
            int32_t code = 0;
        };
        // Shared with the thread because a batch that reports its end leaves the loop, possibly
        // before the process exits, and the detached thread still writes here afterwards.
        auto exit = std::make_shared<Exit>();
        const HWND self = GetSafeHwnd();
        std::thread([exit, id, self] {
            int32_t code = 0;
            plat::WaitProcess(id, code);
            // The code is stored before the atomic flag, so a reader that sees done also sees the
            // final code.
            exit->code = code;
            exit->done = true;
            ::PostMessageW(self, WM_NULL, 0, 0);
        }).detach();
        while (m_compressorId != -1 && !exit->done) {
            MSG msg;
            if (::GetMessageW(&msg, nullptr, 0, 0) <= 0)
                break;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (m_compressorId != -1) {
            Cy_XString line;
            line.Format("Compress fail : the compressor ended without its report (exit code %d)",
                        static_cast<int>(exit->code));
            AddOutputLine(0, 0, line);
            m_compressorId = -1;
        }
    }
    Cy_XString summary;
    summary.Format("==== Compress : Success %d, Fail %d =====", m_compressSuccess, m_compressFailure);
    AddOutputLine(2, 0, summary);
    return true;
}

void CBarProject::EndCompressor(long processId)
{
    // An end record from an earlier batch does not match and leaves the current wait alone.
    if (m_compressorId != -1 && processId == m_compressorId)
        m_compressorId = -1;
}

void CBarProject::OnCompressorLine(const char* text)
{
    const std::string line = text ? text : "";
    AddOutputLine(2, 0, Cy_XString(line.c_str()));
    if (line.find("Compress completed :") != std::string::npos)
        CountCompressed(true);
    else if (line.find("Compress fail :") != std::string::npos)
        CountCompressed(false);
}

void CBarProject::CompressProjectScripts()
{
    if (!m_model.GetProjectItem())
        return;
    std::error_code error;
    if (!std::filesystem::exists(CompressorPath(), error)) {
        CannotRunBox();
        return;
    }
    ProjectPaneHost& host = Host();
    if (host.GetGeneratePath().empty()) {
        ErrorBox(kGeneratePathEmptyText);
        return;
    }
    // The generator runs only after a Yes, and a refusal or a failed generation ends the command
    // before the paths are asked for.
    if (!std::filesystem::exists(host.MakeStartPath("adl"), error)) {
        if (MsgBox(CString(u"Generate Project not found. Generate?"), u"Confirm", MB_YESNO | MB_ICONQUESTION) !=
                IDYES ||
            !host.GenerateApplication())
            return;
    }
    std::string source, target;
    bool shrink = false, ignoreEval = false;
    if (!host.ChooseCompressPaths(&source, &target, &shrink, &ignoreEval))
        return;
    std::vector<std::pair<std::string, std::string>> list;
    CollectScriptFiles(source, target, list);
    RunCompressor(list, shrink, ignoreEval);
}

// With suppressPopup false, start address S and screen Desk the result is -VQ true -S S -SCR Desk;
// with an empty screen the last two are left out.
std::vector<std::string> CBarProject::MakeLaunchArguments(bool suppressPopup, const std::string& startUrl,
                                                          const std::string& screen)
{
    std::vector<std::string> args = {suppressPopup ? "-V" : "-VQ", "true", "-S", startUrl};
    if (!screen.empty()) {
        args.push_back("-SCR");
        args.push_back(screen);
    }
    return args;
}

void CBarProject::LaunchProject()
{
    // The save runs only with a project item present, and its result 2 stops the launch. The
    // active item is looked up after the save.
    if (!m_model.GetProjectItem() || SaveModified(true, false, true, 0) == 2)
        return;
    if (!m_model.GetActiveAdlItem())
        return;
    ProjectPaneHost& host = Host();
    if (host.GetGeneratePath().empty()) {
        ErrorBox(kGeneratePathEmptyText);
        return;
    }
    const std::string start = host.MakeStartPath("start.json");
    Cy_XString url;
    MakeRuntimeStartUrl(start.c_str(), url);
    host.RunQuickView(MakeLaunchArguments(host.IsPopupMenuSuppressed(), url.GetString(), host.GetSelectedScreen()));
}
