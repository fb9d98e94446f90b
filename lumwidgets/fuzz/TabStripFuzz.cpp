// Fuzzes the tab control core with random page counts, titles, style texts
// and tab settings through arrange, paint and hit testing on the headless
// window layer, hunting for crashes, leaks, undefined behaviour (reads past
// the button arrays, divisions by zero) and for broken promises. The window
// is built once per process; each input makes a tab of its own.
//
// The first eight bytes choose the page count (0 to 11), the tab position,
// multiline, justify, rotated titles, extra buttons, "up" selection, the
// tab index stored while loading (possibly beyond the pages) and the tab's
// size. Then come four style texts (buttonmargin, buttonpadding,
// buttonborder, border) and the titles, each cut at a zero byte; the rest
// are steps of two bytes: a click, a move, a spin step, a key, a page
// removed, a resize or a paint. It aborts when:
//   1. after an arrange the button array does not have one rectangle per
//      page;
//   2. the selected index is outside -1 .. count - 1 after a removal that
//      succeeded;
//   3. a hit test answers an index outside -1 .. count - 1.
#include "FormFuzzInput.h"
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"

#include "lumwidgets/Tab/Cy_TabComponent.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
constexpr size_t kMaxText = 64;

// The Button class the sub-buttons are made through is registered with
// the library's classes.
form_fuzz::Scene* Build()
{
    auto* scene = new form_fuzz::Scene;
    form_fuzz::BuildWindow(*scene, kWidth, kHeight, false);
    return scene;
}

std::string TakeText(const uint8_t*& data, size_t& size)
{
    return form_fuzz::TakeText(data, size, kMaxText);
}

void CheckButtons(Cy_TabComponent& tab)
{
    Check(tab.GetComponentCanvas() == nullptr || tab.buttonRects.empty() ||
          tab.buttonRects.size() == size_t(tab.GetTabPageCount()));
}

void CheckIndex(Cy_TabComponent& tab, int index)
{
    Check(index >= -1 && index < tab.GetTabPageCount());
}

void Step(form_fuzz::Scene& scene, Cy_TabComponent& tab, uint8_t kind, uint8_t arg)
{
    const int x = arg % kWidth, y = (arg * 7) % kHeight;
    switch (kind % 9) {
    case 0: SendMouse(tab, &Cy_TabComponent::OnLButtonDown, CYWM_LBUTTONDOWN, x % 120, y % 40); break;
    case 1: SendMouse(tab, &Cy_TabComponent::OnLButtonUp, CYWM_LBUTTONUP, x % 120, y % 40); break;
    case 2: SendMouse(tab, &Cy_TabComponent::OnMouseMove, CYWM_MOUSEMOVE, x, y); break;
    case 3: (void)(arg & 1 ? tab.SpinUp() : tab.SpinDown()); break;
    case 4: SendKeyDown(tab, arg & 1 ? 9 : (arg & 2 ? 37 : 39), (arg >> 2) & 3); break;
    case 5:
        // A definition may store any index; a removal that succeeds leaves
        // one of the pages selected, or none.
        if (tab.RemoveTabIndex(arg % 13 - 1) == 0)
            CheckIndex(tab, tab.GetTabIndex());
        break;
    case 6:
        (void)tab.Cy_Component::MovePosition(Cy_Rect(0, 0, 1 + arg % kWidth, 1 + (arg * 3) % kHeight));
        break;
    case 7: scene.window->GetAttachedCanvas()->RedrawCanvas(4), scene.window->UpdateWindow(); break;
    default: {
        const Cy_Point at = tab.Component2Window(Cy_Point(x, y % 60));
        CheckIndex(tab, tab.GetTabIndex(at, 0));
        CheckIndex(tab, tab.GetTabIndexFromPoint(at, nullptr));
        (void)tab.UpdateExtraButtonHot(Cy_Point(x, y), 17);
        break;
    }
    }
    CheckButtons(tab);
}

}  // namespace

// The titles are measured and drawn with the bundled fonts.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static form_fuzz::Scene* scene = Build();
    if (size < 8)
        return 0;
    const int pages = data[0] % 12;
    static const char* const kPositions[] = {"top", "left", "right", "bottom", "middle"};
    const char* position = kPositions[data[1] % 5];
    const uint8_t flags = data[2];
    const int storedIndex = int(data[3] % 16) - 2;
    const Cy_Rect rect(0, 0, 1 + data[4] % kWidth, 1 + data[5] % kHeight);
    data += 8;
    size -= 8;

    Cy_ObjectPtrT<Cy_TabComponent> tab(new Cy_TabComponent());
    tab->SetPlatformGlobal(scene->global);
    (void)tab->OnCreate(nullptr, nullptr, nullptr, 0);
    (void)tab->SetProperty(Cy_XString("tabindex"), Cy_Variant(int32_t(storedIndex)));
    auto set = [&](const char* name, const std::string& value) {
        (void)tab->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value.c_str())));
    };
    set("tabposition", position);
    set("multiline", flags & 1 ? "true" : "false");
    set("tabjustify", flags & 2 ? "true" : "false");
    set("rotatetext", flags & 4 ? "true" : "false");
    set("showextrabutton", flags & 8 ? "true" : "false");
    set("selectchangetype", flags & 16 ? "up" : "down");
    set("font", "11 DejaVu Sans");
    set("color", "#000000");
    for (const char* name : {"buttonmargin", "buttonpadding", "buttonborder", "border"})
        set(name, TakeText(data, size));
    (void)tab->Cy_Component::MovePosition(rect);
    if (!tab->CreateComponentCanvas(tab.Get(), scene->root, nullptr))
        std::abort();
    std::vector<Cy_ObjectPtrT<Cy_FormBase>> made;
    for (int i = 0; i < pages; ++i) {
        Cy_ObjectPtrT<Cy_FormBase> page(new Cy_FormBase());
        page->SetPlatformGlobal(scene->global);
        (void)page->set_titletext(Cy_Variant(Cy_XString(TakeText(data, size).c_str())));
        if (tab->AddChild(("p" + std::to_string(i)).c_str(), page.Get()) < 0)
            std::abort();
        page->SetParentObject(tab.Get());
        (void)page->CreateCanvas(page.Get(), tab->GetComponentCanvas(), nullptr, Cy_Rect(0, 0, 10, 10), 0,
                                 page->GetCanvasCreateFlag());
        made.push_back(page);
    }
    (void)tab->RunOnCreated();
    (void)tab->Cy_Component::MovePosition(rect);
    CheckButtons(*tab);
    for (size_t step = 0; step < kMaxSteps && size >= 2; ++step, data += 2, size -= 2)
        Step(*scene, *tab, data[0], data[1]);
    scene->window->GetAttachedCanvas()->RedrawCanvas(4);
    scene->window->UpdateWindow();
    Pump();

    for (Cy_ObjectPtrT<Cy_FormBase>& page : made) {
        page->DestroyComponentCanvas(page.Get());
        page->SetParentObject(nullptr);
    }
    tab->DestroyComponentCanvas(tab.Get());
    tab->SetParentObject(nullptr);
    Pump();
    return 0;
}
