// Decorated strings: reading and writing the tag markup, value queries,
// sub-strings, position conversion, and the Save, Load, Save stability of
// the markup over generated texts.
#include "lumpaint/PlatformLib/GraphicValue/Cy_DecoratedXString.h"

#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "tests/PlatformLib/GraphicValue/DecoratedTextCheck.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

using K = Cy_DecoratedXString;

Cy_DecoratedXStringPtr Decorated(const char* markup) { return Cy_DecoratedXStringPtr(new Cy_DecoratedXString(markup, -1, 1)); }

struct ReadRow {
    const char* markup;
    const char* text;
    int kind;
    const char* runs;
    const char* written;
};

}  // namespace

TEST(Cy_DecoratedXStringTest, ReadsAndWritesMarkup)
{
    const ReadRow rows[] = {
        {"<fc v='#ff0000'>a</fc>", "a", K::KindColor, "0-1:#ffff0000", "<fc v='#ff0000ff'>a</fc>"},
        {"<fc v='#ff0000'>a</fc><fc v='#0000ff'>b</fc>cd", "abcd", K::KindColor,
         "0-1:#ffff0000 1-2:#ff0000ff 2-4:~", "<fc v='#ff0000ff'>a</fc><fc v='#0000ffff'>b</fc>cd"},
        // The alpha of a colour is read but never written.
        {"<foc v='#11223380'>a</foc>", "a", K::KindOutlineColor, "0-1:#80112233", "<foc v='#112233ff'>a</foc>"},
        // A tag name without a blank is text; its closing tag still goes.
        {"<b>x</b>", "<b>x", K::KindBold, "0-4:~", "\\<b\\>x"},
        // Opened twice: only the second opening counts; the second close is ignored.
        {"a<b v='1'>b<b v='2'>c</b>d</b>e", "abcde", K::KindBold, "0-2:~ 2-3:'2' 3-5:~", "ab<b v='2'>c</b>de"},
        {"a\\n<u v='1'>b</u>", "a\r\nb", K::KindUnderline, "0-3:~ 3-4:'1'", "a\\n<u v='1'>b</u>"},
        {"\\T\\N\\<\\q\\", "\t\r\n<q\\", K::KindBold, "0-6:~", "\\t\\n\\<q\\\\"},
        // A quote cuts the value; a ">" inside the value ends the tag.
        {"<ff v='Ari'al'>x</ff>", "x", K::KindFontFace, "0-1:'Ari'", "<ff v='Ari'>x</ff>"},
        {"<ff v='a>b'>x</ff>", "b'>x", K::KindFontFace, "0-4:'a>b'", "<ff v='a>b'>b'\\>x</ff>"},
        // Pairs of different kinds need not nest.
        {"<b v='1'>a<i v='1'>b</b>c</i>", "abc", K::KindItalic, "0-1:~ 1-3:'1'", "<b v='1'>a<i v='1'>b</b>c</i>"},
        {"a</zz>b<c", "ab<c", K::KindBold, "0-4:~", "ab\\<c"},
        // An unterminated tag is text.
        {"a<b v='1'", "a<b v='1'", K::KindBold, "0-9:~", "a\\<b v='1'"},
        // An empty pair leaves a pending run.
        {"ab<b v='1'></b>cd", "abcd", K::KindBold, "0-2:~ 2-2:'1' 2-4:~", "ab<b v='1'></b>cd"},
        // A second one at the same place takes it away and leaves the cut,
        // which the written markup does not carry.
        {"ab<b v='1'></b><b v='1'></b>cd", "abcd", K::KindBold, "0-2:~ 2-4:~", "abcd"},
        {"<fs v='12'>\xea\xb0\x80</fs>x", "\xea\xb0\x80x", K::KindFontSize, "0-3:'12' 3-4:~",
         "<fs v='12'>\xea\xb0\x80</fs>x"},
        {"", "", K::KindBold, "0-0:~", ""},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.markup);
        const Cy_DecoratedXStringPtr s = Decorated(row.markup);
        EXPECT_EQ(s->IsDecorated(), 1);
        EXPECT_STREQ(s->GetText().GetString(), row.text);
        EXPECT_EQ(DumpRuns(*s, row.kind), row.runs);
        EXPECT_EQ(CheckRuns(*s), "");
        EXPECT_STREQ(s->ToString(1).GetString(), row.written);
        EXPECT_STREQ(s->ToString(0).GetString(), row.text);
    }
}

TEST(Cy_DecoratedXStringTest, MarkupThatIsNotXmlTextStaysPlain)
{
    const char* markup = "<b v='1'>\xff</b>";
    const Cy_DecoratedXStringPtr s = Decorated(markup);
    EXPECT_EQ(s->IsDecorated(), 0);
    EXPECT_STREQ(s->GetText().GetString(), markup);
    EXPECT_STREQ(s->ToString(1).GetString(), "");
    // An engine surrogate pair (two 3-byte halves) is good text.
    const Cy_DecoratedXStringPtr pair = Decorated("<b v='1'>\xed\xa0\xbd\xed\xb8\x80</b>");
    EXPECT_EQ(pair->IsDecorated(), 1);
    EXPECT_EQ(DumpRuns(*pair, K::KindBold), "0-6:'1'");
}

TEST(Cy_DecoratedXStringTest, PendingRunLendsItsValueToInsertedText)
{
    const Cy_DecoratedXStringPtr s = Decorated("ab<b v='1'></b>cd");
    EXPECT_TRUE(s->DecorateGetValue(K::KindBold, 2).IsEmpty());
    s->Insert(2, "X", 1, 0);
    EXPECT_EQ(DumpRuns(*s, K::KindBold), "0-2:~ 2-3:'1' 3-5:~");
    EXPECT_STREQ(s->ToString(1).GetString(), "ab<b v='1'>X</b>cd");
}

TEST(Cy_DecoratedXStringTest, ValueQueries)
{
    const Cy_DecoratedXStringPtr s = Decorated("<fc v='red'>ab</fc><b v='true'>c</b>");
    EXPECT_EQ(s->DecorateGetValue(K::KindColor, 0).GetInt32Raw(), int32_t(0xFFFF0000));
    // At a boundary the run on the left answers.
    EXPECT_EQ(s->DecorateGetValue(K::KindColor, 2).GetInt32Raw(), int32_t(0xFFFF0000));
    EXPECT_TRUE(s->DecorateGetValue(K::KindColor, 3).IsEmpty());
    EXPECT_STREQ(s->DecorateGetValue(K::KindBold, 3).ToString().GetString(), "true");

    Cy_VariantArray all;
    s->DecorateGetValue(3, all);
    ASSERT_EQ(all.GetCount(), 10);
    EXPECT_STREQ(all.GetAt(K::KindBold).ToString().GetString(), "true");
    Cy_VariantArray three;
    for (int i = 0; i < 3; ++i)
        ASSERT_GE(three.Add(Cy_Variant(int32_t(7))), 0);
    s->DecorateGetValue(1, three);
    ASSERT_EQ(three.GetCount(), 3);
    EXPECT_EQ(three.GetAt(K::KindColor).GetInt32Raw(), int32_t(0xFFFF0000));
    EXPECT_TRUE(three.GetAt(K::KindFontSize).IsEmpty());
}

TEST(Cy_DecoratedXStringTest, SubStringsRebaseRuns)
{
    const Cy_DecoratedXStringPtr s = Decorated("<fc v='#ff0000'>abc</fc>def");
    const Cy_DecoratedXStringPtr mid = s->Mid(2, 3, 1);
    ASSERT_TRUE(mid);
    EXPECT_STREQ(mid->GetText().GetString(), "cde");
    EXPECT_EQ(DumpRuns(*mid, K::KindColor), "0-1:#ffff0000 1-3:~");
    EXPECT_EQ(CheckRuns(*mid), "");
    const Cy_DecoratedXStringPtr plainMid = s->Mid(2, 3, 0);
    EXPECT_EQ(plainMid->IsDecorated(), 0);
    EXPECT_EQ(plainMid->GetDecorateTable(), nullptr);

    EXPECT_EQ(s->Left(6, 1).Get(), s.Get());
    EXPECT_EQ(s->Left(0, 1).Get(), nullptr);
    EXPECT_EQ(DumpRuns(*s->Left(2, 1), K::KindColor), "0-2:#ffff0000");

    // Character-indexed forms over 3-byte characters.
    const Cy_DecoratedXStringPtr w = Decorated("\xea\xb0\x80<b v='1'>\xeb\x82\x98</b>\xeb\x8b\xa4");
    const Cy_DecoratedXStringPtr one = w->MidW(1, 1, 1);
    EXPECT_STREQ(one->GetText().GetString(), "\xeb\x82\x98");
    EXPECT_EQ(DumpRuns(*one, K::KindBold), "0-3:'1'");
    EXPECT_EQ(w->MidW(0, -1, 1).Get(), w.Get());
    EXPECT_EQ(w->MidW(3, 1, 1).Get(), nullptr);
    EXPECT_EQ(DumpRuns(*w->RightW(1, 1), K::KindBold), "0-3:~");
    EXPECT_EQ(DumpRuns(*w->LeftW(2, 1), K::KindBold), "0-3:~ 3-6:'1'");
    EXPECT_EQ(w->LeftW(3, 1).Get(), w.Get());
}

TEST(Cy_DecoratedXStringTest, CopiesTakeTextFlagAndRuns)
{
    const Cy_DecoratedXStringPtr s = Decorated("<i v='1'>ab</i>c");
    EXPECT_STREQ(s->GetTypeName(), "DecoratedString");
    EXPECT_EQ(s->IsInstanceOf("DecoratedString"), 1);
    Cy_DecoratedXStringPtr copy(new Cy_DecoratedXString);
    copy->FromObject(s.Get());
    EXPECT_EQ(copy->IsDecorated(), 1);
    EXPECT_STREQ(copy->ToString(1).GetString(), "<i v='1'>ab</i>c");
    // The copy's runs are its own.
    copy->Delete(0, 1);
    EXPECT_STREQ(s->ToString(1).GetString(), "<i v='1'>ab</i>c");
    copy->Set(Cy_DecoratedXString("x", -1, 0));
    EXPECT_EQ(copy->IsDecorated(), 0);
    EXPECT_EQ(copy->GetDecorateTable(), nullptr);
}

TEST(Cy_DecoratedXStringTest, LineBreaksAndPositions)
{
    EXPECT_STREQ(K::ConvertReturnString("a\rb\nc").GetString(), "a\r\nb\r\nc");
    const Cy_XString crlf("a\r\nb");
    EXPECT_EQ(K::ConvertReturnString(crlf).GetDataPointer(), crlf.GetDataPointer());

    Cy_DecoratedXString s("ab\r\n\xea\xb0\x80z", -1, 0);
    EXPECT_EQ(s.GetFixIndex(3), 2);  // the LF of CR LF
    EXPECT_EQ(s.GetFixIndex(4), 4);  // after the CR LF
    EXPECT_EQ(s.GetFixIndex(6), 4);  // inside the 3-byte character
    EXPECT_EQ(s.GetFixIndex(7), 7);
    EXPECT_EQ(s.GetFixXPos(1, Cy_XString()), -1);
    EXPECT_EQ(s.GetXPosFromWPos(5, Cy_XString()), 7);
    EXPECT_EQ(s.GetXPosFromWPos(50, Cy_XString()), 8);
    EXPECT_EQ(s.GetWPosFromXPos(7, Cy_XString()), 5);
    EXPECT_EQ(s.GetWCharByteSizeFromXPos(4, 4, Cy_XString()), 2);
}

TEST(Cy_DecoratedXStringTest, ColourTexts)
{
    const struct {
        const char* text;
        int32_t argb;
    } rows[] = {
        {"#ff0000", int32_t(0xFFFF0000)}, {"#FF000080", int32_t(0x80FF0000)}, {"RED", int32_t(0xFFFF0000)},
        {"transparent", 0},               {"123", 123},                      {"", -1},
        {"#ff00", -1},                    {"#gg0000", int32_t(0xFF000000)},                   {"nocolour", -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GetColorValueARGB(row.text), row.argb) << row.text;
    EXPECT_STREQ(GetRGBColorValue(0x80332211u).GetString(), "#112233ff");
}

// Generated markup: written once, the markup reads back to the same text and
// runs and writes the same bytes again.
TEST(Cy_DecoratedXStringTest, SaveLoadSaveIsStable)
{
    std::mt19937 random(20261217);
    const char* pieces[] = {"a", "bc", "\xea\xb0\x80", "\\n", "\\t", "\\<", "\\\\", "\r\n", "<", ">", " ", "'"};
    const char* values[] = {"1", "x y", "#ff0000", "#00ff0080", "red", "", "12"};
    for (int round = 0; round < 1500; ++round) {
        std::string markup;
        const int parts = int(random() % 24);
        for (int i = 0; i < parts; ++i) {
            const unsigned pick = random() % 4;
            const int kind = int(random() % 10);
            if (pick == 0) {
                markup += std::string("<") + K::TagNames[kind] + " v='" + values[random() % 7] + "'>";
            } else if (pick == 1) {
                markup += std::string("</") + K::TagNames[kind] + ">";
            } else {
                markup += pieces[random() % 12];
            }
        }
        SCOPED_TRACE(markup);
        const Cy_DecoratedXStringPtr first = Decorated(markup.c_str());
        ASSERT_EQ(first->IsDecorated(), 1);
        const Cy_XString saved = first->ToString(1);
        const Cy_DecoratedXStringPtr second = Decorated(saved.GetString());
        ASSERT_EQ(CheckRuns(*second), "");
        EXPECT_STREQ(second->ToString(1).GetString(), saved.GetString());
        EXPECT_STREQ(second->GetText().GetString(), first->GetText().GetString());
        for (int kind = 0; kind < 10; ++kind) {
            if (kind != K::KindColor && kind != K::KindOutlineColor) {
                EXPECT_EQ(DumpRuns(*second, kind), DumpRuns(*first, kind)) << "kind " << kind;
            }
        }
    }
}
