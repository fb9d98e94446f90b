// The arrangement's operations: docking beside a neighbour (along its
// strip or across it), a closed or folded pane coming back beside the
// pane it left, groups and strips that empty going away; and the text
// form written and read back exactly.
#include "lumuikit/docking/DockingArrangement.h"

#include <gtest/gtest.h>

namespace DockingArrangementTest_ns {

namespace dk = lumuikit::docking;

// The strips as "side:[a b][c]" words, outermost first.
std::string Shape(const dk::Arrangement& arrangement)
{
    std::string out;
    for (const auto& strip : arrangement.strips) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(strip.side) + ':';
        for (const auto& group : strip.groups) {
            out += '[';
            for (size_t i = 0; i < group.panes.size(); ++i)
                out += (i ? " " : "") + std::to_string(group.panes[i]);
            out += ']';
        }
    }
    return out;
}

TEST(DockingArrangement, DockingBesideANeighbour)
{
    struct Row {
        int side;
        const char* shape;
    };
    // Pane 2 docked beside pane 1, which docks alone at the left.
    const Row rows[] = {
        {0, "0:[2] 0:[1]"},  // across the strip, towards its edge: a strip outside
        {1, "0:[1] 0:[2]"},  // across, away from the edge: a strip inside
        {2, "0:[2][1]"},     // along the strip: before the neighbour
        {3, "0:[1][2]"},     // along: after it
    };
    for (const Row& row : rows) {
        dk::Arrangement a;
        dk::Dock(a, 1, 0, 0, 200);
        dk::Dock(a, 2, row.side, 1, 150);
        EXPECT_EQ(row.shape, Shape(a)) << row.side;
    }
    // Without a neighbour: the end of the outermost strip of that side,
    // or a new outermost strip.
    dk::Arrangement a;
    dk::Dock(a, 1, 0, 0, 200);
    dk::Dock(a, 2, 3, 0, 200);
    dk::Dock(a, 3, 0, 0, 200);
    EXPECT_EQ("3:[2] 0:[1][3]", Shape(a));
}

TEST(DockingArrangement, AsidePanesComeBackBesideTheirSibling)
{
    dk::Arrangement a;
    dk::Dock(a, 1, 1, 0, 250);
    ASSERT_TRUE(dk::AttachTo(a, 2, 1));
    EXPECT_EQ(1, dk::GroupOf(a, 2)->selected) << "attaching selects the target";
    ASSERT_TRUE(dk::Close(a, 2));
    EXPECT_FALSE(dk::Close(a, 2));
    EXPECT_FALSE(dk::Hide(a, 2)) << "a closed pane does not fold";
    ASSERT_TRUE(dk::Restore(a, 2));
    EXPECT_EQ("1:[1 2]", Shape(a));

    // The last pane of a strip folds: the strip goes, and comes back as
    // deep as it was.
    ASSERT_TRUE(dk::Hide(a, 1));
    ASSERT_TRUE(dk::Hide(a, 2));
    EXPECT_EQ("", Shape(a));
    ASSERT_TRUE(dk::Restore(a, 2));
    EXPECT_EQ(250, a.strips[0].depth);
    ASSERT_TRUE(dk::Restore(a, 1));
    EXPECT_EQ("1:[2 1]", Shape(a));
    EXPECT_FALSE(dk::Restore(a, 1)) << "it is docked";
    EXPECT_FALSE(dk::AttachTo(a, 3, 9)) << "no group holds the target";
}

TEST(DockingArrangement, TheTextFormRoundTripsExactly)
{
    dk::Arrangement a;
    dk::Dock(a, 3901, 0, 0, 200);
    dk::Dock(a, 3902, 1, 0, 230);
    dk::AttachTo(a, 3915, 3902);
    dk::Float(a, 3903, RECT{-100, 50, 300, 350});
    dk::Dock(a, 3905, 3, 0, 120);
    dk::Hide(a, 3905);
    dk::Dock(a, 3904, 1, 0, 230);
    dk::Close(a, 3904);
    const std::u16string text = dk::Write(a);
    EXPECT_EQ(u"LumDockingLayout 1\n"
              u"strip 1 230\n"
              u"group 100 3902 3902 3915\n"
              u"strip 0 200\n"
              u"group 100 3901 3901\n"
              u"float -100 50 300 350 3903 3903\n"
              u"hidden 3905 3 120 0\n"
              u"closed 3904 1 230 0\n"
              u"end\n",
              text);
    dk::Arrangement back;
    ASSERT_TRUE(dk::Read(text, back));
    EXPECT_EQ(text, dk::Write(back));
    // Windows line ends read the same.
    std::u16string crlf;
    for (char16_t c : text)
        crlf += c == u'\n' ? std::u16string(u"\r\n") : std::u16string(1, c);
    ASSERT_TRUE(dk::Read(crlf, back));
    EXPECT_EQ(text, dk::Write(back));
    // Past the bound it does not read.
    std::u16string huge = text.substr(0, text.size() - 4);
    while (huge.size() <= dk::kMaxLayoutText)
        huge += u"closed 1 0 200 0\n";
    EXPECT_FALSE(dk::Read(huge + u"end\n", back));
}

}  // namespace DockingArrangementTest_ns
