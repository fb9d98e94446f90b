// Hunts for crashes, hangs, unbounded memory and leaks when a chart's
// Formats text from a form file or the Source page reaches the chart
// formats model: the first byte picks a formatid among the text's formats
// and the second a run of commands (add, copy and add, delete, rename,
// pick a format, add and delete series); the rest is the text. The chart
// library's classes live in one design-mode engine kept for the process.
// Afterwards the written Formats text is read again by the model and
// names the same formats.
#include "lumide/contents/core/ChartFormatsModel.h"
#include "lumide/contents/core/ContentsHost.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "platform/debug/KeptForever.h"
#include "platform/module/Module.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using lumide::contents::ChartFormatsModel;

Cy_PlatformGlobal* ChartGlobal()
{
    static Cy_PlatformGlobal* global = [] {
        Cy_PlatformApp::SetDesignMode(1);
        Cy_PlatformGlobal* made = plat::KeptForever(new Cy_PlatformGlobal());
        made->AddRef();
        made->SetDesignMode(1);
        (void)made->InitClassRegistry();
        if (plat::ModuleHandle module = plat::LoadModule("lumplot"))
            (void)made->RegisterModuleClasses(module);
        return made;
    }();
    return global;
}

// Answers Yes and No in turn.
class Host : public lumide::contents::ContentsHost {
public:
    bool AskYesNo(const std::string&, const std::string&) override { return (++asked % 2) == 0; }
    int asked = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    Host host;
    ChartFormatsModel model(host, ChartGlobal(), nullptr);
    if (!model.Open(text, "format0" + std::to_string(data[0] % 3)))
        return 0;
    for (int step = 0, commands = data[1]; step < 4; ++step, commands >>= 2) {
        switch ((commands + step) % 6) {
        case 0: (void)model.AddFormat(step % 2 == 1); break;
        case 1: (void)model.DeleteFormat(model.CurrentFormat()); break;
        case 2: (void)model.RenameFormat(step % 2 ? "renamed" : ""); break;
        case 3: (void)model.SelectFormat(model.FormatIds().back()); break;
        case 4: (void)model.AddSeries(); break;
        default: model.DeleteSeries(0); break;
        }
    }
    const std::string written = model.FormatsText();
    ChartFormatsModel again(host, ChartGlobal(), nullptr);
    if (!again.Open(written, model.CurrentFormat()) || again.FormatIds() != model.FormatIds())
        std::abort();
    return 0;
}
