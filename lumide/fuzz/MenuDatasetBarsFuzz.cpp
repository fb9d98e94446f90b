// Menu datasets from outside through the menu editor: read, loaded onto
// the editor's bars (no window), read back from the bars and written. It
// hunts for crashes, unbounded nesting and leaks, and aborts when a law
// breaks:
//   - the written dataset is well formed and reads back complete;
//   - it holds exactly the items read, in the same tree, and the bars
//     show exactly those items.
// The first byte chooses the input's form: even, the rest is the menu
// element's XML as it came; odd, the rest makes rows (a level byte, a
// flags byte choosing which columns are present and how "enable" and
// "checkbox" are spelled), to reach deep menus, missing columns and many
// rows quickly.
#include "lumide/controls/menueditor/MenuDataset.h"
#include "lumide/controls/menueditor/MenuEditorBarModel.h"
#include "lumide/fuzz/FuzzFlags.h"
#include "lumide/fuzz/FuzzIdle.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lummfc/controls/CMenu.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace lumide::menueditor;

namespace {

std::string RowsFrom(const uint8_t* data, size_t size)
{
    static const char* const kSpellings[] = {"", "true", "false", "FALSE", "TrUe", "0", "yes", " "};
    std::string xml = "<Menu><Dataset id=\"d\"><Rows>";
    for (size_t i = 0; i + 1 < size; i += 2) {
        const int level = data[i] % 80;  // past the depth bound too
        const uint8_t flags = data[i + 1];
        const std::string n = std::to_string(i / 2);
        xml += "<Row>";
        if (flags & 1)
            xml += "<Col id=\"idcolumn\">m" + n + "</Col>";
        if (flags & 2)
            xml += "<Col id=\"captioncolumn\">" + std::string(flags & 4 ? "-" : "c&amp;") + n + "</Col>";
        if (!(flags & 8))
            xml += "<Col id=\"levelcolumn\">" + std::to_string(level) + "</Col>";
        xml += std::string("<Col id=\"enablecolumn\">") + kSpellings[(flags >> 4) & 7] + "</Col>";
        if (flags & 0x80)
            xml += std::string("<Col id=\"checkboxcolumn\">") + kSpellings[level & 7] + "</Col><Col id=\"extra\">x</Col>";
        xml += "</Row>";
    }
    return xml + "</Rows></Dataset></Menu>";
}

size_t Count(const std::vector<MenuItem>& items)
{
    size_t count = items.size();
    for (const MenuItem& item : items)
        count += Count(item.children);
    return count;
}

bool SameTree(const std::vector<MenuItem>& a, const std::vector<MenuItem>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].caption != b[i].caption || a[i].level != b[i].level ||
            a[i].enable != b[i].enable || a[i].checkbox != b[i].checkbox || a[i].hotkey != b[i].hotkey ||
            a[i].icon != b[i].icon || a[i].userdata != b[i].userdata || !SameTree(a[i].children, b[i].children))
            return false;
    return true;
}

std::string Written(const MenuDataset& dataset)
{
    Cy_XmlDoc out;
    if (out.LoadXML("<Dataset/>", 10) <= 0)
        __builtin_trap();
    Cy_XmlNode root(out.GetRootNode());
    if (dataset.WriteDataset(root) != 1)
        __builtin_trap();
    Cy_XString text;
    if (root.SaveXML_NODECL(text, 0) <= 0)
        __builtin_trap();
    return text.GetString();
}

}  // namespace

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 16))
        return 0;
    const lumide_fuzz::ParseErrorForgottenAtEnd forgotten;
    const std::string xml = (data[0] & 1) ? RowsFrom(data + 1, size - 1)
                                          : std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    Cy_XmlDoc doc;
    if (doc.LoadXML(xml.c_str(), static_cast<int>(xml.size())) <= 0)
        return 0;
    MenuDataset read;
    read.ReadDataset(Cy_XmlNode(doc.GetRootNode()));

    // Onto the bars and back.
    auto* bars = new CQDMECommandBars;
    bars->SetCustomizeMode(TRUE);
    auto* menuBar = new CQDMEMenuBar;
    menuBar->SetCommandBars(bars);
    if (!LoadBarFromItems(menuBar, read.Items()))
        __builtin_trap();
    const std::vector<MenuItem> shown = ItemsOfBar(menuBar);
    menuBar->InternalRelease();
    delete bars;
    // The wrappers the bars asked for their menus go, as the idle pass of
    // the IDE's thread would let them go.
    CMenu::DeleteTempMap();
    if (!SameTree(shown, read.Items()))
        __builtin_trap();

    MenuDataset fromBars;
    fromBars.SetItems(shown);
    const std::string written = "<Menu>" + Written(fromBars) + "</Menu>";
    Cy_XmlDoc again;
    if (again.LoadXML(written.c_str(), static_cast<int>(written.size())) <= 0)
        __builtin_trap();  // not well formed
    MenuDataset reread;
    if (!reread.ReadDataset(Cy_XmlNode(again.GetRootNode())).complete)
        __builtin_trap();
    if (Count(reread.Items()) != Count(read.Items()) || !SameTree(reread.Items(), read.Items()))
        __builtin_trap();
    return 0;
}
