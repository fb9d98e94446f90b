// The offer to convert a form of an older format, as the IDE opens the
// form in the designer: asked for every version below the current one
// (1.5; a form without a version is of the oldest), never from it on; Yes
// converts the file at once and keeps it as it was beside it with ".xbak"
// added, No leaves the file alone.
#include "tests/assembly/IdeProjectScene.h"

#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace form_version_offer_test {

struct Row {
    const char* version;  // null: the root has none
    const char16_t* answer;  // null: nothing asked
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << "version " << (row.version ? row.version : "none");
}

std::string FormOfVersion(const char* version)
{
    const std::string root = version ? std::string("<FDL version=\"") + version + "\">" : std::string("<FDL>");
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + root +
           "\n  <Form id=\"other\" left=\"0\" top=\"0\" width=\"300\" height=\"200\">\n"
           "    <Layout>\n"
           "      <Edit id=\"edtOther\" left=\"10\" top=\"10\" width=\"120\" height=\"26\"/>\n"
           "    </Layout>\n"
           "  </Form>\n"
           "</FDL>\n";
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FormVersionOffer : public ide_project_scene::IdeProjectScene, public ::testing::WithParamInterface<Row> {};

TEST_P(FormVersionOffer, AskedBelowTheCurrentFormatOnly)
{
    const Row& row = GetParam();
    const std::string project = Folder("project");
    const std::string written = FormOfVersion(row.version);
    ASSERT_NE(OpenFixtureProject(project,
                                 [&](const std::string& folder) {
                                     std::ofstream(folder + "/Base/other.jfdl", std::ios::binary) << written;
                                 }),
              nullptr);
    const std::string path = project + "/Base/other.jfdl";
    TiBoxAnswer::ResetBoxes();
    if (row.answer)
        TiBoxAnswer::AnswerBox(row.answer);
    plat::headless::AnswerFileDialog({CString::FromUtf8(path).str()});
    Frame()->SendMessage(WM_COMMAND, 57601);
    Pump();

    const auto boxes = TiBoxAnswer::BoxesShown();
    CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(path), 0, -1);
    auto* view = frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->GetActiveView()) : nullptr;
    if (!row.answer) {
        EXPECT_TRUE(boxes.empty()) << CString(boxes[0].text.c_str()).ToUtf8();
        EXPECT_EQ(FileText(path), written);
        EXPECT_FALSE(std::filesystem::exists(path + ".xbak"));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->GetDesignForm(), nullptr);
        EXPECT_EQ(view->GetDesignForm()->GetComponentObjectCount(), 1);
        return;
    }
    ASSERT_EQ(boxes.size(), 1u) << "the conversion is offered once";
    EXPECT_EQ(CString(boxes[0].text.c_str()).ToUtf8(),
              "'lumetra razori14' use the new version of 14. Do you want to save as new version?\n\"" + path +
                  "\"\n(Warning : New version is not compatible with previous versions.)");
    EXPECT_EQ(boxes[0].caption, u"Warning");
    EXPECT_EQ(boxes[0].type & (MB_TYPEMASK | MB_ICONMASK), static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
    if (std::u16string(row.answer) == u"&No") {
        EXPECT_EQ(FileText(path), written) << "declined: the file is left as it was";
        EXPECT_FALSE(std::filesystem::exists(path + ".xbak"));
        return;
    }
    EXPECT_EQ(FileText(path + ".xbak"), written) << "the file as it was, beside it";
    const std::string converted = FileText(path);
    EXPECT_NE(converted.find("<FDL version=\"1.5\">"), std::string::npos) << converted;
    // Below 1.4 the layouts are gathered too; a 1.4 form keeps them where
    // they are.
    const bool grouped = !row.version || std::string(row.version) < "1.4";
    EXPECT_EQ(converted.find("<Layouts>") != std::string::npos, grouped) << converted;
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetDesignForm(), nullptr);
    EXPECT_EQ(view->GetDesignForm()->GetComponentObjectCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Versions, FormVersionOffer,
                         ::testing::Values(Row{nullptr, u"&Yes"}, Row{"1.2", u"&No"}, Row{"1.3", u"&Yes"},
                                           Row{"1.4", u"&Yes"}, Row{"1.5", nullptr}, Row{"2.0", nullptr}));

}  // namespace form_version_offer_test
