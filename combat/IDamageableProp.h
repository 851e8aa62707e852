#pragma once

class Damage;

// A prop that takes hits without being a character (breakable furniture, window panes).
class IDamageableProp {
 public:
  virtual ~IDamageableProp() = default;
  virtual void TakeDamage(Damage& damage) = 0;
};
