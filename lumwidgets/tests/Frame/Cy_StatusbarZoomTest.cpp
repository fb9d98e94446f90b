// The status bar's zoom selector in a frame whose main form is another
// frame's form: its entries and binding, where it sits, typed percentages
// given with Enter, picks, the refresh after a zoom
// from elsewhere, and the bar without a target or without a frame's say.
#include "tests/Frame/BarsScene.h"

#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/List/Cy_Combo.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lum_bars_test::BarFrame;
using lum_bars_test::BarsScene;

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

std::string Read(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(object->GetProperty(Cy_XString(name), value), 0) << name;
    return value.Deref().ToString().GetString() ? value.Deref().ToString().GetString() : "";
}

// The entries of the list as "code:data" texts.
std::vector<std::string> Entries(Cy_Dataset* list)
{
    std::vector<std::string> entries;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        Cy_Variant code, data;
        (void)list->GetColumn(row, 0, code);
        (void)list->GetColumn(row, 1, data);
        entries.push_back(std::string(code.ToString().GetString()) + ":" + data.ToString().GetString());
    }
    return entries;
}

const std::vector<std::string> kInitialEntries = {"50:50%",   "75:75%",   "100:100%", "125:125%",
                                                  "150:150%", "200:200%", "400:400%"};

class StatusbarZoom : public BarsScene {
protected:
    // A plain form on its own canvas, at zoom 100 as a loaded form is.
    Cy_FormBase* MakeForm(Cy_Canvas* root, const Cy_Rect& rect)
    {
        Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
        EXPECT_EQ(form->RunOnCreate(nullptr, nullptr, nullptr, 0), 0);
        form->position->SetValueRect(rect);
        EXPECT_EQ(form->CreateCanvas(form.Get(), root, nullptr, rect, 0, 0), 0);
        (void)form->RunOnCreated();
        form->SetZoom(100);
        m_forms.push_back(form);
        return form.Get();
    }
    void TearDown() override
    {
        for (const Cy_ObjectPtrT<Cy_FormBase>& form : m_forms)
            form->Destroy();
        m_forms.clear();
        BarsScene::TearDown();
    }

    // A 300 × 200 frame in a window, its status bar showing the selector,
    // and a form below it as its main form.
    void MakeScene(bool showZoom = true)
    {
        Cy_ContainerCanvas* root = m_root = MakeWindow(300, 240, 0xFFFFFFFF);
        m_target = MakeForm(root, Cy_Rect(0, 200, 300, 240));
        m_frame = MakeFrame(Cy_Rect(0, 0, 300, 200), 0, 1, root);
        if (showZoom)
            (void)m_frame->set_showzoomcombo(Text("true"));
        m_frame->mainForm = m_target;
        m_bar = StatusOf(m_frame);
        ASSERT_NE(m_bar, nullptr);
        (void)m_bar->OnRecalcLayout();
        m_combo = m_bar->GetZoomCombo();
        ASSERT_NE(m_combo, nullptr);
        PaintAll();
        plat::headless::AdvanceClock(1000);
    }

    // The selector's edit shows text, and Enter reaches the combo as its
    // canvas is handed the key.
    void TypeAndEnter(const char* text)
    {
        (void)m_combo->GetEditPart()->SetProperty(Cy_XString("value"), Text(text));
        ASSERT_EQ(std::string(m_combo->GetEditPart()->GetText().GetString()), text);
        CY_WINMSG_KEY_ARG record{};
        record.size = sizeof(record);
        record.code = 0x500;
        record.virtualKey = int32_t(VK_RETURN);
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        (void)m_combo->OnKeyDown(m_combo->GetComponentCanvas(), info.Get());
        Pump();
    }

    BarFrame* m_frame = nullptr;
    Cy_FormBase* m_target = nullptr;
    Cy_ContainerCanvas* m_root = nullptr;
    std::vector<Cy_ObjectPtrT<Cy_FormBase>> m_forms;
    Cy_StatusbarForm* m_bar = nullptr;
    Cy_Combo* m_combo = nullptr;
};

TEST_F(StatusbarZoom, TheSelectorStartsAtOneHundredPercentBoundToItsCell)
{
    MakeScene();
    EXPECT_STREQ(m_combo->GetName(), "zoomcombo");
    EXPECT_EQ(m_combo->GetRect(), Cy_Rect(229, 0, 299, 20));
    EXPECT_EQ(m_combo->IsVisible(), 1);
    Cy_NormalDataset* list = m_bar->GetZoomList();
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->GetName(), "dszoomlist");
    EXPECT_EQ(Entries(list), kInitialEntries);
    EXPECT_EQ(list->GetColType(0), CY_COLTYPE_INT);
    EXPECT_EQ(m_combo->GetIndex(), 2);
    EXPECT_EQ(std::string(m_combo->GetEditPart()->GetText().GetString()), "100%");
    EXPECT_EQ(Read(m_combo, "type"), "search");
    EXPECT_EQ(Read(m_bar->GetProgressBar(), "max"), "100");

    // The binding cell is one of the bar's objects and follows the combo.
    Cy_Dataset* binding = m_bar->GetDatasetObject(Cy_XString("dszoombind"));
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding, m_bar->GetZoomBinding());
    Cy_Variant cell;
    (void)binding->GetColumn(0, 0, cell);
    EXPECT_EQ(cell.ToInt32(), 100);
    EXPECT_EQ(m_combo->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(4))), 0);
    (void)binding->GetColumn(0, 0, cell);
    EXPECT_EQ(cell.ToInt32(), 150);
    // And the cell the combo, zooming the target as it goes.
    EXPECT_EQ(binding->SetColumn(0, 0, Cy_Variant(int32_t(75))), 0);
    EXPECT_EQ(m_combo->GetIndex(), 1);
    EXPECT_EQ(m_target->GetZoom(), 75);
}

TEST_F(StatusbarZoom, TypedPercentagesWithEnter)
{
    struct Case {
        const char* typed;
        int addedRow;     // -1: the list stays as it was
        int zoom;         // the target's zoom afterwards
    } cases[] = {
        {"110%", 3, 110}, {"110", 3, 110}, {" 130 %", 4, 130}, {"abc", -1, 100},
        {"0%", -1, 100},  {"-5", -1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MakeScene();
        TypeAndEnter(c.typed);
        std::vector<std::string> expected = kInitialEntries;
        if (c.addedRow >= 0) {
            const std::string code = std::to_string(c.zoom);
            expected.insert(expected.begin() + c.addedRow, code + ":" + code + "%");
            EXPECT_EQ(m_combo->GetIndex(), c.addedRow);
        }
        EXPECT_EQ(Entries(m_bar->GetZoomList()), expected);
        EXPECT_EQ(m_target->GetZoom(), c.zoom);
        TearDown();
        SetUp();
    }
}

// A percentage the list holds adds nothing; the handler leaves the zoom
// to the combo's own search.
TEST_F(StatusbarZoom, AListedPercentageAddsNothing)
{
    MakeScene();
    TypeAndEnter("150");
    EXPECT_EQ(Entries(m_bar->GetZoomList()), kInitialEntries);
}

TEST_F(StatusbarZoom, APickZoomsAndMinusOneMeansOneHundred)
{
    MakeScene();
    struct Case {
        int32_t postvalue;
        int zoom;
    } cases[] = {{200, 200}, {-1, 100}, {400, 400}};
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_ItemChangeEventInfo> info(new Cy_ItemChangeEventInfo);
        info->SetValues(Cy_Variant(), Cy_Variant(c.postvalue));
        EXPECT_EQ(m_bar->OnZoomItemChanged(m_combo, info.Get()), 0);
        EXPECT_EQ(m_target->GetZoom(), c.zoom) << c.postvalue;
    }
}

TEST_F(StatusbarZoom, RefreshShowsTheTargetsZoom)
{
    MakeScene();
    struct Case {
        int zoom;
        int index;
        const char* shown;
    } cases[] = {{125, 3, "125%"}, {90, -1, "90%"}, {400, 6, "400%"}};
    for (const Case& c : cases) {
        m_target->SetZoom(c.zoom);
        EXPECT_EQ(Call(m_bar, "refreshZoomCombo", {}), 0);
        EXPECT_EQ(m_combo->GetIndex(), c.index) << c.zoom;
        EXPECT_EQ(std::string(m_combo->GetEditPart()->GetText().GetString()), c.shown) << c.zoom;
    }
    // Through the active frame: its main form is the target then.
    BarFrame* inner = MakeFrame(Cy_Rect(0, 0, 100, 100), 0, 0);
    Cy_FormBase* innerForm = MakeForm(m_root, Cy_Rect(0, 0, 100, 100));
    innerForm->SetZoom(150);
    inner->mainForm = innerForm;
    m_frame->activeFrame = inner;
    EXPECT_EQ(Call(m_bar, "refreshZoomCombo", {}), 0);
    EXPECT_EQ(m_combo->GetIndex(), 4);
    // A main form that is a frame stands for that frame's main form.
    BarFrame* nested = MakeFrame(Cy_Rect(0, 0, 100, 100), 0, 0);
    nested->mainForm = m_target;
    inner->mainForm = nested;
    EXPECT_EQ(m_bar->GetZoomTarget(), m_target);
    // No main form: 100.
    inner->mainForm = nullptr;
    EXPECT_EQ(Call(m_bar, "refreshZoomCombo", {}), 0);
    EXPECT_EQ(m_combo->GetIndex(), 2);
    // Nor does a pick zoom anything then.
    m_bar->ApplyZoom(200);
    EXPECT_EQ(m_target->GetZoom(), 400);
    EXPECT_EQ(innerForm->GetZoom(), 150);
}

// With "showzoomcombo" false the selector hides on refresh and in the
// layout, yet keeps its entries and binding.
TEST_F(StatusbarZoom, HiddenWhenTheFrameDoesNotShowIt)
{
    MakeScene(false);
    EXPECT_EQ(m_combo->IsVisible(), 0);
    (void)m_frame->set_showzoomcombo(Text("true"));
    EXPECT_EQ(Call(m_bar, "refreshZoomCombo", {}), 0);
    EXPECT_EQ(m_combo->IsVisible(), 1);
    (void)m_frame->set_showzoomcombo(Text("false"));
    EXPECT_EQ(Call(m_bar, "refreshZoomCombo", {}), 0);
    EXPECT_EQ(m_combo->IsVisible(), 0);
    EXPECT_EQ(m_combo->GetItemCount(), 7);
    EXPECT_EQ(m_bar->FindSBindItem(m_combo, Cy_XString("value")) != nullptr, true);
}

}  // namespace
