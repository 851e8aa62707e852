#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An event whose subscribers may be added and removed from any thread: the list is immutable, and
// each change installs a new list with a compare-and-swap, retrying when another thread got in first.
// Raised on the main thread, calling the list read at that moment in order of subscription.
template <class... Args>
class RuntimeEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // The id removes the subscriber again.
  uint64_t Add(Handler handler) {
    uint64_t id = _nextId.fetch_add(1) + 1;
    Change([&](List& list) { list.push_back({id, handler}); });
    return id;
  }
  // An id that was never added leaves the event unchanged.
  void Remove(uint64_t id) {
    Change([&](List& list) { std::erase_if(list, [&](const Entry& e) { return e.id == id; }); });
  }
  bool HasSubscribers() const { return !_list.load()->empty(); }
  size_t Count() const { return _list.load()->size(); }
  void Clear() { _list.store(std::make_shared<const List>()); }

  void Raise(Args... args) const {
    std::shared_ptr<const List> list = _list.load();
    for (const Entry& e : *list) e.handler(args...);
  }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
  };
  using List = std::vector<Entry>;

  template <class Edit>
  void Change(Edit&& edit) {
    std::shared_ptr<const List> current = _list.load();
    while (true) {
      auto next = std::make_shared<List>(*current);
      edit(*next);
      if (next->size() == current->size() && Same(*next, *current)) return;  // nothing to change
      std::shared_ptr<const List> installed = std::move(next);
      if (_list.compare_exchange_weak(current, installed)) return;
    }
  }
  static bool Same(const List& a, const List& b) {
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].id != b[i].id) return false;
    return true;
  }

  std::atomic<std::shared_ptr<const List>> _list{std::make_shared<const List>()};
  std::atomic<uint64_t> _nextId{0};
};
