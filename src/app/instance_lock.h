#pragma once
// One running game per user directory: two games writing one save would tear it.

#include <filesystem>
#include <memory>

class QLockFile;

namespace isle {

class InstanceLock {
public:
    static constexpr const char* FILE_NAME = "island-bistro.lock";

    // Tries to take the lock file of `user_dir` at once; a lock left by a game that has since
    // died is taken over.
    explicit InstanceLock(const std::filesystem::path& user_dir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Whether this game holds the directory.
    bool held() const { return _held; }
    // Whether another running game holds it. A directory where no lock can be made at all
    // (read-only, missing) is not held by anyone, and the game still starts.
    bool another_game() const { return _another_game; }

private:
    std::unique_ptr<QLockFile> _lock;
    bool _held = false;
    bool _another_game = false;
};

}  // namespace isle
