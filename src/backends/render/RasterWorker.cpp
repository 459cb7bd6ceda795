/*
 * A single thread takes jobs in order from a mutex-guarded queue that callers fill, rasterizes
 * each with the lock released, and passes the pixels to the callback.
 */
#include "backends/render/RasterWorker.h"

#include <algorithm>
#include <utility>

namespace backends {

bool IsOpaque(const platform::Bitmap& pixels) {
  for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) {
    if (pixels.rgba[i] != 255) return false;
  }
  // A picture without pixels counts as not opaque.
  return !pixels.rgba.empty();
}

// The thread starts here, so thread_ must stay the last member declared: Run uses all the others.
RasterWorker::RasterWorker(const VectorRasterizer& rasterizer, Deliver deliver)
    : rasterizer_(rasterizer), deliver_(std::move(deliver)), thread_([this] { Run(); }) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    // Jobs still waiting are dropped; one under way is finished and delivered before the join
    // returns.
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void RasterWorker::Request(Job job) {
  {
    std::lock_guard lock(mutex_);
    auto same = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) {
      // A non-replaceable job also takes over a waiting replaceable one with its key, and the
      // match keeps its place in the queue.
      return job.replaceable ? j.replaceable && j.sprite == job.sprite : j.key == job.key;
    });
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
    Result result{std::move(job.key), {}, false};
    if (job.part) {
      result.pixels = rasterizer_.RasterizePart(job.shapes, job.width, job.height, job.part->x, job.part->y,
                                                job.part->width, job.part->height);
    } else {
      result.pixels = rasterizer_.Rasterize(job.shapes, job.width, job.height);
    }
    result.opaque = IsOpaque(result.pixels);
    deliver_(std::move(result));
  }
}

}  // namespace backends
