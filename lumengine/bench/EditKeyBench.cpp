// One typed key into a 10 000-line value: the edit model inserts the
// character and lays its lines out again from the edited paragraph on
// (English word wrap in a 400-pixel client, DejaVu Sans 13 pixels, every
// character measured through the painter), beside GtkTextBuffer inserting
// the same character at the same offset of the same text (a buffer keeps
// no layout, so it stands for the cost of the text store alone). The key
// goes into paragraph 5 000 of 10 000. Both texts are compared after the
// run; the characters the model measured per key are counted and shown
// beside the display length. Rounds interleave the two sides and report
// medians.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/text/Cy_InputContext.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/WinMessages.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace lumrt;

constexpr int kLines = 10000;
constexpr int kKeyParagraph = 5000;

std::u16string Line(int i)
{
    const std::string s = "Line " + std::to_string(i) + " of the edit benchmark, some words to wrap";
    return std::u16string(s.begin(), s.end());
}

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
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    char resolved[PATH_MAX];
    if (realpath(LUMENGINE_FONT_CONFIG, resolved))
        setenv("FONTCONFIG_FILE", resolved, 1);

    std::u16string value, plain;
    int32_t keyAt = 0;
    for (int i = 0; i < kLines; ++i) {
        if (i == kKeyParagraph)
            keyAt = int32_t(plain.size()) + 5;
        value += Line(i) + u"\r\n";
        plain += Line(i) + u"\n";
    }

    Cy_Window window;
    window.painter = new Cy_Painter;
    Cy_SGNode node(NODE_INPUT);
    node.SetWindow(&window);
    Cy_InputContext model;
    model.AttachNode(&node);
    Cy_VGFontInfo font;
    font.face = Cy_XString(u"DejaVu Sans");
    font.height = -13;
    model.SetFontInfo(font);
    model.SetClientRect(400, 300);
    model.SetUseMultiline(1);
    model.SetWordWrap(0x50);
    const double whole = Seconds([&] { model.SetValue(Cy_XString(value.data(), int32_t(value.size())), 0); });

    GtkTextBuffer* buffer = gtk_text_buffer_new(nullptr);
    const std::string utf8 = Cy_XString(plain.data(), int32_t(plain.size())).ToUtf8String();
    gtk_text_buffer_set_text(buffer, utf8.data(), int(utf8.size()));

    std::vector<double> ours, theirs;
    std::vector<int64_t> measured;
    for (int round = 0; round < rounds; ++round) {
        auto key = [&] {
            const int64_t before = model.GetMeasuredCount();
            ours.push_back(Seconds([&] {
                model.SetSelect(keyAt, keyAt);
                model.OnChar(u'x', 0);
            }));
            measured.push_back(model.GetMeasuredCount() - before);
        };
        auto peer = [&] {
            theirs.push_back(Seconds([&] {
                GtkTextIter at;
                gtk_text_buffer_get_iter_at_offset(buffer, &at, keyAt);
                gtk_text_buffer_insert(buffer, &at, "x", 1);
            }));
        };
        if (round % 2) {
            key();
            peer();
        } else {
            peer();
            key();
        }
    }

    // The same text on both sides, and the lines a whole layout would give.
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    char* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    const std::string shown = model.GetDisplayText().ToUtf8String();
    const bool same = shown == text;
    g_free(text);
    g_object_unref(buffer);
    Cy_InputContext whole2;
    whole2.AttachNode(&node);
    whole2.SetFontInfo(font);
    whole2.SetClientRect(400, 300);
    whole2.SetUseMultiline(1);
    whole2.SetWordWrap(0x50);
    whole2.SetValue(model.GetValue(), 0);
    bool sameLines = whole2.GetLineStarts().GetSize() == model.GetLineStarts().GetSize();
    for (int32_t i = 0; sameLines && i < model.GetLineStarts().GetSize(); ++i)
        sameLines = whole2.GetLineStarts()[i] == model.GetLineStarts()[i];
    if (!same || !sameLines) {
        std::printf("the two sides disagree (text %d, lines %d)\n", same, sameLines);
        return 1;
    }
    std::sort(measured.begin(), measured.end());
    std::printf("value: %d lines, %d display units, %d laid-out lines; whole layout %.1f ms\n", kLines,
                model.GetDisplayText().GetLength(), model.GetLineCount(), whole * 1e3);
    std::printf("characters measured per key (median): %lld (from paragraph %d on: %d units)\n",
                (long long)measured[measured.size() / 2], kKeyParagraph,
                model.GetDisplayText().GetLength() - keyAt + 5);
    std::printf("%-34s %12s\n", "one key, paragraph 5000", "median ms");
    std::printf("%-34s %12.3f\n", "edit model (insert + relayout)", Median(ours) * 1e3);
    std::printf("%-34s %12.3f\n", "GtkTextBuffer insert", Median(theirs) * 1e3);
    std::printf("ratio of medians (model / buffer): %.1f\n", Median(ours) / Median(theirs));
    return 0;
}
