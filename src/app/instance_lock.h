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

    // False when another running game holds the directory.
    bool held() const { return _held; }

private:
    std::unique_ptr<QLockFile> _lock;
    bool _held = false;
};

}  // namespace isle
