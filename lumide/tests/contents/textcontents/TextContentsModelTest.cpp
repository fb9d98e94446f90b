// The text contents model: what the editor opens with and what OK gives.
#include "lumide/contents/core/textcontents/TextContentsModel.h"

#include <gtest/gtest.h>

#include <string>

namespace contents_test {

using lumide::contents::TextContentsModel;

// Runs TextContentsModel without a window: texts go in through SetContentsText, Finish plays the
// OK button, and ContentsText shows what is left. The tests build their own models, so no state
// passes from one to another.
TEST(TextContentsModel, OpeningTexts)
{
    const struct {
        const char* given;
        const char* shown;
    } rows[] = {
        {TextContentsModel::kEmptyContents, "<Contents>\n</Contents>"},
        {"<Contents><Item a=\"1\"/><Item/></Contents>", "<Contents>\n  <Item a=\"1\"/>\n  <Item/>\n</Contents>"},
        {"<?xml version=\"1.0\"?><Contents/>", "<Contents/>"},
        {"<Contents><Item></Contents>", ""},
        {"", ""},
        {"not xml", ""},
    };
    for (const auto& row : rows) {
        TextContentsModel model;
        // An empty shown text marks a row that must be refused: "not xml" expects false and, since
        // the model is new, no text at all.
        EXPECT_EQ(model.SetContentsText(row.given), *row.shown != '\0') << row.given;
        EXPECT_EQ(model.ContentsText(), row.shown) << row.given;
    }
}

TEST(TextContentsModel, MalformedTextKeepsWhatWasThere)
{
    TextContentsModel model;
    ASSERT_TRUE(model.SetContentsText("<A/>"));
    EXPECT_FALSE(model.SetContentsText("<A>"));
    EXPECT_EQ(model.ContentsText(), "<A/>");
}

TEST(TextContentsModel, OkWithoutTypingCancels)
{
    TextContentsModel model;
    ASSERT_TRUE(model.SetContentsText("<A/>"));
    // False stands for nothing typed, so Finish reports no change even for well-formed text.
    EXPECT_FALSE(model.Finish(false, "<A/>"));
    EXPECT_EQ(model.ContentsText(), "<A/>");
    EXPECT_TRUE(model.Finish(true, "<A>/</A>"));
    EXPECT_EQ(model.ContentsText(), "<A>/</A>");
}

}  // namespace contents_test
