// What the style pane's page tests share: rows that record each write and
// answer the item states and row texts a test sets, and a page set made
// inside a holder window.
#pragma once

#include "lumide/views/style/StyleValueText.h"
#include "lumide/views/style/pages/StylePageSet.h"

#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/Headless.h"
#include "tests/wizards/base/WizardHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stylepagetest {

// Adds nothing to StylePaneSite, so whatever the rows ask of their host gets the base's own
// answer.
struct Site : lumide::style::StylePaneSite {};

// Replaces the row writes and reads with plain containers, so a page can be driven without a
// property pane behind it.
class RecordingRows : public lumide::style::StylePropertyRows {
public:
    explicit RecordingRows(lumide::style::StylePaneHost& host) : StylePropertyRows(host) {}
    // Builds the one key form used for both the written entries and the values map: "font" with
    // "type" gives "font/type", and an empty caption leaves just "color".
    static std::string Path(const std::string& property, const std::string& caption)
    {
        return property + (caption.empty() ? "" : "/" + caption);
    }
    int SetPropValue(const std::string& property, const std::string& caption, const std::string& text) override
    {
        // The text is kept exactly as passed, blanks included, so an empty text records "color=".
        written.push_back(Path(property, caption) + "=" + text);
        return lumide::style::kWritten;
    }
    int SetSubPropValue(const std::string& property, const std::string& caption, const std::string& subCaption,
                        const std::string& text) override
    {
        written.push_back(Path(property, caption) + "/" + subCaption + "=" + text);
        return lumide::style::kWritten;
    }
    int SetAlphaSliderValue(const std::string& property, const std::string& caption, const std::string& text) override
    {
        // The fixed "alpha slider" part lets a test tell this call from an ordinary write to the
        // same property.
        written.push_back(Path(property, caption) + "/alpha slider=" + text);
        return lumide::style::kWritten;
    }
    std::string GetPropValue(const std::string& property, const std::string& caption) const override
    {
        // Writes never reach this map. A test that needs a row to show an earlier write has to set
        // the value itself.
        const auto at = values.find(Path(property, caption));
        return at != values.end() ? at->second : std::string();
    }
    int GetStyleItemState(int code) const override
    {
        const auto at = states.find(code);
        // A code the test did not set counts as not set, not as unknown; kStateUnknown must be put
        // into the map.
        return at != states.end() ? at->second : lumide::style::kStateNotSet;
    }
    std::vector<std::string> written;
    std::map<std::string, std::string> values;
    std::map<int, int> states;
};

class PageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The headless platform is reset first, then the classes and resources are registered,
        // because the windows made below depend on them.
        plat::headless::Reset();
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        pages = std::make_unique<lumide::style::StylePageSet>(rows);
        pages->SetColourPicker(&picker);
    }
    void TearDown() override
    {
        // The windows go first, while the page objects behind these raw pointers still exist;
        // pages.reset() comes after.
        for (CWnd* page : made)
            page->DestroyWindow();
        pages.reset();
        holder.DestroyWindow();
        wizardharness::DestroyAllWindows();
        plat::headless::Reset();
    }
    CWnd* Make(int index, int height)
    {
        CWnd* page = pages->CreatePage(index, &holder);
        // A failed creation returns null to the caller and is not remembered, so TearDown can use
        // each entry unchecked.
        if (page != nullptr) {
            page->SetWindowPos(nullptr, 0, 0, 285, height, SWP_NOZORDER | SWP_SHOWWINDOW);
            made.push_back(page);
        }
        return page;
    }
    // A control's notification as the control sends it to its page.
    static void Notify(CWnd& page, int id, UINT code)
    {
        // The id must name a control on the page, as the result of GetDlgItem is used at once.
        // SendMessage returns after the page has handled the command, so its writes can be checked
        // straight away.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->GetSafeHwnd()));
    }
    static void Click(CWnd& page, int id) { Notify(page, id, BN_CLICKED); }

    Site site;
    // Declared after site and before pages: it holds a reference to the one and is handed to the
    // other.
    RecordingRows rows{site};
    lumide::style::ColourPicker picker;
    CWnd holder;
    std::unique_ptr<lumide::style::StylePageSet> pages;
    std::vector<CWnd*> made;
};

}  // namespace stylepagetest
