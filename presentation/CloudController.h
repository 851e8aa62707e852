#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class Cloud;

// Starts the clouds under it drifting, each at its own speed.
class CloudController : public SingletonBehaviour<CloudController> {
  CO_OBJECT(CloudController, SingletonBehaviour<CloudController>)
 public:
  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  std::vector<Ref<Cloud>> _clouds;
  float globalCloudSpeed = 1.0f;
};
