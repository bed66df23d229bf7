#include "engine/storage/data_folder.h"

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/files.h"

namespace zentrail {
namespace {

namespace fs = std::filesystem;

/// The writer comes last, so that it has finished before the lock is given up.
struct OpenFolder {
    explicit OpenFolder(const fs::path& folder) : path(fs::canonical(folder)), lock(path, O_RDONLY) {
        if (!lock.TryLock())
            throw DataFolder::InUse("the data folder {} is in use: another game or server is running on it",
                                    path.string());
        RemoveLeftovers(path);
    }

    fs::path path;
    FileHandle lock;
    FileWriter writer;
};

std::unique_ptr<OpenFolder> open_folder;

OpenFolder& Current() {
    if (!open_folder) throw Error("no data folder is open");
    return *open_folder;
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw Error("cannot write to the data folder {}: {}", folder.string(), error.message());
    open_folder = std::make_unique<OpenFolder>(folder);
}

DataFolder::~DataFolder() { open_folder.reset(); }

const fs::path& DataFolder::Path() { return Current().path; }

fs::path DataFolder::Path(std::string_view name) {
    const bool is_plain = name.find('/') == name.npos && name.find('\0') == name.npos;
    if (!is_plain || name.empty() || name == "." || name == "..") throw Error("\"{}\" is not a file name", name);
    return Path() / name;
}

bool DataFolder::Exists(const fs::path& file) {
    std::error_code ignored;
    return Current().writer.Pending(Path() / file) || fs::exists(Path() / file, ignored);
}

std::string DataFolder::Read(const fs::path& file) {
    const auto pending = Current().writer.Pending(Path() / file);
    return pending ? (*pending)() : ReadFile(Path() / file);
}

void DataFolder::Write(const fs::path& file, std::string bytes) {
    Write(file, [bytes = std::move(bytes)] { return bytes; });
}

void DataFolder::Write(const fs::path& file, std::string bytes, std::string complaint) {
    const auto content = [bytes = std::move(bytes)] { return bytes; };
    Current().writer.Write(Path() / file, content, std::move(complaint));
}

void DataFolder::Write(const fs::path& file, std::function<std::string()> make_bytes) {
    Current().writer.Write(Path() / file, std::move(make_bytes));
}

void DataFolder::Flush() { Current().writer.Flush(); }

void DataFolder::SetAside(const std::filesystem::path& file, std::string_view reason) {
    Flush();
    zentrail::SetAside(Path() / file, reason);
}

}  // namespace zentrail
