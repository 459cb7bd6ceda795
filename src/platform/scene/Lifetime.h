#pragma once

#include <memory>

namespace platform {

// Lets schedulers hold a link to an object without owning it and see when it is gone:
// routines, tweens and listeners keep a watch on their owner and drop themselves once it expires.
class Lifetime {
 public:
  using Watch = std::weak_ptr<const void>;

  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  Watch Watcher() const { return token_; }

 protected:
  ~Lifetime() = default;
  // Called first thing in the destructor of the derived object, so nothing scheduled on it can
  // run while its members are torn down.
  void Expire() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

}  // namespace platform
