// What a wrapped component's class load costs (BuildAxClassMaps, then
// ClearClassInfo) for a control of 500 members: 300 properties, 160
// methods and 40 events, three of which are the Flash player's (in the
// type library's letter case) among 37 others, loaded into a Flash player.
//
//   cold   the first load after the class was registered again: the type
//          library read into a fresh description, then the maps built
//   warm   every later load: the shared description, the maps built
//
// Each warm round makes 200 loads; every load is checked (the three event
// rows in their static rows' places, the row counts). Printed are the min
// and median milliseconds of one load.
//
//   lumolewidgets_classmaps_bench [rounds]
#include "Cy_BenchKit.h"
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "tests/Base/ShapedControlLib.h"

#include "lumwidgets/ActiveX/Cy_AxEventObject.h"
#include "support/TempRegistryStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kLoadsPerRound = 200;

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

std::u16string Numbered(const char16_t* stem, int number)
{
    std::u16string name(stem);
    for (char digit : std::to_string(number))
        name.push_back(char16_t(digit));
    return name;
}

wrapped_test::ControlShape FiveHundredMembers()
{
    wrapped_test::ControlShape shape;
    for (int i = 0; i < 300; ++i)
        shape.properties.push_back(Numbered(u"Property", i));
    for (int i = 0; i < 160; ++i)
        shape.methods.push_back(Numbered(u"Method", i));
    shape.events = {{u"OnProgress", 1}, {u"OnReadyStateChange", 1}, {u"FSCommand", 2}};
    for (int i = 3; i < 40; ++i)
        shape.events.emplace_back(Numbered(u"Event", i), i % 4);
    return shape;
}

void LoadAndCheck(Cy_FlashPlayer& player, int index)
{
    if (player.BuildAxClassMaps() != 0)
        Fail("class load", index);
    const int ownRows = CyObjMapCount(Cy_FlashPlayer::GetPropertyMapList());
    // Every property and event is named apart from the player's rows.
    if (player.m_nPropRows != ownRows + 340 || player.GetObjPropMapCount() != ownRows)
        Fail("row counts", index);
    for (const char* name : {"onprogress", "onreadystatechange", "fscommand"}) {
        const _MAP_OBJPROP_INFO* row = player.FindObjPropInfo(name);
        if (!row || row->item.kind != 0x13)
            Fail("event row", index);
    }
    if (!player.m_arAxEvent || player.m_arAxEvent->GetCount() != 3)
        Fail("event objects", index);
    (void)player.ClearClassInfo();
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    plat_test::TempRegistryStore store;
    if (!store.Ready())
        Fail("temporary registry");
    const wrapped_test::ControlShape shape = FiveHundredMembers();
    Cy_ObjectPtrT<Cy_FlashPlayer> player(new Cy_FlashPlayer);
    player->m_strProgId = Cy_XString(wrapped_test::kShapedClassId);

    Samples cold;
    Samples warm;
    for (int round = 0; round < rounds; ++round) {
        if (!wrapped_test::RegisterShapedControl(shape))
            Fail("registration", round);
        cold.values.push_back(Millis([&] { LoadAndCheck(*player, round); }));
        warm.values.push_back(Millis([&] {
                                  for (int i = 0; i < kLoadsPerRound; ++i)
                                      LoadAndCheck(*player, i);
                              }) /
                              kLoadsPerRound);
    }
    wrapped_test::RevokeShapedControl();
    std::printf("class load of 500 members, %d rounds\n", rounds);
    std::printf("  cold (type library read)  min %.3f ms  median %.3f ms\n", cold.Min(), cold.Median());
    std::printf("  warm (shared description) min %.3f ms  median %.3f ms per load\n", warm.Min(), warm.Median());
    return 0;
}
