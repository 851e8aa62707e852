/*
 * Puts the process-wide look values back to their defaults, which must match the initialisers in
 * the header.
 */
#include "engine/render/RenderSettings.h"

void RenderSettings::Reset() {
  ambientLight = {0.35f, 0.37f, 0.42f, 1.0f};
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
  fogStartDistance = 0.0f;
  fogEndDistance = 300.0f;
  skyColorTop = {0.35f, 0.55f, 0.85f, 1.0f};
  skyColorBottom = {0.8f, 0.87f, 0.95f, 1.0f};
}
