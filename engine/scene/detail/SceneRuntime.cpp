/*
 * Keeps the hook state of components in step with their objects and runs the frame hooks from
 * global lists. Refresh registers a behaviour when it first awakens: in the hook lists its type
 * asks for, in the start queue and in the broadcast list. RunStarts then marks it started, and
 * HookList::Run passes over behaviours that have not started. The marks _awake, _enabledCalled and
 * _started change before their hook is called, so a hook that leads back here does not get called
 * twice. The lists hold Refs, which read empty once the behaviour is destroyed and are swept
 * later.
 */
#include "engine/scene/detail/SceneRuntime.h"

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {
struct Entry {
  Ref<Behaviour> b;
  int order;
};

// Behaviours with one hook, in execution order, then registration order. Additions during a
// pass wait in `pending` until the next pass; destroyed entries read absent and are swept after.
struct HookList {
  std::vector<Entry> entries;
  std::vector<Entry> pending;

  void Add(Behaviour* b, int order) { pending.push_back({Ref<Behaviour>(b), order}); }

  // Sorts only when an addition is out of place. With orders 0 and 5 present, a pending 5 is just
  // appended, while a pending 3 forces the sort to 0, 3, 5. The sort must be stable to keep
  // registration order among equals.
  void Merge() {
    if (pending.empty()) return;
    bool sorted = entries.empty() || pending.front().order >= entries.back().order;
    for (auto& e : pending) {
      if (!entries.empty() && e.order < entries.back().order) sorted = false;
      entries.push_back(std::move(e));
    }
    pending.clear();
    if (!sorted)
      std::stable_sort(entries.begin(), entries.end(),
                       [](const Entry& a, const Entry& b) { return a.order < b.order; });
  }

  template <class F>
  void Run(F&& f) {
    Merge();
    size_t dead = 0;
    // A hook may awaken new behaviours during the loop; Add touches only `pending`, so `entries`
    // keeps its size and storage.
    const size_t n = entries.size();
    for (size_t i = 0; i < n; i++) {
      Behaviour* b = entries[i].b.get();
      if (!b) {
        dead++;
        continue;
      }
      // Tested right before the call, so a behaviour disabled by an earlier one is skipped in this
      // same pass. It keeps its entry and thus its place for when it is enabled again.
      if (b->HasStarted() && b->enabled() && b->gameObject()->activeInHierarchy()) f(b);
    }
    if (dead)
      entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.b; }), entries.end());
  }
  void Clear() {
    entries.clear();
    pending.clear();
  }
};

HookList g_update, g_fixed, g_late;
std::vector<Ref<Behaviour>> g_starts;
std::vector<Ref<Behaviour>> g_all;

// An object without a scene does not run, so Refresh treats its components as inactive.
bool Runs(GameObject* go) {
  Scene* s = go->scene();
  return s && s->RunsHooks() && s->isLoaded();
}

void Sweep(std::vector<Ref<Behaviour>>& v) {
  v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<Behaviour>& r) { return !r; }), v.end());
}
}  // namespace

Behaviour* SceneRuntime::AsBehaviour(Component* c) {
  // The registered chain of the component's own type: every behaviour type has Behaviour in it.
  static const TypeInfo* const behaviour = &Behaviour::StaticType();
  // Compares descriptor addresses from the component's own type up through its bases; finding
  // Behaviour there is what makes the static_cast valid.
  for (const TypeInfo* t = &c->GetType(); t; t = t->Base())
    if (t == behaviour) return static_cast<Behaviour*>(c);
  return nullptr;
}

void SceneRuntime::Refresh(GameObject* go) {
  if (!go || !go->IsAlive()) return;
  const bool running = Runs(go);
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* cur = stack.back();
    stack.pop_back();
    if (!cur->IsAlive()) continue;
    const bool active = running && cur->activeInHierarchy();
    // Hooks may add components, so the size and the element are read afresh on each turn instead
    // of holding an iterator.
    for (size_t i = 0; i < cur->_components.size(); i++) {
      Component* c = cur->_components[i].get();
      if (!c->IsAlive()) continue;
      if (active) {
        if (!c->_awake) {
          c->_awake = true;
          if (auto* b = AsBehaviour(c)) {
            unsigned hooks = b->GetType().Hooks();
            int order = b->GetType().ExecutionOrder();
            if (hooks & kHookUpdate) g_update.Add(b, order);
            if (hooks & kHookFixedUpdate) g_fixed.Add(b, order);
            if (hooks & kHookLateUpdate) g_late.Add(b, order);
            // Queued whatever hooks the type has, since Start is not tied to a frame hook.
            g_starts.emplace_back(b);
            g_all.emplace_back(b);
          }
          c->Awake();
          if (!cur->IsAlive()) break;
          // Awake may have destroyed this component or deactivated its object; OnEnable must not
          // follow then.
          if (!c->IsAlive() || !cur->activeInHierarchy()) continue;
        }
        if (c->IsEnabledFlag() && !c->_enabledCalled) {
          c->_enabledCalled = true;
          c->OnEnable();
        }
      } else if (c->_enabledCalled) {
        c->_enabledCalled = false;
        c->OnDisable();
      }
      // Deactivating the object stops coroutines even on a component whose own flag was already
      // off. Turning off just that flag, in EnabledChanged, leaves them running.
      if (!active && c->_awake)
        if (auto* b = AsBehaviour(c)) b->StopAllCoroutines();
    }
    if (!cur->IsAlive()) continue;
    auto& ch = cur->transform()->Children();
    // Read after the component hooks, so children these added are visited too. Pushing in reverse
    // makes the first sibling pop first: A with children B and C goes A, B, all below B, then C.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
  }
}

void SceneRuntime::EnabledChanged(Component* c) {
  // A component not yet awakened needs nothing here: Refresh reads its flag when it awakens it.
  if (!c->_awake || !c->IsAlive()) return;
  GameObject* go = c->gameObject();
  const bool active = Runs(go) && go->activeInHierarchy();
  if (active && c->IsEnabledFlag() && !c->_enabledCalled) {
    c->_enabledCalled = true;
    c->OnEnable();
  } else if (!c->IsEnabledFlag() && c->_enabledCalled) {
    c->_enabledCalled = false;
    c->OnDisable();
  }
}

// OnDisable comes before OnDestroy, and a component that never awoke gets neither.
void SceneRuntime::Teardown(Component* c) {
  if (c->_enabledCalled) {
    c->_enabledCalled = false;
    c->OnDisable();
  }
  if (auto* b = AsBehaviour(c)) b->StopAllCoroutines();
  if (c->_awake) {
    c->_awake = false;
    c->OnDestroy();
  }
}

namespace {
// Lists for a subtree's objects, kept for the next teardown (a hook may tear down another subtree
// meanwhile, so each call takes its own). Tearing down a crowd walks thousands of subtrees; fresh
// lists for each made the allocator sort its growing free lists again each time.
std::vector<std::vector<GameObject*>>& ListPool() {
  static std::vector<std::vector<GameObject*>> pool;
  return pool;
}
struct PooledList {
  std::vector<GameObject*> list;
  PooledList() {
    if (ListPool().empty()) return;
    // Moving the list out keeps its capacity, which is the point of the pool; the destructor
    // empties it before giving it back.
    list = std::move(ListPool().back());
    ListPool().pop_back();
  }
  ~PooledList() {
    list.clear();
    ListPool().push_back(std::move(list));
  }
};
}  // namespace

void SceneRuntime::Teardown(GameObject* go) {
  PooledList pooledOrder, pooledStack;
  std::vector<GameObject*>& order = pooledOrder.list;
  std::vector<GameObject*>& stack = pooledStack.list;
  stack.push_back(go);
  while (!stack.empty()) {
    GameObject* cur = stack.back();
    stack.pop_back();
    order.push_back(cur);
    // The passes below visit every component; ask for them while the walk goes on.
    for (const auto& c : cur->_components) __builtin_prefetch(c.get());
    auto& ch = cur->transform()->Children();
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
  }
  // Two passes, parents first in both: the whole subtree gets its OnDisable before the first
  // OnDestroy runs.
  for (GameObject* cur : order)
    for (size_t i = 0; i < cur->_components.size(); i++) {
      Component* c = cur->_components[i].get();
      if (c->_enabledCalled) {
        c->_enabledCalled = false;
        c->OnDisable();
      }
      if (auto* b = AsBehaviour(c)) b->StopAllCoroutines();
    }
  for (GameObject* cur : order)
    for (size_t i = 0; i < cur->_components.size(); i++) {
      Component* c = cur->_components[i].get();
      if (c->_awake) {
        c->_awake = false;
        c->OnDestroy();
      }
    }
}

void SceneRuntime::RunStarts() {
  if (g_starts.empty()) return;
  std::vector<Ref<Behaviour>> waiting;
  // Start may create behaviours; they join this pass.
  for (size_t i = 0; i < g_starts.size(); i++) {
    Behaviour* b = g_starts[i].get();
    if (!b || b->_started) continue;
    if (!b->isActiveAndEnabled()) {
      // Inactive behaviours stay queued, in order, until a pass finds them active; started and
      // destroyed ones drop out.
      waiting.push_back(g_starts[i]);
      continue;
    }
    b->_started = true;
    b->Start();
  }
  g_starts = std::move(waiting);
}

void SceneRuntime::RunFixedUpdate() {
  g_fixed.Run([](Behaviour* b) { b->FixedUpdate(); });
}
void SceneRuntime::RunUpdate() {
  g_update.Run([](Behaviour* b) { b->Update(); });
}
void SceneRuntime::RunLateUpdate() {
  g_late.Run([](Behaviour* b) { b->LateUpdate(); });
}

namespace {
template <class F>
void Broadcast(F&& f) {
  Sweep(g_all);
  // The copy keeps the loop valid when a hook awakens behaviours and g_all grows; the newcomers
  // miss this broadcast. Unlike the frame hooks, a broadcast also reaches behaviours that have not
  // started.
  auto snapshot = g_all;
  for (auto& r : snapshot)
    if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) f(b);
}
}  // namespace

void SceneRuntime::BroadcastApplicationFocus(bool focus) {
  Broadcast([&](Behaviour* b) { b->OnApplicationFocus(focus); });
}
void SceneRuntime::BroadcastApplicationPause(bool paused) {
  Broadcast([&](Behaviour* b) { b->OnApplicationPause(paused); });
}
void SceneRuntime::BroadcastApplicationQuit() {
  Broadcast([](Behaviour* b) { b->OnApplicationQuit(); });
}

// Counts awakened behaviours with or without frame hooks, after dropping the destroyed ones.
size_t SceneRuntime::RegisteredCount() {
  Sweep(g_all);
  return g_all.size();
}

// Calls no hooks and leaves the components' marks alone, so a behaviour already awake is not
// registered again by Refresh.
void SceneRuntime::Reset() {
  g_update.Clear();
  g_fixed.Clear();
  g_late.Clear();
  g_starts.clear();
  g_all.clear();
}
