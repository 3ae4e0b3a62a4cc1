// Pictures are written whole or not at all, also on a full disk.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <random>

#include <QImage>

#include "app/png_file.h"
#include "support/lsan_pause.h"
#include "support/temp_dir.h"

namespace isle {

namespace {

// Noise, so the PNG cannot compress to almost nothing.
QImage noisy_image(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    // A fixed seed gives the same pixels on each run, so whether a picture outgrows a size limit
    // does not vary from run to run.
    std::mt19937 gen(7);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.setPixel(x, y, gen() | 0xff000000u);
    return image;
}

// Counts entries of whatever kind, so a leftover temporary file is noticed under any name.
// Subdirectories count as one entry and are not descended into.
size_t entries(const std::filesystem::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

// Files of this process may grow no larger than `bytes` while it lives, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_old);
        // Ignored before the limit is lowered, so there is no moment in which a write past the
        // limit meets the signal's default action.
        _old_handler = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit limit = _old;
        // Only the soft limit drops. The hard one stays as it was, so the destructor may raise the
        // soft limit again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order: the limit is lifted first, and only then may the
    // signal act as before.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _old_handler);
    }

private:
    rlimit _old{};
    void (*_old_handler)(int) = nullptr;
};

}  // namespace

TEST(PngFile, WritesAPictureThatReadsBack) {
    test::TempDir dir;
    const QString file = QString::fromStdString((dir.path() / "a.png").string());
    QString error;
    ASSERT_TRUE(save_png_atomically(noisy_image(32), file, &error)) << error.toStdString();
    EXPECT_EQ(QImage(file).size(), QSize(32, 32));
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(PngFile, AFailedWriteLeavesNoEmptyFileAndKeepsTheOldOne) {
    test::TempDir dir;
    const auto old_png = dir.path() / "old.png";
    const QString old_file = QString::fromStdString(old_png.string());
    ASSERT_TRUE(save_png_atomically(noisy_image(8), old_file, nullptr));
    // The size tells the pictures apart: 8 by 8 pixels here against 256 by 256 in the writes that
    // must fail.
    const auto old_size = std::filesystem::file_size(old_png);

    struct Case {
        const char* name;
        std::filesystem::path target;
        bool full_disk;
    };
    const Case cases[] = {
        {"full disk, new file", dir.path() / "new.png", true},
        {"full disk, over an old file", old_png, true},
        {"missing directory", dir.path() / "missing" / "x.png", false},
        {"a directory in the way", dir.path(), false},
    };
    for (const Case& c : cases) {
        QString error;
        bool ok = false;
        {
            std::optional<FileSizeLimit> limit;
            // 256 * 256 = 65536 pixels of noise need far more than 4096 bytes, so the write breaks
            // off partway. The limit ends with the inner block, before the checks run.
            if (c.full_disk) limit.emplace(4096);
            const test::LsanPause qt_leaks_on_a_failed_write;
            ok = save_png_atomically(noisy_image(256), QString::fromStdString(c.target.string()),
                                     &error);
        }
        EXPECT_FALSE(ok) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        // The one entry expected in each case is old.png.
        EXPECT_EQ(entries(dir.path()), 1u) << c.name << ": a temporary or empty file stayed";
        EXPECT_EQ(std::filesystem::file_size(old_png), old_size) << c.name;
    }
}

}  // namespace isle
