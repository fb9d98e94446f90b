// Resource managers and items: sharing a loaded item, the idle pool, the
// release operations, what a cancelled or synchronous load posts, and the
// dataset stream's format detection and cutting at record ends.
#include "lumengine/comm/Cy_ResourceManager.h"
#include "lumengine/data/Cy_DatasetStreamConvert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumrt {
namespace {

// Drives resource managers and items directly, with a recording host and a counting carrier in
// place of a platform window and a network load. A manager makes an item, SetKindAndGlobal ties it
// to a kind and a host, and the tests then call OnPartialData, OnComplete, OnError or OnCancel as
// a load would. Results are read from the item's state and text, the host's posts and reports, and
// the carrier's counters. The manager tests follow one key between the active map and the idle
// pool, so their steps depend on the order in which they run. The dataset tests join fragments and
// final text and compare them with expected records or with a single whole conversion.
Cy_XString X(const char* text)
{
    Cy_XString out;
    (void)out.SetUtf8(text);
    return out;
}

std::string S(const Cy_XString& text) { return text.ToUtf8String(); }

// The explicit length lets zero bytes through, which the binary dataset streams below contain.
Cy_Buffer B(const std::string& bytes) { return Cy_Buffer(bytes.data(), int32_t(bytes.size())); }

std::string S(const Cy_Buffer& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
}

// The platform window as a list of posted codes and values.
class PostLog : public Cy_LoadHost {
public:
    int PostLoadMessage(uint32_t code, int32_t value, Cy_ResourceItem* item) override
    {
        // Keeps the bare item pointer, so an entry's item may be compared or used only while the
        // test still holds that item.
        posts.push_back({code, value, item});
        return 0;
    }
    bool HasPlatformWindow() const override { return true; }
    bool ReportToBootstrap(const Cy_XString& name, const Cy_Buffer&, bool ok) override
    {
        reports.push_back(S(name) + (ok ? ":ok" : ":fail"));
        return true;
    }
    struct Post {
        uint32_t code;
        int32_t value;
        Cy_ResourceItem* item;
    };
    std::vector<Post> posts;
    std::vector<std::string> reports;
};

// Stands for the load that feeds an item. The async flag decides whether the item posts its
// outcome to the host or only signals completion, and the two counters show which callbacks the
// item made. The manager and host are not owned and must outlive the carrier.
class Carrier : public Cy_LoadCarrier {
public:
    Carrier(Cy_ResourceManager* manager, PostLog* host, int async) : m_manager(manager), m_host(host), m_async(async)
    {
    }
    int IsAsync() const override { return m_async; }
    Cy_ResourceManager* GetCarrierManager() const override { return m_manager; }
    Cy_LoadHost* GetCarrierHost() const override { return m_host; }
    Cy_XString GetCarrierName() const override { return X("http://h/data"); }
    void SignalCompletion() override { ++signals; }
    void ClearResponseItems() override { ++clears; }
    int signals = 0;
    int clears = 0;

private:
    Cy_ResourceManager* m_manager;
    PostLog* m_host;
    int m_async;
};

// Follows one key through its life: loading, loaded, shared, idle and revived. The same item
// object must answer at each stage, so most checks compare against first.
TEST(ResourceManager, SharesLoadedItemsAndPoolsReleasedOnes)
{
    PostLog log;
    Cy_BufferResourceManager manager;
    Cy_ObjectPtrT<Cy_ResourceItem> first;
    ASSERT_EQ(manager.MakeItem(X("k"), first), 0);
    first->SetKindAndGlobal(kResourceBuffer, &log);
    // The maker's own use is already counted before the item is added, so one sharer brings the
    // count to 2.
    EXPECT_EQ(first->m_useCount, 1);
    ASSERT_EQ(manager.AddItem(first.Get()), 0);
    EXPECT_EQ(manager.FindItem(X("k")), first.Get());

    // Still loading: no sharing, and the key leaves the active map.
    Cy_ObjectPtrT<Cy_ResourceItem> early;
    ASSERT_EQ(manager.MakeItem(X("k"), early), 0);
    EXPECT_EQ(manager.Request(X("k"), early.Get(), 0), -1);
    EXPECT_EQ(manager.FindItem(X("k")), nullptr);
    // The key is gone by now, so this request fails before a requesting item is needed.
    EXPECT_EQ(manager.Request(X("k"), nullptr, 0), -1);

    // The failed request took the key out of the active map. Without adding the item again, the
    // request for the second item would find nothing to share.
    ASSERT_EQ(manager.AddItem(first.Get()), 0);
    Carrier load(&manager, &log, 1);
    ASSERT_EQ(first->OnComplete(&load, B("payload")), 0);
    EXPECT_EQ(first->m_state, 1);
    ASSERT_EQ(log.posts.size(), 1u);
    // The report uses the carrier's name, not the key "k" under which the manager holds the item.
    EXPECT_EQ(log.reports, std::vector<std::string>{"http://h/data:ok"});

    // Loaded: the second item shares the buffer and is told at once.
    Cy_ObjectPtrT<Cy_ResourceItem> second;
    ASSERT_EQ(manager.MakeItem(X("k"), second), 0);
    second->SetKindAndGlobal(kResourceBuffer, &log);
    ASSERT_EQ(manager.Request(X("k"), second.Get(), 0), 0);
    // Sharing is counted on the item that owns the key, not on the one that asked.
    EXPECT_EQ(first->m_useCount, 2);
    EXPECT_EQ(second->m_state, 1);
    ASSERT_EQ(log.posts.size(), 2u);
    EXPECT_EQ(log.posts[1].code, kLoadCompleteMessage);
    EXPECT_EQ(log.posts[1].item, second.Get());
    // The cast is unchecked and relies on Cy_BufferResourceManager making Cy_BufferResourceItem
    // objects.
    auto* shared = static_cast<Cy_BufferResourceItem*>(second.Get());
    EXPECT_EQ(S(shared->m_object->m_buffer), "payload");

    // A pending release of a loaded item changes nothing.
    EXPECT_EQ(manager.ReleasePending(X("k")), -1);
    EXPECT_EQ(first->m_useCount, 2);

    // Two releases: the last moves it to the pool; a request revives it.
    EXPECT_EQ(manager.ReleaseItem(X("k")), 0);
    // The count went from 2 to 1, so the item is still active under its key.
    EXPECT_EQ(manager.FindItem(X("k")), first.Get());
    EXPECT_EQ(manager.ReleaseItem(X("k")), 0);
    EXPECT_EQ(manager.FindItem(X("k")), nullptr);
    EXPECT_EQ(manager.FindIdle(X("k")), first.Get());
    Cy_ObjectPtrT<Cy_ResourceItem> third;
    ASSERT_EQ(manager.MakeItem(X("k"), third), 0);
    third->SetKindAndGlobal(kResourceBuffer, &log);
    // No new load runs here: the pooled item still has its buffer, goes back to the active map and
    // shares "payload" with the third item.
    ASSERT_EQ(manager.Request(X("k"), third.Get(), 0), 0);
    EXPECT_EQ(manager.FindItem(X("k")), first.Get());
    EXPECT_EQ(manager.FindIdle(X("k")), nullptr);
    EXPECT_EQ(S(static_cast<Cy_BufferResourceItem*>(third.Get())->m_object->m_buffer), "payload");
    EXPECT_EQ(manager.ReleaseItem(X("missing")), -1);
}

TEST(ResourceManager, RemoveItemDropsALoadedItemWhateverItsUses)
{
    Cy_ResourceManager manager;
    Cy_ObjectPtrT<Cy_ResourceItem> item;
    ASSERT_EQ(manager.MakeItem(X("k"), item), 0);
    // Count and state are set by hand to look like a loaded item with two users, so no load is
    // needed.
    item->m_useCount = 2;
    item->m_state = 1;
    ASSERT_EQ(manager.AddItem(item.Get()), 0);
    EXPECT_EQ(manager.RemoveItem(X("k")), 0);
    EXPECT_EQ(manager.FindItem(X("k")), nullptr);
    // Removal takes off one use, 2 to 1, even though the item has left the map. The test's own
    // pointer keeps the object alive for the next steps.
    EXPECT_EQ(item->m_useCount, 1);

    // A loading item goes at its last use; one released too often goes too.
    item->m_state = 0;
    // Added again with state 0 and one use left, so the pending release below is the last one.
    ASSERT_EQ(manager.AddItem(item.Get()), 0);
    EXPECT_EQ(manager.ReleasePending(X("k")), 0);
    EXPECT_EQ(manager.FindItem(X("k")), nullptr);
    EXPECT_EQ(manager.RemoveItem(X("k")), -1);
}

TEST(ResourceItem, CancelledAndSynchronousLoadsPostNothing)
{
    PostLog log;
    Cy_ResourceManager manager;
    Cy_ObjectPtrT<Cy_ResourceItem> item;
    ASSERT_EQ(manager.MakeItem(X("http://h/t"), item), 0);
    item->SetKindAndGlobal(kResourceText, &log);
    Carrier sync(&manager, &log, 0);
    EXPECT_EQ(item->OnComplete(&sync, B("text")), 0);
    // A synchronous completion signals the carrier but leaves the state at 0, which lets the same
    // item be cancelled below.
    EXPECT_EQ(item->m_state, 0);
    EXPECT_EQ(sync.signals, 1);
    EXPECT_TRUE(log.posts.empty());

    Carrier async(&manager, &log, 1);
    // The cancel code becomes both the state and the posted value. The cancel itself posts once;
    // it is the later outcomes that post nothing.
    EXPECT_EQ(item->OnCancel(&async, -9, X("cancelled")), 0);
    EXPECT_EQ(item->m_state, -9);
    ASSERT_EQ(log.posts.size(), 1u);
    EXPECT_EQ(log.posts[0].code, kLoadCancelledMessage);
    EXPECT_EQ(log.posts[0].value, -9);
    // Late results return 0 like accepted ones, so only the unchanged state and post count show
    // that they were ignored.
    EXPECT_EQ(item->OnComplete(&async, B("late")), 0);
    EXPECT_EQ(item->OnError(&async, 404, X("late")), 0);
    EXPECT_EQ(item->m_state, -9);
    EXPECT_EQ(log.posts.size(), 1u);

    // An error posts its code.
    Cy_ObjectPtrT<Cy_ResourceItem> failed;
    ASSERT_EQ(manager.MakeItem(X("http://h/f"), failed), 0);
    failed->SetKindAndGlobal(kResourceText, &log);
    EXPECT_EQ(failed->OnError(&async, 404, X("Not Found")), 0);
    // The state is a plain -1 for the failure, while the code 404 is kept in m_errorCode and in
    // the post.
    EXPECT_EQ(failed->m_state, -1);
    EXPECT_EQ(failed->m_errorCode, 404);
    EXPECT_EQ(S(failed->m_errorMessage), "Not Found");
    ASSERT_EQ(log.posts.size(), 2u);
    EXPECT_EQ(log.posts[1].code, kLoadFailedMessage);
    EXPECT_EQ(log.posts[1].value, 404);
}

TEST(ResourceItem, DetectsTheDatasetStreamFormat)
{
    // DetectFormat returns a number and also trims the buffer in place, so a row gives both the
    // format and the bytes left. Leading blanks and the marks EF BB BF and FE FF go, but FF FE
    // stays. Text with no known start, such as "plain" or the too short "SS", gives 112, as does
    // input that is blank throughout.
    struct Row {
        std::string in;
        int32_t format;
        std::string left;
    } rows[] = {
        {" \t\r\n\xEF\xBB\xBF  \nSSV:utf-8\x1E", 81, "SSV:utf-8\x1E"},
        {"\xFE\xFF ssv", 81, "ssv"},
        {"\xFF\xFE", 112, "\xFF\xFE"},
        {"csv,1\n", 80, "csv,1\n"},
        {"<?xml?>", 16, "<?xml?>"},
        {std::string("\xFE\x10", 2), 32, std::string("\xFE\x10", 2)},
        {std::string("\xFE\x01", 2), 32, std::string("\xFE\x01", 2)},
        {std::string("\xFE\x21", 2), 48, std::string("\xFE\x21", 2)},
        {"  \r\n", 112, ""},
        {"plain", 112, "plain"},
        {"SS", 112, "SS"},
    };
    for (const Row& row : rows) {
        // A fresh buffer per row, since detection changes it; row.in stays whole for the failure
        // message.
        Cy_Buffer data = B(row.in);
        EXPECT_EQ(Cy_BaseResourceItem::DetectFormat(data), row.format) << row.in;
        EXPECT_EQ(S(data), row.left) << row.in;
    }
}

TEST(ResourceItem, DatasetPartsEndAtTheLastRecord)
{
    // The parts go through OnPartialData and last through OnComplete; fragments and text are what
    // must come out of each. In the first row "b" is held back, joined to the next part and given
    // as a record, while "tail" ends no record and is dropped, so the final text is empty.
    struct Row {
        std::vector<std::string> parts;
        std::string last;
        std::vector<std::string> fragments;
        std::string text;
    } rows[] = {
        // The byte after the last record separator waits for the next part.
        {{"SSV:utf-8\x1E" "a\x1F" "1\x1E" "b", "\x1F" "2\x1E"}, "tail", {"SSV:utf-8\x1E" "a\x1F" "1\x1E", "b\x1F" "2\x1E"},
         ""},
        // A CSV part without a line feed gives nothing until one comes.
        {{"CSV,x", ",y"}, "\nz", {}, "CSV,x,y\n"},
        {{"CSV,x\nr"}, "1\nlost", {"CSV,x\n"}, "r1\n"},
        // XML becomes record text, cut after the end tag of its last
        // whole record.
        {{"<?xml?><Root><Parameters><Parameter id=\"p\">1</Parameter></Parameters><Dataset id=\"d\"><ColumnInfo>"
          "<Column id=\"a\" type=\"STRING\" size=\"4\"/></ColumnInfo><Rows><Row><Col id=\"a\">x</Col></Row><Ro",
          "w type=\"update\"><Col id=\"a\">y</Col></Row>"},
         "</Rows></Dataset></Root><x",
         {"PPX\x1E" "P\x1F" "p\x1F" "1\x1E" "D\x1F" "d\x1E" "C\x1F" "a\x1F" "STRING\x1F" "4\x1F\x1F\x1E"
          "n\x1F" "a\x1F" "x\x1E",
          "u\x1F" "a\x1F" "y\x1E"},
         ""},
    };
    for (const Row& row : rows) {
        PostLog log;
        Cy_ResourceManager manager;
        Cy_ObjectPtrT<Cy_ResourceItem> made;
        ASSERT_EQ(manager.MakeItem(X("http://h/ds"), made), 0);
        // The cast relies on Cy_ResourceManager making Cy_BaseResourceItem objects.
        auto* item = static_cast<Cy_BaseResourceItem*>(made.Get());
        item->SetKindAndGlobal(kResourceDataset, &log);
        Carrier load(&manager, &log, 1);
        for (const std::string& part : row.parts)
            (void)item->OnPartialData(&load, B(part));
        std::vector<std::string> fragments;
        Cy_XString fragment;
        // Fragments come out in arrival order until the call returns false. Taking them before
        // OnComplete shows that they are available while the load is still running.
        while (item->TakeFragment(fragment))
            fragments.push_back(S(fragment));
        EXPECT_EQ(fragments, row.fragments) << row.parts[0];
        // A part that completes no record must post nothing: the first CSV row has two parts and
        // no post. The carrier's response items are likewise cleared once per fragment.
        EXPECT_EQ(log.posts.size(), row.fragments.size()) << row.parts[0];
        EXPECT_EQ(load.clears, int(row.fragments.size())) << row.parts[0];
        // The held bytes go in front of the last ones: "r" and "1\nlost" give "r1\n", and "lost"
        // is cut.
        ASSERT_EQ(item->OnComplete(&load, B(row.last)), 0);
        EXPECT_EQ(S(item->m_text), row.text) << row.parts[0];
        EXPECT_EQ(item->m_state, 1);
    }

    // A whole SSV response loses the bytes after its last separator.
    PostLog log;
    Cy_ResourceManager manager;
    Cy_ObjectPtrT<Cy_ResourceItem> made;
    ASSERT_EQ(manager.MakeItem(X("http://h/ds"), made), 0);
    made->SetKindAndGlobal(kResourceDataset, &log);
    Carrier load(&manager, &log, 1);
    // The literals are split because a hex escape takes in any hex digits that follow it, so
    // "\x1E" and "a" must not touch. Here 0x1F counts as the last separator, so "a" and its
    // separator stay and "b" goes.
    ASSERT_EQ(made->OnComplete(&load, B("\xEF\xBB\xBFSSV\x1E" "a\x1F" "b")), 0);
    EXPECT_EQ(S(static_cast<Cy_BaseResourceItem*>(made.Get())->m_text), "SSV\x1E" "a\x1F");
    // A text load keeps every byte.
    made->m_kind = kResourceText;
    // The item has already completed once. State 1 does not block another completion, unlike the
    // cancelled state -9, and the new text replaces the old.
    ASSERT_EQ(made->OnComplete(&load, B("x\x1Ey")), 0);
    EXPECT_EQ(S(static_cast<Cy_BaseResourceItem*>(made.Get())->m_text), "x\x1Ey");
}

// A binary stream (variables, two datasets) and an XML response given in
// chunks of every size from one byte up (after a first chunk that names
// the format) give, fragments and final text joined, the text of the
// whole conversion.
TEST(ResourceItem, BinaryAndXmlDatasetsArriveAsTheirWholeConversion)
{
    std::u16string ssv = u"SSV~v:INT=3~Dataset:a~_RowType_|x:STRING(8)|n:INT(4)~";
    // Twelve rows from "rowa" with 0 to "rowl" with 1, as the number is i modulo 10, so that the
    // rows span many chunk borders.
    for (int i = 0; i < 12; ++i)
        ssv += u"n|row" + std::u16string(1, char16_t(u'a' + i)) + u"|" + std::u16string(1, char16_t(u'0' + i % 10)) + u"~";
    ssv += u"~Dataset:b~_RowType_|y:STRING(4)~u|q~d|~~";
    // "|" and "~" stand for 0x1F and 0x1E to keep the text readable, so neither may appear in it
    // as data.
    for (char16_t& c : ssv)
        c = c == u'|' ? char16_t(0x1F) : c == u'~' ? char16_t(0x1E) : c;
    Cy_Buffer bin;
    ASSERT_GT(ConvertStreamData_SSVtoBIN(Cy_XString(ssv.data(), int32_t(ssv.size())), bin), 0);
    Cy_XString whole;
    // The expected text is made from the same bytes the item will receive, not taken from ssv.
    ASSERT_GT(ConvertStreamData_BINtoSSV(bin, whole), 0);
    const std::string binary(reinterpret_cast<const char*>(bin.GetData()), size_t(bin.GetLength()));

    const std::string xml =
        "<?xml version=\"1.0\"?>\n<Root>\n <Parameters>\n  <Parameter id=\"e\">0</Parameter>\n </Parameters>\n"
        " <Dataset id=\"a\">\n  <ColumnInfo><Column id=\"x\" type=\"STRING\" size=\"8\"/></ColumnInfo>\n"
        "  <Rows>\n   <Row><Col id=\"x\">1</Col></Row>\n   <Row type=\"insert\"><Col id=\"x\">2</Col></Row>\n"
        "  </Rows>\n </Dataset>\n <Dataset id=\"b\">\n  <ColumnInfo><Column id=\"y\" type=\"INT\"/></ColumnInfo>\n"
        "  <Rows><Row><Col id=\"y\">3</Col></Row></Rows>\n </Dataset>\n</Root>\n";

    for (const bool isBinary : {true, false}) {
        const std::string& stream = isBinary ? binary : xml;
        // Runs one load with the given chunk size and returns all its text; size 0 means no
        // partial data, with the whole stream given to OnComplete. The checks inside are EXPECT
        // because ASSERT returns no value and cannot be used in a lambda that returns text.
        auto run = [&](size_t chunkSize) {
            PostLog log;
            Cy_ResourceManager manager;
            Cy_ObjectPtrT<Cy_ResourceItem> made;
            EXPECT_EQ(manager.MakeItem(X("http://h/ds"), made), 0);
            auto* item = static_cast<Cy_BaseResourceItem*>(made.Get());
            item->SetKindAndGlobal(kResourceDataset, &log);
            Carrier load(&manager, &log, 1);
            size_t at = 0;
            if (chunkSize) {
                (void)item->OnPartialData(&load, B(stream.substr(0, 8)));
                at = 8;
            }
            // The strict comparison leaves at least one byte for OnComplete and keeps the
            // subtraction from wrapping. With 20 bytes and chunks of 5, parts start at 8 and 13
            // and the last 2 bytes complete the load. The stream must be at least 8 bytes long.
            for (; chunkSize && stream.size() - at > chunkSize; at += chunkSize)
                (void)item->OnPartialData(&load, B(stream.substr(at, chunkSize)));
            EXPECT_EQ(item->OnComplete(&load, B(stream.substr(at))), 0);
            std::u16string text;
            Cy_XString fragment;
            size_t fragments = 0;
            // Fragments are taken after completion here, so they must outlast it.
            while (item->TakeFragment(fragment)) {
                text.append(fragment.GetString(), size_t(fragment.GetLength()));
                ++fragments;
            }
            // One post per fragment and one for the completion.
            EXPECT_EQ(log.posts.size(), fragments + 1);
            // m_text holds only what came after the last fragment, so it is joined at the end.
            text.append(item->m_text.GetString(), size_t(item->m_text.GetLength()));
            return text;
        };
        const std::u16string once = run(0);
        // The binary text has a whole conversion to match. For XML the unchunked run is itself the
        // reference, so it is first checked to contain the second dataset's name, column and row.
        if (isBinary)
            EXPECT_EQ(once, std::u16string(whole.GetString(), size_t(whole.GetLength())));
        else
            EXPECT_NE(once.find(u"\x1E" u"D\x1F" u"b\x1E" u"C\x1F" u"y\x1F" u"INT\x1F\x1F\x1F\x1E" u"n\x1F" u"y\x1F" u"3\x1E"),
                      std::u16string::npos);
        // ASSERT stops at the first chunk size that differs, which keeps a failure from repeating
        // for hundreds of sizes.
        for (size_t chunkSize = 1; chunkSize < stream.size(); ++chunkSize)
            ASSERT_EQ(run(chunkSize), once) << "chunks of " << chunkSize;
    }
}

}  // namespace
}  // namespace lumrt
