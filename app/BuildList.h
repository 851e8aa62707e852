#pragma once

// The scenes of the game in build order.
void RegisterBuildList();
