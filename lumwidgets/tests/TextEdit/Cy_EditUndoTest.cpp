// The undo history: the record limit and the pushes that pass it, undo and
// redo of each kind of record with the selection they leave, word grouping
// in a TextArea, the lists' life across ApplyText and FromObject, and the
// masked records, which hold whole mask engines.
#include "tests/TextEdit/Cy_EditOpsFixture.h"

#include "lumwidgets/TextEdit/Cy_MEStrLogic.h"

#include <memory>
#include <string>

namespace {

using EditUndoTest = EditOpsFixture;

std::string Selection(const Cy_EditContext& context)
{
    int three[3] = {};
    context.GetSelect(three);
    return std::to_string(three[0]) + "," + std::to_string(three[1]) + "," + std::to_string(three[2]);
}

TEST_F(EditUndoTest, TypingKeepsFiftyRecordsAndPastesPassTheLimit)
{
    Bind(CY_EDITKIND_EDIT, "");
    Type("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXY");  // 51
    EXPECT_EQ(UndoCount(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(context->Undo(), 0);
    EXPECT_EQ(Display(), "a");
    EXPECT_EQ(context->GetRedoList()->GetCount(), 50);

    Bind(CY_EDITKIND_EDIT, "");
    for (int i = 0; i < 51; ++i)
        (void)context->InsertText(Cy_XString("p"));
    EXPECT_EQ(UndoCount(), 51);
}

TEST_F(EditUndoTest, UndoAndRedoRestoreTextAndSelection)
{
    enum Action { Backspace, Delete, Paste, TypeOver };
    const struct {
        const char* name;
        const char* text;
        int anchor, end;
        Action action;
        const char* afterAction;
        const char* afterUndo;
        const char* undoSelection;
        const char* afterRedo;
        const char* redoSelection;
    } rows[] = {
        {"backspace", "abc", 3, 3, Backspace, "ab", "abc", "3,3,3", "ab", "2,2,2"},
        {"delete", "abc", 1, 1, Delete, "ac", "abc", "1,1,1", "ac", "1,1,1"},
        {"delete selection", "abcd", 3, 1, Delete, "ad", "abcd", "3,1,1", "ad", "1,1,1"},
        {"paste over", "abcd", 1, 3, Paste, "axd", "abcd", "1,3,3", "axd", "1,3,3"},
        // The deletion and the insertion are two records: one undo leaves
        // the deletion.
        {"type over", "abcd", 1, 3, TypeOver, "axd", "ad", "1,1,1", "axd", "2,2,2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Bind(CY_EDITKIND_EDIT, row.text);
        context->SetSelect(row.anchor, row.end);
        switch (row.action) {
        case Backspace: (void)context->DeleteChar(1); break;
        case Delete: (void)context->DeleteChar(0); break;
        case Paste: (void)context->InsertText(Cy_XString("x")); break;
        case TypeOver:
            (void)context->DeleteSelectionForTyping();
            Type("x");
            break;
        }
        EXPECT_EQ(Display(), row.afterAction);
        const int selectChanges = context->selectChanges;
        EXPECT_EQ(context->Undo(), 1);
        EXPECT_EQ(Display(), row.afterUndo);
        EXPECT_EQ(Value(), row.afterUndo);
        EXPECT_EQ(Selection(*context), row.undoSelection);
        EXPECT_EQ(context->selectChanges, selectChanges + 1);
        EXPECT_EQ(context->Redo(), 1);
        EXPECT_EQ(Display(), row.afterRedo);
        EXPECT_EQ(Selection(*context), row.redoSelection);
        EXPECT_EQ(context->Redo(), 0);
    }
}

TEST_F(EditUndoTest, AChangeAfterUndoEndsRedo)
{
    Bind(CY_EDITKIND_EDIT, "");
    EXPECT_EQ(context->Undo(), 0);
    EXPECT_EQ(context->Redo(), 0);
    Type("ab");
    EXPECT_EQ(context->Undo(), 1);
    Type("c");
    EXPECT_EQ(context->Redo(), 0);
    EXPECT_EQ(Display(), "ac");

    // The same where typed characters gather into words and push nothing.
    Set(Cy_EditProp::UndoType, 1);
    Bind(CY_EDITKIND_TEXTAREA, "");
    Type("ab");
    EXPECT_EQ(context->Undo(), 1);
    Type("c");
    EXPECT_EQ(context->Redo(), 0);
    EXPECT_EQ(Display(), "c");
}

TEST_F(EditUndoTest, WordUndoGoesByWordsAndBlanks)
{
    Set(Cy_EditProp::UndoType, 1);
    Bind(CY_EDITKIND_TEXTAREA, "");
    Type("ab cd");
    EXPECT_EQ(UndoCount(), 2);  // "ab" and the blank; "cd" is still open
    const char* steps[] = {"ab ", "ab", ""};
    for (const char* expected : steps) {
        EXPECT_EQ(context->Undo(), 1);
        EXPECT_EQ(Display(), expected);
    }
    EXPECT_EQ(context->Undo(), 0);
    EXPECT_EQ(context->Redo(), 1);
    EXPECT_EQ(Display(), "ab");

    // A deletion closes the open word without recording it.
    Bind(CY_EDITKIND_TEXTAREA, "");
    Type("ab");
    EXPECT_EQ(context->DeleteChar(1), 1);
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Display(), "ab");
    EXPECT_EQ(context->Undo(), 0);

    // Without word undo every character is its own record.
    owner->Unset(Cy_EditProp::UndoType);
    Bind(CY_EDITKIND_TEXTAREA, "");
    Type("ab cd");
    EXPECT_EQ(UndoCount(), 5);
}

TEST_F(EditUndoTest, WordUndoKeepsWhatOverwriteReplaced)
{
    // Overwrite typing: the overwritten character is restored by a record
    // of its own, and the word typed before it stays a record too.
    Set(Cy_EditProp::UndoType, 1);
    Bind(CY_EDITKIND_TEXTAREA, "xyz");
    Type("ab");
    (void)context->ReplaceRange(Cy_XString("Q"), 1, 2, 2);
    context->SetCaretPos(3);
    context->AddUndoRecord(Cy_XString("Q"), Cy_XString("x"), 2, 2, 1);
    EXPECT_EQ(Display(), "abQyz");
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Display(), "abxyz");
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Display(), "xyz");
    EXPECT_EQ(context->Undo(), 0);
}

TEST_F(EditUndoTest, ApplyTextEndsTheHistoryAndCopiesShareIt)
{
    Bind(CY_EDITKIND_EDIT, "");
    Type("ab");
    EXPECT_EQ(context->Undo(), 1);
    Cy_ObjectPtrT<Cy_RecordingEditContext> copy(new Cy_RecordingEditContext);
    copy->FromObject(context.Get());
    EXPECT_EQ(copy->GetUndoList(), context->GetUndoList());
    EXPECT_EQ(copy->GetRedoList(), context->GetRedoList());

    (void)context->ApplyText(Cy_XString("new"));
    EXPECT_EQ(context->GetUndoList(), nullptr);
    EXPECT_EQ(context->GetRedoList(), nullptr);
    EXPECT_EQ(context->Undo(), 0);
    EXPECT_EQ(copy->GetUndoList()->GetCount(), 1);  // the copy's share lives on
}

// --- masked records ---------------------------------------------------------------

std::unique_ptr<Cy_MaskEditLogic> StringEngine(const char* mask)
{
    auto engine = std::make_unique<Cy_MEStrLogic>();
    engine->SetPropW("mask", Cy_XString(mask));
    engine->SetValue(Cy_XString(), 0);
    return engine;
}

class MaskedUndoTest : public EditOpsFixture {
protected:
    void SetUp() override
    {
        Set(Cy_EditProp::MaskType, 1);
        Bind(CY_EDITKIND_MASKEDIT, "");
        (void)context->SetMaskEngine(StringEngine("###"));
    }
    void TypeMasked(const char* keys)
    {
        for (const char* key = keys; *key != 0; ++key) {
            int anchor = 0, end = 0;
            context->GetSelectRaw(anchor, end);
            context->PushMaskUndoRecord(context->GetMaskEngine(), anchor, end);
            int filled = 0;
            context->InputMaskChar(Cy_XString(key, 1), filled);
        }
    }
};

TEST_F(MaskedUndoTest, MaskedEditsUndoAndRedo)
{
    EXPECT_EQ(Display(), "___");
    EXPECT_EQ(context->PasteMaskText(Cy_XString("12")), 0);
    EXPECT_EQ(Display(), "12_");
    EXPECT_EQ(Caret(), 2);
    ASSERT_EQ(UndoCount(), 1);
    EXPECT_EQ(context->GetUndoList()->GetNewest()->maskType, 1u);
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Display(), "___");
    EXPECT_EQ(Caret(), 0);
    EXPECT_EQ(context->Redo(), 1);
    EXPECT_EQ(Display(), "12_");
    EXPECT_EQ(Caret(), 2);

    EXPECT_EQ(context->DeleteMaskChar(1), 0);
    EXPECT_EQ(Display(), "1__");
    EXPECT_EQ(Text(context->GetRemovedText()), "2");
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Display(), "12_");
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Display(), "___");
}

TEST_F(MaskedUndoTest, TypedCharactersUndoOneByOne)
{
    TypeMasked("12");
    EXPECT_EQ(Display(), "12_");
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Display(), "1__");
    EXPECT_EQ(Caret(), 1);
    EXPECT_EQ(context->Undo(), 1);
    EXPECT_EQ(Display(), "___");
    EXPECT_EQ(context->Undo(), 0);

    // A character the mask refuses changes nothing and keeps the redo list.
    EXPECT_EQ(context->Redo(), 1);
    EXPECT_EQ(context->PasteMaskText(Cy_XString("a")), 0);
    context->SetCaretPos(0);
    EXPECT_EQ(context->DeleteMaskChar(1), 0);  // nothing before the caret
    EXPECT_EQ(Display(), "1__");
    EXPECT_EQ(context->Redo(), 1);
    EXPECT_EQ(Display(), "12_");
}

TEST_F(MaskedUndoTest, ACopiedRecordOwnsItsOwnEngine)
{
    EXPECT_EQ(context->PasteMaskText(Cy_XString("7")), 0);
    const Cy_EditContext::Cy_DiffContext* record = context->GetUndoList()->GetNewest();
    ASSERT_NE(record->maskEngine, nullptr);
    Cy_ObjectPtrT<Cy_EditContext::Cy_DiffContext> copy(new Cy_EditContext::Cy_DiffContext);
    copy->FromObject(record);
    ASSERT_NE(copy->maskEngine, nullptr);
    EXPECT_NE(copy->maskEngine.get(), record->maskEngine.get());
    EXPECT_EQ(Text(copy->maskEngine->GetText()), Text(record->maskEngine->GetText()));
    EXPECT_EQ(copy->maskType, 1u);
    EXPECT_TRUE(copy->IsInstanceOf("DiffContext"));
    const auto* list = context->GetUndoList();
    EXPECT_STREQ(list->GetTypeName(), "DiffContextArray");
    EXPECT_TRUE(list->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()));
    EXPECT_TRUE(list->IsInstanceOf(Cy_ArrayObject::_TypeCode()));
    // Both records go with the context; each destroys its own engine.
}

}  // namespace
