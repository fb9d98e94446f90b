// Fuzzes the document with edit, undo and redo sequences read from the
// input, hunting for crashes, reads outside the text, undefined behaviour
// and leaks. Each step is checked against a plain string model kept beside
// it (with a stack of its texts for undo and redo); it aborts when a law
// breaks:
//   - the text equals the model's after every step;
//   - the line starts are those of the text (after each "\n");
//   - no accepted edit leaves a position inside a character;
//   - undo and redo walk the model's texts exactly (a group of edits is
//     one step), and the modified flag is clear exactly at the texts the
//     save point was set on;
//   - every line keeps a marker mask and a lexer state through the edits
//     (each line's are read after every step), none past the last line.
#include "lumcodeedit/buffer/Document.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

void CheckLines(const codeedit::Document& document, const std::string& text)
{
    int32_t line = 0;
    Check(document.LineStart(0) == 0);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            Check(document.LineStart(++line) == static_cast<int32_t>(i + 1));
    Check(document.LineCount() == line + 1);
    for (int32_t probe : {0, static_cast<int32_t>(text.size() / 2), static_cast<int32_t>(text.size())}) {
        const int32_t at = document.LineFromPosition(probe);
        Check(document.LineStart(at) <= probe && (at + 1 == document.LineCount() || document.LineStart(at + 1) > probe));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    codeedit::Document document;
    // The model: the texts at each undo point, and the current index.
    std::vector<std::string> history{""};
    size_t current = 0;
    size_t savePoint = 0;
    const char alphabet[] = {'a', '\n', '\r', '\xEA', '\xB0', '\x80', '\xF0', '(', ' '};
    size_t i = 0;
    auto next = [&]() -> uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
        const uint8_t op = next() % 8;
        const int32_t length = document.Length();
        if (op <= 1) {
            std::string text(1 + next() % 4, 'a');
            for (char& c : text)
                c = alphabet[next() % sizeof(alphabet)];
            const int32_t at = length ? next() * 257 % (length + 1) : 0;
            const int32_t snapped = document.CharStart(at);
            Check(document.InsertText(at, text));
            history.resize(current + 1);
            history.push_back(history[current].substr(0, snapped) + text + history[current].substr(snapped));
            ++current;
            if (savePoint >= current)
                savePoint = SIZE_MAX;
        } else if (op == 2 && length > 0) {
            const int32_t at = next() * 257 % length;
            const int32_t count = 1 + next() % 6;
            const int32_t start = document.CharStart(at);
            const int32_t end = document.CharStart(std::min(length, at + count));
            Check(document.DeleteRange(at, std::min(count, length - at)));
            if (end > start) {
                history.resize(current + 1);
                std::string text = history[current];
                text.erase(start, end - start);
                history.push_back(text);
                ++current;
                if (savePoint >= current)
                    savePoint = SIZE_MAX;
            }
        } else if (op == 3) {
            Check(document.CanUndo() == (current > 0));
            if (current > 0) {
                document.Undo();
                --current;
            }
        } else if (op == 4) {
            Check(document.CanRedo() == (current + 1 < history.size()));
            if (current + 1 < history.size()) {
                document.Redo();
                ++current;
            }
        } else if (op == 5) {
            document.SetSavePoint();
            savePoint = current;
        } else if (op == 6) {
            // Two inserts in one group: one step. ASCII only, so that the
            // second lands where the model puts it.
            const std::string first(1 + next() % 3, 'g'), second = "\n";
            const int32_t a = length ? next() * 257 % (length + 1) : 0;
            const int32_t at = document.CharStart(a);
            document.BeginUndoGroup();
            Check(document.InsertText(at, first));
            Check(document.InsertText(0, second));
            document.EndUndoGroup();
            std::string text = history[current];
            text.insert(at, first);
            text.insert(0, second);
            history.resize(current + 1);
            history.push_back(text);
            ++current;
            if (savePoint >= current)
                savePoint = SIZE_MAX;
        } else if (op == 7) {
            const int32_t line = next() % (document.LineCount() + 1);
            Check(document.AddMarker(line, next() % 32) == (line < document.LineCount()));
            const int32_t state = next();
            document.SetLineState(line, state);
            Check(line == document.LineCount() || document.LineState(line) == state);
        }
        Check(document.Text() == history[current]);
        Check(document.IsModified() == (current != savePoint));
        CheckLines(document, history[current]);
        // Each line's values are read, so a table shorter than the lines
        // is caught at once.
        uint32_t markers = 0;
        int64_t states = 0;
        for (int32_t line = 0; line < document.LineCount(); ++line) {
            markers |= document.MarkerMask(line);
            states += document.LineState(line);
        }
        Check((markers != 0) == (document.FindMarker(0, ~0u, false) >= 0));
        Check(states >= 0);
        Check(document.MarkerMask(document.LineCount()) == 0 && document.LineState(document.LineCount()) == 0);
        Check(document.FindMarker(0, ~0u, false) < document.LineCount());
    }
    // Every character boundary the document reports is one its text has.
    for (int32_t at = 0; at < document.Length(); at = document.NextCharPosition(at))
        Check(document.CharStart(at) == at && document.NextCharPosition(at) > at);
    return 0;
}
