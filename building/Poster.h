#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

class Material;

// A wall poster that picks one of its pictures at random.
class Poster : public Behaviour {
  CO_OBJECT(Poster, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  friend class PropsTestAccess;
  std::vector<std::shared_ptr<Material>> _upperPosters, _lowerPosters;
  bool _isUpperLevel = false;
};
