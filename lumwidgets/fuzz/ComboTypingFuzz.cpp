// Fuzzes the search and filter steps of real combos of a form with typed
// text and keys through the headless window layer, hunting for crashes,
// leaks, undefined behaviour, texts that break out of the filter text and
// lists left open. The form (a "search" combo and a "filter" combo over
// one inner dataset) is built once per process; each input first closes
// any list and clears both combos.
//
// The first byte chooses the combo typed into. Each further byte is one
// step: a typed character (quotes, a backslash, script signs, one-, two-
// and three-byte characters and a lone surrogate half among them),
// Backspace, Down, Up, Enter, Escape, Alt+Down, the edit part emptied, or
// the focus moved to the other combo. It aborts when:
//   1. a combo's index is not -1 and not a row of its items, or its value
//      is not that row's item value;
//   2. the process-wide open flag disagrees with the lists shown, or both
//      lists are shown at once;
//   3. the filtered rows are more than the inner dataset's, or, right
//      after a character typed into the filter combo, a row its open list
//      shows does not begin with the text typed.
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"
#include "FuzzSceneFlags.h"

#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/List/Cy_ListBox.h"

#include "lumbase/value/Cy_VariantOps.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_FilteredDataset.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using lum_fuzz_laws::Check;

constexpr size_t kMaxSteps = 40;
constexpr int kWidth = 300, kHeight = 200;

using form_fuzz::Pump;

// The process-wide scene, built on the first input and kept to the end.
struct Scene {
    form_fuzz::Scene form;
    Cy_Combo* combos[2] = {};
};

std::string Items()
{
    const char* const rows[][2] = {{"A", "Apple"},      {"P", "Apricot"}, {"B", "Banana"},    {"Q", "a\"quote"},
                                   {"S", "back\\slash"}, {"K", "\xEA\xB0\x80\xEB\x82\x98"}, {"E", ""},
                                   {"U", "undefined"}};
    std::string xml = "<Dataset id=\"inner\"><ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"10\"/>"
                      "<Column id=\"data\" type=\"STRING\" size=\"40\"/></ColumnInfo><Rows>";
    for (const auto& row : rows) {
        std::string data;
        for (const char* c = row[1]; *c; ++c)
            data += *c == '"' ? std::string("&quot;") : std::string(1, *c);
        xml += std::string("<Row><Col id=\"code\">") + row[0] + "</Col><Col id=\"data\">" + data + "</Col></Row>";
    }
    return xml + "</Rows></Dataset>";
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
}

Scene* Build()
{
    auto* scene = new Scene;
    const std::string items = Escaped(Items());
    const std::string look = R"( height="22" width="120" itemheight="20" codecolumn="code" datacolumn="data")";
    scene->form = form_fuzz::Build(
        kWidth, kHeight,
        R"(<Combo id="search" left="10" top="10" type="search" innerdataset=")" + items + "\"" + look + "/>" +
            R"(<Combo id="filter" left="150" top="10" type="filter" innerdataset=")" + items + "\"" + look + "/>",
        nullptr);
    int at = 0;
    for (const char* id : {"search", "filter"}) {
        scene->combos[at] = dynamic_cast<Cy_Combo*>(scene->form.Component(id));
        Check(scene->combos[at] && scene->combos[at]->GetEditPart() && scene->combos[at]->GetItemCount() == 8);
        ++at;
    }
    return scene;
}

// What may be typed: the signs a script text would need to escape, and
// characters of every length.
const char16_t* const kTyped[] = {u"A", u"p",  u"r",      u"a",      u"\"",     u"\\", u"'", u")",
                                  u" ", u"|", u"\u00E9", u"\uAC00", u"\xD83D", u"B",  u"b", u"\u00A0"};
constexpr int kTypedCount = int(sizeof kTyped / sizeof kTyped[0]);

void Key(UINT key, bool alt = false)
{
    if (alt)
        plat::headless::KeyDown(VK_MENU);
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    if (alt)
        plat::headless::KeyUp(VK_MENU);
    Pump();
}

void CheckLaws(const Scene& scene, bool typedIntoFilter)
{
    int shown = 0;
    for (Cy_Combo* combo : scene.combos) {
        const int count = combo->GetItemCount();
        const int index = combo->GetIndex();
        Check(index >= -1 && index < count);
        if (index >= 0)
            Check(CyVariantCompare(combo->GetValue().Deref(), combo->GetItemValue(index)) == 0);
        shown += combo->IsDropped();
        Cy_FilteredDataset* filtered = combo->GetFilteredDataset();
        Check(!filtered || filtered->GetRowCount() <= count);
    }
    Check(shown <= 1);
    Check(Cy_Combo::IsAnyListOpen() == shown);
    // The filter combo's shown rows all begin with what it was typed.
    Cy_Combo* filter = scene.combos[1];
    if (typedIntoFilter && filter->IsDropped() && filter->GetList() &&
        filter->GetList()->GetInnerDataset() == filter->GetFilteredDataset()) {
        const std::string typed = filter->GetEditPart()->GetText().GetString();
        for (int row = 0; row < filter->GetFilterItemCount(); ++row) {
            const std::string text = filter->GetFilterItemText(row).GetString();
            Check(text.compare(0, typed.size(), typed) == 0);
        }
    }
}

}  // namespace

// The combos draw text: fontconfig is pinned before anything starts it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Scene* scene = Build();
    if (size < 1)
        return 0;
    const form_fuzz::PaintAtEnd paint;
    for (Cy_Combo* combo : scene->combos) {
        combo->CloseDrop(combo->GetIndex());
        (void)combo->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(-1)));
        (void)combo->GetEditPart()->SetValue(Cy_XString(), 0);
    }
    int current = data[0] & 1;
    (void)scene->combos[current]->GetEditPart()->SetFocus();
    Pump();
    const size_t steps = size - 1 < kMaxSteps ? size - 1 : kMaxSteps;
    for (size_t i = 0; i < steps; ++i) {
        const uint8_t step = data[1 + i];
        Cy_Combo* combo = scene->combos[current];
        const bool typed = step < 0x80;
        if (typed) {
            plat::headless::Characters(kTyped[step % kTypedCount]);
            Pump();
        } else {
            switch (step % 8) {
            case 0: Key(VK_BACK); break;
            case 1: Key(VK_DOWN); break;
            case 2: Key(VK_UP); break;
            case 3: Key(VK_RETURN); break;
            case 4: Key(VK_ESCAPE); break;
            case 5: Key(VK_DOWN, true); break;
            case 6:
                (void)combo->GetEditPart()->SetValue(Cy_XString(), 0);
                break;
            default:
                current ^= 1;
                (void)scene->combos[current]->GetEditPart()->SetFocus();
                Pump();
                break;
            }
        }
        CheckLaws(*scene, typed && current == 1);
    }
    return 0;
}
