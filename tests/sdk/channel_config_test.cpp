/*
 * Reads a missing file, the example file and a series of broken ones, and checks what
 * ChannelConfig::Read makes of them. Missing and broken files both give the defaults, but only a
 * broken one logs an error. EngineTest fails on unclaimed errors, so the tests also prove that
 * nothing else is reported.
 */
#include <fstream>

#include "sdk/channel_config.h"
#include "support/engine_test.h"

namespace {

using ChannelConfigTest = EngineTest;

TEST_F(ChannelConfigTest, WithoutAFileTheChannelIsCommonAndHasNoAds) {
    const ChannelConfig config = ChannelConfig::Read(TempFolder() / "channel.json");

    EXPECT_EQ(config.channelId, "common");
    EXPECT_THAT(config.positions, IsEmpty());
    EXPECT_FALSE(config.cohort);
}

TEST_F(ChannelConfigTest, ReadsTheExampleFile) {
    const ChannelConfig config = ChannelConfig::Read(EXAMPLE_CHANNEL_FILE);

    EXPECT_EQ(config.channelId, "oppo");
    EXPECT_EQ(config.projectId, "333351");
    EXPECT_EQ(config.values.at("QQ"), "10000");
    EXPECT_EQ(config.cohort, "A");
    EXPECT_TRUE(config.Shows("banner"));
    EXPECT_EQ(config.positions.at("activity_win").fromLevel, 2);
    EXPECT_FALSE(config.IsReady("activity_fail"));
    EXPECT_FALSE(config.positions.at("pass_mfzs").succeeds);
}

TEST_F(ChannelConfigTest, AMalformedFileGivesOneErrorThatNamesFileAndFieldAndIsIgnoredWhole) {
    // Each pair is a field to splice into the file and the start of its complaint. 4294967297 is
    // 2^32 + 1, which would pass as 1 if cut to 32 bits. Where both QQ and Z are wrong, only QQ is
    // named.
    const std::pair<std::string, std::string> cases[] = {
        {R"("projectId": 333351)", R"("projectId" must be a string)"},
        {R"("values": [])", R"("values" must be an object)"},
        {R"("values": {"QQ": 1, "Z": 2})", R"("values.QQ" must be a string)"},
        {R"("hasExitDialog": "yes")", R"("hasExitDialog" must be true or false)"},
        {R"("positions": {"banner": {"fromLevel": 1.5}})", R"("positions.banner.fromLevel" must be)"},
        {R"("positions": {"banner": {"fromLevel": 4294967297}})", R"("positions.banner.fromLevel" must be)"},
        {R"("positions": {"banner": {"redy": true}})", R"("positions.banner.redy" is not a known field)"},
        {R"("cohort": )", "[json.exception.parse_error"},
    };
    const std::filesystem::path file = TempFolder() / "channel.json";
    for (const auto& [field, complaint] : cases) {
        SCOPED_TRACE(field);
        // The temporary stream closes at the end of this statement, so the text is written before
        // Read opens the file. Reopening truncates the previous case.
        std::ofstream(file) << R"({"channelId": "oppo", )" << field << "}";

        // The channelId in the file is valid, so "common" shows that no part of it is kept.
        EXPECT_EQ(ChannelConfig::Read(file).channelId, "common");
        ExpectError(file.string() + " is ignored: " + complaint);
    }
}

}  // namespace
