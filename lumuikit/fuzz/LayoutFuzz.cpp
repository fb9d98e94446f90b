// Hunts for crashes, leaks, unbounded allocations and broken invariants
// when a saved pane layout is read from the store: the bytes are the
// layout's text (one byte a unit). A text that reads must give a sound
// arrangement (each pane once, groups not empty, each selecting one of its
// panes, sides 0 to 3) that writes back to a text reading the same, and
// that stays sound under the manager's operations on its panes.
#include "lumuikit/docking/DockingArrangement.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace dk = lumuikit::docking;

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

void CheckSound(const dk::Arrangement& arrangement)
{
    const std::vector<int> ids = dk::PaneIds(arrangement);
    Check(std::set<int>(ids.begin(), ids.end()).size() == ids.size());
    Check(ids.size() <= dk::kMaxPanes);
    auto group = [](const dk::DockGroup& g) {
        Check(!g.panes.empty());
        Check(std::find(g.panes.begin(), g.panes.end(), g.selected) != g.panes.end());
    };
    for (const auto& strip : arrangement.strips) {
        Check(strip.side >= 0 && strip.side <= 3 && !strip.groups.empty());
        for (const auto& g : strip.groups)
            group(g);
    }
    for (const auto& floating : arrangement.floats)
        group(floating.group);
    for (const auto& aside : arrangement.hidden)
        Check(aside.side >= 0 && aside.side <= 3);
}

// Panes with an id that is a multiple of 7 are unknown to the manager.
bool Known(int id, void*)
{
    return id % 7 != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 2 * dk::kMaxLayoutText)
        return 0;
    std::u16string text(data, data + size);
    dk::Arrangement read;
    if (!dk::Read(text, read, Known, nullptr))
        return 0;
    CheckSound(read);
    const std::u16string written = dk::Write(read);
    dk::Arrangement again;
    Check(dk::Read(written, again));
    Check(dk::Write(again) == written);

    // The manager's operations keep it sound.
    const std::vector<int> ids = dk::PaneIds(read);
    for (size_t i = 0; i < ids.size() && i < 32; ++i) {
        const int id = ids[i];
        const int other = ids[(i * 5 + 1) % ids.size()];
        switch (i % 6) {
        case 0:
            dk::Dock(read, id, static_cast<int>(i % 4), other, 150);
            break;
        case 1:
            dk::AttachTo(read, id, other);
            break;
        case 2:
            dk::Hide(read, id);
            break;
        case 3:
            dk::Close(read, id);
            break;
        case 4:
            dk::Restore(read, id);
            break;
        default:
            dk::Float(read, id, RECT{0, 0, 200, 200});
            break;
        }
        CheckSound(read);
    }
    return 0;
}
