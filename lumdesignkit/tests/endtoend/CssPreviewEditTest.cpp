// End to end on the style preview's sheet: read from its file, edited
// through the model as the style views edit it (one colour changed, one
// rule added, one selector segment replaced), written back, and compared
// with the source by diff(1), which must show exactly those three edits.
#include "lumdesignmodel/css/cssLoader.h"
#include "tests/css/CssTestText.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace csstest;

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Diff(const std::string& from, const std::string& to)
{
    std::string command = "/usr/bin/diff '" + from + "' '" + to + "'";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, got);
        ::pclose(pipe);
    }
    return out;
}

TEST(CssPreviewEdit, DiffShowsExactlyTheThreeEdits)
{
    const std::string source = LUM_DESIGNKIT_FIXTURES "/css/preview.css";
    const std::string text = ReadFile(source);
    cssLoader loader;
    ASSERT_EQ(loader.LoadCSS(C(text)), static_cast<int>(C(text).GetLength()));
    ASSERT_EQ(loader.GetCount(), 4);

    // The buttons' text colour.
    cssObject* buttons = loader.GetCssObject(1);
    ASSERT_EQ(U8(buttons->GetSelector(1)->ToString(1)), " Button:hover\n");
    cssAttribute* color = buttons->GetAttribute(0);
    ASSERT_EQ(U8(color->GetName()), "color");
    ASSERT_EQ(color->Set(0, u"#3d7cc9"), 0);

    // The title's container: "Div" becomes "Panel", the child stays.
    cssSelector* title = loader.GetCssObject(2)->GetSelector(0);
    ASSERT_EQ(title->GetCount(), 2);
    ASSERT_EQ(U8(title->Get(0).text), "Div");
    ASSERT_EQ(title->Set(0, selector{CSS_SEL_WORD, u"Panel"}), 0);
    EXPECT_EQ(U8(title->Get(1).text), "Static.title");

    // One rule more, after the last.
    ASSERT_NE(loader.AddcssObject(u"\nEdit\n{\n\tcolor: #1f2933;\n}\n"), nullptr);

    CString saved;
    loader.SaveCSS(saved);
    const std::string edited = "/tmp/ticsspreview-" + std::to_string(::getpid()) + ".css";
    std::ofstream(edited, std::ios::binary) << U8(saved);
    EXPECT_EQ(Diff(source, edited), "11c11\n"
                                    "< \tcolor: #1f2933;\n"
                                    "---\n"
                                    "> \tcolor: #3d7cc9;\n"
                                    "16c16\n"
                                    "< Div > Static.title\n"
                                    "---\n"
                                    "> Panel > Static.title\n"
                                    // diff aligns the added rule on the old last brace.
                                    "25a26,30\n"
                                    "> }\n"
                                    "> \n"
                                    "> Edit\n"
                                    "> {\n"
                                    "> \tcolor: #1f2933;\n");
    std::filesystem::remove(edited);
}

}  // namespace
