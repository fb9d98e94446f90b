// Typed text and IME composition: committed typing in insert and overwrite
// mode with the undo record it leaves, compositions that only show until
// they are committed, a composition over a selection (the value keeps the
// selected text until the commit replaces it, and a cancel shows it
// again), provisional overwrites taken back, and the rule that tells a
// clause composition.
#include "tests/TextEdit/Cy_EditOpsFixture.h"

#include "lumwidgets/TextEdit/Cy_MEStrLogic.h"

#include "platform/window/HeadlessScript.h"
#include "platform/window/Imm.h"

#include "lumbase/text/Cy_CodePage.h"

#include <random>
#include <string>
#include <vector>

namespace {

#define GA "\xEA\xB0\x80"  // U+AC00, three bytes
#define NA "\xEB\x82\x98"  // U+B098

class EditComposeTest : public EditOpsFixture {
protected:
    // The composition the component context starts once its first text is
    // shown.
    void StartComposition(int length)
    {
        auto& composite = context->GetCompositeContext();
        composite.active = 1;
        composite.length = composite.plainLength = length;
    }
    struct Record {
        std::string inserted, removed;
        int start, end, direction;
        bool operator==(const Record&) const = default;
    };
    std::vector<Record> Records() const
    {
        std::vector<Record> records;
        for (int i = 0; i < UndoCount(); ++i) {
            const auto* r = context->GetUndoList()->GetRecordAt(i);
            records.push_back({Text(r->inserted), Text(r->removed), r->start, r->end, r->direction});
        }
        return records;
    }
};

TEST_F(EditComposeTest, CommittedTypingWritesBothTextsAndOneRecord)
{
    const struct {
        const char* name;
        uint32_t kind;
        int insert, password;
        const char* value;
        int caret;
        const char* typed;
        const char* display2;
        const char* value2;
        int caret2;
        Record record;
    } rows[] = {
        {"insert", CY_EDITKIND_EDIT, 1, 0, "abcd", 2, "x", "abxcd", "abxcd", 3, {"x", "", 2, 2, 0}},
        {"overwrite", CY_EDITKIND_EDIT, 0, 0, "abc", 1, "x", "axc", "axc", 2, {"x", "b", 1, 1, 1}},
        // Overwriting a three-byte character takes all of it.
        {"overwrite wide", CY_EDITKIND_EDIT, 0, 0, "a" GA "b", 1, "x", "axb", "axb", 2, {"x", GA, 1, 1, 1}},
        // A password Edit shows one "*" a byte, yet overwrites whole
        // characters of its value.
        {"password", CY_EDITKIND_EDIT, 0, 1, "a" GA "b", 1, "x", "***", "axb", 2, {"x", GA, 1, 1, 1}},
        {"at the end", CY_EDITKIND_EDIT, 0, 0, "ab", 2, "x", "abx", "abx", 3, {"x", "", 2, 2, 0}},
        {"before CR", CY_EDITKIND_TEXTAREA, 0, 0, "ab\r\ncd", 2, "x", "abx\r\ncd", "abx\r\ncd", 3, {"x", "", 2, 2, 0}},
        {"CR", CY_EDITKIND_TEXTAREA, 1, 0, "ab", 1, "\r", "a\r\nb", "a\r\nb", 3, {"\r\n", "", 1, 1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set(Cy_EditProp::Password, row.password);
        Set(Cy_EditProp::WordWrap, 16);  // none: a TextArea lays out its lines
        Bind(row.kind, row.value);
        context->SetInsertMode(row.insert);
        context->SetCaretPos(row.caret);
        EXPECT_EQ(context->InputText(Cy_XString(row.typed), 1), 1);
        EXPECT_EQ(Display(), row.display2);
        EXPECT_EQ(Value(), row.value2);
        EXPECT_EQ(Caret(), row.caret2);
        EXPECT_EQ(Records(), std::vector<Record>{row.record});
        EXPECT_EQ(context->GetUpdateModeContext().pending, 0);
    }
    // A typed CR moves the caret to the start of the next line.
    EXPECT_EQ(context->GetCaretPos().line, 1);
    EXPECT_EQ(context->GetCaretPos().col, 0);

    // In overwrite mode a selection is replaced, not the character after
    // it: the deletion and the insertion are two records.
    Set(Cy_EditProp::Password, 0);
    Bind(CY_EDITKIND_EDIT, "abcd");
    context->SetInsertMode(0);
    context->SetSelect(3, 1);
    EXPECT_EQ(context->InputText(Cy_XString("x"), 1), 1);
    EXPECT_EQ(Value(), "axd");
    EXPECT_EQ(Records(), (std::vector<Record>{{"", "bc", 1, 3, 0}, {"x", "", 1, 1, 0}}));
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Value(), "ad");

    // Nothing typed: no change, result 0.
    EXPECT_EQ(context->InputText(Cy_XString(), 1), 0);
}

TEST_F(EditComposeTest, CompositionShowsUntilTheCommit)
{
    Bind(CY_EDITKIND_EDIT, "ab");
    context->SetCaretPos(2);
    EXPECT_EQ(context->InputText(Cy_XString(GA NA), 0), 1);
    StartComposition(6);
    EXPECT_EQ(Display(), "ab" GA NA);
    EXPECT_EQ(Value(), "ab");
    EXPECT_EQ(UndoCount(), 0);
    // Neither a backup nor an overwrite to take back.
    context->CancelInput();
    EXPECT_EQ(Display(), "ab" GA NA);
    EXPECT_EQ(Caret(), 8);

    // The next update replaces the composition, the commit writes it.
    EXPECT_EQ(context->ReplaceAtCaret(Cy_XString(GA), 6, 0), 1);
    context->GetCompositeContext().length = 3;
    EXPECT_EQ(Display(), "ab" GA);
    EXPECT_EQ(Value(), "ab");
    EXPECT_EQ(context->InputText(Cy_XString(NA), 1), 1);
    EXPECT_EQ(Display(), "ab" NA);
    EXPECT_EQ(Value(), "ab" NA);
    EXPECT_EQ(Caret(), 5);
    EXPECT_EQ(Records(), (std::vector<Record>{{NA, "", 2, 2, 0}}));
    const auto& composite = context->GetCompositeContext();
    EXPECT_EQ(composite.active, 0);
    EXPECT_EQ(composite.length, 0);
    EXPECT_EQ(composite.start, -1);
    EXPECT_EQ(composite.pasteMode, int(Cy_EditCompositeContext::PasteAfterComplete));

    // The caret inside a clause composition: the commit still replaces all
    // of it.
    Bind(CY_EDITKIND_EDIT, "ab");
    context->SetCaretPos(2);
    (void)context->InputText(Cy_XString("xyz"), 0);
    StartComposition(3);
    context->GetCompositeContext().cursorOffset = -2;
    context->SetCaretPos(3);
    EXPECT_EQ(context->InputText(Cy_XString("Q"), 1), 1);
    EXPECT_EQ(Display(), "abQ");
    EXPECT_EQ(Value(), "abQ");
}

// The selection a composition replaces: the value text keeps it until the
// commit, which replaces it there with the committed text (one record with
// both); a cancel shows it again, selected.
TEST_F(EditComposeTest, CompositionOverASelectionKeepsTheTextsInStep)
{
    Bind(CY_EDITKIND_EDIT, "abcdef");
    context->SetSelect(3, 1);
    StartComposition(0);
    EXPECT_EQ(context->InputText(Cy_XString("x"), 0), 1);
    StartComposition(1);
    EXPECT_EQ(Display(), "axdef");
    EXPECT_EQ(Value(), "abcdef");
    EXPECT_EQ(Text(context->GetCompositeContext().backupText), "bc");
    EXPECT_EQ(UndoCount(), 0);

    EXPECT_EQ(context->InputText(Cy_XString("XY"), 1), 1);
    EXPECT_EQ(Display(), "aXYdef");
    EXPECT_EQ(Value(), "aXYdef");
    EXPECT_EQ(Caret(), 3);
    EXPECT_EQ(context->GetCompositeContext().backup, 0);
    EXPECT_EQ(Records(), (std::vector<Record>{{"XY", "bc", 1, 3, 1}}));
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Value(), "abcdef");
    EXPECT_EQ(Display(), "abcdef");
    int start = 0, end = 0;
    context->GetSelect(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(context->Redo(), 1);
    EXPECT_EQ(Value(), "aXYdef");

    // Cancelled: the selected text is back, selected, and nothing was
    // recorded.
    Bind(CY_EDITKIND_EDIT, "abcdef");
    context->SetSelect(1, 3);
    StartComposition(0);
    (void)context->InputText(Cy_XString(GA), 0);
    StartComposition(3);
    const int selectChanges = context->selectChanges;
    context->CancelInput();
    EXPECT_EQ(Display(), "abcdef");
    EXPECT_EQ(Value(), "abcdef");
    context->GetSelect(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(context->selectChanges, selectChanges + 1);
    EXPECT_EQ(context->GetCompositeContext().active, 0);
    EXPECT_EQ(UndoCount(), 0);

    // A backup is shown again as it was, line break and all.
    Set(Cy_EditProp::WordWrap, 16);
    Bind(CY_EDITKIND_TEXTAREA, "ab\r\ncd");
    context->SetSelect(2, 5);
    (void)context->ReplaceAtCaret(Cy_XString("x"), 0, 0);
    StartComposition(1);
    EXPECT_EQ(Display(), "abxd");
    context->CancelInput();
    EXPECT_EQ(Display(), "ab\r\ncd");
    context->GetSelect(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 5);

    // A password Edit: its display shows the "*"s again.
    Set(Cy_EditProp::Password, 1);
    Bind(CY_EDITKIND_EDIT, "abcdef");
    context->SetSelect(1, 3);
    StartComposition(0);
    (void)context->InputText(Cy_XString("x"), 0);
    StartComposition(1);
    EXPECT_EQ(Display(), "*****");
    context->CancelInput();
    EXPECT_EQ(Display(), "******");
    EXPECT_EQ(Value(), "abcdef");
}

// The maximum length counts the value without the selected text the
// composition replaces, as the commit leaves it.
TEST_F(EditComposeTest, MaximumLengthCountsTheValueWithoutTheBackup)
{
    Set(Cy_EditProp::MaxLength, 6);
    Set(Cy_EditProp::LengthUnit, int(Cy_EditFilter::UnitUtf8));
    Bind(CY_EDITKIND_EDIT, "abcdef");
    context->SetSelect(1, 3);
    StartComposition(0);
    (void)context->InputText(Cy_XString("x"), 0);
    StartComposition(1);
    EXPECT_EQ(context->InputText(Cy_XString("xyz"), 1), 0);  // the maximum is reached
    EXPECT_EQ(Value(), "axydef");
    EXPECT_EQ(Display(), "axydef");
}

TEST_F(EditComposeTest, ProvisionalOverwriteIsTakenBack)
{
    // Typed without commit: the display shows it, the value does not.
    Bind(CY_EDITKIND_EDIT, "abc");
    context->SetInsertMode(0);
    context->SetCaretPos(1);
    EXPECT_EQ(context->InputText(Cy_XString("x"), 0), 1);
    EXPECT_EQ(Display(), "axc");
    EXPECT_EQ(Value(), "abc");
    EXPECT_EQ(context->GetUpdateModeContext().pending, 1);
    EXPECT_EQ(Text(context->GetUpdateModeContext().overwrittenText), "b");
    context->CancelInput();
    EXPECT_EQ(Display(), "abc");
    EXPECT_EQ(Caret(), 1);
    EXPECT_EQ(context->GetUpdateModeContext().pending, 0);
    EXPECT_EQ(UndoCount(), 0);

    // The overwritten character under a composition: taken back over it,
    // or replaced by the commit.
    for (const int commit : {0, 1}) {
        SCOPED_TRACE(commit);
        Bind(CY_EDITKIND_EDIT, "abc");
        context->SetInsertMode(0);
        context->SetCaretPos(1);
        (void)context->InputText(Cy_XString("x"), 0);
        StartComposition(1);
        (void)context->ReplaceAtCaret(Cy_XString(GA), 1, 0);
        context->GetCompositeContext().length = 3;
        EXPECT_EQ(Display(), "a" GA "c");
        if (commit) {
            EXPECT_EQ(context->InputText(Cy_XString(NA), 1), 1);
            EXPECT_EQ(Value(), "a" NA "c");
            EXPECT_EQ(Records(), (std::vector<Record>{{NA, "b", 1, 1, 1}}));
        } else {
            context->CancelInput();
            EXPECT_EQ(Value(), "abc");
            EXPECT_EQ(Caret(), 1);
            EXPECT_EQ(context->GetCompositeContext().active, 0);
        }
        EXPECT_EQ(Display(), Value());
        EXPECT_EQ(context->GetUpdateModeContext().pending, 0);
    }
}

TEST_F(EditComposeTest, MaskEditTypesThroughItsMask)
{
    Set(Cy_EditProp::MaskType, 1);
    Bind(CY_EDITKIND_MASKEDIT, "");
    auto engine = std::make_unique<Cy_MEStrLogic>();
    engine->SetPropW("mask", Cy_XString("##"));
    engine->SetValue(Cy_XString(), 0);
    (void)context->SetMaskEngine(std::move(engine));
    EXPECT_EQ(context->InputText(Cy_XString("a"), 1), 1);  // refused by the mask
    EXPECT_EQ(Display(), "__");
    EXPECT_EQ(context->InputText(Cy_XString("1"), 1), 1);
    EXPECT_EQ(context->InputText(Cy_XString("2"), 1), 0);  // filled
    EXPECT_EQ(Display(), "12");
    EXPECT_EQ(context->InputText(Cy_XString(), 1), 0);  // nothing typed, nothing recorded
    EXPECT_EQ(UndoCount(), 3);
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Display(), "1_");
}

TEST_F(EditComposeTest, RecordsAndSmallTests)
{
    Cy_EditCompositeContext composite;
    EXPECT_STREQ(composite.GetTypeName(), "CompositeContext");
    EXPECT_STREQ(Cy_EditUpdateModeContext().GetTypeName(), "UpdateModeContext");
    EXPECT_EQ(composite.pasteMode, 5);
    EXPECT_EQ(composite.start, -1);
    composite.active = composite.length = composite.resume = composite.backup = 1;
    composite.pasteMode = Cy_EditCompositeContext::PasteBeforeKeep;
    composite.backupText = Cy_XString("kept");
    composite.ResetComposition(0);
    EXPECT_EQ(composite.active + composite.length + composite.resume, 0);
    EXPECT_EQ(composite.pasteMode, 5);
    EXPECT_EQ(composite.backup, 1);
    composite.ResetComposition(1);
    EXPECT_EQ(composite.backup, 0);
    EXPECT_EQ(Text(composite.backupText), "kept");

    // Applying a text ends a composition and a provisional overwrite.
    Bind(CY_EDITKIND_EDIT, "abc");
    context->SetSelect(0, 1);
    StartComposition(0);
    (void)context->InputText(Cy_XString("x"), 0);
    context->GetUpdateModeContext().pending = 1;
    (void)context->ApplyText(Cy_XString("new"));
    EXPECT_EQ(context->GetCompositeContext().active, 0);
    EXPECT_EQ(context->GetCompositeContext().backup, 0);
    EXPECT_EQ(context->GetUpdateModeContext().pending, 0);

    const struct {
        const char* text;
        int pos, force, expected;
    } ends[] = {{"ab", 2, 0, 1}, {"ab", 1, 0, 0}, {"ab", 1, 1, 1}, {"a\r\nb", 1, 0, 1}, {"a\r\nb", 2, 0, 0}, {"", 0, 0, 1}};
    for (const auto& row : ends)
        EXPECT_EQ(Cy_EditContext::IsAtLineEnd(Cy_XString(row.text), row.pos, row.force), row.expected) << row.pos;
}

TEST_F(EditComposeTest, ClauseRuleTakesTheLanguageOrTheClauseMarks)
{
    const std::vector<uint8_t> plain{ATTR_INPUT, ATTR_INPUT};
    const std::vector<uint8_t> marked{ATTR_INPUT, ATTR_TARGET_CONVERTED};
    const struct {
        uint32_t language;
        const std::vector<uint8_t>* attributes;
        int clauseLanguage, expected;
    } rows[] = {
        {1028, nullptr, 1, 1}, {1041, nullptr, 1, 1}, {2052, nullptr, 1, 1}, {3076, nullptr, 1, 1},
        {4100, nullptr, 1, 1},
        {1042, nullptr, 0, 0},  // Korean composes a character at a time
        {1033, &plain, 0, 0},
        {1033, &marked, 0, 1},  // a preedit that marks a clause
        {1042, &marked, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        EXPECT_EQ(Cy_EditContext::IsClauseImeLanguage(row.language), row.clauseLanguage);
        const uint8_t* bytes = row.attributes ? row.attributes->data() : nullptr;
        const int count = row.attributes ? int(row.attributes->size()) : 0;
        EXPECT_EQ(Cy_EditContext::UsesClauseComposition(row.language, bytes, count), row.expected);
    }
    // The language comes from the keyboard layout in use.
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(0x04110411)));
    EXPECT_EQ(Cy_EditContext::GetImeLanguageId(), 0x0411u);
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(uintptr_t(0x04090409)));
    EXPECT_EQ(Cy_EditContext::GetImeLanguageId(), 0x0409u);
}

// Random typing, compositions (over a selection or not, over an overwritten
// character or not) and cancels, in an Edit and a password Edit: once each
// is committed or cancelled the two texts agree, and undoing everything
// gives the first text back.
class EditComposeWalkTest : public EditComposeTest {
protected:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    Cy_XString Piece()
    {
        static const char* const pieces[] = {"a", "b", "xy", GA, NA, "c\xEA\xB0\x80"};
        return Cy_XString(pieces[Pick(0, 5)]);
    }
    // A character boundary of the value text (the display's too, the
    // texts agreeing between steps).
    int Boundary()
    {
        std::vector<int> bounds{0};
        const std::string text = Value();
        for (size_t at = 0; at < text.size();)
            bounds.push_back(int(at += size_t(CyGetWCharRequireSize(text[at]))));
        return bounds[size_t(Pick(0, int(bounds.size()) - 1))];
    }
    // What the component context shows of a composition: "*"s in a
    // password Edit.
    Cy_XString Shown(const Cy_XString& text) const { return password ? Cy_EditContext::MaskPassword(text) : text; }
    // The display the value gives.
    std::string Expected() const { return password ? std::string(Value().size(), '*') : Value(); }

    void Compose(int backupRoad)
    {
        auto& composite = context->GetCompositeContext();
        if (backupRoad)
            StartComposition(0);
        Cy_XString shown = Piece();
        if (!backupRoad && !context->GetInsertMode() && context->GetSelectedByteLength() == 0 &&
            !Cy_EditContext::IsAtLineEnd(context->GetDisplayText(), Caret(), 0)) {
            // The character under the caret gives way to the composition.
            auto& update = context->GetUpdateModeContext();
            update.pending = 1;
            const std::string under = Value().substr(size_t(Caret()), size_t(CyGetWCharRequireSize(Value()[size_t(Caret())])));
            update.overwrittenText = Cy_XString(under.data(), int(under.size()));
            (void)context->ReplaceAtCaret(Shown(shown), update.overwrittenText.GetLength(), 1);
        } else {
            (void)context->InputText(shown, 0);
        }
        StartComposition(shown.GetLength());
        for (int updates = Pick(0, 2); updates > 0; --updates) {
            shown = Piece();
            (void)context->ReplaceAtCaret(Shown(shown), composite.length, 0);
            composite.length = shown.GetLength();
        }
        if (Pick(0, 2) > 0) {
            (void)context->InputText(Piece(), 1);
        } else if (composite.backup || context->GetUpdateModeContext().pending) {
            context->CancelInput();
        } else {
            // Nothing to restore: the component context takes the
            // composition text away.
            (void)context->ReplaceAtCaret(Cy_XString(), composite.length, 0);
            context->ResetComposition(1);
        }
    }

    std::mt19937 random{20261229};
    int password = 0;
};

TEST_F(EditComposeWalkTest, TextsAgreeAfterEveryCommitOrCancel)
{
    for (int round = 0; round < 40; ++round) {
        const std::string first = round % 2 ? "ab" GA "cd" : "";
        password = round % 4 >= 2;
        Set(Cy_EditProp::Password, password);
        Bind(CY_EDITKIND_EDIT, first.c_str());
        std::vector<std::string> steps;
        for (int step = 0; step < 12; ++step) {
            context->SetInsertMode(Pick(0, 1));
            const int a = Boundary(), b = Pick(0, 1) ? Boundary() : a;
            context->SetSelect(a, b);
            const int road = Pick(0, 2);
            steps.push_back(std::to_string(road) + (context->GetInsertMode() ? "i" : "o") + std::to_string(a) + "-" +
                            std::to_string(b));
            SCOPED_TRACE("round " + std::to_string(round) + " steps " + ::testing::PrintToString(steps));
            if (road == 0)
                (void)context->InputText(Piece(), 1);
            else
                Compose(road == 2);
            ASSERT_EQ(Display(), Expected());
            ASSERT_EQ(context->GetCompositeContext().active + context->GetCompositeContext().backup +
                          context->GetUpdateModeContext().pending,
                      0);
        }
        const std::string last = Value();
        int undone = 0;
        while (context->Undo())
            ++undone;
        EXPECT_EQ(Value(), first) << "round " << round;
        EXPECT_EQ(Display(), Expected());
        while (undone-- > 0)
            (void)context->Redo();
        EXPECT_EQ(Value(), last) << "round " << round;
    }
}

}  // namespace
