#include "engine/storage/file_writer.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace zentrail {
namespace {

void WriteOrLog(const std::filesystem::path& file, const FileWriter::Content& content) {
    try {
        ReplaceFile(file, content());
    } catch (const std::exception& error) {
        Log::Error("Saving failed: {}", error.what());
    }
}

}  // namespace

void FileWriter::Write(const std::filesystem::path& file, Content content) {
    const std::lock_guard lock(mutex_);
    pending_[file] = std::make_shared<const Content>(std::move(content));
    changed_.notify_all();
}

std::shared_ptr<const FileWriter::Content> FileWriter::Pending(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex_);
    const auto found = pending_.find(file);
    return found != pending_.end() ? found->second : nullptr;
}

void FileWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty(); });
}

/// A file stays listed until it is on disk, so that a reader never sees its old content.
void FileWriter::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !pending_.empty(); })) {
        const auto round = pending_;
        lock.unlock();
        for (const auto& [file, content] : round) WriteOrLog(file, *content);
        lock.lock();
        for (const auto& [file, content] : round) {
            if (pending_[file] == content) pending_.erase(file);
        }
        changed_.notify_all();
    }
}

}  // namespace zentrail
