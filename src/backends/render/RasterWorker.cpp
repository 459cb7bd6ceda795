#include "backends/render/RasterWorker.h"

#include <algorithm>
#include <utility>

namespace backends {

RasterWorker::RasterWorker(const VectorRasterizer& rasterizer, Deliver deliver)
    : rasterizer_(rasterizer), deliver_(std::move(deliver)), thread_([this] { Run(); }) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void RasterWorker::Request(Job job) {
  {
    std::lock_guard lock(mutex_);
    auto same = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.sprite == job.sprite; });
    if (same != jobs_.end()) {
      *same = std::move(job);
    } else {
      jobs_.push_back(std::move(job));
    }
  }
  wake_.notify_one();
}

void RasterWorker::Run() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    deliver_(std::move(job.key), rasterizer_.Rasterize(job.shapes, job.width, job.height));
  }
}

}  // namespace backends
