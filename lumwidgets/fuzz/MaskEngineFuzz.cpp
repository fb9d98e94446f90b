// Fuzzes both mask engines over random masks, options, values and key
// streams, hunting for reads past the texts, signed overflow, hangs and
// leaks, and for states that break the engines' laws. The first byte picks
// the engine; masks, values and pasted texts are drawn from alphabets of
// mask, digit, letter, sign and separator characters and characters of two
// and three bytes (a surrogate pair's halves among them), so every text the
// engine is given is valid engine text. Then each byte is an operation on
// the engine or on a clone that replaces it, as the edit context drives
// them. After every operation it aborts when a law breaks:
//   - the display, value and selected texts are valid engine text (the
//     number mask's are ASCII);
//   - the selection ends lie within the display text's characters;
//   - a string mask shows one character a position;
//   - a number mask's Reformat is settled after one call.
#include "lumwidgets/TextEdit/Cy_MENumLogic.h"
#include "lumwidgets/TextEdit/Cy_MEStrLogic.h"

#include "lumbase/text/Cy_CodePage.h"

#include "FuzzLaws.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using lum_fuzz_laws::Check;
using lum_fuzz_laws::IsEngineText;

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool More() const { return at < size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
};

const char* const kNumberAlphabet[] = {"#", "0", "9", ",", ".", "!", "+", "-", " ", "x", "1", "5"};
const char* const kStringAlphabet[] = {"#", "*", "9", "@", "A", "a", "Z", "z", "(", ")", "-", "'", "\\",
                                       "{", "}", " ", "_", "1", "b", "\xC3\xA9", "\xEB\x85\x84",
                                       "\xED\xA0\xBD\xED\xB8\x80"};
const char* const kTextAlphabet[] = {"0", "1", "5", "9", ".", ",", "-", "+", " ", "a", "B", "z", "_", "'",
                                     "\xC3\xA9", "\xEB\x85\x84", "\xED\xA0\xBD\xED\xB8\x80", "\xC2\xA0"};
const char* const kLocales[] = {"", "en_US", "en_IN", "de_DE", "cs_CZ", "fr_CH", "fr_FR", "xx_YY"};

template <size_t N>
Cy_XString Draw(Reader& in, const char* const (&alphabet)[N], int maxLength)
{
    std::string text;
    const int length = in.Byte() % (maxLength + 1);
    for (int i = 0; i < length; ++i)
        text += alphabet[in.Byte() % N];
    return Cy_XString(text.data(), int(text.size()));
}

void Configure(Cy_MaskEditLogic& engine, Reader& in, bool number)
{
    const uint8_t pick = in.Byte();
    if (number) {
        switch (pick % 4) {
        case 0: engine.SetPropW("mask", Cy_Variant(Draw(in, kNumberAlphabet, 12))); break;
        case 1: engine.SetPropW("locale", Cy_Variant(Cy_XString(kLocales[in.Byte() % 8]))); break;
        case 2: engine.SetPropW("limitbymask", Cy_Variant(int32_t(in.Byte() % 5))); break;
        default: engine.SetPropW("displaycomma", Cy_Variant(bool(in.Byte() & 1))); break;
        }
    } else {
        switch (pick % 4) {
        case 0: engine.SetPropW("mask", Cy_Variant(Draw(in, kStringAlphabet, 16))); break;
        case 1: engine.SetPropW("maskchar", Cy_Variant(Draw(in, kTextAlphabet, 2))); break;
        case 2: engine.SetPropW("clipmode", Cy_Variant(Draw(in, kTextAlphabet, 1))); break;
        default: engine.SetPropW("trimtype", Cy_Variant(int32_t(in.Byte() % 4))); break;
        }
    }
}

// One operation; the engine that holds the state afterwards.
Cy_MaskEditLogic* Step(Cy_MaskEditLogic* engine, Reader& in, bool number)
{
    const uint8_t op = in.Byte();
    switch (op % 10) {
    case 0: {
        // Characters of the alphabet, and codes of any size.
        const uint8_t code = in.Byte();
        const Cy_XString text = Draw(in, kTextAlphabet, 1);
        engine->InputChar(code & 0x80 ? int32_t(int8_t(code)) * 97 : text.IsEmpty() ? code : text.GetAt(0));
        break;
    }
    case 1: engine->InputString(Draw(in, kTextAlphabet, 10)); break;
    case 2: engine->DeleteChar(in.Byte() & 1, nullptr); break;
    case 3: {
        Cy_XString removed;
        engine->DeleteSel(&removed);
        Check(IsEngineText(removed, number));
        break;
    }
    case 4: engine->SetSel(int8_t(in.Byte()) / 4, int8_t(in.Byte()) / 4); break;
    case 5: engine->SetValue(Draw(in, kTextAlphabet, 12), in.Byte() & 1); break;
    case 6:
        if (engine->Reformat() && number)
            Check(engine->Reformat() == 0);
        break;
    case 7: Configure(*engine, in, number); break;
    default: {
        // The caller's road: try the key on a clone, keep it when it takes.
        Cy_MaskEditLogic* trial = engine->Clone();
        const uint8_t key = in.Byte();
        const int32_t taken = key & 1 ? trial->DeleteChar(key & 2, nullptr) : trial->InputChar(kTextAlphabet[key % 18][0]);
        if (taken) {
            delete engine;
            return trial;
        }
        delete trial;
        break;
    }
    }
    return engine;
}

void CheckLaws(Cy_MaskEditLogic& engine, bool number)
{
    const Cy_XString& text = engine.GetText();
    Check(IsEngineText(text, number));
    Check(IsEngineText(engine.GetValue(), number));
    Check(IsEngineText(engine.GetSelValue(), number));
    const int32_t characters = text.GetLength() == 0 ? 0 : CyGetWCharCount(text.GetString(), text.GetLength());
    int32_t start = -1, end = -1;
    engine.GetSel(start, end);
    Check(start >= 0 && start <= characters && end >= 0 && end <= characters);
    if (!number)
        Check(characters == static_cast<Cy_MEStrLogic&>(engine).PositionCount());
    engine.IsFilled();
    engine.IsEmptyValue();
    engine.IsLimitReached(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Long enough for a few hundred operations; digits typed under group
    // separators rebuild the whole text each, so longer streams only cost.
    if (size < 2 || size > 1024)
        return 0;
    Reader in{data, size};
    const bool number = (in.Byte() & 1) == 0;
    Cy_MaskEditLogic* engine = number ? static_cast<Cy_MaskEditLogic*>(new Cy_MENumLogic)
                                      : static_cast<Cy_MaskEditLogic*>(new Cy_MEStrLogic);
    for (int i = 0; i < 3; ++i)
        Configure(*engine, in, number);
    engine->SetValue(Draw(in, kTextAlphabet, 12), in.Byte() & 1);
    CheckLaws(*engine, number);
    while (in.More()) {
        engine = Step(engine, in, number);
        CheckLaws(*engine, number);
    }
    delete engine;
    return 0;
}
