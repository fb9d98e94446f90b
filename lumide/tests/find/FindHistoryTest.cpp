// The dialog's recent lists in the registry, the box fills and the
// "&Find All" checks.
#include "FindScene.h"

#include "lumide/find/FindDialogModel.h"
#include "lumide/find/FindHistory.h"
#include "platform/registry/Registry.h"

namespace find_test {
namespace {

using namespace lumide::find;

// The values as "name=data" in the order the registry lists them, which the callers rely on when
// they look at the first and last. A key that does not exist gives an empty list, so "nothing
// stored" and "no key" look the same.
std::vector<std::u16string> StoredValues(const char16_t* list)
{
    std::vector<std::u16string> values;
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER, HistoryKeyPath(list).GetString(), 0, plat::KEY_READ, &key) != 0)
        return values;
    // Both sizes are set anew on each round because the call overwrites them with the lengths it
    // found; left alone, a short name would shrink the room for the next one. Any result but 0
    // ends the loop, the normal end of the list included.
    for (uint32_t index = 0;; ++index) {
        char16_t name[64];
        uint32_t length = 64;
        char16_t data[256];
        uint32_t size = sizeof data;
        if (plat::RegEnumValueW(key, index, name, &length, nullptr, nullptr, reinterpret_cast<uint8_t*>(data), &size) != 0)
            break;
        values.push_back(std::u16string(name) + u"=" + data);
    }
    plat::RegCloseKey(key);
    return values;
}

// Writes values past the history code, to set up lists it would not write itself. Both vectors
// must have the same length. An existing key is opened and not emptied, so values under other
// names stay.
void StoreRaw(const char16_t* list, const std::vector<std::u16string>& names, const std::vector<std::u16string>& data)
{
    plat::HKEY key = nullptr;
    ASSERT_EQ(0u, plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, HistoryKeyPath(list).GetString(), 0, nullptr, 0,
                                        plat::KEY_WRITE, nullptr, &key, nullptr));
    // The size is in bytes and counts the closing zero: "a" is (1 + 1) * 2 = 4.
    for (size_t i = 0; i < names.size(); ++i)
        plat::RegSetValueExW(key, names[i].c_str(), 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(data[i].c_str()),
                             uint32_t((data[i].size() + 1) * 2));
    plat::RegCloseKey(key);
}

using FindHistoryTest = ScratchFolder;

TEST_F(FindHistoryTest, SavingKeepsTheNewest16FirstAndRewritesTheKey)
{
    std::vector<CString> list;
    // Saves t0 to t16, each going to the front. The seventeenth pushes out the oldest, so t16 is
    // String0, t1 is String15 and t0 is gone.
    for (int i = 0; i < 17; ++i)
        SaveSearchHistory(kFindTextHistory, list, CString::FromUtf8("t" + std::to_string(i)), true);
    std::vector<std::u16string> stored = StoredValues(kFindTextHistory);
    ASSERT_EQ(16u, stored.size());
    EXPECT_EQ(u"String0=t16", stored.front());
    EXPECT_EQ(u"String15=t1", stored.back());

    std::vector<CString> small{u"foo", u"bar"};
    // "Foo" matches "foo" without regard to case and replaces it, in its new spelling and at the
    // front. Two stored values also show that the sixteen from before were cleared and not just
    // partly overwritten.
    SaveSearchHistory(kFindTextHistory, small, u"Foo", true);
    EXPECT_EQ((std::vector<std::u16string>{u"String0=Foo", u"String1=bar"}), StoredValues(kFindTextHistory));
    // An empty text is no entry: the list and the key both keep their two.
    SaveSearchHistory(kFindTextHistory, small, u"", true);
    EXPECT_EQ(2u, small.size());
    EXPECT_EQ(2u, StoredValues(kFindTextHistory).size());

    // An empty entry is not written and takes no number.
    std::vector<CString> holes{u"", u"b"};
    // The list becomes a, empty, b. The empty one is skipped without using up a number, so b is
    // String1 and not String2.
    SaveSearchHistory(kFindFolderHistory, holes, u"a", true);
    EXPECT_EQ((std::vector<std::u16string>{u"String0=a", u"String1=b"}), StoredValues(kFindFolderHistory));
}

TEST_F(FindHistoryTest, LoadingSkipsDuplicatesAndAMissingKeyIsEmpty)
{
    std::vector<CString> out;
    LoadSearchHistory(kFindTypesHistory, out);
    EXPECT_TRUE(out.empty());
    // Loading adds to what the list already holds and compares exactly: "A" stays beside "a", the
    // second "a" is dropped, and so is "b", which was there before the call.
    StoreRaw(kFindTextHistory, {u"String0", u"String1", u"String2", u"String3"}, {u"a", u"A", u"a", u"b"});
    out = {u"b"};
    LoadSearchHistory(kFindTextHistory, out);
    EXPECT_EQ((std::vector<CString>{u"b", u"a", u"A"}), out);

    // A value far longer than anyone types is passed over.
    StoreRaw(kFindFolderHistory, {u"String0", u"String1"}, {std::u16string(70000, u'x'), u"/p"});
    out.clear();
    LoadSearchHistory(kFindFolderHistory, out);
    // The value behind the oversized one is still read, so one bad entry does not end the loading.
    EXPECT_EQ((std::vector<CString>{u"/p"}), out);
}

TEST_F(FindHistoryTest, TheBoxesStartWithThePresetsAndTheFixedTypes)
{
    StoreRaw(kFindFolderHistory, {u"String0", u"String1"}, {u"/P/App", u"/q"});
    StoreRaw(kFindTypesHistory, {u"String0", u"String1"}, {u"*.jjs", u"*.JJS"});
    StoreRaw(kFindTextHistory, {u"String0", u"String1"}, {u"Foo", u"foo"});
    // The presets come first and the stored values follow, under different rules. Folders ignore
    // case, so "/P/App" is dropped for "/p/app"; types and texts compare exactly, so "*.JJS" and
    // "Foo" stay beside "*.jjs" and "foo".
    const FindDialogBoxes boxes = FillFindBoxes(u"foo", u"/p/app");
    EXPECT_EQ((std::vector<CString>{u"/p/app", u"/q"}), boxes.folders);
    EXPECT_EQ((std::vector<CString>{u"*.jprj;*.jadl;*.jfdl;*.xml;", u"*.jjs", u"*.css", u"*.*", u"*.JJS"}), boxes.types);
    EXPECT_EQ((std::vector<CString>{u"foo", u"Foo"}), boxes.texts);
    // Empty presets add no empty entry: just the two stored texts are left.
    EXPECT_TRUE(FillFindBoxes(u"", u"").texts.size() == 2u);
}

TEST_F(FindHistoryTest, FindAllStopsAtTheFirstEmptyBoxAndOtherwiseSaves)
{
    // The boxes are checked in the order text, types, folder, and the result names the first empty
    // one. With all three empty it is the text box.
    struct Case {
        const char16_t *text, *types, *folder;
        int focus;
    } cases[] = {
        {u"", u"", u"", kFindTextBox},
        {u"x", u"", u"", kFileTypesBox},
        {u"x", u"*.jjs", u"", kFolderBox},
    };
    for (const Case& c : cases) {
        FindDialogBoxes boxes = FillFindBoxes(u"", u"");
        lumide::FindInFilesRequest request;
        request.text = c.text;
        request.pattern = c.types;
        request.folder = c.folder;
        EXPECT_EQ(c.focus, CheckFindAll(boxes, request));
        // A refused search must leave no trace in the history, not even of the boxes that were
        // filled.
        EXPECT_TRUE(StoredValues(kFindTextHistory).empty());
    }
    FindDialogBoxes boxes = FillFindBoxes(u"", u"/p");
    lumide::FindInFilesRequest request;
    request.text = u"  dsCategory ";
    request.pattern = u"*.jjs;*.css;";
    request.folder = u"/p";
    EXPECT_EQ(0, CheckFindAll(boxes, request));
    // The text is stored with its blanks, since they are part of what is searched for.
    EXPECT_EQ(u"String0=  dsCategory ", StoredValues(kFindTextHistory).front());
    EXPECT_EQ(u"String0=*.jjs;*.css;", StoredValues(kFindTypesHistory).front());
    // The folder was already in the box as the preset, and saving it again leaves one entry.
    EXPECT_EQ((std::vector<std::u16string>{u"String0=/p"}), StoredValues(kFindFolderHistory));
}

}  // namespace
}  // namespace find_test
