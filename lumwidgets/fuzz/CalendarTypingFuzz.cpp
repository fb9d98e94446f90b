// Fuzzes a real Calendar of a form, bound to a dataset column, with random
// edit formats and typed keys through the headless window layer, hunting
// for crashes, leaks, undefined behaviour and for values that are no
// date. The form (the bound calendar and an edit to move the focus to) is
// built once per process; each input first sets the edit format and
// empties the cell.
//
// The first byte chooses the edit format; each further pair of bytes is
// one step: typed digits, a blank or a letter, Backspace, Delete, a caret
// move, Up or Down on a spin, Enter, or a focus loss (and back). It aborts
// when:
//   1. the value is neither NULL nor a date variant whose year is 0 to
//      9999, month 1 to 12 and day within its month, time fields in range;
//   2. the edit's text is not whole engine text;
//   3. after a focus loss, the bound cell does not hold the value's date
//      (or time), or is not empty for NULL.
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"
#include "FuzzSceneFlags.h"

#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"

#include "lumbase/value/Cy_DateTime.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using form_fuzz::Pump;
using lum_fuzz_laws::Check;
using lum_fuzz_laws::IsEngineText;

constexpr size_t kMaxSteps = 48;

struct Scene {
    form_fuzz::Scene form;
    Cy_Calendar* calendar = nullptr;
    Cy_Edit* other = nullptr;
};

Scene* Build()
{
    auto* scene = new Scene;
    scene->form = form_fuzz::Build(260, 90,
                                   R"(<Calendar id="date" left="10" top="10" width="220" height="24")"
                                   R"( locale="en_US"/>)"
                                   R"(<Edit id="other" left="10" top="50" width="200" height="24"/>)",
                                   "date");
    scene->calendar = dynamic_cast<Cy_Calendar*>(scene->form.Component("date"));
    scene->other = dynamic_cast<Cy_Edit*>(scene->form.Component("other"));
    Check(scene->calendar && scene->other && scene->calendar->calendaredit);
    return scene;
}

const char* const kFormats[] = {"yyyy-MM-dd", "yy-MM-dd", "yyyyMMdd", "dd.MM.yyyy", "y/M/d",
                                "HH:mm",      "yyyy-MM-dd HH:mm:ss", "MM/dd",  "hh:mm:ss", "yyyyy-M-d H"};
constexpr int kFormatCount = int(sizeof kFormats / sizeof kFormats[0]);
const char16_t* const kTyped[] = {u"0", u"1", u"2", u"3", u"9", u"5", u"6", u" ", u"a", u"-", u"12", u"31"};
constexpr int kTypedCount = int(sizeof kTyped / sizeof kTyped[0]);

void CheckValue(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull())
        return;
    Check(v.GetTag() == CY_VT_DATE && v.GetDateTimeRaw() != nullptr);
    const Cy_DateTime& d = *v.GetDateTimeRaw();
    Check(d.GetYear() >= 0 && d.GetYear() <= 9999);
    Check(d.GetMonth() >= 0 && d.GetMonth() <= 11);
    Check(d.GetDay() >= 1 && d.GetDay() <= Cy_DateTime::GetMonthDay(d.GetYear(), d.GetMonth()));
    Check(d.GetHour() >= 0 && d.GetHour() <= 23 && d.GetMinute() >= 0 && d.GetMinute() <= 59 &&
          d.GetSecond() >= 0 && d.GetSecond() <= 59);
}

Cy_Variant ValueOf(Cy_Calendar& calendar)
{
    Cy_Variant value;
    (void)calendar.GetProperty(Cy_XString("value"), value);
    return value;
}

void Key(UINT key)
{
    plat::headless::KeyDown(key);
    Pump();
    plat::headless::KeyUp(key);
    Pump();
}

void LoseFocus(const Scene& scene)
{
    (void)scene.other->SetFocus();
    Pump();
    const Cy_Variant value = ValueOf(*scene.calendar);
    CheckValue(value);
    Cy_Variant cell;
    (void)scene.form.ds->GetColumn(0, 0, cell);
    if (value.Deref().IsEmptyOrNull()) {
        Check(cell.Deref().IsEmptyOrNull() || cell.Deref().ToString().IsEmpty());
        return;
    }
    // The cell holds the same date (or time), whatever form the column
    // keeps it in.
    const Cy_DateTime& held = *value.Deref().GetDateTimeRaw();
    const bool time = held.GetKind() == Cy_DateTime::kTime;
    const Cy_DateTimePtr stored = cell.Deref().IsEmptyOrNull() ? Cy_DateTimePtr()
                                  : time                       ? cell.ToTime()
                                                               : cell.ToDateTime();
    Check(stored != nullptr);
    if (time)
        Check(held.GetHour() == stored->GetHour() && held.GetMinute() == stored->GetMinute());
    else
        Check(held.GetYear() == stored->GetYear() && held.GetMonth() == stored->GetMonth() &&
              held.GetDay() == stored->GetDay());
}

void Step(const Scene& scene, uint8_t op, uint8_t arg)
{
    static const UINT kMoves[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END};
    switch (op % 9) {
    case 0:
    case 1:
    case 2: plat::headless::Characters(kTyped[arg % kTypedCount]); break;
    case 3: Key(VK_BACK); break;
    case 4: Key(VK_DELETE); break;
    case 5: Key(kMoves[arg & 3]); break;
    case 6: (void)(arg & 1 ? scene.calendar->OnSpinUpClick(nullptr, nullptr)
                           : scene.calendar->OnSpinDownClick(nullptr, nullptr));
        break;
    case 7: Key(VK_RETURN); break;
    case 8:
        LoseFocus(scene);
        (void)scene.calendar->calendaredit->SetFocus();
        break;
    }
    Pump();
    Check(IsEngineText(scene.calendar->calendaredit->GetText()));
    CheckValue(ValueOf(*scene.calendar));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 512)
        return 0;
    static Scene* const scene = Build();
    const form_fuzz::PaintAtEnd paint;
    Cy_Calendar& calendar = *scene->calendar;
    (void)scene->other->SetFocus();
    Pump();
    Cy_Variant null;
    null.SetNULL();
    (void)calendar.SetProperty(Cy_XString("value"), null);
    (void)calendar.SetProperty(Cy_XString("editformat"), Cy_Variant(Cy_XString(kFormats[data[0] % kFormatCount])));
    (void)calendar.calendaredit->SetFocus();
    Pump();
    size_t steps = 0;
    for (size_t at = 1; at + 1 < size && steps < kMaxSteps; at += 2, ++steps)
        Step(*scene, data[at], data[at + 1]);
    LoseFocus(*scene);
    return 0;
}
