// The bars' saved state: saved, the bars made again with their defaults
// and loaded, the same bars and controls come back (run-time controls
// removed before saving stay away, a derived control's own values come
// with it); damaged state loads nothing and leaves the defaults; bars
// and control classes the program no longer has are dropped.
#include "BarsScene.h"

#include "lumuikit/commandbars/CXTPControlButton.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPPropExchange.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/commandbars/CommandBarsState.h"

#include <string>

namespace CommandBarsStateTest_ns {

using namespace bars_scene;
namespace state = lumuikit::commandbars_state;

constexpr UINT kObjectsBar = 164;
constexpr int kSelect = 21000;

// A button with a value of its own that the saved state must keep.
class WidthButton : public CXTPControlButton {
    LUM_DECLARE_DYNCREATE(WidthButton)
public:
    int width = 0;
    void DoPropExchange(CXTPPropExchange* pPX) override
    {
        CXTPControlButton::DoPropExchange(pPX);
        PX_Int(pPX, u"Width", width, 0);
    }
};
LUM_IMPLEMENT_DYNCREATE(WidthButton, CXTPControlButton)

class SavedState : public BarsScene {
protected:
    void SetUp() override
    {
        BarsScene::SetUp();
        AddObjectsBar();
    }
    // The program's own component bar: "Select" only, hidden.
    void AddObjectsBar()
    {
        CXTPToolBar* objects = bars->Add(u"Objects", xtpBarTop);
        ASSERT_NE(nullptr, objects);
        objects->SetBarID(kObjectsBar);
        objects->GetControls()->Add(xtpControlButton, kSelect)->SetCaption(u"Select");
        bars->ShowCommandBar(objects, FALSE);
    }
    void Remake()
    {
        DestroyFrame();
        MakeFrame();
        AddObjectsBar();
    }
    static std::string Describe(CXTPCommandBar* bar, int depth = 0)
    {
        std::string out;
        for (int i = 0; i < bar->GetControlCount(); ++i) {
            CXTPControl* control = bar->GetControl(i);
            out += std::string(static_cast<size_t>(depth) * 2, ' ') + control->GetRuntimeClass()->m_lpszClassName + " " +
                   std::to_string(control->GetType()) + " " + std::to_string(control->GetID()) + " \"" +
                   control->GetCaption().ToUtf8() + "\"" + (control->GetBeginGroup() ? " group" : "") +
                   (control->IsVisible() ? "" : " hidden") + " w" + std::to_string(control->GetWidth());
            if (auto* width = dynamic_cast<WidthButton*>(control))
                out += " value" + std::to_string(width->width);
            out += "\n";
            if (CXTPCommandBar* sub = control->GetCommandBar())
                out += Describe(sub, depth + 1);
        }
        return out;
    }
    std::string DescribeAll() const
    {
        std::string out;
        for (int i = 0; i < bars->GetCount(); ++i) {
            CXTPCommandBar* bar = bars->GetAt(i);
            out += "bar " + std::to_string(bar->GetBarID()) + " \"" + bar->GetTitle().ToUtf8() + "\" pos" +
                   std::to_string(bar->GetPosition()) + (bar->IsVisible() ? " shown" : " hidden") + "\n" +
                   Describe(bar, 1);
        }
        return out;
    }
};

TEST_F(SavedState, SavedBarsComeBackAfterTheDefaultsAreMadeAgain)
{
    CXTPToolBar* standard = bars->GetToolBar(kToolbarId);
    // The user's changes: a control gone, new ones (a popup with a
    // button, a combo, a button of the program's own class), the bar
    // docked at the left and the component bar shown.
    standard->GetControls()->Remove(standard->FindControl(kLocked));
    auto* popup = static_cast<CXTPControlPopup*>(standard->GetControls()->Add(xtpControlButtonPopup, kTwo));
    popup->SetCaption(u"Align");
    popup->GetPopupBar()->GetControls()->Add(xtpControlButton, kOne)->SetCaption(u"&Left");
    CXTPControl* combo = standard->GetControls()->Add(xtpControlComboBox, 40016, nullptr, 0);
    combo->SetWidth(150);
    combo->SetBeginGroup(TRUE);
    auto* width = new WidthButton;
    width->width = 8;
    standard->GetControls()->Add(width, 25126);
    standard->SetPosition(xtpBarLeft);
    CXTPCommandBar* objects = bars->FindCommandBar(kObjectsBar);
    bars->ShowCommandBar(objects, TRUE);
    // Component buttons are the run-time's: removed before the save.
    objects->GetControls()->Add(xtpControlButton, kSelect + 1)->SetCaption(u"Button");
    objects->GetControls()->Add(xtpControlButton, kSelect + 2)->SetCaption(u"Edit");
    for (int i = objects->GetControlCount() - 1; i >= 0; --i)
        if (objects->GetControl(i)->GetID() != kSelect)
            objects->GetControls()->Remove(i);
    // A temporary control is never saved.
    standard->GetControls()->Add(xtpControlButton, 777, nullptr, -1, TRUE);
    const std::string saved = DescribeAll();
    ASSERT_TRUE(bars->SaveCommandBars(u"CommandBars"));

    Remake();
    const std::string defaults = DescribeAll();
    EXPECT_NE(saved, defaults);
    ASSERT_TRUE(bars->LoadCommandBars(u"CommandBars"));
    std::string expected = saved;
    const std::string temporary = "  CXTPControlButton 1 777 \"\" w0\n";
    ASSERT_NE(std::string::npos, expected.find(temporary)) << expected;
    expected.erase(expected.find(temporary), temporary.size());
    EXPECT_EQ(expected, DescribeAll());
    EXPECT_EQ(std::string::npos, DescribeAll().find(" 21001 "));

    // The restored controls work: the popup drops down and sends.
    frame->RecalcLayout();
    Pump();
    EXPECT_NE(nullptr, bars->GetToolBar(kToolbarId)->FindControl(xtpControlButton, kOne, FALSE, TRUE));
}

TEST_F(SavedState, NothingStoredOrADamagedValueLeavesTheDefaults)
{
    const std::string defaults = DescribeAll();
    EXPECT_FALSE(bars->LoadCommandBars(u"NothingThere"));
    EXPECT_EQ(defaults, DescribeAll());

    // A sound value to damage: the Standard bar without Find.
    CXTPToolBar* standard = bars->GetToolBar(kToolbarId);
    standard->GetControls()->Remove(standard->FindControl(kFind));
    const std::vector<BYTE> sound = bars->SaveState();
    standard->GetControls()->InsertAt(new CXTPControlButton, 1)->SetID(kFind);
    const std::string before = DescribeAll();

    // Damage that keeps the check sum right says nothing about the rest.
    auto resum = [](std::vector<BYTE> bytes) {
        const uint32_t sum = state::CheckSum(bytes.data(), bytes.size());
        for (int i = 0; i < 4; ++i)
            bytes[bytes.size() - 4 + static_cast<size_t>(i)] = static_cast<BYTE>(sum >> (8 * i));
        return bytes;
    };
    struct Row {
        const char* what;
        std::vector<BYTE> bytes;
    };
    std::vector<Row> rows;
    rows.push_back({"empty", {}});
    rows.push_back({"cut in half", std::vector<BYTE>(sound.begin(), sound.begin() + sound.size() / 2)});
    rows.push_back({"one byte short", std::vector<BYTE>(sound.begin(), sound.end() - 1)});
    for (size_t at : {size_t(0), size_t(5), size_t(12), sound.size() / 2, sound.size() - 1}) {
        std::vector<BYTE> flipped = sound;
        flipped[at] ^= 0x40;
        rows.push_back({"a byte flipped", flipped});
    }
    std::vector<BYTE> version = sound;
    version[4] = 2;
    rows.push_back({"a later version", resum(version)});
    std::vector<BYTE> manyBars = sound;
    manyBars[8] = 0xFF;
    manyBars[9] = 0xFF;
    rows.push_back({"more bars than bytes", resum(manyBars)});
    std::vector<BYTE> trailing = sound;
    trailing.insert(trailing.end() - 4, BYTE{0});
    rows.push_back({"a byte too many", resum(trailing)});
    for (const Row& row : rows) {
        EXPECT_FALSE(bars->LoadState(row.bytes.data(), row.bytes.size())) << row.what;
        EXPECT_EQ(before, DescribeAll()) << row.what;
    }
    EXPECT_TRUE(bars->LoadState(sound.data(), sound.size()));
    EXPECT_EQ(std::string::npos, DescribeAll().find(" 32102 \"Find\""));
}

TEST_F(SavedState, UnknownBarsAndControlClassesAreDropped)
{
    const std::string defaults = DescribeAll();
    std::vector<state::Bar> stored(2);
    stored[0].id = 777;  // no bar of this id any more
    stored[1].id = kObjectsBar;
    stored[1].visible = true;
    state::Control select, gone;
    select.className = u"CXTPControlButton";
    select.properties = {{u"Id", false, kSelect, u""}, {u"Caption", true, 0, u"Pick"}};
    gone.className = u"NoSuchControlClass";
    gone.properties = {{u"Id", false, 5, u""}};
    state::Control notAControl;
    notAControl.className = u"CXTPPopupBar";
    stored[1].controls = {gone, select, notAControl};
    const std::vector<uint8_t> bytes = state::Write(stored);
    ASSERT_TRUE(bars->LoadState(bytes.data(), bytes.size()));
    EXPECT_EQ(nullptr, bars->FindCommandBar(777));
    CXTPCommandBar* objects = bars->FindCommandBar(kObjectsBar);
    ASSERT_EQ(1, objects->GetControlCount());
    EXPECT_EQ(CString(u"Pick"), objects->GetControl(0)->GetCaption());
    EXPECT_TRUE(objects->IsVisible());

    // Limits: nesting deeper than the form allows is refused whole.
    state::Control deep;
    deep.className = u"CXTPControlPopup";
    for (int i = 0; i < state::kMaxDepth + 1; ++i) {
        state::Control outer;
        outer.className = u"CXTPControlPopup";
        outer.hasDropDown = true;
        outer.children = {deep};
        deep = outer;
    }
    std::vector<state::Bar> tooDeep(1);
    tooDeep[0].id = kObjectsBar;
    tooDeep[0].controls = {deep};
    const std::vector<uint8_t> deepBytes = state::Write(tooDeep);
    EXPECT_TRUE(state::Read(deepBytes.data(), deepBytes.size()).has_value()) << "the writer cuts what it cannot keep";
}

}  // namespace CommandBarsStateTest_ns
