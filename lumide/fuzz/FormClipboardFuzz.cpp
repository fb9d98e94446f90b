// Hunts for crashes, hangs, unbounded memory and broken bind lists when
// clipboard texts from outside reach the form clipboard: the first byte
// picks the text (the rest as it is, or wrapped in a QdFormClipBoard root
// of a version the byte picks, or as the id and compid of a component and
// its bind item, or nested as deep as the byte says). Each text goes
// through the paste test and the reader; an accepted one is pasted into a
// fresh design form of one button over one engine with the widget classes
// kept for the process. A paste answers -1, 0 or 1; afterwards every bind
// item of the form has exactly its five attributes in order.
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "lumide/formdesigner/edits/FormClipboard.h"
#include "lumide/fuzz/FuzzDesignEngine.h"
#include "platform/debug/KeptForever.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using namespace lumide::formclipboard;

constexpr char kForm[] = R"(<FDL version="1.3"><Form id="f" left="0" top="0" width="400" height="300">)"
                         R"(<Layout><Button id="Button00" left="10" top="10" width="50" height="20"/></Layout>)"
                         R"(<Objects><Dataset id="ds1"/></Objects>)"
                         R"(<Bind><BindItem id="item0" compid="Button00" propid="text" datasetid="ds1" columnid=""/></Bind>)"
                         R"(</Form></FDL>)";

struct Process {
    Process()
    {
        global = lumide_fuzz::MakeDesignGlobal();
    }
    Cy_PlatformGlobal* global = nullptr;
};

struct Port : FormPastePort {
    bool ShowPasteSpecial(PasteOptions& options) override
    {
        options.normal = options.user = 0;
        return true;
    }
    lumide::formbindings::BindItemsPort& Binds() override { return binds; }
    lumide::formbindings::BindItemsPort binds;
};

std::string TextOf(const uint8_t* data, size_t size)
{
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0:
        return rest;
    case 1: {
        static const char* const versions[] = {"1.5", "1.4", "", "x", "-1", "1e308", "1.50"};
        return std::string("<QdFormClipBoard version=\"") + versions[data[0] / 4 % 7] + "\">" + rest +
               "</QdFormClipBoard>";
    }
    case 2: {
        // The rest split in two: the component's id and the bind item's compid.
        const size_t half = rest.size() / 2;
        auto escaped = [](const std::string& text) {
            std::string out;
            for (char c : text) {
                if (c == '"')
                    out += "&quot;";
                else if (c == '<')
                    out += "&lt;";
                else if (c == '&')
                    out += "&amp;";
                else
                    out += c;
            }
            return out;
        };
        return "<QdFormClipBoard version=\"1.5\"><Button id=\"" + escaped(rest.substr(0, half)) +
               "\" left=\"10\" top=\"10\" width=\"50\" height=\"20\"><Button id=\"x\" text=\"i\"/></Button>"
               "<BindItem id=\"item0\" compid=\"" + escaped(rest.substr(half)) +
               "\" propid=\"text\" datasetid=\"ds1\" columnid=\"\"/></QdFormClipBoard>";
    }
    default: {
        const int depth = data[0] / 4 * 5;
        std::string text = "<qdformclipboard version=\"1.4\">";
        for (int i = 0; i < depth; ++i)
            text += "<Div id=\"d\" position=\"absolute, 1, 2, 3, 4\"><Layout>";
        text += rest;
        for (int i = 0; i < depth; ++i)
            text += "</Layout></Div>";
        return text + "</qdformclipboard>";
    }
    }
}

void CheckBindList(CTiFDLItem* item)
{
    static const char* const names[] = {"id", "compid", "propid", "datasetid", "columnid"};
    _xmlNode* bind = lumide::formbindings::BindElement(item, false);
    for (_xmlNode* entry = bind ? xmlFirstElementChild(bind) : nullptr; entry; entry = xmlNextElementSibling(entry)) {
        int n = 0;
        for (xmlAttr* attribute = entry->properties; attribute; attribute = attribute->next, ++n)
            if (n >= 5 || std::strcmp(reinterpret_cast<const char*>(attribute->name), names[n]) != 0)
                __builtin_trap();
        if (n != 5)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 18))
        return 0;
    static Process* process = plat::KeptForever(new Process());
    const std::string text = TextOf(data, size);
    const Cy_XString clip(text.c_str(), int(text.size()));
    const int can = CanPasteText(clip);
    ClipboardDocument document;
    const ClipboardKind kind = ReadClipboardDocument(clip, document);
    if ((kind != ClipboardKind::None) != (can == 1))
        __builtin_trap();
    if (kind == ClipboardKind::None)
        return 0;

    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc->LoadXML(kForm, int(sizeof kForm - 1)))
        return 0;
    _xmlNode* formElement = xmlFirstElementChild(doc->GetRootNode());
    Cy_ObjectPtrT<CTiFDLItem> item(new CTiFDLItem(formElement, nullptr, nullptr, "f", 38, nullptr, 127));
    static const bool registered = [] {
        WNDCLASSEXW kind{};
        kind.cbSize = sizeof kind;
        kind.lpfnWndProc = DefWindowProcW;
        kind.lpszClassName = u"LumFormClipboardFuzz";
        return RegisterClassExW(&kind) != 0;
    }();
    (void)registered;
    HWND parent = CreateWindowExW(0, u"LumFormClipboardFuzz", u"fuzz", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr,
                                  nullptr, nullptr);
    Cy_ObjectPtrT<Cy_PIDFormBase> form(new Cy_PIDFormBase());
    form->SetPlatformGlobal(process->global);
    form->SetName("QdForm");
    if (parent && form->Init(parent, CY_PIDLAYOUT_RULER, 0, 0, 640, 480, 30, 30, 340, 260) == 1 &&
        form->LoadFDL(doc.Get()) == 1) {
        (void)form->AddTracker(0, nullptr, form->GetComponentObject(Cy_XString("Button00")), 0);
        Port port;
        int special = data[0] & 1;
        const PasteOptions options;
        const int pasted = PasteDocument(item.Get(), form.Get(), document, options, special, port);
        if (pasted < -1 || pasted > 1)
            __builtin_trap();
        CheckBindList(item.Get());
    }
    form->Destroy();
    form = nullptr;
    if (parent)
        DestroyWindow(parent);
    return 0;
}
