// The "Image Preview" pane over the orders sample's images: an image
// item's url relative to the project folder or of a service, what leaves
// the preview as it was (blanks, an unknown service, no project) and what
// clears it (any other item).
#include "lumide/panes/image/CBarImageView.h"

#include "lumide/tests/controls/ControlScenes.h"
#include "lumide/tests/views/doubles/ViewsScene.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/CTiSmallItems.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace ImagePaneTest_ns {

// The project folder as the IDE holds it: absolute, without a dot part.
const std::string kSample = std::filesystem::weakly_canonical(std::filesystem::absolute(LUM_ORDERS_SAMPLE)).string();

class SampleSite : public lumide::image::ImagePaneSite {
public:
    bool ProjectFolder(std::string& folder) override
    {
        folder = kSample;
        return open;
    }
    // Only the "theme" service is known: its files lie in theme/.
    std::string ResolveServiceUrl(const std::string& url, const std::string& base) override
    {
        asked.push_back(url);
        return url.rfind("theme::", 0) == 0 ? base + "/theme/" + url.substr(7) : std::string();
    }
    bool open = true;
    std::vector<std::string> asked;
};

class ImagePane : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.Open(u"ImagePane", "lumide-imagepane-"));
        pane = std::make_unique<CBarImageView>(site, scene.main);
        ASSERT_TRUE(pane->Create(CBarImageView::kTemplateId, scene.main));
        pane->MoveWindow(0, 0, 320, 300);
        pane->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        pane->DestroyWindow();
        pane.reset();
        items.clear();
        for (xmlNodePtr node : nodes)
            xmlFreeNode(node);
        scene.Close();
    }
    CTiObject* Image(const char* url)
    {
        nodes.push_back(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Image")));
        xmlNewProp(nodes.back(), reinterpret_cast<const xmlChar*>("url"), reinterpret_cast<const xmlChar*>(url));
        items.emplace_back(new CTiImageItem(nodes.back(), nullptr, nullptr, "image", 0, nullptr, 0u));
        return items.back().Get();
    }

    lumide::views::tests::ViewsScene scene;
    SampleSite site;
    std::unique_ptr<CBarImageView> pane;
    std::vector<xmlNodePtr> nodes;
    std::vector<Cy_ObjectPtrT<CTiObject>> items;
};

TEST_F(ImagePane, AnImageItemsUrlIsShownAndOtherSelectionsClearIt)
{
    pane->ShowImageItem(Image("theme/drop.png"));
    EXPECT_EQ(pane->ShownPath(), kSample + "/theme/drop.png");
    EXPECT_EQ(pane->Preview().GetInfoText(3).ToUtf8(), "drop.png") << "the title";
    pane->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    controlscenes::ExpectShownReference(pane->GetSafeHwnd(), "image/drop");

    // Left as it was: blanks, a service nobody knows, no open project.
    for (const char* url : {"   ", "nope::x.png"}) {
        pane->ShowImageItem(Image(url));
        EXPECT_EQ(pane->ShownPath(), kSample + "/theme/drop.png") << url;
    }
    site.open = false;
    pane->ShowImageItem(Image("theme/tb_max.png"));
    EXPECT_EQ(pane->ShownPath(), kSample + "/theme/drop.png");
    site.open = true;
    // A known service's file.
    pane->ShowImageItem(Image(" theme::nav_prev.png "));
    EXPECT_EQ(pane->ShownPath(), kSample + "/theme/nav_prev.png");
    EXPECT_EQ(site.asked, (std::vector<std::string>{"nope::x.png", "theme::nav_prev.png"}));

    // Any other item, a theme file or none clears it.
    Cy_ObjectPtrT<CTiObject> plain(new CTiObject());
    pane->ShowImageItem(plain.Get());
    EXPECT_EQ(pane->ShownPath(), "");
    pane->ShowImageItem(Image("theme/drop.png"));
    nodes.push_back(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Theme")));
    items.emplace_back(new CTiThemeItem(nodes.back(), nullptr, nullptr, "theme", 0, nullptr, 0u));
    pane->ShowImageItem(items.back().Get());
    EXPECT_EQ(pane->ShownPath(), "");
    pane->ShowImageItem(nullptr);
    EXPECT_EQ(pane->ShownPath(), "");
}

}  // namespace ImagePaneTest_ns
