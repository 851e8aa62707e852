#include "flow/ShowFolder.h"

#include "engine/platform/Files.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/PersistentData.h"

CO_REGISTER(ShowFolder, Behaviour) {}

// Before the first company is saved the folder does not exist yet; make it, so the button opens an
// empty folder rather than nothing.
void ShowFolder::ShowFolderDirectory() {
  const std::string folder = PersistentData::Path() + "/Startups";
  Files::CreateDirectory(folder);
  Launcher::OpenFolder(folder);
}
