#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An event with subscription tokens. Handlers added or removed while it fires take effect
// from the next fire; a handler removed during a fire is not called afterwards.
template <class... Args>
class Signal {
  struct State;  // declared ahead for Token (clang needs it)

 public:
  using Handler = std::function<void(Args...)>;

  class Token {
   public:
    Token() = default;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    Token(Token&& o) noexcept : _alive(std::move(o._alive)), _id(o._id) {}
    Token& operator=(Token&& o) noexcept {
      Reset();
      _alive = std::move(o._alive);
      _id = o._id;
      return *this;
    }
    ~Token() { Reset(); }
    // Unsubscribes.
    void Reset() {
      if (auto s = _alive.lock()) s->Remove(_id);
      _alive.reset();
    }
    explicit operator bool() const { return !_alive.expired(); }

   private:
    friend class Signal;
    std::weak_ptr<typename Signal::State> _alive;
    uint64_t _id = 0;
  };

  Signal() : _state(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Subscribes for the token's lifetime.
  [[nodiscard]] Token Connect(Handler h) {
    Token t;
    t._alive = _state;
    t._id = _state->Add(std::move(h));
    return t;
  }
  // Subscribes for the signal's lifetime; returns an id for Disconnect.
  uint64_t Add(Handler h) { return _state->Add(std::move(h)); }
  void Disconnect(uint64_t id) { _state->Remove(id); }
  void Clear() { _state->entries.clear(); }
  size_t Count() const { return _state->entries.size(); }

  void operator()(Args... args) const { Invoke(args...); }
  void Invoke(Args... args) const {
    auto keep = _state;
    auto snapshot = keep->entries;
    for (auto& e : snapshot) {
      if (keep->Contains(e.id)) e.handler(args...);
    }
  }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t next = 1;
    uint64_t Add(Handler h) {
      entries.push_back({next, std::move(h)});
      return next++;
    }
    void Remove(uint64_t id) {
      for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->id == id) {
          entries.erase(it);
          return;
        }
      }
    }
    bool Contains(uint64_t id) const {
      for (auto& e : entries)
        if (e.id == id) return true;
      return false;
    }
  };
  std::shared_ptr<State> _state;
};
