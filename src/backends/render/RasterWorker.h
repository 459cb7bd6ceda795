#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "backends/render/VectorRasterizer.h"
#include "platform/scene/Sprite.h"

namespace backends {

// Rasterizes vector sprites on a thread of its own, so a new sprite or size never holds up a
// frame. The result goes back through `deliver`, called on the worker (the owner hands it on to
// the main thread). A replaceable request replaces one of the same sprite still waiting: during
// a zoom only the latest size is worth making. Others (what a held frame waits for: the cards of
// one picture may each need a pixel more or less) are all made, in turn.
class RasterWorker {
 public:
  struct Part {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  struct Job {
    std::string sprite;
    std::string key;  // what the result is known by
    platform::VectorSprite shapes;
    int width = 0;
    int height = 0;
    std::optional<Part> part;  // only this part of the width x height picture
    bool replaceable = false;  // one waiting replaceable job per sprite
  };
  struct Result {
    std::string key;
    platform::Bitmap pixels;
    bool opaque = false;  // every pixel fully covered
  };
  using Deliver = std::function<void(Result result)>;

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

// Whether every pixel is fully covered.
bool IsOpaque(const platform::Bitmap& pixels);

}  // namespace backends
