// The IDE's effect parser and composer beside the engine's effect reader,
// in the same run, on the same 100,000 effect texts (one to three items
// each of the three kinds, with options).
//
//   ide     CQdEffectParser::Parse and Compose of every text
//   engine  Cy_EffectTrigger::Init of every text (the engine builds its
//           animations from it)
//
// Before any time counts both sides are checked: every text parses into
// records without errors and composes back to itself, and the engine
// builds an animation from it. The sides run interleaved, round by round.
// Printed: min and median of each and their ratio; the goal for the IDE is
// within 1.5x of the engine.
//
//   lumide_effecttext_bench [rounds]
#include "lumide/animation/core/EffectParser.h"

#include "Cy_BenchKit.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kTexts = 100000;

std::string Item(std::mt19937& random)
{
    static const char* const easings[] = {"linear", "sineIn", "curve3Out", "bounceInOut", "backIn"};
    const std::string head = std::to_string(random() % 5000) + " " + easings[random() % 5];
    switch (random() % 3) {
    case 0:
        return "move " + head + " [starttime " + std::to_string(random() % 900) + "] [repeatcount 2]";
    case 1:
        return "trans " + head + " wipe [direction left] [starttime " + std::to_string(random() % 900) + "]";
    default:
        return "property " + head + " opacity fromvalue:0 tovalue:" + std::to_string(random() % 100) +
               " [endingmode to]";
    }
}

std::vector<Cy_XString> MakeTexts()
{
    std::mt19937 random(217);
    std::vector<Cy_XString> texts;
    texts.reserve(kTexts);
    for (int i = 0; i < kTexts; ++i) {
        std::string text = Item(random);
        for (int more = int(random() % 3); more > 0; --more)
            text += " | " + Item(random);
        texts.emplace_back(text.c_str());
    }
    return texts;
}

size_t Ide(const std::vector<Cy_XString>& texts)
{
    size_t bytes = 0;
    for (const Cy_XString& text : texts) {
        CQdEffectParser parser;
        parser.Parse(text);
        Cy_XString composed;
        parser.Compose(composed);
        bytes += size_t(composed.GetLength());
    }
    return bytes;
}

size_t Engine(const std::vector<Cy_XString>& texts)
{
    size_t built = 0;
    for (const Cy_XString& text : texts) {
        Cy_EffectTrigger trigger;
        trigger.Init(text);
        built += trigger.GetAnimation() ? 1 : 0;
    }
    return built;
}

void Check(const std::vector<Cy_XString>& texts)
{
    for (int i = 0; i < int(texts.size()); ++i) {
        CQdEffectParser parser;
        parser.Parse(texts[size_t(i)]);
        for (int k = 0; k < parser.GetCount(); ++k)
            if (parser.GetAt(k)->GetErrorCode() != 0)
                cy_bench::Fail("every item parses", i);
        Cy_XString composed;
        parser.Compose(composed);
        if (composed != texts[size_t(i)])
            cy_bench::Fail("every text composes back to itself", i);
    }
    if (Engine(texts) != texts.size())
        cy_bench::Fail("the engine builds every text");
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 11;
    if (rounds < 1)
        cy_bench::Fail("a positive number of rounds");
    const std::vector<Cy_XString> texts = MakeTexts();
    Check(texts);
    std::printf("effect texts: %d\n", kTexts);
    cy_bench::Samples ide, engine;
    for (int round = 0; round < rounds; ++round) {
        engine.values.push_back(cy_bench::Millis([&] { (void)Engine(texts); }));
        ide.values.push_back(cy_bench::Millis([&] { (void)Ide(texts); }));
    }
    std::printf("%-7s %10s %10s\n", "", "min ms", "median ms");
    std::printf("%-7s %10.3f %10.3f\n", "ide", ide.Min(), ide.Median());
    std::printf("%-7s %10.3f %10.3f\n", "engine", engine.Min(), engine.Median());
    std::printf("ide / engine: %.3fx (median), %.3fx (min); goal within 1.5x\n", ide.Median() / engine.Median(),
                ide.Min() / engine.Min());
    return 0;
}
