#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/base/Object.h"

class AnimationEventReceiver;

// Named animation-event handlers of one receiving type: member functions taking nothing, a
// float, an int, or a pointer to an asset type. One Add per handler:
//   .Add("StepLeftLeg", &SendAnimationMessages::StepLeftLeg)
class AnimationHandlerTable {
 public:
  using Invoke = std::function<void(AnimationEventReceiver&, const AnimationEvent&)>;

  template <class T>
  AnimationHandlerTable& Add(std::string name, void (T::*fn)()) {
    return Put<T>(std::move(name), [fn](T& r, const AnimationEvent&) { (r.*fn)(); });
  }
  template <class T>
  AnimationHandlerTable& Add(std::string name, void (T::*fn)(float)) {
    return Put<T>(std::move(name), [fn](T& r, const AnimationEvent& e) { (r.*fn)(e.floatArgument); });
  }
  template <class T>
  AnimationHandlerTable& Add(std::string name, void (T::*fn)(int)) {
    return Put<T>(std::move(name), [fn](T& r, const AnimationEvent& e) { (r.*fn)(e.intArgument); });
  }
  // The asset is resolved when the event fires; a missing asset or one of another type arrives
  // as null, which the handler treats as missing data.
  template <class T, class A>
  requires std::is_base_of_v<Object, A> AnimationHandlerTable& Add(std::string name, void (T::*fn)(A*)) {
    return Put<T>(std::move(name), [fn](T& r, const AnimationEvent& e) {
      A* asset = nullptr;
      if (!e.assetPath.empty()) {
        Object* found = AnimationEvents::ResolveAsset(e.assetPath);
        asset = dynamic_cast<A*>(found);
        if (found && !asset) AnimationEvents::ReportWrongKind(e.handler, e.assetPath);
      }
      (r.*fn)(asset);
    });
  }

  const Invoke* Find(const std::string& name) const {
    auto it = _handlers.find(name);
    return it == _handlers.end() ? nullptr : &it->second;
  }
  size_t size() const { return _handlers.size(); }

 private:
  template <class T, class F>
  AnimationHandlerTable& Put(std::string name, F call) {
    static_assert(std::is_base_of_v<AnimationEventReceiver, T>, "handlers belong to an AnimationEventReceiver");
    // The first registration of a name wins; a second is a slip in the table.
    _handlers.try_emplace(std::move(name),
                          [call](AnimationEventReceiver& r, const AnimationEvent& e) { call(static_cast<T&>(r), e); });
    return *this;
  }
  std::unordered_map<std::string, Invoke> _handlers;
};
