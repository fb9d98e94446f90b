// Hunts for crashes, hangs, unbounded memory and leaks when a chart's
// Formats text from a form file or the Source page reaches the chart
// formats model: the first byte picks a formatid among the text's formats
// and the second and third a run of commands (add, copy and add, delete,
// rename, pick a format, add and delete series, a style edit of a part of
// the board's background value, the Source page left with the text again);
// the rest is the text. The chart
// library's classes live in one design-mode engine kept for the process.
// Afterwards the written Formats text is read again by the model and
// names the same formats.
#include "lumide/contents/core/ChartFormatsModel.h"
#include "lumide/contents/core/ContentsHost.h"

#include "lumide/fuzz/FuzzDesignGlobal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using lumide::contents::ChartFormatsModel;

Cy_PlatformGlobal* ChartGlobal()
{
    static Cy_PlatformGlobal* global = lumide_fuzz::MakeDesignGlobal({"lumplot"});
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
    if (size < 3)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    Host host;
    ChartFormatsModel model(host, ChartGlobal(), nullptr);
    if (!model.Open(text, "format0" + std::to_string(data[0] % 3)))
        return 0;
    const char* const parts[] = {"style.background.imageedge", "style.background.color", "style.border.x.y", "style."};
    for (int step = 0, commands = data[1] | (data[2] << 8); step < 5; ++step, commands >>= 3) {
        switch ((commands + step) % 8) {
        case 0: (void)model.AddFormat(step % 2 == 1); break;
        case 1: (void)model.DeleteFormat(model.CurrentFormat()); break;
        case 2: (void)model.RenameFormat(step % 2 ? "renamed" : ""); break;
        case 3: (void)model.SelectFormat(model.FormatIds().empty() ? "" : model.FormatIds().back()); break;
        case 4: (void)model.AddSeries(); break;
        case 5: model.DeleteSeries(0); break;
        case 6:
            (void)model.ApplyStyleChange(model.Control(0), model.ControlElement(0), parts[step % 4],
                                         text.substr(0, 16), step % 2 ? "mouseover" : "");
            break;
        default:
            (void)model.EnterSource();
            (void)model.LeaveSource(text);
            break;
        }
    }
    const std::string written = model.FormatsText();
    ChartFormatsModel again(host, ChartGlobal(), nullptr);
    // A Source text without formats gets its "default" when opened again.
    std::vector<std::string> ids = model.FormatIds();
    if (ids.empty())
        ids.push_back("default");
    if (!again.Open(written, model.CurrentFormat()) || again.FormatIds() != ids)
        std::abort();
    return 0;
}
