/*
 * At the start it collects the Cloud components beneath it and passes each the same factor, from
 * which every cloud draws a speed of its own.
 */
#include "presentation/CloudController.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "presentation/Cloud.h"

CO_REGISTER(CloudController, SingletonBehaviour<CloudController>) {}

void CloudController::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("globalCloudSpeed", globalCloudSpeed);
}

void CloudController::Start() {
  _clouds.clear();
  for (Cloud* cloud : GetComponentsInChildren<Cloud>(true)) {
    _clouds.emplace_back(cloud);
    cloud->Initialize(globalCloudSpeed);
  }
}
