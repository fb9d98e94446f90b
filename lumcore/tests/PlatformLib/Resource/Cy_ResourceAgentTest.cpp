// The resource agent: images decoded once per name from files and bytes,
// the use counts that share them, what another resource type and unknown
// names get, undecodable input, and threads sharing one image.
#include "lumcore/PlatformLib/Resource/Cy_ResourceAgent.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// The directory comes from the build through LUM_IMAGE_TEST_DIR, so the tests carry no path of
// their own.
std::string Fixture(const char* name)
{
    return (std::filesystem::path(LUM_IMAGE_TEST_DIR) / name).string();
}

// A file that cannot be opened gives an empty buffer and no error here; the caller's check on the
// created image is what then fails.
Cy_Buffer FixtureBytes(const char* name)
{
    std::ifstream in(Fixture(name), std::ios::binary);
    // Stream buffer iterators take the bytes as they are, whitespace included, and the empty
    // braces stand for the end of the stream.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    return Cy_Buffer(bytes.data(), int(bytes.size()));
}

// Answers -1 when the size cannot be read, so a check for a width above 0 also catches a handle
// that is not a usable image.
int FrameWidth(void* image)
{
    int width = 0;
    int height = 0;
    return Cy_ImageLoader::GetImageSize(image, &width, &height, 0) < 0 ? -1 : width;
}

}  // namespace

TEST(Cy_ResourceAgent, ANameSharesOneImageUntilItsLastDelete)
{
    Cy_ResourceAgentPtr agent(new Cy_ResourceAgent);
    const std::string path = Fixture("rgba.png");
    const char* name = path.c_str();

    // The first create decodes the file and lists it under its path with one use.
    void* image = agent->CreateResourceImage(name);
    ASSERT_NE(image, nullptr);
    EXPECT_GT(FrameWidth(image), 0);
    // Listed: the same handle, and the use count stays at 1.
    EXPECT_EQ(agent->CreateResourceImage(name), image);
    EXPECT_EQ(agent->CreateResource(CY_RESOURCE_TYPE_IMAGE, name), image);
    // Unlike the creates above, a handle lookup takes a use of its own, which has to be given back
    // by a delete.
    EXPECT_EQ(agent->GetResourceHandle(CY_RESOURCE_TYPE_IMAGE, name), image);  // 2 now
    EXPECT_STREQ(agent->GetResourceName(CY_RESOURCE_TYPE_IMAGE, image), name);

    // Each delete answers the uses that are left. The count runs 2 to 1 here, up to 2, down to 1
    // and then to 0, and DeleteResourceImage, DelResourceRef and DeleteResource all lower that
    // same count.
    EXPECT_EQ(agent->DeleteResourceImage(name), 1);
    EXPECT_EQ(agent->GetImageCount(), 1);
    EXPECT_EQ(agent->AddResourceRef(CY_RESOURCE_TYPE_IMAGE, name), 2);
    EXPECT_EQ(agent->DelResourceRef(CY_RESOURCE_TYPE_IMAGE, name), 1);
    EXPECT_EQ(agent->DeleteResource(CY_RESOURCE_TYPE_IMAGE, name), 0);  // unloaded
    EXPECT_EQ(agent->GetImageCount(), 0);
    // The file is still on disk, but a lookup only finds listed names and does not load it again.
    EXPECT_EQ(agent->GetResourceHandle(CY_RESOURCE_TYPE_IMAGE, name), nullptr);
    // An unlisted name answers -1, which keeps it apart from the 0 of a last use given back.
    EXPECT_EQ(agent->DeleteResourceImage(name), -1);

    // Decoded anew after the unload; the agent unloads it when it goes.
    EXPECT_NE(agent->CreateResourceImage(name), nullptr);
    EXPECT_EQ(agent->GetImageCount(), 1);
}

TEST(Cy_ResourceAgent, BytesAreDecodedUnderTheirName)
{
    Cy_ResourceAgentPtr agent(new Cy_ResourceAgent);
    // With bytes given, the name serves as the key: no fixture is read from "images/app.ico", its
    // content comes from png.ico.
    void* icon = agent->CreateResourceImage("images/app.ico", FixtureBytes("png.ico"));
    void* picture = agent->CreateResourceImage("images/pal8.bmp", FixtureBytes("pal8.bmp"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(FrameWidth(icon), 16);
    EXPECT_NE(icon, picture);
    // A listed name keeps its image whatever bytes come with it.
    EXPECT_EQ(agent->CreateResourceImage("images/app.ico", FixtureBytes("pal8.bmp")), icon);
    // Three creates but two names, so two images are listed.
    EXPECT_EQ(agent->GetImageCount(), 2);
    EXPECT_STREQ(agent->GetResourceName(CY_RESOURCE_TYPE_IMAGE, picture), "images/pal8.bmp");
}

// What cannot be decoded is neither listed nor handed out (and not leaked).
TEST(Cy_ResourceAgent, UndecodableInputGivesNoImage)
{
    Cy_ResourceAgentPtr agent(new Cy_ResourceAgent);
    const std::string missing = Fixture("missing.png");
    // An array without a terminating zero, so sizeof gives exactly the 12 characters.
    const unsigned char junk[] = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};

    EXPECT_EQ(agent->CreateResourceImage(missing.c_str()), nullptr);
    EXPECT_EQ(agent->CreateResourceImage("junk.png", Cy_Buffer(junk, int(sizeof junk))), nullptr);
    EXPECT_EQ(agent->CreateResourceImage("empty.ico", Cy_Buffer()), nullptr);
    EXPECT_EQ(agent->CreateResourceImage(""), nullptr);
    EXPECT_EQ(agent->CreateResourceImage(nullptr), nullptr);
    // These bytes decode under a proper name, so it is the empty name alone that is refused here.
    EXPECT_EQ(agent->CreateResourceImage("", FixtureBytes("rgba.png")), nullptr);
    // Counted after all six creates, so an entry left behind by one of them would show.
    EXPECT_EQ(agent->GetImageCount(), 0);
    EXPECT_EQ(agent->DeleteResourceImage(""), -1);
    EXPECT_EQ(agent->DeleteResourceImage(nullptr), -1);
}

TEST(Cy_ResourceAgent, OtherTypesAndUnlistedNamesGetNothing)
{
    Cy_ResourceAgentPtr agent(new Cy_ResourceAgent);
    const std::string path = Fixture("rgba.png");
    void* image = agent->CreateResourceImage(path.c_str());
    ASSERT_NE(image, nullptr);
    int unlisted = 0;

    // The first three rows pair the listed name and its real handle with another type, so only the
    // type can be the reason for a refusal. The fourth has the image type but a name and an
    // address the agent never listed, and the last has null for both.
    struct Case {
        CY_RESOURCE_TYPE type;
        const char* name;
        const void* handle;
    } const cases[] = {
        {0, path.c_str(), image},
        {15, path.c_str(), image},
        {17, path.c_str(), image},
        {CY_RESOURCE_TYPE_IMAGE, "unlisted.png", &unlisted},
        {CY_RESOURCE_TYPE_IMAGE, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " name " << (c.name ? c.name : "(null)"));
        EXPECT_EQ(agent->GetResourceHandle(c.type, c.name), nullptr);
        EXPECT_EQ(agent->AddResourceRef(c.type, c.name), -1);
        EXPECT_EQ(agent->DelResourceRef(c.type, c.name), -1);
        EXPECT_EQ(agent->DeleteResource(c.type, c.name), -1);
        // An unknown handle gives an empty name, not a null one, so callers can read the result as
        // a string.
        EXPECT_STREQ(agent->GetResourceName(c.type, c.handle), "");
        // For the image type a create would try the name as a file, which the test for undecodable
        // input covers.
        if (c.type != CY_RESOURCE_TYPE_IMAGE) {
            EXPECT_EQ(agent->CreateResource(c.type, c.name), nullptr);
        }
    }
    // Nothing above touched the listed image's single use.
    EXPECT_EQ(agent->DeleteResourceImage(path.c_str()), 0);
}

TEST(Cy_ResourceAgent, ThreadsShareOneImage)
{
    Cy_ResourceAgentPtr agent(new Cy_ResourceAgent);
    const std::string path = Fixture("rgba.png");
    void* image = agent->CreateResourceImage(path.c_str());
    ASSERT_NE(image, nullptr);

    // The threads only count mismatches; the main thread checks the total once they have ended.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&] {
            // Each round takes two uses and gives two back. With the creator's one use the count
            // stays between 1 and 13 (1 + 6 * 2), so it cannot reach 0 and unload the image under
            // another thread.
            for (int i = 0; i < 300; ++i) {
                if (agent->GetResourceHandle(CY_RESOURCE_TYPE_IMAGE, path.c_str()) != image)
                    ++wrong;
                if (agent->CreateResourceImage(path.c_str()) != image)
                    ++wrong;
                // The creator's use, this thread's lookup and this add make at least 3, whatever
                // the other threads hold.
                if (agent->AddResourceRef(CY_RESOURCE_TYPE_IMAGE, path.c_str()) < 3)
                    ++wrong;
                if (path != agent->GetResourceName(CY_RESOURCE_TYPE_IMAGE, image).GetString())
                    ++wrong;
                // One of this thread's two uses is gone, so its other one and the creator's
                // remain: at least 2. After the DelResourceRef below at least the creator's is
                // left.
                if (agent->DeleteResourceImage(path.c_str()) < 2)
                    ++wrong;
                if (agent->DelResourceRef(CY_RESOURCE_TYPE_IMAGE, path.c_str()) < 1)
                    ++wrong;
            }
        });
    // The threads hold references to the locals of this test, so they must all end before it
    // returns.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    // An answer of 0 proves that all 1800 rounds balanced and only the creator's use was left.
    EXPECT_EQ(agent->DeleteResourceImage(path.c_str()), 0);
}
