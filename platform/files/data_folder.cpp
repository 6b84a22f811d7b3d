#include "platform/files/data_folder.h"

#include <filesystem>
#include <memory>

#include "platform/core/crash_point.h"
#include "platform/files/folder_file.h"
#include "platform/log/log.h"

namespace fs = std::filesystem;

namespace platform {

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  fs::create_directories(path_, ec);
  if (ec) Log::Error("files: cannot create data folder ", path_, ": ", ec.message());
  RemoveUnfinishedWrites();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return;  // no threads: Pump runs the jobs
#endif
  worker_ = std::thread([this] { WorkerLoop(); });
}

void DataFolder::RemoveUnfinishedWrites() {
  // A temporary file still here was being written when the app died; its
  // target is either the old file or absent, never half of the new one.
  // Nothing would ever finish or remove it, so it goes now, before any write
  // of this run can make one.
  std::error_code ec;
  std::vector<fs::path> leftovers;
  for (auto it = fs::directory_iterator(path_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > kTempSuffix.size() && name.ends_with(kTempSuffix) && !it->is_directory(ec))
      leftovers.push_back(it->path());
  }
  for (const fs::path& file : leftovers) {
    if (fs::remove(file, ec))
      Log::Info("files: removed ", file.filename().string(), ", left by a write that never finished");
    else
      Log::Warn("files: cannot remove ", file.filename().string(), ": ", ec.message());
  }
}

DataFolder::~DataFolder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  for (auto& job : queued_)  // no threads: what is queued is still written, as the worker would
    if (job.work) job.work();
}

bool DataFolder::IsSafeName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string DataFolder::FullPath(const std::string& name) const { return (fs::path(path_) / name).string(); }

bool DataFolder::Exists(const std::string& name) const {
  std::error_code ec;
  return IsSafeName(name) && fs::is_regular_file(fs::symlink_status(FullPath(name), ec));
}

std::optional<Bytes> DataFolder::Read(const std::string& name) const {
  if (!IsSafeName(name)) {
    Log::Warn("files: refusing to read unsafe name '", name, "'");
    return std::nullopt;
  }
  std::string problem;
  auto data = ReadQuietly(FullPath(name), &problem);
  if (!problem.empty()) Log::Warn("files: not reading ", name, ": ", problem);
  return data;
}

std::optional<Bytes> DataFolder::ReadQuietly(const std::string& fullPath, std::string* problem) {
  // Runs on the worker thread too, so it must not log (the log is the main
  // thread's) and touches nothing of the folder object.
  if (fullPath.empty()) return std::nullopt;
  FolderFile file = FolderFile::OpenForReading(fullPath);
  if (!file.IsOpen()) {
    // Missing is an ordinary answer; a link or a folder in the file's place is worth saying.
    if (problem && !file.Missing()) *problem = file.Problem();
    return std::nullopt;
  }
  auto data = file.ReadAll();
  if (!data && problem) *problem = file.Problem();
  return data;
}

std::optional<std::string> DataFolder::ReadText(const std::string& name) const {
  auto bytes = Read(name);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool DataFolder::Write(const std::string& name, const Bytes& data) {
  if (!IsSafeName(name)) {
    Log::Warn("files: refusing to write unsafe name '", name, "'");
    return false;
  }
  const std::string problem = WriteQuietly(path_, FullPath(name), data, "write.rename");
  if (!problem.empty()) Log::Error("files: ", problem);
  return problem.empty();
}

std::string DataFolder::WriteQuietly(const std::string& folder, const std::string& target, const Bytes& data,
                                     const char* crashPoint) {
  const std::string temp = target + std::string(kTempSuffix);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    // Removed while the game runs (a user clearing storage): make it again.
    fs::create_directories(folder, ec);
    if (ec) return "cannot create data folder " + folder + ": " + ec.message();
  }
  {
    // Made afresh: a link planted under the temporary name is removed, not
    // written through. The rename below replaces a link under the target
    // name the same way.
    FolderFile out = FolderFile::CreateFresh(temp);
    const bool written = out.WriteAll(data.data(), data.size()) && out.Close();
    if (!written) {
      const std::string problem = "cannot write " + target + ": " + out.Problem();
      fs::remove(temp, ec);
      return problem;
    }
  }
  CrashPoint(crashPoint);
  fs::rename(temp, target, ec);
  if (ec) {
    const std::string problem = "cannot replace " + target + ": " + ec.message();
    fs::remove(temp, ec);
    return problem;
  }
  return {};
}

bool DataFolder::WriteText(const std::string& name, const std::string& text) {
  return Write(name, Bytes(text.begin(), text.end()));
}

bool DataFolder::Remove(const std::string& name) {
  std::error_code ec;
  return IsSafeName(name) && fs::remove(FullPath(name), ec);
}

std::vector<FileInfo> DataFolder::List() const {
  std::vector<FileInfo> out;
  std::error_code ec;
  for (auto it = fs::directory_iterator(path_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;  // a link may lead out of the folder
    out.push_back({it->path().filename().string(), static_cast<uint64_t>(it->file_size(ec))});
  }
  std::sort(out.begin(), out.end(), [](const FileInfo& a, const FileInfo& b) { return a.name < b.name; });
  return out;
}

void DataFolder::ReadAsync(const std::string& name, std::function<void(std::optional<Bytes>)> done) {
  // An unsafe name is refused here, on the caller's thread, and still travels
  // the queue so that its "missing" answer keeps its place in the order.
  const bool safe = IsSafeName(name);
  if (!safe) Log::Warn("files: refusing to read unsafe name '", name, "'");
  auto result = std::make_shared<std::optional<Bytes>>();
  RunAsync([result, path = safe ? FullPath(name) : std::string()] { *result = ReadQuietly(path); },
           [result, done = std::move(done)] {
             if (done) done(std::move(*result));
           });
}

void DataFolder::WriteAsync(const std::string& name, std::function<Bytes()> produce, std::function<void(bool)> done) {
  if (!IsSafeName(name)) {
    Log::Warn("files: refusing to write unsafe name '", name, "'");
    if (done) done(false);
    return;
  }
  auto problem = std::make_shared<std::string>();
  RunAsync(
      [problem, folder = path_, target = FullPath(name), produce = std::move(produce)] {
        const Bytes data = produce ? produce() : Bytes{};
        *problem =
            data.empty() ? "nothing to write to " + target : WriteQuietly(folder, target, data, "write-async.rename");
      },
      [problem, done = std::move(done)] {
        if (!problem->empty()) Log::Error("files: ", *problem);
        if (done) done(problem->empty());
      });
}

void DataFolder::RunAsync(std::function<void()> work, std::function<void()> done) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back({std::move(work), std::move(done)});
  }
  wake_.notify_one();
}

void DataFolder::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
    // Queued work is finished even when the game is closing, so a picture
    // asked to be written just before quitting still lands.
    if (queued_.empty()) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    ++inFlight_;
    lock.unlock();
    if (job.work) job.work();
    lock.lock();
    --inFlight_;
    finished_.push_back(std::move(job));
    wake_.notify_all();
  }
}

void DataFolder::Pump() {
  if (!worker_.joinable()) {
    std::deque<Job> queued;
    {
      std::lock_guard lock(mutex_);
      queued.swap(queued_);
    }
    for (auto& job : queued) {
      if (job.work) job.work();
      std::lock_guard lock(mutex_);
      finished_.push_back(std::move(job));
    }
  }
  std::deque<Job> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(finished_);
  }
  for (auto& job : ready)
    if (job.done) job.done();  // may queue more jobs: the lock is free
}

void DataFolder::Drain() {
  if (!worker_.joinable()) {
    while (PendingReads() > 0) Pump();
    return;
  }
  {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return queued_.empty() && inFlight_ == 0; });
  }
  Pump();
}

size_t DataFolder::PendingReads() const {
  std::lock_guard lock(mutex_);
  return queued_.size() + inFlight_ + finished_.size();
}

}  // namespace platform
