// The edit component context's IME road: a Japanese clause composition with
// its target clause and cursor, a Korean block composition and its commit
// at completion (delivered by the input method or, without one, silently),
// a composition over a selection and over an overwritten character taken
// back, one that finds no room, a password edit's composition, and the
// filters on composed text, which the Chinese and Japanese layouts skip.
#include "tests/doubles/Cy_TestEditComp.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr uint16_t kJapanese = 0x0411;
constexpr uint16_t kKorean = 0x0412;

// Hiragana ni, ho, n and the kanji of the result: three bytes each.
constexpr const char* kNihon = "\xe3\x81\xab\xe3\x81\xbb\xe3\x82\x93";
constexpr const char* kNihonKanji = "\xe6\x97\xa5\xe6\x9c\xac";
// Hangul jamo h, the syllables ha and han.
constexpr const char* kH = "\xe3\x85\x8e";
constexpr const char* kHa = "\xed\x95\x98";
constexpr const char* kHan = "\xed\x95\x9c";

class Cy_EditCompCtxCharTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        comp = Cy_ObjectPtrT<Cy_TestEditComp>(new Cy_TestEditComp);
        events = std::make_unique<Cy_EditEventRecorder>(*comp);
    }
    void TearDown() override
    {
        if (comp)
            (void)Ctx().OnKillFocus(nullptr);
        events.reset();
    }
    void Start(const char* text)
    {
        comp->Bind(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString(text)));
        (void)Ctx().OnSetFocus(nullptr);
        Ctx().SetCaretPos(-1);
        events->log.clear();
        comp->imeRequests.clear();
    }
    int32_t Compose(const char* committed, const char* previous, const char* next, uint16_t language,
                    int targetStart = -1, int targetEnd = -1, int cursor = -1)
    {
        Cy_TestCharChange change(committed, previous, next, language);
        change.message.targetStart = targetStart;
        change.message.targetEnd = targetEnd;
        change.message.cursor = cursor;
        return Ctx().OnCharChange(&change.message);
    }
    Cy_EditCompCtx& Ctx() { return *comp->Context(); }
    std::string Shown() { return Std(Ctx().GetDisplayText()); }
    std::string Value() { return Std(Ctx().GetValueText()); }
    const Cy_EditCompositeContext& Composite() { return Ctx().GetCompositeContext(); }
    void Set(Cy_EditProp which, int value) { comp->Set(which, Cy_Variant(int32_t(value))); }

    Cy_ObjectPtrT<Cy_TestEditComp> comp;
    std::unique_ptr<Cy_EditEventRecorder> events;
};

TEST_F(Cy_EditCompCtxCharTest, JapaneseCompositionShowsItsTargetClause)
{
    Start("a");
    EXPECT_EQ(Compose("", "", kNihon, kJapanese, 0, 2, 3), 1);
    EXPECT_EQ(Shown(), std::string("a") + kNihon);
    EXPECT_EQ(Value(), "a");
    EXPECT_EQ(Composite().active, 1);
    EXPECT_EQ(Composite().plainLength, 0);
    EXPECT_EQ(Composite().start, 1);
    EXPECT_EQ(Composite().end, 10);
    EXPECT_EQ(Composite().targetStart, 1);
    EXPECT_EQ(Composite().targetEnd, 7);
    EXPECT_EQ(Ctx().GetCaretPos().index, 10);

    // Converted, the cursor after the first clause; then committed.
    (void)Compose("", kNihon, kNihonKanji, kJapanese, 0, 1, 1);
    EXPECT_EQ(Shown(), std::string("a") + kNihonKanji);
    EXPECT_EQ(Ctx().GetCaretPos().index, 4);
    EXPECT_EQ(Composite().targetEnd, 4);
    (void)Compose(kNihonKanji, kNihonKanji, "", kJapanese);
    EXPECT_EQ(Shown(), std::string("a") + kNihonKanji);
    EXPECT_EQ(Value(), std::string("a") + kNihonKanji);
    EXPECT_EQ(Composite().active, 0);
    EXPECT_EQ(Ctx().GetCaretPos().index, 7);
    EXPECT_EQ(events->Joined(), std::string("ontextchange: ontextchanged ontextchange: ontextchanged ontextchange:") +
                                    kNihonKanji + " cancharchange:\xe6\x97\xa5 onchar:\xe6\x97\xa5 cancharchange:"
                                    "\xe6\x9c\xac onchar:\xe6\x9c\xac");
}

TEST_F(Cy_EditCompCtxCharTest, KoreanCompositionIsOneBlockAndCompletionCommitsIt)
{
    for (const int delivered : {1, 0}) {
        SCOPED_TRACE(delivered);
        comp->deliverOnEnd = delivered;
        Start("");
        (void)Compose("", "", kH, kKorean);
        (void)Compose("", kH, kHa, kKorean);
        (void)Compose("", kHa, kHan, kKorean);
        EXPECT_EQ(Shown(), kHan);
        EXPECT_EQ(Value(), "");
        EXPECT_EQ(Composite().plainLength, 3);
        EXPECT_EQ(Composite().targetStart, -1);
        events->log.clear();
        // Focus loss completes the composition this way.
        Ctx().CompositeCompleteFire();
        EXPECT_EQ(Shown(), kHan);
        EXPECT_EQ(Value(), kHan);
        EXPECT_EQ(Composite().active, 0);
        EXPECT_EQ(comp->imeRequests.front(), Cy_EditImeRequest::EndComposite);
        // Delivered, the commit is a typed character with its events;
        // without an input method nothing fires.
        EXPECT_EQ(events->log.empty(), delivered == 0);
        (void)Ctx().Undo();
        EXPECT_EQ(Value(), "");
    }
}

TEST_F(Cy_EditCompCtxCharTest, SilentCompletionAndCancel)
{
    Start("abcd");
    Ctx().SetSelect(1, 3);
    (void)Compose("", "", kH, kKorean);
    EXPECT_EQ(Shown(), std::string("a") + kH + "d");
    EXPECT_EQ(Value(), "abcd");  // the selection is the composition's backup
    Ctx().CompositeCancel();
    EXPECT_EQ(Shown(), "abcd");
    int start = 0, end = 0;
    Ctx().GetSelect(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 3));
    EXPECT_EQ(comp->imeRequests.back(), Cy_EditImeRequest::ClearComposite);

    (void)Compose("", "", kH, kKorean);
    events->log.clear();
    Ctx().CompositeCompleteNoFire();
    EXPECT_EQ(Shown(), std::string("a") + kH + "d");
    EXPECT_EQ(Value(), std::string("a") + kH + "d");
    EXPECT_EQ(events->Joined(), "");
}

TEST_F(Cy_EditCompCtxCharTest, WithdrawnCompositionGivesTheOverwrittenCharacterBack)
{
    Start("abc");
    Ctx().SetInsertMode(0);
    Ctx().SetCaretPos(1);
    (void)Compose("", "", kH, kKorean);
    EXPECT_EQ(Shown(), std::string("a") + kH + "c");
    EXPECT_EQ(Value(), "abc");
    (void)Compose("", kH, "", kKorean);
    EXPECT_EQ(Shown(), "abc");
    EXPECT_EQ(Composite().active, 0);

    Ctx().SetCaretPos(1);
    (void)Compose("", "", kH, kKorean);
    (void)Compose(kHa, kH, "", kKorean);
    EXPECT_EQ(Shown(), std::string("a") + kHa + "c");
    EXPECT_EQ(Value(), std::string("a") + kHa + "c");
}

TEST_F(Cy_EditCompCtxCharTest, CompositionWithoutRoomIsDropped)
{
    Set(Cy_EditProp::MaxLength, 2);
    Set(Cy_EditProp::AutoSkip, 1);
    Start("ab");
    Cy_TestCharChange change("", "", kH, kKorean);
    EXPECT_EQ(Ctx().OnCharChange(&change.message), -1);
    EXPECT_EQ(Std(change.next), "");
    EXPECT_EQ(Shown(), "ab");
    EXPECT_EQ(Composite().active, 0);
    EXPECT_EQ(comp->parent->skips, 1);

    // The committed character that fills the edit leaves no room for the
    // next composition: the message no longer carries it.
    comp = Cy_ObjectPtrT<Cy_TestEditComp>(new Cy_TestEditComp);
    events = std::make_unique<Cy_EditEventRecorder>(*comp);
    Set(Cy_EditProp::MaxLength, 2);
    Start("a");
    (void)Compose("", "", kH, kKorean);
    Cy_TestCharChange full(kHa, kH, kHan, kKorean);
    EXPECT_EQ(Ctx().OnCharChange(&full.message), -1);
    EXPECT_EQ(Std(full.next), "");
    EXPECT_EQ(Shown(), std::string("a") + kHa);
    EXPECT_EQ(Value(), std::string("a") + kHa);
    EXPECT_EQ(Composite().active, 0);
}

TEST_F(Cy_EditCompCtxCharTest, PasswordCompositionShowsStarsAndCommitsItsText)
{
    Set(Cy_EditProp::Password, 1);
    Start("");
    (void)Compose("", "", kHan, kKorean);
    EXPECT_EQ(Shown(), "***");
    EXPECT_EQ(Value(), "");
    Ctx().CompositeCompleteNoFire();
    EXPECT_EQ(Shown(), "***");
    EXPECT_EQ(Value(), kHan);
}

TEST_F(Cy_EditCompCtxCharTest, RefusedCommitWithTheCursorInsideRestoresTheCharacter)
{
    Start("abc");
    Ctx().SetInsertMode(0);
    Ctx().SetCaretPos(1);
    (void)Compose("", "", "x", kJapanese, 0, 1, 0);
    EXPECT_EQ(Shown(), "axc");
    events->answers["onchar"] = 0;
    (void)Compose("x", "x", "", kJapanese);
    EXPECT_EQ(Shown(), "abc");
    EXPECT_EQ(Value(), "abc");
    EXPECT_EQ(Ctx().GetCaretPos().index, 1);
}

TEST_F(Cy_EditCompCtxCharTest, PasswordOverwriteTakenBackStaysOnItsCharacter)
{
    Set(Cy_EditProp::Password, 1);
    Start("\xea\xb0\x80" "b");
    Ctx().SetInsertMode(0);
    Ctx().SetCaretPos(0);
    (void)Compose("", "", "x", kKorean);
    EXPECT_EQ(Shown(), "**");
    Ctx().CompositeCancel();
    EXPECT_EQ(Shown(), "****");
    EXPECT_EQ(Ctx().GetCaretPos().index, 0);
    (void)TypeText(Ctx(), "y");
    EXPECT_EQ(Value(), "yb");
}

TEST_F(Cy_EditCompCtxCharTest, ComposedTextIsFiltered)
{
    Set(Cy_EditProp::InputType, 0x200);  // digit
    Start("");
    (void)Compose("a1b2", "", "", kKorean);
    EXPECT_EQ(Value(), "12");
    // Text from a Japanese layout loses control characters only: the
    // input type lets the letter through.
    (void)Compose("x" "3", "", "", kJapanese);
    EXPECT_EQ(Value(), "12x3");
}

// The Chinese and Japanese layouts pass typed text by "upper" and the
// filters unchanged, and so the text a handler puts in its place; every
// other layout has it converted and filtered.
TEST_F(Cy_EditCompCtxCharTest, ChineseAndJapaneseLayoutsSkipCaseAndFilters)
{
    const struct {
        uint16_t language;
        const char* expected;
    } rows[] = {
        {0x0411, "a-1"}, {0x0404, "a-1"}, {0x0804, "a-1"}, {0x0C04, "a-1"}, {0x1004, "a-1"},
        {0x0412, "A1"},  {0x0409, "A1"},  {0x0000, "A1"},  {0x0410, "A1"},  {0x1404, "A1"},
    };
    Set(Cy_EditProp::InputMode, 1);      // upper
    Set(Cy_EditProp::InputFilter, 0x40);  // sign
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        Start("");
        (void)Compose("a-1", "", "", row.language);
        EXPECT_EQ(Value(), row.expected);
    }

    // A handler's replacement keeps the rule of the layout it was typed
    // with, from ontextchange and from onchar alike.
    for (const char* event : {"ontextchange", "onchar"}) {
        SCOPED_TRACE(event);
        events->act = [event](const std::string& name, Cy_Object* info) {
            if (name != event)
                return;
            const Cy_Variant text(Cy_XString("b-"));
            if (auto* change = dynamic_cast<Cy_TextChangeEventInfo*>(info))
                (void)change->set_chartext(text);
            else if (auto* typed = dynamic_cast<Cy_CharEventInfo*>(info))
                (void)typed->set_chartext(text);
        };
        for (const uint16_t language : {kJapanese, kKorean}) {
            Start("");
            (void)Compose("x", "", "", language);
            EXPECT_EQ(Value(), language == kJapanese ? "b-" : "B");
        }
    }
    events->act = nullptr;
}

// The composition ends after the IME's cursor: an update, a cancel and a
// key that moves the caret all take it from there.
TEST_F(Cy_EditCompCtxCharTest, CursorInsideTheCompositionKeepsTheTextWhole)
{
    Start("\xc3\xa9");
    (void)Compose("", "", "b", kJapanese, 0, 0, 0);
    EXPECT_EQ(Ctx().GetCaretPos().index, 2);
    (void)Compose("", "b", kH, kJapanese, 0, 1, 0);
    EXPECT_EQ(Shown(), std::string("\xc3\xa9") + kH);
    Ctx().CompositeCancel();
    EXPECT_EQ(Shown(), "\xc3\xa9");

    (void)Compose("", "", kH, kJapanese, 0, 1, 0);
    CY_WINMSG_KEY_ARG left = KeyMessage(37);
    (void)Ctx().OnKeyDown(&left);
    EXPECT_EQ(Value(), std::string("\xc3\xa9") + kH);
    EXPECT_EQ(Shown(), Value());
    EXPECT_EQ(Ctx().GetCaretPos().index, 2);
}

TEST_F(Cy_EditCompCtxCharTest, OverwrittenCharacterComesBackWithTheCursorInside)
{
    Start("ab");
    Ctx().SetInsertMode(0);
    Ctx().SetCaretPos(0);
    (void)Compose("", "", kH, kJapanese, 0, 1, 0);
    EXPECT_EQ(Shown(), std::string(kH) + "b");
    Ctx().CompositeCancel();
    EXPECT_EQ(Shown(), "ab");
    EXPECT_EQ(Value(), "ab");
}

// Key 25 hands the character at the caret to the IME: it is the shown
// composition, kept by the value until the conversion is committed.
TEST_F(Cy_EditCompCtxCharTest, ConversionReplacesTheSelectedCharacter)
{
    Start("a\xed\x95\x9c" "b");
    Ctx().SetCaretPos(1);
    CY_WINMSG_KEY_ARG convert = KeyMessage(25, 0, 1);
    (void)Ctx().OnKeyDown(&convert);
    (void)Compose("", kHan, "\xe6\xbc\xa2", kKorean);
    EXPECT_EQ(Shown(), "a\xe6\xbc\xa2" "b");
    EXPECT_EQ(Value(), "a\xed\x95\x9c" "b");
    (void)Compose("\xe6\xbc\xa2", "\xe6\xbc\xa2", "", kKorean);
    EXPECT_EQ(Value(), "a\xe6\xbc\xa2" "b");
    EXPECT_EQ(Shown(), Value());

    // Taken back, the character shows again.
    Ctx().SetCaretPos(1);
    (void)Ctx().OnKeyDown(&convert);
    (void)Compose("", "\xe6\xbc\xa2", kHan, kKorean);
    Ctx().CompositeCancel();
    EXPECT_EQ(Shown(), "a\xe6\xbc\xa2" "b");
}

TEST_F(Cy_EditCompCtxCharTest, LineBreaksAndOverwriteKeepTheMaximum)
{
    // A CR typed into a TextArea goes in as CR LF, whole or not at all.
    Set(Cy_EditProp::MaxLength, 3);
    Set(Cy_EditProp::WordWrap, CY_WORDWRAP_NONE);
    comp->Bind(CY_EDITKIND_TEXTAREA, Cy_Variant(Cy_XString("ab")));
    Ctx().SetCaretPos(-1);
    (void)TypeText(Ctx(), "\r");
    EXPECT_EQ(Value(), "ab");
    // Overwrite at a line's end inserts, and the maximum holds.
    Ctx().SetInsertMode(0);
    Ctx().SetCaretPos(2);
    (void)TypeText(Ctx(), "xy");
    EXPECT_EQ(Value(), "abx");
    Ctx().SetCaretPos(0);
    (void)TypeText(Ctx(), "z");
    EXPECT_EQ(Value(), "zbx");
    Ctx().SetCaretPos(-1);
    EXPECT_EQ(Ctx().PasteTab(), 1);
    EXPECT_EQ(Value(), "zbx");
    Ctx().SetCaretPos(1);
    EXPECT_EQ(Ctx().PasteTab(), 1);  // inside the line a tab overwrites
    EXPECT_EQ(Value(), "z\tx");
}

TEST_F(Cy_EditCompCtxCharTest, EmptyMessagesAreIgnored)
{
    Start("ab");
    EXPECT_EQ(Compose("", "", "", kKorean), -1);
    EXPECT_EQ(Compose("\x01", "", "", kKorean), -1);
    EXPECT_EQ(events->Joined(), "");
    EXPECT_EQ(Shown(), "ab");
}

}  // namespace
