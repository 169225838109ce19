/*
 * Sets the environment variables by hand and checks which folders for data and settings follow
 * from them.
 */
#include <gmock/gmock.h>

#include "engine/system/user_folders.h"

namespace {

TEST(UserFoldersTest, FollowTheEnvironmentUnlessItIsEmptyOrRelative) {
    setenv("HOME", "/nowhere/home", 1);
    setenv("XDG_DATA_HOME", "/nowhere/data", 1);
    setenv("XDG_CONFIG_HOME", "/nowhere/config", 1);
    EXPECT_EQ(UserFolders::Data(), "/nowhere/data/vortano");
    EXPECT_EQ(UserFolders::Config(), "/nowhere/config/vortano");

    // One variable is empty and the other relative; both must give way to the defaults below HOME.
    setenv("XDG_DATA_HOME", "", 1);
    setenv("XDG_CONFIG_HOME", "config", 1);
    EXPECT_EQ(UserFolders::Data(), "/nowhere/home/.local/share/vortano");
    EXPECT_EQ(UserFolders::Config(), "/nowhere/home/.config/vortano");
}

}  // namespace
