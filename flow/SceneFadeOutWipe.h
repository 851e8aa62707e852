#pragma once
#include "core/singletons/SingletonBehaviour.h"

class Transform;

// The scene's screen wipe. Its fade-out comes with the end screens; until then a request to fade
// does nothing, and callers without a registered wipe skip it.
class SceneFadeOutWipe : public SingletonBehaviour<SceneFadeOutWipe> {
  CO_OBJECT(SceneFadeOutWipe, SingletonBehaviour<SceneFadeOutWipe>)
 public:
  void FadeOut(Transform* followTransform);
};
