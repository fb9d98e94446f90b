// What the Flash player's own rows cost over calling the control itself:
// a "FlashPlayer" hosting the tests' Flash control (created in its ActiveX
// canvas, not activated), and the same control's IDispatch.
//
//   player   SetProperty("quality", keyword) then GetProperty("quality"),
//            as script member access makes them: the row lookup, the
//            interface asked of the canvas, the keyword mapped both ways,
//            one IShockwaveFlash call each
//   direct   IDispatch::Invoke with DISPATCH_PROPERTYPUT of the quality's
//            number, then DISPATCH_PROPERTYGET
//
// Each side makes 10,000 round trips (a write and a read), in rounds of
// 1,000 that alternate between the sides; every read is checked against
// what was written. Printed are the min and median milliseconds of a round
// and the ratio of the medians; the goal is the player within 3x of direct.
//
//   lumolewidgets_flash_bench [rounds]
#include "Cy_BenchKit.h"
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "tests/controls/FlashTestControl.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/OleAuto.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kTripsPerRound = 1000;

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;
using flash_test::FlashTestControl;

// The keywords written in turn, with the numbers the control keeps.
struct Quality {
    const char* keyword;
    int32_t number;
};
constexpr Quality kQualities[] = {{"low", 0}, {"high", 1}, {"autolow", 2}, {"autohigh", 3}};

// The registry in a folder of its own, the control registered, a player
// hosting one.
struct Scene {
    Scene()
    {
        char pattern[] = "/tmp/flashbench.XXXXXX";
        if (!mkdtemp(pattern))
            Fail("temporary registry");
        root = pattern;
        setenv("XDG_CONFIG_HOME", root.c_str(), 1);
        FlashTestControl::RegisterClass();

        player = new Cy_FlashPlayer;
        canvas = new Cy_AxCanvas;
        player->canvas = canvas.Get();
        player->m_pContainer = new Cy_AXContainerImpl;
        if (FAILED(canvas->CreateAxObject(player.Get(), CLSID_ShockwaveFlash, player->m_pContainer)))
            Fail("control");
        control = FlashTestControl::Last();
        control->logging = false;
        if (FAILED(canvas->QueryObject(IID_IDispatch, reinterpret_cast<void**>(&dispatch))))
            Fail("dispatch");
        player->m_bCreated = 1;
        player->statusFlags |= CY_COMPONENT_CREATED;
    }
    ~Scene()
    {
        player->m_bCreated = 0;
        dispatch->Release();
        (void)canvas->DeleteAxObject();
        player->canvas.Release();
        player.Release();
        canvas.Release();
        FlashTestControl::RevokeClass();
        (void)RevokeInprocTypeLib(u"FlashTestLib");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The names and values as a script holds them, made once.
    void Player(const std::vector<Cy_Variant>& keywords)
    {
        const Cy_XString name("quality");
        for (size_t i = 0; i < keywords.size(); ++i) {
            if (player->SetProperty(name, keywords[i]) != 0)
                Fail("player write", int(i));
            Cy_Variant value;
            if (player->GetProperty(name, value) != 0 || !(value.Deref().ToString() == keywords[i].ToString()))
                Fail("player read", int(i));
        }
    }

    void Direct(const std::vector<int32_t>& numbers)
    {
        for (size_t i = 0; i < numbers.size(); ++i) {
            VARIANT value;
            VariantInit(&value);
            value.vt = VT_I4;
            value.lVal = numbers[i];
            DISPID put = DISPID_PROPERTYPUT;
            DISPPARAMS write {&value, &put, 1, 1};
            if (FAILED(dispatch->Invoke(flash_test::kQualityId, IID_NULL, 0, DISPATCH_PROPERTYPUT, &write, nullptr,
                                        nullptr, nullptr)))
                Fail("direct write", int(i));
            VARIANT read;
            VariantInit(&read);
            DISPPARAMS none {};
            if (FAILED(dispatch->Invoke(flash_test::kQualityId, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &read,
                                        nullptr, nullptr)) ||
                read.vt != VT_I4 || read.lVal != numbers[i])
                Fail("direct read", int(i));
        }
    }

    std::string root;
    Cy_ObjectPtrT<Cy_FlashPlayer> player;
    Cy_ObjectPtrT<Cy_AxCanvas> canvas;
    IDispatch* dispatch = nullptr;
    FlashTestControl* control = nullptr;
};

void Print(const char* name, const Samples& s)
{
    std::printf("  %-7s min %8.3f ms  median %8.3f ms  (per round of %d round trips)\n", name, s.Min(), s.Median(),
                kTripsPerRound);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::vector<Cy_Variant> keywords;
    std::vector<int32_t> numbers;
    for (int i = 0; i < kTripsPerRound; ++i) {
        const Quality& quality = kQualities[i % std::size(kQualities)];
        keywords.emplace_back(Cy_XString(quality.keyword));
        numbers.push_back(quality.number);
    }

    Scene scene;
    Samples player, direct;
    for (int round = 0; round < rounds; ++round) {
        player.values.push_back(Millis([&] { scene.Player(keywords); }));
        direct.values.push_back(Millis([&] { scene.Direct(numbers); }));
        // The control keeps what each Invoke received: emptied outside the
        // clock.
        scene.control->log.clear();
    }
    std::printf("%d rounds of %d quality write/read round trips on each side, interleaved\n", rounds,
                kTripsPerRound);
    Print("player", player);
    Print("direct", direct);
    std::printf("  player / direct %.2fx (goal 3x)\n", player.Median() / direct.Median());
    return 0;
}
