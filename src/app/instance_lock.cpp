#include "app/instance_lock.h"

#include <QLockFile>
#include <QString>

namespace isle {

InstanceLock::InstanceLock(const std::filesystem::path& user_dir)
    : _lock(std::make_unique<QLockFile>(QString::fromStdString((user_dir / FILE_NAME).string()))) {
    // Never stale by age: a game may run for days. A dead holder is still recognised by its
    // process id and the lock taken over.
    _lock->setStaleLockTime(0);
    _held = _lock->tryLock(0);
    _another_game = !_held && _lock->error() == QLockFile::LockFailedError;
}

InstanceLock::~InstanceLock() = default;  // QLockFile unlocks as it goes

}  // namespace isle
