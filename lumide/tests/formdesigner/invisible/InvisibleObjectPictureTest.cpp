// The invisible-object pane as it looks: its four view styles over the
// IDE's icon lists (a dataset icon and a plain one), and the drag cursor,
// each held to a reference picture drawn with the bundled font set.
#include "tests/formdesigner/designform/FormObjectScene.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/invisible/InvisibleObjectRules.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/resources/InvisibleObjectResources.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/Headless.h"
#include "platform/window/Icon.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace InvisibleObjectPictureTest {

// SetUp registers the dialog template under this id and then creates the host with it. The id
// given to the host member has to be the same one.
constexpr UINT kHostDialog = 29902;

constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A"/>
      <Button id="B" left="146" top="30" width="100" height="40" text="B"/>
      <Button id="C" left="140" top="70" width="100" height="40" text="C"/>
    </Layout>
    <Objects>
      <Dataset id="dsOrders"/>
      <Dataset id="dsCustomers"/>
      <MoveAnimation id="slideIn"/>
    </Objects>
  </Form>
</FDL>)";

// A square icon: a filled frame of one colour.
HICON Square(int side, uint8_t b, uint8_t g, uint8_t r)
{
    // The buffer starts as zeros and the loops skip the outermost pixels, so a one-pixel border
    // keeps alpha 0. With side 16 the colour covers x and y from 1 to 14.
    std::vector<uint8_t> bgra(size_t(side) * side * 4, 0);
    for (int y = 1; y < side - 1; ++y)
        for (int x = 1; x < side - 1; ++x) {
            // Four bytes a pixel, rows top to bottom: for side 16 the first coloured pixel (1, 1)
            // starts at byte (16 + 1) * 4 = 68.
            uint8_t* p = &bgra[(size_t(y) * side + x) * 4];
            p[0] = b, p[1] = g, p[2] = r, p[3] = 255;
        }
    // The caller owns the icon and has to destroy it. The fixture collects its icons for TearDown,
    // and the drag cursor test destroys its own.
    return plat::CreateIconFromPixels(side, side, bgra.data());
}

class Owner : public InvisibleObjectOwner {
public:
    CWnd* GetCanvasWnd() override { return canvas; }
    CQDPIDFormBase* GetDesignForm() override { return form; }
    // The pane asks for its lists by number: 10 answers the 16-pixel list, 11 the 32-pixel one,
    // and other numbers get null.
    CImageList* GetImageList(int index) override { return index == 10 ? &small : index == 11 ? &normal : nullptr; }
    CWnd* canvas = nullptr;
    CQDPIDFormBase* form = nullptr;
    CImageList small;
    CImageList normal;
};

// The picture against the stored one, pixel for pixel; with
// LUM_UPDATE_REFERENCES=1 the stored one is written anew.
void ExpectPixelsPicture(const plat::headless::Image& image, const char* name)
{
    const std::filesystem::path stored = std::filesystem::path(LUM_IDE_FIXTURES) / (std::string(name) + ".png");
    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    // In update mode the function returns before the comparison, so such a run proves nothing
    // except that the picture could be saved.
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(plat::headless::SaveImagePng(image, stored.string()));
        return;
    }
    std::ifstream in(stored, std::ios::binary);
    // A stream that did not open yields no bytes, so a missing picture reaches the load below as
    // an empty buffer.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CBitmap reference;
    ASSERT_TRUE(reference.LoadFromMemory(bytes.data(), bytes.size())) << stored;
    // Both sizes are asserted first because the comparison below takes its length from the new
    // image alone. A smaller reference would be read past its end.
    ASSERT_EQ(reference.GetWidth(), image.width);
    ASSERT_EQ(reference.GetHeight(), image.height);
    EXPECT_TRUE(std::equal(image.bgra.begin(), image.bgra.end(), reference.GetPixels())) << stored;
}

}  // namespace InvisibleObjectPictureTest

// Shows the pane in a host dialog of fixed size over a design form with two datasets and one
// animation. The owner hands the pane its form, canvas and icon lists, so it is filled before the
// pane is created.
class InvisibleObjectPictureSuite : public ::testing::Test {
protected:
    InvisibleObjectPictureSuite() : scene(InvisibleObjectPictureTest::kForm) {}
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        // A dialog can create its controls once their window classes are registered, so this comes
        // before both Create calls.
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        DialogTemplate t;
        t.style = WS_POPUP | WS_VISIBLE;
        t.cx = 200;
        t.cy = 200;
        (void)lummfc::RegisterDialogTemplate(nullptr, InvisibleObjectPictureTest::kHostDialog, t);
        ASSERT_TRUE(host.Create(InvisibleObjectPictureTest::kHostDialog, nullptr));
        host.SetWindowPos(nullptr, 0, 0, 240, 180, SWP_NOZORDER | SWP_NOACTIVATE);
        owner.canvas = &host;
        owner.form = scene.Form();
        ASSERT_TRUE(owner.small.Create(16, 16, ILC_COLOR32, 2, 0));
        ASSERT_TRUE(owner.normal.Create(32, 32, ILC_COLOR32, 2, 0));
        // The order of the Add calls sets the image index: red goes in first as 0, blue second as
        // 1. In the second pass icons holds four entries, and size() - 2 = 2 is that pass's red
        // one.
        for (auto [list, side] : {std::pair{&owner.small, 16}, std::pair{&owner.normal, 32}}) {
            icons.push_back(InvisibleObjectPictureTest::Square(side, 40, 40, 200));   // 0: any object
            icons.push_back(InvisibleObjectPictureTest::Square(side, 200, 120, 30));  // 1: a normal dataset
            list->Add(icons[icons.size() - 2]);
            list->Add(icons.back());
        }
        GetOptionItems().layout.invarea_viewstyle = "list";
        pane = std::make_unique<CBarInvisibleObject>(&host, &owner);
        ASSERT_TRUE(pane->Create(lumide::kIdInvisibleObjectDialog, &host));
        pane->SetWindowPos(nullptr, 0, 0, 240, 180, SWP_NOZORDER | SWP_SHOWWINDOW);
        // The form pointer travels in WPARAM. The reload comes after the window exists, since the
        // message needs a handle to go to.
        ASSERT_EQ(pane->SendMessage(QDINV_MSG_RELOAD, reinterpret_cast<WPARAM>(scene.Form()), 0), 0);
    }
    void TearDown() override
    {
        // The pane is a child of the host, so it goes first, window before object. The icons are
        // destroyed once both windows are gone.
        pane->DestroyWindow();
        pane.reset();
        host.DestroyWindow();
        for (HICON icon : icons)
            DestroyIcon(icon);
        // The option items outlive the fixture, so the "list" set in SetUp must not stay behind
        // for later tests.
        GetOptionItems().layout.invarea_viewstyle = "";
    }
    FormObjectScene scene;
    CQDResizeDialog host{InvisibleObjectPictureTest::kHostDialog, nullptr, 0};
    InvisibleObjectPictureTest::Owner owner;
    std::vector<HICON> icons;
    std::unique_ptr<CBarInvisibleObject> pane;
};

TEST_F(InvisibleObjectPictureSuite, TheFourViewStyles)
{
    const struct {
        UINT command;
        const char* name;
    } rows[] = {{28001, "invisible/view-icon"}, {28002, "invisible/view-list"}, {28003, "invisible/view-smallicon"},
                {28004, "invisible/view-report"}};
    // One pane runs through the four styles in turn. The second item is selected again after each
    // change, and painting and messages are finished before the picture is taken.
    for (const auto& row : rows) {
        pane->SetViewStyle(row.command);
        pane->List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        pane->UpdateWindow();
        FormObjectScene::Pump();
        wizardharness::ExpectReferencePicture(pane->GetSafeHwnd(), row.name);
    }
}

TEST(InvisibleObjectPictures, TheDragCursor)
{
    HICON icon = InvisibleObjectPictureTest::Square(16, 200, 120, 30);
    plat::IconPixels pixels;
    ASSERT_TRUE(plat::GetIconPixels(icon, pixels));
    plat::headless::Image image;
    // The cursor is square, so one constant gives both sides. They have to fit the number of bytes
    // ComposeCursorPixels returns.
    image.width = image.height = lumide::invisible::kDragCursorSide;
    image.bgra = lumide::invisible::ComposeCursorPixels(
        lumide::invisible::DrawDragCursor(pixels.bgra.data(), pixels.width, pixels.height));
    InvisibleObjectPictureTest::ExpectPixelsPicture(image, "invisible/drag-cursor");
    DestroyIcon(icon);
}
