#pragma once
#include "engine/scene/Behaviour.h"

// The editor's button that opens the folder where custom games are saved.
class ShowFolder : public Behaviour {
  CO_OBJECT(ShowFolder, Behaviour)
 public:
  void ShowFolderDirectory();
};
