#pragma once
// Caps the size of any file this process writes, so a write fails for anyone, root included,
// the way a full disk makes it fail. The old cap and signal handling come back with the object.

#include <csignal>

#include <sys/resource.h>

namespace isle::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        _old_handler = std::signal(SIGXFSZ, SIG_IGN);  // fail the write instead of the process
        getrlimit(RLIMIT_FSIZE, &_old_limit);
        rlimit limit = _old_limit;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old_limit);
        std::signal(SIGXFSZ, _old_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _old_limit{};
    void (*_old_handler)(int) = SIG_DFL;
};

}  // namespace isle::test
