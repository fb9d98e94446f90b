// Hunts for crashes, hangs, unbounded memory and leaks when a splitter's
// Formats text from a form file or the Source page reaches the splitter
// contents model: the first byte picks a run of commands (add and delete
// items, grid edits, add, copy and add, delete and rename formats, tab
// picks), the rest is the text. The widget library's classes live in one
// design-mode engine kept for the process. Afterwards the Source page is
// entered and left without typing, which must rebuild the same text, and
// OK's text must parse.
#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/splitter/SplitterContentsModel.h"

#include "lumide/fuzz/FuzzDesignGlobal.h"

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using lumide::contents::ParseContentsText;
using lumide::contents::SplitterContentsModel;

Cy_PlatformGlobal* WidgetGlobal()
{
    static Cy_PlatformGlobal* global = lumide_fuzz::MakeDesignGlobal();
    return global;
}

// Answers OK and Cancel in turn.
class Host : public lumide::contents::ContentsHost {
public:
    bool AskOkCancel(const std::string&, const std::string&) override { return (++asked % 2) == 0; }
    int asked = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    _xmlDoc* doc = ParseContentsText(text, nullptr);
    if (!doc)
        return 0;
    Host host;
    SplitterContentsModel model(host, WidgetGlobal(), nullptr);
    const bool loaded = model.LoadContents(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    if (!loaded)
        return 0;
    model.SetFormatId(data[0] & 1 ? "default" : "");
    model.Open();
    for (int step = 0, commands = data[0]; step < 6; ++step, commands = (commands >> 1) | (commands << 7)) {
        switch ((commands + step) % 8) {
        case 0: (void)model.AddItem(); break;
        case 1: model.SelectItem(step % 3); model.DeleteSelectedItem(); break;
        case 2: model.SelectItem(0); (void)model.ApplyItemValue(step % 2 ? "offset" : "bindtype", text.substr(0, 8)); break;
        case 3: model.AddFormat(); break;
        case 4: model.CopyAndAddFormat(); break;
        case 5: (void)model.DeleteFormat(); break;
        case 6: (void)model.RenameFormat(step % 2 ? "renamed" : text.substr(0, 6)); break;
        default: model.ChooseTab(int(model.Tabs().size()) - 1 - step % 2); break;
        }
    }
    const std::string shown = model.EnterSource();
    if (!shown.empty() && (!model.LeaveSource(shown) || model.EnterSource() != shown))
        std::abort();
    if (model.Finish(false, std::string())) {
        _xmlDoc* result = ParseContentsText(model.ContentsText(), nullptr);
        if (!result)
            std::abort();
        xmlFreeDoc(result);
    }
    return 0;
}
