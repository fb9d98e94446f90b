// The tag scanner over 100 MB of XML (nested records with attributes,
// texts, CDATA sections and comments) beside libxml2's SAX2 parser with
// empty callbacks over the same bytes. Both sides count their callbacks
// and the counts of tags are compared before any time is shown. Rounds
// interleave the two sides and report medians.
#include "lumengine/xml/Cy_SAXIterator.h"

#include <libxml/parser.h>
#include <libxml/SAX2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Adds whole records until the size is reached, then closes the root, so the text is well formed
// and slightly longer than asked.
std::string Document(size_t bytes)
{
    std::string out = "<?xml version=\"1.0\"?>\n<records>\n";
    // Each record opens five elements (record, name, value, note, flag), so n records and the root
    // give 5n + 1 tags.
    for (int n = 0; out.size() < bytes; ++n)
        out += "  <record id=\"" + std::to_string(n) + "\" kind=\"row\"><name>Name " + std::to_string(n) +
               " &amp; more</name><value>" + std::to_string(n * 7) + "</value><note><![CDATA[a < b]]></note>"
               "<!-- c --><flag/></record>\n";
    return out + "</records>\n";
}

// Counts an element where it opens and ignores its end, so that <flag/> adds one here, as it does
// through libxml2's start callback.
struct Counter : lumrt::Cy_SAXCtxHandler {
    long tags = 0;
    int OnSingleElement(std::string_view, const char*, int) override { return ++tags, 0; }
    int OnBeginElement(std::string_view, const char*, int) override { return ++tags, 0; }
    int OnEndElement(std::string_view, int&) override { return 0; }
    int OnSpace(const char*, int) override { return 0; }
    int OnText(const char*, int) override { return 0; }
    int OnCData(const char*, int) override { return 0; }
    int OnComment(const char*, int) override { return 0; }
};

// A global, since the callbacks are plain functions and the parser is given a null user pointer.
long g_libxmlTags = 0;

void Start(void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int, const xmlChar**)
{
    ++g_libxmlTags;
}
// Empty but installed: libxml2 skips a null callback, which would spare it calls that the other
// side makes.
void End(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}
void Characters(void*, const xmlChar*, int) {}
void Comment(void*, const xmlChar*) {}

// Sorts its own copy. An even count gives the upper middle value: of four, the third.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class F>
double Seconds(F&& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv)
{
    // At least one round runs, even for text that atoi reads as 0; without a round the medians
    // would be 0 and the divisions below meaningless.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string text = Document(100u << 20);
    xmlSAXHandler sax;
    // Clears the callbacks that are not set below, so libxml2 finds null there and not stray
    // pointers.
    std::memset(&sax, 0, sizeof sax);
    // Without this mark libxml2 would use the older startElement callback, null here, and no tag
    // would be counted.
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = Start;
    sax.endElementNs = End;
    sax.characters = Characters;
    sax.cdataBlock = Characters;
    sax.ignorableWhitespace = Characters;
    sax.comment = Comment;
    std::vector<double> ours, theirs;
    long ourTags = 0;
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(Seconds([&] {
            // A fresh counter each round keeps ourTags at one pass's count, not a running sum; the
            // reset of g_libxmlTags does the same for the peer.
            Counter counter;
            lumrt::Cy_SAXIterator scanner(&counter);
            // A scan that stops early would look fast, so anything but the full length aborts. The
            // text, just over 104,857,600 bytes, fits an int.
            if (scanner.Parse(text.data(), int(text.size())) != int(text.size()))
                std::abort();
            ourTags = counter.tags;
        }));
        theirs.push_back(Seconds([&] {
            g_libxmlTags = 0;
            if (xmlSAXUserParseMemory(&sax, nullptr, text.data(), int(text.size())) != 0)
                std::abort();
        }));
    }
    if (ourTags != g_libxmlTags) {
        std::fprintf(stderr, "tag counts differ: %ld beside %ld\n", ourTags, g_libxmlTags);
        return 1;
    }
    const double mb = double(text.size()) / (1 << 20);
    std::printf("SAX scan of %.0f MB (%ld tags), median of %d rounds:\n", mb, ourTags, rounds);
    std::printf("  Cy_SAXIterator::Parse   %8.1f ms  %7.1f MB/s\n", Median(ours) * 1e3, mb / Median(ours));
    std::printf("  libxml2 SAX2, no-ops    %8.1f ms  %7.1f MB/s\n", Median(theirs) * 1e3, mb / Median(theirs));
    // Below 1 means the scanner took less time than libxml2: 150 ms beside 300 ms prints 0.50.
    std::printf("  ratio (ours / libxml2)  %8.2f\n", Median(ours) / Median(theirs));
    return 0;
}
