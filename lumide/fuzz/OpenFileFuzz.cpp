// Hunts for crashes, hangs and leaks when the main frame's dispatcher gets
// a path text from outside (a drop, the command line, a shell open): the
// IDE starts once, headless, on a scratch profile; each input is tried as
// it came and as a file name in the scratch folder, where a file of that
// name is made when the name is one the folder can hold. Every try ends in
// an opened view or in exactly one of the dispatcher's lines, and the
// views are closed again so the inputs do not pile up.
#include "FuzzStudio.h"

#include "lumide/app/CQdStudioApp.h"
#include "lumide/frame/CMainFrame.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

CMainFrame* StartedFrame() { return lumide_fuzz::StartedStudio()->MainFrame(); }

bool StartsWith(const std::string& line, const char* prefix)
{
    return line.rfind(prefix, 0) == 0;
}

void TryOne(CMainFrame& frame, const std::string& path)
{
    lumide::FrameOpenPort& port = *frame.GetOpenPort();
    const size_t lines = port.GetOutputLineCount();
    // The import question, should a form come by, is declined.
    plat::headless::AnswerMessageBox(IDNO);
    const BOOL opened = frame.OpenFile(Cy_XString(path.c_str()), nullptr);
    const size_t added = port.GetOutputLineCount() - lines;
    if (added > 1 || (opened && added != 0))
        std::abort();
    if (added == 1) {
        const std::string& line = port.GetOutputLines().back();
        if (!StartsWith(line, "This file is not exist : \"") &&
            !StartsWith(line, "Fail to open file (it is a folder) : \"") &&
            !StartsWith(line, "Fail to open file (unknown file type) : \""))
            std::abort();
    }
    // The line was checked: an input keeps nothing of it.
    port.ClearOutputLines();
    frame.m_viewManager.CloseAllViews();
    plat::headless::ResetServices();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMainFrame* frame = StartedFrame();
    if (frame == nullptr)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos)
        return 0;
    TryOne(*frame, text);
    const std::string name = text.substr(0, 200);
    if (!name.empty() && name.find('/') == std::string::npos && name != "." && name != "..") {
        const std::string path = lumide_fuzz::ScratchFolder() + "/files/" + name;
        std::filesystem::create_directories(lumide_fuzz::ScratchFolder() + "/files");
        std::ofstream(path) << "<x/>";
        TryOne(*frame, path);
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return 0;
}
