#pragma once

#include <memory>
#include <type_traits>
#include <utility>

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

// The callback, made inert once `owner` is gone: for work one object hands to another that may
// outlive it (a window's buttons, a runner's completion, a service's answer). Once the owner has
// gone it does nothing and answers a default value.
template <class F>
auto WhileAlive(const Lifetime& owner, F callback) {
  return [watch = owner.Watcher(), callback = std::move(callback)](auto&&... args) {
    using Result = std::invoke_result_t<const F&, decltype(args)...>;
    if (watch.expired()) {
      if constexpr (std::is_void_v<Result>) {
        return;
      } else {
        return Result{};
      }
    }
    return callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace platform
