// One running game per user directory; a lock left by a crashed game does not lock out the next.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "app/instance_lock.h"
#include "support/temp_dir.h"

namespace isle {

TEST(InstanceLock, ASecondGameOnTheSameDirectoryIsRefusedUntilTheFirstEnds) {
    test::TempDir user;
    test::TempDir other;
    std::optional<InstanceLock> first(std::in_place, user.path());
    ASSERT_TRUE(first->held());
    const InstanceLock second(user.path());
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.another_game());
    EXPECT_TRUE(InstanceLock(other.path()).held());  // another player's directory is free
    first.reset();
    EXPECT_TRUE(InstanceLock(user.path()).held());
}

TEST(InstanceLock, ALockLeftByAGameThatDiedIsTakenOver) {
    test::TempDir user;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* lock = new InstanceLock(user.path());  // never released: the game "crashes"
        _exit(lock->held() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::exists(user.path() / InstanceLock::FILE_NAME));
    EXPECT_TRUE(InstanceLock(user.path()).held());
}

TEST(InstanceLock, ADirectoryWhereNoLockCanBeMadeIsNoOtherGame) {
    test::TempDir user;
    const InstanceLock lock(user.path() / "missing" / "deeper");
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.another_game());
}

}  // namespace isle
