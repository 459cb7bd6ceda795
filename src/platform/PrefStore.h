#pragma once

#include <functional>
#include <string>

namespace platform {

// The key-value preference store: int, float and string values under string keys.
// A key holds one value; setting it with another type replaces it. Reading a key that is absent,
// or that holds another type, gives the default.
class IPrefStore {
 public:
  virtual ~IPrefStore() = default;

  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every earlier write durable (a no-op where each write already is).
  virtual void Flush() = 0;
  // Runs the writes of `writes` so that a reader (or the next start after a crash) sees all of
  // them or none, for values that only make sense together.
  virtual void Atomically(const std::function<void()>& writes) { writes(); }
};

}  // namespace platform
