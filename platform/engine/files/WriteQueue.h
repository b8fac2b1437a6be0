// Makes and writes files on a worker thread of its own, one after another in the order they were handed over, so that
// the frame that saves a picture does not wait for it to be encoded and written. Only `Files` uses it.
//
// The worker touches nothing but the queue and the work that it was handed; what each write came to waits in the queue
// until the caller's thread takes it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace lantern {

class WriteQueue {
public:
    /// Runs on the worker. Nothing means that there is nothing to write. What it throws ends only its own write.
    using MakeBytes = std::function<std::optional<std::string>()>;
    /// Runs on the worker, and must touch nothing that the caller's thread does.
    using Write = std::function<std::error_code(const std::string& path, std::string_view bytes)>;

    struct Outcome {
        std::string path;
        bool made = false;
        std::error_code failure;
        /// Only those that were made and could not be written.
        std::string bytes;
        /// What was thrown while the bytes were made or written, if anything was; then the write counts as not done.
        std::string thrown;
    };

    explicit WriteQueue(Write write);
    /// Finishes every write that was handed over.
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    void add(std::string path, MakeBytes makeBytes);
    /// Whether a write of the path is waiting or under way.
    bool isWriting(std::string_view path) const;
    /// Returns once no write of the path is waiting or under way.
    void waitFor(std::string_view path) const;
    void waitForAll() const;
    /// What the writes that ended since the last call came to, in the order they ended.
    std::vector<Outcome> takeOutcomes();

private:
    struct Job {
        std::string path;
        MakeBytes makeBytes;
    };

    void work(const std::stop_token& stop);
    /// Without the lock. What the job holds is let go of before the outcome is handed back.
    Outcome carryOut(Job job) const;
    bool isWritingLocked(std::string_view path) const;

    Write write_;
    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    std::deque<Job> jobs_;
    std::optional<std::string> underWay_;
    std::vector<Outcome> outcomes_;
    std::jthread worker_;
};

} // namespace lantern
