/*
 * Checks the two helpers that read YAML maps: one finds a member that no list allows, the other
 * fills a value if its member exists.
 */
#include "bake/pipeline/YamlMembers.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {

TEST(YamlMembersTest, TheFirstMemberThatNoListNamesIsFoundWithItsLine) {
    const YAML::Node map = YAML::Load("story: 1\nroom: a.svg\nrom: b.svg\nsize: 3\n");
    const std::optional<YAML::Node> unknown = UnknownMember(map, {{"story"}, {"room", "size"}});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->Scalar(), "rom");
    // YAML marks count from zero, so 2 is the third line.
    EXPECT_EQ(unknown->Mark().line, 2);

    EXPECT_FALSE(UnknownMember(map, {{"story", "rom"}, {"room", "size"}}));
    EXPECT_FALSE(UnknownMember(YAML::Load("{}"), {{}}));
    // Without any lists nothing is allowed, so the first member is returned.
    EXPECT_EQ(UnknownMember(map, {}).value().Scalar(), "story");
}

TEST(YamlMembersTest, AnOptionalMemberReplacesTheValueOnlyWhenItIsThere) {
    const YAML::Node map = YAML::Load("gain: 0.5\nname: bell\n");
    double gain = 1;
    double pan = -1;
    std::string name;
    ReadOptional(map["gain"], gain);
    ReadOptional(map["pan"], pan);
    ReadOptional(map["name"], name);
    EXPECT_EQ(gain, 0.5);
    EXPECT_EQ(pan, -1);
    EXPECT_EQ(name, "bell");
    // A member that is there but cannot be converted throws and does not count as absent.
    EXPECT_THROW(ReadOptional(map["name"], gain), YAML::BadConversion);
}

} // namespace
} // namespace Bake
