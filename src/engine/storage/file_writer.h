#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace zentrail {

/// Replaces files on a thread of its own, so that no frame waits for the disk. Its end waits for the last one.
class FileWriter {
public:
    /// Makes a file's bytes from a snapshot that it owns.
    using Content = std::function<std::string()>;

    /// Supersedes whatever still waits for the same file. A failure is logged, with its reason after `complaint`.
    void Write(const std::filesystem::path& file, Content content, std::string complaint = "Saving failed:");

    /// What the file is about to hold, or null if nothing waits for it.
    std::shared_ptr<const Content> Pending(const std::filesystem::path& file);

    void Flush();

private:
    struct Job {
        std::shared_ptr<const Content> content;
        std::string complaint;
    };

    void Run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<std::filesystem::path, Job> pending_;
    std::jthread thread_{std::bind_front(&FileWriter::Run, this)};
};

}  // namespace zentrail
