/*
 * Plays the desktop's notification service on a private thread, so a test can see what a client
 * sent and choose what it gets back. The constructor connects and takes the bus name, then starts
 * Loop, the only user of the bus until the destructor has joined it. Calls arrive in Handle, which
 * records them and replies; signals go the other way, as closures that test threads queue with
 * Post. The lists and the hook are shared by both sides and guarded by mutex_.
 */
#pragma once

#include <gtest/gtest.h>
#include <systemd/sd-bus.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services::notifications::testing {

// A small notification server on a test bus: it owns org.freedesktop.Notifications, answers
// Notify and CloseNotification, records every call, and sends the server's signals on request.
class RecordingNotificationServer {
 public:
  struct Notified {
    std::string appName;
    std::uint32_t replacesId = 0;
    std::string icon;
    std::string summary;
    std::string body;
    std::vector<std::string> actions;
    std::map<std::string, std::string> hints;  // each value as text
    std::int32_t expireMs = 0;
    std::uint32_t id = 0;
  };

  // `capabilities` is what GetCapabilities answers.
  explicit RecordingNotificationServer(const std::string& address, std::vector<std::string> capabilities = {"body"})
      : capabilities_(std::move(capabilities)) {
    // Each step runs only while r is not negative, so the first error stops the chain and reaches
    // the check below. The object goes in before the name is requested, so no call sent to that
    // name finds the connection without a handler.
    int r = sd_bus_new(&bus_);
    if (r >= 0) r = sd_bus_set_address(bus_, address.c_str());
    if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
    if (r >= 0) r = sd_bus_start(bus_);
    if (r >= 0) r = sd_bus_add_object(bus_, &slot_, "/org/freedesktop/Notifications", &Handle, this);
    if (r >= 0) r = sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0);
    if (r < 0) {
      ADD_FAILURE() << "the recording server can't start on " << address;
      return;
    }
    thread_ = std::thread([this] { Loop(); });
  }
  ~RecordingNotificationServer() {
    // Loop must be over before the slot and the bus are released, since it dispatches through
    // them. Work still queued once it sees stop_ is dropped.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    sd_bus_slot_unref(slot_);
    sd_bus_flush_close_unref(bus_);
  }
  RecordingNotificationServer(const RecordingNotificationServer&) = delete;
  RecordingNotificationServer& operator=(const RecordingNotificationServer&) = delete;

  // Called on the server's thread with each Notify and CloseNotification, before the answer: what
  // the caller holds while it waits for the server.
  void OnCall(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    onCall_ = std::move(hook);
  }

  std::vector<Notified> NotifyCalls() const {
    std::lock_guard lock(mutex_);
    return notified_;
  }
  std::vector<std::uint32_t> CloseCalls() const {
    std::lock_guard lock(mutex_);
    return closed_;
  }
  // What is on screen now: shown and not closed.
  std::vector<std::uint32_t> OnScreen() const {
    std::lock_guard lock(mutex_);
    std::vector<std::uint32_t> ids;
    for (const auto& n : notified_) {
      if (std::find(closed_.begin(), closed_.end(), n.id) == closed_.end()) ids.push_back(n.id);
    }
    return ids;
  }

  // The player closed it / clicked it: the server's signals, sent from the server's thread.
  void PlayerCloses(std::uint32_t id) {
    // Recorded before the signal goes out, so a test that waits for the signal finds OnScreen
    // already without the id. The reason sent is 2, against 3 in Handle, which lets a client tell
    // the player's close from its own request.
    Post([this, id] {
      Record(closed_, id);
      sd_bus_emit_signal(bus_, kPath, kInterface, "NotificationClosed", "uu", id, 2u);
    });
  }
  void PlayerClicks(std::uint32_t id) {
    Post([this, id] { sd_bus_emit_signal(bus_, kPath, kInterface, "ActionInvoked", "us", id, "default"); });
  }

 private:
  static constexpr const char* kPath = "/org/freedesktop/Notifications";
  static constexpr const char* kInterface = "org.freedesktop.Notifications";

  // sd-bus wants a null-terminated array of char*. The pointers lead into capabilities_, which
  // doesn't change after construction, so they hold as long as the server.
  std::vector<char*> CapabilityList() {
    std::vector<char*> list;
    for (auto& c : capabilities_) list.push_back(c.data());
    list.push_back(nullptr);
    return list;
  }

  void Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
  }
  void Record(std::vector<std::uint32_t>& list, std::uint32_t id) {
    std::lock_guard lock(mutex_);
    list.push_back(id);
  }

  void Loop() {
    while (!stop_) {
      std::vector<std::function<void()>> work;
      {
        std::lock_guard lock(mutex_);
        // The queue is emptied under the lock but run without it, because the closure from
        // PlayerCloses locks mutex_ again through Record and std::mutex isn't recursive.
        work.swap(work_);
      }
      for (auto& w : work) w();
      // A positive result means something was processed and more may be waiting, so there is no
      // sleep. The wait is 20'000 microseconds, 20 ms at most, since neither Post nor stop_ wakes
      // it.
      if (sd_bus_process(bus_, nullptr) > 0) continue;
      sd_bus_wait(bus_, 20'000);
    }
  }

  static int Handle(sd_bus_message* m, void* userdata, sd_bus_error*) {
    auto* self = static_cast<RecordingNotificationServer*>(userdata);
    if (sd_bus_message_is_method_call(m, kInterface, "Notify") ||
        sd_bus_message_is_method_call(m, kInterface, "CloseNotification")) {
      // The hook is copied out so that it runs without the lock and may itself call NotifyCalls or
      // CloseCalls.
      std::function<void()> hook;
      {
        std::lock_guard lock(self->mutex_);
        hook = self->onCall_;
      }
      if (hook) hook();
    }
    if (sd_bus_message_is_method_call(m, kInterface, "Notify")) return self->OnNotify(m);
    if (sd_bus_message_is_method_call(m, kInterface, "CloseNotification")) {
      std::uint32_t id = 0;
      sd_bus_message_read(m, "u", &id);
      self->Record(self->closed_, id);
      // Sent before the reply, so the caller gets the signal ahead of the answer to its own call.
      sd_bus_emit_signal(self->bus_, kPath, kInterface, "NotificationClosed", "uu", id, 3u);
      return sd_bus_reply_method_return(m, "");
    }
    if (sd_bus_message_is_method_call(m, kInterface, "GetCapabilities")) {
      sd_bus_message* reply = nullptr;
      int r = sd_bus_message_new_method_return(m, &reply);
      if (r >= 0) r = sd_bus_message_append_strv(reply, self->CapabilityList().data());
      if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
      sd_bus_message_unref(reply);
      return r;
    }
    // Zero tells sd-bus that the call wasn't handled, and it answers with an unknown-method error.
    return 0;
  }

  static std::string ReadVariant(sd_bus_message* m) {
    char type = 0;
    const char* contents = nullptr;
    if (sd_bus_message_peek_type(m, &type, &contents) < 0 || type != 'v' || !contents) return "?";
    sd_bus_message_enter_container(m, 'v', contents);
    std::string text = "?";
    const std::string signature = contents;
    if (signature == "s") {
      const char* s = nullptr;
      sd_bus_message_read(m, "s", &s);
      text = s ? s : "";
    } else if (signature == "y") {
      std::uint8_t y = 0;
      sd_bus_message_read(m, "y", &y);
      text = std::to_string(y);
    } else if (signature == "b") {
      // sd-bus writes a boolean as an int; a bool here would be too small.
      int b = 0;
      sd_bus_message_read(m, "b", &b);
      text = b ? "true" : "false";
    } else {
      // The value still has to be consumed, or the container can't be exited and the next hints
      // would be misread. An "i" hint thus ends up as "?".
      sd_bus_message_skip(m, contents);
    }
    sd_bus_message_exit_container(m);
    return text;
  }

  int OnNotify(sd_bus_message* m) {
    Notified n;
    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    sd_bus_message_read(m, "susss", &app, &n.replacesId, &icon, &summary, &body);
    n.appName = app ? app : "";
    n.icon = icon ? icon : "";
    n.summary = summary ? summary : "";
    n.body = body ? body : "";
    // Unlike the strings above, which belong to the message, this array and each string in it are
    // allocated for the caller, hence the two frees.
    char** actions = nullptr;
    sd_bus_message_read_strv(m, &actions);
    for (char** a = actions; a && *a; ++a) {
      n.actions.emplace_back(*a);
      free(*a);
    }
    free(actions);
    sd_bus_message_enter_container(m, 'a', "{sv}");
    while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
      const char* key = nullptr;
      sd_bus_message_read(m, "s", &key);
      const std::string name = key ? key : "";
      n.hints[name] = ReadVariant(m);
      sd_bus_message_exit_container(m);
    }
    sd_bus_message_exit_container(m);
    sd_bus_message_read(m, "i", &n.expireMs);
    {
      std::lock_guard lock(mutex_);
      // The first new notification gets 100; one that replaces 100 gets 100 again and leaves
      // nextId_ at 101.
      n.id = n.replacesId ? n.replacesId : nextId_++;
      notified_.push_back(n);
    }
    return sd_bus_reply_method_return(m, "u", n.id);
  }

  std::vector<std::string> capabilities_;
  sd_bus* bus_ = nullptr;
  sd_bus_slot* slot_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> work_;
  std::function<void()> onCall_;
  std::vector<Notified> notified_;
  std::vector<std::uint32_t> closed_;
  std::uint32_t nextId_ = 100;
};

}  // namespace services::notifications::testing
