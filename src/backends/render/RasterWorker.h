#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "backends/render/VectorRasterizer.h"
#include "platform/scene/Sprite.h"

namespace backends {

// Rasterizes vector sprites on a thread of its own, so a new size never holds up a frame. The
// result goes back through `deliver`, called on the worker (the owner hands it on to the main
// thread). A newer request for the same sprite replaces one of it still waiting: during a zoom
// only the latest size is worth making.
class RasterWorker {
 public:
  struct Job {
    std::string sprite;  // one waiting job per sprite
    std::string key;     // what the result is known by
    platform::VectorSprite shapes;
    int width = 0;
    int height = 0;
  };
  using Deliver = std::function<void(std::string key, platform::Bitmap pixels)>;

  // Jobs must hold no text: the rasterizer's fonts belong to the main thread.
  RasterWorker(const VectorRasterizer& rasterizer, Deliver deliver);
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  void Request(Job job);

 private:
  void Run();

  const VectorRasterizer& rasterizer_;
  Deliver deliver_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace backends
