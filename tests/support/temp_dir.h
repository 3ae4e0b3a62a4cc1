#pragma once
// A fresh directory under the system's temp folder, removed with the object.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace isle::test {

class TempDir {
public:
    TempDir() {
        std::random_device device;
        _path = std::filesystem::temp_directory_path() /
                ("isle-test-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Writes `text` to `name` inside the directory and answers the file's path.
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        auto file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path _path;
};

}  // namespace isle::test
