#include "engine/storage/file_writer.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace zentrail {
namespace {

void WriteOrLog(const std::filesystem::path& file, const FileWriter::Content& content, std::string_view complaint) {
    try {
        ReplaceFile(file, content());
    } catch (const std::exception& error) {
        Log::Error("{} {}", complaint, error.what());
    }
}

}  // namespace

void FileWriter::Write(const std::filesystem::path& file, Content content, std::string complaint) {
    const std::lock_guard lock(mutex_);
    pending_[file] = {std::make_shared<const Content>(std::move(content)), std::move(complaint)};
    changed_.notify_all();
}

std::shared_ptr<const FileWriter::Content> FileWriter::Pending(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex_);
    const auto found = pending_.find(file);
    return found != pending_.end() ? found->second.content : nullptr;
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
        for (const auto& [file, job] : round) WriteOrLog(file, *job.content, job.complaint);
        lock.lock();
        for (const auto& [file, job] : round) {
            if (pending_[file].content == job.content) pending_.erase(file);
        }
        changed_.notify_all();
    }
}

}  // namespace zentrail
