#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class ColorsProfile;

// The world's colour profile. The blend of sky, light, fog and clouds comes with the world's looks;
// so far the controller keeps the profile it was last asked to blend to.
class ColorsController : public SingletonBehaviour<ColorsController> {
  CO_OBJECT(ColorsController, SingletonBehaviour<ColorsController>)
 public:
  void StartTransition(ColorsProfile* newProfile);
  ColorsProfile* TargetProfile() const { return _targetProfile.get(); }

 private:
  Ref<ColorsProfile> _targetProfile;
};
