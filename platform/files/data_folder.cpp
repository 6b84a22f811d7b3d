#include "platform/files/data_folder.h"

#include <filesystem>
#include <fstream>

#include "platform/log/log.h"

namespace fs = std::filesystem;

namespace platform {

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  fs::create_directories(path_, ec);
  if (ec) Log::Error("files: cannot create data folder ", path_, ": ", ec.message());
  worker_ = std::thread([this] { WorkerLoop(); });
}

DataFolder::~DataFolder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

bool DataFolder::IsSafeName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string DataFolder::FullPath(const std::string& name) const { return (fs::path(path_) / name).string(); }

bool DataFolder::Exists(const std::string& name) const {
  std::error_code ec;
  return IsSafeName(name) && fs::is_regular_file(FullPath(name), ec);
}

std::optional<Bytes> DataFolder::Read(const std::string& name) const {
  if (!IsSafeName(name)) {
    Log::Warn("files: refusing to read unsafe name '", name, "'");
    return std::nullopt;
  }
  return ReadQuietly(FullPath(name));
}

std::optional<Bytes> DataFolder::ReadQuietly(const std::string& fullPath) {
  // Runs on the worker thread too, so it must not log (the log is the main
  // thread's) and touches nothing of the folder object.
  std::error_code ec;
  if (fullPath.empty() || !fs::is_regular_file(fullPath, ec)) return std::nullopt;  // missing, or a folder
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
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
  const std::string target = FullPath(name);
  const std::string temp = target + ".tmp";
  std::error_code ec;
  if (!fs::is_directory(path_, ec)) {
    // Removed while the game runs (a user clearing storage): make it again.
    fs::create_directories(path_, ec);
    if (ec) Log::Error("files: cannot create data folder ", path_, ": ", ec.message());
  }
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.close();  // a failed flush shows only here
    if (!out) {
      Log::Error("files: cannot write ", target);
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    Log::Error("files: cannot replace ", target, ": ", ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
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
    if (!it->is_regular_file(ec)) continue;
    out.push_back({it->path().filename().string(), static_cast<uint64_t>(it->file_size(ec))});
  }
  std::sort(out.begin(), out.end(), [](const FileInfo& a, const FileInfo& b) { return a.name < b.name; });
  return out;
}

void DataFolder::ReadAsync(const std::string& name, std::function<void(std::optional<Bytes>)> done) {
  // An unsafe name is refused here, on the caller's thread (the worker must
  // not log), and travels the queue with an empty path so that its "missing"
  // answer keeps its place in the order.
  const bool safe = IsSafeName(name);
  if (!safe) Log::Warn("files: refusing to read unsafe name '", name, "'");
  {
    std::lock_guard lock(mutex_);
    queued_.push_back({safe ? FullPath(name) : std::string(), std::move(done), std::nullopt});
  }
  wake_.notify_one();
}

void DataFolder::WorkerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    ++inFlight_;
    lock.unlock();
    job.result = ReadQuietly(job.path);
    lock.lock();
    --inFlight_;
    finished_.push_back(std::move(job));
    wake_.notify_all();
  }
}

void DataFolder::Pump() {
  std::deque<Job> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(finished_);
  }
  for (auto& job : ready)
    if (job.done) job.done(std::move(job.result));  // may queue more reads: the lock is free
}

void DataFolder::Drain() {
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
