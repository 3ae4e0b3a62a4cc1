/*
 * Checks how a guest type or a guest is turned into the path of its picture, with "single" as the
 * fallback. The fixture fills a temporary resource root with one file per known type and makes it
 * the global root, so the lookups depend on files the tests can delete.
 */
#include <gtest/gtest.h>

#include "guests/guest.h"
#include "guests/guest_art.h"
#include "services/resources.h"
#include "support/temp_dir.h"

namespace isle {

namespace {
// The path is relative to the resource root, which is also the form the lookups return.
std::filesystem::path picture(const char* id) {
    return std::filesystem::path("assets") / "svg" / "guests" / (std::string(id) + ".svg");
}
}  // namespace

// A resource root holding a stand-in picture for every avatar id.
class GuestArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        _old_root = resource_root();
        for (std::string_view id : GuestArt::TYPES)
            _root.write(picture(std::string(id).c_str()).string(), "<svg/>");
        set_resource_root(_root.path());
    }
    // The root is shared by the whole process; left in place, it would point later tests at a
    // deleted directory.
    void TearDown() override { set_resource_root(_old_root); }

    test::TempDir _root;
    std::filesystem::path _old_root;
};

TEST_F(GuestArtTest, EveryTypeHasItsPictureAndUnknownTypesShowSingle) {
    for (std::string_view id : GuestArt::TYPES)
        EXPECT_EQ(GuestArt::texture(std::string(id)), picture(std::string(id).c_str())) << id;
    for (const char* other : {"zombie", "", "../critic", "Family"})
        EXPECT_EQ(GuestArt::texture(other), picture("single")) << other;
}

TEST_F(GuestArtTest, GuestPictureFollowsCriticThenType) {
    Guest critic;
    // The type is a valid one with its own picture, so the result shows that the critic flag is
    // tested first.
    critic.type_id = "single";
    critic.is_critic = true;
    Guest family;
    family.type_id = "family";
    Guest stranger;
    stranger.type_id = "zombie";

    EXPECT_EQ(GuestArt::texture_for(&critic), picture("critic"));
    EXPECT_EQ(GuestArt::texture_for(&family), picture("family"));
    EXPECT_EQ(GuestArt::texture_for(&stranger), picture("single"));
    EXPECT_EQ(GuestArt::texture_for(nullptr), picture("single"));
}

TEST_F(GuestArtTest, MissingPictureGivesNothing) {
    // With "single" gone too, the fallback has nothing to give, and the result is empty instead of
    // a path to a missing file. Other types are unaffected.
    std::filesystem::remove(_root.path() / picture("couple"));
    std::filesystem::remove(_root.path() / picture("single"));
    EXPECT_EQ(GuestArt::texture("couple"), std::nullopt);
    EXPECT_EQ(GuestArt::texture("zombie"), std::nullopt);
    EXPECT_EQ(GuestArt::texture_for(nullptr), std::nullopt);
    EXPECT_EQ(GuestArt::texture("family"), picture("family"));
}

}  // namespace isle
