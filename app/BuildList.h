#pragma once

// Registers the scenes of the build-list file (assets/Scenes/BuildList.json) with the scene
// manager, then loads every packaged asset once so that a broken file is reported at start.
void RegisterBuildList();
