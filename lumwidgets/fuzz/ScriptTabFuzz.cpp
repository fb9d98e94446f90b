// Fuzzes a real script Tab of a form with random "tabpages" texts (page
// counts, titles, broken XML), style texts and tab settings, then page
// operations, clicks, keys, hit tests and paints on the headless window
// layer, hunting for crashes, leaks, undefined behaviour (page lookups
// past the pages, stale button arrays) and broken promises. The form is
// built once per process; each input rebuilds the Tab's pages and empties
// them again at its end.
//
// The first six bytes choose the tab position, multiline, justify, rotated
// titles, the extra button, "up" selection, preload and the Tab's size.
// Then come three style texts (buttonmargin, buttonpadding, buttonborder),
// a page count (0 to 8) and that many titles, each cut at a zero byte,
// written into a Tabpages text as they are except for the double quote (so
// no attribute, and no url, can be slipped in); a title byte 0x01 drops
// the closing of the element, so that some texts do not parse. The rest
// are steps of two bytes. It aborts when:
//   1. the strip's pages and the form's components differ, in count or in
//      order;
//   2. the selected index names no page while there are pages, or is
//      below -1;
//   3. after an arrange the button array does not have one rectangle per
//      page;
//   4. a hit test or getIndex answers an index outside -1 .. count - 1;
//   5. a page operation that answers success leaves the count it promises.
#include "FormFuzzInput.h"
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"
#include "FuzzSceneFlags.h"

#include "lumwidgets/Tab/Cy_Tab.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using form_fuzz::Pump;
using form_fuzz::SendKeyDown;
using form_fuzz::SendMouse;
using lum_fuzz_laws::Check;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr size_t kMaxSteps = 40;
constexpr size_t kMaxText = 48;

struct Scene {
    form_fuzz::Scene form;
    Cy_Tab* tab = nullptr;
};

Scene* Build()
{
    auto* scene = new Scene;
    scene->form = form_fuzz::Build(kWidth, kHeight,
                                   R"(<Tab id="tab" left="0" top="0" width="300" height="200" )"
                                   R"(font="11 DejaVu Sans" color="#000000"/>)",
                                   nullptr);
    scene->tab = dynamic_cast<Cy_Tab*>(scene->form.Component("tab"));
    Check(scene->tab != nullptr);
    return scene;
}

// A title byte 0x01 stays as it is: it marks a broken element.
std::string TakeText(const uint8_t*& data, size_t& size)
{
    return form_fuzz::TakeText(data, size, kMaxText, 1);
}

std::string PagesText(const std::vector<std::string>& titles)
{
    std::string text = "<Tabpages>";
    for (size_t i = 0; i < titles.size(); ++i) {
        std::string title;
        bool broken = false;
        for (char c : titles[i]) {
            if (c == '\1')
                broken = true;
            else
                title += c == '"' ? '\'' : c;
        }
        text += "<Tabpage id=\"p" + std::to_string(i) + "\" text=\"" + title + "\"" + (broken ? ">" : "/>");
    }
    return text + "</Tabpages>";
}

void CheckLaws(Cy_Tab& tab)
{
    const int count = tab.GetTabPageCount();
    Check(count == tab.GetComponentObjectCount());
    for (int i = 0; i < count; ++i)
        Check(tab.GetChild(i) == tab.GetComponentObject(i));
    const int index = tab.GetTabIndex();
    Check(index >= -1 && (count == 0 || index < count));
    Check(tab.buttonRects.empty() || tab.buttonRects.size() == size_t(count));
}

void CheckHit(Cy_Tab& tab, int index)
{
    Check(index >= -1 && index < tab.GetTabPageCount());
}

int Call(Cy_Tab& tab, const char* method, std::vector<Cy_Variant> args)
{
    Cy_Variant result;
    (void)tab.CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    return result.Deref().ToInt32();
}

void Step(Scene& scene, Cy_Tab& tab, uint8_t kind, uint8_t arg)
{
    const int x = arg % kWidth, y = (arg * 7) % kHeight;
    const int count = tab.GetTabPageCount();
    switch (kind % 12) {
    case 0: SendMouse(tab, &Cy_Tab::OnLButtonDown, CYWM_LBUTTONDOWN, x % 160, y % 40); break;
    case 1: SendMouse(tab, &Cy_Tab::OnLButtonUp, CYWM_LBUTTONUP, x % 160, y % 40); break;
    case 2: {
        // Ids repeat on purpose: a taken one is refused.
        const int at = Call(tab, "insertTabpage",
                            {Cy_Variant(Cy_XString(("n" + std::to_string(arg % 5)).c_str())),
                             Cy_Variant(int32_t(arg % 11) - 2)});
        Check(at == -1 ? tab.GetTabPageCount() == count : tab.GetTabPageCount() == count + 1);
        break;
    }
    case 3:
        if (Call(tab, "removeTabpage", {Cy_Variant(int32_t(arg % 11) - 2)}) == 0)
            Check(tab.GetTabPageCount() == count - 1);
        else
            Check(tab.GetTabPageCount() == count);
        break;
    case 4:
        (void)Call(tab, "moveTabpage", {Cy_Variant(int32_t(arg % 11) - 2), Cy_Variant(int32_t(arg / 11 % 11) - 2)});
        Check(tab.GetTabPageCount() == count);
        break;
    case 5: SendKeyDown(tab, arg & 1 ? 9 : (arg & 2 ? 37 : 8), (arg >> 2) & 3); break;
    case 6: (void)tab.SetCommand(1 + arg % 5); break;
    case 7:
        if (Cy_Tabpage* page = tab.TabpageAt(arg % 9))
            (void)page->set_text(Cy_Variant(Cy_XString(std::string(size_t(arg % 40), char('A' + arg % 26)).c_str())));
        break;
    case 8: (void)tab.Cy_Component::MovePosition(Cy_Rect(0, 0, 1 + arg % kWidth, 1 + (arg * 3) % kHeight)); break;
    case 9: scene.form.window->GetAttachedCanvas()->RedrawCanvas(4), scene.form.window->UpdateWindow(); break;
    case 10: (void)tab.SelectTab(arg % 11 - 2); break;
    default: {
        CheckHit(tab, Call(tab, "getIndex", {Cy_Variant(int32_t(x)), Cy_Variant(int32_t(y % 60))}));
        const Cy_Point at = tab.Component2Window(Cy_Point(x, y % 60));
        CheckHit(tab, tab.GetTabIndex(at, 0));
        CheckHit(tab, tab.GetTabIndexFromPoint(at, nullptr));
        break;
    }
    }
    CheckLaws(tab);
}

}  // namespace

// The titles are measured and drawn with the bundled fonts.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Scene* scene = Build();
    if (size < 6)
        return 0;
    const form_fuzz::PaintAtEnd paint;
    Cy_Tab& tab = *scene->tab;
    static const char* const kPositions[] = {"top", "left", "right", "bottom", "middle"};
    const uint8_t flags = data[1];
    auto set = [&](const char* name, const std::string& value) {
        (void)tab.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value.c_str())));
    };
    set("tabposition", kPositions[data[0] % 5]);
    set("multiline", flags & 1 ? "true" : "false");
    set("tabjustify", flags & 2 ? "true" : "false");
    set("rotatetext", flags & 4 ? "true" : "false");
    set("showextrabutton", flags & 8 ? "true" : "false");
    set("selectchangetype", flags & 16 ? "up" : "down");
    set("preload", flags & 32 ? "true" : "false");
    (void)tab.Cy_Component::MovePosition(Cy_Rect(0, 0, 1 + data[2] % kWidth, 1 + data[3] % kHeight));
    data += 6;
    size -= 6;
    for (const char* name : {"buttonmargin", "buttonpadding", "buttonborder"})
        set(name, TakeText(data, size));
    std::vector<std::string> titles;
    const int pages = size > 0 ? data[0] % 9 : 0;
    if (size > 0)
        ++data, --size;
    for (int i = 0; i < pages; ++i)
        titles.push_back(TakeText(data, size));
    set("tabpages", PagesText(titles));
    CheckLaws(tab);
    for (size_t step = 0; step < kMaxSteps && size >= 2; ++step, data += 2, size -= 2)
        Step(*scene, tab, data[0], data[1]);
    scene->form.window->GetAttachedCanvas()->RedrawCanvas(4);
    scene->form.window->UpdateWindow();
    Pump();

    // The next input starts from no pages.
    set("tabpages", "<Tabpages/>");
    Check(tab.GetTabPageCount() == 0 && tab.GetComponentObjectCount() == 0);
    Pump();
    return 0;
}
